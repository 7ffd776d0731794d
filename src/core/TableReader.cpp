#include "core/TableReader.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <type_traits>

#include "engine/base/Culture.h"
#include "engine/base/Resources.h"

namespace zub::Common {

namespace {

std::string inQuotes(std::string_view text) {
    std::string out;
    out.reserve(text.size() + 2);
    out += '"';
    out += text;
    out += '"';
    return out;
}

std::string lineSuffix(const engine::XmlElement& element) {
    int line = element.line();
    return line > 0 ? " (line " + std::to_string(line) + ")" : std::string();
}

// The form most numbers of the tables take, an optional '-' and one to nine digits, read from p
// on (to end, or to the first character that is no digit when end is null); p is left after the
// digits. False for anything else, which the culture's reading decides.
bool plainNumber(const char*& p, const char* end, int& out) {
    const char* q = p;
    const bool negative = q != end && *q == '-';
    q += negative ? 1 : 0;
    const char* const first = q;
    // A tenth digit only tells the number is too long for this form: 64 bits hold it.
    int64_t magnitude = 0;
    for (; q != end && q - first < 10; ++q) {
        const auto digit = static_cast<unsigned>(*q - '0');
        if (digit > 9) break;
        magnitude = magnitude * 10 + digit;
    }
    const auto digits = q - first;
    if (digits < 1 || digits > 9) return false;
    out = static_cast<int>(negative ? -magnitude : magnitude);
    p = q;
    return true;
}

// Reward groups all written "id,count" in the plain form of numbers, read in one pass into out;
// false at the first group in any other form, which the group reading decides.
bool plainPairs(std::string_view text, RewardList& out) {
    const char* p = text.data();
    const char* const end = p + text.size();
    while (true) {
        RewardStruct pair;
        if (!plainNumber(p, end, pair.m_id) || p == end || *p++ != ',') return false;
        if (!plainNumber(p, end, pair.m_num)) return false;
        out.push_back(pair);
        if (p == end) return true;
        if (*p++ != ';') return false;
    }
}

// A number in any other form, as the culture reads it; a table error when it is none.
[[gnu::noinline]] int culturalNumber(const RowReader& row, std::string_view attr,
                                     std::string_view part) {
    int32_t value = 0;
    if (!engine::culture::parseInt(part, value))
        row.fail(attr, "not a whole number: " + inQuotes(part));
    return value;
}

// The form most decimals of the tables take, digits with at most eight more after a point and
// fifteen in all, read exactly as the culture's reading would: the digits as a whole number
// divided by a power of ten are rounded once to a double, and with so few digits that double
// rounds to the same float as the text would (no float midpoint lies that close to such a text).
// False for anything else, which the culture's reading decides.
bool plainDecimal(std::string_view text, float& out) {
    static constexpr double kTens[] = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8};
    const char* p = text.data();
    const char* const end = p + text.size();
    uint64_t digits = 0;
    int count = 0;
    int fraction = -1;  // digits after the point; -1 before it
    for (; p != end; ++p) {
        if (*p == '.' && fraction < 0 && count > 0) {
            fraction = 0;
            continue;
        }
        const auto digit = static_cast<unsigned>(*p - '0');
        if (digit > 9 || ++count > 15) return false;
        digits = digits * 10 + digit;
        if (fraction >= 0 && ++fraction > 8) return false;
    }
    if (count == 0 || fraction == 0) return false;
    const double value = static_cast<double>(digits) / kTens[fraction < 0 ? 0 : fraction];
    out = static_cast<float>(value);
    return true;
}

// A decimal as the culture reads it; false when the text is none.
bool decimalValue(std::string_view text, float& out) {
    return plainDecimal(text, out) || engine::culture::parseFloat(text, out);
}

// A whole attribute value as a number. Values end in a NUL, which is no digit: the plain form is
// read without measuring the text first.
int wholeValue(const RowReader& row, std::string_view attr, const char* text) {
    const char* p = text;
    int value = 0;
    if (plainNumber(p, nullptr, value) && *p == '\0') return value;
    return culturalNumber(row, attr, text);
}

// Compares without measuring a first: most names differ in their first character.
bool sameName(const char* a, std::string_view b) {
    for (char c : b) {
        if (*a != c) return false;
        ++a;
    }
    return *a == '\0';
}

// A node and an attribute are one pointer each: compared without a call into the library.
bool sameNode(const pugi::xml_node& a, const pugi::xml_node& b) {
    static_assert(std::is_trivially_copyable_v<pugi::xml_node>);
    return std::memcmp(&a, &b, sizeof a) == 0;
}

bool isEnd(const pugi::xml_attribute& a) {
    static_assert(std::is_trivially_copyable_v<pugi::xml_attribute> &&
                  sizeof(pugi::xml_attribute) == sizeof(void*));
    void* at = nullptr;
    std::memcpy(&at, &a, sizeof at);
    return at == nullptr;
}

}  // namespace

size_t partCount(std::string_view text, char separator) {
    return 1 + static_cast<size_t>(std::count(text.begin(), text.end(), separator));
}

std::vector<std::string_view> splitParts(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    parts.reserve(partCount(text, separator));
    size_t start = 0;
    while (true) {
        size_t pos = text.find(separator, start);
        if (pos == std::string_view::npos) {
            parts.push_back(text.substr(start));
            return parts;
        }
        parts.push_back(text.substr(start, pos - start));
        start = pos + 1;
    }
}

std::string describeKey(int key) {
    return std::to_string(key);
}
std::string describeKey(const std::string& key) {
    return inQuotes(key);
}

// --- attribute lookups ---

const char* TableReader::attributeOf(pugi::xml_node element, int depth,
                                     std::string_view name) const {
    Attributes& a = listed_[static_cast<size_t>(depth)];
    // The expected name mostly matches: compared whole by the library rather than by character.
    if (sameNode(a.element, element) && !isEnd(a.next)) {
        const char* expected = a.next.name();
        if (std::strncmp(expected, name.data(), name.size()) == 0 &&
            expected[name.size()] == '\0') {
            const char* value = a.next.value();
            a.next = a.next.next_attribute();
            return value;
        }
    }
    return searchAttributes(element, depth, name);
}

const char* TableReader::searchAttributes(pugi::xml_node element, int depth,
                                          std::string_view name) const {
    Attributes& a = listed_[static_cast<size_t>(depth)];
    if (!sameNode(a.element, element)) {
        a.element = element;
        a.next = pugi::xml_attribute();
    }
    // From the one after the last found to the end, then from the first up to there.
    const pugi::xml_attribute start = isEnd(a.next) ? element.first_attribute() : a.next;
    for (pugi::xml_attribute at = start; !isEnd(at); at = at.next_attribute())
        if (sameName(at.name(), name)) return take(a, at);
    for (pugi::xml_attribute at = element.first_attribute(); at != start; at = at.next_attribute())
        if (sameName(at.name(), name)) return take(a, at);
    return nullptr;
}

const char* TableReader::take(Attributes& a, pugi::xml_attribute found) {
    a.next = found.next_attribute();
    return found.value();
}

// --- RowReader ---

RowReader::RowReader(engine::XmlElement element, std::string where)
    : element_(element), top_(element), where_(std::move(where)) {}

RowReader::RowReader(engine::XmlElement element, const RowReader& within)
    : element_(element), top_(within.top_), table_(within.table_), depth_(within.depth_ + 1) {
    if (!table_) where_ = within.where_;
}

RowReader::RowReader(engine::XmlElement root, const TableReader* table)
    : element_(root), top_(root), table_(table) {}

std::string RowReader::where() const {
    std::vector<engine::XmlElement> levels;  // from the element up to below the top
    for (auto e = element_; e && !(e == top_); e = e.parent()) levels.push_back(e);
    std::string out = table_ ? "table " + inQuotes(table_->name()) : where_;
    for (size_t i = levels.size(); i-- > 0;) {
        const engine::XmlElement& e = levels[i];
        const std::string place = std::to_string(e.positionAmongNamesakes()) + lineSuffix(e);
        if (table_ && i + 1 == levels.size())
            out += ", row " + place;
        else
            out += ", " + inQuotes(e.name()) + " " + place;
    }
    return out;
}

std::vector<RowReader> RowReader::children(std::string_view name) const {
    std::vector<RowReader> out;
    for (RowReader child : eachChild(name)) out.push_back(std::move(child));
    return out;
}

void RowReader::fail(std::string_view attr, std::string_view message) const {
    throw TableError(where() + ", attribute " + inQuotes(attr) + ": " + std::string(message));
}

void RowReader::fail(std::string_view message) const {
    throw TableError(where() + ": " + std::string(message));
}

const char* RowReader::rawValue(std::string_view attr) const {
    if (table_ && depth_ >= 0 && depth_ < TableReader::kListedDepths) {
        if (const char* value = table_->attributeOf(element_.node(), depth_, attr)) return value;
    } else if (auto value = element_.attribute(attr)) {
        return value->data();  // the library's values end in a NUL
    }
    fail(attr, "missing");
}

std::string_view RowReader::raw(std::string_view attr) const {
    return rawValue(attr);
}

std::string RowReader::text(std::string_view attr) const {
    return std::string(raw(attr));
}

int RowReader::intPart(std::string_view attr, std::string_view part) const {
    const char* p = part.data();
    int value = 0;
    if (plainNumber(p, p + part.size(), value) && p == part.data() + part.size()) return value;
    return culturalNumber(*this, attr, part);
}

int RowReader::intPartOrZero(std::string_view attr, std::string_view part) const {
    return part.empty() ? 0 : intPart(attr, part);
}

int RowReader::wholeNumber(std::string_view attr) const {
    return wholeValue(*this, attr, rawValue(attr));
}

int RowReader::wholeNumberOrZero(std::string_view attr) const {
    const char* const text = rawValue(attr);
    return *text == '\0' ? 0 : wholeValue(*this, attr, text);
}

float RowReader::decimal(std::string_view attr) const {
    std::string_view text = raw(attr);
    float value = 0;
    if (!decimalValue(text, value)) fail(attr, "not a decimal number: " + inQuotes(text));
    return value;
}

std::vector<int> RowReader::intListPart(std::string_view attr, std::string_view text) const {
    // Most lists are a few plain numbers: read into a buffer in one pass, then sized once.
    std::array<int, 32> plain;
    size_t count = 0;
    const char* p = text.data();
    const char* const end = p + text.size();
    while (count < plain.size() && plainNumber(p, end, plain[count])) {
        ++count;
        if (p == end) return std::vector<int>(plain.begin(), plain.begin() + count);
        if (*p++ != ',') break;
    }
    std::vector<int> out;
    out.reserve(partCount(text, ','));
    forEachPart(text, ',', [&](std::string_view part) { out.push_back(intPart(attr, part)); });
    return out;
}

std::vector<std::string> RowReader::textListPart(std::string_view text) const {
    std::vector<std::string> out;
    out.reserve(partCount(text, ','));
    forEachPart(text, ',', [&](std::string_view part) { out.emplace_back(part); });
    return out;
}

std::vector<int> RowReader::intList(std::string_view attr) const {
    return intListPart(attr, raw(attr));
}

std::vector<float> RowReader::floatList(std::string_view attr) const {
    const std::string_view text = raw(attr);
    std::vector<float> out;
    out.reserve(partCount(text, ','));
    forEachPart(text, ',', [&](std::string_view part) {
        float value = 0;
        if (!decimalValue(part, value)) fail(attr, "not a decimal number: " + inQuotes(part));
        out.push_back(value);
    });
    return out;
}

std::vector<std::string> RowReader::textList(std::string_view attr) const {
    return textListPart(raw(attr));
}

std::vector<std::string_view> RowReader::groups(std::string_view attr) const {
    return splitParts(raw(attr), ';');
}

std::vector<std::string_view> RowReader::fixedParts(std::string_view attr, size_t capacity) const {
    std::string_view text = raw(attr);
    auto parts = splitParts(text, ',');
    if (parts.size() > capacity)
        fail(attr, "more than " + std::to_string(capacity) + " parts: " + inQuotes(text));
    return parts;
}

std::pair<int, int> RowReader::range(std::string_view attr) const {
    std::string_view text = raw(attr);
    auto parts = splitParts(text, '-');
    if (parts.size() != 2) fail(attr, "not a range \"min-max\": " + inQuotes(text));
    return {intPart(attr, parts[0]), intPart(attr, parts[1])};
}

RewardStruct RowReader::rewardPair(std::string_view attr, std::string_view group,
                                   EmptyNumber empty) const {
    const size_t comma = group.find(',');
    if (comma == std::string_view::npos || group.find(',', comma + 1) != std::string_view::npos)
        fail(attr, "not an id and a count: " + inQuotes(group));
    const std::string_view id = group.substr(0, comma);
    const std::string_view count = group.substr(comma + 1);
    if (empty == EmptyNumber::Zero) return {intPartOrZero(attr, id), intPartOrZero(attr, count)};
    return {intPart(attr, id), intPart(attr, count)};
}

RewardList RowReader::rewardPairs(std::string_view attr, EmptyNumber empty) const {
    const std::string_view text = raw(attr);
    RewardList out;
    out.reserve(partCount(text, ';'));
    if (plainPairs(text, out)) return out;
    out.clear();
    forEachPart(text, ';',
                [&](std::string_view group) { out.push_back(rewardPair(attr, group, empty)); });
    return out;
}

engine::OrderedMap<int, int> RowReader::rewardMap(std::string_view attr) const {
    const std::string_view text = raw(attr);
    engine::OrderedMap<int, int> out;
    out.reserve(partCount(text, ';'));
    forEachPart(text, ';', [&](std::string_view group) {
        const RewardStruct pair = rewardPair(attr, group);
        out.set(pair.m_id, pair.m_num);
    });
    return out;
}

// --- TableReader ---

TableReader::TableReader(std::string tableName, std::string resourcePath, std::string_view rootName)
    : name_(std::move(tableName)), path_(std::move(resourcePath)), rootRow_({}, this) {
    const std::string where = "table " + inQuotes(name_);
    auto text = engine::Resources::takeText(path_);
    if (!text) throw TableError(where + ": resource " + inQuotes(path_) + " not found");
    std::string reason;
    if (!doc_.parseInPlace(std::move(*text), &reason))
        throw TableError(where + ": not well-formed XML: " + reason);
    root_ = doc_.root(rootName);
    if (!root_) {
        auto actual = doc_.root();
        throw TableError(where + ": root element " + inQuotes(rootName) + " expected, found " +
                         (actual ? inQuotes(actual.name()) : std::string("none")));
    }
    rootRow_ = RowReader(root_, this);
}

}  // namespace zub::Common

#include "core/TableReader.h"

#include <algorithm>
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

// Visits the parts splitParts would return, without the list.
template <class Visit>
void forEachPart(std::string_view text, char separator, Visit&& visit) {
    size_t start = 0;
    while (true) {
        const size_t pos = text.find(separator, start);
        if (pos == std::string_view::npos) {
            visit(text.substr(start));
            return;
        }
        visit(text.substr(start, pos - start));
        start = pos + 1;
    }
}

size_t partCount(std::string_view text, char separator) {
    return 1 + static_cast<size_t>(std::count(text.begin(), text.end(), separator));
}

// Compares without measuring a first: most names differ in their first character.
bool sameName(const char* a, std::string_view b) {
    for (char c : b) {
        if (*a != c) return false;
        ++a;
    }
    return *a == '\0';
}

// A node is one pointer: the same node without a call into the library.
bool sameNode(const pugi::xml_node& a, const pugi::xml_node& b) {
    static_assert(std::is_trivially_copyable_v<pugi::xml_node>);
    return std::memcmp(&a, &b, sizeof a) == 0;
}

}  // namespace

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
    if (sameNode(a.element, element) && a.next < a.list.size() &&
        sameName(a.list[a.next].first, name))
        return a.list[a.next++].second;
    return searchAttributes(element, depth, name);
}

const char* TableReader::searchAttributes(pugi::xml_node element, int depth,
                                          std::string_view name) const {
    Attributes& a = listed_[static_cast<size_t>(depth)];
    if (!sameNode(a.element, element)) {
        a.element = element;
        a.list.clear();
        a.next = 0;
        for (pugi::xml_attribute at = element.first_attribute(); at; at = at.next_attribute())
            a.list.emplace_back(at.name(), at.value());
    }
    // Start after the one found last, then wrap around.
    const size_t count = a.list.size();
    for (size_t i = 0, k = a.next < count ? a.next : 0; i < count;
         ++i, k = k + 1 == count ? 0 : k + 1) {
        if (!sameName(a.list[k].first, name)) continue;
        a.next = k + 1;
        return a.list[k].second;
    }
    return nullptr;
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

std::string_view RowReader::raw(std::string_view attr) const {
    if (table_ && depth_ >= 0 && depth_ < TableReader::kListedDepths) {
        if (const char* value = table_->attributeOf(element_.node(), depth_, attr)) return value;
    } else if (auto value = element_.attribute(attr)) {
        return *value;
    }
    fail(attr, "missing");
}

std::string RowReader::text(std::string_view attr) const {
    return std::string(raw(attr));
}

int RowReader::intPart(std::string_view attr, std::string_view part) const {
    // Most parts are a few plain digits: read those at once; the rest as the culture reads them.
    const char* p = part.data();
    const char* const end = p + part.size();
    const bool negative = p != end && *p == '-';
    p += negative ? 1 : 0;
    if (end - p >= 1 && end - p <= 9) {
        int magnitude = 0;
        for (; p != end; ++p) {
            const auto digit = static_cast<unsigned>(*p - '0');
            if (digit > 9) break;
            magnitude = magnitude * 10 + static_cast<int>(digit);
        }
        if (p == end) return negative ? -magnitude : magnitude;
    }
    int32_t value = 0;
    if (!engine::culture::parseInt(part, value))
        fail(attr, "not a whole number: " + inQuotes(part));
    return value;
}

int RowReader::intPartOrZero(std::string_view attr, std::string_view part) const {
    return part.empty() ? 0 : intPart(attr, part);
}

int RowReader::wholeNumber(std::string_view attr) const {
    return intPart(attr, raw(attr));
}

int RowReader::wholeNumberOrZero(std::string_view attr) const {
    return intPartOrZero(attr, raw(attr));
}

float RowReader::decimal(std::string_view attr) const {
    std::string_view text = raw(attr);
    float value = 0;
    if (!engine::culture::parseFloat(text, value))
        fail(attr, "not a decimal number: " + inQuotes(text));
    return value;
}

std::vector<int> RowReader::intListPart(std::string_view attr, std::string_view text) const {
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
        if (!engine::culture::parseFloat(part, value))
            fail(attr, "not a decimal number: " + inQuotes(part));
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
    forEachPart(text, ';',
                [&](std::string_view group) { out.push_back(rewardPair(attr, group, empty)); });
    return out;
}

engine::OrderedMap<int, int> RowReader::rewardMap(std::string_view attr) const {
    engine::OrderedMap<int, int> out;
    for (const auto& pair : rewardPairs(attr)) out.set(pair.m_id, pair.m_num);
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

#include "core/TableReader.h"

#include <cstdint>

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

}  // namespace

std::vector<std::string_view> splitParts(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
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

// --- RowReader ---

RowReader::RowReader(engine::XmlElement element, std::string where)
    : element_(element), where_(std::move(where)) {}

std::vector<RowReader> RowReader::children(std::string_view name) const {
    std::vector<RowReader> out;
    int index = 0;
    for (const auto& child : element_.children(name)) {
        ++index;
        out.emplace_back(child, where_ + ", " + inQuotes(name) + " " + std::to_string(index) +
                                    lineSuffix(child));
    }
    return out;
}

void RowReader::fail(std::string_view attr, std::string_view message) const {
    throw TableError(where_ + ", attribute " + inQuotes(attr) + ": " + std::string(message));
}

void RowReader::fail(std::string_view message) const {
    throw TableError(where_ + ": " + std::string(message));
}

std::string_view RowReader::raw(std::string_view attr) const {
    auto value = element_.attribute(attr);
    if (!value) fail(attr, "missing");
    return *value;
}

std::string RowReader::text(std::string_view attr) const {
    return std::string(raw(attr));
}

int RowReader::intPart(std::string_view attr, std::string_view part) const {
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
    for (auto part : splitParts(text, ',')) out.push_back(intPart(attr, part));
    return out;
}

std::vector<std::string> RowReader::textListPart(std::string_view text) const {
    std::vector<std::string> out;
    for (auto part : splitParts(text, ',')) out.emplace_back(part);
    return out;
}

std::vector<int> RowReader::intList(std::string_view attr) const {
    return intListPart(attr, raw(attr));
}

std::vector<float> RowReader::floatList(std::string_view attr) const {
    std::vector<float> out;
    for (auto part : splitParts(raw(attr), ',')) {
        float value = 0;
        if (!engine::culture::parseFloat(part, value))
            fail(attr, "not a decimal number: " + inQuotes(part));
        out.push_back(value);
    }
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
    auto parts = splitParts(group, ',');
    if (parts.size() != 2) fail(attr, "not an id and a count: " + inQuotes(group));
    if (empty == EmptyNumber::Zero)
        return {intPartOrZero(attr, parts[0]), intPartOrZero(attr, parts[1])};
    return {intPart(attr, parts[0]), intPart(attr, parts[1])};
}

RewardList RowReader::rewardPairs(std::string_view attr, EmptyNumber empty) const {
    RewardList out;
    for (auto group : groups(attr)) out.push_back(rewardPair(attr, group, empty));
    return out;
}

engine::OrderedMap<int, int> RowReader::rewardMap(std::string_view attr) const {
    engine::OrderedMap<int, int> out;
    for (const auto& pair : rewardPairs(attr)) out.set(pair.m_id, pair.m_num);
    return out;
}

// --- TableReader ---

TableReader::TableReader(std::string tableName, std::string resourcePath, std::string_view rootName)
    : name_(std::move(tableName)), path_(std::move(resourcePath)) {
    const std::string where = "table " + inQuotes(name_);
    auto text = engine::Resources::loadText(path_);
    if (!text) throw TableError(where + ": resource " + inQuotes(path_) + " not found");
    std::string reason;
    bool parsed = doc_.parse(*text, &reason);
    engine::Resources::releaseText(path_);
    if (!parsed) throw TableError(where + ": not well-formed XML: " + reason);
    root_ = doc_.root(rootName);
    if (!root_) {
        auto actual = doc_.root();
        throw TableError(where + ": root element " + inQuotes(rootName) + " expected, found " +
                         (actual ? inQuotes(actual.name()) : std::string("none")));
    }
}

std::vector<RowReader> TableReader::rows(std::string_view rowName) const {
    std::vector<RowReader> out;
    int index = 0;
    for (const auto& row : root_.children(rowName)) {
        ++index;
        out.emplace_back(
            row, "table " + inQuotes(name_) + ", row " + std::to_string(index) + lineSuffix(row));
    }
    return out;
}

}  // namespace zub::Common

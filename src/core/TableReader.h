#pragma once

#include <array>
#include <cstddef>
#include <iterator>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/RewardStruct.h"
#include "engine/base/OrderedMap.h"
#include "engine/base/Xml.h"

namespace zub::Common {

// A configuration table that cannot be read: the message names the table, the row (and nested
// element) and the attribute. Thrown inside the loader only; its public operations return it.
class TableError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// Splits like the tables are written: n separators give n + 1 parts, an empty text one empty part.
std::vector<std::string_view> splitParts(std::string_view text, char separator);

// How many parts splitParts would return.
size_t partCount(std::string_view text, char separator);

// Visits the parts splitParts would return, in order, without the list.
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

// The part before the first separator (the whole text without one).
inline std::string_view firstPart(std::string_view text, char separator) {
    return text.substr(0, text.find(separator));
}

// One element of a table (a row or an element nested in a row) with the value rules of the
// tables. Every reader requires the attribute to be present and throws TableError otherwise.
// Where the element stands is worked out only when an error names it: a load reads thousands of
// elements and fails on at most one.
class RowRange;
class TableReader;

class RowReader {
  public:
    RowReader(engine::XmlElement element, std::string where);

    engine::XmlElement element() const { return element_; }
    std::string where() const;

    // Direct children of that name, in document order, each with its own error context.
    std::vector<RowReader> children(std::string_view name) const;
    // The same, one by one as a loop reaches them, without building the list. This reader must
    // outlive the loop.
    RowRange eachChild(std::string_view name) const;

    std::string_view raw(std::string_view attr) const;
    std::string text(std::string_view attr) const;
    int wholeNumber(std::string_view attr) const;
    int wholeNumberOrZero(std::string_view attr) const;  // an empty text reads 0
    float decimal(std::string_view attr) const;

    // "," lists; number lists reject empty parts, text lists keep them.
    std::vector<int> intList(std::string_view attr) const;
    std::vector<float> floatList(std::string_view attr) const;
    std::vector<std::string> textList(std::string_view attr) const;

    // The attribute split at ";" (groups are then read with the *Part functions below).
    std::vector<std::string_view> groups(std::string_view attr) const;

    // Fixed-size arrays: filled from index 0; more parts than N is an error, fewer leave the
    // remaining entries 0 or empty.
    template <size_t N>
    std::array<int, N> intArray(std::string_view attr) const {
        std::array<int, N> out{};
        auto parts = fixedParts(attr, N);
        for (size_t i = 0; i < parts.size(); ++i) out[i] = intPart(attr, parts[i]);
        return out;
    }
    template <size_t N>
    std::array<std::string, N> textArray(std::string_view attr) const {
        std::array<std::string, N> out{};
        auto parts = fixedParts(attr, N);
        for (size_t i = 0; i < parts.size(); ++i) out[i] = std::string(parts[i]);
        return out;
    }

    // "min-max": exactly two whole numbers.
    std::pair<int, int> range(std::string_view attr) const;

    // Reward groups: ";" groups, each an id and a count joined by ",".
    enum class EmptyNumber { Error, Zero };
    RewardList rewardPairs(std::string_view attr, EmptyNumber empty = EmptyNumber::Error) const;
    RewardStruct rewardPair(std::string_view attr, std::string_view group,
                            EmptyNumber empty = EmptyNumber::Error) const;
    // The same groups as a reward map; a repeated id keeps the last count.
    engine::OrderedMap<int, int> rewardMap(std::string_view attr) const;

    // Conversions of one part of an attribute (for groups and pairs).
    int intPart(std::string_view attr, std::string_view part) const;
    int intPartOrZero(std::string_view attr, std::string_view part) const;
    std::vector<int> intListPart(std::string_view attr, std::string_view text) const;
    std::vector<std::string> textListPart(std::string_view text) const;

    [[noreturn]] void fail(std::string_view attr, std::string_view message) const;
    [[noreturn]] void fail(std::string_view message) const;

  private:
    friend class TableReader;
    friend class RowRange;
    RowReader(engine::XmlElement element, const RowReader& within);
    RowReader(engine::XmlElement root, const TableReader* table);

    std::vector<std::string_view> fixedParts(std::string_view attr, size_t capacity) const;
    const char* rawValue(std::string_view attr) const;  // raw, ending in a NUL

    engine::XmlElement element_;
    engine::XmlElement top_;              // the element where_ names, or the table's root
    const TableReader* table_ = nullptr;  // the table of its rows, when it is one of them
    int depth_ = 0;                       // levels below the top
    std::string where_;                   // given by the caller, else empty
};

// The children of one name of a reader, met one by one.
class RowRange {
  public:
    class iterator {
      public:
        using value_type = RowReader;
        using difference_type = std::ptrdiff_t;
        using iterator_category = std::input_iterator_tag;

        RowReader operator*() const { return RowReader(at_, *within_); }
        iterator& operator++() {
            at_ = at_.nextSibling(name_);
            return *this;
        }
        bool operator==(const iterator& other) const { return at_ == other.at_; }

      private:
        friend class RowRange;
        iterator(engine::XmlElement at, std::string_view name, const RowReader* within)
            : at_(at), name_(name), within_(within) {}
        engine::XmlElement at_;
        std::string_view name_;
        const RowReader* within_;
    };

    RowRange(const RowReader& within, std::string_view name)
        : first_(within.element().firstChild(name)), name_(name), within_(&within) {}

    iterator begin() const { return {first_, name_, within_}; }
    iterator end() const { return {{}, name_, within_}; }
    bool empty() const { return !first_; }
    // How many there are, counted by walking them: for room made before they are read.
    size_t count() const {
        size_t n = 0;
        for (engine::XmlElement e = first_; e; e = e.nextSibling(name_)) ++n;
        return n;
    }

  private:
    engine::XmlElement first_;
    std::string_view name_;
    const RowReader* within_;
};

inline RowRange RowReader::eachChild(std::string_view name) const {
    return {*this, name};
}

// One loaded table: its document and the checked root element. The text resource is released as
// soon as it is parsed; only the document stays while the rows are read.
class TableReader {
  public:
    // Throws TableError when the resource is missing, is not well-formed XML or its root element
    // has another name.
    TableReader(std::string tableName, std::string resourcePath, std::string_view rootName);
    TableReader(const TableReader&) = delete;
    TableReader& operator=(const TableReader&) = delete;

    const std::string& name() const { return name_; }
    engine::XmlElement root() const { return root_; }

    // The root's direct children of that name, in document order, numbered from 1, met one by
    // one as a loop reaches them.
    RowRange rows(std::string_view rowName) const { return rootRow_.eachChild(rowName); }

  private:
    friend class RowReader;

    // The value of an attribute of one of its elements (0 <= depth < kListedDepths levels below
    // the root), null when the element lacks it. A reader asks for most attributes of an element,
    // mostly in the order they are written: the one after the last found is tried first, then
    // the others in turn.
    const char* attributeOf(pugi::xml_node element, int depth, std::string_view name) const;

    // Where the lookups of the element last read at one depth stand: a row, then each of its
    // nested elements in turn, each keeps its place while the deeper ones are read.
    struct Attributes {
        pugi::xml_node element;
        pugi::xml_attribute next;  // the one after the last found; empty at the end
    };
    const char* searchAttributes(pugi::xml_node element, int depth, std::string_view name) const;
    static const char* take(Attributes& a, pugi::xml_attribute found);
    static constexpr int kListedDepths = 6;

    std::string name_;
    std::string path_;
    engine::XmlDocument doc_;
    engine::XmlElement root_;
    RowReader rootRow_;  // the root, as the element its rows stand in
    mutable std::array<Attributes, kListedDepths> listed_;
};

// Key rules.

// "add": a second row with the same key is an error.
template <class K, class V, class H>
void addByKey(engine::OrderedMap<K, V, H>& map, const K& key, V value, const RowReader& row,
              std::string_view keyAttr);

// "row index": the key is the number of rows already in the member.
template <class V, class H>
void addByRowIndex(engine::OrderedMap<int, V, H>& map, V value, const RowReader& row) {
    addByKey(map, static_cast<int>(map.size()), std::move(value), row, "");
}

// "grouped": rows with the same key are appended to one list under that key.
template <class K, class V, class H>
void addToGroup(engine::OrderedMap<K, std::vector<V>, H>& map, const K& key, V value) {
    map[key].push_back(std::move(value));
}

std::string describeKey(int key);
std::string describeKey(const std::string& key);

template <class K, class V, class H>
void addByKey(engine::OrderedMap<K, V, H>& map, const K& key, V value, const RowReader& row,
              std::string_view keyAttr) {
    if (map.add(key, std::move(value))) return;
    if (keyAttr.empty()) row.fail("repeated key " + describeKey(key));
    row.fail(keyAttr, "repeated key " + describeKey(key));
}

}  // namespace zub::Common

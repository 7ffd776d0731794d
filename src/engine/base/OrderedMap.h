#pragma once

#include <tsl/ordered_map.h>

#include <cstddef>
#include <functional>
#include <initializer_list>
#include <memory>
#include <stdexcept>
#include <utility>
#include <vector>

namespace engine {

// A dictionary that yields its entries in the order their keys were first added. Replacing the
// value of a key keeps its place; erasing is O(n), which the game's small tables can afford.
//
// The entries live in one vector in insertion order, with a hash index of their positions beside
// them; this class keeps the game's calls (add, set, find returning a pointer, get with a
// fallback) over that table.
template <class K, class V, class Hash = std::hash<K>>
class OrderedMap {
  public:
    using value_type = std::pair<K, V>;
    using iterator = typename std::vector<value_type>::iterator;
    using const_iterator = typename std::vector<value_type>::const_iterator;

    OrderedMap() = default;
    OrderedMap(std::initializer_list<value_type> init) {
        reserve(init.size());
        for (const auto& kv : init) set(kv.first, kv.second);
    }

    size_t size() const { return table_.size(); }
    bool empty() const { return table_.empty(); }
    void clear() { table_.clear(); }
    // Room for n entries in all, added without moving the earlier ones again.
    void reserve(size_t n) {
        // The table's own reserve fits its index to n exactly, shrinking a larger one: only grow.
        const auto indexed = static_cast<size_t>(static_cast<float>(table_.bucket_count()) *
                                                 table_.max_load_factor());
        if (n > table_.values_container().capacity() || n > indexed) table_.reserve(n);
    }

    bool contains(const K& key) const { return table_.find(key) != table_.end(); }
    size_t count(const K& key) const { return contains(key) ? 1 : 0; }

    // Adds a new key; returns false (and changes nothing) when the key exists.
    bool add(const K& key, V value) {
        roomForFirst();
        return table_.try_emplace(key, std::move(value)).second;
    }

    // Adds or replaces; a replaced key keeps its place.
    V& set(const K& key, V value) {
        roomForFirst();
        return table_.insert_or_assign(key, std::move(value)).first.value();
    }

    V& operator[](const K& key) {
        roomForFirst();
        return table_[key];
    }

    V& at(const K& key) {
        if (V* v = find(key)) return *v;
        throw std::out_of_range("OrderedMap::at: missing key");
    }
    const V& at(const K& key) const {
        if (const V* v = find(key)) return *v;
        throw std::out_of_range("OrderedMap::at: missing key");
    }

    V* find(const K& key) {
        auto it = table_.find(key);
        return it == table_.end() ? nullptr : &it.value();
    }
    const V* find(const K& key) const {
        const auto it = table_.find(key);
        return it == table_.end() ? nullptr : &it->second;
    }

    // Returns the value or the fallback when the key is missing.
    V get(const K& key, V fallback = V{}) const {
        const V* v = find(key);
        return v ? *v : fallback;
    }

    // The later entries move up one place each and keep their order.
    bool erase(const K& key) { return table_.erase(key) != 0; }

    // Entry by position in insertion order.
    value_type& entryAt(size_t i) { return entries().at(i); }
    const value_type& entryAt(size_t i) const { return table_.values_container().at(i); }

    std::vector<K> keys() const {
        std::vector<K> out;
        out.reserve(table_.size());
        for (const auto& kv : table_.values_container()) out.push_back(kv.first);
        return out;
    }

    iterator begin() { return entries().begin(); }
    iterator end() { return entries().end(); }
    const_iterator begin() const { return table_.values_container().begin(); }
    const_iterator end() const { return table_.values_container().end(); }

    // Equal entries in the same order.
    bool operator==(const OrderedMap& other) const { return table_ == other.table_; }

  private:
    using Table = tsl::ordered_map<K, V, Hash, std::equal_to<K>, std::allocator<value_type>,
                                   std::vector<value_type>>;

    // The table lends its entries read-only so that no key changes under its index, but the
    // entries are this map's own, non-const objects: callers may change values in place while
    // iterating. A key must never be changed this way.
    std::vector<value_type>& entries() {
        return const_cast<std::vector<value_type>&>(table_.values_container());
    }

    // The table's index grows from one slot by doubling; most of the game's maps hold a few
    // entries, so the first one makes room for several at once.
    static constexpr size_t kFirstRoom = 4;
    void roomForFirst() {
        if (table_.bucket_count() == 0) table_.reserve(kFirstRoom);
    }

    Table table_;
};

}  // namespace engine

#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <stdexcept>
#include <utility>
#include <vector>

namespace engine {

// A dictionary that yields its entries in the order their keys were first added. Replacing the
// value of a key keeps its place; erasing is O(n), which the game's small tables can afford.
//
// The entries are the only storage. A small map finds a key by looking at each entry; a larger
// one keeps a flat open-addressed index of entry positions beside them, so adding a key costs no
// allocation of its own and one lookup.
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

    size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }
    void clear() {
        entries_.clear();
        index_.clear();
        bits_ = 0;
    }
    // Room for n entries in all, added without moving the earlier ones again.
    void reserve(size_t n) {
        entries_.reserve(n);
        if (n > kScanned && indexBitsFor(n) > bits_) rebuildIndex(indexBitsFor(n));
    }

    bool contains(const K& key) const { return locate(key).position != kNone; }
    size_t count(const K& key) const { return contains(key) ? 1 : 0; }

    // Adds a new key; returns false (and changes nothing) when the key exists.
    bool add(const K& key, V value) {
        const Place place = locate(key);
        if (place.position != kNone) return false;
        append(place, key, std::move(value));
        return true;
    }

    // Adds or replaces; a replaced key keeps its place.
    V& set(const K& key, V value) {
        const Place place = locate(key);
        if (place.position != kNone) return entries_[place.position].second = std::move(value);
        return append(place, key, std::move(value));
    }

    V& operator[](const K& key) {
        const Place place = locate(key);
        if (place.position != kNone) return entries_[place.position].second;
        return append(place, key, V{});
    }

    V& at(const K& key) {
        const size_t position = locate(key).position;
        if (position == kNone) throw std::out_of_range("OrderedMap::at: missing key");
        return entries_[position].second;
    }
    const V& at(const K& key) const { return const_cast<OrderedMap*>(this)->at(key); }

    V* find(const K& key) {
        const size_t position = locate(key).position;
        return position == kNone ? nullptr : &entries_[position].second;
    }
    const V* find(const K& key) const { return const_cast<OrderedMap*>(this)->find(key); }

    // Returns the value or the fallback when the key is missing.
    V get(const K& key, V fallback = V{}) const {
        const V* v = find(key);
        return v ? *v : fallback;
    }

    bool erase(const K& key) {
        const size_t position = locate(key).position;
        if (position == kNone) return false;
        entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(position));
        // Every later entry moved down one place: the index is written again.
        if (entries_.size() > kScanned) {
            rebuildIndex(bits_ != 0 ? bits_ : indexBitsFor(entries_.size()));
        } else {
            index_.clear();
            bits_ = 0;
        }
        return true;
    }

    // Entry by position in insertion order.
    value_type& entryAt(size_t i) { return entries_.at(i); }
    const value_type& entryAt(size_t i) const { return entries_.at(i); }

    std::vector<K> keys() const {
        std::vector<K> out;
        out.reserve(entries_.size());
        for (const auto& kv : entries_) out.push_back(kv.first);
        return out;
    }

    iterator begin() { return entries_.begin(); }
    iterator end() { return entries_.end(); }
    const_iterator begin() const { return entries_.begin(); }
    const_iterator end() const { return entries_.end(); }

    bool operator==(const OrderedMap& other) const { return entries_ == other.entries_; }

  private:
    // Up to this many entries a lookup compares each key: cheaper than hashing, and no index.
    static constexpr size_t kScanned = 8;
    static constexpr size_t kNone = static_cast<size_t>(-1);

    // Where a key stands (its entry's position, or kNone) and, when the index is kept, the free
    // slot a new key would take.
    struct Place {
        size_t position = kNone;
        size_t slot = 0;
    };

    // An index of 2^bits slots stays at most half full.
    static uint8_t indexBitsFor(size_t entries) {
        uint8_t bits = 4;
        while ((size_t{1} << bits) < 2 * entries) ++bits;
        return bits;
    }

    // Fibonacci hashing spreads the identity hash of neighbouring numbers over the slots.
    size_t home(const K& key) const {
        const auto h = static_cast<uint64_t>(hash_(key));
        return static_cast<size_t>((h * 0x9E3779B97F4A7C15ull) >> (64 - bits_));
    }

    Place locate(const K& key) const {
        if (index_.empty()) {
            for (size_t i = 0; i < entries_.size(); ++i)
                if (entries_[i].first == key) return {i, 0};
            return {};
        }
        const size_t mask = index_.size() - 1;
        for (size_t slot = home(key);; slot = (slot + 1) & mask) {
            const uint32_t stored = index_[slot];
            if (stored == 0) return {kNone, slot};
            if (entries_[stored - 1].first == key) return {stored - 1, slot};
        }
    }

    V& append(const Place& place, const K& key, V&& value) {
        const size_t count = entries_.size() + 1;
        // What may throw comes first, so that a failure leaves the map as it was.
        std::vector<uint32_t> grown;
        uint8_t grownBits = 0;
        if (count > kScanned && (index_.empty() || 2 * count > index_.size())) {
            grownBits = indexBitsFor(count);
            grown.assign(size_t{1} << grownBits, 0);
        }
        value_type& entry = entries_.emplace_back(key, std::move(value));
        if (grownBits != 0) {
            index_.swap(grown);
            bits_ = grownBits;
            fillIndex();
        } else if (!index_.empty()) {
            index_[place.slot] = static_cast<uint32_t>(count);
        }
        return entry.second;
    }

    void rebuildIndex(uint8_t bits) {
        index_.assign(size_t{1} << bits, 0);
        bits_ = bits;
        fillIndex();
    }

    void fillIndex() {
        const size_t mask = index_.size() - 1;
        for (size_t i = 0; i < entries_.size(); ++i) {
            size_t slot = home(entries_[i].first);
            while (index_[slot] != 0) slot = (slot + 1) & mask;
            index_[slot] = static_cast<uint32_t>(i + 1);
        }
    }

    std::vector<value_type> entries_;
    std::vector<uint32_t> index_;  // entry position + 1 per slot, 0 for a free slot
    uint8_t bits_ = 0;
    [[no_unique_address]] Hash hash_;
};

}  // namespace engine

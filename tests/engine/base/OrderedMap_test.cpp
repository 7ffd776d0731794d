/*
 * Checks a map that remembers insertion order by running it beside a plain list with the same
 * contract. followModel applies random operations to both, and expectSame compares size, order and
 * lookups from time to time and at the end. The remaining tests pin down single rules: what keeps
 * its place, what moves up, what stays at its address and what counts as equal. Sizes are chosen
 * on both sides of the switch from scanning to an index.
 */
#include "engine/base/OrderedMap.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <string>
#include <utility>
#include <vector>

using engine::OrderedMap;

namespace {

// Every key in one slot: lookups must still tell the keys apart.
struct OneSlot {
    size_t operator()(int) const { return 7; }
};

// What the map must behave like: entries in the order first added.
template <class K>
struct Model {
    std::vector<std::pair<K, int>> entries;
    // Linear search; the pointer goes into the vector, so it must not be used after an entry is
    // added or erased.
    std::pair<K, int>* find(const K& key) {
        auto it = std::find_if(entries.begin(), entries.end(),
                               [&](const auto& e) { return e.first == key; });
        return it == entries.end() ? nullptr : &*it;
    }
};

template <class Map, class K>
void expectSame(const Map& map, Model<K>& model, const std::vector<K>& allKeys) {
    // A failed assertion leaves this function at once, which keeps entries[i] below within range.
    ASSERT_EQ(map.size(), model.entries.size());
    size_t i = 0;
    for (const auto& [key, value] : map) {
        EXPECT_EQ(key, model.entries[i].first) << "at " << i;
        EXPECT_EQ(value, model.entries[i].second) << "at " << i;
        ++i;
    }
    // The key list also holds keys that are absent at the moment, so false hits are found as well
    // as misses.
    for (const K& key : allKeys) {
        const auto* expected = model.find(key);
        ASSERT_EQ(map.contains(key), expected != nullptr);
        if (expected) {
            EXPECT_EQ(*map.find(key), expected->second);
        }
    }
}

// A long, seeded run of adds, sets, lookups and erasures through small and large sizes.
template <class Map, class K>
void followModel(const std::vector<K>& allKeys, uint32_t seed) {
    Map map;
    Model<K> model;
    // mt19937 yields the same sequence for a seed on every platform, so a failure can be repeated.
    std::mt19937 random(seed);
    auto pick = [&] { return allKeys[random() % allKeys.size()]; };
    for (int step = 0; step < 4000; ++step) {
        const K key = pick();
        const int value = static_cast<int>(random() % 1000);
        // Of 8 outcomes, 3 add, 2 set, 1 increments and 1 erases. The last one clears in 1 of 50
        // cases, about 10 times in 4000 steps, which leaves the map time to grow in between.
        switch (random() % 8) {
            case 0:
            case 1:
            case 2: {
                const bool added = map.add(key, value);
                // add() reports true just for a new key and leaves the value of an existing one
                // alone, so the model changes only in the first case.
                EXPECT_EQ(added, model.find(key) == nullptr);
                if (added) model.entries.emplace_back(key, value);
                break;
            }
            case 3:
            case 4:
                // Unlike add(), this overwrites an existing value, but the entry keeps its
                // position; a new key goes to the end.
                map.set(key, value);
                if (auto* e = model.find(key))
                    e->second = value;
                else
                    model.entries.emplace_back(key, value);
                break;
            case 5:
                // A missing key is first entered with the value 0, so the increment leaves 1, as
                // the model does below.
                map[key] += 1;
                if (auto* e = model.find(key))
                    e->second += 1;
                else
                    model.entries.emplace_back(key, 1);
                break;
            case 6: {
                const bool erased = map.erase(key);
                auto* e = model.find(key);
                EXPECT_EQ(erased, e != nullptr);
                // The pointer difference is the entry's index; erasing there shifts the later
                // entries up, as the map has to do.
                if (e) model.entries.erase(model.entries.begin() + (e - model.entries.data()));
                break;
            }
            default:
                if (random() % 50 == 0) {
                    map.clear();
                    model.entries.clear();
                }
                break;
        }
        if (step % 97 == 0) {
            expectSame(map, model, allKeys);
            // An assertion in expectSame returns from that function alone, so the run is stopped
            // here before thousands of follow-up failures are printed.
            if (testing::Test::HasFailure()) return;
        }
    }
    expectSame(map, model, allKeys);
    // A copy and a moved-to map answer the same lookups.
    Map copy = map;
    expectSame(copy, model, allKeys);
    Map moved = std::move(copy);
    expectSame(moved, model, allKeys);
}

// Gives -20 to 59 and 40 multiples of 1024, whose low ten bits are zero, so a table indexed by low
// bits gets collisions. The key 0 occurs twice, which merely makes it a more frequent pick.
std::vector<int> numberKeys() {
    std::vector<int> keys;
    for (int i = -20; i < 60; ++i) keys.push_back(i);
    for (int i = 0; i < 40; ++i) keys.push_back(i * 1024);  // the same low bits
    return keys;
}

TEST(OrderedMap, BehavesLikeAListOfEntriesInTheOrderFirstAdded) {
    followModel<OrderedMap<int, int>>(numberKeys(), 1);
    followModel<OrderedMap<int, int>>(numberKeys(), 2);
}

TEST(OrderedMap, TellsKeysApartWhenEveryKeyHashesAlike) {
    followModel<OrderedMap<int, int, OneSlot>>(numberKeys(), 3);
}

TEST(OrderedMap, TextKeys) {
    std::vector<std::string> keys;
    for (int i = 0; i < 70; ++i) keys.push_back(std::to_string(i * 7) + "key");
    // The empty string is a key like the others and must not be taken for an unused slot.
    keys.push_back("");
    followModel<OrderedMap<std::string, int>>(keys, 4);
}

TEST(OrderedMap, AddLeavesAnExistingKeyAndSetKeepsItsPlace) {
    for (int size : {3, 8, 9, 40}) {  // scanned and indexed sizes
        OrderedMap<int, std::string> map;
        for (int i = 0; i < size; ++i) EXPECT_TRUE(map.add(i * 10, std::to_string(i)));
        EXPECT_FALSE(map.add(0, "again"));
        EXPECT_EQ(map.at(0), "0");
        map.set(0, "replaced");
        // Replacing the value leaves key 0 at position 0, and the size check below shows that no
        // second entry was made.
        EXPECT_EQ(map.entryAt(0), (std::pair<int, std::string>{0, "replaced"}));
        EXPECT_EQ(map.size(), static_cast<size_t>(size));
        EXPECT_THROW(map.at(-1), std::out_of_range);
        EXPECT_EQ(map.get(-1, "none"), "none");
    }
}

TEST(OrderedMap, ErasingMovesTheLaterEntriesUpAndKeepsThemFound) {
    OrderedMap<int, int> map;
    for (int i = 0; i < 20; ++i) map.add(i, i * i);
    EXPECT_TRUE(map.erase(3));
    EXPECT_FALSE(map.erase(3));
    // Position 3 now holds key 4; an index that still stored the old positions would fail the
    // lookups below.
    EXPECT_EQ(map.entryAt(3).first, 4);
    for (int i = 0; i < 20; ++i) EXPECT_EQ(map.contains(i), i != 3) << i;
    EXPECT_EQ(map.at(19), 361);
    // Down to a scanned size and up again.
    for (int i = 4; i < 18; ++i) map.erase(i);
    // 3 and 4 to 17 are gone, which leaves five entries. Adding 20 more makes 25, so the index has
    // to be built again from the shifted positions.
    EXPECT_EQ(map.keys(), (std::vector<int>{0, 1, 2, 18, 19}));
    for (int i = 100; i < 120; ++i) map.add(i, i);
    EXPECT_EQ(map.at(18), 324);
    EXPECT_EQ(map.at(119), 119);
}

TEST(OrderedMap, ReservedRoomChangesNothingButWhereEntriesLive) {
    OrderedMap<int, int> map;
    map.reserve(100);
    EXPECT_TRUE(map.empty());
    for (int i = 0; i < 5; ++i) map.add(i, i);
    // Kept across the next 95 additions; a reallocation of the entries would change this address.
    const auto* first = &map.entryAt(0);
    for (int i = 5; i < 100; ++i) map.add(i, i);
    EXPECT_EQ(first, &map.entryAt(0));  // not moved while within the reserved room
    for (int i = 0; i < 100; ++i) EXPECT_EQ(map.at(i), i);
    map.clear();
    // clear() has to empty the lookup side too, or the old key would still be found.
    EXPECT_FALSE(map.contains(0));
    map.add(7, 7);
    EXPECT_EQ(map.keys(), std::vector<int>{7});
}

TEST(OrderedMap, ValuesChangedInPlaceAreWhatLookupsFind) {
    for (int size : {3, 40}) {
        OrderedMap<int, std::string> map;
        for (int i = 0; i < size; ++i) map.add(i, "old");
        // Writes through the iterator's reference; a lookup that kept its own copy of the values
        // would still see "old".
        for (auto& [key, value] : map) value = std::to_string(key * 2);
        map.entryAt(1).second = "second";
        map.begin()->second = "first";
        EXPECT_EQ(map.at(0), "first");
        EXPECT_EQ(*map.find(1), "second");
        // Starts at 2 because the entries 0 and 1 were overwritten above.
        for (int i = 2; i < size; ++i) EXPECT_EQ(map.get(i), std::to_string(i * 2)) << i;
        *map.find(size - 1) = "last";
        EXPECT_EQ(map.entryAt(static_cast<size_t>(size - 1)).second, "last");
    }
}

TEST(OrderedMap, EqualMeansTheSameEntriesInTheSameOrder) {
    const OrderedMap<int, int> map{{1, 10}, {2, 20}};
    EXPECT_TRUE(map == (OrderedMap<int, int>{{1, 10}, {2, 20}}));
    // Same pairs in another order: unlike with the standard maps' contents, insertion order takes
    // part in the comparison.
    EXPECT_FALSE(map == (OrderedMap<int, int>{{2, 20}, {1, 10}}));
    EXPECT_FALSE(map == (OrderedMap<int, int>{{1, 10}, {2, 21}}));
    // A repeated key in a list keeps its first place and its last value.
    EXPECT_TRUE(map == (OrderedMap<int, int>{{1, 0}, {2, 20}, {1, 10}}));
}

}  // namespace

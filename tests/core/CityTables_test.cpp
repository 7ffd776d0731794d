/*
 * Checks that CollectReward pairs its id and count lists by index, and that shopData masks its
 * numbers in memory while its getters return them plain.
 */
#include "core/CityTables.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>

#include "core/ShopTables.h"

namespace {

TEST(CollectRewardRow, RewardMapKeepsTheFirstCountOfARepeatedId) {
    CollectReward row;
    row.m_rewardType = {11, 12, 11};
    row.m_rewardNum = {100, 5, 300};
    auto rewards = row.getReward();
    EXPECT_EQ(rewards.keys(), (std::vector<int>{11, 12}));
    // Id 11 stands at indexes 0 and 2; the count at index 0 wins and 300 is dropped.
    EXPECT_EQ(rewards.at(11), 100);
    EXPECT_EQ(rewards.at(12), 5);
}

TEST(CollectRewardRow, IdsWithoutACountAreLeftOut) {
    CollectReward row;
    row.m_rewardType = {11, 12, 13};
    row.m_rewardNum = {1};
    EXPECT_EQ(row.getReward().keys(), (std::vector<int>{11}));
}

// Tries every byte offset, not only aligned ones; memcmp avoids misaligned integer reads.
bool holdsPlainInt(const void* object, size_t size, int32_t value) {
    const auto* bytes = static_cast<const unsigned char*>(object);
    for (size_t i = 0; i + sizeof value <= size; ++i)
        if (std::memcmp(bytes + i, &value, sizeof value) == 0) return true;
    return false;
}

TEST(ShopDataRow, PropertiesAreMaskedInMemoryButReadPlain) {
    shopData row;
    row.setPrice(123456);
    row.setXunzhang(-777);
    EXPECT_FALSE(holdsPlainInt(&row, sizeof row, 123456));
    EXPECT_FALSE(holdsPlainInt(&row, sizeof row, -777));
    EXPECT_EQ(row.Price(), 123456);
    EXPECT_EQ(row.Xunzhang(), -777);
    for (int v : {0, -1, 1, 2147483647, -2147483647 - 1}) {
        row.setMoney(v);
        // The copy lives at another address, so a mask tied to the row's own address would fail
        // here.
        shopData copy = row;  // value rows are copied on read
        EXPECT_EQ(copy.Money(), v);
    }
    EXPECT_EQ(shopData{}.General(), 0);
}

}  // namespace

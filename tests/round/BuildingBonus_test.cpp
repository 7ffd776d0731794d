// What a city's buildings add to a round there, from its puzzle-reward row.

#include "round/BuildingBonus.h"

#include <gtest/gtest.h>

namespace {

// Each row sets one building count against the whole bonus, so the table fixes the order of
// unlocking: with four buildings the delay, cut, chests and money are in, while chip and bingo
// money are still 0. The third step is a plain flag and takes nothing from the reward row. Counts
// below one give the default bonus, and 9 gives the same as 6.
TEST(BuildingBonus, EachBuildingUnlocksTheNextBonusUpToSix) {
    PuzzleReward row;
    row.mCount = 2.5f;
    row.mCd = 20;
    row.mMoney = 300;
    row.mChip = 4;
    row.mBingoMoney = 50;
    struct Case {
        int buildings;
        BuildingBonus bonus;
    };
    const Case cases[] = {
        {-1, {}},
        {0, {}},
        {1, {2.5f, 0, false, 0, 0, 0}},
        {2, {2.5f, 20, false, 0, 0, 0}},
        {3, {2.5f, 20, true, 0, 0, 0}},
        {4, {2.5f, 20, true, 300, 0, 0}},
        {5, {2.5f, 20, true, 300, 4, 0}},
        {6, {2.5f, 20, true, 300, 4, 50}},
        {9, {2.5f, 20, true, 300, 4, 50}},
    };
    for (const Case& c : cases) {
        const BuildingBonus b = buildingBonus::of(c.buildings, row);
        EXPECT_EQ(b.endDelay, c.bonus.endDelay) << c.buildings;
        EXPECT_EQ(b.coolDownCut, c.bonus.coolDownCut) << c.buildings;
        EXPECT_EQ(b.chests, c.bonus.chests) << c.buildings;
        EXPECT_EQ(b.money, c.bonus.money) << c.buildings;
        EXPECT_EQ(b.chip, c.bonus.chip) << c.buildings;
        EXPECT_EQ(b.bingoMoney, c.bonus.bingoMoney) << c.buildings;
    }
}

}  // namespace

// The rooms with buildings run from 0 to 99 with both ends included, so -1 and 100 are the nearest
// values that must fail.
TEST(BuildingBonus, OnlyTheCitiesRoomsHaveBuildings) {
    EXPECT_TRUE(buildingBonus::appliesIn(0));
    EXPECT_TRUE(buildingBonus::appliesIn(99));
    EXPECT_FALSE(buildingBonus::appliesIn(-1));
    EXPECT_FALSE(buildingBonus::appliesIn(100));
    EXPECT_FALSE(buildingBonus::appliesIn(101));
}

TEST(BuildingBonus, AnAppliedBonusAddsToWhatTheRoundCarriesAndCutsTheCoolDown) {
    const BuildingBonus bonus{.endDelay = 2.5f,
                              .coolDownCut = 20,
                              .chests = true,
                              .money = 300,
                              .chip = 4,
                              .bingoMoney = 50};
    // The meter is changed in place while the carried amounts come back as a new value. The cut is
    // a percentage: 20 takes a fifth off 10 and leaves 8.
    PowerUpMeter meter;
    meter.coolDown = 10;
    const buildingBonus::Carried c =
        buildingBonus::apply(bonus, meter, {.endDelay = 3, .money = 1, .chip = 2, .bingoMoney = 3});
    EXPECT_FLOAT_EQ(c.endDelay, 5.5f);
    EXPECT_EQ(c.money, 301);
    EXPECT_EQ(c.chip, 6);
    EXPECT_EQ(c.bingoMoney, 53);
    EXPECT_FLOAT_EQ(meter.coolDown, 8);

    // A city without buildings leaves everything as it was.
    PowerUpMeter untouched;
    untouched.coolDown = 10;
    // The totals from the first call go in again because they are not zero, so an empty bonus that
    // reset them would show.
    const buildingBonus::Carried same = buildingBonus::apply({}, untouched, c);
    EXPECT_FLOAT_EQ(same.endDelay, c.endDelay);
    EXPECT_EQ(same.money, c.money);
    EXPECT_EQ(same.chip, c.chip);
    EXPECT_EQ(same.bingoMoney, c.bingoMoney);
    EXPECT_FLOAT_EQ(untouched.coolDown, 10);
}

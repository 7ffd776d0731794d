// What a round earns: the winnings, their grant, what is saved, and the share-out of the chests.
#include <gtest/gtest.h>

#include "SettleTestSupport.h"
#include "SettleWinCases.h"
#include "rewards/LevelUpRecord.h"
#include "rewards/ui_settleMent.h"

namespace {

using settletest::Boards;
using settletest::Ints;
using settletest::WinCase;

class SettleBonusTest : public settletest::SettleFixture {
  protected:
    // A screen object without its template: the computation needs none.
    ui_settleMent* bareScreen() {
        engine::Node* n = engine::Node::create("UI_SettleMent", canvasNode);
        return n->addComponent<ui_settleMent>();
    }
    // setCollectLevel takes only the city and moves it up one star, so a level is reached by
    // repeated calls from a city still at star 0.
    void setStar(int city, int star) {
        for (int i = 0; i < star; ++i) LevelManager::setCollectLevel(city);
    }
    // mCollect is one flat list with six pieces per city: piece p of city 1 has key 6 + p, which
    // gives keys 6 to 11. The list must already reach that far, as at() throws otherwise.
    void fill(int city, std::array<int32_t, 6> held) {
        for (int p = 0; p < 6; ++p)
            PlayerData::mCollect.at(static_cast<size_t>(city * 6 + p)) = held[p];
    }
};

class SettleWinningsTest : public SettleBonusTest, public ::testing::WithParamInterface<WinCase> {};

// The round's settings are put in the globals first, because setBaseBonus reads them and grants at
// once. The case then checks both the amounts on the screen object and what the player's balance
// gained.
TEST_P(SettleWinningsTest, WorksOutTheRoundsWinnings) {
    const WinCase& c = GetParam();
    Global::mCurFightLevel = c.room;
    Global::mCurGameMode = c.mode;
    Global::mRatioNum = c.bet;
    Global::mExtraMoneyBouns = c.extraMoney;
    Global::mExtraChipBouns = c.extraChip;
    Global::mExtraBingoMoneyBouns = c.extraBingoMoney;
    // Rooms up to 99 have their own configuration rows, and the case overwrites the values it
    // depends on. Higher rooms keep the configuration they were loaded with.
    if (c.room <= 99) {
        setStar(c.room, c.star);
        // The buff is written to the row of the star level just set, so the computation finds it
        // there.
        GameData::mCollectReward[c.room][static_cast<size_t>(c.star)]->m_buffValue = c.buff;
        GameData::mLevelData.at(c.room).ratio = c.ratio;
        GameData::mLevelData.at(c.room).mPrice = c.price;
    }
    UsedItem found;
    found.usedMoneyBouns = c.bags;
    found.boxCount = c.boxes;
    // Taken before setBaseBonus, which grants immediately; later there would be no old balance to
    // compare with.
    const int32_t money = PlayerData::Money(), chip = PlayerData::Chip();

    ui_settleMent* s = bareScreen();
    s->setBaseBonus(c.keyNum, c.boards, c.doubleExp, c.doubleMoney, found, 0);

    EXPECT_EQ(s->mMoneyBonus, c.coins);
    EXPECT_EQ(s->mChipBonus, c.chips);
    EXPECT_EQ(s->mExpNonus, c.exp);
    EXPECT_EQ(s->mChestBonus, c.chests);
    EXPECT_EQ(s->mBingoNum, c.bingos);
    EXPECT_EQ(s->initialChip, c.tiers);
    EXPECT_EQ(s->mChipBonus1, c.tiersBet);
    // The balance must grow by exactly the amounts shown, so winnings cannot be displayed without
    // being paid, or paid twice.
    EXPECT_EQ(PlayerData::Money() - money, c.coins);
    EXPECT_EQ(PlayerData::Chip() - chip, c.chips);
}

INSTANTIATE_TEST_SUITE_P(Cases, SettleWinningsTest, ::testing::ValuesIn(settletest::winCases()),
                         [](const auto& info) { return std::string(info.param.name); });

// Both a room that does not exist and a known room lacking the chosen mode must end the round
// without a grant or a level change, and still lead back to the "Mission" scene.
TEST_F(SettleBonusTest, AMissingConfigurationRowGrantsNothingAndReturnsToTheLobby) {
    struct Case {
        const char* name;
        int room;
        GameMode mode;
    };
    for (const Case& c : {Case{"unknown room", 42, GameMode_normal},
                          Case{"room without that mode", 0, GameMode_treasure3}}) {
        SCOPED_TRACE(c.name);
        // The pending scene and the flag below are reset for each case, or the second would pass
        // on what the first left behind.
        engine::SceneManager::clearForTests();
        engine::SceneManager::registerScene("Mission", [] {});
        Global::mCurFightLevel = c.room;
        Global::mCurGameMode = c.mode;
        Global::m_isFromSettle = false;
        const int32_t money = PlayerData::Money(), level = PlayerData::mLevel;
        ui_settleMent* s = bareScreen();
        // Keys, bingos, a bag and chests are all given, so that any part granted in spite of the
        // missing row would show.
        s->setBaseBonus(500, {{0, 3}}, false, false, UsedItem{{40}, 2}, 0);
        EXPECT_EQ(s->mMoneyBonus, 0);
        EXPECT_EQ(s->mChipBonus, 0);
        EXPECT_EQ(s->mExpNonus, 0);
        EXPECT_EQ(PlayerData::Money(), money);
        EXPECT_EQ(PlayerData::mLevel, level);
        EXPECT_TRUE(Global::m_isFromSettle);
        EXPECT_EQ(engine::SceneManager::pendingScene(), "Mission");
    }
}

// A round with no bingo sends one count event. While mTeachGame2 marks the first game it sends
// none, so the count stays at 1 after the second round.
TEST_F(SettleBonusTest, ARoundWithoutABingoIsCountedUnlessItIsTheFirstGame) {
    ui_settleMent* s = bareScreen();
    s->setBaseBonus(3, {{0, 0}}, false, false, {}, 0);
    EXPECT_EQ(eventCount("count_ognib"), 1);

    PlayerData::mTeachGame2 = true;
    bareScreen()->setBaseBonus(3, {}, false, false, {}, 0);
    EXPECT_EQ(eventCount("count_ognib"), 1);
}

TEST_F(SettleBonusTest, TaskCountersGrowOnlyOnceTheTutorialIsOver) {
    Global::mCurFightLevel = 2;
    bareScreen()->setBaseBonus(3, {{0, 1}}, false, false, UsedItem{{}, 2}, 0);
    // One bingo at the default bet earns 200 coins and 150 chips, and the two chests count as two
    // collected pieces. The coins are also counted for room 2 by itself.
    EXPECT_EQ(PlayerData::GetEarnCoins(0), 200);
    EXPECT_EQ(PlayerData::GetEarnCredits(0), 150);
    EXPECT_EQ(PlayerData::GetGetCOllections(0), 2);
    EXPECT_EQ(PlayerData::GetEarnCoinsInIsLand(0, 2), 200);

    // The same round again would bring the counter to 400; with the last tutorial step still open
    // it must stay at 200.
    PlayerData::mTeachLastStep = false;
    bareScreen()->setBaseBonus(3, {{0, 1}}, false, false, UsedItem{{}, 2}, 0);
    EXPECT_EQ(PlayerData::GetEarnCoins(0), 200);
}

// A kill at any moment after the grant keeps every part of it: coins, chips, experience and the
// chests' pieces go into one save, before the chest opens on screen.
TEST_F(SettleBonusTest, TheRoundsWinningsAndPiecesAreOneSave) {
    Global::mCurFightLevel = 1;
    PlayerData::setMoney(1000);
    PlayerData::setChip(500);
    // Experience starts at 0, so the 30 keys must be saved as exactly 30.
    PlayerData::setExp(0);
    // Read after the setters above, so that only saves made by the settlement are counted.
    const int saves = PlayerData::saveCount();
    ui_settleMent* s = bareScreen();
    s->setBaseBonus(30, {{0, 1}}, false, false, UsedItem{{40}, 2}, 0);
    EXPECT_EQ(PlayerData::saveCount() - saves, 1);
    // Without real winnings the comparisons with the saved balances below would prove nothing.
    ASSERT_GT(s->mMoneyBonus, 0);
    ASSERT_GT(s->mChipBonus, 0);
    const SaveImage saved = savedImage();
    EXPECT_EQ(saved.player.mMoney.get(), 1000 + s->mMoneyBonus);
    EXPECT_EQ(saved.player.mChip.get(), 500 + s->mChipBonus);
    EXPECT_EQ(saved.player.mExp.get(), 30);
    // Keys 6 and 7 are read next, so the saved list needs at least eight entries.
    ASSERT_GE(saved.player.mCollect.size(), 8u);
    EXPECT_EQ(saved.player.mCollect[6], 1) << "the pieces are saved before the chest opens";
    EXPECT_EQ(saved.player.mCollect[7], 1);
    EXPECT_FALSE(s->chestOpened());
    // The chest's flight shows the same share-out.
    const std::vector<FlyPropData> list = s->calculateSuiPianNum();
    // Building the flight list only reports the share-out made by setBaseBonus. The sum stays at
    // two pieces afterwards, so the list must not grant them again.
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].num + list[1].num, 2);
    EXPECT_EQ(PlayerData::mCollect[6] + PlayerData::mCollect[7], 2) << "granted once";
}

TEST_F(SettleBonusTest, TheLevelUpIsSavedWithTheLevelItAnnounces) {
    PlayerData::mLevel = 4;
    PlayerData::setExp(150);
    // 450 experience: 200 to reach 5, 250 to reach 6, none left over.
    bareScreen()->setBaseBonus(450, {{0, 1}}, false, false, {}, 0);
    EXPECT_EQ(PlayerData::mLevel, 6);
    // The level held before the round is kept beside the new one, so the lobby can announce the
    // whole climb from 4 to 6 at once.
    EXPECT_EQ(Global::m_preLv, 4);
    EXPECT_TRUE(PlayerData::m_isLevelUp);

    const SaveImage saved = savedImage();
    EXPECT_EQ(saved.player.mLevel, 6);
    EXPECT_TRUE(saved.player.m_isLevelUp);
    EXPECT_EQ(saved.player.mMoney.get(), PlayerData::Money());

    // A restart before the lobby: the run's memory is gone, the stored record is not.
    Global::m_preLv = 1;
    EXPECT_EQ(LevelUpRecord::from(), 4);
}

// Two rounds each gain one level before the lobby has shown anything. The starting level must stay
// 4 and not move to 5, or the first level would be missing from the announcement.
TEST_F(SettleBonusTest, ALaterRoundKeepsTheFirstLevelOfALevelUpNotYetShown) {
    PlayerData::mLevel = 4;
    bareScreen()->setBaseBonus(200, {{0, 1}}, false, false, {}, 0);
    ASSERT_EQ(PlayerData::mLevel, 5);
    bareScreen()->setBaseBonus(250, {{0, 1}}, false, false, {}, 0);
    EXPECT_EQ(PlayerData::mLevel, 6);
    EXPECT_EQ(Global::m_preLv, 4);
    EXPECT_EQ(LevelUpRecord::from(), 4);

    // Clearing the record and the flag puts the player where the lobby leaves them once the
    // level-up has been shown. The next round then starts afresh from level 6, and its 3 keys
    // cause no new level-up.
    LevelUpRecord::clear();
    PlayerData::m_isLevelUp = false;
    bareScreen()->setBaseBonus(3, {{0, 1}}, false, false, {}, 0);
    EXPECT_EQ(Global::m_preLv, 6);
    EXPECT_FALSE(PlayerData::m_isLevelUp);
}

// One share-out: the pieces held and the chests won, then the expected result. Pieces are named by
// key, so for city 1 they run from 6 to 11.
struct ChestCase {
    const char* name;
    int star;
    std::array<int32_t, 6> held;
    int chests;
    // expected
    std::array<int32_t, 6> after;
    Ints flyKeys;  // piece keys of the fly list, in order
    // Runs parallel to flyKeys: entry i is how many pieces of that key fly.
    Ints flyNums;
    // Pieces that no slot of the city could take.
    int overflow;
    Ints celebrated;  // keys queued for the lobby's building celebration
    Ints completed;   // keys whose building became complete
};

class SettleChestTest : public SettleBonusTest, public ::testing::WithParamInterface<ChestCase> {};

// City 1 (keys 6 to 11); star level 0 needs {1, 2, 3, 1, 2, 3}, level 1 {2, 3, 4, 2, 3, 4}.
TEST_P(SettleChestTest, SharesTheChestsOutOverThePieces) {
    const ChestCase& c = GetParam();
    Global::mCurFightLevel = 1;
    setStar(1, c.star);
    // The star level and the held pieces must be in place before setBaseBonus, because the chests
    // are shared out inside it.
    fill(1, c.held);
    ui_settleMent* s = bareScreen();
    s->setBaseBonus(3, {{0, 1}}, false, false, UsedItem{{}, c.chests}, 0);
    const std::vector<FlyPropData> list = s->calculateSuiPianNum();

    std::array<int32_t, 6> after{};
    for (int p = 0; p < 6; ++p) after[p] = PlayerData::mCollect[static_cast<size_t>(6 + p)];
    EXPECT_EQ(after, c.after);
    Ints keys, nums;
    for (const FlyPropData& d : list) {
        // propIdx counts within the city, so 6 is added to get the key.
        keys.push_back(6 + d.propIdx);
        nums.push_back(d.num);
        EXPECT_EQ(d.propId, 0);
        // Both numbers in the icon's name count from one: piece 0 of city 1 is
        // scene_2_collection_1.
        EXPECT_EQ(d.iconPath,
                  "Sprite/UI/Collection/scene_2_collection_" + std::to_string(d.propIdx + 1));
    }
    EXPECT_EQ(keys, c.flyKeys);
    EXPECT_EQ(nums, c.flyNums);
    // The city's overflow is kept at its first key, even when the piece that filled up last was
    // key 11.
    EXPECT_EQ(PlayerData::mOverFlowCollect[6], c.overflow);
    EXPECT_EQ(Global::mBuildCollectIndex, c.celebrated);
    Ints completed;
    for (int key = 6; key < 12; ++key)
        if (PlayerData::mCollectBuildItem[static_cast<size_t>(key)]) completed.push_back(key);
    EXPECT_EQ(completed, c.completed);
}

// Each piece is filled to its need before the next one gets any. Four chests on an empty city give
// 1, 2 and 1, completing keys 6 and 7. When only key 11 lacks one, three chests give one piece and
// two overflow. In the full city the last slot holds 4 of 3, so three chests and that extra one
// make an overflow of 4, while the slot keeps its 4. At star level 1 key 8 completes, but nothing
// is queued for the celebration.
INSTANTIATE_TEST_SUITE_P(Cases, SettleChestTest,
                         ::testing::Values(ChestCase{"FillsPiecesInOrder",
                                                     0,
                                                     {0, 0, 0, 0, 0, 0},
                                                     4,
                                                     {1, 2, 1, 0, 0, 0},
                                                     {6, 7, 8},
                                                     {1, 2, 1},
                                                     0,
                                                     {6, 7},
                                                     {6, 7}},
                                           ChestCase{"LastPieceCompletesAndTheRestOverflows",
                                                     0,
                                                     {1, 2, 3, 1, 2, 2},
                                                     3,
                                                     {1, 2, 3, 1, 2, 3},
                                                     {11},
                                                     {1},
                                                     2,
                                                     {11},
                                                     {11}},
                                           ChestCase{
                                               "AFullCollectionOverflowsEveryChestAndTheExcess",
                                               0,
                                               {1, 2, 3, 1, 2, 4},
                                               3,
                                               {1, 2, 3, 1, 2, 4},
                                               {},
                                               {},
                                               4,
                                               {},
                                               {}},
                                           ChestCase{"AboveStarLevelZeroNothingIsQueuedForTheLobby",
                                                     1,
                                                     {2, 3, 3, 0, 0, 0},
                                                     2,
                                                     {2, 3, 4, 1, 0, 0},
                                                     {8, 9},
                                                     {1, 1},
                                                     0,
                                                     {},
                                                     {8}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SettleBonusTest, TheEventItemFliesOnlyWhileAnEventIsOn) {
    auto ui = std::make_shared<ActiveEventsUIData>();
    ui->m_itemIcon = "Sprite/UI/Active/merry_item";
    // The icon is looked up by event kind, so this entry has to use the same 3 that
    // currentEventKind returns below.
    GameData::mActiveEventUIData.add(3, ui);
    ui_settleMent* s = bareScreen();
    s->setBaseBonus(3, {{0, 1}}, false, false, {}, 4);
    EXPECT_TRUE(s->GetFlyActivity().empty());

    // The event is asked for when the list is built, not when the round is settled: the same
    // screen gives an empty list before this line and one entry after it.
    SettlementServices::currentEventKind = [] { return 3; };
    const std::vector<FlyPropData> list = s->GetFlyActivity();
    ASSERT_EQ(list.size(), 1u);
    // propId 1 sets the event item apart from the building pieces, which carry 0. It belongs to no
    // slot of the city, hence the index -1.
    EXPECT_EQ(list[0].propId, 1);
    EXPECT_EQ(list[0].iconPath, "Sprite/UI/Active/merry_item");
    EXPECT_EQ(list[0].num, 4);
    EXPECT_FLOAT_EQ(list[0].sizeDetail, 0.6f);
    EXPECT_EQ(list[0].propIdx, -1);

    // The event is still on here, so the empty list comes from having won no item.
    ui_settleMent* none = bareScreen();
    none->setBaseBonus(3, {{0, 1}}, false, false, {}, 0);
    EXPECT_TRUE(none->GetFlyActivity().empty());
}

}  // namespace

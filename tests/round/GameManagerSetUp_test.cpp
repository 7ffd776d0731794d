// Set-up of a round: the room row, the intervals, the cards and their free centre, the ball
// group and the fall-backs for damaged rows.

#include <set>

#include "player/MessageDialog.h"
#include "player/RoundCharge.h"
#include "round/DrawOrder.h"
#include "round/RoundFixture.h"

namespace {

TEST_F(RoundTest, TheBallIntervalFollowsTheCardCount) {
    struct Case {
        int cards;
        float interval;
        int blinks;
    };
    GameData::mLevelData.at(0).ballSpeed = {5.0f, 4.8f, 4.2f};
    for (const Case& c : {Case{1, 5.0f, 5}, Case{2, 4.8f, 4}, Case{4, 4.2f, 4}}) {
        enterRound(c.cards);
        ASSERT_NE(gm, nullptr);
        EXPECT_FLOAT_EQ(gm->mTime, c.interval) << c.cards << " cards";
        EXPECT_EQ(gm->mBlingNum, c.blinks) << c.cards << " cards";
        EXPECT_EQ(static_cast<int>(gm->mCards.size()), c.cards);
        EXPECT_EQ(static_cast<int>(gm->mBoard.size()), c.cards);
        EXPECT_EQ(Global::mBingoCount, GameData::mLevelData.at(0).leftbingo);
        newWorld();
    }
}

// PLAY's stake belongs to the round once it is set up; a round that cannot be set up gives it
// back in one save, and the lobby says so once.
TEST_F(RoundTest, ARoundThatCannotBeSetUpGivesPlaysStakeBack) {
    RoundCharge::resetForTests();
    engine::SceneManager::registerScene("Mission", [] {});
    PlayerData::setChip(700);
    PlayerData::mTipTimes = 2;
    RoundCharge::take(300, true);
    enterRound(2, 999);  // no such room
    EXPECT_EQ(engine::SceneManager::currentScene(), "Mission");
    EXPECT_EQ(PlayerData::Chip(), 1000);
    EXPECT_EQ(PlayerData::mTipTimes, 3);
    EXPECT_FALSE(RoundCharge::pending());
    EXPECT_FALSE(RoundCharge::refund()) << "given back once";
    PlayerData::resetState();
    PlayerData::loadFromFile();
    EXPECT_EQ(PlayerData::Chip(), 1000) << "the refund is saved";
    EXPECT_EQ(PlayerData::mTipTimes, 3);

    newWorld();
    ASSERT_NE(enterLobby(), nullptr);
    engine::Node* box = engine::Node::findInScene("MsgDialog(Clone)");
    ASSERT_NE(box, nullptr) << "the lobby tells the player";
    EXPECT_EQ(box->find("Canvas/buyMessage/bg/bg_2/Text")->getComponent<engine::Text>()->text,
              "The round could not be opened. Your 300 chips were given back.");
    EXPECT_TRUE(RoundCharge::takeNotice().empty()) << "told once";
    errors.clear();

    // A round that is set up keeps its stake.
    leaveLobby();
    newWorld();
    RoundCharge::take(300, false);
    ASSERT_NE(enterRound(2), nullptr);
    EXPECT_FALSE(RoundCharge::pending());
    EXPECT_FALSE(RoundCharge::refund());
    EXPECT_EQ(PlayerData::Chip(), 1000);
}

TEST_F(RoundTest, ARoundWithoutAChosenRoomPlaysTheFirstCityOnTwoCards) {
    Global::mCurFightLevel = -1;
    for (engine::Node* n : engine::Templates::loadSceneFile("Scenes/Game")) (void)n;
    steps(1);
    gm = engine::Node::findInScene("Canvas")->getComponent<GameManager>();
    EXPECT_EQ(Global::mCurFightLevel, 0);
    EXPECT_EQ(Global::mBoradNum, 2);
    EXPECT_EQ(Global::mCurGameMode, GameMode_normal);
    EXPECT_EQ(gm->mCards.size(), 2u);
}

struct CentreCase {
    int room;
    GameMode mode;
    bool free;
};

TEST_F(RoundTest, TheCentreIsFreeInAllModesButTreasureOneAndFour) {
    for (const CentreCase& c :
         {CentreCase{0, GameMode_normal, true}, CentreCase{1, GameMode_treasure1, false},
          CentreCase{2, GameMode_treasure2, true}, CentreCase{102, GameMode_treasure3, true},
          CentreCase{103, GameMode_treasure4, false}}) {
        enterRound(2, c.room, c.mode);
        ASSERT_NE(gm, nullptr);
        ASSERT_EQ(gm->mCards.size(), 2u) << "room " << c.room;
        for (int k = 0; k < 2; ++k) {
            EXPECT_EQ(daubed(k, 2, 2), c.free) << "room " << c.room;
            engine::Node* centre = gm->cellNode(k, 2, 2);
            ASSERT_NE(centre, nullptr);
            EXPECT_EQ(centre->find("point")->activeSelf(), c.free);
            EXPECT_EQ(centre->find("Text")->activeSelf(), !c.free);
            // the centre still holds a number of column N
            EXPECT_EQ(gm->ranges().columnOf(number(k, 2, 2)), 2);
        }
        if (c.mode == GameMode_treasure4) {
            EXPECT_TRUE(gm->cardNode(0)->find("treasure4_pos")->activeSelf());
        }
        newWorld();
    }
}

TEST_F(RoundTest, CardCellsShowTheModelsNumbersInColumnOrder) {
    enterRound(4);
    std::set<std::pair<int, int>> cells;
    for (int k = 0; k < 4; ++k) {
        for (int col = 0; col < 5; ++col)
            for (int row = 0; row < 5; ++row) {
                engine::Node* cell = gm->cellNode(k, col, row);
                ASSERT_NE(cell, nullptr);
                // child i of numBg is column i / 5, row i % 5
                EXPECT_EQ(cell->siblingIndex(), col * 5 + row);
                if (col == 2 && row == 2) continue;
                EXPECT_EQ(textAt(cell, "Text"), std::to_string(number(k, col, row)));
            }
        EXPECT_EQ(textAt(gm->cardNode(k), "Text"), std::to_string(k + 1));
    }
    // cards 3 and 4 of a four-card round are the miniatures
    EXPECT_EQ(gm->cardNode(2)->parent(), gm->cardContent.get());
    EXPECT_FLOAT_EQ(gm->cardNode(3)->localScale().x, 0.31f);
    EXPECT_EQ(gm->cardNode(0)->parent(), gm->boardMaskContent.get());
}

TEST_F(RoundTest, TheDrawOrderHoldsEveryBallOnce) {
    enterRound(2);
    std::vector<int> sorted = gm->mNumList;
    std::sort(sorted.begin(), sorted.end());
    ASSERT_EQ(sorted.size(), 75u);
    for (int n = 1; n <= 75; ++n) EXPECT_EQ(sorted[static_cast<size_t>(n - 1)], n);
}

TEST_F(RoundTest, TheFirstPlaysFollowTheirScriptedRowsAndLaterOnesThePool) {
    struct Case {
        int played;
        std::set<int> groups;  // the ball groups the play may get, from 0
    };
    // room 0, two cards: plays 1 to 3 are scripted with group 1, the pool's rows give group 2
    for (const Case& c : {Case{0, {0}}, Case{2, {0}}, Case{3, {1}}}) {
        std::set<int> seen;
        for (int i = 0; i < 30; ++i) {
            PlayerData::playCustomsPassCount[0] = c.played;
            enterRound(2);
            seen.insert(gm->ChuQiuGroup);
            newWorld();
        }
        for (int g : seen)
            EXPECT_TRUE(c.groups.contains(g)) << "play " << c.played + 1 << " group " << g;
    }
    EXPECT_TRUE(errors.empty());
}

TEST_F(RoundTest, DamagedRowsFallBackToGroupZeroAndTheLastIntervalAndSayItOnce) {
    GameData::mLevelData.at(0).ballSpeed = {5.0f, 4.6f};  // no entry for four cards
    GameData::mPlayCountToRandom = {};                    // no ballsline row at all
    enterRound(4);
    ASSERT_NE(gm, nullptr);
    EXPECT_FLOAT_EQ(gm->mTime, 4.6f);
    EXPECT_EQ(gm->ChuQiuGroup, 0);
    EXPECT_EQ(errors.size(), 2u);
    // the round plays on
    skipReady();
    run(5);
    EXPECT_FALSE(gm->mAllNum.empty());
}

TEST_F(RoundTest, AMissingRivalGroupPlaysGroupZero) {
    enterRound(2);
    skipReady();
    gm->ChuQiuGroup = 9;  // no leftbingo rows
    for (auto& [key, row] : GameData::mLeftBingoData) {
        row->Times = key == 0 ? 1 : 0;
        row->Rate = 1;
        row->Interval = 0.5f;
    }
    const int before = Global::mBingoCount;
    call(number(0, 0, 0));
    run(0.6);
    EXPECT_EQ(Global::mBingoCount, before - 1);
    call(number(0, 0, 1));
    run(0.6);
    EXPECT_EQ(errors.size(), 1u) << "logged once";
}

TEST_F(RoundTest, TheTenthRoundSendsItsEventsAndTheFirstNone) {
    enterRound(2);
    EXPECT_EQ(eventCount("begin_game_1"), 0);
    newWorld();
    for (int i = 1; i < 9; ++i) PlayerData::AddPlaymatchs(0, 1);
    enterRound(2);
    EXPECT_EQ(eventCount("begin_game_10"), 1);
}

}  // namespace

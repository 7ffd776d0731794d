// Whole rounds: the ends by count and by an empty draw order, and a seeded four-card round
// played by a bot that daubs every called number, with what it hands to the settlement.

#include "engine/ui/Slider.h"
#include "rewards/ui_settleMent.h"
#include "round/RoundFixture.h"

namespace {

// Daubs every called number on every card, one touch per frame as a player would.
class Bot {
  public:
    explicit Bot(GameManager* gm) : gm_(gm) {}
    // Touches at most one cell and returns true if it did. False means that the round is over and
    // paused, the click gate is closed, or no called number is left undaubed, so the caller can
    // simply try again next frame.
    bool step() {
        if (gm_->mPause && gm_->mGameOver) return false;
        for (int k = 0; k < static_cast<int>(gm_->mCards.size()); ++k) {
            const BingoCard& card = gm_->mCards[static_cast<size_t>(k)].card;
            // Bit c of the daubed mask and entry c of the numbers are the same cell, stored column
            // by column: c = 13 is column 2, row 3.
            for (int c = 0; c < 25; ++c)
                if (!((card.daubed >> c) & 1u) &&
                    gm_->isCalled(card.numbers[static_cast<size_t>(c)])) {
                    // The gate belongs to the round and not to a card, so looking at further cards
                    // would not help in this frame.
                    if (!gm_->isCanClick) return false;
                    gm_->touchCell(k, c / 5, c % 5);
                    return true;
                }
        }
        return false;
    }

  private:
    GameManager* gm_;
};

// The lines complete on a card's daubed cells, as the settlement should be told them.
int completeLines(const BingoCard& card) {
    int lines = 0;
    for (int i = 0; i < 5; ++i) {
        for (LineKind k : {LineKind::col, LineKind::row}) {
            const uint32_t m = lineMask({k, i});
            // A line counts only when every bit of its mask is set; the comparison then adds one.
            lines += (card.daubed & m) == m;
        }
    }
    for (CardLine l : {CardLine{LineKind::diagonal, 0}, CardLine{LineKind::diagonal, 1},
                       CardLine{LineKind::corner, 0}}) {
        const uint32_t m = lineMask(l);
        lines += (card.daubed & m) == m;
    }
    return lines;
}

// Returns null while the canvas or the screen is absent, so it serves both as the wait condition
// and as the final check.
ui_settleMent* settlement() {
    engine::Node* canvas = engine::Node::findInScene("Canvas");
    engine::Node* screen = canvas ? canvas->find("UI_SettleMent(Clone)") : nullptr;
    return screen ? screen->getComponent<ui_settleMent>() : nullptr;
}

TEST_F(RoundTest, ASeededFourCardRoundPlayedByABotHandsOverItsResults) {
    // Seeded before the round is entered, because the set-up already draws random numbers.
    engine::Random::seed(2024);
    const int playedBefore = PlayerData::playCustomsPassCount[0];
    const int completeBefore = PlayerData::m_completeGameNum;
    enterRound(4);
    ASSERT_NE(gm, nullptr);
    Bot bot(gm);
    int frames = 0;
    // The frame limit, ten minutes of play at 64 frames a second, makes a round that never ends
    // fail instead of hanging.
    while (!settlement() && frames < 64 * 600) {
        bot.step();
        steps(1);
        ++frames;
    }
    ui_settleMent* screen = settlement();
    ASSERT_NE(screen, nullptr) << "the round never reached the settlement";
    EXPECT_TRUE(gm->mGameOver);
    EXPECT_EQ(Global::mBingoCount, 0);
    EXPECT_EQ(gm->getMissClickNum(), 0) << "the bot daubed everything called";

    int daubs = 0, lines = 0;
    for (int k = 0; k < 4; ++k) {
        const BingoCard& card = gm->mCards[static_cast<size_t>(k)].card;
        daubs += std::popcount(card.daubed) - 1;  // the free centre is no daub
        const int onCard = completeLines(card);
        lines += onCard;
        // A card without a line may have no entry at all, which counts as zero.
        const int32_t* handed = gm->mBingoBoardNumDic.find(k);
        EXPECT_EQ(handed ? *handed : 0, onCard) << "card " << k;
    }
    EXPECT_EQ(gm->mKeyNum, daubs);
    EXPECT_GT(lines, 0);
    EXPECT_EQ(screen->mBingoNum, lines);
    EXPECT_EQ(PlayerData::playCustomsPassCount[0], playedBefore + 1);
    EXPECT_NE(PlayerData::m_completeGameNum, completeBefore);
    // The default of -1 shows up a value that was never stored.
    EXPECT_EQ(engine::Settings::getInt("completeGameNum", -1), PlayerData::m_completeGameNum);
    EXPECT_EQ(eventCount("bingo_num"), 1);
    EXPECT_TRUE(std::filesystem::exists(PlayerData::savePath()));
}

TEST_F(RoundTest, TheRoundEndsWhenTheRoomIsEmptyAfterTheEndBar) {
    noRivals();
    enterRound(1);
    skipReady();
    // With one bingo left and no rivals, the player's first claim empties the room and ends the
    // round.
    Global::mBingoCount = 1;
    gm->forceCell(0, 0, 0);
    gm->clickCell(0, 0, 0);
    // Together with the cell above these are all five rows of column 0, which is one complete
    // line.
    for (auto [c, r] : {std::pair{0, 1}, std::pair{0, 2}, std::pair{0, 3}, std::pair{0, 4}}) {
        gm->forceCell(0, c, r);
        gm->clickCell(0, c, r);
    }
    run(0.12);
    EXPECT_TRUE(gm->mGameOver);
    EXPECT_EQ(Global::mBingoCount, 0);
    // The ball count is taken right after the end, so a ball drawn while the end bar runs would
    // show as a difference.
    const size_t balls = gm->mAllNum.size();
    run(1);
    EXPECT_EQ(gm->mAllNum.size(), balls) << "no ball after game over";
    EXPECT_TRUE(gm->overProgress->node()->activeSelf());
    EXPECT_EQ(settlement(), nullptr);
    // The results come only after the end delay; the extra ten seconds leave room for what plays
    // between the bar and the screen.
    run(gm->gameOverDelayTime + 10);
    ASSERT_NE(settlement(), nullptr);
    EXPECT_TRUE(gm->mPause);
    EXPECT_EQ(gm->mBingoBoardNumDic.at(0), 1);
}

TEST_F(RoundTest, TheRoundEndsWhenTheDrawOrderRunsOut) {
    noRivals();
    PlayerData::buyTipsToday = true;  // no daub-alert offer before the results
    enterRound(1);
    skipReady();
    // So many bingos are left that the count cannot end the round first; only the draw order can.
    Global::mBingoCount = 1000;
    // The interval is shorter than a frame of 1/64 s, so three seconds, 192 frames, are enough for
    // 75 balls even at one ball a frame.
    gm->mTime = gm->mTimeCount = 0.01f;
    run(3);
    EXPECT_TRUE(gm->mGameOver);
    EXPECT_EQ(gm->mAllNum.size(), 75u);
    run(gm->gameOverDelayTime + 10);
    EXPECT_NE(settlement(), nullptr);
}

TEST_F(RoundTest, QuittingLoadsTheLobbyWithoutASettlement) {
    engine::SceneManager::registerScene("Mission", [] {});
    enterRound(2);
    skipReady();
    // Read after the round has begun, so the comparison below covers quitting alone.
    const int played = PlayerData::playCustomsPassCount[0];
    gm->keyBack();
    EXPECT_EQ(engine::SceneManager::pendingScene(), "Mission");
    EXPECT_EQ(PlayerData::playCustomsPassCount[0], played);
    EXPECT_EQ(eventCount("count_tap_exit"), 1);
}

TEST_F(RoundTest, LeavingTheSceneClearsTheRoundsBonusesAndTheAlert) {
    enterRound(2);
    // These are set after the round is entered, so what its set-up writes cannot hide whether
    // leaving clears them.
    PlayerData::isOpenTip = true;
    Global::mExtraMoneyBouns = 5;
    Global::mExtraChipBouns = 6;
    Global::mExtraBingoMoneyBouns = 7;
    newWorld();
    EXPECT_FALSE(PlayerData::isOpenTip);
    EXPECT_EQ(Global::mExtraMoneyBouns + Global::mExtraChipBouns + Global::mExtraBingoMoneyBouns,
              0);
}

}  // namespace

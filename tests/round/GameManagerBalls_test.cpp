// The ball timer, the presentation of a ball and the rivals after each ball.

#include "engine/anim/SkeletonAnimation.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "round/RoundFixture.h"

namespace {

// Times are taken from outside the round by stepping it and watching mAllNum grow. All three
// ballSpeed entries are 5, so the expected interval is the same whichever entry applies.
TEST_F(RoundTest, TheFirstBallComesASecondAfterTheReadyAnimationThenEveryInterval) {
    noRivals();
    GameData::mLevelData.at(0).ballSpeed = {5, 5, 5};
    enterRound(2);
    auto* ready = gm->readyGo.get();
    ASSERT_NE(ready, nullptr);
    // The -1 stays if the animation never completes, and the check for a time above 0 then fails.
    double readyEnded = -1;
    ready->addCompleteListener([&](const std::string&) { readyEnded = now(); });
    // a slow set-up frame changes nothing: the countdown starts when the animation ends
    engine::Engine::get().step(0.5);
    std::vector<double> ballTimes;
    size_t seen = 0;
    // One step per pass places each ball within a step of its real time. The limit of 60 seconds
    // turns a round that draws nothing into a failed count instead of an endless loop.
    while (ballTimes.size() < 4 && now() < 60) {
        steps(1);
        if (gm->mAllNum.size() > seen) {
            seen = gm->mAllNum.size();
            ballTimes.push_back(now());
        }
    }
    ASSERT_GT(readyEnded, 0);
    ASSERT_EQ(ballTimes.size(), 4u);
    EXPECT_GE(ballTimes[0] - readyEnded, 1.0 - 1e-9);
    // Both the end of the animation and the ball are only noticed at a step, hence two steps of
    // slack. An animation that ends at 3.0 allows a first ball from 4.0 to 4.0 + 2 * kDt.
    EXPECT_LE(ballTimes[0] - readyEnded, 1.0 + 2 * kDt);
    for (size_t i = 1; i < ballTimes.size(); ++i) {
        EXPECT_GE(ballTimes[i] - ballTimes[i - 1], 5.0 - 1e-9);
        EXPECT_LE(ballTimes[i] - ballTimes[i - 1], 5.0 + 2 * kDt);
    }
}

TEST_F(RoundTest, ABallIsCalledShownOnTheRailAndInThePanel) {
    noRivals();
    enterRound(2);
    skipReady();
    // A countdown this long keeps the timer from drawing a ball of its own during the runs below,
    // so 16 stays the last ball and the only one on the rail.
    gm->mTime = gm->mTimeCount = 1000;
    call(16);
    ASSERT_EQ(gm->mAllNum.back(), 16);
    EXPECT_FALSE(std::count(gm->mNumList.begin(), gm->mNumList.end(), 16));
    EXPECT_TRUE(gm->isCalled(16));
    engine::Node* rail = gm->node()->find("ballMask/ballBg");
    ASSERT_EQ(rail->childCount(), 1);
    engine::Node* ball = rail->child(0);
    EXPECT_EQ(ball->getComponent<engine::Image>()->sprite, "Sprite/Game/ball_1");
    EXPECT_EQ(textAt(ball, "Text"), "16");
    // Panel entries count from zero, so number 16 is child 15.
    engine::Node* entry = gm->node()->find("bg_Allball/allBallsText")->child(15);
    EXPECT_TRUE(entry->activeSelf());
    // the ball rolls in from the right and rests at its place
    run(2);
    auto p = engine::RectTransform::of(ball)->anchoredPosition();
    EXPECT_NEAR(p.x, 38, 0.5);
    EXPECT_NEAR(p.y, 174, 0.5);
    // the column highlight of every card moved to column I
    for (int k = 0; k < 2; ++k) {
        engine::Node* glow = gm->cardNode(k)->find("spineeffect");
        EXPECT_TRUE(glow->activeSelf());
        EXPECT_NEAR(engine::RectTransform::of(glow)->anchoredPosition().x, 42 - 140, 0.01);
    }
}

TEST_F(RoundTest, TheRailHoldsSixBalls) {
    noRivals();
    enterRound(2);
    skipReady();
    gm->mTime = gm->mTimeCount = 1000;
    engine::Node* rail = gm->node()->find("ballMask/ballBg");
    // The run after each draw lets the ball come to rest before the next. The seventh pushes the
    // first one out, so place 0 then holds mAllNum[1]. The newest ball rests at 174 and the oldest
    // at 174 - 69 * 5 = -171.
    for (int i = 0; i < 7; ++i) {
        gm->NewCreateNewBall();
        run(1);
    }
    EXPECT_EQ(rail->childCount(), 6);
    EXPECT_EQ(textAt(rail->child(0), "Text"), std::to_string(gm->mAllNum[1]));
    // each older ball sits one step of 69 further down
    for (int i = 0; i < 6; ++i)
        EXPECT_NEAR(engine::RectTransform::of(rail->child(i))->anchoredPosition().y,
                    174 - 69 * (5 - i), 0.5);
}

TEST_F(RoundTest, TheSeventyFifthBallEndsNothingTheNextTimerRunDoes) {
    noRivals();
    Global::mBingoCount = 0;
    enterRound(1);
    skipReady();
    Global::mBingoCount = 1000;  // the room never runs out
    while (!gm->mNumList.empty()) gm->NewCreateNewBall();
    EXPECT_EQ(gm->mAllNum.size(), 75u);
    EXPECT_FALSE(gm->mGameOver);
    // A countdown at zero makes the timer due in the next step. With mNumList empty it has no ball
    // to draw and ends the round instead.
    gm->mTimeCount = 0;
    steps(1);
    EXPECT_TRUE(gm->mGameOver);
}

struct RivalCase {
    const char* name;
    // How many tries the rivals get after the ball, one per Interval.
    int times;
    // The chance of each try: 0 never succeeds and 1 always does.
    float rate;
    // Bingos left in the room just before the tenth ball.
    int startCount;
    int taken;  // bingos the rivals take
    int shown;  // rival entries shown
};

class RivalTest : public RoundTest, public ::testing::WithParamInterface<RivalCase> {};

TEST_P(RivalTest, RivalsTakeBingosByTheirRow) {
    const RivalCase& c = GetParam();
    enterRound(2);
    skipReady();
    // Rows run by group and then by place in the draw, 75 to a group: 2 * 75 + 9 = 159 for the
    // tenth ball, whose place counts from zero.
    gm->ChuQiuGroup = 2;
    noRivals();
    // the tenth ball of group 2 reads row 159
    auto& row = *GameData::mLeftBingoData.at(159);
    row.Times = c.times;
    row.Rate = c.rate;
    row.Interval = 0.5f;
    // Nine draws bring the round up to the tenth ball. The room's count and mGameOver are set only
    // afterwards, so each case starts from its own numbers.
    for (int i = 0; i < 9; ++i) gm->NewCreateNewBall();
    Global::mBingoCount = c.startCount;
    gm->mGameOver = false;
    gm->NewCreateNewBall();
    // Long enough for every try plus a margin: three tries at 0.5 seconds need 1.5, and the run
    // lasts 1.7.
    run(0.5 * c.times + 0.2);
    EXPECT_EQ(Global::mBingoCount, std::max(0, c.startCount - c.taken));
    // Only a success that takes a bingo shows a rival. In TakesTheLast the first try brings 1 down
    // to 0 and the second finds nothing left, so one entry is shown for two successes.
    EXPECT_EQ(gm->rankNum, c.shown);
    EXPECT_EQ(gm->mGameOver, Global::mBingoCount <= 0);
    EXPECT_EQ(textAt(gm->node(), "lasyBingoBg/lastBingo"), std::to_string(Global::mBingoCount));
}

INSTANTIATE_TEST_SUITE_P(
    Rows, RivalTest,
    ::testing::Values(RivalCase{"NoChance", 0, 1, 10, 0, 0},
                      RivalCase{"NeverSucceeds", 3, 0, 10, 0, 0},
                      RivalCase{"EverySuccessTakesOne", 3, 1, 10, 3, 3},
                      // a success at 0 shows no rival but refreshes and ends the round
                      RivalCase{"SuccessAtZero", 2, 1, 0, 0, 0},
                      RivalCase{"TakesTheLast", 2, 1, 1, 1, 1}),
    [](const auto& info) { return std::string(info.param.name); });

// Each ball plays the rivals' row of its own place in the draw, not the next ball's.
TEST_F(RoundTest, EachBallPlaysTheRivalsRowOfItsOwnPlace) {
    noRivals();
    ASSERT_NE(enterRound(2), nullptr);
    skipReady();
    gm->mTime = gm->mTimeCount = 1000;
    gm->ChuQiuGroup = 0;
    // Row 1 belongs to the second ball of group 0. It is held by reference, so the changes reach
    // the table the round reads.
    LeftBingo& second = **GameData::mLeftBingoData.find(1);
    second.Times = 1;
    second.Rate = 1;
    second.Interval = 0.1f;
    const int room = Global::mBingoCount;
    // With more than one bingo left, the one taken below cannot empty the room.
    ASSERT_GT(room, 1);
    gm->NewCreateNewBall();
    // Five times the interval set above, so a try wrongly taken from the second row would have
    // shown by now.
    run(0.5);
    EXPECT_EQ(Global::mBingoCount, room) << "the first ball's row gives no chance";
    gm->NewCreateNewBall();
    run(0.5);
    EXPECT_EQ(Global::mBingoCount, room - 1) << "the second ball's row takes a bingo";
}

TEST_F(RoundTest, SeededRivalsReplayTheSameChances) {
    auto play = [this] {
        // Seeding comes before the round is entered, so that the random choices made while it is
        // set up replay as well.
        engine::Random::seed(77);
        enterRound(2);
        skipReady();
        run(60);
        std::vector<int> result{Global::mBingoCount, gm->rankNum,
                                static_cast<int>(gm->mAllNum.size())};
        // The figures are copied before the world is replaced, and the second play then starts
        // from a new one.
        newWorld();
        return result;
    };
    const auto first = play();
    EXPECT_EQ(play(), first);
    // Two plays without any rival would also be equal, so the comparison means something only if
    // rivals took part.
    EXPECT_GT(first[1], 0) << "rivals took bingos within a minute";
}

TEST_F(RoundTest, RivalEntriesRiseFadeAndGoWithAValidRankingPicture) {
    enterRound(2);
    skipReady();
    engine::Node* list = gm->node()->find("RankingList");
    gm->rankNum = 2;
    gm->CreateRankList();
    ASSERT_EQ(list->childCount(), 2);  // the hidden template and the entry
    engine::Node* entry = list->child(1);
    EXPECT_EQ(entry->find("rank")->getComponent<engine::Image>()->sprite, "Sprite/Game/ranking_03");
    EXPECT_FALSE(textAt(entry, "name").empty());
    // The rank text is rankNum + 1 without a limit, but the picture stops at 09: 2 gives
    // ranking_03, while 40 gives ranking_09 with the text 41.
    gm->rankNum = 40;
    gm->CreateRankList();
    EXPECT_EQ(list->child(2)->find("rank")->getComponent<engine::Image>()->sprite,
              "Sprite/Game/ranking_09");
    EXPECT_EQ(textAt(list->child(2), "rank/rankText"), "41");
    run(0.9);
    EXPECT_NEAR(engine::RectTransform::of(entry)->anchoredPosition().y, 170, 0.5);
    // After 2.3 seconds in all both entries have gone, and only the hidden template is left.
    run(1.4);
    EXPECT_EQ(list->childCount(), 1);
}

TEST_F(RoundTest, TheCountTurnsRedAtFiveWithOnePulseAndOneShake) {
    noRivals();
    enterRound(2);
    skipReady();
    auto* count = gm->node()->find("lasyBingoBg/lastBingo")->getComponent<engine::Text>();
    // Six is the last count shown without the warning look.
    Global::mBingoCount = 6;
    gm->flushBingoCount();
    EXPECT_NE(count->fontSize, 46);
    Global::mBingoCount = 5;
    gm->flushBingoCount();
    EXPECT_EQ(count->fontSize, 46);
    EXPECT_FLOAT_EQ(count->color.g, 0.23137255f);
    // The copy refers to the same running sequence as the member. Comparing the two cores after
    // more flushes therefore tells whether one of them started a new pulse.
    engine::Sequence pulse = gm->m_seqLastBingo;
    for (int i = 0; i < 5; ++i) gm->flushBingoCount();
    EXPECT_TRUE(pulse.isActive());
    EXPECT_EQ(pulse.core(), gm->m_seqLastBingo.core()) << "no second pulse";
    run(0.3);
    EXPECT_NEAR(gm->node()->find("lasyBingoBg")->localRotationZ(), 0, 1e-3);
}

}  // namespace

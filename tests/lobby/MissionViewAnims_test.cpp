// The lobby's reward animations and decorative loops on the real lobby scene, with frames stepped
// by hand: the tokens' numbers and ends, the counters' rolls and the loops' order.

#include <algorithm>
#include <string>
#include <vector>

#include "LobbyFixture.h"
#include "core/Nodes.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/tween/Tween.h"
#include "lobby/CounterRoll.h"

namespace {

TEST(CounterRollTest, ARollShowsWholeNumbersFromItsStartToItsEnd) {
    struct Case {
        int64_t from, to;
        float f;
        int64_t shown;
    };
    const Case cases[] = {
        {0, 10, 0.0f, 0},
        {0, 10, 0.55f, 5},
        {990, 1000, 1.0f, 1000},
        {10, 0, 0.5f, 5},
        {1000, 1000, 0.3f, 1000},
        {0, 10, 1.7f, 10},
        {12'000'000, 12'000'300, 0.5f, 12'000'150},
        {2'000'000'000, 2'100'000'000, 1.0f, 2'100'000'000},
    };
    for (const Case& c : cases)
        EXPECT_EQ(counter_roll::rolled(c.from, c.to, c.f), c.shown) << c.from << "->" << c.to;
}

TEST(CounterRollTest, AStepRiseEndsAtItsTotalOrAfterAHundredSteps) {
    struct Case {
        int64_t amount, step;
        int steps;
        bool reached;
    };
    for (const Case& c : {Case{40, 1, 40, true}, Case{25'050, 250, 100, false},
                          Case{100, 1, 100, true}, Case{0, 1, 1, true}, Case{250, 2, 100, false}}) {
        counter_roll::StepRise rise(1000, c.amount);
        EXPECT_EQ(rise.stepSize(), c.step) << c.amount;
        int steps = 0;
        while (!rise.ended()) {
            rise.step();
            ++steps;
            if (!rise.ended()) {
                EXPECT_EQ(rise.shown(), 1000 + steps * c.step);
            }
        }
        EXPECT_EQ(steps, c.steps) << c.amount;
        EXPECT_EQ(rise.reached(), c.reached) << c.amount;
        EXPECT_EQ(rise.shown(), 1000 + c.amount);
        EXPECT_FALSE(rise.step());
    }
}

}  // namespace

class MissionViewAnimsTest : public LobbyTest {
  protected:
    void SetUp() override {
        LobbyTest::SetUp();
        returningPlayer(3);
        PlayerData::mSpinTeach = true;
        PlayerData::isGetDailySignRew = true;
        Global::mCurFightLevel = -1;
        Global::mIsADs = false;
    }
    void TearDown() override {
        Global::mIsADs = false;
        LobbyTest::TearDown();
    }

    int tokens(const char* animPrefix = "") const {
        int n = 0;
        for (engine::Node* c : lobby->node()->children()) {
            if (c->name() != "spine_gold(Clone)" || c->destroyRequested()) continue;
            auto* anim = c->getComponent<engine::SkeletonAnimation>();
            if (anim && anim->currentAnimation().rfind(animPrefix, 0) == 0) ++n;
        }
        return n;
    }
};

// After a lobby video: 16 chip and 16 coin tokens burst and are gone after 5 s; 2.2 s after the
// next frame 20 of each fly to the counters, which then roll up from 10 chips and 300 coins below.
TEST_F(MissionViewAnimsTest, AfterALobbyVideoTokensBurstFlyInAndTheCountersRollUp) {
    ASSERT_NE(enterLobby(), nullptr);
    run(1.0);
    PlayerData::setChip(5000);
    PlayerData::setMoney(80000);
    Global::mIsADs = true;
    lobby->BoomCoin();
    EXPECT_EQ(tokens("stake_"), 16);
    EXPECT_EQ(tokens("gold_"), 16);
    EXPECT_TRUE(Global::mShowFlyChip);
    steps(1);
    EXPECT_FALSE(Global::mShowFlyChip);
    run(2.3);
    EXPECT_EQ(tokens(), 32 + 40) << "the burst is still falling while 20 of each fly in";
    const std::string chips = "UI_Choose/Title/chipBg/Text";
    const std::string coins = "UI_Choose/Title/moneyBg/Text";
    engine::Node* box = find("UI_Choose/Title/chipBg");
    const float rest = box->localPosition().y;
    while (Global::mIsADs) steps(1);
    // The rolls start from 10 chips and 300 coins below the totals.
    EXPECT_EQ(textAt(chips), "4990");
    EXPECT_GE(std::stoi(textAt(coins)), 79700);
    EXPECT_LT(std::stoi(textAt(coins)), 79720);
    run(0.75);
    const int midChips = std::stoi(textAt(chips));
    EXPECT_GT(midChips, 4990);
    EXPECT_LT(midChips, 5000);
    run(0.8);
    EXPECT_EQ(textAt(chips), "5000");
    EXPECT_EQ(textAt(coins), "80000");
    run(2.0);
    EXPECT_EQ(tokens(), 0) << "every token is gone once it has landed or fallen";
    EXPECT_NEAR(box->localPosition().y, rest, 1e-3)
        << "the box rests where it was after its bounces";
}

// The VIP bonus's effect counts the chips up from what the counter shows.
TEST_F(MissionViewAnimsTest, TheVipEffectRollsTheChipsFromWhatTheCounterShows) {
    ASSERT_NE(enterLobby(), nullptr);
    run(1.0);
    PlayerData::setChip(2000);
    lobby->showVipRewardEffect();
    EXPECT_EQ(tokens("stake_"), 16);
    EXPECT_EQ(tokens("gold_"), 0);
    run(2.25);
    EXPECT_EQ(tokens(), 16 + 20);
    run(0.7);
    EXPECT_EQ(textAt("UI_Choose/Title/chipBg/Text"), "1000");  // a new player's chips
    run(0.9);
    const int mid = std::stoi(textAt("UI_Choose/Title/chipBg/Text"));
    EXPECT_GT(mid, 1000);
    EXPECT_LT(mid, 2000);
    run(0.8);
    EXPECT_EQ(textAt("UI_Choose/Title/chipBg/Text"), "2000");
}

// A step rise of 40 goes up by one every 0.05 s and ends on the total after 40 steps.
TEST_F(MissionViewAnimsTest, AStepRiseOfFortyCountsOneAtATime) {
    ASSERT_NE(enterLobby(), nullptr);
    const std::string path = "UI_Choose/Title/chipBg/Text";
    nodes::setText(lobby->node(), path, "700");
    lobby->moneyRiseUp();
    run(0.8 + 0.05 * 10 + 0.01);
    EXPECT_NEAR(std::stoi(textAt(path)), 710, 1);
    run(0.05 * 30 + 0.1);
    EXPECT_EQ(textAt(path), "740");
    run(1.0);
    EXPECT_EQ(textAt(path), "740");
}

// The buttons' icons play one after another without end, each once, skipping a button the scene
// shows without an animation or hides.
TEST_F(MissionViewAnimsTest, TheButtonIconsPlayInTurn) {
    ASSERT_NE(enterLobby(), nullptr);
    std::vector<std::string> playing;
    for (int frame = 0; frame < 64 * 14; ++frame) {
        for (auto& icon : lobby->mIconSpines) {
            engine::SkeletonAnimation* a = icon.get();
            if (!a || a->currentAnimation().empty() || a->isLooping()) continue;
            const std::string name = a->node()->parent()->name();
            if (a->trackTime() <= kDt + 1e-6 && (playing.empty() || playing.back() != name))
                playing.push_back(name);
        }
        steps(1);
    }
    // The buttons on screen with an animation, in the list's order: on a Wednesday no weekend
    // button, and the free bonus shows a picture.
    std::vector<std::string> round;
    for (auto& icon : lobby->mIconSpines)
        if (icon && icon->node()->activeInHierarchy())
            round.push_back(icon->node()->parent()->name());
    ASSERT_GE(round.size(), 3u);
    EXPECT_EQ(round.front(), "key_tasks");
    EXPECT_EQ(std::count(round.begin(), round.end(), "key_week"), 0);
    ASSERT_GE(playing.size(), round.size() + 2) << ::testing::PrintToString(playing);
    for (size_t i = 0; i < round.size() + 2; ++i)
        EXPECT_EQ(playing[i], round[i % round.size()]) << i;
}

TEST_F(MissionViewAnimsTest, TheFishSwimInTurnAndEachBirdStartsAgain) {
    ASSERT_NE(enterLobby(), nullptr);
    const auto anim = [this](const char* path) {
        return find(std::string("UI_Choose/scrollView/content/") + path)
            ->getComponent<engine::SkeletonAnimation>();
    };
    auto* fish1 = anim("effectBehind/fishSpine1");
    auto* fish2 = anim("effectBehind/fishSpine2");
    auto* fish3 = anim("effectBehind/fishSpine3");
    auto* bird = anim("effectFront/birdSpine1");
    EXPECT_EQ(fish1->currentAnimation(), "yu1");
    EXPECT_EQ(bird->currentAnimation(), "niao1");
    run(6.1);
    EXPECT_EQ(fish2->currentAnimation(), "yu2");
    run(5.5);
    EXPECT_EQ(fish3->currentAnimation(), "yu3");
    EXPECT_EQ(bird->currentAnimation(), "niao2");
    run(6.5);
    EXPECT_EQ(fish1->currentAnimation(), "yu1");
    EXPECT_LT(fish1->trackTime(), 0.5f) << "the first fish swims again";
    run(20.0 + 3.0 - 18.1 + 0.2);
    EXPECT_EQ(bird->currentAnimation(), "niao1") << "the bird's three flights start again";
}

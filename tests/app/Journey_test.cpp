// A new player's first minutes, played the way a finger plays them: every step is a tap at a
// control's place on the screen through the event system, on the game's own scenes, with a
// fixed clock and seeded draws. No web service answers. From the logo through the tutorial
// round and the lobby's guide (the shop, the tasks), on through rounds to level 3, the wheel's
// lesson and the first treasure mode. Any error logged fails the journey.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "core/Global.h"
#include "engine/base/Settings.h"
#include "engine/scene/Node.h"
#include "player/PlayerData.h"
#include "rewards/StarterReward.h"
#include "round/GameManager.h"
#include "round/TreasureModeGameData.h"
#include "support/JourneyPlay.h"
#include "support/PointerTap.h"

using engine::Node;

namespace {

class NewPlayerJourneyTest : public journeytest::JourneyTest {};

TEST_F(NewPlayerJourneyTest, FromTheLogoThroughTheTutorialToTheWheelAndATreasureRound) {
    meterAs("new-player");
    ASSERT_TRUE(throughTheTitle("Canvas/panel_account/btn_guest"))
        << "the player goes on as a guest";
    ASSERT_TRUE(waitForScene("Mission", 1.0));
    EXPECT_EQ(PlayerData::mLevel, 1);
    EXPECT_EQ(PlayerData::Money(), 500) << "a new player's purse";
    EXPECT_TRUE(PlayerData::mTeachGame2) << "the first round is still to come";

    run(3.1);
    ASSERT_TRUE(tapOn("Canvas/UI_welcome(Clone)/Panel")) << "the host's welcome";
    run(1.5);
    ASSERT_TRUE(tapOn("Canvas/UI_Choose/scrollView/content/ButtonRealm/btn_enter"));
    run(3.5);
    ASSERT_TRUE(tapOn("Canvas/UI_ChooseCard(Clone)/mask/choosecard/Play"));
    ASSERT_TRUE(waitForScene("Game", 2.0)) << "PLAY starts the tutorial round";
    steps(1);
    std::string stuck;
    Node* results = playRound(240, &stuck);
    ASSERT_NE(results, nullptr) << "the tutorial round ends on its results; " << stuck;

    EXPECT_GT(PlayerData::Money(), 500) << "the tutorial round pays its bingos";
    ASSERT_TRUE(leaveResults(results)) << "the results' NEXT leads back to the lobby";
    EXPECT_FALSE(PlayerData::mTeachGame2) << "the tutorial round is not offered again";
    EXPECT_TRUE(std::filesystem::exists(PlayerData::savePath())) << "the progress is saved";

    // The starter gift waits over the lobby; its claim pays the pack.
    run(1.2);
    const int32_t coins = PlayerData::Money();
    ASSERT_TRUE(tapOn("Canvas/ui_freeReward(Clone)/Panel/bg/Button")) << "the starter gift";
    EXPECT_EQ(PlayerData::Money(), coins + StarterReward::kCoins);
    run(1.0);

    // The guide: the shop, its bulb offer and the way out, then the tasks.
    const std::vector<std::string> guided = followGuide("key_tasks", 60.0);
    EXPECT_EQ(guided, (std::vector<std::string>{"keyShop", "shopViewItemPanel", "Button", "btnExit",
                                                "key_tasks"}));
    EXPECT_NE(Node::findInScene("Canvas/UI_Daily(Clone)"), nullptr) << "the tasks window";

    ASSERT_TRUE(tapOn("Canvas/UI_Daily(Clone)/bg/btn_close")) << "the tasks close";

    // Rounds in the first city until the wheel opens at level 3; each pays its experience, and
    // the level-up on the way is collected.
    std::vector<std::string> met;
    bool levelUpShown = false;
    for (int round = 1; PlayerData::mLevel < 3; ++round) {
        ASSERT_LE(round, 8) << "level 3 takes a new player a handful of rounds";
        met = settleLobby(30);
        levelUpShown |= std::count(met.begin(), met.end(), "UI_LevelUpWnd") > 0;
        const int64_t progress = int64_t{PlayerData::mLevel} * 100000 + PlayerData::Exp();
        const std::string kyoto = "Canvas/UI_Choose/scrollView/content/mission/mission_kyoto";
        ASSERT_TRUE(scrollMapTo(kyoto)) << "round " << round;
        ASSERT_TRUE(tapWhenReady(kyoto, 3)) << "round " << round;
        ASSERT_TRUE(tapWhenReady("Canvas/UI_ChooseCard(Clone)/mask/choosecard/Play", 4));
        ASSERT_TRUE(waitForScene("Game", 2.0)) << "round " << round;
        Node* played = playRound(480, &stuck);
        ASSERT_NE(played, nullptr) << "round " << round << ": " << stuck;
        ASSERT_TRUE(leaveResults(played)) << "round " << round;
        EXPECT_GT(int64_t{PlayerData::mLevel} * 100000 + PlayerData::Exp(), progress)
            << "round " << round << " pays experience";
    }
    EXPECT_TRUE(levelUpShown) << "the step to level 2 was shown and collected";

    // Level 3: the host announces the wheel, the lesson points at its button and opens it.
    met = settleLobby(30);
    ASSERT_FALSE(met.empty());
    EXPECT_EQ(met.back(), "UI_SpinBonus") << "the lobby opens the wheel's lesson at level 3";
    EXPECT_EQ(std::count(met.begin(), met.end(), "keySpinBonus"), 1);
    EXPECT_GE(PlayerData::Ticket(), 1) << "the lesson's turn is there to take";
    const int spinsBefore = engine::Settings::getInt("spin_5", 0);
    // The lesson's hand comes over the wheel's button; the finger presses there.
    run(3.0);
    Node* rotate = Node::findInScene("Canvas/UI_SpinBonus(Clone)/MainPanel/btn_rotate");
    ASSERT_NE(rotate, nullptr);
    pointertest::tapWhere(rotate);
    EXPECT_EQ(engine::Settings::getInt("spin_5", 0), spinsBefore + 1) << "the wheel turned";
    ASSERT_TRUE(tapWhenReady("UI_GeneralRewardWindow(Clone)/Canvas/Panel/Button", 10))
        << "the wheel's prize is shown and taken";
    run(2.0);  // the prize flies to the counters
    ASSERT_TRUE(tapWhenReady("Canvas/UI_SpinBonus(Clone)/Title/btnExit", 5)) << "the wheel closes";
    run(1.0);
    EXPECT_EQ(Node::findInScene("Canvas/UI_SpinBonus(Clone)"), nullptr);

    // The chain goes on: the level-up to 3, its reward, and the second city opening.
    met = settleLobby(30);
    EXPECT_EQ(
        met, (std::vector<std::string>{"UI_LevelUpWnd", "UI_GeneralRewardWindow", "UI_lockLevel"}));
    EXPECT_EQ(PlayerData::mCityCount, 2) << "Stonehenge is open";

    // Stonehenge's chooser teaches its treasure mode, and the player plays a round of it.
    ASSERT_TRUE(tapWhenReady("Canvas/UI_Choose/scrollView/content/mission/mission_stonehenge", 3));
    met = settleLobby(30);
    EXPECT_EQ(met, (std::vector<std::string>{"UI_welcome", "btn_treasure", "InfoBtn", "BackBtn"}))
        << "the treasure mode's lesson";
    EXPECT_EQ(Global::mCurGameMode, GameMode_treasure1);
    const int32_t chips = PlayerData::Chip();
    ASSERT_TRUE(tapWhenReady("Canvas/UI_ChooseCard(Clone)/mask/choosecard/Play", 4));
    ASSERT_TRUE(waitForScene("Game", 2.0)) << "PLAY starts the treasure round";
    EXPECT_LT(PlayerData::Chip(), chips) << "the treasure round's cards are paid";
    steps(2);
    Node* canvas = Node::findInScene("Canvas");
    GameManager* gm = canvas ? canvas->getComponent<GameManager>() : nullptr;
    ASSERT_NE(gm, nullptr);
    EXPECT_NE(dynamic_cast<TreasureModeGameData*>(gm->mNewModeGame.get()), nullptr);
    Node* treasure = playRound(480, &stuck);
    ASSERT_NE(treasure, nullptr) << "the treasure round ends on its results; " << stuck;
    ASSERT_TRUE(leaveResults(treasure));
    EXPECT_EQ(Global::mCurFightLevel, 1) << "back from Stonehenge";

    EXPECT_EQ(firstError(), "");
}

}  // namespace

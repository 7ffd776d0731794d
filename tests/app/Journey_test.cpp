// A new player's first minutes, played the way a finger plays them: every step is a tap at a
// control's place on the screen through the event system, on the game's own scenes, with a
// fixed clock and seeded draws. No web service answers. Any error logged fails the journey.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "app/DesktopHostUi.h"
#include "app/GameApp.h"
#include "core/Global.h"
#include "core/GuidView.h"
#include "engine/base/Log.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "lobby/LobbyTestSupport.h"
#include "player/PlayerData.h"
#include "rewards/StarterReward.h"
#include "round/GameManager.h"
#include "support/LogCapture.h"
#include "support/PointerTap.h"

using engine::Node;

namespace {

class NewPlayerJourneyTest : public lobbytest::LobbyTest {
  protected:
    void SetUp() override {
        LobbyTest::SetUp();
        GameApp::registerScenes();
        engine::EventSystem::install();
        DesktopHostUi::install();
    }
    void TearDown() override {
        DesktopHostUi::uninstall();
        LobbyTest::TearDown();
    }

    static std::string scene() { return engine::SceneManager::currentScene(); }

    // The control at path in the scene, on screen and tapped where it stands.
    static ::testing::AssertionResult tapOn(const std::string& path) {
        Node* n = Node::findInScene(path);
        if (!n) return ::testing::AssertionFailure() << "no " << path << " in " << scene();
        return pointertest::tap(n);
    }

    // Frames until the scene is the one named, at most the given seconds.
    bool waitForScene(const std::string& name, double seconds) {
        for (double t = 0; t < seconds && scene() != name; t += kDt) steps(1);
        return scene() == name;
    }

    // The lesson mask over the scene, wherever it hangs.
    static GuidView* guide() {
        for (Node* root : engine::Engine::get().roots())
            for (GuidView* g : root->getComponentsInChildren<GuidView>())
                if (g->node()->activeInHierarchy() && !g->node()->destroyRequested()) return g;
        return nullptr;
    }
    static Node* bubble() {
        Node* n = Node::findInScene("Canvas/UI_welcome(Clone)/Panel");
        return n && n->activeInHierarchy() ? n : nullptr;
    }

    // Follows the lobby's guide as a player does for at most the given seconds: reads each
    // bubble (a tap on it), presses what each mask points at once its hole is open, and stops
    // when the guide has pointed at the last of these targets and it was pressed. The targets
    // met are kept in order.
    std::vector<std::string> followGuide(const std::string& last, double seconds) {
        std::vector<std::string> met;
        for (double t = 0; t < seconds; t += 0.25) {
            run(0.25);
            if (GuidView* g = guide(); g && g->mTarget && !g->mUpdateclip) {
                const std::string name = g->mTarget->name();
                if (met.empty() || met.back() != name) met.push_back(name);
                pointertest::tapAt(pressableIn(g->mTarget.get()));
                if (name == last) {
                    run(0.5);
                    return met;
                }
            } else if (Node* b = bubble()) {
                pointertest::tapOn(b);
            }
        }
        return met;
    }

    // Where a finger presses inside a lesson's hole: the target when it is a button, else the
    // first button whose centre lies in the hole.
    static engine::Vec2 pressableIn(Node* target) {
        if (target->getComponent<engine::Button>()) return pointertest::screenCentre(target);
        auto hole = engine::RectTransform::of(target)->worldCorners();
        for (Node* root : engine::Engine::get().roots())
            for (engine::Button* b : root->getComponentsInChildren<engine::Button>()) {
                if (!b->node()->activeInHierarchy() || !engine::RectTransform::of(b->node()))
                    continue;
                auto c = engine::RectTransform::of(b->node())->worldCorners();
                const float x = (c[0].x + c[2].x) / 2, y = (c[0].y + c[2].y) / 2;
                if (x >= hole[0].x && x <= hole[2].x && y >= hole[0].y && y <= hole[2].y)
                    return pointertest::screenCentre(b->node());
            }
        return pointertest::screenCentre(target);
    }

    // One look at the round as a player takes it: a called number not yet daubed is tapped where
    // its cell is, a lit bingo button is pressed, a lesson's button is pressed. One tap at a time.
    static bool playOneTap(GameManager* gm) {
        // A lesson darkens the round but its target: the finger goes there, once the hole has
        // closed on it.
        if (Node* lesson = Node::findInScene("Canvas/TeachPanel2(Clone)")) {
            auto* guide = lesson->getComponent<GuidView>();
            if (guide && guide->mTarget && !guide->mUpdateclip) {
                pointertest::tapAt(pressableIn(guide->mTarget.get()));
                return true;
            }
        }
        for (size_t k = 0; k < gm->mCards.size(); ++k) {
            if (gm->mCanBingo[k] > gm->mCards[k].manualClaims) {
                pointertest::tapOn(gm->cardNode(static_cast<int>(k))->find("btnBingo"));
                return true;
            }
            const auto& cells = gm->mBoard[static_cast<int>(k)];
            for (int col = 0; col < 5; ++col)
                for (int row = 0; row < 5; ++row) {
                    const int n = gm->mCards[k].card.number(col, row);
                    if (gm->mCards[k].card.isDaubed(col, row) ||
                        std::find(gm->mAllNum.begin(), gm->mAllNum.end(), n) == gm->mAllNum.end())
                        continue;
                    Node* cell = cells[static_cast<size_t>(col)][static_cast<size_t>(row)].get();
                    if (!cell) continue;
                    pointertest::tapOn(cell);
                    return true;
                }
        }
        if (gm->mTeach)
            for (engine::Button* b : gm->mTeach->getComponentsInChildren<engine::Button>())
                if (b->node()->activeInHierarchy() && b->interactable) {
                    pointertest::tapOn(b->node());
                    return true;
                }
        return false;
    }

    testsupport::LogCapture errors{engine::LogLevel::Error};
};

TEST_F(NewPlayerJourneyTest, FromTheLogoThroughTheTutorialRoundBackToTheLobby) {
    engine::SceneManager::loadScene("Logo");
    steps(1);
    ASSERT_TRUE(waitForScene("Conver", 3.0)) << "the logo leads to the title";
    run(0.2);
    ASSERT_TRUE(tapOn("Canvas/UI_Notice(Clone)/bg/btn_accept")) << "the notice is accepted";
    run(2.7);
    ASSERT_TRUE(tapOn("Canvas/panel_account/btn_guest")) << "the player goes on as a guest";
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
    Node* canvas = Node::findInScene("Canvas");
    engine::Ref<GameManager> gm(canvas ? canvas->getComponent<GameManager>() : nullptr);
    ASSERT_TRUE(gm);
    Node* results = nullptr;
    for (double t = 0; t < 240 && !results; t += 0.25) {
        run(0.25);  // a finger's pace, past the cells' click gate
        results = Node::findInScene("Canvas/UI_SettleMent(Clone)");
        if (!results && gm) playOneTap(gm.get());
    }
    ASSERT_NE(results, nullptr) << "the tutorial round ends on its results; the scene is "
                                << scene() << (gm ? ", the round runs" : ", the round is gone")
                                << " at " << engine::Engine::get().time() << " s, balls "
                                << (gm ? gm->mAllNum.size() : 0)
                                << (gm && gm->mPause ? " paused" : "");

    EXPECT_GT(PlayerData::Money(), 500) << "the tutorial round pays its bingos";
    Node* next = results->find("Panel/rightPanel/next_btn");
    ASSERT_NE(next, nullptr);
    for (int i = 0; i < 64 * 15 && !pointertest::reachable(next); ++i) steps(1);
    ASSERT_TRUE(pointertest::tap(next)) << "the results' NEXT";
    ASSERT_TRUE(waitForScene("Mission", 10.0)) << "the results lead back to the lobby";
    EXPECT_FALSE(PlayerData::mTeachGame2) << "the tutorial round is not offered again";
    EXPECT_TRUE(std::filesystem::exists(PlayerData::savePath())) << "the progress is saved";

    // The starter gift waits over the lobby; its claim pays the pack.
    run(1.2);
    const int32_t coins = PlayerData::Money();
    ASSERT_TRUE(tapOn("Canvas/ui_freeReward(Clone)/Panel/bg/Button")) << "the starter gift";
    EXPECT_EQ(PlayerData::Money(), coins + StarterReward::kCoins);
    run(1.0);

    // The guide: the shop, its bulb offer and the way out, then the tasks.
    const std::vector<std::string> steps = followGuide("key_tasks", 60.0);
    EXPECT_EQ(steps, (std::vector<std::string>{"keyShop", "shopViewItemPanel", "Button", "btnExit",
                                               "key_tasks"}));
    EXPECT_NE(Node::findInScene("Canvas/UI_Daily(Clone)"), nullptr) << "the tasks window";

    EXPECT_TRUE(errors.lines().empty()) << errors.lines().front();
}

}  // namespace

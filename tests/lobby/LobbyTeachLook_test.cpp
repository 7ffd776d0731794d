// Every step of the lobby's tutorials drawn offscreen with the shipped art: its ring and its
// pointing finger must lie on the rectangle of the part the step names, taken from the scene,
// so a moved button cannot leave a step aiming at nothing. BINGO_LOOK_DIR=folder keeps each
// picture.

#include <memory>
#include <string>

#include "TeachFixture.h"
#include "engine/sdl/OffscreenTarget.h"
#include "engine/sdl/Renderer.h"
#include "lobby/LobbyTeachAim.h"
#include "support/LookSupport.h"

namespace {

// Runs the tutorial with an offscreen target alongside the scene. The target is made before the
// base set-up and released after the base tear-down, so it outlives everything that may be drawn
// to it.
class LobbyTeachLookTest : public MissionViewTeachTest {
  protected:
    void SetUp() override {
        target_ = std::make_unique<engine::OffscreenTarget>(960, 540);
        ASSERT_TRUE(target_->ok());
        MissionViewTeachTest::SetUp();
    }
    void TearDown() override {
        MissionViewTeachTest::TearDown();
        target_.reset();
    }

    // The newest mask's ring and hand on the target's rectangle; the picture kept as name.
    void expectAimed(const std::string& name, const std::string& targetPath, bool hand) {
        SCOPED_TRACE(name);
        looktest::draw(target_->renderer(), "lobby_teach_" + name);
        engine::Node* mask = nullptr;
        // The loop runs on to the last match, so with several masks the newest child wins. A mask
        // already asked to go can still be among the children and must not be measured.
        for (engine::Node* c : lobby->node()->children())
            if (c->name() == kMask && !c->destroyRequested()) mask = c;
        ASSERT_NE(mask, nullptr);
        engine::Node* target = find(targetPath);
        ASSERT_NE(target, nullptr) << targetPath;
        engine::Node* aimed = mask->getComponent<GuidView>()->mTarget.get();
        // Compares nodes, not names, so a second node with the same name elsewhere in the lobby
        // would not pass.
        ASSERT_EQ(aimed, target) << (aimed ? aimed->name() : "nothing");
        lobby_teach::Aim aim;
        ASSERT_TRUE(lobby_teach::aimAt(target, mask, aim));
        // The aim is a centre and a full size worked out relative to the mask, so it compares
        // directly with the local positions of the mask's children. A point on the edge counts as
        // inside.
        const auto inside = [&aim](engine::Vec3 p) {
            return std::abs(p.x - aim.centre.x) <= aim.size.x / 2 &&
                   std::abs(p.y - aim.centre.y) <= aim.size.y / 2;
        };
        engine::Node* ring = mask->find("focusTarget");
        ASSERT_TRUE(ring && ring->activeSelf());
        EXPECT_TRUE(inside(ring->localPosition())) << "the ring is off its target";
        engine::Node* pointer = mask->find("animation");
        // A step without a hand may lack the pointer node or just have it inactive; both pass. The
        // return keeps the fingertip checks from reading a pointer that may be null.
        if (!hand) {
            EXPECT_FALSE(pointer && pointer->activeSelf()) << "no hand on this step";
            return;
        }
        ASSERT_TRUE(pointer && pointer->activeSelf());
        const engine::Vec3 c = pointer->localPosition();
        // The hand picture is larger than its finger, so the tip is derived from the node's
        // position. The tip has to lie on the target while the node's own position lies off it.
        const engine::Vec2 tip = lobby_teach::fingertip({c.x, c.y});
        EXPECT_TRUE(inside({tip.x, tip.y, 0})) << "the finger points beside its target";
        EXPECT_FALSE(inside(c)) << "the hand covers the middle of its target";
        looktest::expectPictures(target_->renderer(), mask, {"focusTarget", "animation"});
    }

    std::unique_ptr<engine::OffscreenTarget> target_;
};

TEST_F(LobbyTeachLookTest, TheBulbStepsAimAtTheirTargets) {
    backFromTutorialRound();
    ASSERT_NE(enterLobby(), nullptr);
    run(1.5);
    expectAimed("shop_button", "UI_Choose/keyShop", true);
    press("UI_Choose/keyShop");
    run(2.5);
    expectAimed("shop_item", "UI_Shop(Clone)/bg/ScrollView/Content/shopViewItemPanel", false);
    looktest::expectPictures(target_->renderer(), lobby->node(),
                             {"UI_welcome(Clone)/bg", "UI_welcome(Clone)/catRightAnim"});
    run(0.6);
    // The middle of the 960x540 screen: this tap moves the tutorial on from the bubble checked
    // above to the light panel.
    tapScreen({480, 270});
    run(2.6);
    expectAimed("light_panel", "UI_lightPanle(Clone)/Panel/bg/Button", true);
    looktest::expectPictures(
        target_->renderer(), lobby->node(),
        {"UI_lightPanle(Clone)/Panel/bg/light", "UI_lightPanle(Clone)/Panel/bg/card",
         "UI_lightPanle(Clone)/Panel/bg/bulb", "UI_lightPanle(Clone)/Panel/bg/Button"});
    press("UI_lightPanle(Clone)/Panel/bg/Button");
    run(1.2);
    expectAimed("shop_exit", "UI_Shop(Clone)/bg/btnExit", true);
    press("UI_Shop(Clone)/bg/btnExit");
    run(2.2);
    expectAimed("tasks", "UI_Choose/LeftPart/key_tasks", true);
}

TEST_F(LobbyTeachLookTest, TheFirstCityStepAimsAtItsPlayButton) {
    ASSERT_NE(enterLobby(), nullptr);  // a new player
    run(3.1);
    tapScreen({480, 270});
    run(1.6);
    SCOPED_TRACE("first_city");
    looktest::draw(target_->renderer(), "lobby_teach_first_city");
    // This step's mask is held by the lobby in mTeachPanel and has an "animationCircle" part in
    // place of the hand, so it is measured here and not through expectAimed.
    engine::Node* mask = lobby->mTeachPanel.get();
    ASSERT_NE(mask, nullptr);
    lobby_teach::Aim aim;
    ASSERT_TRUE(
        lobby_teach::aimAt(find("UI_Choose/scrollView/content/ButtonRealm/btn_enter"), mask, aim));
    for (const char* part : {"focusTarget", "animationCircle"}) {
        const engine::Vec3 p = mask->find(part)->localPosition();
        EXPECT_LE(std::abs(p.x - aim.centre.x), aim.size.x / 2) << part;
        EXPECT_LE(std::abs(p.y - aim.centre.y), aim.size.y / 2) << part;
    }
    // The second bubble's words do not cover the button they ask for.
    lobby_teach::Aim words;
    ASSERT_TRUE(lobby_teach::aimAt(lobby->mWelcomePanel->find("bg"), mask, words));
    // Two boxes are apart sideways when their centres are further apart than half their widths
    // together; one unit of overlap is allowed. With widths of 300 and 100 the distance must
    // exceed 199.
    EXPECT_GT(std::abs(words.centre.x - aim.centre.x), (words.size.x + aim.size.x) / 2 - 1);
}

TEST_F(LobbyTeachLookTest, TheWheelAndModeStepsAimAtTheirButtons) {
    MissionView::sWheelWindow = "Prefabs/MsgDialog";
    returningPlayer(7);
    PlayerData::mTeachLastStep = true;
    PlayerData::mSpinTeach = false;
    ASSERT_NE(enterLobby(), nullptr);
    run(1.2);
    expectAimed("spin", "UI_Choose/LeftPart/keySpinBonus", true);
    leaveLobby();
    // A second lobby within one test: the engine reset takes the event system with it, so that is
    // installed again before anything can be pressed. Static members outlive the reset, so the
    // open-panel flag is cleared by hand.
    engine::Engine::reset();
    engine::EventSystem::install();
    Global::isOpenUIPanel = false;
    // With the spin lesson marked as done, the next lobby goes on to the new-mode step.
    PlayerData::mSpinTeach = true;
    PlayerData::m_showOpenNewGame = 0;
    ASSERT_NE(enterLobby(), nullptr);
    run(1.2);
    expectAimed("new_mode", "UI_Choose/btn_newGame", true);
}

}  // namespace

namespace {

TEST_F(LobbyTeachLookTest, TheHostsBubbleSpeaksOverADimmedLobby) {
    settledPlayer(3);
    ASSERT_NE(enterLobby(), nullptr);
    run(0.6);
    lobby->keyChooseCard(4);
    run(1.2);
    looktest::draw(target_->renderer(), "lobby_teach_bubble");
    looktest::expectPictures(
        target_->renderer(), lobby->node(),
        {"UI_welcome(Clone)/bg", "UI_welcome(Clone)/bg/title", "UI_welcome(Clone)/catRightAnim"});
    auto* text = find("UI_welcome(Clone)/bg/Text")->getComponent<engine::Text>();
    // The height the text needs must fit its own rectangle, with one unit of slack for rounding,
    // or the words would run out of the bubble.
    EXPECT_LE(text->preferredHeight(), engine::RectTransform::of(text->node())->rect().h + 1);
}

}  // namespace

// The lobby's tutorials and its message bubble on the real lobby scene, played with taps at the
// controls' screen positions through the event system, as a finger would.

#include <string>
#include <vector>

#include "LobbyFixture.h"
#include "core/GuidView.h"
#include "engine/base/Settings.h"
#include "engine/scene/Input.h"
#include "engine/tween/Tween.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "lobby/LobbyTeachAim.h"

namespace {

constexpr const char* kBubble = "UI_welcome(Clone)";
constexpr const char* kMask = "TeachPanel2(Clone)";

engine::Vec2 screenCentre(engine::Node* n) {
    auto c = engine::RectTransform::of(n)->worldCorners();
    return engine::Screen::worldToScreen({(c[0].x + c[2].x) / 2, (c[0].y + c[2].y) / 2});
}

}  // namespace

class MissionViewTeachTest : public LobbyTest {
  protected:
    void SetUp() override {
        LobbyTest::SetUp();
        engine::EventSystem::install();
        wheel_ = MissionView::sWheelWindow;
        Global::mCurFightLevel = -1;
        Global::m_isFromConver = false;
    }
    void TearDown() override {
        MissionView::sWheelWindow = wheel_;
        LobbyTest::TearDown();
    }

    // A press and release at a screen point, then one frame.
    void tapScreen(engine::Vec2 at) {
        engine::Input::feedPointerPress(at);
        engine::Input::feedPointerRelease(at);
        steps(1);
    }
    // A tap where the control is on screen.
    void press(const std::string& path) {
        engine::Node* n = find(path);
        ASSERT_NE(n, nullptr) << path;
        tapScreen(screenCentre(n));
    }

    // A player of the given level who has seen every tutorial.
    static void settledPlayer(int level) {
        returningPlayer(level);
        PlayerData::mSpinTeach = true;
        PlayerData::mFollowFacebook = true;
        PlayerData::isGetDailySignRew = true;
    }

    float shadeAlpha() const {
        auto* img = find(std::string(kBubble) + "/Panel")->getComponent<engine::Image>();
        return img->color.a;
    }

    const char* wheel_ = nullptr;
};

// Every refusal of the lobby speaks through the host's bubble; its tap closes it and gives the
// lobby back, so the next tap reaches the lobby again.
TEST_F(MissionViewTeachTest, RefusalsSpeakThroughTheBubbleAndItsTapGivesTheLobbyBack) {
    struct Case {
        const char* what;
        int level;
        void (*refuse)(MissionView&);
        const char* text;
    };
    const Case cases[] = {
        {"locked island", 3, [](MissionView& m) { m.keyChooseCard(4); },
         " Sorry, This island will unlock at level 15"},
        {"wheel below level 3", 2, [](MissionView& m) { m.keySpinBonus(false); },
         " This spin will open at level 3"},
        {"featured mode locked", 3, [](MissionView& m) { m.keyModeEntrance(-1); },
         " This will open at level 7"},
        {"video limit", 3,
         [](MissionView& m) {
             PlayerData::mVideoCount = 0;
             m.keyADs();
         },
         "Whoops,your video view of today has reached the limit."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        settledPlayer(c.level);
        ASSERT_NE(enterLobby(), nullptr);
        run(0.6);
        c.refuse(*lobby);
        steps(1);
        ASSERT_NE(find(kBubble), nullptr);
        EXPECT_EQ(textAt(std::string(kBubble) + "/bg/Text"), c.text);
        EXPECT_FALSE(lobby->m_btnIsShow);
        // Taps during the entrance are ignored.
        tapScreen({480, 270});
        EXPECT_NE(find(kBubble), nullptr);
        run(1.1);
        EXPECT_NEAR(shadeAlpha(), 0.3f, 1e-3);
        tapScreen({480, 270});
        run(0.5);
        EXPECT_EQ(find(kBubble), nullptr);
        EXPECT_TRUE(lobby->m_btnIsShow);
        run(0.6);
        press("UI_Choose/keyShop");
        EXPECT_NE(find("UI_Shop(Clone)"), nullptr) << "a tap after the bubble reaches the lobby";
        leaveLobby();
        engine::Engine::reset();
        engine::EventSystem::install();
        PlayerData::resetState();
        Global::isOpenUIPanel = false;
    }
}

TEST_F(MissionViewTeachTest, ABubbleOverTheCardChooserLeavesTheButtonsToTheChooser) {
    settledPlayer(3);
    ASSERT_NE(enterLobby(), nullptr);
    run(0.6);
    lobby->hideBtns(false);
    Global::isOpenCard = true;
    lobby->showWelcome("words", 0, nullptr, nullptr, false);
    run(1.1);
    EXPECT_NEAR(shadeAlpha(), 0.0f, 1e-3);  // no dimming, but it still takes the tap
    tapScreen({100, 100});
    run(0.5);
    EXPECT_EQ(find(kBubble), nullptr);
    EXPECT_FALSE(lobby->m_btnIsShow);
}

TEST_F(MissionViewTeachTest, TheBubbleRunsItsCloseActionOnceAndDestroysItsObject) {
    settledPlayer(3);
    ASSERT_NE(enterLobby(), nullptr);
    engine::Node* extra = engine::Node::create("extra", lobby->node());
    engine::Ref<engine::Node> extraRef(extra);
    int closed = 0;
    lobby->showWelcome(
        "words", 20, [&closed] { ++closed; }, extra, true);
    run(1.1);
    tapScreen({480, 270});
    tapScreen({480, 270});  // a second tap while the bubble leaves
    run(0.5);
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(extraRef);
    EXPECT_EQ(find(kBubble), nullptr);
}

// The wheel's tutorial: mask on the wheel button, the bubble; its tap opens the wheel in its
// tutorial form. A wheel that did not open lets the chain go on to the pending level-up.
TEST_F(MissionViewTeachTest, TheSpinTutorialLeadsToTheWheelAndTheChainGoesOn) {
    MissionView::sWheelWindow = "Prefabs/MsgDialog";
    settledPlayer(3);
    PlayerData::mSpinTeach = false;
    PlayerData::m_isLevelUp = true;
    ASSERT_NE(enterLobby(), nullptr);
    ASSERT_NE(find(kBubble), nullptr);
    ASSERT_NE(find(kMask), nullptr);
    auto* guide = find(kMask)->getComponent<GuidView>();
    EXPECT_EQ(guide->mTarget.get(), find("UI_Choose/LeftPart/keySpinBonus"));
    run(1.2);
    // The wheel is gone by the time the bubble is closed.
    MissionView::sWheelWindow = "Prefabs/NoWheelHere";
    tapScreen({480, 270});
    run(1.0);
    EXPECT_EQ(find(kBubble), nullptr);
    EXPECT_EQ(find(kMask), nullptr);
    EXPECT_NE(engine::Node::findInScene("UI_LevelUpWnd(Clone)"), nullptr);
    run(3.0);
    EXPECT_EQ(find("TeachPanel(Clone)"), nullptr);  // nothing to point at
    EXPECT_FALSE(PlayerData::mSpinTeach);           // it comes back on a later visit
}

// A featured mode newly open at the player's level is announced once: bubble and mask on the
// mode button, then the mode's entrance opens; the announcement is saved before it shows.
TEST_F(MissionViewTeachTest, ANewFeaturedModeIsAnnouncedOnceAndOpensItsEntrance) {
    settledPlayer(7);
    PlayerData::m_showOpenNewGame = 0;
    ASSERT_NE(enterLobby(), nullptr);
    EXPECT_EQ(textAt(std::string(kBubble) + "/bg/Text"), "A special mode opened! Check it!");
    ASSERT_NE(find(kMask), nullptr);
    EXPECT_EQ(find(kMask)->getComponent<GuidView>()->mTarget.get(), find("UI_Choose/btn_newGame"));
    EXPECT_EQ(PlayerData::m_showOpenNewGame & 1, 1);
    run(1.2);
    tapScreen({480, 270});
    run(1.0);
    EXPECT_EQ(find(kBubble), nullptr);
    EXPECT_EQ(find(kMask), nullptr);
    EXPECT_NE(find("UI_Entrances(Clone)"), nullptr);
    EXPECT_EQ(eventCount("teach_featured_1_tap"), 1);
    leaveLobby();
    Global::isOpenUIPanel = false;
    PlayerData::resetState();
    PlayerData::loadFromFile();
    EXPECT_EQ(PlayerData::m_showOpenNewGame & 1, 1);
    ASSERT_NE(enterLobby(), nullptr);
    EXPECT_EQ(find(kBubble), nullptr);
}

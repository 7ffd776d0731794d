// The lobby's tutorials and its message bubble on the real lobby scene, played with taps at the
// controls' screen positions through the event system, as a finger would.

#include <string>
#include <vector>

#include "TeachFixture.h"
#include "core/GuidView.h"
#include "engine/base/Settings.h"
#include "engine/scene/Input.h"
#include "engine/tween/Tween.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "lobby/LobbyGuideSteps.h"
#include "lobby/LobbyTeachAim.h"
#include "rewards/StarterReward.h"
#include "rewards/UI_SpinBonus.h"
#include "rewards/ui_freeReward.h"
#include "support/PointerTap.h"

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

// A new player's first lobby: the coins are on screen at once and the host speaks within about
// two seconds; then only the first city's PLAY button takes a tap, and it opens the chooser.
TEST_F(MissionViewTeachTest, TheFirstRunLeadsToTheFirstCityWithinSeconds) {
    ASSERT_NE(enterLobby(), nullptr);
    EXPECT_EQ(textAt("UI_Choose/Title/moneyBg/Text"), "500");
    auto* title = engine::RectTransform::of(find("UI_Choose/Title"));
    EXPECT_NEAR(title->anchoredPosition().y, 0, 1e-3) << "the title bar is on screen";
    EXPECT_NEAR(lobby->missionScroll->content->anchoredPosition().y, 0, 1e-3)
        << "the map starts on the first city";
    run(2.1);
    ASSERT_NE(find(kBubble), nullptr);
    EXPECT_EQ(textAt(std::string(kBubble) + "/bg/Text"),
              "Welcome my friend, \nI am Mirae, \nyour Execultive Host. \nI will show you how to "
              "play!");
    run(1.0);
    tapScreen({480, 270});
    run(1.0);
    ASSERT_NE(lobby->mWelcomePanel.get(), nullptr);
    EXPECT_EQ(textAt(std::string(kBubble) + "/bg/Text"), "Let's head to Kyoto! Tap on the island!");
    EXPECT_EQ(eventCount("show_kyoto"), 1);
    ASSERT_NE(lobby->mTeachPanel.get(), nullptr);
    const std::string play = "UI_Choose/scrollView/content/ButtonRealm/btn_enter";
    EXPECT_EQ(lobby->mTeachPanel->getComponent<GuidView>()->mTarget.get(), find(play));
    run(0.5);  // the ring has closed on its target
    // Elsewhere the mask takes the tap: the coin counter's shop button does nothing.
    press("UI_Choose/Title/moneyBg/plus");
    EXPECT_EQ(find("UI_Shop(Clone)"), nullptr);
    press(play);
    EXPECT_NE(find("UI_ChooseCard(Clone)"), nullptr);
    EXPECT_EQ(lobby->mWelcomePanel.get(), nullptr);
    EXPECT_EQ(lobby->mTeachPanel.get(), nullptr);
}

// A shop opened while the plane flies in lies over the first city: the city's mask waits until
// it is closed instead of covering its close and leaving nothing to tap.
TEST_F(MissionViewTeachTest, TheFirstCitysMaskWaitsForAShopOpenedMeanwhile) {
    ASSERT_NE(enterLobby(), nullptr);
    run(0.3);
    for (const char* key : {"UI_Choose/keyShop", "UI_Choose/Title/moneyBg/plus"})
        if (!find("UI_Shop(Clone)")) press(key);
    ASSERT_NE(find("UI_Shop(Clone)"), nullptr) << "the shop opens during the flight";
    run(3.0);
    ASSERT_NE(find(kBubble), nullptr);
    press(std::string(kBubble) + "/Panel");
    run(1.0);
    if (find("UI_Shop(Clone)")) {
        EXPECT_EQ(lobby->mTeachPanel.get(), nullptr) << "no mask over the shop";
        tap("UI_Shop(Clone)/bg/btnExit");
        run(2.0);
        EXPECT_EQ(find("UI_Shop(Clone)"), nullptr);
    }
    ASSERT_NE(lobby->mTeachPanel.get(), nullptr) << "the mask comes once the city is in view";
    run(0.5);
    const std::string play = "UI_Choose/scrollView/content/ButtonRealm/btn_enter";
    tap(play);
    EXPECT_NE(find("UI_ChooseCard(Clone)"), nullptr);
}

// The whole road from the shop's pointer to the tasks, tapped where a finger goes; each step
// ends when its target is used and never comes back on a later start.
TEST_F(LobbyBulbTutorialTest, TheBulbStepsLeadThroughTheShopToTheTasksOnce) {
    ASSERT_NE(enterLobby(), nullptr);
    EXPECT_EQ(maskTarget(), "keyShop");
    run(1.5);
    press("UI_Choose/keyShop");
    ASSERT_NE(find("UI_Shop(Clone)"), nullptr);
    EXPECT_EQ(eventCount("tap_shop"), 1);
    EXPECT_EQ(find(kMask), nullptr);
    run(2.1);
    EXPECT_EQ(maskTarget(), "shopViewItemPanel");
    EXPECT_EQ(textAt(std::string(kBubble) + "/bg/Text"),
              "The light bulb indicates the mark prompt.");
    run(1.1);
    tapScreen({480, 270});
    run(1.2);
    EXPECT_EQ(find(kBubble), nullptr);
    ASSERT_NE(find("UI_lightPanle(Clone)"), nullptr);
    EXPECT_EQ(maskTarget(), "Button");
    run(1.8);
    // The mask lets nothing else through: the shop's close button under it stays.
    press("UI_Shop(Clone)/bg/btnExit");
    EXPECT_NE(find("UI_Shop(Clone)"), nullptr);
    press("UI_lightPanle(Clone)/Panel/bg/Button");
    run(0.1);
    EXPECT_EQ(find("UI_lightPanle(Clone)"), nullptr);
    EXPECT_EQ(eventCount("tap_claim"), 1);
    EXPECT_EQ(maskTarget(), "btnExit");
    run(1.2);
    press("UI_Shop(Clone)/bg/btnExit");
    run(0.7);  // the shop drops out
    EXPECT_EQ(find(kMask), nullptr);
    run(1.0);
    EXPECT_EQ(find("UI_Shop(Clone)"), nullptr);
    EXPECT_EQ(maskTarget(), "key_tasks");
    EXPECT_EQ(textAt(std::string(kMask) + "/txtbg/Text"),
              "Here to Get Huge Rewards and excellent achievements!");
    run(1.2);
    press("UI_Choose/LeftPart/key_tasks");
    EXPECT_EQ(eventCount("tap_tasks"), 1);
    EXPECT_EQ(find(kMask), nullptr);
    Global::isOpenUIPanel = false;
    if (engine::Node* daily = find("UI_Daily(Clone)")) daily->destroy();
    steps(1);

    // Nothing points anywhere on the next start, and the shop opens as a shop.
    reenter();
    EXPECT_EQ(find(kMask), nullptr);
    run(1.0);
    press("UI_Choose/keyShop");
    ASSERT_NE(find("UI_Shop(Clone)"), nullptr);
    run(2.5);
    EXPECT_EQ(find(kMask), nullptr);
    EXPECT_EQ(find(kBubble), nullptr);
}

TEST_F(LobbyBulbTutorialTest, AQuitAfterTheShopResumesAtTheTasks) {
    ASSERT_NE(enterLobby(), nullptr);
    run(1.5);
    press("UI_Choose/keyShop");
    ASSERT_NE(find("UI_Shop(Clone)"), nullptr);
    reenter();  // the game was closed in the shop
    EXPECT_EQ(maskTarget(), "key_tasks");
    run(1.2);
    press("UI_Choose/LeftPart/key_tasks");
    EXPECT_EQ(find(kMask), nullptr);
    reenter();
    EXPECT_EQ(find(kMask), nullptr);
}

// The shop closed before its bulbs were pointed at: no mask is left on a shop that is gone, and
// the tasks step follows.
TEST_F(LobbyBulbTutorialTest, AShopClosedEarlyLeavesNoMaskAndTheTasksFollow) {
    ASSERT_NE(enterLobby(), nullptr);
    run(1.5);
    press("UI_Choose/keyShop");
    run(1.6);  // the shop's own blocker holds taps while it scrolls to the power-ups
    press("UI_Shop(Clone)/bg/btnExit");
    run(2.0);
    EXPECT_EQ(find("UI_Shop(Clone)"), nullptr);
    EXPECT_EQ(find(kBubble), nullptr);
    EXPECT_EQ(maskTarget(), "key_tasks");
}

// A mask whose target went away before it was aligned ends: nothing blocks the lobby.
TEST_F(LobbyBulbTutorialTest, AMaskWhoseTargetIsGoneEndsAndTheLobbyTakesTaps) {
    ASSERT_NE(enterLobby(), nullptr);
    ASSERT_NE(find(kMask), nullptr);
    find("UI_Choose/keyShop")->setActive(false);
    run(0.6);
    EXPECT_EQ(find(kMask), nullptr);
    EXPECT_EQ(lobby->mTeachPanel.get(), nullptr);
    run(0.5);
    press("UI_Choose/Title/exp/headBg");
    EXPECT_NE(find("UI_Person(Clone)"), nullptr);
    // The step that could not be taken is done: the next start goes on with the tasks.
    reenter();
    EXPECT_EQ(maskTarget(), "key_tasks");
}

// The wheel's tutorial with the wheel itself: the bubble's tap opens the wheel, a pointer comes
// onto its spin button, and its tap spins once, which ends the tutorial for good; closing the
// wheel lets the pop-ups go on.
TEST_F(MissionViewTeachTest, TheSpinTutorialPointsAtTheWheelsButtonAndItsSpinEndsIt) {
    settledPlayer(3);
    PlayerData::mSpinTeach = false;
    PlayerData::setTicket(0);
    PlayerData::m_isLevelUp = true;
    ASSERT_NE(enterLobby(), nullptr);
    EXPECT_EQ(PlayerData::Ticket(), 1);
    ASSERT_NE(find(kBubble), nullptr);
    run(1.2);
    tapScreen({480, 270});
    run(1.0);
    EXPECT_EQ(find(kMask), nullptr);
    engine::Node* wheel = find("UI_SpinBonus(Clone)");
    ASSERT_NE(wheel, nullptr);
    run(2.8);
    engine::Node* pointer = wheel->find("TeachPanel(Clone)");
    ASSERT_NE(pointer, nullptr);
    // The pointer's frame lies on the wheel's spin button.
    engine::Node* spin = wheel->find("MainPanel/btn_rotate");
    auto f = engine::RectTransform::of(pointer->find("point"))->worldCorners();
    auto b = engine::RectTransform::of(spin)->worldCorners();
    EXPECT_NEAR((f[0].x + f[2].x) / 2, (b[0].x + b[2].x) / 2, 1.0f);
    EXPECT_NEAR((f[0].y + f[2].y) / 2, (b[0].y + b[2].y) / 2, 1.0f);
    tapScreen(pointertest::screenCentre(pointer->find("point")));
    EXPECT_EQ(wheel->find("TeachPanel(Clone)"), nullptr);
    run(12.0);
    EXPECT_TRUE(PlayerData::mSpinTeach);
    // The wheel closes (its own window's work); the pop-ups go on after it.
    wheel->getComponent<UI_SpinBonus>()->closePanel();
    run(2.0);
    EXPECT_EQ(find("UI_SpinBonus(Clone)"), nullptr);
    EXPECT_NE(engine::Node::findInScene("UI_LevelUpWnd(Clone)"), nullptr)
        << "the pop-ups go on after the wheel";
}

// Back from the tutorial round, the starter gift waits over the lobby before any guided step:
// its claim pays the pack, its hint invites to a round, and once the hint is read the lobby
// points at the shop. The gift comes back after a quit before the claim, never after it.
TEST_F(LobbyBulbTutorialTest, TheStarterGiftEndsTheTutorialThenTheGuideBegins) {
    backFromTutorialRound(false);
    PlayerData::saveToFile();
    ASSERT_NE(enterLobby(), nullptr);
    const char* kGift = "ui_freeReward(Clone)";
    ASSERT_NE(find(kGift), nullptr) << "the gift opens on the lobby's canvas";
    EXPECT_EQ(find(kMask), nullptr) << "no guided step under the gift";

    // A quit before the claim: the gift is there again on the next start.
    reenter();
    ASSERT_NE(find(kGift), nullptr);
    EXPECT_EQ(find(kMask), nullptr);

    run(1.2);  // the dimmer, then the panel's pop-in
    const int32_t money = PlayerData::Money();
    ASSERT_TRUE(pointertest::tap(find(std::string(kGift) + "/Panel/bg/Button")));
    EXPECT_EQ(PlayerData::Money(), money + StarterReward::kCoins);
    EXPECT_TRUE(StarterReward::taken());
    ASSERT_NE(find(kBubble), nullptr);
    EXPECT_EQ(textAt(std::string(kBubble) + "/bg/Text"),
              "More Prizes are waiting for you. Why not Start Bingo now?");
    engine::Node* hint = find(std::string(kBubble) + "/Panel");
    run(0.6);                             // the gift has shrunk away
    ASSERT_TRUE(pointertest::tap(hint));  // while the hint comes in: nothing
    run(0.1);
    EXPECT_NE(find(kBubble), nullptr);
    EXPECT_NE(find(kGift), nullptr);
    run(0.4);
    ASSERT_TRUE(pointertest::tap(hint));
    run(1.2);
    EXPECT_EQ(find(kBubble), nullptr);
    EXPECT_EQ(find(kGift), nullptr);
    EXPECT_EQ(PlayerData::Money(), money + StarterReward::kCoins) << "paid once";

    // The guided steps follow: the shop's pointer lets a finger through to the shop.
    EXPECT_EQ(maskTarget(), "keyShop");
    run(1.5);
    press("UI_Choose/keyShop");
    EXPECT_NE(find("UI_Shop(Clone)"), nullptr);
    EXPECT_EQ(lobby_guide::current(), lobby_guide::Step::Tasks) << "the shop's step is done";

    reenter();
    EXPECT_EQ(find(kGift), nullptr) << "the gift is claimed for good";
}

// A finger already on the way when the lobby appears (the title's tap repeated, say) lands on its
// first frame: the first run has put its buttons away by then, so it opens no window under the
// first run's mask.
TEST_F(MissionViewTeachTest, ATapOnTheFirstRunsFirstFrameOpensNothing) {
    settledPlayer(3);
    ASSERT_NE(enterLobby(), nullptr);
    run(2.0);  // the buttons are in
    const engine::Vec2 shop = pointertest::screenCentre(find("UI_Choose/keyShop"));
    leaveLobby();
    engine::Engine::reset();
    engine::EventSystem::install();
    PlayerData::resetState();  // a new player: the first run
    ASSERT_TRUE(PlayerData::mTeachGame2);

    engine::Templates::registerDataScene("Mission", "Scenes/Mission");
    engine::SceneManager::loadScene("Mission");
    steps(1);  // built at the frame's end and drawn
    tapScreen(shop);
    engine::Node* canvas = engine::Node::findInScene("Canvas");
    ASSERT_NE(canvas, nullptr);
    EXPECT_EQ(canvas->find("UI_Shop(Clone)"), nullptr);
    EXPECT_FALSE(Global::isOpenUIPanel);
}

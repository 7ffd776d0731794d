#include "app/DesktopHostUi.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/base/Resources.h"
#include "engine/host/DesktopAds.h"
#include "engine/host/DesktopNativeHost.h"
#include "engine/host/HostUi.h"
#include "engine/scene/Input.h"
#include "engine/template/Templates.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "support/UiTestSupport.h"

using engine::Node;

namespace {

constexpr const char* kProgress = "UI_HostProgress(Clone)";
constexpr const char* kQuit = "UI_QuitConfirm(Clone)";
constexpr const char* kAd = "UI_AdOverlay(Clone)";

class DesktopHostUiTest : public uitest::UiTest {
  protected:
    void SetUp() override {
        UiTest::SetUp();
        engine::Resources::setDataDir(BINGO_DATA_DIR);
        engine::Templates::clearCache();
        engine::EventSystem::install();
        DesktopHostUi::install();
    }
    void TearDown() override {
        DesktopHostUi::uninstall();
        UiTest::TearDown();
    }

    static int rootsNamed(std::string_view name) {
        int n = 0;
        for (Node* r : engine::Engine::get().roots())
            if (r->name() == name && !r->destroyRequested()) ++n;
        return n;
    }
    static std::string text(Node* root, std::string_view path) {
        Node* n = root ? root->find(path) : nullptr;
        auto* t = n ? n->getComponent<engine::Text>() : nullptr;
        return t ? t->text : "<missing " + std::string(path) + ">";
    }
    // Screen pixel at the centre of a node's rectangle.
    static engine::Vec2 centre(Node* n) {
        auto c = engine::RectTransform::of(n)->worldCorners();
        return engine::Screen::worldToScreen({(c[0].x + c[2].x) / 2, (c[0].y + c[2].y) / 2});
    }
    void tap(engine::Vec2 screen) {
        engine::Input::feedPointerPress(screen);
        engine::Input::feedPointerRelease(screen);
        steps(1);
    }

    engine::DesktopNativeHost host{
        [](const std::vector<std::string>&, std::string*) { return true; }};
};

TEST_F(DesktopHostUiTest, ToastGoesOnTheTopSceneCanvasNotOnAHostOverlay) {
    Node* top = engine::Node::create("Top");
    top->addComponent<engine::RectTransform>();
    top->addComponent<engine::Canvas>()->sortingOrder = 5;
    host.showProgress("Loading");  // above both, but it goes away with the indicator

    host.toast("Saved to the cloud");
    Node* label = top->find("toastText");
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getComponent<engine::Text>()->text, "Saved to the cloud");
    EXPECT_EQ(label->getComponent<engine::Text>()->fontSize, 20);
    ASSERT_NE(top->find("toastbg"), nullptr);
    EXPECT_EQ(top->find("toastbg")->getComponent<engine::Image>()->sprite, "Sprite/img_toastbg");
    EXPECT_EQ(canvasNode->find("toastText"), nullptr);

    // A canvas that is closing this frame is passed over too.
    top->destroy();
    host.toast("Next");
    EXPECT_EQ(text(canvasNode, "toastText"), "Next");
    run(2.5);
    EXPECT_EQ(canvasNode->find("toastText"), nullptr);  // the game's toast fades away
}

// A link the desktop cannot open is shown to the player, so it can be opened elsewhere.
TEST_F(DesktopHostUiTest, ALinkWithoutAnOpenerIsShownOnScreen) {
    engine::DesktopNativeHost noOpener{[](const std::vector<std::string>&, std::string* error) {
        if (error) *error = "xdg-open: not found";
        return false;
    }};
    EXPECT_FALSE(noOpener.openUrl("https://example.org/terms"));
    const std::string shown = text(canvasNode, "toastText");
    EXPECT_NE(shown.find("https://example.org/terms"), std::string::npos) << shown;
    EXPECT_NE(shown.find("No browser"), std::string::npos) << shown;
}

TEST_F(DesktopHostUiTest, ToastWithoutAnyCanvasMakesOneAndReusesIt) {
    canvasNode->destroy();
    steps(1);
    host.toast("Hello");
    host.toast("Again");
    ASSERT_EQ(rootsNamed("HostToastCanvas"), 1);
    Node* made = Node::findInScene("HostToastCanvas");
    ASSERT_NE(made->getComponent<engine::Canvas>(), nullptr);
    EXPECT_EQ(made->childCount(), 4);  // two toasts of a background and a text each
}

TEST_F(DesktopHostUiTest, ProgressShowsOneOverlayThatSpinsSurvivesScenesAndGoesOnDismiss) {
    host.showProgress("Connecting...");
    Node* overlay = Node::findInScene(kProgress);
    ASSERT_NE(overlay, nullptr);
    EXPECT_EQ(text(overlay, "Panel/Message"), "Connecting...");
    EXPECT_GT(overlay->getComponent<engine::Canvas>()->sortingOrder, canvas->sortingOrder);

    host.showProgress("Saving...");  // a second call changes the text of the same indicator
    EXPECT_EQ(rootsNamed(kProgress), 1);
    EXPECT_EQ(text(overlay, "Panel/Message"), "Saving...");

    // The ring turns on the unscaled clock, so a paused game still shows it moving.
    engine::Engine::get().setTimeScale(0);
    Node* ring = overlay->find("Panel/Ring");
    float before = ring->localRotationZ();
    steps(10);
    EXPECT_NE(ring->localRotationZ(), before);

    engine::SceneManager::registerScene("Other", [] { engine::Node::create("OtherRoot"); });
    engine::SceneManager::loadScene("Other");
    engine::NodeRef oldScene(canvasNode), ref(overlay);
    steps(1);
    EXPECT_FALSE(oldScene);
    EXPECT_TRUE(ref);

    host.dismissProgress();
    steps(1);
    EXPECT_FALSE(ref);
    host.dismissProgress();  // nothing shown: nothing happens
    steps(1);

    host.showProgress("Back");  // a fresh one after a dismiss
    EXPECT_EQ(rootsNamed(kProgress), 1);
    EXPECT_EQ(text(Node::findInScene(kProgress), "Panel/Message"), "Back");
}

TEST_F(DesktopHostUiTest, QuitDialogIsSingleAndItsButtonsCancelOrQuit) {
    host.showQuitDialog();
    host.showQuitDialog();  // a second request while open does nothing
    ASSERT_EQ(rootsNamed(kQuit), 1);
    Node* dialog = Node::findInScene(kQuit);
    EXPECT_EQ(text(dialog, "Window/Message"), "Do you want to quit the game?");
    EXPECT_EQ(text(dialog, "Window/Quit/Text"), "Quit");
    EXPECT_EQ(text(dialog, "Window/Cancel/Text"), "Cancel");

    engine::NodeRef ref(dialog);
    tap(centre(dialog->find("Window/Cancel")));
    EXPECT_FALSE(ref);
    EXPECT_FALSE(engine::Engine::get().quitRequested());

    host.showQuitDialog();  // can be asked again once closed
    dialog = Node::findInScene(kQuit);
    ASSERT_NE(dialog, nullptr);
    ref = dialog;
    tap(centre(dialog->find("Window/Quit")));
    EXPECT_TRUE(engine::Engine::get().quitRequested());
    EXPECT_FALSE(ref);
}

TEST_F(DesktopHostUiTest, AdOverlayCountsDownOnTheUnscaledClockAndGoesWhenTheAdEnds) {
    engine::DesktopAds ads;
    ads.config().videoSeconds = 3;
    std::vector<std::string> events;
    engine::AdEvents handlers;
    handlers.videoRewarded = [&] { events.push_back("rewarded"); };
    handlers.videoClosed = [&] { events.push_back("closed"); };
    ads.setEvents(handlers);
    engine::Engine::get().setTimeScale(0);  // the game pauses behind the advertisement

    ads.showRewardedVideo();
    Node* overlay = Node::findInScene(kAd);
    ASSERT_NE(overlay, nullptr);
    auto* fill = overlay->find("Bar/Fill")->getComponent<engine::Image>();
    EXPECT_EQ(text(overlay, "Title"), "Advertisement");
    EXPECT_EQ(text(overlay, "Kind"), "Rewarded video");
    EXPECT_EQ(text(overlay, "Countdown"), "3");
    EXPECT_EQ(fill->type, engine::ImageType::Filled);
    EXPECT_EQ(fill->fillMethod, engine::FillMethod::Horizontal);
    EXPECT_FLOAT_EQ(fill->fillAmount, 0);

    run(1.0);
    EXPECT_EQ(text(overlay, "Countdown"), "2");
    EXPECT_NEAR(fill->fillAmount, 1.0 / 3, 1e-4);
    run(1.5);
    EXPECT_EQ(text(overlay, "Countdown"), "1");
    EXPECT_NEAR(fill->fillAmount, 2.5 / 3, 1e-4);
    EXPECT_TRUE(events.empty());

    engine::NodeRef ref(overlay);
    run(0.5);  // the ad's last frame
    EXPECT_FALSE(ref);
    EXPECT_EQ(events, (std::vector<std::string>{"rewarded", "closed"}));

    ads.showInterstitial();
    overlay = Node::findInScene(kAd);
    ASSERT_NE(overlay, nullptr);
    EXPECT_EQ(text(overlay, "Kind"), "Interstitial");
    EXPECT_EQ(text(overlay, "Countdown"), "2");
}

TEST_F(DesktopHostUiTest, UninstallEmptiesTheHooksAndClosesTheOverlays) {
    host.showProgress("Wait");
    host.showQuitDialog();
    engine::HostUi::showAdOverlay("video", 3);
    DesktopHostUi::uninstall();
    steps(1);
    EXPECT_FALSE(engine::HostUi::toast);
    EXPECT_FALSE(engine::HostUi::showAdOverlay);
    for (const char* name : {kProgress, kQuit, kAd}) EXPECT_EQ(rootsNamed(name), 0) << name;
    host.showProgress("Only a log line now");
    EXPECT_EQ(rootsNamed(kProgress), 0);
}

struct Blocking {
    const char* overlay;
    std::function<void()> open;
    std::function<void()> close;
};

TEST_F(DesktopHostUiTest, OverlaysSwallowTouchesMeantForTheSceneBelow) {
    int clicks = 0;
    auto* below = rectNode("Below", canvasNode, {100, 100}, {-380, 200});
    below->node()->addComponent<engine::Image>();
    below->node()->addComponent<engine::Button>()->onClick.add([&] { ++clicks; });
    const engine::Vec2 at = centre(below->node());

    const std::vector<Blocking> cases = {
        {kProgress, [] { engine::HostUi::showProgress("Loading"); },
         [] { engine::HostUi::dismissProgress(); }},
        {kQuit, [] { engine::HostUi::quitDialog(); },
         [] {
             Node* cancel = Node::findInScene(std::string(kQuit) + "/Window/Cancel");
             cancel->getComponent<engine::Button>()->click();
         }},
        {kAd, [] { engine::HostUi::showAdOverlay("interstitial", 2); },
         [] { engine::HostUi::hideAdOverlay(); }},
    };
    for (const Blocking& c : cases) {
        SCOPED_TRACE(c.overlay);
        int before = clicks;
        c.open();
        steps(1);
        tap(at);
        EXPECT_EQ(clicks, before);
        c.close();
        steps(1);
        EXPECT_EQ(rootsNamed(c.overlay), 0);
        tap(at);
        EXPECT_EQ(clicks, before + 1);
    }
}

}  // namespace

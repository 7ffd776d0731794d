/*
 * Runs the desktop host's toasts, progress indicator, quit dialog, advertisement overlay and link
 * panel without a player, and checks what ends up in the node tree. Requests enter through
 * DesktopNativeHost, DesktopAds or the HostUi hooks, which DesktopHostUi must have filled first,
 * so the fixture installs it before each test and uninstalls it after. The overlays are then found
 * by their root names, and their buttons are played with fed pointer input that takes effect on
 * the next engine step. A derived fixture swaps in an opener that fails and a fake clipboard to
 * bring up the link panel.
 */
#include "app/DesktopHostUi.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/HostLinkPanel.h"
#include "engine/base/Resources.h"
#include "engine/host/DesktopAds.h"
#include "engine/host/DesktopNativeHost.h"
#include "engine/host/HostUi.h"
#include "engine/scene/Input.h"
#include "engine/sdl/Clipboard.h"
#include "engine/sdl/OffscreenTarget.h"
#include "engine/template/Templates.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "support/LookSupport.h"
#include "support/UiTestSupport.h"

using engine::Node;

namespace {

// Overlay roots are looked up by their exact names, "(Clone)" included.
constexpr const char* kProgress = "UI_HostProgress(Clone)";
constexpr const char* kQuit = "UI_QuitConfirm(Clone)";
constexpr const char* kAd = "UI_AdOverlay(Clone)";
constexpr const char* kLink = "UI_LinkPanel(Clone)";

// Each test gets a fresh scene from UiTest, with the canvas canvasNode standing for the game's
// own, and a host whose overlays are real template instances.
class DesktopHostUiTest : public uitest::UiTest {
  protected:
    void SetUp() override {
        UiTest::SetUp();
        engine::Resources::setDataDir(BINGO_DATA_DIR);
        // Templates cached by an earlier test could come from another data folder, so they are
        // dropped once the folder is set.
        engine::Templates::clearCache();
        engine::EventSystem::install();
        DesktopHostUi::install();
    }
    void TearDown() override {
        // Undone in reverse order: the hooks and overlays go before the base fixture takes its
        // scene down.
        DesktopHostUi::uninstall();
        UiTest::TearDown();
    }

    // Counts live roots only. A destroyed node can stay in the list until the frame ends, and
    // counting it would make a closed overlay look open.
    static int rootsNamed(std::string_view name) {
        int n = 0;
        for (Node* r : engine::Engine::get().roots())
            if (r->name() == name && !r->destroyRequested()) ++n;
        return n;
    }
    // A missing node or component gives a text that names the path, so the comparison fails with a
    // readable message instead of a null access.
    static std::string text(Node* root, std::string_view path) {
        Node* n = root ? root->find(path) : nullptr;
        auto* t = n ? n->getComponent<engine::Text>() : nullptr;
        return t ? t->text : "<missing " + std::string(path) + ">";
    }
    // Screen pixel at the centre of a node's rectangle.
    static engine::Vec2 centre(Node* n) {
        // Corners 0 and 2 lie opposite each other, so their mean is the centre: (100, 40) and
        // (300, 80) give (200, 60).
        auto c = engine::RectTransform::of(n)->worldCorners();
        return engine::Screen::worldToScreen({(c[0].x + c[2].x) / 2, (c[0].y + c[2].y) / 2});
    }
    // Press and release are fed together, and the one step afterwards delivers them, so the
    // button's handler has run when this returns.
    void tap(engine::Vec2 screen) {
        engine::Input::feedPointerPress(screen);
        engine::Input::feedPointerRelease(screen);
        steps(1);
    }

    // The opener accepts every command and runs nothing, so no test starts a program on the
    // machine.
    engine::DesktopNativeHost host{
        [](const std::vector<std::string>&, std::string*) { return true; }};
};

TEST_F(DesktopHostUiTest, ToastGoesOnTheTopSceneCanvasNotOnAHostOverlay) {
    Node* top = engine::Node::create("Top");
    top->addComponent<engine::RectTransform>();
    // An order of 5 puts this canvas above the fixture's own, so the toast has two scene canvases
    // to choose between.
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
    // No step has run since the destroy, so the closing canvas may still be in the tree; the toast
    // has to fall to the canvas below it.
    host.toast("Next");
    EXPECT_EQ(text(canvasNode, "toastText"), "Next");
    run(2.5);
    EXPECT_EQ(canvasNode->find("toastText"), nullptr);  // the game's toast fades away
}

// A link the desktop cannot open comes in a panel: the address in full, a copy button that says
// whether the copy worked, and a close button, all played through taps.
class LinkPanelTest : public DesktopHostUiTest {
  protected:
    void SetUp() override {
        DesktopHostUiTest::SetUp();
        // Stands in for the system clipboard, and reads clipboardWorks at each copy so that a test
        // can make copying fail.
        HostLinkPanel::copier = [this](std::string_view text) {
            if (!clipboardWorks) return false;
            clipboard = std::string(text);
            return true;
        };
    }
    void TearDown() override {
        // The copier is shared by the whole program. Left in place, the lambda would point at a
        // fixture that no longer exists.
        HostLinkPanel::copier = engine::copyToClipboard;
        DesktopHostUiTest::TearDown();
    }
    // Looked up afresh on each call, because a later link can replace the panel and leave an old
    // pointer dangling.
    Node* panel() const { return Node::findInScene(kLink); }
    void tapOn(std::string_view path) {
        Node* n = panel() ? panel()->find(path) : nullptr;
        // A failed assertion here leaves only this helper; the test that called it goes on.
        ASSERT_NE(n, nullptr) << path;
        tap(centre(n));
    }

    // Fails as a desktop without an opener does, which is what brings up the panel. openUrl still
    // returns false then, although the address is shown.
    engine::DesktopNativeHost noOpener{[](const std::vector<std::string>&, std::string* error) {
        if (error) *error = "xdg-open: not found";
        return false;
    }};
    bool clipboardWorks = true;
    std::string clipboard;
};

TEST_F(LinkPanelTest, ShowsTheAddressCopiesItAndCloses) {
    EXPECT_FALSE(noOpener.openUrl("https://example.org/terms"));
    ASSERT_NE(panel(), nullptr);
    EXPECT_EQ(text(panel(), "Window/Field/Url"), "https://example.org/terms");
    EXPECT_EQ(text(panel(), "Window/Status"), "Copy it and open it in a browser.");
    tapOn("Window/Copy");
    EXPECT_EQ(clipboard, "https://example.org/terms");
    EXPECT_EQ(text(panel(), "Window/Status"), "Copied: paste it into a browser.");
    tap({10, 10});  // the dimmed screen around it takes the tap and nothing else
    ASSERT_NE(panel(), nullptr);
    tapOn("Window/Close");
    steps(1);
    EXPECT_EQ(panel(), nullptr);
}

TEST_F(LinkPanelTest, WithoutAClipboardItSaysSoAndALaterLinkTakesItsPlace) {
    clipboardWorks = false;
    EXPECT_FALSE(noOpener.openUrl("https://example.org/page"));
    tapOn("Window/Copy");
    EXPECT_EQ(text(panel(), "Window/Status"), "No clipboard here: type it into a browser.");
    // The second link arrives with the first panel still open. There must be one panel with the
    // new address, and its status must be back at the first hint, not the clipboard message.
    EXPECT_FALSE(noOpener.openUrl("mailto:help@example.org"));
    EXPECT_EQ(rootsNamed(kLink), 1);
    EXPECT_EQ(text(panel(), "Window/Field/Url"), "mailto:help@example.org");
    EXPECT_EQ(text(panel(), "Window/Status"), "Copy it and open it in a browser.");
}

// An address wraps inside its field; one too long for it is shown shortened, while the copy is
// always the whole address.
TEST_F(LinkPanelTest, ALongAddressFitsItsFieldAndIsCopiedWhole) {
    // The two addresses are 100 and 620 characters long and have no spaces, so wrapping has to
    // break inside a word.
    const std::string fits = "https://example.org/" + std::string(80, 'w');
    const std::string tooLong = "https://example.org/" + std::string(600, 'm');
    for (const std::string& url : {fits, tooLong}) {
        EXPECT_FALSE(noOpener.openUrl(url));
        tapOn("Window/Copy");
        EXPECT_EQ(clipboard, url);
        auto* shown = panel()->find("Window/Field/Url")->getComponent<engine::Text>();
        EXPECT_LE(shown->preferredHeight(), shown->rectTransform()->rect().h) << url.size();
        if (url == fits) {
            EXPECT_EQ(shown->text, url);
        } else {
            // Guards the checks below: a text cut down to a few characters would pass them too.
            ASSERT_GT(shown->text.size(), 40u);
            EXPECT_EQ(shown->text.substr(shown->text.size() - 3), "...");
            EXPECT_EQ(url.rfind(shown->text.substr(0, shown->text.size() - 3), 0), 0u);
        }
    }
}

TEST_F(LinkPanelTest, ThePanelAsThePlayerSeesIt) {
    engine::OffscreenTarget target{960, 540};
    ASSERT_TRUE(target.ok());
    EXPECT_FALSE(noOpener.openUrl("https://example.org/community/bingo-players?from=game"));
    tapOn("Window/Copy");
    looktest::draw(target.renderer(), "link_panel");
    looktest::expectPictures(target.renderer(), panel(),
                             {"Window", "Window/Field", "Window/Copy", "Window/Close"});
    for (engine::Text* t : panel()->getComponentsInChildren<engine::Text>()) {
        const engine::Rect r = t->rectTransform()->rect();
        // One unit of slack allows for rounding in the text's measured size.
        EXPECT_LE(t->preferredWidth(), r.w + 1) << t->node()->name() << ": " << t->text;
        EXPECT_LE(t->preferredHeight(), r.h + 1) << t->node()->name();
    }
}

TEST_F(DesktopHostUiTest, ToastWithoutAnyCanvasMakesOneAndReusesIt) {
    // The step lets the destroy finish, so the first toast finds no canvas at all.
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
    // With the time scale at 0, only a ring driven by unscaled time can change its angle in these
    // ten steps.
    Node* ring = overlay->find("Panel/Ring");
    float before = ring->localRotationZ();
    steps(10);
    EXPECT_NE(ring->localRotationZ(), before);

    engine::SceneManager::registerScene("Other", [] { engine::Node::create("OtherRoot"); });
    engine::SceneManager::loadScene("Other");
    // Refs go empty when their nodes are destroyed, so they can be tested after the scene change,
    // where bare pointers could not. The step below carries out the load.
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
    // The cancelled dialog is gone, so the pointer and the ref must both be aimed at the new one.
    dialog = Node::findInScene(kQuit);
    ASSERT_NE(dialog, nullptr);
    ref = dialog;
    tap(centre(dialog->find("Window/Quit")));
    EXPECT_TRUE(engine::Engine::get().quitRequested());
    EXPECT_FALSE(ref);
}

TEST_F(DesktopHostUiTest, AdOverlayCountsDownOnTheUnscaledClockAndGoesWhenTheAdEnds) {
    engine::DesktopAds ads;
    // All the numbers below follow from these 3 seconds.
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

    // After 1 of 3 seconds, 2 are left and a third of the bar is filled.
    run(1.0);
    EXPECT_EQ(text(overlay, "Countdown"), "2");
    EXPECT_NEAR(fill->fillAmount, 1.0 / 3, 1e-4);
    // At 2.5 seconds half a second is left, which the countdown rounds up to 1, while the bar
    // moves smoothly to 2.5 / 3, about 0.83.
    run(1.5);
    EXPECT_EQ(text(overlay, "Countdown"), "1");
    EXPECT_NEAR(fill->fillAmount, 2.5 / 3, 1e-4);
    EXPECT_TRUE(events.empty());

    engine::NodeRef ref(overlay);
    // This brings the total to 3 seconds. The overlay goes in that same run, and the reward is
    // reported before the close.
    run(0.5);  // the ad's last frame
    EXPECT_FALSE(ref);
    EXPECT_EQ(events, (std::vector<std::string>{"rewarded", "closed"}));

    ads.showInterstitial();
    overlay = Node::findInScene(kAd);
    ASSERT_NE(overlay, nullptr);
    EXPECT_EQ(text(overlay, "Kind"), "Interstitial");
    // An interstitial has its own length; the 3 seconds set for the video do not apply to it.
    EXPECT_EQ(text(overlay, "Countdown"), "2");
}

// Uninstalls with three overlays open at once: each must close, and the hooks must read as empty
// functions.
TEST_F(DesktopHostUiTest, UninstallEmptiesTheHooksAndClosesTheOverlays) {
    host.showProgress("Wait");
    host.showQuitDialog();
    engine::HostUi::showAdOverlay("video", 3);
    DesktopHostUi::uninstall();
    steps(1);
    EXPECT_FALSE(engine::HostUi::toast);
    EXPECT_FALSE(engine::HostUi::showAdOverlay);
    for (const char* name : {kProgress, kQuit, kAd}) EXPECT_EQ(rootsNamed(name), 0) << name;
    // A host call after the uninstall must still be harmless and show nothing.
    host.showProgress("Only a log line now");
    EXPECT_EQ(rootsNamed(kProgress), 0);
}

// One overlay's root name with the calls that open and close it, so that a single loop can put
// them all to the same test.
struct Blocking {
    const char* overlay;
    std::function<void()> open;
    std::function<void()> close;
};

TEST_F(DesktopHostUiTest, OverlaysSwallowTouchesMeantForTheSceneBelow) {
    int clicks = 0;
    // The button sits far out to the upper left, where the tap misses the quit dialog's Cancel
    // button, which the close step still needs.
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
             // Clicked directly, not through the pointer, so closing the dialog cannot add to the
             // count of taps on the button below.
             cancel->getComponent<engine::Button>()->click();
         }},
        {kAd, [] { engine::HostUi::showAdOverlay("interstitial", 2); },
         [] { engine::HostUi::hideAdOverlay(); }},
    };
    for (const Blocking& c : cases) {
        SCOPED_TRACE(c.overlay);
        // The count carries over between cases. With 0 before, it must stay 0 under the overlay
        // and become 1 after the close; the next case starts at 1. The second tap shows that the
        // button works, so the first was stopped by the overlay.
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

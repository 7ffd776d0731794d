/*
 * Opens the follow-page window, animates it in and closes it in one of two ways. On start the
 * dimmer fades in and the panel then springs up, while the connect button follows on a delay of
 * its own. Connecting saves the follow mark and closes at once; leaving plays a fade and closes
 * when the panel has shrunk. One flag guards both, and both end in close, which destroys the node
 * and then runs the exit callback.
 */
#include "player/ui_facebook.h"

#include "core/AudioManager.h"
#include "core/Parts.h"
#include "engine/base/Log.h"
#include "engine/template/Registry.h"
#include "engine/template/Templates.h"
#include "engine/tween/NodeTweens.h"
#include "engine/ui/Image.h"
#include "player/FaceBookUtils.h"
#include "player/NativeMethd.h"
#include "player/PlayerData.h"
#include "player/SocialWindowTweens.h"

static engine::Registrar<ui_facebook> registerUiFacebook("ui_facebook", [](auto& t) {
    t.handler("keyConnect", &ui_facebook::keyConnect);
    t.handler("keyExit", &ui_facebook::keyExit);
});

namespace {

constexpr const char* kTemplate = "Prefabs/uiPrefab/UI_facebook";
constexpr float kDimmerAlpha = 180.0f / 255.0f;
constexpr float kSmall = 0.75f;

// From the window's top node.
const PartList kParts("ui_facebook", kTemplate, "",
                      {"Canvas/Panel", "Canvas/Panel/bg", "Canvas/Panel/bg/btn_connect"});

}  // namespace

ui_facebook* ui_facebook::showFaceBook(std::function<void()> exitCallback) {
    engine::Node* node = engine::Templates::instantiate(kTemplate);
    ui_facebook* window = node ? node->getComponent<ui_facebook>() : nullptr;
    if (!window) {
        engine::Log::error(std::string("cannot open ") + kTemplate);
        // A template that was built but lacks the component would otherwise stay in the scene.
        if (node) node->destroy();
        return nullptr;
    }
    window->mExitCallback = std::move(exitCallback);
    return window;
}

void ui_facebook::start() {
    // Every canvas here draws the same in camera space, so no camera needs to be chosen.
    engine::Node* dimmer = kParts.at(node(), "Canvas/Panel");
    engine::Node* panel = kParts.at(node(), "Canvas/Panel/bg");
    if (!dimmer || !panel) return;
    panel->setActive(false);
    // The fade can end after the panel is gone, so this step holds a NodeRef and tests it.
    auto growPanel = [panelRef = engine::NodeRef(panel)] {
        if (!panelRef) return;
        panelRef->setActive(true);
        panelRef->setLocalScale({kSmall, kSmall, 1});
        engine::Tweens::scale(panelRef.get(), 1.0f, 0.4f).setEase(engine::Ease::OutBack);
    };
    if (auto* image = dimmer->getComponent<engine::Image>()) {
        image->color = engine::Color(0, 0, 0, 0);
        social_tweens::fadeGraphic(image, kDimmerAlpha, 0.15f).onComplete(growPanel);
    } else {
        // With no image to fade there is no completion to wait for, and the panel would stay
        // hidden.
        growPanel();
    }
    if (engine::Node* button = kParts.at(node(), "Canvas/Panel/bg/btn_connect")) {
        button->setActive(false);
        button->setLocalScale({kSmall, kSmall, 1});
        // The delay equals the dimmer's fade, so the button starts growing about when the panel
        // does and settles 0.2 seconds after it.
        excuteDelay(0.15f, [buttonRef = engine::NodeRef(button)] {
            if (!buttonRef) return;
            engine::Tweens::scale(buttonRef.get(), 1.0f, 0.6f).setEase(engine::Ease::OutBack);
            buttonRef->setActive(true);
        });
    }
}

void ui_facebook::excuteDelay(float delay, std::function<void()> action) {
    delayCall(delay, std::move(action));
}

void ui_facebook::keyConnect() {
    if (closing_) return;
    // Raised first, so a second tap cannot send the event or run the exit callback again.
    closing_ = true;
    AudioManager::playAudio("se_click");
    PlayerData::mFollowFacebook = true;
    // Saved before the page opens, so the mark does not depend on the player coming back to a
    // running game.
    PlayerData::saveToFile();
    NativeMethd::onEvent("tap_facebook", "param,1");
    FaceBookUtils::FollowFaceBook();
    close();
}

void ui_facebook::keyExit() {
    if (closing_) return;
    closing_ = true;
    AudioManager::playAudio("se_click");
    engine::Node* dimmer = kParts.at(node(), "Canvas/Panel");
    engine::Node* panel = kParts.at(node(), "Canvas/Panel/bg");
    // closing_ is already set and blocks further taps, so the window must close here even with
    // nothing to animate.
    if (!dimmer || !panel) return close();
    if (auto* image = dimmer->getComponent<engine::Image>())
        social_tweens::fadeGraphic(image, 0, 0.2f);
    auto* group = panel->getComponent<engine::CanvasGroup>();
    if (!group) group = panel->addComponent<engine::CanvasGroup>();
    social_tweens::fadeGroup(group, 0, 0.3f);
    engine::Ref<ui_facebook> self(this);
    // The shrink takes 0.4 seconds and outlasts both fades, so its end is the moment to close.
    engine::Tweens::scale(panel, kSmall, 0.4f).onComplete([self] {
        if (self) self->close();
    });
}

void ui_facebook::close() {
    // Copied out first, because destroying the node may take this window and its member with it.
    std::function<void()> callback = mExitCallback;
    node()->destroy();
    if (callback) callback();
}

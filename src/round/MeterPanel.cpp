/*
 * Puts the meter's state on screen by finding named parts under the frame and changing their
 * sprites, colours, animations and activity. Most functions are static and work on the nodes
 * handed in; the object itself keeps just the pulse, its owner and the last fill. A ready power-up
 * starts the endless pulse, which stopPulse or showLost must end. Effects that outlast their call
 * hold references to their nodes and check them again before use.
 */
#include "round/MeterPanel.h"

#include <algorithm>
#include <memory>

#include "core/BaseUI.h"
#include "core/Nodes.h"
#include "core/Parts.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/scene/Component.h"
#include "engine/scene/Node.h"
#include "engine/template/Templates.h"
#include "engine/tween/Ease.h"
#include "engine/tween/NodeTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "shop/shopView.h"

namespace {

constexpr const char* kButton = "iconBg";
constexpr const char* kIcon = "iconBg/icon";
constexpr const char* kClock = "iconBg/time";
constexpr const char* kUseMask = "iconBg/iconMask";
constexpr const char* kFullEffect = "full_effect";
constexpr const char* kCoolDownIcon = "Sprite/Item/itemIcon";
constexpr const char* kAutomatic = "btn_auto";
constexpr const char* kAutomaticKnob = "btn_auto/switch_item";
constexpr const char* kDoubleBurst = "bruyEffect";
constexpr const char* kBarLabel = "progress/Text";

const PartList kParts("MeterPanel", "Scenes/Game", "Canvas/itemProg",
                      {kButton, kIcon, kClock, kUseMask, kFullEffect, kAutomatic, kAutomaticKnob,
                       kDoubleBurst, kBarLabel});

constexpr const char* kOfferIcon = "bg/bg_2/icon";
constexpr const char* kOfferBuy = "bg/Button";
constexpr const char* kOfferPrice = "bg/Button/Text";
constexpr const char* kOfferClose = "bg/btnExit";

const PartList kOfferParts("MeterPanel", "Scenes/Game", "Canvas/buyMessage",
                           {kOfferIcon, kOfferBuy, kOfferPrice, kOfferClose});

}  // namespace

// An empty path returns the frame itself with its const removed, so callers may change what they
// get. Other paths are looked up in kParts, and callers test the result for null.
engine::Node* MeterPanel::part(const engine::Node* frame, std::string_view path) {
    if (path.empty()) return const_cast<engine::Node*>(frame);
    return kParts.at(frame, path);
}

// The bar is clamped but the stored value is not: a fill of 1.3 draws a full bar while shownFill
// returns 1.3. The value is stored even when there is no bar.
void MeterPanel::showFill(engine::Image* bar, float fill) {
    shown_ = fill;
    if (bar) bar->fillAmount = std::clamp(fill, 0.0f, 1.0f);
}

// The two flags are separate because a button that is not usable can still catch touches through
// its image.
void MeterPanel::showButton(const engine::Node* frame, bool usable, bool takesTouches) {
    engine::Node* icon = part(frame, kButton);
    if (!icon) return;
    if (auto* b = icon->getComponent<engine::Button>()) b->interactable = usable;
    if (auto* img = icon->getComponent<engine::Image>()) img->raycastTarget = takesTouches;
}

void MeterPanel::showReady(const engine::Node* frame, const std::string& sprite) {
    engine::Node* icon = part(frame, kIcon);
    if (icon) {
        icon->setActive(true);
        nodes::setSprite(icon, sprite);
    }
    if (engine::Node* time = part(frame, kClock)) time->setActive(false);
    if (engine::Node* full = part(frame, kFullEffect)) {
        full->setActive(true);
        if (auto* anim = full->getComponent<engine::SkeletonAnimation>()) {
            anim->setAnimation(0, "appear", false);
            // Queued behind the one-time appear animation, so the standby loop starts when that
            // ends.
            anim->addAnimation(0, "Standby", true);
        }
    }
    if (icon) {
        // The previous pulse must stop first, or two endless sequences would set the scale of the
        // same icon.
        pulse_.kill();
        pulse_ = engine::Tweens::sequence();
        // One beat grows the icon to 1.3 in 0.3 seconds and brings it back to 1 in 0.8, so it
        // repeats every 1.1 seconds without end.
        pulse_.append(engine::Tweens::scale(icon, 1.3f, 0.3f).setEase(engine::Ease::OutBack))
            .append(engine::Tweens::scale(icon, 1.0f, 0.8f).setEase(engine::Ease::OutBack))
            .setLoops(-1)
            .setOwner(owner_);
    }
}

// Killing the pulse leaves the icon at whatever scale it had reached, perhaps 1.2. Pass straighten
// to put scale and rotation back, or leave it out when another effect takes over the icon.
void MeterPanel::stopPulse(const engine::Node* frame, bool straighten) {
    pulse_.kill();
    if (!straighten) return;
    if (engine::Node* i = part(frame, kIcon)) {
        i->setLocalRotationZ(0);
        i->setLocalScale({1, 1, 1});
    }
}

void MeterPanel::playUse(engine::Node* frame, const char* animation) {
    engine::Node* icon = part(frame, kIcon);
    engine::Node* mask = part(frame, kUseMask);
    if (!mask) return;
    mask->setActive(true);
    // The icon is made transparent but stays active until the mask's animation has finished; the
    // listener below then hides it properly.
    if (auto* img = icon ? icon->getComponent<engine::Image>() : nullptr) img->color.a = 0;
    auto* anim = mask->getComponent<engine::SkeletonAnimation>();
    if (!anim) return;
    anim->restart();
    anim->setAnimation(0, animation, false);
    // The listener's id is known only after addCompleteListener returns, yet the listener needs it
    // to remove itself. The shared integer is captured first and filled in afterwards.
    auto listener = std::make_shared<int>(0);
    engine::Ref<engine::Node> maskRef(mask), frameRef(frame);
    *listener = anim->addCompleteListener([maskRef, frameRef, anim, listener](const std::string&) {
        // Removing itself makes the listener run once, so a later use does not trigger this one's
        // clean-up again.
        anim->removeCompleteListener(*listener);
        if (engine::Node* m = maskRef.get()) m->setActive(false);
        engine::Node* f = frameRef.get();
        if (engine::Node* i = f ? part(f, kIcon) : nullptr) {
            // The alpha goes back to 1 before the icon is hidden, so that the next ready power-up
            // is visible as soon as showReady activates it.
            if (auto* img = i->getComponent<engine::Image>()) img->color.a = 1;
            i->setActive(false);
        }
        if (engine::Node* time = f ? part(f, kClock) : nullptr) time->setActive(true);
    });
}

void MeterPanel::showCoolDownIcon(const engine::Node* frame) {
    nodes::setSprite(part(frame, kIcon), kCoolDownIcon);
}

void MeterPanel::showLost(const engine::Node* frame) {
    if (engine::Node* full = part(frame, kFullEffect)) full->setActive(false);
    if (engine::Node* icon = part(frame, kIcon)) icon->setActive(false);
    if (engine::Node* time = part(frame, kClock)) time->setActive(true);
    pulse_.kill();
}

void MeterPanel::hideFullEffect(const engine::Node* frame) {
    if (engine::Node* full = part(frame, kFullEffect)) full->setActive(false);
}

// Falls back to the world origin when the button is not found, so callers get a position either
// way.
engine::Vec3 MeterPanel::trailStart(const engine::Node* frame) {
    engine::Node* icon = part(frame, kButton);
    return icon ? icon->position() : engine::Vec3{};
}

// Picture and knob change together: the knob sits at x 20 when on and at x -20 when off.
void MeterPanel::showAutomatic(const engine::Node* frame, bool on) {
    nodes::setSprite(part(frame, kAutomatic),
                     on ? "Sprite/Game/itembutton03" : "Sprite/Game/itembutton04");
    if (engine::Node* knob = part(frame, kAutomaticKnob))
        knob->setLocalPosition({on ? 20.0f : -20.0f, 1, 0});
}

// The button's new look does not depend on the burst: without a template it still changes and the
// function stops there.
void MeterPanel::showSpeedUp(const engine::Node* frame, engine::Node* effect,
                             engine::Node* canvas) {
    engine::Node* icon = part(frame, kButton);
    nodes::setSprite(icon, "Sprite/Game/itemIconBg_3");
    engine::Node* fx = effect ? engine::Templates::clone(effect, canvas) : nullptr;
    if (!fx) return;
    fx->setActive(true);
    // Placed by world position, because the burst hangs under the canvas and not under the button.
    if (icon) fx->setPosition(icon->position());
    fx->setLocalScale({40, 40, 1});
    // The burst is a copy that removes itself after 1.5 seconds, so nobody has to keep track of
    // it.
    fx->destroy(1.5f);
}

void MeterPanel::showHalfCoolDown(engine::Node* frame) {
    nodes::setSprite(frame, "Sprite/Game/itembar");
}

// The badge is activated with a transparent picture and turns opaque in one step when the burst
// arrives, 0.6 seconds later. Without a burst there is nothing to wait for, so the picture shows
// at once.
void MeterPanel::showDoubled(engine::Node* frame, engine::Node* badge) {
    if (!badge) return;
    badge->setActive(true);
    auto* picture = badge->getComponent<engine::Image>();
    if (picture) picture->color.a = 0;
    engine::Node* tpl = frame ? part(frame, kDoubleBurst) : nullptr;
    engine::Node* fx = tpl ? engine::Templates::clone(tpl, frame) : nullptr;
    engine::Ref<engine::Image> pictureRef(picture);
    if (!fx) {
        if (picture) picture->color.a = 1;
        return;
    }
    fx->setActive(true);
    auto* anim = fx->getComponent<engine::SkeletonAnimation>();
    if (anim) anim->setAnimation(0, "animation", true);
    // The negative x scale mirrors the burst.
    fx->setLocalScale({-0.2f, 0.2f, 1});
    fx->setLocalPosition({-77, -100, 0});
    if (anim) {
        anim->restart();
        anim->setAnimation(0, "animation2", true);
    }
    // The parent changes before the move starts, so the target of the tween below is measured from
    // the badge, while the start position above was measured from the frame.
    fx->setParent(badge, true);
    engine::Ref<engine::Node> fxRef(fx);
    engine::Tweens::moveLocal(fx, {-80, -130, 0}, 0.6f).onComplete([fxRef, pictureRef] {
        // Both are looked up again because the badge, and the burst under it, may have been
        // destroyed during the move.
        if (engine::Node* f = fxRef.get()) f->destroy();
        if (engine::Image* b = pictureRef.get()) b->color.a = 1;
    });
}

// Fills the panel completely before activating it, so an earlier offer's picture or price is not
// seen. A negative price is written as 0.
void MeterPanel::showOffer(engine::Node* panel, const std::string& sprite, int price,
                           std::function<void()> buy, std::function<void()> close) {
    if (!panel) return;
    nodes::setSprite(kOfferParts.at(panel, kOfferIcon), sprite);
    if (auto* text = kOfferParts.comp<engine::Text>(panel, kOfferPrice))
        text->setText(std::to_string(std::max(price, 0)));
    if (auto* b = kOfferParts.comp<engine::Button>(panel, kOfferBuy)) {
        // The panel is reused, so the handlers of the last offer must go first; otherwise one
        // press would buy that power-up as well.
        b->onClick.clear();
        b->onClick.add(std::move(buy));
    }
    if (auto* exit = kOfferParts.comp<engine::Button>(panel, kOfferClose)) {
        exit->onClick.clear();
        exit->onClick.add(std::move(close));
    }
    panel->setActive(true);
}

void MeterPanel::hideOffer(engine::Node* panel) {
    if (panel) panel->setActive(false);
}

void MeterPanel::showNeedCoins(engine::Node* root) {
    auto* canvas = engine::RectTransform::of(root);
    zub::UI::BaseUI::ShowToast(canvas, "Need More Gold", 1, 1, 1, 1, "Sprite/img_toastbg", 20);
}

void MeterPanel::showCoolDownLabel(const engine::Node* frame) {
    if (engine::Node* label = part(frame, kBarLabel)) nodes::setText(label, "", "COOLDOWN");
}

// Builds the shop under root and returns true once it is open; handed runs later, when the shop
// calls its UseItem list. It is called without a test, so it must not be empty.
bool MeterPanel::openShop(engine::Node* root, engine::Canvas* canvas,
                          std::function<void()> handed) {
    engine::Node* window = engine::Templates::instantiate(shopView::kTemplate, root);
    auto* shop = window ? window->getComponent<shopView>() : nullptr;
    if (!shop) {
        // A window that lacks the shop component is destroyed again, so a failed call leaves
        // nothing over the round. The canvas order has not been touched yet at this point.
        if (window) window->destroy();
        return false;
    }
    window->setLocalPosition({0, 0, 0});
    window->setLocalScale({1, 1, 1});
    if (canvas) canvas->sortingOrder = 3;
    engine::Ref<engine::Canvas> canvasRef(canvas);
    shop->UseItem.push_back([canvasRef, handed = std::move(handed)] {
        // The canvas may be gone by the time the shop hands over a power-up; handed still runs in
        // that case.
        if (engine::Canvas* c = canvasRef.get()) c->sortingOrder = -1;
        handed();
    });
    shop->keyChange(2, false);
    return true;
}

#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/base/Math.h"
#include "engine/scene/Object.h"
#include "engine/tween/Sequence.h"

namespace engine {
class Canvas;
class Component;
class Image;
class Node;
}  // namespace engine

// The power-up meter on screen: its bar, the button with the ready power-up's icon, its
// cool-down clock, the full effect, the automatic-use switch, the power-ups' own effects and the
// coin offer. The frame is the meter's node ("itemProg"); the panel shows the meter's state and
// decides nothing.
class MeterPanel {
  public:
    // The icon's pulse runs as long as owner lives.
    void bind(engine::Component* owner) { owner_ = owner; }

    // The part of the frame at path; the frame itself for "".
    static engine::Node* part(const engine::Node* frame, std::string_view path);
    // The bar's fill, clamped to the bar; the fill shown is kept, where a rise starts from.
    void showFill(engine::Image* bar, float fill);
    float shownFill() const { return shown_; }
    // The button takes presses while usable; its image takes touches unless an offer is up.
    static void showButton(const engine::Node* frame, bool usable, bool takesTouches);

    // A power-up is ready: its icon shows and pulses, the clock hides and the full effect plays.
    void showReady(const engine::Node* frame, const std::string& sprite);
    // The pulse stops; straighten puts the icon back to its rest.
    void stopPulse(const engine::Node* frame, bool straighten);
    // The power-up's use plays on the icon's mask; then the icon hides and the clock shows.
    static void playUse(engine::Node* frame, const char* animation);
    // The meter cools down: the button shows the cool-down icon.
    static void showCoolDownIcon(const engine::Node* frame);
    // The ready power-up was lost: the full effect and the icon go, the clock shows.
    void showLost(const engine::Node* frame);
    // A power-up is used: the full effect goes.
    static void hideFullEffect(const engine::Node* frame);
    // Where trails from the meter start: the button's world position.
    static engine::Vec3 trailStart(const engine::Node* frame);

    // The automatic-use switch, on or off.
    static void showAutomatic(const engine::Node* frame, bool on);
    // The speed-up: the button's faster look and a burst from effect (a template) on canvas.
    static void showSpeedUp(const engine::Node* frame, engine::Node* effect, engine::Node* canvas);
    // The half cool-down: the frame's shorter bar.
    static void showHalfCoolDown(engine::Node* frame);
    // A doubling won: its badge shows, fading in under a burst from the meter.
    static void showDoubled(engine::Node* frame, engine::Node* badge);

    // The coin offer of a power-up (the round's "buyMessage" panel): its picture and price, and
    // what its two buttons do.
    static void showOffer(engine::Node* panel, const std::string& sprite, int price,
                          std::function<void()> buy, std::function<void()> close);
    static void hideOffer(engine::Node* panel);
    // The shop over the round (root), on its power-ups' tab: the round's canvas rises above the
    // round meanwhile and goes back when the shop hands a bought power-up back, then handed runs.
    // False when the shop did not build.
    static bool openShop(engine::Node* root, engine::Canvas* canvas, std::function<void()> handed);
    // The offer was refused for want of coins: a toast over the round's canvas (root) says so.
    static void showNeedCoins(engine::Node* root);
    // The offer was closed: the bar's label says the meter cools down.
    static void showCoolDownLabel(const engine::Node* frame);

  private:
    engine::Component* owner_ = nullptr;
    engine::Sequence pulse_;
    float shown_ = 0;
};

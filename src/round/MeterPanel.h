#pragma once

#include <string>
#include <string_view>

#include "engine/scene/Object.h"
#include "engine/tween/Sequence.h"

namespace engine {
class Component;
class Image;
class Node;
}  // namespace engine

// The power-up meter on screen: its bar, the button with the ready power-up's icon, its
// cool-down clock and the full effect. The frame is the meter's node ("itemProg"); the panel
// shows the meter's state and decides nothing.
class MeterPanel {
  public:
    // The icon's pulse runs as long as owner lives.
    void bind(engine::Component* owner) { owner_ = owner; }

    // The part of the frame at path; the frame itself for "".
    static engine::Node* part(const engine::Node* frame, std::string_view path);
    // The bar's fill, clamped to the bar.
    static void showFill(engine::Image* bar, float fill);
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

  private:
    engine::Component* owner_ = nullptr;
    engine::Sequence pulse_;
};

#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Node.h"

// Where a tutorial mask's ring and hand go: both are worked out from the target's rectangle as
// it is on screen now, in the space of the mask that draws them, so a button that moved or slid
// in still gets its ring and its pointing finger.
namespace lobby_teach {

struct Aim {
    engine::Vec2 centre{};  // the target's centre, in the mask's space
    engine::Vec2 size{};    // the target's size, in the mask's units
};

// False when the target has no rectangle or the mask cannot take its measure.
bool aimAt(const engine::Node* target, const engine::Node* mask, Aim& out);

// The hand picture's centre for its fingertip to rest on the target's lower right quarter, clear
// of the label in the middle.
engine::Vec2 handCentre(const Aim& aim);

// The fingertip of a hand picture centred at the given point.
engine::Vec2 fingertip(engine::Vec2 handCentre);

}  // namespace lobby_teach

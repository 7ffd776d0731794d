#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Input.h"
#include "engine/scene/Node.h"
#include "engine/scene/Screen.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"

// Taps the way a finger does: a press and a release at a screen point, through the event
// system's raycast, so whatever lies on top (a mask, a window) takes the tap first.
namespace pointertest {

// The screen pixel at the centre of a node's rectangle.
inline engine::Vec2 screenCentre(engine::Node* n) {
    auto c = engine::RectTransform::of(n)->worldCorners();
    return engine::Screen::worldToScreen({(c[0].x + c[2].x) / 2, (c[0].y + c[2].y) / 2});
}

// Queues a press and a release at the point; the next frame delivers them.
inline void tapAt(engine::Vec2 screen) {
    engine::EventSystem::install();
    engine::Input::feedPointerPress(screen);
    engine::Input::feedPointerRelease(screen);
}

inline void tapOn(engine::Node* n) {
    if (n && engine::RectTransform::of(n)) tapAt(screenCentre(n));
}

}  // namespace pointertest

#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/base/Math.h"
#include "engine/scene/Input.h"
#include "engine/scene/Node.h"
#include "engine/scene/Screen.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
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

// "Canvas/panel/btn", for messages.
inline std::string pathOf(const engine::Node* n) {
    std::string out;
    for (; n; n = n->parent()) out = out.empty() ? n->name() : n->name() + "/" + out;
    return out;
}

// Whether a finger at the centre of n reaches it: the topmost raycast target there is n or lies
// inside it. Says what lies on top otherwise.
inline ::testing::AssertionResult reachable(engine::Node* n) {
    if (!n) return ::testing::AssertionFailure() << "no such control";
    if (!n->activeInHierarchy()) return ::testing::AssertionFailure() << pathOf(n) << " is hidden";
    if (!engine::RectTransform::of(n))
        return ::testing::AssertionFailure() << pathOf(n) << " has no rectangle on screen";
    engine::Graphic* hit = engine::EventSystem::raycast(screenCentre(n));
    if (!hit) return ::testing::AssertionFailure() << "nothing takes a tap at " << pathOf(n);
    for (engine::Node* up = hit->node(); up; up = up->parent())
        if (up == n) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << pathOf(hit->node()) << " lies on top of " << pathOf(n) << " and takes the tap";
}

// Presses and releases at the screen point through the event system, now: whatever lies on top
// there takes the tap, as the frame's input phase would make it.
inline void tapNow(engine::Vec2 at) {
    engine::EventSystem::install();
    engine::Input::Event press;
    press.kind = engine::Input::Event::Kind::Press;
    press.position = at;
    engine::EventSystem::get().handle(press);
    engine::Input::Event release = press;
    release.kind = engine::Input::Event::Kind::Release;
    engine::EventSystem::get().handle(release);
}

// A finger where n is, whatever lies on top of it there (a second tap after the first opened a
// window, say).
inline void tapWhere(engine::Node* n) {
    if (n && engine::RectTransform::of(n)) tapNow(screenCentre(n));
}

// Presses and releases at the centre of n through the event system, now, as a finger does; the
// control reacts before this returns, as the frame's input phase would make it. Taps nothing and
// fails when something else lies on top of it or it is not on screen.
inline ::testing::AssertionResult tap(engine::Node* n) {
    ::testing::AssertionResult ok = reachable(n);
    if (!ok) return ok;
    tapNow(screenCentre(n));
    return ::testing::AssertionSuccess();
}

// The node at path under base, tapped.
inline ::testing::AssertionResult tap(const engine::Node* base, std::string_view path) {
    engine::Node* n = base ? base->find(path) : nullptr;
    if (!n)
        return ::testing::AssertionFailure()
               << "no control " << std::string(path) << " under " << pathOf(base);
    return tap(n);
}

}  // namespace pointertest

#include "lobby/LobbyTeachAim.h"

#include "engine/ui/RectTransform.h"

namespace lobby_teach {

namespace {
// The glove points up and to the left: its fingertip sits this far from the picture's centre.
constexpr engine::Vec2 kTipFromCentre{-16, 35};
}  // namespace

bool aimAt(const engine::Node* target, const engine::Node* mask, Aim& out) {
    auto* rt = target ? engine::RectTransform::of(const_cast<engine::Node*>(target)) : nullptr;
    if (!rt || !mask) return false;
    const auto c = rt->worldCorners();
    const engine::Vec3 lo = mask->worldToLocal(c[0]);
    const engine::Vec3 hi = mask->worldToLocal(c[2]);
    out.centre = {(lo.x + hi.x) / 2, (lo.y + hi.y) / 2};
    out.size = {hi.x > lo.x ? hi.x - lo.x : lo.x - hi.x, hi.y > lo.y ? hi.y - lo.y : lo.y - hi.y};
    return true;
}

engine::Vec2 handCentre(const Aim& aim) {
    const engine::Vec2 tip = aim.centre + engine::Vec2{aim.size.x * 0.2f, -aim.size.y * 0.25f};
    return tip - kTipFromCentre;
}

engine::Vec2 fingertip(engine::Vec2 centre) {
    return centre + kTipFromCentre;
}

}  // namespace lobby_teach

#pragma once

#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

// Fades shared by the social windows: a dimmer's colour and a panel's group alpha.
namespace social_tweens {

inline engine::Tween fadeGraphic(engine::Graphic* g, float alpha, float duration) {
    return engine::Tweens::fade(
        g, [g] { return g->color; }, [g](engine::Color c) { g->color = c; }, alpha, duration);
}

inline engine::Tween fadeGroup(engine::CanvasGroup* group, float alpha, float duration) {
    return engine::Tweens::to<float>(
        group, [group] { return group->alpha; }, [group](float a) { group->alpha = a; }, alpha,
        duration);
}

}  // namespace social_tweens

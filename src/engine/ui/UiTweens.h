#pragma once

#include "engine/tween/Tween.h"

namespace engine {
class Graphic;
class CanvasGroup;
class RectTransform;
class SkeletonAnimation;
}  // namespace engine

// Tweens of widget properties: colours and alphas of images, texts, canvas groups and
// skeletons, anchored positions and rect sizes. Each tween dies with its widget.
namespace engine::Tweens {

Tween color(Graphic* g, Color end, float duration);
Tween fade(Graphic* g, float alpha, float duration);
Tween fade(CanvasGroup* group, float alpha, float duration);
Tween color(SkeletonAnimation* s, Color end, float duration);
Tween fade(SkeletonAnimation* s, float alpha, float duration);
Tween anchorPos(RectTransform* rt, Vec2 end, float duration);
Tween anchorPosX(RectTransform* rt, float x, float duration);
Tween anchorPosY(RectTransform* rt, float y, float duration);
Tween sizeDelta(RectTransform* rt, Vec2 end, float duration);

}  // namespace engine::Tweens

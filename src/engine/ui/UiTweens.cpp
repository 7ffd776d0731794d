/*
 * Builds tweens from a getter and a setter lambda around one widget property, with the widget
 * itself passed ahead of them. The lambdas capture the raw pointer and touch the property when
 * they are called, so the widget must still exist then. Anchored positions and skeleton colours go
 * through accessor methods, while graphic colour, group alpha and rect size are plain fields.
 */
#include "engine/ui/UiTweens.h"

#include "engine/anim/SkeletonAnimation.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace engine::Tweens {

Tween color(Graphic* g, Color end, float duration) {
    return to<Color>(
        g, [g] { return g->color; }, [g](Color c) { g->color = c; }, end, duration);
}

Tween fade(Graphic* g, float alpha, float duration) {
    return fade(
        g, [g] { return g->color; }, [g](Color c) { g->color = c; }, alpha, duration);
}

// A canvas group holds a bare alpha, so it is tweened as a float and not through the colour form
// of fade.
Tween fade(CanvasGroup* group, float alpha, float duration) {
    return to<float>(
        group, [group] { return group->alpha; }, [group](float a) { group->alpha = a; }, alpha,
        duration);
}

Tween color(SkeletonAnimation* s, Color end, float duration) {
    return to<Color>(
        s, [s] { return s->getColor(); }, [s](Color c) { s->setColor(c); }, end, duration);
}

Tween fade(SkeletonAnimation* s, float alpha, float duration) {
    return fade(
        s, [s] { return s->getColor(); }, [s](Color c) { s->setColor(c); }, alpha, duration);
}

Tween anchorPos(RectTransform* rt, Vec2 end, float duration) {
    return to<Vec2>(
        rt, [rt] { return rt->anchoredPosition(); }, [rt](Vec2 p) { rt->setAnchoredPosition(p); },
        end, duration);
}

Tween anchorPosX(RectTransform* rt, float x, float duration) {
    return to<float>(
        rt, [rt] { return rt->anchoredPosition().x; },
        [rt](float v) {
            // y is read back at every step, so an anchorPosY tween running beside this one keeps
            // its effect: at (10, 40) a step to 12 writes (12, 40).
            rt->setAnchoredPosition({v, rt->anchoredPosition().y});
        },
        x, duration);
}

Tween anchorPosY(RectTransform* rt, float y, float duration) {
    return to<float>(
        rt, [rt] { return rt->anchoredPosition().y; },
        [rt](float v) {
            rt->setAnchoredPosition({rt->anchoredPosition().x, v});
        },
        y, duration);
}

Tween sizeDelta(RectTransform* rt, Vec2 end, float duration) {
    return to<Vec2>(
        rt, [rt] { return rt->sizeDelta; }, [rt](Vec2 s) { rt->sizeDelta = s; }, end, duration);
}

}  // namespace engine::Tweens

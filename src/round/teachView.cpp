/*
 * Lays the frame over a target node, sends the hand there and passes the frame's clicks on to the
 * target's button.
 */
#include "round/teachView.h"

#include "engine/template/Registry.h"
#include "engine/tween/NodeTweens.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"

namespace {
engine::Registrar<teachView> reg("teachView", [](auto& t) {
    t.field("mPoint", &teachView::mPoint).field("mHand", &teachView::mHand);
});
}  // namespace

void teachView::setTarget(engine::Node* trs) {
    engine::Node* frame = mPoint.get();
    if (!trs || !frame) return;
    // Size and position are both worked out in the space of the frame's parent, or of this node
    // when it has none.
    engine::Node* space = frame->parent() ? frame->parent() : node();
    auto* target = engine::RectTransform::of(trs);
    auto* rt = engine::RectTransform::of(frame);
    if (target && rt) {
        // The target's size on screen, in the frame's own units.
        const engine::Vec3 scale = trs->lossyScale();
        const engine::Vec3 own = space->lossyScale();
        const engine::Rect r = target->rect();
        // A target 100 wide at scale 2, in a space of scale 0.5, gives a frame 400 wide. A zero
        // scale counts as 1 to avoid dividing by zero.
        rt->setSize(
            {r.w * scale.x / (own.x != 0 ? own.x : 1), r.h * scale.y / (own.y != 0 ? own.y : 1)});
    }
    frame->setLocalPosition(space->worldToLocal(trs->position()));

    if (engine::Node* hand = mHand.get()) {
        engine::Tweens::kill(hand, true);
        engine::Tweens::moveLocal(hand, frame->localPosition(), 0.2f);
    }
    if (auto* button = frame->getComponent<engine::Button>()) {
        // Cleared first, or a press would also click the targets of earlier calls.
        button->onClick.clear();
        engine::Ref<engine::Node> ref(trs);
        button->onClick.add([ref] {
            // Looked up at press time, so a target that is gone by then is passed over.
            engine::Node* t = ref.get();
            if (auto* b = t ? t->getComponent<engine::Button>() : nullptr) b->click();
        });
    }
}

/*
 * Fills in the message on request and sets the ring turning when the component starts; the ring
 * then needs no per-frame code here.
 */
#include "app/HostProgressOverlay.h"

#include "engine/template/Registry.h"
#include "engine/tween/NodeTweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace {
engine::Registrar<HostProgressOverlay> reg("HostProgressOverlay", [](auto& t) {
    t.field("mRing", &HostProgressOverlay::mRing).field("mMessage", &HostProgressOverlay::mMessage);
});
}  // namespace

void HostProgressOverlay::setMessage(std::string_view message) {
    if (engine::Text* t = mMessage.get()) t->setText(message);
}

void HostProgressOverlay::start() {
    engine::Image* ring = mRing.get();
    // The turn below repeats endlessly (-1), and its linear easing keeps the speed constant where
    // one turn meets the next.
    if (!ring) return;
    // Unscaled: the indicator keeps turning while the game is paused.
    engine::Tweens::rotateBy(ring->node(), -360, kTurnSeconds)
        .setEase(engine::Ease::Linear)
        .setLoops(-1)
        .setUpdate(true);
}

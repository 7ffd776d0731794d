/*
 * Builds a sequence by passing the handle's edits to the shared SequenceCore. An edit goes through
 * open(), which refuses a locked core, and tweens then pass the checks in place() before the core
 * takes them over. Calls return the handle, so they chain, and a refused edit leaves the timeline
 * as it was.
 */
#include "engine/tween/Sequence.h"

#include "engine/base/Log.h"

namespace engine {

std::shared_ptr<SequenceCore> Sequence::open() const {
    auto c = std::static_pointer_cast<SequenceCore>(core());
    if (c && c->locked()) {
        Log::warning("sequence: nothing can be added once it runs or is nested");
        return nullptr;
    }
    return c;
}

void Sequence::place(double at, const Tween& tween, bool setLast) {
    auto seq = open();
    if (!seq) return;
    auto child = tween.core();
    // A tween has one driver and starts at its own zero, so self, nested and started ones are
    // refused.
    if (!child || child.get() == seq.get() || child->nested || child->started()) {
        Log::warning("sequence: only a new tween of its own can be placed in a sequence");
        return;
    }
    if (seq->add(child, at) && setLast) seq->markLastTweenStart(at);
}

Sequence& Sequence::append(const Tween& tween) {
    if (auto seq = core()) place(seq->duration, tween, true);
    return *this;
}

Sequence& Sequence::join(const Tween& tween) {
    // Uses the time passed to place(), before the tween's own delay. After an append at 2 with
    // delay 1, that tween starts at 3 but a joined one at 2.
    if (auto seq = std::static_pointer_cast<SequenceCore>(core()))
        place(seq->lastTweenStart(), tween, true);
    return *this;
}

Sequence& Sequence::insert(float atTime, const Tween& tween) {
    place(atTime, tween, true);
    return *this;
}

Sequence& Sequence::appendInterval(float seconds) {
    if (auto seq = open()) seq->extend(seconds);
    return *this;
}

Sequence& Sequence::appendCallback(std::function<void()> fn) {
    // A callback has no length and does not move the join point.
    if (auto seq = open()) seq->addCallback(seq->duration, std::move(fn));
    return *this;
}

Sequence& Sequence::insertCallback(float atTime, std::function<void()> fn) {
    if (auto seq = open()) seq->addCallback(atTime, std::move(fn));
    return *this;
}

namespace Tweens {

Sequence sequence() {
    auto core = std::make_shared<SequenceCore>();
    adopt(core, nullptr);
    return Sequence(std::move(core));
}

}  // namespace Tweens

}  // namespace engine

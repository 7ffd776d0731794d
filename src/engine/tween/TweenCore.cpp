/*
 * Moves a tween along its time axis and fires callbacks as it goes. A frame enters through
 * advance, which uses up the delay and then seeks forwards or backwards; the seeks start the tween
 * on first use, step through each loop boundary and call the virtual apply. Any callback may kill,
 * complete or restart the tween, so state is written before callbacks and checked again after
 * them. Once killed, a tween does not run again.
 */
#include "engine/tween/TweenCore.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/scene/Engine.h"

namespace engine {

void TweenCore::setTarget(Object* target) {
    target_ = Ref<Object>(target);
    // The flag tells a tween that had no target from one whose target has died; both give a null
    // reference.
    hasTarget_ = target != nullptr;
    auto* c = dynamic_cast<Component*>(target);
    targetNode_ = Ref<Node>(c ? c->node() : nullptr);
    hasTargetNode_ = c && c->node();
}

void TweenCore::setOwner(Component* owner) {
    owner_ = Ref<Component>(owner);
    hasOwner_ = owner != nullptr;
}

bool TweenCore::targetsAlive() const {
    if (hasTarget_) {
        Object* t = target_.get();
        if (!t || t->destroyRequested()) return false;
        if (hasTargetNode_) {
            Node* n = targetNode_.get();
            if (!n || n->destroyRequested()) return false;
        }
    }
    if (hasOwner_) {
        Component* c = owner_.get();
        if (!c || c->destroyRequested()) return false;
        Node* n = c->node();
        if (!n || n->destroyRequested()) return false;
    }
    return true;
}

double TweenCore::fullDuration() const {
    // Checked before the loop count, so an endless tween of no length gives 0, not infinity. Three
    // loops of 2 s give 6.
    if (duration <= 0) return 0;
    if (loops < 0) return std::numeric_limits<double>::infinity();
    return duration * std::max(1, loops);
}

int TweenCore::lastLoop() const {
    if (duration <= 0) return 0;
    return loops < 0 ? std::numeric_limits<int>::max() : std::max(1, loops) - 1;
}

int TweenCore::loopAt(double index) const {
    // Clamped while still a double, because casting a value outside the range of int is undefined.
    return static_cast<int>(std::clamp(index, 0.0, static_cast<double>(lastLoop())));
}

double TweenCore::takeDelay() {
    double d = delay;
    delay = 0;
    delayElapsed_ = 0;
    return d;
}

void TweenCore::fire(Callback& cb) {
    if (!cb) return;
    // Moved out while it runs, so the callback may replace itself safely.
    Callback running = std::move(cb);
    try {
        running();
    } catch (...) {
        Engine::get().reportCurrentException("tween callback");
    }
    // Put back for the next loop or run, unless the callback has set a new one.
    if (!cb) cb = std::move(running);
}

bool TweenCore::ensureStarted(bool fireCallbacks) {
    if (started_) return !killed_;
    if (!targetsAlive()) {
        kill();
        return false;
    }
    // Set before startup and onStart, so a seek made from inside them does not start the tween
    // twice.
    started_ = true;
    if (loops < 0 && duration <= 0) loops = 1;  // an endless loop of nothing would never end
    startup();
    if (!killed_ && fireCallbacks) fire(onStart);
    return !killed_;
}

void TweenCore::advance(double delta) {
    if (killed_ || !playing) return;
    // Going backwards passes over the delay.
    if (backwards) {
        seekBackward(position_ - delta, true);
        return;
    }
    if (delayElapsed_ < delay) {
        // What is left of the frame goes into the tween: with delay 1, 0.75 waited and a frame of
        // 0.5, the tween moves 0.25.
        double left = delay - delayElapsed_;
        if (delta < left - kSnap) {
            delayElapsed_ += delta;
            return;
        }
        delayElapsed_ = delay;
        delta = std::max(0.0, delta - left);
    }
    // An unstarted tween goes on even with delta 0, so it starts in the frame its delay ends.
    if (complete_ || (delta <= 0 && started_)) return;
    // Durations arrive as floats (0.05f is 0.0500000007 s): an end missed by less than kSnap
    // counts as reached, so a tween ends in the frame whose time reaches its nominal length.
    const double full = fullDuration();
    // At 0.9 of 1 s, a step of 0.0999995 misses the end by less than kSnap and is stretched to
    // reach it.
    if (std::isfinite(full) && position_ + delta < full && position_ + delta > full - kSnap)
        delta = full - position_;
    seekForward(position_ + delta, true);
}

void TweenCore::seekForward(double pos, bool fireCallbacks) {
    if (killed_ || !ensureStarted(fireCallbacks) || complete_) return;
    const double full = fullDuration();
    // The lower bound is the present position, so this cannot move back.
    pos = std::clamp(pos, position_, full);
    if (duration <= 0) {
        apply(0, 1, true, fireCallbacks);
    } else {
        const bool atEnd = pos >= full;
        const int target = atEnd ? lastLoop() : loopAt(std::floor(pos / duration));
        // Each loop passed is closed at t = 1 before the next opens. With 1 s loops, going from
        // 0.5 to 2.25 closes loops 0 and 1, then applies loop 2 at 0.25. The last loop is left to
        // finishForward, which fires its onStepComplete.
        while (loop_ < target) {
            apply(loop_, 1, true, fireCallbacks);
            if (killed_ || complete_) return;
            // Set first, so onStepComplete reads the boundary as the position.
            position_ = (loop_ + 1) * duration;
            if (fireCallbacks) fire(onStepComplete);
            if (killed_ || complete_) return;
            ++loop_;
            enterLoop(loop_, true);
            if (killed_ || complete_) return;
        }
        double t = atEnd ? 1.0 : std::clamp((pos - loop_ * duration) / duration, 0.0, 1.0);
        apply(loop_, t, true, fireCallbacks);
        if (killed_ || complete_) return;
    }
    position_ = pos;
    if (fireCallbacks) fire(onUpdate);
    // A callback may have completed or killed the tween meanwhile.
    if (!killed_ && !complete_ && pos >= full) finishForward(fireCallbacks);
}

void TweenCore::finishForward(bool fireCallbacks) {
    // Set before the callbacks, so they see a finished tween and a nested completeNow does
    // nothing.
    complete_ = true;
    if (!nested) playing = false;
    if (fireCallbacks) {
        fire(onStepComplete);
        if (killed_) return;
        fire(onComplete);
    }
    // Comes last, so a restart from onComplete holds only with auto-kill off.
    if (autoKill && !nested) kill();
}

void TweenCore::seekBackward(double pos, bool fireCallbacks) {
    if (killed_ || !ensureStarted(fireCallbacks) || atStart()) return;
    pos = std::clamp(pos, 0.0, position_);
    // Moving back reopens a finished tween, so it can complete again.
    complete_ = false;
    if (duration <= 0) {
        apply(0, 0, false, fireCallbacks);
    } else {
        // A boundary belongs to the earlier loop here: with 1 s loops, 2.0 is loop 1 at t = 1,
        // while 2.25 is loop 2. Position 0 stays in loop 0.
        const int target = pos <= 0 ? 0 : loopAt(std::ceil(pos / duration) - 1);
        while (loop_ > target) {
            apply(loop_, 0, false, fireCallbacks);
            if (killed_) return;
            --loop_;
            position_ = (loop_ + 1) * duration;
            enterLoop(loop_, false);
            if (killed_) return;
        }
        double t = std::clamp((pos - loop_ * duration) / duration, 0.0, 1.0);
        apply(loop_, t, false, fireCallbacks);
        if (killed_) return;
    }
    position_ = pos;
    if (fireCallbacks) fire(onUpdate);
    if (killed_ || pos > 0) return;
    if (!nested) playing = false;
    if (fireCallbacks) fire(onRewind);
}

void TweenCore::completeNow() {
    if (killed_ || complete_) return;
    // The current loop becomes the last: in loop 4 the count becomes 5. This must precede
    // fullDuration(), which would otherwise be infinite.
    if (loops < 0) loops = loop_ + 1;
    delayElapsed_ = delay;
    seekForward(fullDuration(), true);
}

void TweenCore::restart() {
    if (killed_ || nested) return;
    // An unstarted tween is left alone, since seeking would start it before its delay.
    if (started_) seekBackward(0, false);
    complete_ = false;
    delayElapsed_ = 0;
    backwards = false;
    playing = true;
}

void TweenCore::kill() {
    if (killed_) return;
    // Set before onKilled, so a kill coming back from there returns at once. No user callback
    // fires.
    killed_ = true;
    playing = false;
    onKilled();
}

int TweenCore::killWhere(const Predicate& match, bool complete) {
    if (killed_) return 0;
    // A match counts as one, though a sequence takes its children with it; they are searched only
    // when the tween itself does not match.
    if (match(*this)) {
        if (complete) completeNow();
        kill();
        return 1;
    }
    return killNestedWhere(match, complete);
}

bool TweenCore::animates(const Object* target) const {
    // A null target matches nothing, so tweens without a target are not found by it.
    return !killed_ && target && target_.get() == target;
}

}  // namespace engine

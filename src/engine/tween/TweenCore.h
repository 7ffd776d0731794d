#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Node.h"
#include "engine/scene/Object.h"
#include "engine/tween/Ease.h"

namespace engine {

enum class LoopType {
    Restart,      // each loop starts again from the start values
    Yoyo,         // every second loop runs backwards
    Incremental,  // each loop continues from where the last ended (sequences restart)
};

// The timing machine shared by single tweens and sequences: start delay, loops, direction,
// callbacks. A position counts seconds from the start of the first loop (the delay apart);
// moving it fires, in order, whatever the move crosses. Owned by the TweenManager or by the
// sequence it is nested in; game code holds Tween handles.
class TweenCore {
  public:
    using Callback = std::function<void()>;
    using Predicate = std::function<bool(const TweenCore&)>;

    virtual ~TweenCore() = default;

    // --- settings ---
    static constexpr double kSnap = 1e-6;  // seconds
    double duration = 0;                   // one loop
    double delay = 0;
    int loops = 1;  // -1: without end
    LoopType loopType = LoopType::Restart;
    Ease ease = kDefaultEase;
    bool autoKill = true;
    bool ignoreTimeScale = false;
    std::string id;
    Callback onStart, onUpdate, onStepComplete, onComplete, onRewind;

    // The object whose death ends the tween; a component target also ends with its node.
    void setTarget(Object* target);
    Object* target() const { return target_.get(); }
    // A component the tween belongs to: it stops when the component or its node goes.
    void setOwner(Component* owner);
    bool targetsAlive() const;

    // --- state ---
    bool playing = true;
    bool backwards = false;
    bool nested = false;  // driven by the sequence that holds it

    bool started() const { return started_; }
    bool isComplete() const { return complete_; }
    bool isKilled() const { return killed_; }
    bool atStart() const { return position_ <= 0 && !complete_; }
    double position() const { return position_; }
    double fullDuration() const;  // every loop; infinity without end
    int loopIndex() const { return loop_; }

    // One frame of a top-level tween: the delay first, then the rest in the current direction.
    void advance(double delta);
    // Moves to pos (clamped to [0, fullDuration]) firing what is crossed when fire is set.
    void seekForward(double pos, bool fire);
    void seekBackward(double pos, bool fire);
    // Jumps to the end of the last loop (of the current one without end) with every callback.
    void completeNow();
    // Back to the start without callbacks, delay again, then forwards.
    void restart();
    void kill();
    // Kills this tween when it matches, else the matching tweens nested in it; the count.
    int killWhere(const Predicate& match, bool complete);
    // Whether this tween, or one nested in it, animates target.
    virtual bool animates(const Object* target) const;

    // Hooks of the value tweens; the others refuse them.
    virtual bool setRelative(bool) { return false; }
    virtual bool makeFrom() { return false; }
    // The delay, handed to a sequence that places the tween; the tween keeps none.
    double takeDelay();

  protected:
    // Reads start values; runs the first time the tween is applied.
    virtual void startup() {}
    // Puts the tween at fraction t of loop `loop` (t = 1 at the loop's end).
    virtual void apply(int loop, double t, bool forward, bool fire) = 0;
    // A loop boundary was crossed and `loop` is now current (sequences rewind their children).
    virtual void enterLoop(int /*loop*/, bool /*forward*/) {}
    virtual void onKilled() {}
    virtual int killNestedWhere(const Predicate&, bool) { return 0; }
    // Runs a callback; an exception is logged, not let into the frame loop.
    void fire(Callback& cb);

  private:
    bool ensureStarted(bool fire);
    int lastLoop() const;
    int loopAt(double index) const;  // a loop number, clamped to the loops there are
    void finishForward(bool fire);

    Ref<Object> target_;
    Ref<Node> targetNode_;
    Ref<Component> owner_;
    bool hasTarget_ = false, hasTargetNode_ = false, hasOwner_ = false;
    double delayElapsed_ = 0;
    double position_ = 0;
    int loop_ = 0;
    bool started_ = false, complete_ = false, killed_ = false;
};

}  // namespace engine

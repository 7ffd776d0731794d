/*
 * Advances the top-level tweens once per frame by game-clock steps, then drops the killed ones and
 * those that became nested in another tween. Tweens enter through add, which also hooks the
 * manager into the Engine, and leave in compact or onReset. While the frame's loop runs, the
 * vector may grow but doesn't shrink, so its indexes stay valid; killing a tween therefore only
 * marks it until compact.
 */
#include "engine/tween/TweenManager.h"

#include <utility>

#include "engine/scene/Engine.h"

namespace engine {

TweenManager& TweenManager::get() {
    static TweenManager manager;
    return manager;
}

// The Engine is made first so that it outlives the manager.
TweenManager::TweenManager() {
    Engine::get();
}

TweenManager::~TweenManager() {
    Engine::get().removeSystem(this);
}

void TweenManager::add(std::shared_ptr<TweenCore> tween) {
    if (!registered_) {
        Engine::get().addSystem(Phase::Tween, this);
        registered_ = true;
        lastFrame_ = -1;
    }
    tweens_.push_back(std::move(tween));
}

void TweenManager::onFrame(float dt) {
    Engine& e = Engine::get();
    // Differences of the Engine's double clocks, so long runs keep step with game time.
    double scaled = dt, unscaled = e.unscaledDeltaTime();
    // The differences hold only if the previous frame was seen too; after a gap or a reset the
    // Engine's own steps are used. With lastTime_ 2.00 and time() 2.02 the step is 0.02.
    if (lastFrame_ >= 0 && e.frameCount() == lastFrame_ + 1) {
        scaled = e.time() - lastTime_;
        unscaled = e.unscaledTime() - lastUnscaledTime_;
    }
    lastFrame_ = e.frameCount();
    lastTime_ = e.time();
    lastUnscaledTime_ = e.unscaledTime();

    updating_ = true;
    const size_t n = tweens_.size();
    for (size_t i = 0; i < n; ++i) {
        // The raw pointer stays good when a callback's add moves the vector's storage, since the
        // entry still owns the tween.
        TweenCore* t = tweens_[i].get();
        if (t->isKilled() || t->nested) continue;
        if (!t->targetsAlive()) {
            t->kill();
            continue;
        }
        if (!t->playing) continue;
        // A throwing tween is reported and killed, so it neither stops the others nor throws again
        // next frame, and updating_ still gets cleared.
        try {
            t->advance(t->ignoreTimeScale ? unscaled : scaled);
        } catch (...) {
            Engine::get().reportCurrentException("tween");
            t->kill();
        }
    }
    updating_ = false;
    compact();
}

void TweenManager::compact() {
    size_t out = 0;
    for (size_t i = 0; i < tweens_.size(); ++i) {
        if (tweens_[i]->isKilled() || tweens_[i]->nested) continue;
        // Swapping keeps the living in order and collects the dropped at the tail: [A, dead, B]
        // becomes [A, B, dead] with out at 2.
        if (out != i) std::swap(tweens_[out], tweens_[i]);
        ++out;
    }
    // Released outside the vector: a destructor may make a new tween.
    for (size_t i = out; i < tweens_.size(); ++i) dead_.push_back(std::move(tweens_[i]));
    tweens_.resize(out);
    dead_.clear();
}

void TweenManager::onReset() {
    lastFrame_ = -1;
    registered_ = false;  // made again with the next tween
    // A reset from inside the frame's loop must not empty the vector being walked. The kills make
    // the loop skip the rest, and compact then drops them.
    if (updating_) {
        for (auto& t : tweens_) t->kill();
        return;
    }
    dead_.swap(tweens_);
    dead_.clear();
}

bool TweenManager::isTweening(const Object* target) const {
    if (!target) return false;
    for (auto& t : tweens_)
        if (!t->nested && t->playing && !t->isComplete() && t->animates(target)) return true;
    return false;
}

int TweenManager::killWhere(const TweenCore::Predicate& match, bool complete) {
    int killed = 0;
    const size_t n = tweens_.size();  // tweens made by completion callbacks are spared
    for (size_t i = 0; i < n; ++i) {
        // The copy keeps the tween alive while its completion callbacks run, even if they make the
        // vector reallocate.
        std::shared_ptr<TweenCore> t = tweens_[i];
        if (!t->isKilled() && !t->nested) killed += t->killWhere(match, complete);
    }
    return killed;
}

int TweenManager::kill(const Object* target, bool complete) {
    if (!target) return 0;
    return killWhere([target](const TweenCore& t) { return t.target() == target; }, complete);
}

int TweenManager::killById(std::string_view id, bool complete) {
    if (id.empty()) return 0;
    return killWhere([id](const TweenCore& t) { return t.id == id; }, complete);
}

}  // namespace engine

/*
 * Runs the game one frame at a time and owns the nodes, routines and delayed calls that live in
 * it. step advances two clocks, then passes control through input, starts, fixed updates, updates,
 * routines, invokes, tweens, late updates, destroys and a pending scene switch before rendering.
 * Components enter the walks through registerComponent and leave through destroyComponentNow,
 * which empties their slot until compactComponents closes the gaps. Callbacks may create, stop or
 * destroy things while a list is being walked, so the code leans on weak refs, indexes, sequence
 * numbers and deferred marks.
 */
#include "engine/scene/Engine.h"

#include <algorithm>
#include <exception>

#include "engine/base/Log.h"
#include "engine/base/MainQueue.h"
#include "engine/scene/RoutineState.h"

namespace engine {

namespace {

// Runs one game callback; an exception is logged and reported, never let into the loop.
template <class F>
void guarded(const char* what, F&& f) {
    try {
        f();
    } catch (...) {
        Engine::get().reportCurrentException(what);
    }
}

// The parameters are taken by value because they live in the coroutine's frame across the wait; a
// reference could dangle by the time fn runs.
Routine delayRoutine(double seconds, bool realTime, std::function<void()> fn) {
    if (realTime)
        co_await WaitRealSeconds{seconds};
    else
        co_await WaitSeconds{seconds};
    fn();
}

bool runnable(const Component* c) {
    return c && c->node() && !c->destroyRequested();
}

}  // namespace

void Engine::reportCurrentException(std::string_view where) {
    std::string what = "unknown exception";
    try {
        // Rethrows the exception being handled to learn its type, so this method must be called
        // from inside a catch block; with no exception in flight, a bare throw ends the program.
        throw;
    } catch (const std::exception& e) {
        what = e.what();
    } catch (...) {
    }
    Log::error(std::string(where) + ": " + what);
    if (onUncaughtError) onUncaughtError(what);
}

Engine::Engine() = default;

Engine& Engine::get() {
    static Engine engine;
    return engine;
}

// Objects go first, while the clocks and systems their onDestroy may use are still in place.
// Systems stay registered and are told through onReset. The routine and wait counters keep
// counting, so an id from before the reset does not match a new routine.
void Engine::reset() {
    Engine& e = get();
    e.destroyAll();
    e.time_ = e.unscaledTime_ = 0;
    e.deltaTime_ = e.unscaledDeltaTime_ = 0;
    e.timeScale_ = 1;
    e.fixedAccumulator_ = 0;
    e.frameCount_ = 0;
    e.quitRequested_ = false;
    e.exitCode_ = 0;
    for (auto& [phase, sys] : e.systems_) sys->onReset();
    SceneManager::clearForTests();
}

void Engine::destroyAll() {
    // Destroy requests and scene roots, as they stand; callbacks may create more, so repeat.
    for (int round = 0; round < 8 && !roots_.empty(); ++round) {
        // Weak refs, because destroying one root can take others in this copy with it. Roots go
        // last to first.
        std::vector<Ref<Node>> roots(roots_.begin(), roots_.end());
        for (auto it = roots.rbegin(); it != roots.rend(); ++it)
            if (Node* n = it->get()) destroyNow(n);
    }
    pendingDestroys_.clear();
    // The coroutine frames are destroyed by hand here, as stopRoutine does for a single one;
    // erasing the RoutineState comes after.
    for (auto& [id, st] : routines_)
        if (st->root) st->root.destroy();
    routines_.clear();
    waiting_.clear();
    invokes_.clear();
    pendingStart_.clear();
    components_.clear();
    deadComponents_ = 0;
}

void Engine::step(double dt) {
    if (dt < 0) dt = 0;
    ++frameCount_;
    unscaledDeltaTime_ = static_cast<float>(dt);
    // Game time is scaled and unscaled time is not: with dt 0.1 and a scale of 0.5, time_ gains
    // 0.05 and unscaledTime_ 0.1. At scale 0, game-time waits and invokes stand still while
    // real-time waits go on.
    deltaTime_ = static_cast<float>(dt * timeScale_);
    unscaledTime_ += dt;
    time_ += dt * timeScale_;

    guarded("main-thread task", [] { MainQueue::drain(); });
    runSystems(Phase::Input, unscaledDeltaTime_);
    runStarts();
    runFixedUpdates(dt * timeScale_);
    // Run again so that components made during the fixed steps are started before the updates,
    // which skip whatever has not started.
    runStarts();
    runUpdates(deltaTime_);
    runRoutines();
    runInvokes();
    runSystems(Phase::Tween, deltaTime_);
    runLateUpdates(deltaTime_);
    runDestroys();
    const bool switching = !SceneManager::pendingScene().empty();
    SceneManager::applyPending();
    // A new scene starts before it is drawn or takes a tap: a finger on its first frame meets
    // the screen its components set up, not the bare template.
    if (switching) runStarts();
    // Done here, outside the update walks, because closing gaps moves components to lower slots
    // and a walk by index would then miss some.
    compactComponents();
    runSystems(Phase::Render, unscaledDeltaTime_);
}

// --- nodes and components ---

Node* Engine::registerNode(std::unique_ptr<Node> n) {
    Node* raw = n.get();
    // The node's slot in allNodes_, which lets destroyNow find the owning pointer without a
    // search. It must be kept right whenever a node changes slot.
    raw->ownerIndex_ = allNodes_.size();
    allNodes_.push_back(std::move(n));
    roots_.push_back(raw);
    ++nodeCount_;
    return raw;
}

// The node is taken out first, so index counts the list without it: with roots A, B, C, moving A
// to 2 gives B, C, A, and 9 is clamped to the same place.
void Engine::setRootIndex(Node* n, int index) {
    roots_.erase(std::remove(roots_.begin(), roots_.end(), n), roots_.end());
    index = std::clamp(index, 0, static_cast<int>(roots_.size()));
    roots_.insert(roots_.begin() + index, n);
}

void Engine::removeRoot(Node* n) {
    roots_.erase(std::remove(roots_.begin(), roots_.end(), n), roots_.end());
}

// May be called repeatedly for one component: the flags let through just the steps still due. An
// inactive component is listed but gets no callbacks until a later call finds its node active.
void Engine::registerComponent(Component* c) {
    if (!c->listed_) {
        c->listed_ = true;
        c->listIndex_ = components_.size();
        components_.push_back(c);
    }
    if (!c->node_->activeInHierarchy() || c->destroyed_) return;
    if (!c->awoken_) {
        // Set before the callback, so that an awake which leads back here, say through setEnabled,
        // is not run twice.
        c->awoken_ = true;
        guarded("awake", [c] { c->awake(); });
    }
    // Asked again because awake may have disabled the component or deactivated its node.
    if (c->destroyed_ || !c->enabled_ || !c->node_->activeInHierarchy()) return;
    if (!c->enabledCalled_) {
        c->enabledCalled_ = true;
        guarded("onEnable", [c] { c->onEnable(); });
    }
    // The same component can be queued twice, by being enabled, disabled and enabled before the
    // next runStarts; started_ filters the repeat there.
    if (!c->started_) pendingStart_.push_back(c);
}

// Without a delay the object is flagged at once, so updates skip it for the rest of the frame
// although it lives until runDestroys. A delay leaves it running and is counted in game time: 2
// seconds asked at time 10 fall due at 12.
void Engine::requestDestroy(Object* obj, float delay) {
    if (!obj) return;
    if (delay <= 0) obj->destroyRequested_ = true;
    pendingDestroys_.push_back({Ref<Object>(obj), time_ + std::max(0.f, delay)});
}

void Engine::runStarts() {
    for (int guard = 0; guard < 16 && !pendingStart_.empty(); ++guard) {
        std::vector<Ref<Component>> batch;
        // Swapped out because a start may queue more components. Those form the next batch, for up
        // to 16 rounds; what is left then waits for the next call.
        batch.swap(pendingStart_);
        for (const Ref<Component>& ref : batch) {
            Component* c = ref.get();
            if (!c || !c->listed_ || c->started_ || c->destroyed_ || c->destroyRequested())
                continue;
            // Dropped from the queue, not lost: started_ is still false, so registerComponent
            // queues it again once it is active.
            if (!c->isActiveAndEnabled()) continue;
            c->started_ = true;
            guarded("start", [c] { c->start(); });
        }
    }
}

void Engine::runFixedUpdates(double dt) {
    fixedAccumulator_ += dt;
    // Clamp the catch-up so a long stall does not freeze the game in fixed steps.
    int steps = 0;
    // Whole steps are paid out and the rest is carried over: with a step of 0.02, a dt of 0.05
    // runs two steps and keeps 0.01. The 1e-9 stops rounding from pushing a step that is just due
    // into the next frame.
    while (fixedAccumulator_ + 1e-9 >= fixedStep_ && steps < 8) {
        fixedAccumulator_ -= fixedStep_;
        ++steps;
        // The size is taken once, so components added by a callback wait for the next step, and
        // access is by index because adding may move the vector's storage.
        size_t n = components_.size();
        for (size_t i = 0; i < n; ++i) {
            Component* c = components_[i];
            if (!c || (c->lacks_ & Component::kLacksFixedUpdate)) continue;
            if (!runnable(c) || !c->started_ || !c->isActiveAndEnabled()) continue;
            guarded("fixedUpdate", [c, this] { c->fixedUpdate(static_cast<float>(fixedStep_)); });
        }
    }
    // After eight steps a backlog of more than one step is thrown away: with a step of 0.02, a
    // stall of 1 second runs 0.16 of it and drops 0.84. A smaller rest is kept.
    if (steps == 8 && fixedAccumulator_ > fixedStep_) fixedAccumulator_ = 0;
}

void Engine::runUpdates(float dt) {
    size_t n = components_.size();
    for (size_t i = 0; i < n; ++i) {
        Component* c = components_[i];
        // Empty slots belong to destroyed components. The lacks_ bit is set by the base update
        // itself, so a type without an override is called once per instance and then skipped.
        if (!c || (c->lacks_ & Component::kLacksUpdate)) continue;
        if (!runnable(c) || !c->started_ || !c->isActiveAndEnabled()) continue;
        guarded("update", [c, dt] { c->update(dt); });
    }
}

void Engine::runLateUpdates(float dt) {
    size_t n = components_.size();
    for (size_t i = 0; i < n; ++i) {
        Component* c = components_[i];
        if (!c || (c->lacks_ & Component::kLacksLateUpdate)) continue;
        if (!runnable(c) || !c->started_ || !c->isActiveAndEnabled()) continue;
        guarded("lateUpdate", [c, dt] { c->lateUpdate(dt); });
    }
}

void Engine::compactComponents() {
    // Waits until 64 slots or a quarter of the list are empty: of 100 slots, 10 empty ones are
    // left alone and 25 are closed up.
    if (deadComponents_ < 64 && deadComponents_ * 4 < components_.size()) return;
    size_t out = 0;
    for (Component* c : components_) {
        if (!c) continue;
        c->listIndex_ = out;
        // Writing in place works because out never passes the slot being read; the order of the
        // components is kept.
        components_[out++] = c;
    }
    components_.resize(out);
    deadComponents_ = 0;
}

void Engine::runDestroys() {
    // The due list keeps its storage between frames: a frame with delayed destroys still
    // waiting allocates nothing.
    std::vector<PendingDestroy> due = std::move(dueDestroys_);
    // Callbacks may ask for more destroys, so the list is scanned again until nothing is due.
    // After 16 passes the remainder stays for the next frame.
    for (int guard = 0; guard < 16; ++guard) {
        due.clear();
        size_t kept = 0;
        // Splits the list in one pass: due entries move out and waiting ones slide down in order.
        // With waiting, due, waiting, the third entry moves to slot 1 and slot 2 is cut off.
        for (size_t i = 0; i < pendingDestroys_.size(); ++i) {
            PendingDestroy& p = pendingDestroys_[i];
            if (p.at <= time_ + 1e-9)
                due.push_back(std::move(p));
            else if (kept++ != i)
                pendingDestroys_[kept - 1] = std::move(p);
        }
        pendingDestroys_.erase(pendingDestroys_.begin() + static_cast<std::ptrdiff_t>(kept),
                               pendingDestroys_.end());
        if (due.empty()) break;
        for (auto& p : due) {
            // The target may already have gone with its parent or node earlier in this pass, which
            // leaves the ref empty.
            Object* o = p.target.get();
            if (!o) continue;
            if (auto* n = dynamic_cast<Node*>(o))
                destroyNow(n);
            else if (auto* c = dynamic_cast<Component*>(o))
                destroyComponentNow(c);
        }
    }
    due.clear();
    dueDestroys_ = std::move(due);
}

// Ends the component in a fixed order: onDisable if an onEnable is open, then its routines and
// named calls, then onDestroy if it was ever awake, and last its memory. The component is still
// attached to its node during the callbacks.
void Engine::destroyComponentNow(Component* c) {
    if (c->destroyed_) return;
    c->destroyRequested_ = true;
    if (c->enabledCalled_) {
        c->enabledCalled_ = false;
        guarded("onDisable", [c] { c->onDisable(); });
    }
    stopRoutinesOf(c);
    cancelInvoke(c, {}, true);
    if (c->awoken_) guarded("onDestroy", [c] { c->onDestroy(); });
    c->destroyed_ = true;
    stopRoutinesOf(c);  // onDestroy may have started one
    cancelInvoke(c, {}, true);
    if (c->listed_ && c->listIndex_ < components_.size() && components_[c->listIndex_] == c) {
        // Emptied instead of erased, so that the listIndex_ of the other components stays right.
        components_[c->listIndex_] = nullptr;
        ++deadComponents_;
    }
    c->listed_ = false;
    Node* n = c->node_;
    auto& list = n->components_;
    auto it = std::find_if(list.begin(), list.end(), [c](auto& p) { return p.get() == c; });
    if (it != list.end()) {
        // Taken out of the list before it is freed at the end of this block, so the destructor
        // runs when the node's list and kinds no longer include it.
        std::unique_ptr<Component> owned = std::move(*it);
        list.erase(it);
        n->refreshKinds();
    }
}

// Destroys the subtree from the leaves up, so a component's onDestroy can still reach its node and
// ancestors. Null and nodes that allNodes_ does not own are ignored.
void Engine::destroyNow(Node* n) {
    if (!n || n->ownerIndex_ >= allNodes_.size() || allNodes_[n->ownerIndex_].get() != n) return;
    n->destroyRequested_ = true;
    // Children first, then this node's components.
    while (!n->children_.empty()) destroyNow(n->children_.back());
    while (!n->components_.empty()) destroyComponentNow(n->components_.back().get());
    // The loops over children_ rely on this: each takes the last child until none is left, so a
    // destroyed child has to leave its parent's list.
    n->detachFromParent();
    // Callbacks may have parented new nodes here; they go with it.
    while (!n->children_.empty()) destroyNow(n->children_.back());
    size_t slot = n->ownerIndex_;
    std::unique_ptr<Node> owned = std::move(allNodes_[slot]);
    // The last node fills the gap, which avoids shifting the list: when slot 1 of 5 goes, the node
    // of slot 4 moves to 1 and its ownerIndex_ follows. The order of allNodes_ therefore means
    // nothing.
    if (slot + 1 != allNodes_.size()) {
        allNodes_[slot] = std::move(allNodes_.back());
        allNodes_[slot]->ownerIndex_ = slot;
    }
    allNodes_.pop_back();
    --nodeCount_;
}

// --- systems ---

void Engine::addSystem(Phase phase, FrameSystem* system) {
    // Removing first keeps a system from being listed twice; adding it again moves it to the end
    // and into the new phase. Only a plain pointer is kept, so a system must be removed before it
    // dies.
    removeSystem(system);
    systems_.emplace_back(phase, system);
}

void Engine::removeSystem(FrameSystem* system) {
    systems_.erase(std::remove_if(systems_.begin(), systems_.end(),
                                  [system](auto& p) { return p.second == system; }),
                   systems_.end());
}

void Engine::runSystems(Phase phase, float dt) {
    // By index: a system may add or remove systems while it runs.
    for (size_t i = 0; i < systems_.size(); ++i)
        if (systems_[i].first == phase) {
            // Copied out because the call may change systems_. The size is read on each turn, so a
            // system added to this phase still runs in the same pass.
            FrameSystem* sys = systems_[i].second;
            guarded("system", [sys, dt] { sys->onFrame(dt); });
        }
}

// --- routines ---

RoutineId Engine::startRoutine(Component* owner, Routine routine) {
    // Runs the routine up to its first wait before returning. An invalid routine or an unfit owner
    // gives 0, while one that finishes at once still gives its id, which stopRoutine then ignores.
    if (!routine.valid()) return 0;
    if (!owner || !owner->isActiveAndEnabled() || owner->destroyRequested()) {
        if (owner && !owner->node()->activeInHierarchy())
            Log::warning("a routine cannot start on the inactive node \"" + owner->name() + "\"");
        return 0;  // the routine object is destroyed unrun
    }
    auto st = std::make_unique<RoutineState>();
    st->id = nextRoutineId_++;
    st->owner = owner;
    st->ownerRaw = owner;
    // The coroutine frame now belongs to the Engine and has to be destroyed explicitly.
    st->root = routine.release();
    st->root.promise().state = st.get();
    st->leaf = st->root;
    RoutineState* raw = st.get();
    RoutineId id = raw->id;
    routines_.emplace(id, std::move(st));
    // Saved because a routine may start another from inside its own run. It must be back before
    // stopRoutine below, which would otherwise just mark this routine as running.
    RoutineState* prev = resuming_;
    resuming_ = raw;
    raw->leaf.resume();
    resuming_ = prev;
    if (raw->root.done() || raw->failed || raw->stopRequested) {
        stopRoutine(id);
    }
    return id;
}

RoutineId Engine::delayCall(Component* owner, double seconds, std::function<void()> fn,
                            bool realTime) {
    return startRoutine(owner, delayRoutine(seconds, realTime, std::move(fn)));
}

void Engine::scheduleWait(RoutineState* st) {
    // The frame number keeps a wait from ending in the frame that made it. Sequence numbers only
    // grow, so appending keeps waiting_ sorted, as the binary searches need.
    st->madeInFrame = frameCount_;
    st->waitSeq = nextWaitSeq_++;
    waiting_.emplace_back(st->waitSeq, st);
}

// Finds the place to go on from by number, since callbacks may have removed entries: with waits 4,
// 7, 9, if 4 goes while 7 is handled, the result is 1, where 9 now stands.
size_t Engine::waitAfter(uint64_t seq) const {
    auto it = std::upper_bound(waiting_.begin(), waiting_.end(), seq,
                               [](uint64_t s, const auto& w) { return s < w.first; });
    return static_cast<size_t>(it - waiting_.begin());
}

void Engine::eraseWait(uint64_t seq) {
    auto it = std::lower_bound(waiting_.begin(), waiting_.end(), seq,
                               [](const auto& w, uint64_t s) { return w.first < s; });
    if (it != waiting_.end() && it->first == seq) waiting_.erase(it);
}

void Engine::stopRoutine(RoutineId id) {
    auto it = routines_.find(id);
    if (it == routines_.end()) return;
    RoutineState* st = it->second.get();
    if (st == resuming_) {
        st->stopRequested = true;  // it is running now; cleaned up when it suspends
        return;
    }
    if (st->waitSeq) eraseWait(st->waitSeq);
    // Copied out because the erase frees the state that st points to.
    Routine::Handle root = st->root;
    routines_.erase(it);  // first, so a destructor in the frame cannot find it again
    if (root) root.destroy();
}

void Engine::stopRoutinesOf(const Component* owner) {
    // Collected first, since stopRoutine erases from routines_ and would break the loop over it.
    std::vector<RoutineId> ids;
    for (auto& [id, st] : routines_)
        if (st->ownerRaw == owner) ids.push_back(id);
    for (RoutineId id : ids) stopRoutine(id);
}

void Engine::runRoutines() {
    // Waits made during this pass get numbers from here on and are left for the next frame, so a
    // routine that keeps waiting cannot hold up the loop.
    const uint64_t boundary = nextWaitSeq_;
    size_t at = 0;
    while (at < waiting_.size() && waiting_[at].first < boundary) {
        const uint64_t key = waiting_[at].first;
        RoutineState* st = waiting_[at].second;
        bool ownerOk = st->owner.alive() && runnable(st->ownerRaw) &&
                       st->ownerRaw->node()->activeInHierarchy();
        // An inactive owner ends its routines for good; they are not paused.
        if (!ownerOk) {
            stopRoutine(st->id);
            at = waitAfter(key);
            continue;
        }
        bool due = false;
        if (st->madeInFrame < frameCount_) {
            switch (st->wait) {
                case RoutineState::Wait::GameTime:
                    due = time_ + 1e-9 >= st->at;
                    break;
                case RoutineState::Wait::RealTime:
                    due = unscaledTime_ + 1e-9 >= st->at;
                    break;
                case RoutineState::Wait::Frame:
                    due = true;
                    break;
                case RoutineState::Wait::Until: {
                    // If the condition throws, due stays false and it is asked again next frame.
                    guarded("routine condition", [&] { due = st->condition && st->condition(); });
                    break;
                }
                case RoutineState::Wait::None:
                    due = true;
                    break;
            }
        }
        if (!due) {
            at = waitAfter(key);  // a condition may have stopped routines
            continue;
        }
        waiting_.erase(waiting_.begin() + static_cast<std::ptrdiff_t>(at));
        // Cleared before resuming, because the routine may set up its next wait while it runs.
        st->waitSeq = 0;
        st->wait = RoutineState::Wait::None;
        st->condition = nullptr;
        RoutineId id = st->id;
        RoutineState* prev = resuming_;
        resuming_ = st;
        st->leaf.resume();
        resuming_ = prev;
        if (st->root.done() || st->failed || st->stopRequested) {
            st->stopRequested = false;
            stopRoutine(id);
        }
        at = waitAfter(key);
    }
}

// --- named delayed calls ---

void Engine::invoke(Component* owner, std::string_view name, double first, double interval,
                    std::function<void()> fn) {
    if (!owner || owner->destroyRequested()) return;
    // The owner's activity is not looked at, here or in runInvokes, so these calls outlast
    // deactivation.
    invokes_.push_back({Ref<Component>(owner), owner, std::string(name),
                        time_ + std::max(0.0, first), interval, std::move(fn), nextInvokeSeq_++,
                        false, frameCount_});
}

void Engine::cancelInvoke(const Component* owner, std::string_view name, bool all) {
    // Only marked, so a callback can cancel calls while runInvokes walks the list; the entries are
    // erased at its end.
    for (auto& inv : invokes_)
        if (inv.ownerRaw == owner && (all || inv.name == name)) inv.cancelled = true;
}

bool Engine::isInvoking(const Component* owner, std::string_view name) const {
    for (auto& inv : invokes_)
        if (!inv.cancelled && inv.ownerRaw == owner && inv.name == name) return true;
    return false;
}

void Engine::runInvokes() {
    size_t n = invokes_.size();
    for (size_t i = 0; i < n; ++i) {
        if (invokes_[i].cancelled) continue;
        Component* owner = invokes_[i].owner.get();
        if (!owner || owner->destroyRequested()) {
            invokes_[i].cancelled = true;
            continue;
        }
        if (invokes_[i].at > time_ + 1e-9 || invokes_[i].madeInFrame >= frameCount_) continue;
        // Out of the list while it runs (the vector may grow inside the call), and back after:
        // moved, not copied, so that a repeating call allocates nothing.
        std::function<void()> fn = std::move(invokes_[i].fn);
        if (invokes_[i].interval > 0)
            invokes_[i].at += invokes_[i].interval;
        else
            invokes_[i].cancelled = true;
        guarded("invoke", [&] { fn(); });
        invokes_[i].fn = std::move(fn);
    }
    invokes_.erase(std::remove_if(invokes_.begin(), invokes_.end(),
                                  [](const Invoke& v) { return v.cancelled; }),
                   invokes_.end());
}

}  // namespace engine

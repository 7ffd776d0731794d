/*
 * Links nested routines into one chain and parks that chain with the scheduler. Awaiting a routine
 * hands it the caller's handle and the shared RoutineState; a timed wait stores the suspended
 * routine in that state and passes it to Engine, and a finished routine transfers control back to
 * its caller.
 */
#include "engine/scene/Routine.h"

#include "engine/scene/Engine.h"
#include "engine/scene/RoutineState.h"

namespace engine {

std::coroutine_handle<> Routine::promise_type::FinalAwaiter::await_suspend(
    std::coroutine_handle<promise_type> h) noexcept {
    auto& p = h.promise();
    // After a failure the caller is not resumed, so no outer routine runs on past an inner one
    // that threw.
    if (p.continuation && !(p.state && p.state->failed)) return p.continuation;
    return std::noop_coroutine();
}

void Routine::promise_type::unhandled_exception() {
    if (state) state->failed = true;
    Engine::get().reportCurrentException("routine stopped by an exception");
}

std::coroutine_handle<> Routine::await_suspend(
    std::coroutine_handle<promise_type> awaiting) noexcept {
    handle_.promise().continuation = awaiting;
    // Set before the inner body starts, because its waits and its exception handling find the
    // scheduler entry through this pointer.
    handle_.promise().state = awaiting.promise().state;
    return handle_;
}

namespace {
void registerWait(std::coroutine_handle<Routine::promise_type> h, RoutineState::Wait kind,
                  double at, std::function<bool()> cond) {
    RoutineState* st = h.promise().state;
    if (!st) return;  // a routine that was never started: stays suspended until destroyed
    st->leaf = h;
    st->wait = kind;
    st->at = at;
    st->condition = std::move(cond);
    Engine::get().scheduleWait(st);
}
}  // namespace

void WaitSeconds::await_suspend(std::coroutine_handle<Routine::promise_type> h) {
    // Stored as an absolute time: 2 seconds asked for at time 10 gives 12.
    registerWait(h, RoutineState::Wait::GameTime, Engine::get().time() + seconds, {});
}
void WaitRealSeconds::await_suspend(std::coroutine_handle<Routine::promise_type> h) {
    registerWait(h, RoutineState::Wait::RealTime, Engine::get().unscaledTime() + seconds, {});
}
void NextFrame::await_suspend(std::coroutine_handle<Routine::promise_type> h) {
    registerWait(h, RoutineState::Wait::Frame, 0, {});
}
void WaitUntil::await_suspend(std::coroutine_handle<Routine::promise_type> h) {
    registerWait(h, RoutineState::Wait::Until, 0, condition);
}

}  // namespace engine

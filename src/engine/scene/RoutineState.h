#pragma once

#include <coroutine>
#include <functional>

#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"

namespace engine {

// The scheduler's entry for one started routine (the whole chain of nested routines).
struct RoutineState {
    enum class Wait { None, GameTime, RealTime, Frame, Until };
    RoutineId id = 0;
    Ref<Component> owner;
    const Component* ownerRaw = nullptr;
    Routine::Handle root{};
    std::coroutine_handle<> leaf{};  // the frame to resume
    Wait wait = Wait::None;
    double at = 0;
    int64_t madeInFrame = 0;
    std::function<bool()> condition;
    uint64_t waitSeq = 0;
    bool failed = false;
    bool stopRequested = false;
};

}  // namespace engine

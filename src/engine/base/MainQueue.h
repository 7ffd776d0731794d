#pragma once

#include <cstddef>
#include <functional>

namespace engine {

// Hands work from other threads (network replies, loaders) to the main thread.
class MainQueue {
  public:
    static void post(std::function<void()> task);  // any thread

    // Main thread, once per frame. Runs what was queued before the call, in posting order;
    // posts made while draining run on the next drain. Returns the number run. If a task
    // throws, the tasks after it stay queued for the next drain and the exception propagates.
    static size_t drain();

    static size_t pending();  // any thread
};

}  // namespace engine

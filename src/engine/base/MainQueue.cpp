/*
 * Collects tasks from any thread in a locked queue and runs them in batches on the thread that
 * calls drain. The lock is not held while a task runs, so a task may post more.
 */
#include "engine/base/MainQueue.h"

#include <deque>
#include <mutex>
#include <utility>

namespace engine {

namespace {

struct Queue {
    std::mutex mutex;
    std::deque<std::function<void()>> tasks;
};

Queue& queue() {
    static Queue q;
    return q;
}

}  // namespace

void MainQueue::post(std::function<void()> task) {
    // Calling an empty function would throw inside drain.
    if (!task) return;
    Queue& q = queue();
    std::lock_guard lock(q.mutex);
    q.tasks.push_back(std::move(task));
}

size_t MainQueue::drain() {
    Queue& q = queue();
    {
        std::lock_guard lock(q.mutex);
        if (q.tasks.empty()) return 0;  // the usual frame: not even an empty batch to make
    }
    std::deque<std::function<void()>> batch;
    {
        std::lock_guard lock(q.mutex);
        // Taking everything at once means a task that posts itself again cannot keep this drain
        // going.
        batch.swap(q.tasks);
    }
    size_t ran = 0;
    try {
        while (!batch.empty()) {
            // Removed before it runs, so a throwing task is not repeated: if B of A, B, C throws,
            // only C stays.
            std::function<void()> task = std::move(batch.front());
            batch.pop_front();
            ++ran;
            task();
        }
    } catch (...) {
        // Keep the rest of the batch ahead of anything posted meanwhile.
        std::lock_guard lock(q.mutex);
        q.tasks.insert(q.tasks.begin(), std::make_move_iterator(batch.begin()),
                       std::make_move_iterator(batch.end()));
        throw;
    }
    return ran;
}

size_t MainQueue::pending() {
    Queue& q = queue();
    std::lock_guard lock(q.mutex);
    return q.tasks.size();
}

}  // namespace engine

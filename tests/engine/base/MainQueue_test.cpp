/*
 * Tests a process-wide queue that takes tasks from several threads and runs them on whichever
 * thread calls drain(). drain() returns the number of tasks it ran, and the tests compare that
 * number with side effects in captured locals. Order, concurrent posting, posting from within a
 * task and a throwing task are covered.
 */
#include "engine/base/MainQueue.h"

#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <thread>
#include <vector>

using engine::MainQueue;

namespace {

// The queue outlives a test, so it is emptied on both sides; a leftover task would otherwise be
// counted by the next test's drain.
class MainQueueTest : public ::testing::Test {
  protected:
    void SetUp() override { MainQueue::drain(); }
    void TearDown() override { MainQueue::drain(); }
};

}  // namespace

TEST_F(MainQueueTest, PostsFromOtherThreadsRunOnDrainInOrder) {
    std::vector<int> seen;  // touched only by the draining thread
    const std::thread::id mainId = std::this_thread::get_id();
    bool allOnMain = true;
    std::thread worker([&] {
        for (int i = 0; i < 1000; ++i) {
            MainQueue::post([&, i] {
                seen.push_back(i);
                allOnMain = allOnMain && std::this_thread::get_id() == mainId;
            });
        }
    });
    worker.join();
    // The worker has finished, yet nothing has run: posting alone must not execute a task.
    EXPECT_TRUE(seen.empty());
    EXPECT_EQ(MainQueue::drain(), 1000u);
    ASSERT_EQ(seen.size(), 1000u);
    for (int i = 0; i < 1000; ++i) ASSERT_EQ(seen[static_cast<size_t>(i)], i);
    EXPECT_TRUE(allOnMain);
    EXPECT_EQ(MainQueue::drain(), 0u);
}

TEST_F(MainQueueTest, ConcurrentPostersLoseNothing) {
    // A plain int is enough, since the increments happen on the draining thread; finished is
    // written by the workers and has to be atomic.
    int runs = 0;
    std::atomic<int> finished{0};
    std::vector<std::thread> workers;
    for (int t = 0; t < 4; ++t) {
        workers.emplace_back([&] {
            for (int i = 0; i < 500; ++i) MainQueue::post([&] { ++runs; });
            ++finished;
        });
    }
    // Drain while the workers are still posting.
    size_t drained = 0;
    while (finished < 4) drained += MainQueue::drain();
    for (auto& w : workers) w.join();
    // Picks up tasks posted between the loop's last drain and its check of finished.
    drained += MainQueue::drain();
    EXPECT_EQ(drained, 2000u);
    EXPECT_EQ(runs, 2000);
}

TEST_F(MainQueueTest, PostsMadeWhileDrainingRunNextTime) {
    int inner = 0;
    MainQueue::post([&] { MainQueue::post([&] { ++inner; }); });
    // Just the tasks present at the start are run; otherwise a task that posts itself again would
    // keep drain() from returning.
    EXPECT_EQ(MainQueue::drain(), 1u);
    EXPECT_EQ(inner, 0);
    EXPECT_EQ(MainQueue::drain(), 1u);
    EXPECT_EQ(inner, 1);
}

TEST_F(MainQueueTest, ThrowingTaskKeepsTheRestQueued) {
    std::vector<int> seen;
    MainQueue::post([&] { seen.push_back(1); });
    MainQueue::post([] { throw std::runtime_error("boom"); });
    MainQueue::post([&] { seen.push_back(3); });
    EXPECT_THROW(MainQueue::drain(), std::runtime_error);
    MainQueue::post([&] { seen.push_back(4); });
    // The first task ran and the throwing one was used up, so 3 and the later 4 remain, in that
    // order.
    EXPECT_EQ(MainQueue::drain(), 2u);
    EXPECT_EQ(seen, (std::vector<int>{1, 3, 4}));
}

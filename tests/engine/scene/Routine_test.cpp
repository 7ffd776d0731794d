/*
 * Steps a scene frame by frame and checks when routines and named calls run, in what order, and
 * when they stop. The components append to a log vector owned by the fixture, so one comparison
 * shows both which continuations ran and their order. A test builds a component, starts its
 * routines, advances with steps() and then reads the log. The frame counts fit a step of 1/64
 * second: a wait of 0.5 ends on frame 32, one of 0.25 on frame 16.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/EngineTestSupport.h"
#include "engine/scene/Engine.h"

using namespace engine;
using enginetest::EngineTest;

namespace {

struct Owner : Component {
    std::vector<std::string>* log = nullptr;
    int alive = 1;
    ~Owner() override { alive = 0; }

    // The text is taken by value so that the coroutine frame owns it; a reference to the caller's
    // temporary would dangle once the routine is suspended. log has to be set before the wait
    // ends.
    Routine waitThenLog(double s, std::string what) {
        co_await WaitSeconds{s};
        log->push_back(what);
    }
    Routine nested() {
        log->push_back("outer-begin");
        co_await waitThenLog(0.25, "inner");
        log->push_back("outer-end");
    }
    // Has no end of its own, so it runs until it is stopped, and counter has to stay valid until
    // then.
    Routine manyFrames(int* counter) {
        for (;;) {
            ++*counter;
            co_await NextFrame{};
        }
    }
};

class RoutineTest : public EngineTest {
  protected:
    std::vector<std::string> log;
    Owner* make(const char* name = "owner") {
        auto* o = Node::create(name)->addComponent<Owner>();
        o->log = &log;
        return o;
    }
};

}  // namespace

TEST_F(RoutineTest, WaitResumesInTheFirstFrameThatReachesIt) {
    Owner* o = make();
    o->startRoutine(o->waitThenLog(0.5, "done"));
    steps(31);
    EXPECT_TRUE(log.empty());
    steps(1);
    EXPECT_EQ(log, std::vector<std::string>{"done"});
}

TEST_F(RoutineTest, WaitsOfOneFrameResumeInTheOrderTheyWereStarted) {
    Owner* o = make();
    o->startRoutine(o->waitThenLog(0.25, "first"));
    o->startRoutine(o->waitThenLog(0.0625, "early"));
    o->startRoutine(o->waitThenLog(0.25, "second"));
    steps(16);
    EXPECT_EQ(log, (std::vector<std::string>{"early", "first", "second"}));
}

TEST_F(RoutineTest, NestedRoutineRunsInsideItsCaller) {
    Owner* o = make();
    o->startRoutine(o->nested());
    EXPECT_EQ(log, std::vector<std::string>{"outer-begin"});
    steps(16);
    EXPECT_EQ(log, (std::vector<std::string>{"outer-begin", "inner", "outer-end"}));
}

TEST_F(RoutineTest, StopsWithItsOwnerAndNeverRunsAfterwards) {
    Owner* o = make();
    Ref<Owner> ref = o;
    o->startRoutine(o->waitThenLog(0.5, "never"));
    o->delayCall(0.5, [&] { log.push_back("never-delay"); });
    o->node()->destroy();
    // 64 frames are a full second, twice the wait, so a leftover routine or delayed call would
    // have reached the log.
    steps(64);
    EXPECT_FALSE(ref.alive());
    EXPECT_TRUE(log.empty());
}

TEST_F(RoutineTest, DeactivationStopsRoutinesButNotNamedCalls) {
    Owner* o = make();
    int frames = 0;
    o->startRoutine(o->manyFrames(&frames));
    o->invoke("named", 0.25, [&] { log.push_back("named"); });
    steps(4);
    EXPECT_EQ(frames, 5);  // once at start, then once a frame
    o->node()->setActive(false);
    // The named call falls due on frame 16, which is 12 frames into this stretch, while the node
    // is inactive.
    steps(20);
    EXPECT_EQ(frames, 5);
    EXPECT_EQ(log, std::vector<std::string>{"named"});
    o->node()->setActive(true);
    steps(4);
    EXPECT_EQ(frames, 5);  // a stopped routine does not come back
}

TEST_F(RoutineTest, NamedCallsCanBeCancelled) {
    Owner* o = make();
    o->invoke("a", 0.125, [&] { log.push_back("a"); });
    o->invoke("b", 0.125, [&] { log.push_back("b"); });
    EXPECT_TRUE(o->isInvoking("a"));
    o->cancelInvoke("a");
    EXPECT_FALSE(o->isInvoking("a"));
    steps(16);
    EXPECT_EQ(log, std::vector<std::string>{"b"});
}

TEST_F(RoutineTest, RoutineCanStopItselfAndDestroyItsOwner) {
    Owner* o = make();
    struct Self : Component {
        std::vector<std::string>* log;
        Routine run() {
            co_await WaitSeconds{0.125};
            node()->destroy();
            // Neither request cuts the running code short: the routine goes on to its next
            // co_await and ends there. The push in between reads a member, so the component has to
            // outlive destroy() for that long.
            stopAllRoutines();
            log->push_back("after-stop-request");
            co_await WaitSeconds{0.125};
            log->push_back("never");
        }
    };
    auto* s = o->node()->addComponent<Self>();
    s->log = &log;
    s->startRoutine(s->run());
    steps(64);
    EXPECT_EQ(log, std::vector<std::string>{"after-stop-request"});
}

TEST_F(RoutineTest, WaitUntilChecksEachFrame) {
    Owner* o = make();
    bool flag = false;
    struct W : Component {
        Routine run(bool* f, std::vector<std::string>* log) {
            co_await WaitUntil{[f] { return *f; }};
            log->push_back("go");
        }
    };
    auto* w = o->node()->addComponent<W>();
    w->startRoutine(w->run(&flag, &log));
    steps(10);
    EXPECT_TRUE(log.empty());
    flag = true;
    steps(1);
    EXPECT_EQ(log, std::vector<std::string>{"go"});
}

TEST_F(RoutineTest, PausedGameTimeHoldsGameWaitsButNotRealOnes) {
    Owner* o = make();
    struct R : Component {
        Routine run(std::vector<std::string>* log) {
            co_await WaitRealSeconds{0.25};
            log->push_back("real");
        }
    };
    auto* r = o->node()->addComponent<R>();
    o->startRoutine(o->waitThenLog(0.25, "game"));
    r->startRoutine(r->run(&log));
    // Set before any frame has passed, so the game wait has made no progress when the scale
    // returns to 1 and still needs its full 16 frames. The real wait ends halfway through the 32.
    Engine::get().setTimeScale(0);
    steps(32);
    EXPECT_EQ(log, std::vector<std::string>{"real"});
    Engine::get().setTimeScale(1);
    steps(16);
    EXPECT_EQ(log, (std::vector<std::string>{"real", "game"}));
}

/*
 * Moves tweens on frame by frame and compares values, callbacks and handle states with figures
 * worked out by hand. A frame lasts 1/64 s, so 64 steps make one second and the binary fractions
 * used for times come out exact. A tween is made by a Tweens call, set up through chained setters
 * and then driven by steps(). The Tween handle may be used after its tween has ended, when it
 * reports itself inactive and ignores calls. Delay and loops have to be set before the tween has
 * run.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/TweenTestSupport.h"
#include "engine/tween/NodeTweens.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenManager.h"

using namespace engine;
using enginetest::TweenTest;

namespace {

struct Widget : Component {
    float alpha = 1;
};

}  // namespace

TEST_F(TweenTest, RunsFromItsCreationFrameAndEndsExactlyOnTime) {
    Prop p;
    int completes = 0;
    Tween t = Tweens::to<float>(nullptr, p.get(), p.set(), 3.f, 1.f).onComplete([&] {
        ++completes;
        EXPECT_DOUBLE_EQ(now(), 1.0);
    });
    // Halfway, OutQuad gives 1 - (1 - 0.5)^2 = 0.75, so the value is 2.25 of 3.
    steps(32);
    EXPECT_FLOAT_EQ(p.value, 3.f * 0.75f);  // the default ease is OutQuad
    steps(31);
    EXPECT_EQ(completes, 0);
    EXPECT_TRUE(t.isPlaying());
    steps(1);
    EXPECT_EQ(completes, 1);
    EXPECT_EQ(p.value, 3.f);
    EXPECT_FALSE(t.isActive());  // auto-killed
    steps(4);
    EXPECT_EQ(completes, 1);
}

TEST_F(TweenTest, DelayIsConsumedExactlyAndStartValueIsReadAfterIt) {
    Prop p;
    double startedAt = -1;
    // The delay ends 1/256 s before the end of frame 16; that rest already moves the tween.
    Tweens::to<float>(nullptr, p.get(), p.set(), 10.f, 0.5f)
        .setEase(Ease::Linear)
        .setDelay(63.f / 256)
        .onStart([&] { startedAt = now(); });
    steps(8);
    p.value = 2;  // changed during the delay: the tween starts from here
    steps(8);
    EXPECT_DOUBLE_EQ(startedAt, 0.25);
    // The left-over 1/256 s is 1/128 of the 0.5 s duration, applied to the distance from 2 to 10.
    EXPECT_EQ(p.value, 2.f + 8.f / 128);
    steps(8);
    // Eight more frames are 32/256 s, which makes 33/256 s of movement, or 33/128 of the duration.
    EXPECT_EQ(p.value, 2.f + 8.f * 33 / 128);
}

TEST_F(TweenTest, LoopTypesGiveTheirValues) {
    struct Case {
        LoopType type;
        int loops;
        float at1_25, end;
    };
    // A quarter into the second loop, Restart is at 2.5 again, Yoyo is on its way back at 7.5, and
    // Incremental adds to the 10 already gained for 12.5. Yoyo ends at the start value after two
    // loops and at the target after three.
    const Case cases[] = {
        {LoopType::Restart, 2, 2.5f, 10.f},
        {LoopType::Yoyo, 2, 7.5f, 0.f},
        {LoopType::Yoyo, 3, 7.5f, 10.f},
        {LoopType::Incremental, 2, 12.5f, 20.f},
    };
    for (const Case& c : cases) {
        Engine::reset();
        Prop p;
        int stepCompletes = 0;
        Tween t = Tweens::to<float>(nullptr, p.get(), p.set(), 10.f, 1.f)
                      .setEase(Ease::Linear)
                      .setLoops(c.loops, c.type)
                      .onStepComplete([&] { ++stepCompletes; });
        steps(80);
        EXPECT_FLOAT_EQ(p.value, c.at1_25) << int(c.type);
        steps(64 * c.loops - 80);
        EXPECT_EQ(p.value, c.end) << int(c.type);
        EXPECT_EQ(stepCompletes, c.loops) << int(c.type);
        EXPECT_FALSE(t.isActive());
    }
}

TEST_F(TweenTest, YoyoRetracesTheEasedCurve) {
    Prop p;
    Tweens::to<float>(nullptr, p.get(), p.set(), 1.f, 1.f).setLoops(2, LoopType::Yoyo);
    steps(16);
    float forward = p.value;
    // That makes 112 frames, 1.75 s. The way back runs the same curve in reverse, so it is at
    // ease(0.25) = 0.4375 as in frame 16; easing the return afresh would give 1 - ease(0.75) =
    // 0.0625.
    steps(96);  // 0.25 s before the end of the second loop
    EXPECT_FLOAT_EQ(p.value, forward);
}

TEST_F(TweenTest, CompleteJumpsToTheEndOfTheLastLoopWithCallbacks) {
    Prop p;
    std::vector<std::string> log;
    Tween t = Tweens::to<float>(nullptr, p.get(), p.set(), 10.f, 1.f)
                  .setLoops(3, LoopType::Yoyo)
                  .onStepComplete([&] { log.push_back("step"); })
                  .onComplete([&] { log.push_back("done"); });
    steps(10);
    // Called in the first loop, it still reports the end of all three loops before the completion.
    // The third Yoyo loop runs forward, hence the value 10.
    t.complete();
    EXPECT_EQ(p.value, 10.f);
    EXPECT_EQ(log, (std::vector<std::string>{"step", "step", "step", "done"}));
    EXPECT_FALSE(t.isActive());
    // A dead handle takes every call quietly.
    t.complete();
    t.kill(true);
    t.restart();
    t.setEase("OutBack").setDelay(1).onComplete([&] { log.push_back("again"); }).playForward();
    steps(70);
    EXPECT_EQ(log.size(), 4u);
}

TEST_F(TweenTest, CompletingAnEndlessLoopEndsTheCurrentLoop) {
    Prop p;
    int completes = 0;
    Tween t = Tweens::to<float>(nullptr, p.get(), p.set(), 10.f, 1.f)
                  .setLoops(-1, LoopType::Yoyo)
                  .onComplete([&] { ++completes; });
    steps(80);  // in the second loop, on the way back
    // Without a last loop there is no total length, so complete() settles on the end of the loop
    // in progress. The second Yoyo loop ends where the tween began, at 0.
    EXPECT_TRUE(std::isinf(t.duration()));
    t.complete();
    EXPECT_EQ(p.value, 0.f);
    EXPECT_EQ(completes, 1);
    EXPECT_FALSE(t.isActive());
}

TEST_F(TweenTest, KillIsSilentUnlessAskedToComplete) {
    Prop a, b;
    int completes = 0;
    Tween ta =
        Tweens::to<float>(nullptr, a.get(), a.set(), 10.f, 1.f).onComplete([&] { ++completes; });
    Tween tb =
        Tweens::to<float>(nullptr, b.get(), b.set(), 10.f, 1.f).onComplete([&] { ++completes; });
    steps(16);
    float frozen = a.value;
    ta.kill();
    tb.kill(true);
    steps(64);
    EXPECT_EQ(a.value, frozen);
    EXPECT_EQ(b.value, 10.f);
    EXPECT_EQ(completes, 1);
    EXPECT_FALSE(ta.isActive());
    EXPECT_FALSE(tb.isActive());
}

TEST_F(TweenTest, IsTweeningAndKillByTarget) {
    Node* n = Node::create("n");
    Node* other = Node::create("other");
    Tween delayed = Tweens::moveLocalX(n, 5, 1).setDelay(0.5f);
    Tweens::scale(other, 2.f, 1);
    EXPECT_TRUE(Tweens::isTweening(n));  // waiting out its delay counts
    delayed.pause();
    EXPECT_FALSE(Tweens::isTweening(n));
    delayed.play();
    Tweens::scale(n, 3.f, 1);
    // The result counts the tweens stopped on this target: the delayed move and the scale.
    // Completing them puts their end values in place, though the move has not begun.
    EXPECT_EQ(Tweens::kill(n, true), 2);
    EXPECT_FALSE(Tweens::isTweening(n));
    EXPECT_EQ(n->localPosition().x, 5.f);  // completed through its delay
    EXPECT_EQ(n->localScale(), Vec3(3, 3, 3));
    EXPECT_TRUE(Tweens::isTweening(other));
    steps(64);
    EXPECT_FALSE(Tweens::isTweening(other));
    EXPECT_EQ(Tweens::kill(other), 0);
}

TEST_F(TweenTest, KillById) {
    Prop p, q;
    Tweens::to<float>(nullptr, p.get(), p.set(), 1.f, 1.f).setId("bar");
    Tweens::to<float>(nullptr, q.get(), q.set(), 1.f, 1.f).setId("other");
    EXPECT_EQ(Tweens::killById("bar"), 1);
    EXPECT_EQ(Tweens::killById("bar"), 0);
    steps(64);
    EXPECT_EQ(p.value, 0.f);
    EXPECT_EQ(q.value, 1.f);
}

// The widget's setter writes through a raw pointer, so the tween has to stop before the component
// goes; a later setter call would use a dangling pointer.
TEST_F(TweenTest, NoSetterRunsOnceTheTargetIsDestroyed) {
    Node* n = Node::create("n");
    auto* w = n->addComponent<Widget>();
    int nodeSets = 0, widgetSets = 0, completes = 0;
    Tween onNode = Tweens::to<float>(
                       n, [] { return 0.f; }, [&](float) { ++nodeSets; }, 1.f, 1.f)
                       .onComplete([&] { ++completes; });
    Tween onWidget = Tweens::to<float>(
                         w, [w] { return w->alpha; },
                         [w, &widgetSets](float a) {
                             w->alpha = a;
                             ++widgetSets;
                         },
                         0.f, 1.f)
                         .onComplete([&] { ++completes; });
    steps(8);
    int before = nodeSets;
    n->destroy();  // takes effect at the end of the next frame, but the tweens stop at once
    steps(1);
    EXPECT_EQ(nodeSets, before);
    EXPECT_EQ(widgetSets, before);
    EXPECT_FALSE(onNode.isActive());
    EXPECT_FALSE(onWidget.isActive());
    steps(64);
    EXPECT_EQ(completes, 0);
    onNode.complete();  // no-op on a dead tween: the setter still never runs
    EXPECT_EQ(nodeSets, before);
}

// The moved node stays alive. Destroying the owner, a component on another node, is what stops the
// tween where it stands.
TEST_F(TweenTest, ATweenStopsWithItsOwner) {
    Node* target = Node::create("target");
    Node* window = Node::create("window");
    auto* owner = window->addComponent<Widget>();
    Tween t = Tweens::moveLocalX(target, 10, 1).setOwner(owner);
    steps(8);
    float x = target->localPosition().x;
    owner->destroy();
    steps(8);
    EXPECT_EQ(target->localPosition().x, x);
    EXPECT_FALSE(t.isActive());
}

TEST_F(TweenTest, CreatedPausedThenPlayedForwardAndBackward) {
    Node* bg = Node::create("bg");
    bg->setLocalScale({0, 0, 0});
    std::vector<std::string> log;
    // One tween both shows and hides: auto-kill is off so that it can be played back after it has
    // ended, and onRewind reports the arrival at the start.
    Tween show = Tweens::scale(bg, 1.f, 0.5f)
                     .setEase(Ease::OutBack)
                     .setAutoKill(false)
                     .onComplete([&] { log.push_back("shown"); })
                     .onRewind([&] { log.push_back("hidden"); });
    show.pause();
    steps(16);
    EXPECT_EQ(bg->localScale(), Vec3(0, 0, 0));
    EXPECT_FALSE(show.isPlaying());

    show.playForward();
    steps(32);
    EXPECT_EQ(bg->localScale(), Vec3(1, 1, 1));
    EXPECT_EQ(log, std::vector<std::string>{"shown"});
    EXPECT_TRUE(show.isActive());  // kept after completing
    EXPECT_TRUE(show.isComplete());

    show.playBackwards();
    // An eighth of a second back from the end of 0.5 s leaves a progress of 0.75, where OutBack is
    // still above 1.
    steps(8);
    float back = bg->localScale().x;
    EXPECT_GT(back, 1.f);  // retracing the overshoot
    steps(24);
    EXPECT_EQ(bg->localScale(), Vec3(0, 0, 0));
    EXPECT_EQ(log, (std::vector<std::string>{"shown", "hidden"}));
    EXPECT_FALSE(show.isPlaying());

    show.playForward();
    steps(32);
    EXPECT_EQ(log, (std::vector<std::string>{"shown", "hidden", "shown"}));
}

TEST_F(TweenTest, RestartRewindsAndRunsTheDelayAgain) {
    Prop p;
    int starts = 0;
    // Auto-kill has to be off, because restart() does nothing on a killed tween. The first run
    // needs 0.75 s, 48 of the 64 frames.
    Tween t = Tweens::to<float>(nullptr, p.get(), p.set(), 8.f, 0.5f)
                  .setEase(Ease::Linear)
                  .setDelay(0.25f)
                  .setAutoKill(false)
                  .onStart([&] { ++starts; });
    steps(64);
    EXPECT_EQ(p.value, 8.f);
    t.restart();
    EXPECT_EQ(p.value, 0.f);
    // The delay uses up these 16 frames; the next 16 cover 0.25 s of the 0.5 s duration, half of
    // the way to 8. The restart does not report onStart again.
    steps(16);
    EXPECT_EQ(p.value, 0.f);
    steps(16);
    EXPECT_FLOAT_EQ(p.value, 4.f);
    EXPECT_EQ(starts, 1);
}

TEST_F(TweenTest, UnscaledTweensRunWhileGameTimeIsPaused) {
    Prop scaled, unscaled;
    Tweens::to<float>(nullptr, scaled.get(), scaled.set(), 1.f, 0.5f);
    Tweens::to<float>(nullptr, unscaled.get(), unscaled.set(), 1.f, 0.5f).setUpdate(true);
    Engine::get().setTimeScale(0);
    steps(32);
    EXPECT_EQ(scaled.value, 0.f);
    EXPECT_EQ(unscaled.value, 1.f);
    // At double speed 16 frames are worth 0.5 s, enough for the tween that stood still before.
    Engine::get().setTimeScale(2);
    steps(16);
    EXPECT_EQ(scaled.value, 1.f);
}

TEST_F(TweenTest, FromJumpsNowAndRelativeAddsToTheStart) {
    Node* n = Node::create("n");
    n->setLocalPosition({1, 2, 0});
    // from() swaps the ends: y jumps to 400 at once and travels back to 2, the value it had.
    Tweens::moveLocalY(n, 400, 0.5f).from();
    EXPECT_EQ(n->localPosition().y, 400.f);
    // Starts when the first has ended, from the x set here.
    Tween up = Tweens::moveBy(n, {10, 0, 0}, 0.5f).setDelay(0.5f);
    n->setLocalPosition({5, n->localPosition().y, 0});
    steps(64);
    EXPECT_EQ(n->localPosition(), Vec3(15, 2, 0));
    EXPECT_FALSE(up.isActive());

    Node* m = Node::create("m");
    m->setLocalPosition({0, 100, 0});
    // setRelative() comes first because from() jumps at once and needs to know that 50 is an
    // offset.
    Tweens::moveLocalY(m, 50, 0.5f).setRelative().from();  // from 150 back to 100
    EXPECT_EQ(m->localPosition().y, 150.f);
    steps(32);
    EXPECT_EQ(m->localPosition().y, 100.f);
}

TEST_F(TweenTest, ValueTweensReportEveryFrameAndEndOnTheTarget) {
    std::vector<int> seen;
    Tweens::value<int>(nullptr, 0, 10, 0.25f, [&](int v) {
        seen.push_back(v);
    }).setEase(Ease::Linear);
    steps(16);
    // 0.25 s are 16 frames with one report each. Index 7 is the eighth frame, halfway from 0 to
    // 10.
    ASSERT_EQ(seen.size(), 16u);
    EXPECT_EQ(seen[7], 5);
    EXPECT_EQ(seen.back(), 10);

    Color c{1, 0.5f, 0.25f, 1};
    Tweens::fade(
        nullptr, [&] { return c; }, [&](Color v) { c = v; }, 0.f, 0.5f);
    steps(32);
    EXPECT_EQ(c, Color(1, 0.5f, 0.25f, 0));
}

TEST_F(TweenTest, ZeroDurationTweenCompletesInItsFirstFrame) {
    std::vector<float> seen;
    int completes = 0;
    Tweens::value<float>(nullptr, 3, 7, 0, [&](float v) { seen.push_back(v); }).onComplete([&] {
        ++completes;
    });
    // No game time passes, yet the tween ends, as a zero duration leaves nothing to wait for. The
    // setter runs once, with the end value 7, and the 3 is not reported.
    Engine::get().setTimeScale(0);
    steps(1);
    EXPECT_EQ(seen, std::vector<float>{7});
    EXPECT_EQ(completes, 1);
}

TEST_F(TweenTest, TimingSettingsAndUnknownEasesAreRefusedWithAWarning) {
    Prop p;
    Tween t = Tweens::to<float>(nullptr, p.get(), p.set(), 1.f, 1.f).setEase("Wobbly");
    EXPECT_EQ(warnings.lines().size(), 1u);
    steps(32);
    EXPECT_FLOAT_EQ(p.value, 0.75f);  // still the default ease
    // The tween has run by now, so both settings are refused with one warning each, and its length
    // stays 1 s.
    t.setDelay(5).setLoops(3);
    EXPECT_EQ(warnings.lines().size(), 3u);
    EXPECT_DOUBLE_EQ(t.duration(), 1.0);
}

TEST_F(TweenTest, AThrowingCallbackIsReportedAndTheOthersRun) {
    std::string reported;
    Engine::get().onUncaughtError = [&](const std::string& s) { reported = s; };
    Prop a, b;
    int completes = 0;
    Tweens::to<float>(nullptr, a.get(), a.set(), 1.f, 0.25f).onComplete([] {
        throw std::runtime_error("boom");
    });
    Tweens::to<float>(nullptr, b.get(), b.set(), 1.f, 0.25f).onComplete([&] { ++completes; });
    steps(16);
    // The handler refers to a local string, so it is taken off before the test returns.
    Engine::get().onUncaughtError = nullptr;
    EXPECT_EQ(reported, "boom");
    EXPECT_EQ(completes, 1);
    EXPECT_EQ(b.value, 1.f);
}

TEST_F(TweenTest, TweensMadeByACallbackStartNextFrameAndResetDropsAll) {
    Prop p, q;
    Tween second;
    Tweens::to<float>(nullptr, p.get(), p.set(), 1.f, 0.25f).onComplete([&] {
        second = Tweens::to<float>(nullptr, q.get(), q.set(), 1.f, 0.25f).setEase(Ease::Linear);
    });
    steps(16);
    // The new tween is made during frame 16 and does not move in it, so its setter has not run.
    // After frame 17 it has 1/64 s of 0.25 s behind it, 0.0625 of the way.
    EXPECT_EQ(q.sets, 0);
    steps(1);
    EXPECT_FLOAT_EQ(q.value, 0.0625f);
    Engine::reset();
    EXPECT_FALSE(second.isActive());
    EXPECT_EQ(TweenManager::get().count(), 0u);
    // The manager comes back with the next tween.
    Prop r;
    Tweens::to<float>(nullptr, r.get(), r.set(), 1.f, 0.25f);
    steps(16);
    EXPECT_EQ(r.value, 1.f);
}

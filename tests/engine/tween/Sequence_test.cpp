/*
 * Covers sequences, which place tweens, delays and callbacks on one timeline and play them as a
 * unit. Each test builds a timeline, advances it in frames and compares callback order, callback
 * times and node values with hand-worked results. Callbacks mostly append to local logs captured
 * by reference, so those locals must outlive the stepping. Building has to be finished before the
 * first step, since a running sequence refuses further children.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/TweenTestSupport.h"
#include "engine/tween/NodeTweens.h"
#include "engine/tween/Sequence.h"

using namespace engine;
using enginetest::TweenTest;

namespace {

// frameOf rounds up, because an event is seen in the first frame at or after its time: 0.1 s is
// 6.4 frames, so frame 7. The small subtraction keeps a product such as 16.0000000001 from being
// pushed on to frame 17.
class SequenceTest : public TweenTest {
  protected:
    // The frame in which game time first reaches t (frames of exactly 1/64 s).
    static int frameOf(double t) { return static_cast<int>(std::ceil(t * 64 - 1e-9)); }
    // Can be compared with frameOf only while frame count and game time both start from zero in
    // the test.
    int frame() const { return static_cast<int>(Engine::get().frameCount()); }
};

}  // namespace

TEST_F(SequenceTest, DecimalDurationsEndInTheFrameOfTheirNominalSum) {
    // 0.05f is a little over 0.05 s; five of them still end at 0.25 s, frame 16.
    Node* n = Node::create("n");
    Sequence s = Tweens::sequence();
    for (int i = 0; i < 5; ++i) s.append(Tweens::moveLocalX(n, float(i + 1), 0.05f));
    int seqEnd = -1, single = -1, delayed = -1;
    s.onComplete([&] { seqEnd = frame(); });
    Tweens::moveLocalY(n, 1, 0.1f).onComplete([&] { single = frame(); });
    // Uses a node of its own so that it doesn't write the same x as the sequence. Delay and
    // duration add up to 0.25 s, again frame 16, although neither is exact in binary.
    Tweens::moveLocalX(Node::create("m"), 1, 0.15f).setDelay(0.1f).onComplete([&] {
        delayed = frame();
    });
    steps(20);
    EXPECT_EQ(seqEnd, 16);
    EXPECT_EQ(single, frameOf(0.1));
    EXPECT_EQ(delayed, 16);
    EXPECT_FLOAT_EQ(n->localPosition().x, 5);
}

TEST_F(SequenceTest, ManyShortTweensEndAtTheirSummedDurationWithoutDrift) {
    // 3/256 s each: shorter than a frame and never on a frame boundary pattern of their own.
    constexpr double kStep = 3.0 / 256;
    Node* n = Node::create("n");
    Sequence s = Tweens::sequence();
    std::vector<int> order, frames;
    // Each callback copies i, since the loop variable is gone by the time it fires, and reaches
    // the logs by reference.
    for (int i = 0; i < 100; ++i)
        s.append(Tweens::moveLocalX(n, static_cast<float>(i + 1), static_cast<float>(kStep))
                     .setEase(Ease::Linear)
                     .onComplete([&, i] {
                         order.push_back(i);
                         frames.push_back(frame());
                     }));
    int endFrame = -1;
    s.onComplete([&] { endFrame = frame(); });
    EXPECT_DOUBLE_EQ(s.duration(), 100 * kStep);
    steps(100);
    ASSERT_EQ(order.size(), 100u);
    for (int i = 0; i < 100; ++i) {
        EXPECT_EQ(order[i], i);
        // One tween lasts 0.75 of a frame. The first four end at 0.75, 1.5, 2.25 and 3 frames, so
        // they are seen in frames 1, 2, 3 and 3: two completions can share a frame.
        EXPECT_EQ(frames[i], frameOf((i + 1) * kStep)) << i;
    }
    EXPECT_EQ(endFrame, frameOf(100 * kStep));  // 75, not one frame per tween
    EXPECT_EQ(n->localPosition().x, 100.f);
    EXPECT_FALSE(s.isActive());
}

TEST_F(SequenceTest, AppendJoinInsertIntervalAndCallbacksPlaceOnOneTimeline) {
    Node* n = Node::create("n");
    std::vector<std::pair<std::string, double>> log;
    // Copies the label into the returned callback and reads the time when it fires, not when it is
    // built.
    auto note = [&](std::string what) { return [&, what] { log.emplace_back(what, now()); }; };
    Sequence s = Tweens::sequence();
    // Resulting spans: a runs 0 to 0.5, b joins it at 0 and ends at 0.25, c follows from 0.5 to 1,
    // and d is placed at 0.25 and ends at 0.75. The interval then moves the end to 1.25, where cb
    // is put.
    s.append(Tweens::moveLocalX(n, 1, 0.5f).onComplete(note("a")))
        .join(Tweens::moveLocalY(n, 1, 0.25f).onComplete(note("b")))
        .append(Tweens::scaleX(n, 2, 0.5f).onComplete(note("c")))
        .insert(0.25f, Tweens::rotateZ(n, 90, 0.5f).onComplete(note("d")))
        .appendInterval(0.25f)
        .appendCallback(note("cb"))
        .insertCallback(0, note("first"));
    s.onComplete(note("seq"));
    EXPECT_DOUBLE_EQ(s.duration(), 1.25);
    steps(100);
    // The callback at time 0 is seen in the first frame, hence 1/64. At 1.25 the child callback
    // comes before the sequence's own completion.
    const std::vector<std::pair<std::string, double>> expected = {
        {"first", 1.0 / 64}, {"b", 0.25},  {"a", 0.5},    {"d", 0.75},
        {"c", 1.0},          {"cb", 1.25}, {"seq", 1.25},
    };
    EXPECT_EQ(log, expected);
}

TEST_F(SequenceTest, CompletionsWithinOneFrameFireInTheOrderOfTheirTimes) {
    Node* n = Node::create("n");
    std::vector<std::string> log;
    Sequence s = Tweens::sequence();
    // The long tween is added first but ends at 1.0, after the short one at 0.5 + 0.375 = 0.875.
    // Order must follow end times, not insertion; the callback at 1.0 shares its time with the
    // long tween and comes after it.
    s.insert(0, Tweens::moveLocalX(n, 1, 1).onComplete([&] { log.push_back("long"); }))
        .insert(0.5f, Tweens::moveLocalY(n, 1, 0.375f).onComplete([&] { log.push_back("short"); }))
        .appendCallback([&] { log.push_back("end"); });
    steps(2, 0.5);  // the second frame crosses 0.875 and 1.0
    EXPECT_EQ(log, (std::vector<std::string>{"short", "long", "end"}));
}

TEST_F(SequenceTest, ChainedTweensStartFromWhereThePreviousLeft) {
    Node* marker = Node::create("marker");
    Sequence s = Tweens::sequence();
    s.append(Tweens::scale(marker, Vec3{1.5f, 1.5f, 0}, 0.25f).setEase(Ease::Linear))
        .append(Tweens::scale(marker, Vec3{1, 1, 1}, 0.25f).setEase(Ease::Linear));
    // 24 frames are 0.375 s, halfway through the second tween: x is between 1.5 and 1, z between 0
    // and 1. This holds only if the second tween reads its start when it begins, not when it is
    // created.
    steps(24);
    EXPECT_FLOAT_EQ(marker->localScale().x, 1.25f);
    EXPECT_FLOAT_EQ(marker->localScale().z, 0.5f);
    steps(8);
    EXPECT_EQ(marker->localScale(), Vec3(1, 1, 1));
}

TEST_F(SequenceTest, RestartLoopsReplayTheTimelineAndItsCallbacks) {
    Node* hint = Node::create("hint");
    std::vector<double> atStart;
    Sequence s = Tweens::sequence();
    s.appendInterval(1)
        .append(Tweens::rotateZ(hint, -10, 0.25f).setEase(Ease::Linear))
        .append(Tweens::rotateZ(hint, 0, 0.25f).setEase(Ease::Linear))
        .append(Tweens::rotateZ(hint, 10, 0.25f).setEase(Ease::Linear))
        .append(Tweens::rotateZ(hint, 0, 0.25f).setEase(Ease::Linear))
        .insertCallback(0, [&] { atStart.push_back(now()); });
    s.setLoops(-1);
    struct Probe {
        int frames;
        float angle;
    };
    // A loop lasts 2 s, or 128 frames. The first six probes add up to that, with the fourth
    // halfway from 0 to 10. The last lands at 208 frames, 1.25 s into the second loop, where the
    // angle is -10 again.
    const Probe probes[] = {{64, 0}, {16, -10}, {16, 0}, {8, 5}, {8, 10}, {16, 0}, {80, -10}};
    for (const Probe& p : probes) {
        steps(p.frames);
        EXPECT_FLOAT_EQ(hint->localRotationZ(), p.angle) << now();
    }
    EXPECT_EQ(atStart, (std::vector<double>{1.0 / 64, 2.0}));  // each loop, on the frame it begins
    EXPECT_TRUE(s.isPlaying());
}

TEST_F(SequenceTest, YoyoLoopsRunTheTimelineBackwards) {
    Node* n = Node::create("n");
    std::vector<std::string> log;
    Sequence s = Tweens::sequence();
    s.append(Tweens::moveLocalX(n, 10, 1).setEase(Ease::Linear))
        .append(Tweens::moveLocalX(n, 20, 1).setEase(Ease::Linear))
        .appendCallback([&] { log.push_back("end"); });
    s.setLoops(2, LoopType::Yoyo).onComplete([&] { log.push_back("done"); });
    // Elapsed times are 1.5, 2.5, 3.5 and 4 s. The timeline turns round at 2 s, so 2.5 s mirrors
    // 1.5 s and both read 15.
    const std::pair<int, float> probes[] = {{96, 15}, {64, 15}, {64, 5}, {32, 0}};
    for (auto [frames, x] : probes) {
        steps(frames);
        EXPECT_FLOAT_EQ(n->localPosition().x, x) << now();
    }
    // The callback at the turning point fires once and is not repeated on the way back.
    EXPECT_EQ(log, (std::vector<std::string>{"end", "done"}));
}

TEST_F(SequenceTest, CompleteRunsEveryChildToItsEndInOrder) {
    Node* n = Node::create("n");
    std::vector<std::string> log;
    Sequence s = Tweens::sequence();
    s.append(Tweens::moveLocalX(n, 3, 1).onComplete([&] { log.push_back("x"); }))
        .appendCallback([&] { log.push_back("cb"); })
        .append(Tweens::scale(n, 2.f, 1).onComplete([&] { log.push_back("scale"); }));
    s.onComplete([&] { log.push_back("seq"); });
    steps(4);
    // Only 4 frames have run, so the first child is barely under way and the scale hasn't begun.
    // Completing must still pass through each child in timeline order, with its callbacks, before
    // the sequence reports its own end.
    s.complete();
    EXPECT_EQ(log, (std::vector<std::string>{"x", "cb", "scale", "seq"}));
    EXPECT_EQ(n->localPosition().x, 3.f);
    EXPECT_EQ(n->localScale(), Vec3(2, 2, 2));
    EXPECT_FALSE(s.isActive());
}

TEST_F(SequenceTest, AChildWhoseTargetDiesStopsWhileTheRestGoesOn) {
    Node* a = Node::create("a");
    Node* b = Node::create("b");
    int aSets = 0;
    Sequence s = Tweens::sequence();
    // The setter only counts its calls and never touches the node, so the count shows whether the
    // tween still runs after its target is gone.
    s.append(Tweens::to<float>(
                 a, [] { return 0.f; }, [&](float) { ++aSets; }, 1.f, 1.f))
        .join(Tweens::moveLocalX(b, 8, 1).setEase(Ease::Linear));
    steps(16);
    int before = aSets;
    a->destroy();
    EXPECT_TRUE(Tweens::isTweening(b));
    steps(48);
    EXPECT_EQ(aSets, before);
    // 16 + 48 frames make the full second, so the surviving child arrives on schedule and the
    // sequence still finishes.
    EXPECT_EQ(b->localPosition().x, 8.f);
    EXPECT_FALSE(s.isActive());
}

TEST_F(SequenceTest, KillByTargetReachesIntoSequences) {
    Node* card = Node::create("card");
    Node* other = Node::create("other");
    Sequence s = Tweens::sequence();
    s.append(Tweens::scale(card, 0.5f, 1)).join(Tweens::scale(other, 0.5f, 1));
    steps(8);
    EXPECT_TRUE(Tweens::isTweening(card));
    // The flag makes the killed tween jump to its end value first, and the result counts the
    // tweens killed: one child, not the whole sequence.
    EXPECT_EQ(Tweens::kill(card, true), 1);
    EXPECT_EQ(card->localScale(), Vec3(0.5f, 0.5f, 0.5f));
    EXPECT_FALSE(Tweens::isTweening(card));
    EXPECT_TRUE(Tweens::isTweening(other));
    // Moves the scale off the tween's end value, so that any later write by the killed child would
    // show up.
    card->setLocalScale({1, 1, 1});
    steps(56);
    EXPECT_EQ(card->localScale(), Vec3(1, 1, 1));  // the killed child no longer writes
    EXPECT_EQ(other->localScale(), Vec3(0.5f, 0.5f, 0.5f));
}

TEST_F(SequenceTest, NestedSequencesAndDelaysAddUp) {
    Node* n = Node::create("n");
    Sequence inner = Tweens::sequence();
    inner.append(Tweens::moveLocalX(n, 1, 0.25f)).append(Tweens::moveLocalX(n, 2, 0.25f));
    // The delay is set before nesting and counts towards the child's length: 0.25 + 0.5 = 0.75.
    inner.setDelay(0.25f);
    Sequence outer = Tweens::sequence();
    double innerDone = -1, outerDone = -1;
    inner.onComplete([&] { innerDone = now(); });
    outer.append(Tweens::moveLocalY(n, 1, 0.5f))
        .append(inner)
        .append(Tweens::moveLocalY(n, 0, 0.5f).setDelay(0.125f));
    outer.onComplete([&] { outerDone = now(); });
    // The inner sequence takes 0.5 to 1.25, and the last tween adds its own delay of 0.125 to its
    // 0.5, ending at 1.875.
    EXPECT_DOUBLE_EQ(outer.duration(), 0.5 + 0.75 + 0.625);
    steps(200);
    EXPECT_DOUBLE_EQ(innerDone, 1.25);
    EXPECT_DOUBLE_EQ(outerDone, 1.875);
    EXPECT_EQ(n->localPosition(), Vec3(2, 0, 0));
}

TEST_F(SequenceTest, PlayedBackwardsItUndoesItsChildrenInReverse) {
    Node* n = Node::create("n");
    std::vector<std::string> log;
    Sequence s = Tweens::sequence();
    s.append(Tweens::moveLocalX(n, 10, 0.5f).onRewind([&] {
         log.push_back("x back");
     })).append(Tweens::moveLocalY(n, 10, 0.5f).onRewind([&] { log.push_back("y back"); }));
    // Without this the sequence would be gone once it reached its end, with nothing left to play
    // backwards.
    s.setAutoKill(false).onRewind([&] { log.push_back("seq back"); });
    steps(64);
    EXPECT_EQ(n->localPosition(), Vec3(10, 10, 0));
    s.playBackwards();
    // Half of the way back undoes only the second child, so y returns to 0 while x stays at 10.
    steps(32);
    EXPECT_EQ(n->localPosition(), Vec3(10, 0, 0));
    steps(32);
    EXPECT_EQ(n->localPosition(), Vec3(0, 0, 0));
    EXPECT_EQ(log, (std::vector<std::string>{"y back", "x back", "seq back"}));
}

TEST_F(SequenceTest, ASequenceThatRunsOrIsNestedTakesNothingMore) {
    Node* n = Node::create("n");
    Sequence s = Tweens::sequence();
    s.append(Tweens::moveLocalX(n, 1, 0.5f));
    steps(1);
    Tween late = Tweens::moveLocalY(n, 5, 0.25f);
    // One step has started the sequence, so this is refused with a warning and the duration stays
    // 0.5. The tween isn't lost: it plays by itself and reaches 5 after its 16 frames.
    s.append(late);
    EXPECT_EQ(warnings.lines().size(), 1u);
    EXPECT_DOUBLE_EQ(s.duration(), 0.5);
    steps(16);
    EXPECT_EQ(n->localPosition().y, 5.f);  // refused, so it ran on its own

    Sequence outer = Tweens::sequence();
    Sequence inner = Tweens::sequence();
    outer.append(inner);
    // Once nested, the inner sequence is closed to additions, as its length is already placed in
    // the outer one. Appending a sequence to itself is refused too. Each refusal adds one warning,
    // 3 in total with the earlier one, and the outer duration stays 0.
    inner.appendInterval(1);
    outer.append(outer);
    EXPECT_EQ(warnings.lines().size(), 3u);
    EXPECT_DOUBLE_EQ(outer.duration(), 0.0);
}

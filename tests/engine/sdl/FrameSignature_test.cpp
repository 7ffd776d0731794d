/*
 * Checks that the renderer, run as a system in the engine's render phase, draws a frame when
 * something has changed and otherwise leaves the last picture standing. SetUp registers the
 * renderer and has one frame drawn, so a test begins with a scene at rest. drawnOf steps the
 * engine and reports how many of those frames were drawn, which the tests compare with the number
 * a change, tween, routine or animation should cost.
 */
#include "engine/sdl/FrameSignature.h"

#include <functional>
#include <string>

#include "../ui/UiTestSupport.h"
#include "engine/anim/ParticleEffect.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/scene/Routine.h"
#include "engine/sdl/OffscreenTarget.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"

using namespace engine;

namespace {

const Color kRed{1, 0, 0, 1}, kGreen{0, 1, 0, 1};

// Waits, then recolours its image: a routine that changes the picture only when it is due.
struct LateRecolour : Component {
    // Has to be set before the wait ends, when run writes through it.
    Image* target = nullptr;
    Routine run(double seconds) {
        co_await WaitSeconds{seconds};
        target->color = kGreen;
    }
};

// The renderer as the frame loop runs it: each stepped frame ends with its render phase, which
// draws only what changed.
class FrameRestTest : public uitest::UiTest {
  protected:
    void SetUp() override {
        UiTest::SetUp();
        ASSERT_TRUE(target_.ok());
        Engine::get().addSystem(Phase::Render, &renderer());
        root_ = canvas("Canvas");
        image_ = image("Panel", root_, {200, 100}, {-200, 0});
        image_->color = kRed;
        Node* label = box("Label", root_, {200, 40}, {200, 0});
        text_ = label->addComponent<Text>();
        text_->text = "Score 1";
        // Uses up the draw that a new scene needs, so that later counts start from a scene at
        // rest.
        steps(1);
        ASSERT_TRUE(renderer().drewLastFrame()) << "the first frame is drawn";
    }
    void TearDown() override {
        // The engine was given a plain pointer to a renderer that target_ owns, so it is taken out
        // before the fixture's members are destroyed.
        Engine::get().removeSystem(&renderer());
        UiTest::TearDown();
    }
    Renderer& renderer() { return target_.renderer(); }
    // How many of the next n frames were drawn.
    int drawnOf(int n) {
        // framesDrawn() is a running total, so the difference across the steps is what counts.
        uint64_t before = renderer().framesDrawn();
        steps(n);
        return static_cast<int>(renderer().framesDrawn() - before);
    }
    Color shown(float x, float y) { return renderer().pixel(px(x, y)).value_or(Color::clear()); }

    OffscreenTarget target_{960, 540};
    Node* root_ = nullptr;
    Image* image_ = nullptr;
    Text* text_ = nullptr;
};

TEST_F(FrameRestTest, AnUnchangedSceneIsNotDrawnAgainAndTheOutputKeepsItsPicture) {
    EXPECT_EQ(drawnOf(30), 0);
    EXPECT_FALSE(renderer().drewLastFrame());
    Color c = shown(-200, 0);
    EXPECT_NEAR(c.r, 1, 0.02f);
    EXPECT_NEAR(c.g, 0, 0.02f);
}

// Each change is drawn in the frame it happens, once; then the scene rests again. The cases
// run in turn on one scene.
TEST_F(FrameRestTest, EachKindOfChangeIsDrawnOnceThenTheSceneRests) {
    struct Case {
        const char* what;
        std::function<void()> change;
    };
    // The order matters: the text is edited before it is disabled, and the image is recoloured,
    // moved and turned before its node goes inactive, so that each edit is made to a graphic that
    // still shows.
    const Case cases[] = {
        {"a colour written directly", [this] { image_->color = kGreen; }},
        {"a text of the same length and width", [this] { text_->text = "Score 7"; }},
        {"a sprite", [this] { image_->sprite = "Sprite/no_such_icon"; }},
        {"a disabled graphic", [this] { text_->setEnabled(false); }},
        {"a move",
         [this] {
             image_->rectTransform()->setAnchoredPosition({0, 50});
         }},
        {"a turn", [this] { image_->node()->setLocalRotationZ(30); }},
        {"a node going inactive", [this] { image_->node()->setActive(false); }},
        {"a new node",
         [this] {
             image("New", root_, {10, 10});
         }},
        {"a pointer moving",
         [] {
             Input::feedPointerMove({10, 10});
         }},
        {"a resized output",
         [this] {
             // This is the size target_ was made with, so the call itself has to bring about the
             // draw.
             renderer().setViewport(Letterbox::fit(960, 540, {960, 540}), 960, 540);
         }},
        {"a lost picture", [this] { renderer().invalidate(); }},
        {"a frame drawn outside the loop", [this] { renderer().render(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Shows that the scene is at rest, so the draw that follows can be put down to the change.
        ASSERT_EQ(drawnOf(3), 0);
        c.change();
        steps(1);
        EXPECT_TRUE(renderer().drewLastFrame());
        EXPECT_EQ(drawnOf(3), 0) << "and rests after";
    }
}

TEST_F(FrameRestTest, TheDrawnChangeIsWhatTheOutputShows) {
    image_->color = kGreen;
    steps(1);
    EXPECT_EQ(drawnOf(5), 0);
    Color c = shown(-200, 0);
    EXPECT_NEAR(c.r, 0, 0.02f);
    EXPECT_NEAR(c.g, 1, 0.02f);
}

TEST_F(FrameRestTest, ARunningTweenDrawsEveryFrameUntilItEnds) {
    Tweens::fade(image_, 0, 0.5f);
    EXPECT_EQ(drawnOf(16), 16);
    // The tween of half a second lasts 32 frames; 16 + 32 = 48 steps go well past it.
    steps(32);  // past its end
    EXPECT_EQ(drawnOf(10), 0);
}

TEST_F(FrameRestTest, ARoutineWaitingOnTimeRedrawsOnlyWhenItActs) {
    auto* late = root_->addComponent<LateRecolour>();
    late->target = image_;
    late->startRoutine(late->run(0.5));
    EXPECT_EQ(drawnOf(16), 0) << "a quarter second of waiting changes nothing";
    // The wait of 0.5 ends on frame 32, the 16th of this stretch; the other 31 frames stay
    // undrawn.
    EXPECT_EQ(drawnOf(32), 1) << "the recolour when it is due";
    EXPECT_EQ(drawnOf(10), 0);
}

TEST_F(FrameRestTest, PlayingAnimationsDrawEveryFrameAndRestOnceStopped) {
    Node* sk = box("Skeleton", root_, {100, 100}, {0, -150});
    auto* anim = sk->addComponent<SkeletonAnimation>();
    anim->dataPath = "SpintAnimaton/none";
    anim->setAnimation(0, "idle", true);
    Node* fx = box("Fx", root_, {10, 10}, {300, 150});
    auto* effect = fx->addComponent<ParticleEffect>();
    effect->duration = 1;
    effect->loop = true;
    steps(2);
    EXPECT_EQ(drawnOf(10), 10);
    // Takes away one of the two animations, so the draws that go on are due to the effect.
    sk->setActive(false);
    EXPECT_EQ(drawnOf(10), 10) << "the effect still plays";
    effect->stop();
    // Lets the frame without the particles be drawn before the undrawn frames are counted.
    steps(1);
    EXPECT_EQ(drawnOf(10), 0);
}

}  // namespace

/*
 * Draws scenes through the renderer into a recorder and checks what was recorded.
 * replaytest::expectReplayMatches takes a target and hands back its recording, whose calls opsOf
 * reduces to the set of operations that occurred. One scene mixes many kinds of draw, one uses a
 * target wider than the canvas, and the last test sets and unsets the recorder by hand to see
 * which frames it takes in.
 */
#include "engine/sdl/DrawRecorder.h"

#include <SDL.h>

#include <algorithm>
#include <set>

#include "OffscreenFixture.h"
#include "engine/anim/ParticleEffect.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/base/Resources.h"
#include "engine/sdl/OffscreenTarget.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/Text.h"
#include "support/ReplayCheck.h"

using namespace engine;

namespace {

using Op = DrawRecorder::Op;

class DrawRecorderTest : public offscreentest::OffscreenTest {
  protected:
    // A set drops order and repeats, so the tests ask whether an operation occurs at all, not how
    // often or when.
    static std::set<Op> opsOf(const DrawRecorder& r) {
        std::set<Op> ops;
        for (const DrawRecorder::Call& c : r.calls()) ops.insert(c.op);
        return ops;
    }
};

}  // namespace

// Every kind of draw the renderer makes: pictures tinted and faded, placeholders, plain fills
// opaque and blended, a turned image (geometry), plain, outlined and turned text, a mask's clip,
// a faded group, a skeleton's glow, rays and banner, and a particle burst's twinkles.
TEST_F(DrawRecorderTest, AReplayedFrameLeavesTheSamePixelsAsTheDrawnOne) {
    putPng("Sprite/pic.png", 16, 16, {200, 100, 50, 255});
    putPng("Sprite/half.png", 8, 8, {40, 200, 90, 128});
    Node* root = canvas("Canvas");
    image("Pic", root, {120, 60}, {-300, 150})->sprite = "Sprite/pic";
    Image* tinted = image("Tinted", root, {80, 80}, {-150, 150});
    tinted->sprite = "Sprite/half";
    tinted->color = {1, 0.5f, 0.8f, 0.7f};
    // No file of this name is put in the data folder, which is what leads to a placeholder.
    image("Placeholder", root, {90, 50}, {0, 150})->sprite = "Sprite/no_such_icon";
    image("Opaque", root, {60, 60}, {120, 150})->color = {0.2f, 0.4f, 0.9f, 1};
    image("Blended", root, {60, 60}, {150, 170})->color = {0.9f, 0.2f, 0.1f, 0.5f};
    Image* turned = image("Turned", root, {100, 40}, {300, 150});
    turned->sprite = "Sprite/pic";
    turned->node()->setLocalRotationZ(30);

    Node* label = box("Label", root, {400, 60}, {-200, 0});
    auto* text = label->addComponent<Text>();
    text->text = "<color=#FF0000>BIN</color>GO 75";
    text->fontSize = 36;
    text->alignment = TextAnchor::MiddleCenter;
    Node* outlined = box("Outlined", root, {300, 60}, {200, 0});
    auto* rim = outlined->addComponent<Text>();
    rim->text = "WIN";
    rim->fontSize = 40;
    rim->outline = true;
    rim->outlineDistance = {2, -2};
    outlined->setLocalRotationZ(-12);

    Image* mask = image("Mask", root, {100, 100}, {-300, -150});
    // The mask's own picture is hidden but still clips: of the 400 wide child below, the middle
    // 100 remain.
    mask->node()->addComponent<Mask>()->showMaskGraphic = false;
    image("Wide", mask->node(), {400, 60}, {0, 0})->color = {1, 1, 0, 1};
    Node* group = box("Group", root, {200, 200}, {0, -150});
    group->addComponent<CanvasGroup>()->alpha = 0.5f;
    image("Faded", group, {100, 100})->sprite = "Sprite/pic";

    auto* anim = box("Skeleton", root, {100, 100}, {200, -150})->addComponent<SkeletonAnimation>();
    anim->dataPath = "SpintAnimaton/none";
    auto* burst = box("Fx", root, {10, 10}, {380, -180})->addComponent<ParticleEffect>();
    burst->duration = 1;
    burst->loop = true;
    steps(2);
    anim->setAnimation(0, "win", false);
    steps(10);

    DrawRecorder recording = replaytest::expectReplayMatches(target_, "every kind of draw");
    const std::set<Op> ops = opsOf(recording);
    // Clear is left out because a 960 x 540 target has no bars beside the canvas; the letterbox
    // test looks for it.
    for (Op op : {Op::Viewport, Op::ClipRect, Op::DrawColor, Op::DrawBlend, Op::FillRect,
                  Op::ColorMod, Op::AlphaMod, Op::Copy, Op::Geometry})
        EXPECT_TRUE(ops.count(op)) << "the scene makes call " << static_cast<int>(op);
}

TEST_F(DrawRecorderTest, LetterboxBarsAreClearedAndReplayed) {
    // At 540 high the 960 wide canvas fits at scale 1, which leaves 1200 - 960 = 240 pixels of
    // width for the bars.
    OffscreenTarget wide(1200, 540);
    ASSERT_TRUE(wide.ok());
    image("Backdrop", canvas("Canvas"), {960, 540})->color = {0.3f, 0.6f, 0.3f, 1};
    DrawRecorder recording = replaytest::expectReplayMatches(wide, "a letterboxed frame");
    EXPECT_TRUE(opsOf(recording).count(Op::Clear)) << "the bars beside the canvas";
}

TEST_F(DrawRecorderTest, RecordsOnlyWhileSetAndStartsOverWhenCleared) {
    image("Plain", canvas("Canvas"), {100, 100})->color = {1, 0, 0, 1};
    DrawRecorder recording;
    target_.renderer().render();
    EXPECT_TRUE(recording.empty());
    target_.renderer().setRecorder(&recording);
    target_.renderer().render();
    // The scene does not change between the renders, so two frames make exactly twice this many
    // calls. render() called directly draws even an unchanged scene.
    const size_t one = recording.calls().size();
    target_.renderer().render();
    EXPECT_EQ(recording.calls().size(), 2 * one) << "frames drawn while set are appended";
    // Unsetting also leaves the renderer without a pointer to this local recorder, which dies
    // before the fixture's target does.
    target_.renderer().setRecorder(nullptr);
    target_.renderer().render();
    EXPECT_EQ(recording.calls().size(), 2 * one) << "nothing once unset";
    recording.clear();
    EXPECT_TRUE(recording.empty());
}

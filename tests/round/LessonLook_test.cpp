// The tutorial round's lessons drawn as a player meets them, each checked against the element it
// names, as the scene places it: the hole of the mask and the ring lie on the element's
// rectangle, the hand touches it, the text panel leaves it free, and a finger's tap there
// reaches it. A moved button cannot leave a lesson aiming at nothing.
// BINGO_LOOK_DIR=folder keeps the pictures.

#include <algorithm>
#include <cstdio>
#include <string>

#include "core/GuidView.h"
#include "engine/sdl/OffscreenTarget.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "round/RoundFixture.h"
#include "support/LookSupport.h"
#include "support/PointerTap.h"

namespace {

using engine::Node;

// A rectangle on the screen, in pixels.
struct Box {
    float left = 0, bottom = 0, right = 0, top = 0;
    float w() const { return right - left; }
    float h() const { return top - bottom; }
    float cx() const { return (left + right) / 2; }
    float cy() const { return (bottom + top) / 2; }
    bool overlaps(const Box& o) const {
        return left < o.right && o.left < right && bottom < o.top && o.bottom < top;
    }
};

Box screenBox(Node* n) {
    auto c = engine::RectTransform::of(n)->worldCorners();
    Box b{1e9f, 1e9f, -1e9f, -1e9f};
    for (const auto& corner : c) {
        const engine::Vec2 p = engine::Screen::worldToScreen(corner.xy());
        b.left = std::min(b.left, p.x);
        b.right = std::max(b.right, p.x);
        b.bottom = std::min(b.bottom, p.y);
        b.top = std::max(b.top, p.y);
    }
    return b;
}

std::string describe(const Box& b) {
    char out[64];
    std::snprintf(out, sizeof out, "(%.0f,%.0f)-(%.0f,%.0f)", b.left, b.bottom, b.right, b.top);
    return out;
}

class LessonLookTest : public RoundTest {
  protected:
    void SetUp() override {
        RoundTest::SetUp();
        ASSERT_TRUE(target_.ok());
        noRivals();
        PlayerData::mTeachGame2 = true;
        PlayerData::mTeachLastStep = false;
        Global::mShowTeachDaub = false;
        ASSERT_NE(enterRound(2), nullptr);
    }
    void TearDown() override {
        PlayerData::mTeachGame2 = false;
        Global::mShowTeachDaub = false;
        RoundTest::TearDown();
    }

    Node* lesson() const { return engine::Node::findInScene("Canvas/TeachPanel2(Clone)"); }

    // Frames until a lesson panel is up (at most the given seconds).
    Node* awaitLesson(double seconds) {
        for (int i = 0; i < seconds * 64 && !lesson(); ++i) steps(1);
        return lesson();
    }

    // The lesson up now aims at target: draws it as name and checks it.
    void expectAimedAt(Node* target, const std::string& name) {
        SCOPED_TRACE(name);
        Node* panel = lesson();
        ASSERT_NE(panel, nullptr);
        ASSERT_NE(target, nullptr);
        looktest::draw(target_.renderer(), name);
        const Box t = screenBox(target);
        const float tol = std::max(6.f, 0.15f * std::max(t.w(), t.h()));

        auto* guide = panel->getComponent<GuidView>();
        ASSERT_NE(guide, nullptr);
        ASSERT_TRUE(guide->mClip);
        const Box hole = screenBox(guide->mClip.get());
        EXPECT_NEAR(hole.cx(), t.cx(), tol)
            << "hole " << describe(hole) << " target " << describe(t);
        EXPECT_NEAR(hole.cy(), t.cy(), tol)
            << "hole " << describe(hole) << " target " << describe(t);
        EXPECT_NEAR(hole.w(), t.w(), tol) << "hole " << describe(hole) << " target " << describe(t);
        EXPECT_NEAR(hole.h(), t.h(), tol) << "hole " << describe(hole) << " target " << describe(t);

        Node* ring = panel->find("focusTarget");
        ASSERT_NE(ring, nullptr);
        if (ring->activeInHierarchy()) {
            const Box r = screenBox(ring);
            EXPECT_NEAR(r.cx(), t.cx(), tol) << "ring " << describe(r) << " target " << describe(t);
            EXPECT_NEAR(r.cy(), t.cy(), tol) << "ring " << describe(r) << " target " << describe(t);
            // A frame round the element, not round its neighbours too.
            EXPECT_LE(std::max(r.w(), r.h()), 1.5f * std::max(t.w(), t.h()) + tol)
                << "ring " << describe(r) << " target " << describe(t);
            EXPECT_GE(std::min(r.w(), r.h()), std::min(t.w(), t.h()) - tol)
                << "ring " << describe(r) << " target " << describe(t);
        }
        Node* hand = panel->find("animation");
        ASSERT_NE(hand, nullptr);
        EXPECT_TRUE(hand->activeInHierarchy()) << "the hand points";
        EXPECT_TRUE(screenBox(hand).overlaps(t))
            << "hand " << describe(screenBox(hand)) << " target " << describe(t);
        Node* text = panel->find("txtbg");
        if (text && text->activeInHierarchy()) {
            EXPECT_FALSE(screenBox(text).overlaps(t))
                << "text " << describe(screenBox(text)) << " target " << describe(t);
        }
    }

    void fingerOn(Node* target) {
        pointertest::tapOn(target);
        steps(1);
    }

    engine::OffscreenTarget target_{960, 540};
};

TEST_F(LessonLookTest, EveryLessonAimsAtWhatItNames) {
    skipReady();
    // 1: daub the called number
    ASSERT_NE(awaitLesson(10), nullptr);
    run(1.5);  // the ring has closed in and the hole has opened
    Node* first = gm->cellNode(0, 0, 0);
    expectAimedAt(first, "lesson_1_daub");
    fingerOn(first);
    EXPECT_TRUE(daubed(0, 0, 0));
    EXPECT_EQ(lesson(), nullptr);

    // 2: the full meter's power-up
    ASSERT_NE(awaitLesson(60), nullptr);
    run(1.5);
    Node* meter = gm->node()->find("itemProg/itembg");
    expectAimedAt(meter, "lesson_2_powerup");
    fingerOn(gm->node()->find("itemProg/iconBg"));
    run(0.2);
    EXPECT_EQ(lesson(), nullptr);

    // 3: the daub-alert bulb
    ASSERT_NE(awaitLesson(3), nullptr);
    run(1.5);
    Node* bulb = gm->node()->find("tip_falg");
    expectAimedAt(bulb, "lesson_3_bulb");
    fingerOn(bulb);
    run(0.2);
    EXPECT_EQ(lesson(), nullptr);
    EXPECT_FALSE(gm->mPause);
    EXPECT_TRUE(gm->node()->find("btnBack")->getComponent<engine::Button>()->interactable);

    // 4: the cell whose power-up the lesson points out
    ASSERT_NE(awaitLesson(60), nullptr);
    run(1.5);
    Node* cell = gm->cellNode(0, 3, 2);
    expectAimedAt(cell, "lesson_4_cell");
    fingerOn(cell);
    EXPECT_TRUE(daubed(0, 3, 2));
    run(1.0);
    EXPECT_EQ(lesson(), nullptr);
}

}  // namespace

// Where a line's shake plays: the large cards in the grid, one shake per card at a time.

#include "round/ClaimEffects.h"

#include <gtest/gtest.h>

#include "engine/scene/Node.h"
#include "engine/tween/NodeTweens.h"
#include "support/UiTestSupport.h"

namespace {

// Takes everything from the shared UI fixture, including the canvas the nodes hang on, and gives
// these tests a suite name of their own.
class ClaimShakeTest : public uitest::UiTest {};

// A card may shake if it sits in the large grid and has no entry in the list of running shakes.
// The last two cases have no parent and no card at all, and both must answer false without reading
// through a null pointer.
TEST_F(ClaimShakeTest, OnlyALargeCardThatIsStillShakesForItsLine) {
    engine::Node* grid = engine::Node::create("boards", canvasNode);
    engine::Node* preview = engine::Node::create("boardsPreview", canvasNode);
    engine::Node* large = engine::Node::create("board_1", grid);
    engine::Node* shaking = engine::Node::create("board_2", grid);
    engine::Node* small = engine::Node::create("board_3", preview);
    engine::Node* loose = engine::Node::create("board_4");
    ClaimEffects::Shakes shakes;
    // The entry alone marks the card as shaking; the sequence in it has no steps.
    shakes.emplace_back(shaking, engine::Tweens::sequence());

    struct Case {
        const char* what;
        const engine::Node* card;
        bool shakes;
    };
    const Case cases[] = {
        {"large, still", large, true},    {"large, already shaking", shaking, false},
        {"in the preview", small, false}, {"outside any grid", loose, false},
        {"no card", nullptr, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ClaimEffects::mayShake(c.card, shakes), c.shakes) << c.what;
    EXPECT_TRUE(ClaimEffects::isShaking(shaking, shakes));
    EXPECT_FALSE(ClaimEffects::isShaking(large, shakes));
}

}  // namespace

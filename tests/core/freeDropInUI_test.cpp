/*
 * Steps a falling UI element by hand and checks its position, speed, callbacks and end. Each test
 * creates the component with an acceleration, a lower limit for each axis, a start speed and the
 * share of speed kept at a contact. The x limit serves as a wall and the y limit as a floor; -9999
 * puts a limit out of reach. Resting marks the component for removal, and a later engine frame
 * carries that out.
 */
#include "core/freeDropInUI.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/scene/Engine.h"
#include "engine/ui/RectTransform.h"
#include "support/UiTestSupport.h"

namespace {

// The element moves in fixed steps of h; tests call the step by hand, so every number is exact.
class FreeDropTest : public uitest::UiTest {
  protected:
    static constexpr float h = 0.02f;

    engine::RectTransform* element(engine::Vec2 at) {
        engine::RectTransform* rt = rectNode("coin", canvasNode, {40, 40});
        rt->setAnchoredPosition(at);
        return rt;
    }

    // Steps until the component removes itself (or the step budget runs out); returns the steps.
    static int runToRest(freeDropInUI* drop, int budget) {
        // The reference turns empty if the component is destroyed, so the loop tests it before
        // asking for destroyPending. A result equal to the budget means the element did not come
        // to rest in time.
        engine::Ref<freeDropInUI> ref(drop);
        int n = 0;
        while (n < budget && ref && !ref->destroyPending()) {
            ref->step(h);
            ++n;
        }
        return n;
    }
};

}  // namespace

TEST_F(FreeDropTest, SemiImplicitEulerMovesByTheNewSpeed) {
    engine::RectTransform* rt = element({0, 100});
    freeDropInUI* drop =
        freeDropInUI::create(rt->node(), {0, -1000}, {-9999, -9999}, {50, 0}, 0.5f);
    // The speed changes first: 0 - 1000 * 0.02 = -20. The move then uses that new speed, giving
    // 100 - 20 * 0.02 = 99.6; moving by the old speed would leave y at 100.
    drop->step(h);
    EXPECT_FLOAT_EQ(drop->m_v.y, -20);
    EXPECT_FLOAT_EQ(rt->anchoredPosition().y, 100 - 20 * h);
    EXPECT_FLOAT_EQ(rt->anchoredPosition().x, 50 * h);
}

TEST_F(FreeDropTest, ZeroRestitutionStopsTheAxisAtTheFirstContact) {
    engine::RectTransform* rt = element({0, 10});
    int drops = 0, rests = 0;
    freeDropInUI* drop = freeDropInUI::create(rt->node(), {0, -2000}, {-9999, 0}, {0, 0}, 0);
    drop->m_DropCallback = [&] { ++drops; };
    drop->m_cmptCallback = [&] { ++rests; };
    // Each step adds 40 to the downward speed, so the moves are 0.8, 1.6, 2.4, 3.2 and 4. After
    // four steps the element has fallen 8 of its 10 units; the fifth would take it to -2, so it is
    // set onto the floor at 0.
    const int n = runToRest(drop, 1000);
    EXPECT_LT(n, 1000);
    EXPECT_EQ(drops, 1);
    EXPECT_EQ(rests, 1);
    EXPECT_FLOAT_EQ(rt->anchoredPosition().y, 0);
    // The component is only marked for removal until an engine frame has run.
    steps(1);
    EXPECT_EQ(rt->node()->getComponent<freeDropInUI>(), nullptr) << "the component went";
    EXPECT_FALSE(rt->node()->destroyRequested()) << "the element stays with its owner";
}

TEST_F(FreeDropTest, BouncesLoseAQuarterUntilTheReboundIsBelowOneStepOfGravity) {
    engine::RectTransform* rt = element({0, 200});
    const float g = 2000;
    freeDropInUI* drop = freeDropInUI::create(rt->node(), {0, -g}, {-9999, 0}, {0, 0}, 0.75f);
    float lastImpact = 0;
    std::vector<float> rebounds;
    drop->m_DropCallback = [&] { lastImpact = drop->m_v.y; };  // before the reversal
    engine::Ref<freeDropInUI> ref(drop);
    for (int i = 0; i < 5000 && ref && !ref->destroyPending(); ++i) {
        const float before = lastImpact;
        ref->step(h);
        // A changed lastImpact tells that this step had a contact. A speed of 0 afterwards means
        // it was the final one, which has no rebound to record.
        if (lastImpact != before && ref->m_v.y != 0) {
            EXPECT_FLOAT_EQ(ref->m_v.y, -lastImpact * 0.75f);
            rebounds.push_back(ref->m_v.y);
        }
    }
    ASSERT_FALSE(ref && !ref->destroyPending()) << "it comes to rest";
    ASSERT_GE(rebounds.size(), 3u);
    for (size_t i = 1; i < rebounds.size(); ++i) EXPECT_LT(rebounds[i], rebounds[i - 1]);
    // One step of gravity is 2000 * 0.02 = 40. A rebound is kept from 40 upwards, so an impact
    // slower than about 53.3 ends the motion.
    EXPECT_GE(rebounds.back(), g * h) << "a smaller rebound would have stopped";
    EXPECT_LT(std::fabs(lastImpact) * 0.75f, g * h) << "the last contact stopped it";
    EXPECT_FLOAT_EQ(rt->anchoredPosition().y, 0);
}

TEST_F(FreeDropTest, ABurstCoinSlidesOnTheFloorForEverAndKeepsTouchingIt) {
    engine::RectTransform* rt = element({0, 0});
    int drops = 0;
    freeDropInUI* drop =
        freeDropInUI::create(rt->node(), {0, -2200}, {-9999, -420}, {-300, 900}, 0);
    drop->m_DropCallback = [&] { ++drops; };
    engine::Ref<freeDropInUI> ref(drop);
    // 200 steps are 4 s. The coin first rises at 900 and reaches the floor after a little more
    // than 1 s, so it has been lying there for a long time by the end of the loop.
    for (int i = 0; i < 200; ++i) ref->step(h);
    ASSERT_TRUE(ref.alive());
    EXPECT_FALSE(ref->destroyPending()) << "its horizontal speed never stops";
    EXPECT_FLOAT_EQ(rt->anchoredPosition().y, -420);
    EXPECT_FLOAT_EQ(ref->m_v.x, -300);
    const int before = drops;
    ref->step(h);
    EXPECT_EQ(drops, before + 1) << "a contact every step while it lies on the floor";
}

TEST_F(FreeDropTest, TheRollingBallBouncesOffTheWallWithHalvedSpeed) {
    engine::RectTransform* rt = element({0, -50});
    const engine::Vec2 wall = rt->anchoredPosition();
    rt->setAnchoredPosition(wall + engine::Vec2{85, 0});
    int drops = 0;
    // The acceleration points along x, so the wall 85 units to the left acts as the floor does in
    // the other tests. The y limit equals the start height, and no speed or acceleration acts on
    // y.
    freeDropInUI* drop = freeDropInUI::create(rt->node(), {-2000, 0}, wall, {0, 0}, 0.5f);
    drop->m_DropCallback = [&] { ++drops; };
    const int n = runToRest(drop, 5000);
    EXPECT_LT(n, 5000);
    EXPECT_GE(drops, 2) << "several bounces";
    EXPECT_FLOAT_EQ(rt->anchoredPosition().x, wall.x);
    EXPECT_FLOAT_EQ(rt->anchoredPosition().y, wall.y) << "the floor is never touched";
}

TEST_F(FreeDropTest, BothAxesTouchingInOneStepCallTheContactTwice) {
    engine::RectTransform* rt = element({1, 1});
    int drops = 0;
    freeDropInUI* drop = freeDropInUI::create(rt->node(), {0, 0}, {0, 0}, {-100, -100}, 0);
    drop->m_DropCallback = [&] { ++drops; };
    // One step moves each axis by -100 * 0.02 = -2, from 1 to -1, so both limits are passed at
    // once. With nothing kept of the speed, both axes stop and the element rests in the same step.
    drop->step(h);
    EXPECT_EQ(drops, 2);
    EXPECT_TRUE(drop->destroyPending());
}

TEST_F(FreeDropTest, AnElementBelowItsFloorIsLiftedOntoItInTheFirstStep) {
    engine::RectTransform* rt = element({0, -600});
    freeDropInUI* drop = freeDropInUI::create(rt->node(), {0, -2200}, {-9999, -420}, {0, 0}, 0);
    // The position is compared with the limit itself, so the element need not cross it during the
    // step to be lifted.
    drop->step(h);
    EXPECT_FLOAT_EQ(rt->anchoredPosition().y, -420);
}

TEST_F(FreeDropTest, TheStartDelayRunsInFrameTime) {
    engine::RectTransform* rt = element({0, 100});
    freeDropInUI* drop = freeDropInUI::create(rt->node(), {0, -1000}, {-9999, -9999}, {0, 0}, 0);
    drop->setDelay(0.3f);
    for (int i = 0; i < 50; ++i) drop->step(h);  // fixed steps alone never run the delay down
    EXPECT_FLOAT_EQ(rt->anchoredPosition().y, 100);
    // The frames add up to 0.25 s, still short of the 0.3 s delay; the next 0.1 s takes them past
    // it.
    run(0.25);
    EXPECT_FLOAT_EQ(rt->anchoredPosition().y, 100);
    run(0.1);
    EXPECT_LT(rt->anchoredPosition().y, 100) << "moving after 0.3 s of frames";
}

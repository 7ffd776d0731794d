/*
 * Builds the settlement screen from its prefab, hands it one round's results in a single call,
 * then checks that each value lands in its field and that Mission becomes the pending scene. The
 * scene registry and template cache are reached through static calls and outlive a test, so the
 * fixture empties both before each test and clears the scenes again afterwards.
 */
#include "rewards/ui_settleMent.h"

#include <gtest/gtest.h>

#include "engine/base/Resources.h"
#include "engine/scene/Engine.h"
#include "engine/template/Templates.h"
#include "support/UiTestSupport.h"

namespace {

class SettleMentTest : public uitest::UiTest {
  protected:
    void SetUp() override {
        UiTest::SetUp();
        engine::Resources::setDataDir(BINGO_DATA_DIR);
        engine::Templates::clearCache();
        engine::SceneManager::clearForTests();
        // Must follow the clear, which would drop it.
        engine::SceneManager::registerScene("Mission", [] {});
    }
    void TearDown() override {
        engine::SceneManager::clearForTests();
        UiTest::TearDown();
    }
};

TEST_F(SettleMentTest, KeepsTheRoundsResultsAndReturnsToTheLobby) {
    engine::Node* node = engine::Templates::instantiate("Prefabs/UI_SettleMent", canvasNode);
    ASSERT_NE(node, nullptr);
    auto* screen = node->getComponent<ui_settleMent>();
    ASSERT_NE(screen, nullptr);

    UsedItem found;
    found.usedMoneyBouns = {12, 40};
    found.boxCount = 2;
    // The two flags differ so that swapping them fails the checks.
    screen->setBaseBonus(31, {{0, 2}, {1, 1}}, true, false, found, 3);

    EXPECT_EQ(screen->m_keyNum, 31);
    EXPECT_EQ(screen->m_bingoBoardNum.get(0), 2);
    EXPECT_EQ(screen->m_bingoBoardNum.get(1), 1);
    EXPECT_TRUE(screen->m_doubleExp);
    EXPECT_FALSE(screen->isDoubleMoney);
    EXPECT_EQ(screen->itemBouns.usedMoneyBouns, (std::vector<int32_t>{12, 40}));
    EXPECT_EQ(screen->itemBouns.boxCount, 2);
    EXPECT_EQ(screen->ActivityPuzzleCount, 3);
    EXPECT_EQ(engine::SceneManager::pendingScene(), "Mission");
}

}  // namespace

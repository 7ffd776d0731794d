#include "app/GameHooks.h"

#include <gtest/gtest.h>

#include "core/Hooks.h"

namespace {

// Start-up fills every hook but those that say nothing fills them yet; a hook added without its
// filling shows here.
TEST(GameHooksTest, StartUpFillsEveryHookWithAModuleThatServesIt) {
    clearGameHooks();
    installGameHooks();
    EXPECT_TRUE(PlayerHooks::onEvent);
    EXPECT_TRUE(PlayerHooks::afLevelUp);
    EXPECT_TRUE(PlayerHooks::afVideoCount);
    EXPECT_TRUE(PlayerHooks::attributionMilestone);
    EXPECT_TRUE(RewardWindowHook::showBeerDialog);
    EXPECT_TRUE(StartupHooks::initActiveEvents);
    EXPECT_TRUE(StartupHooks::createSdkObject);
    EXPECT_TRUE(SettlementServices::currentEventKind);
    EXPECT_TRUE(SettlementServices::showRatePrompt);
    EXPECT_TRUE(SettlementServices::showCouponOffer);
    EXPECT_TRUE(SceneRootHooks::lobbyBoomCoin);
    // Not part of the game yet.
    EXPECT_FALSE(PlayerHooks::statsEvent);
    EXPECT_FALSE(StartupHooks::setUpAttribution);
    // A test's own override.
    EXPECT_FALSE(SceneRootHooks::isLobbyOpen);
    clearGameHooks();
}

}  // namespace

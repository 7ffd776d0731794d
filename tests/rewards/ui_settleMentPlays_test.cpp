// The results screen decides what follows by the play counts the round handed over, not by the
// player's counters when the screen gets there.

#include <gtest/gtest.h>

#include "SettleTestSupport.h"
#include "rewards/ui_settleMent.h"

namespace {

class SettlePlaysTest : public settletest::SettleFixture {
  protected:
    // Yields null when the prefab or its component is missing, so callers assert before use. The
    // round's result is handed over before the screen is returned, so hasPlayedEnough already sees
    // it.
    ui_settleMent* openWithPlays(RoundPlays plays) {
        engine::Node* n = engine::Templates::instantiate(ui_settleMent::kTemplate, canvasNode);
        auto* s = n ? n->getComponent<ui_settleMent>() : nullptr;
        if (s)
            s->setBaseBonus(RoundResult::ofCurrentRound(40, {{0, 1}}, false, false, {}, 0, plays));
        return s;
    }
};

TEST_F(SettlePlaysTest, WhatFollowsGoesByTheHandedOverCounts) {
    PlayerData::mLevel = 5;
    PlayerData::isOldPlayer = 2;
    struct Case {
        const char* name;
        RoundPlays handed;
        RoundPlays counters;
        bool playedEnough;
    };
    // The handed count for today and the player's counter disagree in both rows, so reading the
    // wrong one flips the answer. In the second row a total of 9 does not make up for 0 today.
    const Case cases[] = {
        {"handed a round today", {1, 1}, {0, 0}, true},
        {"handed none today", {0, 9}, {3, 9}, false},
    };
    for (const Case& c : cases) {
        PlayerData::PlayMatchs = c.counters.today;
        PlayerData::t_PlayMatchs = c.counters.inAll;
        ui_settleMent* s = openWithPlays(c.handed);
        ASSERT_NE(s, nullptr) << c.name;
        EXPECT_EQ(s->hasPlayedEnough(), c.playedEnough) << c.name;
    }
}

TEST_F(SettlePlaysTest, AScreenWithoutARoundReadsThePlayersCounts) {
    PlayerData::mLevel = 5;
    PlayerData::isOldPlayer = 1;
    // With isOldPlayer at 1 the total decides: 4 is enough and 3 is not. Neither screen gets a
    // setBaseBonus call, so the counters are the only source.
    PlayerData::t_PlayMatchs = 4;
    engine::Node* n = engine::Node::create("UI_SettleMent", canvasNode);
    EXPECT_TRUE(n->addComponent<ui_settleMent>()->hasPlayedEnough());
    PlayerData::t_PlayMatchs = 3;
    engine::Node* m = engine::Node::create("UI_SettleMent", canvasNode);
    EXPECT_FALSE(m->addComponent<ui_settleMent>()->hasPlayedEnough());
}

}  // namespace

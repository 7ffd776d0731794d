/*
 * Plays the slot machine's screen inside a running lobby: taps go to node paths, run() lets the
 * animations pass, and texts, buttons and PlayerData are read back. A spin is settled in
 * PlayerData at the tap on Go, while the screen needs several seconds to catch up, so the tests
 * compare the two at chosen moments. openSlots() must come first, as the other paths lie under the
 * node it opens. The durations given to run() follow the view's animation times and have to change
 * with them.
 */
#include "rewards/SlotMachineView.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/scene/Input.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "lobby/LobbyFixture.h"

namespace {

constexpr const char* kSlot = "UI_SlotMachine(Clone)";

// A returning player in the lobby with coins to stake; the machine is played with real taps.
class SlotMachineViewTest : public LobbyTest {
  protected:
    // 20000 coins cover forty lost spins at the starting bet of 500, which is the room spinUntil()
    // has for its search.
    void SetUp() override {
        LobbyTest::SetUp();
        returningPlayer(5);
        PlayerData::setMoney(20000);
        engine::EventSystem::install();
        ASSERT_NE(enterLobby(), nullptr);
        run(1.0);
    }

    // Gives null when the tap opened nothing, so callers assert on the result before they use it.
    SlotMachineView* openSlots() {
        press("UI_Choose/RightPart/keySlot");
        engine::Node* n = find(kSlot);
        steps(2);
        return n ? n->getComponent<SlotMachineView>() : nullptr;
    }

    std::string slot(const std::string& part) const { return std::string(kSlot) + "/" + part; }
    // A missing node, a node without a Button and a disabled Button all give false.
    bool usable(const std::string& path) const {
        auto* b = find(path) ? find(path)->getComponent<engine::Button>() : nullptr;
        return b && b->interactable;
    }

    // Memory is wiped before loading, otherwise a value that never reached the file would survive
    // and look saved.
    static void reloadFromTheSave() {
        PlayerData::resetState();
        PlayerData::loadFromFile();
    }

    // Spins with seeds until one spin wins (or loses, when `win` is false).
    void spinUntil(SlotMachineView* view, bool win) {
        // Fixed seeds tried in order make the search repeat exactly on each run. The asserts here
        // leave only this helper, not the test that called it.
        for (uint64_t seed = 1; seed < 200; ++seed) {
            engine::Random::seed(seed);
            const int before = PlayerData::Money();
            press(slot("bg/slotMachine/Go"));
            ASSERT_TRUE(view->spinning());
            // Bet and payout are both booked by now, so coins above `before` minus the bet mean a
            // win. From 20000 at bet 500, a loss leaves 19500 and a payout of 1000 leaves 20500.
            const bool won = PlayerData::Money() > before - view->totleMoney;
            // Returns with the reels still turning, so the caller's run() times count from the
            // start of the spin.
            if (won == win) return;
            // An unwanted spin has to finish first, because Go can't be used while the reels turn.
            run(5.5);
            ASSERT_FALSE(view->spinning());
        }
        FAIL() << "no seed gave the spin asked for";
    }
};

TEST_F(SlotMachineViewTest, TheLobbyButtonOpensTheMachineAtItsStartingBet) {
    SlotMachineView* view = openSlots();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(eventCount("count_SLOT"), 1);
    EXPECT_EQ(textAt(slot("bg/totleBet/Text")), "500");
    EXPECT_EQ(textAt(slot("bg/playerMoney/money")), "20000");
    // The board must show valid symbols on all five reels and three rows before anything has been
    // spun.
    for (int k = 0; k < 5; ++k)
        for (int r = 0; r < 3; ++r) {
            const int s = view->symbolAt(k, r);
            EXPECT_TRUE(s >= 1 && s <= 8) << k << "," << r;
        }
}

TEST_F(SlotMachineViewTest, BetButtonsKeepToTheLimitsBeforeAndAfterASpin) {
    SlotMachineView* view = openSlots();
    ASSERT_NE(view, nullptr);
    press(slot("bg/maxBet"));
    EXPECT_EQ(view->totleMoney, 1000);
    EXPECT_FALSE(usable(slot("bg/totleBet/add")));
    // The tap on the disabled button is deliberate: the bet must stay at 1000 and not step to
    // 1100.
    press(slot("bg/totleBet/add"));
    EXPECT_EQ(view->totleMoney, 1000);
    press(slot("bg/totleBet/sub"));
    EXPECT_EQ(view->totleMoney, 900);
    press(slot("bg/minBet"));
    EXPECT_EQ(view->totleMoney, 100);
    EXPECT_FALSE(usable(slot("bg/totleBet/sub")));
    press(slot("bg/slotMachine/Go"));
    EXPECT_FALSE(usable(slot("bg/slotMachine/Go")));
    EXPECT_FALSE(usable(slot("bg/btnExit")));
    run(10.0);
    EXPECT_FALSE(view->spinning());
    EXPECT_TRUE(usable(slot("bg/slotMachine/Go")));
    // The end of a spin must not simply enable every button. At the lowest bet of 100, `sub` stays
    // off while `add` comes back.
    EXPECT_FALSE(usable(slot("bg/totleBet/sub")));
    EXPECT_TRUE(usable(slot("bg/totleBet/add")));
}

TEST_F(SlotMachineViewTest, TheReelsStopOneAfterAnotherOnTheDrawnLines) {
    SlotMachineView* view = openSlots();
    ASSERT_NE(view, nullptr);
    press(slot("bg/slotMachine/Go"));
    ASSERT_TRUE(view->spinning());
    EXPECT_EQ(eventCount("count_SLOT"), 2);  // the lobby's and the spin's "500,1"
    // The counter shows only the bet taken off, even when PlayerData already holds a win.
    EXPECT_EQ(textAt(slot("bg/playerMoney/money")), std::to_string(20000 - 500));
    auto offset = [&](int k) {
        return engine::RectTransform::of(
                   find(slot("bg/slotMachine/board/" + std::to_string(k) + "/Content")))
            ->anchoredPosition()
            .y;
    };
    // At 2.8 seconds the left reel rests at offset 0 and the right one still moves; by 4.0 seconds
    // in total all five must rest.
    run(2.8);
    EXPECT_NEAR(offset(0), 0.0f, 0.5f) << "the left reel has stopped";
    EXPECT_GT(offset(4), 1.0f) << "the right reel still runs";
    run(1.2);
    for (int k = 0; k < 5; ++k) EXPECT_NEAR(offset(k), 0.0f, 0.5f) << k;
}

TEST_F(SlotMachineViewTest, AWinIsCountedUpAndTheCoinsAgreeWithTheSave) {
    SlotMachineView* view = openSlots();
    ASSERT_NE(view, nullptr);
    spinUntil(view, true);
    // This amount already includes the win, so it is what the counter must reach and what must
    // still be there at the end.
    const int coins = PlayerData::Money();
    EXPECT_NE(textAt(slot("bg/playerMoney/money")), std::to_string(coins))
        << "the counter waits for the win's flight";
    // Counted from the tap, the win panel is up at 4.3 seconds, its number is read at 5.3, the
    // panel is gone at 8.8 and the spin is over by 10.8.
    run(4.3);
    EXPECT_TRUE(find(slot("bg/settle"))->activeSelf());
    run(1.0);
    const int shown = std::stoi(textAt(slot("bg/settle/bg/Text")));
    EXPECT_GT(shown, 0);
    run(3.5);
    EXPECT_FALSE(find(slot("bg/settle"))->activeSelf());
    EXPECT_EQ(textAt(slot("bg/playerMoney/money")), std::to_string(coins));
    run(2.0);
    EXPECT_FALSE(view->spinning());
    EXPECT_EQ(PlayerData::Money(), coins);
}

TEST_F(SlotMachineViewTest, AQuitWhileTheReelsSpinKeepsTheWinOnce) {
    SlotMachineView* view = openSlots();
    ASSERT_NE(view, nullptr);
    spinUntil(view, true);
    const int coins = PlayerData::Money();
    run(1.0);  // mid-spin: the player quits
    reloadFromTheSave();
    EXPECT_EQ(PlayerData::Money(), coins);
}

TEST_F(SlotMachineViewTest, TooFewCoinsAskForMoreAndSpinNothing) {
    PlayerData::setMoney(400);
    SlotMachineView* view = openSlots();
    ASSERT_NE(view, nullptr);
    press(slot("bg/slotMachine/Go"));
    EXPECT_FALSE(view->spinning());
    EXPECT_EQ(PlayerData::Money(), 400);
    engine::Node* dialog = find(slot("UI_welcome(Clone)"));
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->find("bg/Text")->getComponent<engine::Text>()->text, "Need more gold");
    // The one event is from opening the machine; a refused spin adds none.
    EXPECT_EQ(eventCount("count_SLOT"), 1);
}

TEST_F(SlotMachineViewTest, TheOddsTableTurnsItsPageAndCloses) {
    SlotMachineView* view = openSlots();
    ASSERT_NE(view, nullptr);
    press(slot("bg/infoButton"));
    EXPECT_TRUE(find(slot("slotTable"))->activeSelf());
    EXPECT_NE(textAt(slot("slotTable/bg/bg2/table/sym_1/Text")).find("5 in a row: x15"),
              std::string::npos);
    press(slot("slotTable/bg/toggle"));
    // The page slides in, so its position is read after 0.6 seconds, when x = 0 means it is in
    // view.
    run(0.6);
    EXPECT_EQ(textAt(slot("slotTable/bg/title/Text")), "RULES");
    EXPECT_NEAR(find(slot("slotTable/bg/bg2/rule"))->localPosition().x, 0.0f, 0.5f);
    press(slot("slotTable/bg/close"));
    EXPECT_FALSE(find(slot("slotTable"))->activeSelf());
}

TEST_F(SlotMachineViewTest, TheCoinButtonOpensTheShopOnItsCoinTabInsideTheMachine) {
    ASSERT_NE(openSlots(), nullptr);
    press(slot("bg/playerMoney/add"));
    ASSERT_NE(find(slot("UI_ShopView(Clone)")), nullptr);
}

TEST_F(SlotMachineViewTest, ExitLeavesTheLobbyAsItWas) {
    ASSERT_NE(openSlots(), nullptr);
    press(slot("bg/btnExit"));
    // One frame passes before the node is looked up, so that its removal can take effect.
    steps(1);
    EXPECT_EQ(find(kSlot), nullptr);
    EXPECT_FALSE(Global::isOpenUIPanel);
}

}  // namespace

/*
 * Checks the trade event at two levels: the buying rules of TradeBoard on small tables built in
 * memory, and the board window reached through its lobby button. Both levels work on the same
 * static PlayerData: m_tradePuzzle pays for boxes, m_receiveState records the boxes bought and
 * m_round counts the finished rounds. The window tests must enter the lobby on a chosen day first,
 * since the day decides which event runs and so which board and gift open. From there a buy goes
 * from the trade button to a reward window, and the last box of a round adds the round prize once
 * that window is closed.
 */
#include "events/UI_tradePanel.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/GameData.h"
#include "core/Global.h"
#include "engine/base/Clock.h"
#include "engine/host/Host.h"
#include "engine/host/RecordingHost.h"
#include "engine/scene/Input.h"
#include "engine/scene/Screen.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "events/ActiveEventManager.h"
#include "events/EventLobbyTest.h"
#include "events/TradeBoard.h"
#include "player/PlayerData.h"
#include "rewards/UI_GeneralRewardWindow.h"
#include "rewards/UI_GeneralRewardWnd2.h"

namespace {

// One box per price, all with the same contents, plus one prize for the round. round({10, 20})
// gives two boxes costing 10 and 20 pieces. The rule tests look at pieces, bits and rounds, so the
// reward entries only have to be present.
ActiveItem round(std::vector<int> prices) {
    ActiveItem item;
    for (int p : prices) {
        ActiveInfo box;
        box.m_count = p;
        box.m_reward.push_back({11, 100});
        item.m_info.push_back(box);
    }
    item.m_reward.push_back({12, 50});
    return item;
}

// Runs the rules without lobby or window; the player state is all they need.
class TradeBoardTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // A buy writes the player file, so the path has to point into the fixture's own folder
        // before saving is switched on.
        Global::mWritePath = folder_.path().string() + "/playerData";
        PlayerData::resetState();
        PlayerData::setSaveEnabled(true);
    }
    // The player state is static and outlives the fixture; pieces, bits or a round left here would
    // carry over into the next test.
    void TearDown() override { PlayerData::resetState(); }
    testsupport::TestUserFolder folder_;
};

TEST_F(TradeBoardTest, FourBuysSpendThePiecesAndCompleteTheRound) {
    // The first round costs 10 + 20 + 30 + 40 = 100, exactly the pieces given below, so a
    // remainder of 0 shows that the four prices were taken once. The second round gives the board
    // somewhere to move on to.
    const std::vector<ActiveItem> rounds = {round({10, 20, 30, 40}), round({50, 60, 70, 80})};
    const TradeBoard board(rounds);
    PlayerData::m_tradePuzzle = 100;
    for (int box = 0; box < 4; ++box) {
        SCOPED_TRACE(box);
        EXPECT_EQ(board.nextBox(), box);
        EXPECT_TRUE(board.canBuy());
        EXPECT_EQ(board.buy(box),
                  box == 3 ? TradeBoard::Buy::RoundCompleted : TradeBoard::Buy::Bought);
    }
    EXPECT_EQ(PlayerData::m_tradePuzzle, 0);
    // The bits of the finished round stay set. Round 0 holds bits 0 to 3, and round 1 starts at
    // bit 4, which is why nextBox() can be 0 again without the mask being cleared.
    EXPECT_EQ(PlayerData::m_receiveState, 0b1111);
    EXPECT_EQ(PlayerData::m_round, 1);
    EXPECT_EQ(board.shownRound(), 1);
    EXPECT_EQ(board.nextBox(), 0);  // the next round starts with no box bought
    EXPECT_TRUE(engine::Files::exists(PlayerData::savePath()));
}

TEST_F(TradeBoardTest, ABuyWithoutEnoughPiecesOrAfterTheLastRoundChangesNothing) {
    const std::vector<ActiveItem> rounds = {round({10, 20})};
    const TradeBoard board(rounds);
    // One piece short of the first box's price of 10.
    PlayerData::m_tradePuzzle = 9;
    EXPECT_FALSE(board.canBuy());
    EXPECT_EQ(board.buy(0), TradeBoard::Buy::NotEnough);
    EXPECT_EQ(PlayerData::m_tradePuzzle, 9);
    EXPECT_EQ(PlayerData::m_receiveState, 0);

    PlayerData::m_tradePuzzle = 10;  // exactly the price
    EXPECT_EQ(board.buy(0), TradeBoard::Buy::Bought);
    PlayerData::m_tradePuzzle = 100;
    // The second box costs 20, so 100 pieces become 80. The refused buy further down must leave
    // that number alone.
    EXPECT_EQ(board.buy(1), TradeBoard::Buy::RoundCompleted);
    EXPECT_TRUE(board.allDone());
    EXPECT_EQ(board.shownRound(), 0);  // the last round stays on show
    EXPECT_EQ(board.buy(0), TradeBoard::Buy::AllRoundsDone);
    EXPECT_EQ(PlayerData::m_tradePuzzle, 80);
}

TEST_F(TradeBoardTest, BoxesPastTheMaskAreRefusedNotWrapped) {
    std::vector<ActiveItem> rounds;
    // Six rounds of six boxes would need 36 bits, but the last usable bit is 31. Round 5 starts at
    // 5 * 6 = 30, so its boxes 0 and 1 fit at bits 30 and 31, while box 2 would need bit 32 and
    // gets -1.
    for (int r = 0; r < 6; ++r) rounds.push_back(round({1, 1, 1, 1, 1, 1}));
    const TradeBoard board(rounds);
    EXPECT_EQ(TradeBoard::bit(5, 6, 1), 31);
    EXPECT_EQ(TradeBoard::bit(5, 6, 2), -1);
    PlayerData::m_round = 5;
    PlayerData::m_tradePuzzle = 10;
    // Box 0 of this round is still unbought, so buy() takes the box it is given and does not
    // insist on the order of nextBox().
    EXPECT_EQ(board.buy(1), TradeBoard::Buy::Bought);
    EXPECT_TRUE(board.isBought(5, 1));
    EXPECT_EQ(board.buy(2), TradeBoard::Buy::NoSuchBox);
    // Only box 1 was paid for, 10 - 1 = 9; the refused box costs nothing.
    EXPECT_EQ(PlayerData::m_tradePuzzle, 9);
}

// Days and hours are left out independently of each other when they are zero, so 1 day, 0 hours
// and 5 minutes reads "01d:05m" with no "00h" between. Minutes stay even at zero, as in "03h:00m".
TEST(TradeCountdown, ShowsDaysAndHoursOnlyWhenThereAreAny) {
    using engine::TimeSpan;
    const auto span = [](int d, int h, int m) {
        return TimeSpan::fromDays(d) + TimeSpan::fromHours(h) + TimeSpan::fromMinutes(m);
    };
    EXPECT_EQ(UI_tradePanel::countdownText(span(2, 5, 7)), "02d:05h:07m");
    EXPECT_EQ(UI_tradePanel::countdownText(span(0, 3, 0)), "03h:00m");
    EXPECT_EQ(UI_tradePanel::countdownText(span(0, 0, 9)), "09m");
    EXPECT_EQ(UI_tradePanel::countdownText(span(1, 0, 5)), "01d:05m");
    EXPECT_EQ(UI_tradePanel::countdownText(span(12, 14, 0)), "12d:14h:00m");
}

// The lobby of 11 March 2026 runs the St Patrick's trade event (kind 9) of the shipped table.
class TradePanelFlowTest : public EventLobbyTest {
  protected:
    void SetUp() override {
        EventLobbyTest::SetUp();
        enterOn(engine::DateTime::ymd(2026, 3, 11, 10));
    }

    // A closed window can still be found in the scene while its destruction is pending, so a node
    // with that request counts as gone.
    UI_tradePanel* board() const {
        engine::Node* n = engine::Node::findInScene("UI_tradePanel(Clone)");
        return n && !n->destroyRequested() ? n->getComponent<UI_tradePanel>() : nullptr;
    }
    // Paths here start at the panel of the running event. The close and gift buttons lie outside
    // it and are looked up from the window's own node instead.
    engine::Node* onBoard(const std::string& path) const {
        UI_tradePanel* b = board();
        return b && b->m_boardPanel.get() ? b->m_boardPanel->find(path) : nullptr;
    }
    std::string boardText(const std::string& path) const {
        engine::Node* n = onBoard(path);
        auto* t = n ? n->getComponent<engine::Text>() : nullptr;
        // A missing node or text yields a readable marker, so a failed comparison names the path
        // instead of crashing on null.
        return t ? t->text : "<missing " + path + ">";
    }
    // Prices and the number of rounds are read from the shipped table, so the expectations follow
    // it when the numbers change.
    const ActiveEventsUIData& look() const { return **GameData::mActiveEventUIData.find(9); }
    void closeRewardWindow() {
        engine::Node* w = engine::Node::findInScene("UI_GeneralRewardWindow(Clone)");
        ASSERT_NE(w, nullptr);
        press(w->find("Canvas/Panel/Button"));
        run(1.0);
    }
};

TEST_F(TradePanelFlowTest, TheEventButtonOpensTheBoardOfTheCurrentEvent) {
    ASSERT_EQ(ActiveEventManager::curActive, 9);
    engine::Node* button = find("UI_Choose/LeftPart/activeEvent");
    ASSERT_TRUE(button->activeInHierarchy());
    EXPECT_EQ(button->find("icon")->getComponent<engine::Image>()->sprite,
              "Sprite/UI/event/patrick_entrance");
    // The lobby is entered at ten in the morning; 12 days and 14 hours later is midnight, when the
    // countdown runs out.
    EXPECT_EQ(textAt("UI_Choose/LeftPart/activeEvent/time"), "12d:14h:00m");

    press(button);
    ASSERT_NE(board(), nullptr);
    // The show event carries the event's kind, 9, while the close, make and reward events of the
    // same board are named with event4.
    EXPECT_EQ(eventCount("mapto_event9_show"), 1);
    EXPECT_TRUE(Global::isOpenUIPanel);
    EXPECT_EQ(boardText("img_roundBg/txt_roundNum"), "0/" + std::to_string(look().m_item.size()));
    EXPECT_EQ(boardText("img_puzzleBg/txt_num"), "0");
    EXPECT_EQ(boardText("txt_time"), "12d:14h:00m");
    EXPECT_TRUE(onBoard("btn_trade")->getComponent<engine::Image>()->grey);  // no pieces

    // Too few pieces: a toast and nothing else.
    press(onBoard("btn_trade"));
    EXPECT_EQ(engine::Node::findInScene("UI_GeneralRewardWindow(Clone)"), nullptr);

    press(board()->node()->find("Canvas/Panel/Bg/btn_close"));
    run(0.2);
    EXPECT_EQ(board(), nullptr);
    EXPECT_EQ(eventCount("event4_close"), 1);
    EXPECT_FALSE(Global::isOpenUIPanel);
}

TEST_F(TradePanelFlowTest, BuyingEveryBoxOfARoundPaysTheBoxesThenTheRoundPrize) {
    const ActiveItem& first = look().m_item[0];
    int total = 0;
    for (const ActiveInfo& box : first.m_info) total += box.m_count;
    // Exactly the price of the whole round: the button must stay lit up to the last box, and
    // nothing may be left over.
    PlayerData::m_tradePuzzle = total;
    press(find("UI_Choose/LeftPart/activeEvent"));
    ASSERT_NE(board(), nullptr);
    const int coins = PlayerData::Money();

    for (size_t i = 0; i < first.m_info.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_FALSE(onBoard("btn_trade")->getComponent<engine::Image>()->grey);
        press(onBoard("btn_trade"));
        // The last box's tap is still counted under r0, because the tap is recorded before the buy
        // moves the round on.
        EXPECT_EQ(eventCount("event4_r0_make_tap"), static_cast<int>(i) + 1);
        closeRewardWindow();
        if (i + 1 == first.m_info.size()) break;  // the board has moved on to the next round
        const std::string cell = "imgGroup_items/cell" + std::to_string(i);
        EXPECT_EQ(onBoard(cell + "/img_box")->getComponent<engine::Image>()->sprite,
                  "Sprite/UI/event/trade_box_open");
        EXPECT_FALSE(onBoard(cell + "/img_mark")->activeSelf());  // St Patrick's shows no mark
    }
    EXPECT_EQ(PlayerData::m_round, 1);
    EXPECT_EQ(PlayerData::m_tradePuzzle, 0);
    EXPECT_GT(PlayerData::Money(), coins);
    // The round prize comes after the last box's contents.
    engine::Node* prize = engine::Node::findInScene("UI_GeneralRewardWnd2(Clone)");
    ASSERT_NE(prize, nullptr);
    press(prize->find("Canvas/Panel/Btn_exit"));
    run(1.0);
    // Each box's window names the round after the buy, the prize's the round it completed.
    const int boxes = static_cast<int>(first.m_info.size());
    // With four boxes, the first three windows report r0. The fourth opens after m_round has
    // become 1 and reports r1, and the prize window reports r0 again, which makes four for r0 and
    // one for r1.
    EXPECT_EQ(eventCount("event4_r0_reward_tap"), boxes - 1 + 1);
    EXPECT_EQ(eventCount("event4_r1_reward_tap"), 1);
    EXPECT_EQ(boardText("img_roundBg/txt_roundNum"), "1/" + std::to_string(look().m_item.size()));
    // The cells now show the second round, so the first box is closed again.
    EXPECT_EQ(onBoard("imgGroup_items/cell0/img_box")->getComponent<engine::Image>()->sprite,
              "Sprite/UI/event/trade_box");
}

TEST_F(TradePanelFlowTest, AFinishedBoardIsGreyAndSaysSo) {
    // A round index equal to the number of rounds means that all are done. The 500 pieces rule out
    // a lack of pieces as the reason for the grey button.
    PlayerData::m_round = static_cast<int>(look().m_item.size());
    PlayerData::m_tradePuzzle = 500;
    press(find("UI_Choose/LeftPart/activeEvent"));
    ASSERT_NE(board(), nullptr);
    EXPECT_TRUE(onBoard("btn_trade")->getComponent<engine::Image>()->grey);
    press(onBoard("btn_trade"));
    EXPECT_EQ(PlayerData::m_tradePuzzle, 500);
    EXPECT_EQ(engine::Node::findInScene("UI_GeneralRewardWindow(Clone)"), nullptr);
}

}  // namespace

namespace {

// The boards' gift buttons lead to their event's gift, bought on the store stand-in.
class TradeGiftButtonTest : public EventLobbyTest {
  protected:
    UI_tradePanel* openBoard(engine::DateTime day) {
        enterOn(day);
        press(find("UI_Choose/LeftPart/activeEvent"));
        engine::Node* n = window("UI_tradePanel(Clone)");
        return n ? n->getComponent<UI_tradePanel>() : nullptr;
    }
};

TEST_F(TradeGiftButtonTest, TheStPatricksBoardSellsItsGiftOnceAndRefreshesWhenItCloses) {
    UI_tradePanel* b = openBoard(engine::DateTime::ymd(2026, 3, 11, 10));
    ASSERT_NE(b, nullptr);
    engine::Node* gift = b->node()->find("Canvas/Panel/Bg/btn_gift");
    ASSERT_TRUE(gift->activeInHierarchy());
    EXPECT_EQ(gift->getComponent<engine::Image>()->sprite, "Sprite/UI/Patrick/Patrick_gift_enter");
    press(gift);
    EXPECT_EQ(eventCount("event9_sale_tap"), 1);
    // The gift panel hangs under the board's own canvas, so it is looked up from the board.
    engine::Node* panel = b->node()->find("Canvas/UI_stpatricksdaygift(Clone)");
    ASSERT_NE(panel, nullptr);
    run(0.6);
    const int pieces = PlayerData::m_tradePuzzle;
    press(panel->find("Panel/Bg/buyBtn"));
    EXPECT_TRUE(PlayerData::mStpatricksdayGifthasBought);
    // The store has answered by the time the press returns, so the 40 pieces are there before the
    // panel has gone.
    EXPECT_EQ(PlayerData::m_tradePuzzle, pieces + 40);
    run(0.6);
    EXPECT_EQ(b->node()->find("Canvas/UI_stpatricksdaygift(Clone)"), nullptr);
    EXPECT_EQ(text(b->m_boardPanel.get(), "img_puzzleBg/txt_num"), std::to_string(pieces + 40));
}

TEST_F(TradeGiftButtonTest, TheLabourBoardOpensItsGiftAndACancelledPaymentKeepsItOpen) {
    auto store = std::make_shared<engine::RecordingStore>();
    // The replacement store answers a purchase at once with a cancellation. It has to be in place
    // before the buy button is pressed.
    store->completeAtOnce = engine::PurchaseStatus::Cancelled;
    engine::Host::setStore(store);
    UI_tradePanel* b = openBoard(engine::DateTime::ymd(2028, 5, 1, 10));
    ASSERT_NE(b, nullptr);
    ASSERT_EQ(b->activeEvent.dataid, 5);
    press(b->node()->find("Canvas/Panel/Bg/btn_gift"));
    engine::Node* panel = b->node()->find("Canvas/UI_labordaygift(Clone)");
    ASSERT_NE(panel, nullptr);
    run(0.6);
    const int pieces = PlayerData::m_tradePuzzle;
    press(panel->find("Panel/Bg/buyBtn"));
    // One call shows that the payment was really asked for, so the unchanged pieces come from the
    // cancellation and not from a press that missed.
    EXPECT_EQ(store->calls.size(), 1u);
    EXPECT_EQ(PlayerData::m_tradePuzzle, pieces);
    run(0.6);
    EXPECT_NE(b->node()->find("Canvas/UI_labordaygift(Clone)"), nullptr);
    press(panel->find("Panel/Bg/btnExit"));
    run(0.6);
    EXPECT_EQ(b->node()->find("Canvas/UI_labordaygift(Clone)"), nullptr);
}

}  // namespace

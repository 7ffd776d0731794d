// The daub-alert offer played through its buttons on a store that completes, cancels or fails.

#include <optional>

#include "OfferPanelFixture.h"
#include "core/GameData.h"
#include "player/PlayerData.h"
#include "shop/ShopUtils.h"
#include "shop/UI_GiftPanel.h"

namespace {

using engine::PurchaseStatus;

// Plays the daub-alert offer, row 27 of the shop table, from its entrance to its end. Each test
// opens the panel with open(), lets the entrance finish with run(), then presses buttons found
// under Panel/Bg. A purchase stays pending until the test completes it on the recording store, so
// the moment between tap and answer can be checked. The panel reports its end through
// mExitCallback, and the ends vector shows both how often it ended and with which answer.
constexpr int kDaubAlert = 27;

class GiftPanelTest : public OfferPanelTest {
  protected:
    UI_GiftPanel* open() {
        panel = UI_GiftPanel::showView(screen, kDaubAlert);
        // The callback writes into the fixture, so each end adds one entry: true for taken, false
        // for closed.
        if (panel) panel->mExitCallback = [this](bool taken) { ends.push_back(taken); };
        return panel;
    }
    engine::Node* bg() const { return panel ? panel->node()->find("Panel/Bg") : nullptr; }
    // Searches the screen by name instead of using the panel pointer, which is stale once the
    // panel has been destroyed.
    bool open_() const { return screen->find("UI_GiftPanel(Clone)") != nullptr; }

    UI_GiftPanel* panel = nullptr;
    std::vector<bool> ends;
};

TEST_F(GiftPanelTest, ShowsTheGoodsTheSaleAndThePriceOfItsRow) {
    ASSERT_NE(open(), nullptr);
    run(0.6);
    const shopItem& row = *GameData::mShopList.find(kDaubAlert);
    EXPECT_EQ(text(bg(), "buyBtn/price"), "ONLY FOR   1.99$");
    EXPECT_EQ(text(bg(), "buyBtn/discount/des2"), "     3.99");
    EXPECT_EQ(text(bg(), "title"), row.name);
    EXPECT_EQ(text(bg(), "goods/slot0/num"), "x25");
    EXPECT_FALSE(shown(bg(), "goods/slot1"));
    EXPECT_EQ(text(bg(), "badge/txt"), "50%\nOFF");
    EXPECT_TRUE(shown(bg(), "double")) << "the first purchase pays twice";

    // Marks the row as already doubled, so the second showing must drop the badge that the first
    // one had.
    PlayerData::SetDoubleBuy(kDaubAlert);
    panel->node()->destroy();
    ASSERT_NE(open(), nullptr);
    run(0.6);
    EXPECT_FALSE(shown(bg(), "double")) << "once doubled, never again";
}

TEST_F(GiftPanelTest, TakenThroughItsButtonGrantsTheAlertsAndEndsWithTrueOnce) {
    ASSERT_NE(open(), nullptr);
    run(0.6);
    const int alerts = PlayerData::mTipTimes;
    ASSERT_TRUE(press(bg(), "buyBtn"));
    ASSERT_TRUE(press(bg(), "buyBtn"));  // a second tap while the store answers buys nothing
    ASSERT_EQ(store->calls.size(), 1u);
    EXPECT_TRUE(store->complete(PurchaseStatus::Completed));
    // The row shows x25, and the doubled first purchase adds 2 x 25 = 50.
    EXPECT_EQ(PlayerData::mTipTimes, alerts + 50) << "the first purchase is doubled";
    EXPECT_TRUE(PlayerData::buyTipsToday);
    EXPECT_TRUE(ends.empty()) << "the panel leaves just after the taking";
    run(0.05);
    EXPECT_EQ(ends, std::vector<bool>{true});
    EXPECT_FALSE(open_());
}

TEST_F(GiftPanelTest, ACancelledOrFailedPaymentGrantsNothingAndThePanelStays) {
    for (PurchaseStatus end : {PurchaseStatus::Cancelled, PurchaseStatus::Failed}) {
        // Both rounds share one fixture, so the entries of the first round must go before the
        // second.
        ends.clear();
        ASSERT_NE(open(), nullptr);
        run(0.6);
        const int alerts = PlayerData::mTipTimes;
        ASSERT_TRUE(press(bg(), "buyBtn"));
        store->complete(end);
        run(0.5);
        EXPECT_EQ(PlayerData::mTipTimes, alerts);
        EXPECT_EQ(PlayerData::m_payCount, 0);
        EXPECT_FALSE(PlayerData::buyTipsToday);
        EXPECT_TRUE(open_());
        EXPECT_TRUE(ends.empty());
        ASSERT_TRUE(press(bg(), "btnExit"));
        run(0.6);
        EXPECT_EQ(ends, std::vector<bool>{false});
        EXPECT_FALSE(open_());
    }
}

TEST_F(GiftPanelTest, AClosingTapDuringTheEntranceDoesNothing) {
    ASSERT_NE(open(), nullptr);
    // Two steps leave the entrance running, and so do the next 0.2 seconds; both early calls must
    // be ignored.
    steps(2);
    panel->keyExit();
    run(0.2);
    panel->keyExit();
    run(0.7);
    EXPECT_TRUE(ends.empty());
    EXPECT_TRUE(open_());
    panel->keyExit();
    // The second call arrives while the panel is leaving and must not add a second entry.
    panel->keyExit();
    run(0.6);
    EXPECT_EQ(ends, std::vector<bool>{false});
}

TEST_F(GiftPanelTest, AnotherOfferTakenMeanwhileLeavesItOpen) {
    ASSERT_NE(open(), nullptr);
    run(0.6);
    ShopUtils::takeOffer(2);
    run(0.2);
    EXPECT_TRUE(open_());
    EXPECT_TRUE(ends.empty());
}

}  // namespace

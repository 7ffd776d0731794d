// The VIP card offer played through its buttons on a store that completes, cancels or fails.

#include "shop/UI_JackPotVip.h"
#include "OfferPanelFixture.h"
#include "core/GameData.h"
#include "player/PlayerData.h"
#include "shop/ShopUtils.h"

namespace {

using engine::PurchaseStatus;

// Plays the VIP card offer against a recording store that answers when the test tells it to.
// open() shows the panel, hooks its close callback to a counter and runs past the entrance, so the
// tests can press buttons at once. The outcome is read from the purchase record, the coins, the
// logged events and the number of closes.
class JackPotVipTest : public OfferPanelTest {
  protected:
    UI_JackPotVip* open() {
        vip = UI_JackPotVip::m_ShowView(screen);
        if (vip) vip->mCloseCallback = [this] { ++closes; };
        run(0.6);
        return vip;
    }
    engine::Node* bg() const { return vip ? vip->node()->find("Panel/Bg") : nullptr; }
    bool isOpen() const { return screen->find("UI_JackPotVip(Clone)") != nullptr; }

    UI_JackPotVip* vip = nullptr;
    int closes = 0;
};

TEST_F(JackPotVipTest, ShowsTheCardItsGoodsAndItsPrice) {
    ASSERT_NE(open(), nullptr);
    const shopItem& row = *GameData::mShopList.find(UI_JackPotVip::kVipCard);
    EXPECT_EQ(text(bg(), "buyBtn/price"), "ONLY FOR   4.99$");
    EXPECT_FALSE(shown(bg(), "buyBtn/discount")) << "no former price on this row";
    // The expected amounts come from the loaded row, one slot for each reward, so the test follows
    // the table.
    for (size_t i = 0; i < row.rewardNums.size(); ++i)
        EXPECT_EQ(text(bg(), "goods/slot" + std::to_string(i) + "/num"),
                  "x" + std::to_string(row.rewardNums[i]));
    EXPECT_TRUE(shown(bg(), "daily"));
}

TEST_F(JackPotVipTest, TakenItGrantsTheCardAndClosesOnce) {
    ASSERT_NE(open(), nullptr);
    // The opener chooses the event name; it has to be set before the tap that logs it.
    vip->tdEvent_buy = "vip_tap";
    const int coins = PlayerData::Money();
    ASSERT_TRUE(press(bg(), "buyBtn"));
    ASSERT_TRUE(press(bg(), "buyBtn"));
    ASSERT_EQ(store->waiting(), 1u);
    // Two taps, one waiting purchase and one event: the second tap is dropped before it logs.
    EXPECT_EQ(eventCount("vip_tap"), 1);
    store->complete(PurchaseStatus::Completed);
    EXPECT_TRUE(PlayerData::isBuyShopItem(UI_JackPotVip::kVipCard));
    EXPECT_TRUE(UI_JackPotVip::hasVip());
    EXPECT_EQ(PlayerData::Money(), coins + 20000);
    run(0.6);
    EXPECT_EQ(closes, 1);
    EXPECT_FALSE(isOpen());
}

TEST_F(JackPotVipTest, ACancelledOrFailedPaymentGrantsNothingAndThePanelStays) {
    for (PurchaseStatus end : {PurchaseStatus::Cancelled, PurchaseStatus::Failed}) {
        // The second round reuses the fixture, so the close counted in the first has to be
        // cleared.
        closes = 0;
        ASSERT_NE(open(), nullptr);
        ASSERT_TRUE(press(bg(), "buyBtn"));
        store->complete(end);
        run(0.6);
        EXPECT_FALSE(UI_JackPotVip::hasVip());
        EXPECT_TRUE(isOpen());
        ASSERT_TRUE(press(bg(), "btnExit"));
        run(0.6);
        EXPECT_EQ(closes, 1);
        EXPECT_FALSE(isOpen());
    }
}

TEST_F(JackPotVipTest, AnotherOfferTakenMeanwhileLeavesItOpen) {
    ASSERT_NE(open(), nullptr);
    ShopUtils::takeOffer(2);
    // Runs as long as a real taking needs to close the panel, so a late close would be seen too.
    run(0.6);
    EXPECT_TRUE(isOpen());
    EXPECT_EQ(closes, 0);
}

TEST_F(JackPotVipTest, TheOlderCardCountsAsHoldingTheVip) {
    EXPECT_FALSE(UI_JackPotVip::hasVip());
    // Writes the purchase record directly, which shows that hasVip() reads the record and needs no
    // store call.
    PlayerData::setBuyShopItem(31);
    EXPECT_TRUE(UI_JackPotVip::hasVip());
}

}  // namespace

// The offer model: price texts, taking a money offer, buying for coins and the store's answers.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/BroadcastCenter.h"
#include "core/BroadcastListener.h"
#include "core/DataBundle.h"
#include "core/GameData.h"
#include "core/Global.h"
#include "core/PriceText.h"
#include "engine/host/Host.h"
#include "engine/host/RecordingHost.h"
#include "lobby/LobbyFixture.h"
#include "player/PlayerData.h"
#include "shop/OfferPurchase.h"
#include "shop/ShopUtils.h"
#include "support/LogCapture.h"

namespace {

// Sends offers through takeOffer, buyWithCoins and OfferPurchase and reads the outcome from
// PlayerData, Global and the broadcast. takeOffer records the offer and then tells the listeners;
// OfferPurchase asks the store first and takes the offer only when the payment is completed;
// buyWithCoins pays from the player's coins and sends no broadcast. ShopUtilsTest gathers the
// broadcast ids, and OfferPurchaseTest adds a store whose answers the test gives by hand.
constexpr int kCoinPack = 0;  // 4000 coins for 99 cents, doubled on its first taking
constexpr int kDaubAlert = 27;
constexpr int kBingoPass = 32;
constexpr int kLuckySale = 34;
constexpr int kMonthFund = 45;  // granted by its own window
constexpr int kSpinPack = 124;

TEST(PriceTextTest, DollarsWithoutTrailingZeros) {
    // Prices are in cents. 150 loses its last zero and gives $1.5, 500 loses the point as well and
    // gives $5, while 5 keeps the zero after the point as $0.05.
    const std::pair<int, const char*> cases[] = {
        {500, "$5"}, {150, "$1.5"}, {499, "$4.99"}, {1999, "$19.99"},
        {0, "$0"},   {5, "$0.05"},  {10, "$0.1"},   {100000, "$1000"},
    };
    for (auto [cents, text] : cases) EXPECT_EQ(dollarPrice(cents), text) << cents;
    EXPECT_EQ(priceNumber(99), "0.99");
}

TEST(PriceTextTest, ABrokenPriceIsLoggedAndShownAsNoPrice) {
    // Two billion counts as broken just as a negative price does. A fresh capture for each price
    // shows that each one is logged by itself.
    for (int cents : {-1, -100, 2'000'000'000}) {
        testsupport::LogCapture log;
        EXPECT_EQ(dollarPrice(cents), "") << cents;
        EXPECT_EQ(priceNumber(cents), "") << cents;
        EXPECT_FALSE(log.lines().empty()) << cents;
    }
}

// The shipped tables and a new player who may save; "buy_success_new" is recorded.
class ShopUtilsTest : public LobbyTest {
  protected:
    void SetUp() override {
        LobbyTest::SetUp();
        zub::BroadcastCenter::addListener(Global::BUY_SUCCESS_NEW, listener_);
    }
    // The listener's lambda captures this, so it has to leave the broadcast center before the
    // fixture is destroyed.
    void TearDown() override {
        zub::BroadcastCenter::removeListener(Global::BUY_SUCCESS_NEW, listener_);
        LobbyTest::TearDown();
    }
    // The id must have a row, as the result of find is dereferenced at once.
    const shopItem& row(int id) { return *GameData::mShopList.find(id); }

    // Ids in the order of their broadcasts; -1 stands for a message without a bundle or without a
    // payidx.
    std::vector<int> taken;
    // Runs inside the broadcast, after the id is noted, so a test can read or change player state
    // at the moment a listening window would.
    std::function<void()> duringBroadcast;

  private:
    zub::BroadcastListener listener_{[this](const std::string&, zub::DataBundle* bundle) {
        taken.push_back(bundle ? bundle->getValue("payidx", -1) : -1);
        if (duringBroadcast) duringBroadcast();
    }};
};

TEST_F(ShopUtilsTest, TakingAnOfferRecordsItAndTellsTheWindows) {
    // Starting from 100 instead of 0 shows that the price is added to the sum and does not replace
    // it.
    PlayerData::m_payCount = 100;
    int bitSeenByListener = 0;
    // Reads the bit while the broadcast is still running, which proves that it is set before the
    // listeners are told.
    duringBroadcast = [&] { bitSeenByListener = PlayerData::isBuyShopItem(kMonthFund); };
    ShopUtils::takeOffer(kMonthFund);
    EXPECT_EQ(Global::m_curRequestBuyIdx, kMonthFund);
    EXPECT_EQ(PlayerData::m_payCount, 100 + row(kMonthFund).price);
    EXPECT_TRUE(PlayerData::isBuyShopItem(kMonthFund));
    EXPECT_EQ(bitSeenByListener, 1);
    EXPECT_EQ(taken, std::vector<int>{kMonthFund});
    EXPECT_FALSE(PlayerData::isRemoveAds);

    ShopUtils::takeOffer(kMonthFund);  // taken again: counted again, the bit stays
    EXPECT_EQ(PlayerData::m_payCount, 100 + 2 * row(kMonthFund).price);
    EXPECT_EQ(taken.size(), 2u);
}

TEST_F(ShopUtilsTest, WhatTheListenersChangeIsOnDiskForTheBackup) {
    duringBroadcast = [] { PlayerData::m_monthDailyCount = 9; };  // a window's grant, unsaved
    ShopUtils::takeOffer(kMonthFund);
    // Clearing the memory and loading the file leaves only what was saved. The 9 was set inside
    // the broadcast, so it comes back only if takeOffer saves after its listeners have run.
    PlayerData::resetState();
    PlayerData::loadFromFile();
    EXPECT_TRUE(PlayerData::isBuyShopItem(kMonthFund));
    EXPECT_EQ(PlayerData::m_payCount, row(kMonthFund).price);
    EXPECT_EQ(PlayerData::m_monthDailyCount, 9);
}

TEST_F(ShopUtilsTest, OffersWithSideEffects) {
    // Each flag is seen to be false after the offer before it, so an offer that also set its
    // neighbour's flag would be caught.
    ShopUtils::takeOffer(kLuckySale);
    EXPECT_TRUE(PlayerData::isRemoveAds);
    EXPECT_FALSE(PlayerData::buyTipsToday);
    ShopUtils::takeOffer(kDaubAlert);
    EXPECT_TRUE(PlayerData::buyTipsToday);
    EXPECT_FALSE(PlayerData::mBuyPassBundle);
    ShopUtils::takeOffer(kBingoPass);
    EXPECT_TRUE(PlayerData::mBuyPassBundle);
}

TEST_F(ShopUtilsTest, AnIdWithoutARowOnlyRecordsTheRequest) {
    testsupport::LogCapture log;
    const int32_t spent = PlayerData::m_payCount;
    ShopUtils::takeOffer(999);
    EXPECT_EQ(Global::m_curRequestBuyIdx, 999);
    EXPECT_EQ(PlayerData::m_payCount, spent);
    EXPECT_TRUE(taken.empty());
    // A row is needed before a bit is set: mGift stays 0, so 999 has not marked some other offer.
    EXPECT_EQ(PlayerData::mGift, 0);
}

TEST_F(ShopUtilsTest, OffersFromSixtyFourOnHaveTheirOwnBit) {
    ShopUtils::takeOffer(kSpinPack);
    EXPECT_TRUE(PlayerData::isBuyShopItem(kSpinPack));
    EXPECT_EQ(PlayerData::mGift, 0);  // 124 used to stand for bit 60, a free event pack
    // 124 and 60 differ by exactly 64 and would share a bit if the number wrapped there; taking
    // one must leave the other unbought.
    EXPECT_FALSE(PlayerData::isBuyShopItem(kSpinPack - 64));
}

TEST_F(ShopUtilsTest, TheFirstMoneyTakingOfACoinPackIsDoubled) {
    const int coins = row(kCoinPack).rewardNums[0];
    // With an empty purse the balance shows the grants alone: 4000 doubled makes 8000, and the
    // second taking adds a plain 4000 for 12000.
    PlayerData::setMoney(0);
    ShopUtils::takeOffer(kCoinPack);
    EXPECT_EQ(PlayerData::Money(), 2 * coins);
    ShopUtils::takeOffer(kCoinPack);
    EXPECT_EQ(PlayerData::Money(), 3 * coins);
}

TEST_F(ShopUtilsTest, BuyingForCoinsNeverDoublesAndTakesNoOffer) {
    // A copy is repriced in coins, so the row in the shop table keeps its money price for the
    // taking at the end.
    shopItem coinPriced = row(kCoinPack);
    coinPriced.payType = 1;
    coinPriced.price = 1000;
    const int coins = coinPriced.rewardNums[0];
    // One coin short is refused and costs nothing. Exactly 1000 is enough: the price empties the
    // purse, and the 4000 found afterwards are the pack's own, not doubled.
    PlayerData::setMoney(999);
    EXPECT_FALSE(ShopUtils::buyWithCoins(coinPriced));
    EXPECT_EQ(PlayerData::Money(), 999);

    PlayerData::setMoney(1000);
    EXPECT_TRUE(ShopUtils::buyWithCoins(coinPriced));
    EXPECT_EQ(PlayerData::Money(), coins);
    EXPECT_FALSE(PlayerData::HadDoubleBuy(kCoinPack));  // the doubling is still to come
    EXPECT_FALSE(PlayerData::isBuyShopItem(kCoinPack));
    EXPECT_EQ(PlayerData::m_payCount, 0);
    EXPECT_TRUE(taken.empty());
    PlayerData::setMoney(0);
    ShopUtils::takeOffer(kCoinPack);
    EXPECT_EQ(PlayerData::Money(), 2 * coins);
}

// Purchases through a store that answers when told to.
class OfferPurchaseTest : public ShopUtilsTest {
  protected:
    void SetUp() override {
        ShopUtilsTest::SetUp();
        store = std::make_shared<engine::RecordingStore>();
        store->completeAtOnce.reset();
        engine::Host::setStore(store);
        // The owner stands in for the window that starts the purchase; record is tied to it and is
        // not called once it is gone.
        owner = engine::Node::create("window")->addComponent<engine::Component>();
    }
    std::shared_ptr<engine::RecordingStore> store;
    engine::Component* owner = nullptr;
    // One object serves a whole test: it refuses a start while a purchase is pending and can be
    // used again after the answer.
    OfferPurchase purchase;
    std::vector<engine::PurchaseStatus> ends;
    OfferPurchase::Ended record = [this](engine::PurchaseStatus s) { ends.push_back(s); };
};

TEST_F(OfferPurchaseTest, OnlyAConfirmedPaymentTakesTheOffer) {
    for (auto end : {engine::PurchaseStatus::Cancelled, engine::PurchaseStatus::Failed}) {
        // The second round and the completed one reuse the same object, so a cancelled and a
        // failed answer must both clear the pending state.
        ASSERT_TRUE(purchase.start(owner, kMonthFund, record));
        EXPECT_TRUE(purchase.pending());
        store->complete(end);
        EXPECT_FALSE(purchase.pending());
    }
    EXPECT_TRUE(taken.empty());
    EXPECT_EQ(PlayerData::m_payCount, 0);
    ASSERT_TRUE(purchase.start(owner, kMonthFund, record));
    store->complete(engine::PurchaseStatus::Completed);
    EXPECT_EQ(taken, std::vector<int>{kMonthFund});
    EXPECT_EQ(ends, (std::vector<engine::PurchaseStatus>{engine::PurchaseStatus::Cancelled,
                                                         engine::PurchaseStatus::Failed,
                                                         engine::PurchaseStatus::Completed}));
    EXPECT_EQ(store->calls[0], "purchase:" + row(kMonthFund).sku);
}

TEST_F(OfferPurchaseTest, ASecondTapWhileTheStoreAnswersBuysNothing) {
    ASSERT_TRUE(purchase.start(owner, kMonthFund, record));
    EXPECT_FALSE(purchase.start(owner, kMonthFund, record));
    // Only the first start reached the store; the refused one left no request behind.
    EXPECT_EQ(store->waiting(), 1u);
    store->complete(engine::PurchaseStatus::Completed);
    EXPECT_EQ(taken.size(), 1u);
    EXPECT_FALSE(purchase.start(owner, 999, record));  // no such row: the store is not asked
    EXPECT_EQ(store->calls.size(), 1u);
}

TEST_F(OfferPurchaseTest, APaymentConfirmedAfterTheWindowWentIsStillTaken) {
    ASSERT_TRUE(purchase.start(owner, kMonthFund, record));
    // The reset takes the owner away while the store still holds the request. The payment has gone
    // through, so the offer must be taken all the same, but record is left out because there is no
    // window to hear it.
    engine::Engine::reset();  // the window is gone
    store->complete(engine::PurchaseStatus::Completed);
    EXPECT_EQ(taken, std::vector<int>{kMonthFund});
    EXPECT_TRUE(ends.empty());
}

}  // namespace

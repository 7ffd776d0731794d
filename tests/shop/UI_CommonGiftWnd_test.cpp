// The gift offer window played through its buttons on a store that completes, cancels or fails.

#include <memory>
#include <string>

#include "core/GameData.h"
#include "engine/base/Clock.h"
#include "engine/host/Host.h"
#include "engine/host/RecordingHost.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "lobby/LobbyFixture.h"
#include "player/PlayerData.h"
#include "rewards/UI_GeneralRewardWindow.h"
#include "shop/UI_CommonGiftWnd.h"

namespace {

using engine::PurchaseStatus;

// Opens the window by offer id, taps its buttons through the node tree and reads the outcome from
// the player state, the reward window and the callbacks. The store completes a purchase within the
// tap unless a test sets another answer or clears it to hold the purchase back. Entrance and
// closing take time, so run and steps move them on between taps. The countdown test opens no
// window and calls the static flushTime under a fixed clock.
class CommonGiftWndTest : public LobbyTest {
  protected:
    void SetUp() override {
        LobbyTest::SetUp();
        store = std::make_shared<engine::RecordingStore>();
        engine::Host::setStore(store);
    }
    // Keeps the window for part and text and adds one to closes when it ends. A null from
    // showDialog is handed on for the caller to assert.
    UI_CommonGiftWnd* open(int id) {
        window = UI_CommonGiftWnd::showDialog(id);
        if (window) window->mCloseCallBack.push_back([this] { ++closes; });
        run(1.2);  // past the entrance and a coupon's gift box
        return window;
    }
    // Paths start at the bg panel. The window must still exist, as the pointer is not cleared when
    // it closes.
    engine::Node* part(const std::string& path) {
        return window ? window->node()->find("Canvas/Panel/bg/" + path) : nullptr;
    }
    std::string text(const std::string& path) {
        engine::Node* n = part(path);
        auto* t = n ? n->getComponent<engine::Text>() : nullptr;
        return t ? t->text : "<none>";
    }
    void tapBuy() { part("buyBtn")->getComponent<engine::Button>()->click(); }
    // Searches the scene by name and not through the stored pointer, so it can be asked after the
    // window has been destroyed.
    bool windowOpen() const {
        return engine::Node::findInScene("UI_CommonGiftWnd(Clone)") != nullptr;
    }

    std::shared_ptr<engine::RecordingStore> store;
    UI_CommonGiftWnd* window = nullptr;
    int closes = 0;
};

TEST_F(CommonGiftWndTest, ACouponShowsItsGoodsAndPriceAndSellsOnceItsBoxOpened) {
    // Opened without the helper, whose 1.2 seconds would run past the opening box that the first
    // tap has to meet.
    window = UI_CommonGiftWnd::showDialog(130);
    ASSERT_NE(window, nullptr);
    window->mCloseCallBack.push_back([this] { ++closes; });
    steps(1);
    tapBuy();  // the box is still opening
    EXPECT_TRUE(store->calls.empty());
    run(1.2);
    EXPECT_EQ(text("buyBtn/des1"), "For ONLY   $1.99");
    EXPECT_EQ(text("buyBtn/discount/des2"), "    5.97");
    EXPECT_EQ(text("buyBtn/txt"), "Catch Now!");
    const shopItem& row = *GameData::mShopList.find(130);
    // Slot 0 shows its count with an x in front, slot 1 the bare number.
    std::string first = "x";
    first += std::to_string(row.rewardNums[0]);
    EXPECT_EQ(text("rewardNum/slot0/num"), first);
    EXPECT_EQ(text("rewardNum/slot1/num"), std::to_string(row.rewardNums[1]));

    const int coins = PlayerData::Money();
    int rewarded = 0;
    window->mRewardCallBack = [&] { ++rewarded; };
    // The answer comes within this tap, so coins, paid sum and reward callback are checked before
    // any time passes.
    tapBuy();
    tapBuy();  // during the closing: nothing more is bought
    EXPECT_EQ(store->calls.size(), 1u);
    EXPECT_EQ(PlayerData::Money(), coins + row.rewardNums[0]);
    EXPECT_EQ(PlayerData::m_payCount, row.price);
    EXPECT_EQ(rewarded, 1);
    ASSERT_NE(rewardWindow(), nullptr);
    run(1.0);
    EXPECT_EQ(closes, 0);  // the offer waits for the reward window
    // Only closing the reward window lets the offer close, which is when closes goes from 0 to 1.
    rewardWindow()->keyClose();
    run(1.2);
    EXPECT_EQ(closes, 1);
    EXPECT_FALSE(windowOpen());
}

TEST_F(CommonGiftWndTest, ACancelledOrFailedPaymentGrantsNothingAndTheOfferStays) {
    for (PurchaseStatus end : {PurchaseStatus::Cancelled, PurchaseStatus::Failed}) {
        store->completeAtOnce = end;
        ASSERT_NE(open(129), nullptr);
        const int coins = PlayerData::Money();
        tapBuy();
        EXPECT_EQ(PlayerData::Money(), coins);
        EXPECT_EQ(PlayerData::m_payCount, 0);
        EXPECT_EQ(rewardWindow(), nullptr);
        // As long as the closing after btnExit below is given, so a window still open here is
        // staying and not just slow to leave.
        run(0.6);
        EXPECT_TRUE(windowOpen());
        part("btnExit")->getComponent<engine::Button>()->click();
        run(0.6);
        EXPECT_FALSE(windowOpen());
    }
    EXPECT_EQ(closes, 2);
}

TEST_F(CommonGiftWndTest, ASecondTapWhileTheStoreAnswersBuysNothing) {
    store->completeAtOnce.reset();
    ASSERT_NE(open(41), nullptr);
    tapBuy();
    tapBuy();
    EXPECT_EQ(store->waiting(), 1u);
    const int coins = PlayerData::Money();
    store->complete(PurchaseStatus::Completed);
    // Offer 41 has its coins in reward slot 1, while coupon 130 has them in slot 0.
    EXPECT_EQ(PlayerData::Money(), coins + GameData::mShopList.find(41)->rewardNums[1]);
    // The one purchase has been answered and nothing waits any more, so a second answer finds
    // nothing to complete.
    EXPECT_FALSE(store->complete(PurchaseStatus::Completed));
}

TEST_F(CommonGiftWndTest, AnotherOffersTakingGrantsNothingHere) {
    ASSERT_NE(open(40), nullptr);
    // Remembers the window of offer 40, because window is turned to offer 41 below so that tapBuy
    // presses the other one's button.
    UI_CommonGiftWnd* first = window;
    UI_CommonGiftWnd* other = UI_CommonGiftWnd::showDialog(41);
    run(1.0);
    const int coins = PlayerData::Money();
    window = other;
    tapBuy();
    EXPECT_EQ(PlayerData::Money(), coins + GameData::mShopList.find(41)->rewardNums[1]);
    EXPECT_FALSE(PlayerData::isBuyShopItem(40));
    EXPECT_TRUE(first->node()->activeInHierarchy());
    EXPECT_FALSE(first->node()->destroyRequested());
}

TEST_F(CommonGiftWndTest, ABoughtHalloweenGiftIsShownAsBought) {
    // The offer's bit alone makes the gift count as bought; no purchase is made in this test.
    PlayerData::setBuyShopItem(40);
    ASSERT_NE(open(40), nullptr);
    EXPECT_EQ(text("buyBtn/txt"), "Have Bought");
    EXPECT_FALSE(part("buyBtn/des1")->activeSelf());
    tapBuy();
    EXPECT_TRUE(store->calls.empty());
}

TEST(CommonGiftWndCountdown, HalfADayFromThePacksStartNeverBelowZero) {
    const engine::DateTime start = engine::DateTime::ymd(2026, 3, 11, 8, 0, 0);
    PlayerData::resetState();
    // Only pack 124 gets a start here, in slot 0, so 125 has no time to count down.
    PlayerData::m_giftDatetime[0] = start;
    // What is left of 12 hours is cut to whole minutes. After one second 11:59:59 remain and show
    // as 11h:59m; below an hour the hour part goes, and the last 40 seconds show 00m. From exactly
    // 12 hours on the text is empty.
    const std::pair<engine::TimeSpan, const char*> cases[] = {
        {engine::TimeSpan::fromSeconds(1), "11h:59m"},
        {engine::TimeSpan::fromMinutes(11 * 60 + 58), "02m"},
        {engine::TimeSpan::fromHours(12) - engine::TimeSpan::fromSeconds(40), "00m"},
        {engine::TimeSpan::fromHours(12), ""},
        {engine::TimeSpan::fromHours(30), ""},
    };
    for (const auto& [since, text] : cases) {
        engine::Clock::setFixed(start + since);
        EXPECT_EQ(UI_CommonGiftWnd::flushTime(124), text) << since.totalSeconds();
    }
    EXPECT_EQ(UI_CommonGiftWnd::flushTime(125), "");  // not running
    EXPECT_EQ(UI_CommonGiftWnd::flushTime(130), "");
    // Clock and player state are shared by all tests, and this plain TEST has no fixture to put
    // them back.
    engine::Clock::useSystem();
    PlayerData::resetState();
}

TEST_F(CommonGiftWndTest, ATakenSpinPackEndsAndIsNotOfferedOnTheVeryNextTurn) {
    PlayerData::m_giftDatetime[0] = engine::Clock::now() - engine::TimeSpan::fromHours(1);
    // Two different counts tell clearing the first one from clearing the whole list.
    PlayerData::m_usedTicketList = {25, 60};
    ASSERT_NE(open(124), nullptr);
    EXPECT_EQ(text("txt_time"), "11h:00m");
    const int tickets = PlayerData::Ticket();
    tapBuy();
    // Taking the pack sets its start back to minValue, which ends the countdown, and its count
    // falls from 25 to 0.
    EXPECT_EQ(PlayerData::m_giftDatetime[0], engine::DateTime::minValue());
    EXPECT_EQ(PlayerData::m_usedTicketList[0], 0);
    EXPECT_EQ(PlayerData::m_usedTicketList[1], 60);  // the other pack's count stays
    EXPECT_EQ(PlayerData::Ticket(), tickets + GameData::mShopList.find(124)->rewardNums[0]);
    ASSERT_NE(rewardWindow(), nullptr);
    // The reward window is still open here, so this pack does not wait for it as coupon 130 does.
    run(0.6);
    EXPECT_FALSE(windowOpen());  // it leaves while the reward window shows
}

}  // namespace

// The month fund offer played through its buttons on a store that completes, cancels or fails,
// and the daily claim of the VIP card and the fund.

#include <memory>
#include <string>

#include "core/GameData.h"
#include "engine/host/Host.h"
#include "engine/host/RecordingHost.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "lobby/LobbyFixture.h"
#include "player/PlayerData.h"
#include "rewards/UI_GeneralRewardWindow.h"
#include "shop/ShopUtils.h"
#include "shop/UI_MonthBonus.h"
#include "shop/UI_MonthFund.h"

namespace {

using engine::PurchaseStatus;

class MonthWindowsTest : public LobbyTest {
  protected:
    void SetUp() override {
        // The base set-up runs first, so the recording store is put in place after it and is the
        // one the windows use.
        LobbyTest::SetUp();
        store = std::make_shared<engine::RecordingStore>();
        engine::Host::setStore(store);
        parent = engine::Node::create("Canvas");
        parent->addComponent<engine::RectTransform>()->setSize({960, 540});
    }
    // Clicks the button component directly. The path has to exist in the window, as the result of
    // the search is used without a check.
    void click(engine::Node* window, const std::string& path) {
        window->find(path)->getComponent<engine::Button>()->click();
    }
    // Reads the fund's row from the shop list, so the expected amounts follow the table. Row 45
    // must exist, because the result is dereferenced at once.
    const shopItem& fund() { return *GameData::mShopList.find(45); }

    std::shared_ptr<engine::RecordingStore> store;
    engine::Node* parent = nullptr;
};

TEST_F(MonthWindowsTest, TakingTheFundGrantsItsInstantGiftOnceAndCloses) {
    UI_MonthFund* w = UI_MonthFund::showDialog(parent);
    ASSERT_NE(w, nullptr);
    int closes = 0;
    // The lambda refers to a local variable, so the window must make its last call before the test
    // ends. It is gone from the parent by then, as the last check shows.
    w->closeCallBack = [&] { ++closes; };
    run(0.6);
    EXPECT_EQ(eventCount("monthprime_auto_show"), 1);
    auto* price = w->node()->find("bg/btn_Buy/Text")->getComponent<engine::Text>();
    EXPECT_EQ(price->text, "$9.99");
    const int coins = PlayerData::Money();
    // No outcome was set on the store, and the purchase is complete by the time the click returns.
    // The second click therefore meets a fund that is already taken and must not reach the store.
    click(w->node(), "bg/btn_Buy");
    click(w->node(), "bg/btn_Buy");
    EXPECT_EQ(store->calls.size(), 1u);
    EXPECT_TRUE(PlayerData::isBuyShopItem(45));
    EXPECT_EQ(PlayerData::Money(), coins + fund().rewardNums[0]);
    EXPECT_EQ(eventCount("monthprime_auto_tap"), 1);
    EXPECT_EQ(eventCount("monthprime_claim_instant"), 1);
    EXPECT_NE(rewardWindow(), nullptr);
    EXPECT_EQ(closes, 1);
    // The node is still there while the window goes away, so the button can be clicked again. The
    // window has to remember that it has already called back.
    click(w->node(), "bg/btn_close");  // a second close does nothing
    EXPECT_EQ(closes, 1);
    run(0.6);
    EXPECT_EQ(parent->find("UI_MonthFund(Clone)"), nullptr);
}

TEST_F(MonthWindowsTest, ACancelledOrFailedPaymentLeavesTheFundOpenAndUntaken) {
    for (PurchaseStatus end : {PurchaseStatus::Cancelled, PurchaseStatus::Failed}) {
        // Sets the outcome beforehand, so the payment ends inside the click and the checks can
        // follow it directly.
        store->completeAtOnce = end;
        UI_MonthFund* w = UI_MonthFund::showDialog(parent);
        int closes = 0;
        w->closeCallBack = [&] { ++closes; };
        run(0.6);
        const int coins = PlayerData::Money();
        click(w->node(), "bg/btn_Buy");
        EXPECT_FALSE(PlayerData::isBuyShopItem(45));
        EXPECT_EQ(PlayerData::Money(), coins);
        EXPECT_EQ(rewardWindow(), nullptr);
        EXPECT_EQ(closes, 0);
        click(w->node(), "bg/btn_close");
        EXPECT_EQ(closes, 1);
        run(0.6);
    }
    EXPECT_EQ(parent->find("UI_MonthFund(Clone)"), nullptr);
}

TEST_F(MonthWindowsTest, AnotherOffersTakingLeavesTheFundOpen) {
    UI_MonthFund* w = UI_MonthFund::showDialog(parent);
    run(0.6);
    ShopUtils::takeOffer(41);
    // No frame runs after the offer is taken, so the test asks whether the node has been marked
    // for removal and not whether it is gone.
    EXPECT_FALSE(w->node()->destroyRequested());
    EXPECT_EQ(eventCount("monthprime_claim_instant"), 0);
}

TEST_F(MonthWindowsTest, TheDailyClaimFollowsTheOffersTaken) {
    struct Case {
        std::vector<int> bits;
        MonthBonus type;
        int countAfter;
    };
    // The VIP card alone leaves the day count at 6. The fund moves it to 7, and so do both
    // together, which still count as one claim.
    const Case cases[] = {{{33}, BONUS_VIP, 6}, {{45}, BONUS_MONTH, 7}, {{33, 45}, BONUS_MIX, 7}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        // Clears the offers taken in the case before. Otherwise the VIP card would still count in
        // the second case, and the fund alone would be read as the mix.
        PlayerData::mGift = 0;
        for (int id : c.bits) PlayerData::setBuyShopItem(id);
        // Six days are already claimed, so the window announces the next one, 6 + 1 = Day 7. The
        // flag for today has to be cleared too, as the previous case set it.
        PlayerData::m_monthDailyCount = 6;
        PlayerData::m_getVipToday = false;
        EXPECT_EQ(UI_MonthBonus::typeOfToday(), c.type);
        UI_MonthBonus* w = UI_MonthBonus::showDialog(parent);
        int effects = 0, closes = 0;
        w->effectAction = [&] { ++effects; };
        w->closeCallBack = [&] { ++closes; };
        run(0.6);
        EXPECT_EQ(w->node()->find("Panel/bg/txt_Day")->getComponent<engine::Text>()->text, "Day 7");
        const int coins = PlayerData::Money();
        // Events add up over all three cases, so the number before the click is kept and the
        // difference compared.
        const int claims = eventCount("monthprime_claim_num");
        click(w->node(), "Panel/bg/btn_Claim");
        // The second click must change nothing: the day count, the event, the coins and the effect
        // are all checked for a single claim.
        click(w->node(), "Panel/bg/btn_Claim");
        EXPECT_TRUE(PlayerData::m_getVipToday);
        EXPECT_EQ(PlayerData::m_monthDailyCount, c.countAfter);
        EXPECT_EQ(eventCount("monthprime_claim_num") - claims, c.type == BONUS_VIP ? 0 : 1);
        const int fundCoins = fund().m_dailyBonus->front().m_num;  // the daily bonus's coins
        const int vipCoins = c.type == BONUS_MONTH ? 0 : 1000;
        // The VIP card adds 1000 coins and the fund its daily amount. The mix pays both, so with a
        // daily amount of 500 it would be 1500.
        EXPECT_EQ(PlayerData::Money(), coins + vipCoins + (c.type == BONUS_VIP ? 0 : fundCoins));
        EXPECT_EQ(effects, 1);
        ASSERT_NE(rewardWindow(), nullptr);
        if (c.type == BONUS_MIX) {
            // Both sources pay reward 11, so their amounts have to be added under that one key. If
            // one replaced the other, the window would show less than was paid.
            EXPECT_EQ(rewardWindow()->m_rewardDic.get(11, 0), 1000 + fundCoins);  // one entry
        }
        run(1.0);
        // The reward window is closed inside the loop so that the next case starts without it.
        rewardWindow()->keyClose();
        run(1.0);
        EXPECT_EQ(closes, 1);
        EXPECT_EQ(parent->find("UI_MonthBonus(Clone)"), nullptr);
    }
}

}  // namespace

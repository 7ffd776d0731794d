// The trade boards' event gifts played through their buttons: the labour board's panel and the
// St Patrick's panel, sold once per player.

#include <vector>

#include "OfferPanelFixture.h"
#include "core/GameData.h"
#include "core/Nodes.h"
#include "player/PlayerData.h"
#include "shop/ShopUtils.h"
#include "shop/UI_StpatricksdayGift.h"
#include "shop/UI_labordaygift.h"

namespace {

using engine::PurchaseStatus;

// These numbers are keys of rows in the shop list. The tests below expect the prices and amounts
// of those rows, so a change to a row has to be followed here.
constexpr int kLaborGift = 156;
constexpr int kPatrickGift = 160;

class EventGiftTest : public OfferPanelTest {
  protected:
    // Accepts a null panel and then returns null, so the helper can be called before the test has
    // checked that the panel opened.
    engine::Node* bgOf(OfferPanel* p) const { return p ? p->node()->find("Panel/Bg") : nullptr; }
    bool anyOpen() const {
        return screen->find("UI_labordaygift(Clone)") ||
               screen->find("UI_stpatricksdaygift(Clone)");
    }
    // Hooks the counter up right after the panel is created, before any frame runs. The two panels
    // name their callback differently, which is why each has its own opener.
    UI_labordaygift* openLabor(int id = kLaborGift) {
        UI_labordaygift* p = UI_labordaygift::showView(screen, id);
        if (p) p->CloseCallback = [this] { ++closes; };
        return p;
    }
    UI_StpatricksdayGift* openPatrick() {
        UI_StpatricksdayGift* p = UI_StpatricksdayGift::showView(screen, kPatrickGift);
        if (p) p->mCloseCallBack = [this] { ++closes; };
        return p;
    }
    int closes = 0;
};

TEST_F(EventGiftTest, TheLabourGiftShowsItsRowAndGrantsItOnceTaken) {
    UI_labordaygift* p = openLabor();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(engine::RectTransform::of(p->node())->size().x, 964);
    // Lets the entrance finish first, because the panel ignores its close button while it is still
    // growing.
    run(0.6);
    engine::Node* bg = bgOf(p);
    EXPECT_EQ(text(bg, "buyBtn/price"), "ONLY FOR   4.99$");
    EXPECT_EQ(text(bg, "buyBtn/discount/des2"), "     9.99");
    EXPECT_EQ(text(bg, "goods/slot0/num"), "x30");
    EXPECT_EQ(text(bg, "goods/slot1/num"), "x30000");
    // The row holds two rewards, which fill slots 0 and 1. A slot without a reward has to be
    // hidden and not just left empty.
    EXPECT_FALSE(shown(bg, "goods/slot2"));
    EXPECT_FALSE(shown(bg, "badge")) << "no sale on this row";

    const int coins = PlayerData::Money();
    const int pieces = PlayerData::m_tradePuzzle;
    ASSERT_TRUE(press(bg, "buyBtn"));
    // The second press arrives while the first payment is still open. The button takes the press,
    // but just one purchase may wait at the store, or the player would pay twice.
    ASSERT_TRUE(press(bg, "buyBtn"));
    ASSERT_EQ(store->waiting(), 1u);
    store->complete(PurchaseStatus::Completed);
    EXPECT_EQ(PlayerData::Money(), coins + 30000);
    EXPECT_EQ(PlayerData::m_tradePuzzle, pieces + 30);
    // The paid total is kept in cents: $4.99 is stored as 499.
    EXPECT_EQ(PlayerData::m_payCount, 499);
    ASSERT_NE(rewardWindow(), nullptr);
    run(0.6);
    EXPECT_EQ(closes, 1);
    EXPECT_FALSE(anyOpen());
}

TEST_F(EventGiftTest, ARepeatedRewardIdAddsUpInOneRewardWindow) {
    // A copy of the real row, changed and stored under its own key. The id field is changed along
    // with the key so that the two agree.
    shopItem row = *GameData::mShopList.find(kLaborGift);
    row.id = 190;
    // Reward 11 appears twice, so its amounts add up to 500 + 300 = 800 coins, next to 100 chips
    // for reward 12. The window therefore holds two entries and not three.
    row.rewardIds = {11, 12, 11};
    row.rewardNums = {500, 100, 300};
    GameData::mShopList.set(190, row);
    store->completeAtOnce = PurchaseStatus::Completed;
    UI_labordaygift* p = openLabor(190);
    run(0.6);
    const int coins = PlayerData::Money();
    const int chips = PlayerData::Chip();
    ASSERT_TRUE(press(bgOf(p), "buyBtn"));
    EXPECT_EQ(PlayerData::Money(), coins + 800);
    EXPECT_EQ(PlayerData::Chip(), chips + 100);
    ASSERT_NE(rewardWindow(), nullptr);
    EXPECT_EQ(rewardWindow()->m_rewardDic.size(), 2u);
}

TEST_F(EventGiftTest, ACancelledOrFailedPaymentGrantsNothingAndThePanelStays) {
    for (PurchaseStatus end : {PurchaseStatus::Cancelled, PurchaseStatus::Failed}) {
        // The counter belongs to the fixture and carries on through the loop, so it is cleared for
        // each outcome.
        closes = 0;
        OfferPanel* p = openLabor();
        run(0.6);
        const int coins = PlayerData::Money();
        ASSERT_TRUE(press(bgOf(p), "buyBtn"));
        store->complete(end);
        run(0.6);
        EXPECT_EQ(PlayerData::Money(), coins);
        EXPECT_EQ(rewardWindow(), nullptr);
        EXPECT_TRUE(anyOpen());
        ASSERT_TRUE(press(bgOf(p), "btnExit"));
        run(0.6);
        EXPECT_EQ(closes, 1);
        EXPECT_FALSE(anyOpen());
    }
}

TEST_F(EventGiftTest, TakenDuringItsEntranceItStaysGrantedUntilClosed) {
    store->completeAtOnce = PurchaseStatus::Completed;
    UI_labordaygift* p = openLabor();
    // Two frames leave the panel in the middle of its entrance. The keys are called directly from
    // here on to reach the panel at that moment.
    steps(2);
    const int coins = PlayerData::Money();
    p->keyBuy();
    EXPECT_EQ(PlayerData::Money(), coins + 30000);
    p->keyExit();  // ignored while the panel grows
    run(0.6);
    // A gift taken after the entrance closes the panel by itself, as the other tests show. Taken
    // this early, it leaves the panel open with no callback until the player closes it.
    EXPECT_TRUE(anyOpen());
    EXPECT_EQ(closes, 0);
    p->keyBuy();  // taken: nothing more to buy
    EXPECT_EQ(store->calls.size(), 1u);
    p->keyExit();
    run(0.6);
    EXPECT_EQ(closes, 1);
}

TEST_F(EventGiftTest, TheStPatricksGiftSellsOnceAndStaysGreyAfter) {
    UI_StpatricksdayGift* p = openPatrick();
    ASSERT_NE(p, nullptr);
    run(0.6);
    const int coins = PlayerData::Money();
    ASSERT_TRUE(press(bgOf(p), "buyBtn"));
    store->complete(PurchaseStatus::Completed);
    EXPECT_TRUE(PlayerData::mStpatricksdayGifthasBought);
    EXPECT_EQ(PlayerData::Money(), coins + 40000);
    // The button turns grey in the same call that completes the purchase, before the panel has
    // begun to go away.
    EXPECT_TRUE(nodes::comp<engine::Image>(bgOf(p), "buyBtn")->grey);
    run(0.6);
    EXPECT_EQ(closes, 1);
    ASSERT_NE(rewardWindow(), nullptr);
    rewardWindow()->keyClose();
    run(1.0);

    // Reopened after a restart: grey, silent, and the close button still works.
    PlayerData::resetState();
    // The state in memory was wiped just before, so the flag can be true again only if the
    // purchase had reached the saved file.
    PlayerData::loadFromFile();
    ASSERT_TRUE(PlayerData::mStpatricksdayGifthasBought) << "the purchase was saved";
    p = openPatrick();
    run(0.6);
    EXPECT_TRUE(nodes::comp<engine::Image>(bgOf(p), "buyBtn")->grey);
    // The grey button still accepts the press. The test looks at the store instead, where the
    // number of calls has to stay at the one from before.
    ASSERT_TRUE(press(bgOf(p), "buyBtn"));
    EXPECT_EQ(store->calls.size(), 1u);
    ASSERT_TRUE(press(bgOf(p), "btnExit"));
    run(0.6);
    EXPECT_EQ(closes, 2);
    EXPECT_FALSE(anyOpen());
}

TEST_F(EventGiftTest, AnotherRowTakenMeanwhileChangesNothingHere) {
    UI_StpatricksdayGift* p = openPatrick();
    run(0.6);
    // Takes the other offer without a payment while this panel is open. The panel has to compare
    // the id with its own before it turns grey or closes.
    ShopUtils::takeOffer(kLaborGift);
    run(0.6);
    EXPECT_FALSE(PlayerData::mStpatricksdayGifthasBought);
    EXPECT_TRUE(anyOpen());
    EXPECT_FALSE(nodes::comp<engine::Image>(bgOf(p), "buyBtn")->grey);
}

}  // namespace

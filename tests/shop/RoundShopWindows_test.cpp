// The single offer and the round's shop: how they end and what they tell their opener.

#include <memory>
#include <optional>

#include "core/GameData.h"
#include "engine/host/Host.h"
#include "engine/host/RecordingHost.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "lobby/LobbyFixture.h"
#include "shop/UI_GiftPanel.h"
#include "shop/shopView.h"

namespace {

// Plays UI_GiftPanel and shopView under a bare parent node, with a recording store that holds a
// purchase until the test answers it. The panel reports its end through mExitCallback, and the
// shop through the UseItem list. Neither reports inside the call that ends it, so the tests let
// time pass with run or steps between a tap, an answer and a check.
constexpr int kDaubAlertOffer = 27;

class RoundShopTest : public LobbyTest {
  protected:
    void SetUp() override {
        LobbyTest::SetUp();
        store = std::make_shared<engine::RecordingStore>();
        // With no preset answer a purchase stays waiting, which leaves room for a second tap
        // before the reply.
        store->completeAtOnce.reset();
        engine::Host::setStore(store);
        parent = engine::Node::create("Canvas");
        parent->addComponent<engine::RectTransform>()->setSize({960, 540});
    }
    std::shared_ptr<engine::RecordingStore> store;
    engine::Node* parent = nullptr;
};

TEST_F(RoundShopTest, TheOfferTakenThroughTheStoreClosesWithTrue) {
    UI_GiftPanel* panel = UI_GiftPanel::showView(parent, kDaubAlertOffer);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(engine::RectTransform::of(panel->node())->size().x, 964);
    // The empty optional tells a callback that has not run from one that ran with false.
    std::optional<bool> result;
    panel->mExitCallback = [&](bool taken) { result = taken; };
    steps(1);
    const int alerts = PlayerData::mTipTimes;
    panel->keyBuy();
    panel->keyBuy();  // a second tap while the store answers starts nothing
    ASSERT_EQ(store->calls.size(), 1u);
    EXPECT_EQ(store->calls[0], "purchase:" + GameData::mShopList.find(kDaubAlertOffer)->sku);
    EXPECT_TRUE(store->complete(engine::PurchaseStatus::Completed));
    // The store's answer alone does not run the callback; it comes in the time that passes next.
    EXPECT_FALSE(result.has_value());
    run(0.05);
    EXPECT_EQ(result, std::optional<bool>(true));
    EXPECT_GT(PlayerData::mTipTimes, alerts);
    EXPECT_EQ(parent->find("UI_GiftPanel(Clone)"), nullptr);
}

TEST_F(RoundShopTest, TheOfferClosedOrCancelledEndsWithFalse) {
    UI_GiftPanel* panel = UI_GiftPanel::showView(parent, kDaubAlertOffer);
    std::optional<bool> result;
    panel->mExitCallback = [&](bool taken) { result = taken; };
    steps(1);
    panel->keyBuy();
    store->complete(engine::PurchaseStatus::Cancelled);
    run(0.3);  // past the entrance, which a closing tap waits for
    EXPECT_FALSE(result.has_value());
    panel->keyExit();
    run(0.4);
    // The callback comes more than 0.4 and at most 0.55 seconds after keyExit.
    EXPECT_FALSE(result.has_value());
    run(0.15);
    EXPECT_EQ(result, std::optional<bool>(false));
}

TEST_F(RoundShopTest, TheShopRunsItsUseCallbackOnceAfterClosing) {
    engine::Node* window = engine::Templates::instantiate(shopView::kTemplate, parent);
    auto* shop = window->getComponent<shopView>();
    int used = 0;
    shop->UseItem.push_back([&] { ++used; });
    shop->keyChange(2, false);
    steps(1);
    shop->keyExit();  // during the entrance a close does nothing
    // An empty purse makes the click on cell 1 fail, so the shop leaves tab 2 for page 0 and
    // UseItem stays unused.
    PlayerData::setMoney(0);
    shop->cell(1)->find("Button")->getComponent<engine::Button>()->click();
    EXPECT_EQ(shop->currentPage, 0);  // not enough coins: the coins are shown
    EXPECT_EQ(used, 0);
    run(0.6);
    shop->keyExit();
    // This call meets a closing already under way and must not run UseItem a second time.
    shop->keyExit();
    run(0.7);
    EXPECT_EQ(used, 1);
    EXPECT_EQ(parent->find("UI_ShopView(Clone)"), nullptr);
}

}  // namespace

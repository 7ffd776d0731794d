// The lucky sale and the supply packs played through their buttons on a store that completes,
// cancels or fails.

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
#include "shop/ui_luckscale.h"

namespace {

using engine::PurchaseStatus;

// Plays one window that serves two kinds of offer: the lucky sale, row 34, and the supply packs,
// rows 134 to 136. The store answers inside the tap, so a grant can be checked right after it. The
// two kinds end differently: the sale closes as soon as it is taken, while a pack first shows a
// reward window and closes along with that. The closes counter and the node name tell when the
// window reported its end and when it was gone.
class LuckScaleTest : public LobbyTest {
  protected:
    void SetUp() override {
        LobbyTest::SetUp();
        store = std::make_shared<engine::RecordingStore>();
        engine::Host::setStore(store);
        parent = engine::Node::create("Canvas");
        parent->addComponent<engine::RectTransform>()->setSize({960, 540});
    }
    ui_luckscale* open(int id) {
        window = ui_luckscale::showDialog(id, parent);
        if (window) window->mCloseCallback = [this] { ++closes; };
        return window;
    }
    std::string text(const std::string& path) {
        engine::Node* n = window ? window->node()->find("Bg/" + path) : nullptr;
        auto* t = n ? n->getComponent<engine::Text>() : nullptr;
        // A missing node or text gives a marker that matches no expected label, so the check fails
        // with a readable message.
        return t ? t->text : "<none>";
    }
    bool shown(const std::string& path) {
        engine::Node* n = window ? window->node()->find("Bg/" + path) : nullptr;
        return n && n->activeSelf();
    }
    void tap(const std::string& path) {
        window->node()->find("Bg/" + path)->getComponent<engine::Button>()->click();
    }
    // Looks under the parent by name, because the window pointer may outlive its node. The
    // overload with an id shows the window; this one asks whether one is there.
    bool open() const { return parent->find("ui_luckscale(Clone)") != nullptr; }

    std::shared_ptr<engine::RecordingStore> store;
    engine::Node* parent = nullptr;
    ui_luckscale* window = nullptr;
    int closes = 0;
};

TEST_F(LuckScaleTest, TheSaleShowsItsFixedPricesAndItsGoodsInTurn) {
    // This old date stands for a week that has not started; the first showing replaces it with the
    // current time.
    PlayerData::mNewPlayerShopTime = engine::DateTime::ymd(1998, 1, 1);
    ASSERT_NE(open(34), nullptr);
    EXPECT_EQ(PlayerData::mNewPlayerShopTime, engine::Clock::now());  // the week starts now
    EXPECT_EQ(text("buyBtn/des"), "ONLY   1.99");
    EXPECT_EQ(text("buyBtn/des2"), "     99.99");
    // The goods come in one after another, so the chips are still hidden at the start, and the
    // badge is hidden even after 0.7 seconds.
    EXPECT_FALSE(shown("reward/chip"));
    run(0.7);
    EXPECT_TRUE(shown("reward/forever"));
    EXPECT_TRUE(shown("reward/chip"));
    EXPECT_EQ(text("reward/money/Icon/num"), "X50000");
    EXPECT_FALSE(shown("spine/off"));
    run(0.6);
    EXPECT_EQ(text("spine/off/Text"),
              std::to_string(GameData::mShopList.find(34)->hotSale) + "%\nMORE");
    // The clock moves one day on, so a start written again would differ from the one kept.
    engine::Clock::setFixed(engine::Clock::now() + engine::TimeSpan::fromDays(1));
    window->node()->destroy();
    ASSERT_NE(open(34), nullptr);  // a later showing keeps the week's start
    EXPECT_EQ(PlayerData::mNewPlayerShopTime, engine::Clock::now() - engine::TimeSpan::fromDays(1));
}

TEST_F(LuckScaleTest, TakingTheSaleRemovesAdsAndClosesAtOnce) {
    ASSERT_NE(open(34), nullptr);
    window->tdEvent_buy = "autowindow_luckysale_tap";
    run(0.6);
    const int coins = PlayerData::Money();
    tap("buyBtn");
    EXPECT_EQ(eventCount("autowindow_luckysale_tap"), 1);
    EXPECT_TRUE(PlayerData::isRemoveAds);
    // The exact amount is left open here; it is enough that the coins went up.
    EXPECT_GT(PlayerData::Money(), coins);  // the central grant
    // Counted with no step in between: the sale reports its close inside the tap.
    EXPECT_EQ(closes, 1);
    steps(1);
    EXPECT_FALSE(open());
}

TEST_F(LuckScaleTest, ASupplyPackIsGrantedHereOnceAndClosesWithItsRewardWindow) {
    ASSERT_NE(open(136), nullptr);
    EXPECT_EQ(text("buyBtn/des"), "ONLY   1.99");
    EXPECT_EQ(text("buyBtn/des2"), "     4.99");
    run(0.6);
    const int coins = PlayerData::Money();
    tap("buyBtn");
    tap("buyBtn");
    // The second tap finds the pack already taken and must not start another purchase.
    EXPECT_EQ(store->calls.size(), 1u);
    EXPECT_EQ(PlayerData::Money(), coins + GameData::mShopList.find(136)->rewardNums[0]);
    ASSERT_NE(rewardWindow(), nullptr);
    // The pack is granted by now, but its window waits for the reward window to be closed.
    EXPECT_EQ(closes, 0);
    run(1.0);
    rewardWindow()->keyClose();
    run(1.0);
    EXPECT_EQ(closes, 1);
    EXPECT_FALSE(open());
}

TEST_F(LuckScaleTest, ACancelledOrFailedPaymentGrantsNothing) {
    for (PurchaseStatus end : {PurchaseStatus::Cancelled, PurchaseStatus::Failed}) {
        store->completeAtOnce = end;
        // One id of each kind, since the sale and the packs are granted in different ways.
        for (int id : {34, 135}) {
            closes = 0;
            ASSERT_NE(open(id), nullptr);
            run(0.6);
            const int chips = PlayerData::Chip();
            tap("buyBtn");
            EXPECT_EQ(PlayerData::Chip(), chips) << id;
            EXPECT_FALSE(PlayerData::isRemoveAds);
            EXPECT_EQ(PlayerData::m_payCount, 0);
            EXPECT_EQ(rewardWindow(), nullptr);
            EXPECT_EQ(closes, 0);
            tap("btnExit");
            // A second tap on the exit must not report the close again.
            tap("btnExit");
            EXPECT_EQ(closes, 1);
            run(0.6);
            EXPECT_FALSE(open());
        }
    }
}

TEST_F(LuckScaleTest, AnotherOffersTakingLeavesItAlone) {
    ASSERT_NE(open(135), nullptr);
    run(0.6);
    const int chips = PlayerData::Chip();
    store->completeAtOnce = PurchaseStatus::Completed;
    ui_luckscale* first = window;
    ui_luckscale* other = ui_luckscale::showDialog(134, parent);
    // tap() works on this pointer, so the press below goes to the second window while the first
    // stays open under the same parent.
    window = other;
    tap("buyBtn");
    EXPECT_EQ(PlayerData::Chip(), chips);  // 134 gives power-up boxes, not 135's chips
    EXPECT_FALSE(first->node()->destroyRequested());
}

}  // namespace

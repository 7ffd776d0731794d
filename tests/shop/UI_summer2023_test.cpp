// The summer ladder played through its step buttons on a store that completes, cancels or fails.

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
#include "shop/UI_summer2023.h"

namespace {

using engine::PurchaseStatus;

// Plays the five-step summer ladder, where step i sells row 55 + i and taking one step opens the
// next. The tests press the step buttons and compare the labels, the purchase record,
// mSummerGiftUnlockCount and the player's coins or chips. A recording store shows which steps
// reach the payment and which do not. The state is also read through the static CheckCurShopState,
// which needs no open window.
class SummerLadderTest : public LobbyTest {
  protected:
    void SetUp() override {
        LobbyTest::SetUp();
        store = std::make_shared<engine::RecordingStore>();
        engine::Host::setStore(store);
    }
    void open() {
        window = UI_summer2023::ShowDialog();
        // A fatal check in a helper returns from the helper alone; the calling test runs on.
        ASSERT_NE(window, nullptr);
        window->mCloseCallBack.push_back([this] { ++closes; });
        run(0.6);  // past the slide in
    }
    engine::Node* step(int i) {
        return window->node()->find("Canvas/Panel/bg/content/step" + std::to_string(i));
    }
    std::string label(int i) {
        return step(i)->find("btn_buy/txt")->getComponent<engine::Text>()->text;
    }
    void tapStep(int i) { step(i)->find("btn_buy")->getComponent<engine::Button>()->click(); }
    void closeReward() {
        // Gives the reward window time to come in before it is closed, and the second wait lets it
        // leave.
        run(1.0);
        engine::Node* n = engine::Node::findInScene("UI_GeneralRewardWindow(Clone)");
        ASSERT_NE(n, nullptr);
        n->getComponent<UI_GeneralRewardWindow>()->keyClose();
        run(1.0);
    }

    std::shared_ptr<engine::RecordingStore> store;
    UI_summer2023* window = nullptr;
    int closes = 0;
};

TEST_F(SummerLadderTest, ANewPlayerTakesTheFreeFirstStepHereAndOpensTheNext) {
    using S = EShopState;
    EXPECT_EQ(UI_summer2023::CheckCurShopState(55, 0), S::Free);
    // Rows 56 to 59 stay locked while row 55 has not been taken.
    for (int i = 1; i < 5; ++i) EXPECT_EQ(UI_summer2023::CheckCurShopState(55 + i, i), S::Lock);
    open();
    EXPECT_EQ(label(0), "Free");
    EXPECT_EQ(label(1), "$0.99");
    EXPECT_EQ(label(4), "$9.99");
    const int coins = PlayerData::Money();
    tapStep(1);  // locked: nothing
    EXPECT_TRUE(store->calls.empty());
    tapStep(0);
    EXPECT_TRUE(store->calls.empty());  // a free step needs no store
    EXPECT_EQ(PlayerData::m_payCount, 0);
    EXPECT_TRUE(PlayerData::isBuyShopItem(55));
    EXPECT_EQ(PlayerData::mSummerGiftUnlockCount, 1);
    EXPECT_EQ(PlayerData::Money(), coins + GameData::mShopList.find(55)->rewardNums[0]);
    EXPECT_EQ(label(0), "Sold");
    tapStep(0);  // sold: nothing more
    EXPECT_EQ(PlayerData::Money(), coins + GameData::mShopList.find(55)->rewardNums[0]);
    closeReward();
    // Free is the state of a step that can be taken now, not its price: step 1 has this state
    // although its label says $0.99.
    EXPECT_EQ(UI_summer2023::CheckCurShopState(56, 1), S::Free);
    EXPECT_EQ(UI_summer2023::CheckCurShopState(57, 2), S::Lock);
}

TEST_F(SummerLadderTest, APaidStepGoesThroughTheStoreAndOnlyAConfirmedOneIsTaken) {
    // Puts the player just past the first step; the record and the unlock count are set together,
    // as a real taking leaves them.
    PlayerData::setBuyShopItem(55);
    PlayerData::mSummerGiftUnlockCount = 1;
    for (PurchaseStatus end : {PurchaseStatus::Cancelled, PurchaseStatus::Failed}) {
        // The store now answers inside the tap, so the results can be checked on the next line.
        store->completeAtOnce = end;
        open();
        tapStep(1);
        EXPECT_FALSE(PlayerData::isBuyShopItem(56));
        EXPECT_EQ(PlayerData::m_payCount, 0);
        EXPECT_EQ(label(1), "$0.99");
        // The next round needs a fresh window, and the step after this lets the destroyed one go.
        window->node()->destroy();
        steps(1);
    }
    store->completeAtOnce = PurchaseStatus::Completed;
    open();
    const int chips = PlayerData::Chip();
    tapStep(1);
    // One call for each round: cancelled, failed and completed.
    EXPECT_EQ(store->calls.size(), 3u);
    EXPECT_TRUE(PlayerData::isBuyShopItem(56));
    // The paid total is kept in cents, so $0.99 adds 99.
    EXPECT_EQ(PlayerData::m_payCount, 99);
    EXPECT_EQ(PlayerData::mSummerGiftUnlockCount, 2);
    EXPECT_EQ(PlayerData::Chip(), chips + GameData::mShopList.find(56)->rewardNums[1]);
}

TEST_F(SummerLadderTest, AnotherOffersTakingAndTheExitDuringTheSlideAreIgnored) {
    window = UI_summer2023::ShowDialog();
    window->mCloseCallBack.push_back([this] { ++closes; });
    // Two steps are too few for the slide to end, so the exit button must not close the window
    // yet.
    steps(2);
    window->node()->find("Canvas/Panel/bg/btn_exit")->getComponent<engine::Button>()->click();
    run(0.6);
    EXPECT_EQ(closes, 0);  // it was still sliding in
    // Row 41 is outside the ladder's rows 55 to 59, so its taking must not move the unlock count.
    ShopUtils::takeOffer(41);
    EXPECT_EQ(PlayerData::mSummerGiftUnlockCount, 0);
    window->node()->find("Canvas/Panel/bg/btn_exit")->getComponent<engine::Button>()->click();
    run(0.6);
    EXPECT_EQ(closes, 1);
}

}  // namespace

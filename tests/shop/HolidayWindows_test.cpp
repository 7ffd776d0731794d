// The holiday pack and the picture offer played through their buttons on a store that
// completes, cancels or fails.

#include <vector>

#include "OfferPanelFixture.h"
#include "core/GameData.h"
#include "player/PlayerData.h"
#include "shop/ShopUtils.h"
#include "shop/ui_giftDialog.h"
#include "shop/ui_laborDay.h"

namespace {

using engine::PurchaseStatus;

class LaborDayTest : public OfferPanelTest {
  protected:
    ui_laborDay* open() {
        window = ui_laborDay::showView();
        // The callback says whether the pack was taken. Keeping the answers in a list lets a test
        // check the value and that there was exactly one call.
        if (window) window->mExitCallback = [this](bool taken) { ends.push_back(taken); };
        return window;
    }
    engine::Node* backdrop() const {
        return window ? window->node()->find("Canvas/Panel") : nullptr;
    }
    // Searches the scene by name and does not use the stored pointer, so it also gives an answer
    // after the window has been destroyed.
    bool isOpen() const { return engine::Node::findInScene("ui_laborDay(Clone)") != nullptr; }

    ui_laborDay* window = nullptr;
    std::vector<bool> ends;
};

TEST_F(LaborDayTest, ItsButtonsComeAfterAPauseAndItSellsItsPack) {
    ASSERT_NE(open(), nullptr);
    steps(2);
    EXPECT_FALSE(shown(backdrop(), "btn_buy"));
    EXPECT_FALSE(shown(backdrop(), "btn_exit"));
    // The buttons are hidden, so the keys are called directly. The window itself has to refuse
    // both during the pause, with no store call and no callback.
    window->keyBuy();  // nothing to tap yet
    window->keyExit();
    EXPECT_TRUE(store->calls.empty());
    EXPECT_TRUE(ends.empty());
    run(1.5);
    EXPECT_EQ(text(backdrop(), "btn_buy/price"), "$2.99");
    EXPECT_EQ(text(backdrop(), "bg/former/txt"), "$5.99");
    EXPECT_EQ(text(backdrop(), "bg/goods/slot0/num"), "x40000");

    const int coins = PlayerData::Money();
    const int chips = PlayerData::Chip();
    ASSERT_TRUE(press(backdrop(), "btn_buy"));
    ASSERT_TRUE(press(backdrop(), "btn_buy"));
    ASSERT_EQ(store->waiting(), 1u);
    store->complete(PurchaseStatus::Completed);
    EXPECT_EQ(PlayerData::Money(), coins + 40000);
    EXPECT_EQ(PlayerData::Chip(), chips + 8000);
    // The purchase is recorded under the window's own shop id, the same record the lobby reads to
    // stop offering a pack that was taken.
    EXPECT_TRUE(PlayerData::isBuyShopItem(ui_laborDay::kShopId));
    run(0.05);
    EXPECT_EQ(ends, std::vector<bool>{true});
    EXPECT_FALSE(isOpen());
}

TEST_F(LaborDayTest, ACancelledOrFailedPaymentGrantsNothingAndTheWindowStays) {
    for (PurchaseStatus end : {PurchaseStatus::Cancelled, PurchaseStatus::Failed}) {
        ends.clear();
        ASSERT_NE(open(), nullptr);
        run(1.6);
        const int coins = PlayerData::Money();
        ASSERT_TRUE(press(backdrop(), "btn_buy"));
        store->complete(end);
        // Gives the window time to close by mistake. It has to stay open after the failed payment
        // so that the player can try again or leave.
        run(0.3);
        EXPECT_EQ(PlayerData::Money(), coins);
        EXPECT_TRUE(isOpen());
        ASSERT_TRUE(press(backdrop(), "btn_exit"));
        // The callback comes within the press itself, with false for a pack not taken. The node is
        // gone one frame later, hence the single step below.
        EXPECT_EQ(ends, std::vector<bool>{false});
        steps(1);
        EXPECT_FALSE(isOpen());
    }
}

TEST_F(LaborDayTest, AnotherOfferTakenMeanwhileLeavesItOpen) {
    ASSERT_NE(open(), nullptr);
    run(1.6);
    // Takes a different shop id without a payment. The open window has to tell it from its own
    // pack and neither close nor report an end.
    ShopUtils::takeOffer(2);
    run(0.3);
    EXPECT_TRUE(isOpen());
    EXPECT_TRUE(ends.empty());
}

class GiftDialogTest : public OfferPanelTest {
  protected:
    ui_giftDialog* open(int id) {
        window = ui_giftDialog::showDialog(id);
        // The dialog is returned even when it has nothing to show and ends itself in its first
        // frame. That leaves time to set the callback here before it is called.
        if (window) window->mCloseCallback = [this] { ++closes; };
        return window;
    }
    engine::Node* panel() const {
        return window ? window->node()->find("Canvas/Panel/bg") : nullptr;
    }
    bool isOpen() const { return engine::Node::findInScene("ui_giftDialog(Clone)") != nullptr; }

    ui_giftDialog* window = nullptr;
    int closes = 0;
};

TEST_F(GiftDialogTest, NothingToShowEndsItInItsFirstFrameWithOneCallback) {
    // All three ids go the same way: a dialog is created, it goes away within two frames and calls
    // back once, so whoever waits for the callback is never left hanging.
    for (int id : {-1, 2, 999}) {  // no id, a row without a picture, no row
        closes = 0;
        ASSERT_NE(open(id), nullptr);
        steps(2);
        EXPECT_FALSE(isOpen()) << id;
        EXPECT_EQ(closes, 1) << id;
    }
}

TEST_F(GiftDialogTest, ShowsThePictureAndPriceAndGoesOnceTaken) {
    ASSERT_NE(open(35), nullptr);
    run(0.6);
    EXPECT_EQ(text(panel(), "btn_buy/txt_num"), "$2.99");
    EXPECT_EQ(text(panel(), "former/txt"), "$5.99");
    // The picture is compared with the row's own icon, so the test still holds when the row is
    // given another one.
    EXPECT_EQ(panel()->find("img_icon")->getComponent<engine::Image>()->sprite,
              GameData::mShopList.find(35)->giftIcon);
    const int coins = PlayerData::Money();
    ASSERT_TRUE(press(panel(), "btn_buy"));
    // Pressed again while the payment is open: the store must still have one purchase waiting.
    ASSERT_TRUE(press(panel(), "btn_buy"));
    ASSERT_EQ(store->waiting(), 1u);
    store->complete(PurchaseStatus::Completed);
    EXPECT_EQ(PlayerData::Money(), coins + 20000);
    steps(1);
    EXPECT_FALSE(isOpen());
    EXPECT_EQ(closes, 1);
}

TEST_F(GiftDialogTest, ACancelledOrFailedPaymentKeepsItAndTheCloseButtonEndsIt) {
    for (PurchaseStatus end : {PurchaseStatus::Cancelled, PurchaseStatus::Failed}) {
        closes = 0;
        ASSERT_NE(open(35), nullptr);
        run(0.6);
        const int coins = PlayerData::Money();
        ASSERT_TRUE(press(panel(), "btn_buy"));
        store->complete(end);
        run(0.2);
        EXPECT_EQ(PlayerData::Money(), coins);
        EXPECT_TRUE(isOpen());
        ASSERT_TRUE(press(panel(), "btn_close"));
        // The second close comes while the first is still under way. It must not call back again,
        // and closes stays at 1 once the dialog is gone.
        window->keyClose();
        run(0.6);
        EXPECT_FALSE(isOpen());
        EXPECT_EQ(closes, 1);
    }
}

}  // namespace

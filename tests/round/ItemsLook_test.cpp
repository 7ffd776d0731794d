// The round's power-ups drawn offscreen with the shipped art, as a player sees them: the ready
// meter, the buried items, the coin offer, a blast, the bulb and the two shop windows must all be
// the art pipeline's pictures. BINGO_LOOK_DIR=folder writes each picture there to look at.

#include <memory>

#include "engine/sdl/OffscreenTarget.h"
#include "engine/sdl/Renderer.h"
#include "engine/ui/Image.h"
#include "round/RoundFixture.h"
#include "round/ui_tipOnPress.h"
#include "shop/UI_GiftPanel.h"
#include "support/LookSupport.h"

namespace {

// Each test drives the round through gm, lets time pass with run() and then calls look(), which
// draws the frame at that moment and checks the named nodes. The waits matter: a picture shows
// whatever the round's animations have reached by then, so a changed delay changes what is
// checked.
class ItemsLookTest : public RunningRoundTest {
  protected:
    // The target is made and checked first, since a failed ASSERT leaves SetUp at once and no
    // round is started without something to draw on. Stock is set last: three of each power-up, so
    // that a coin offer comes up only where a test empties one slot itself.
    void SetUp() override {
        target_ = std::make_unique<engine::OffscreenTarget>(960, 540);
        ASSERT_TRUE(target_->ok());
        RunningRoundTest::SetUp();
        PlayerData::mItemNum.fill(3);
    }
    void TearDown() override {
        target_.reset();
        RunningRoundTest::TearDown();
    }

    // Draws the frame, keeps it when asked, and checks that the named parts show real pictures.
    void look(const char* name, std::initializer_list<const char*> pictures) {
        looktest::draw(target_->renderer(), name);
        looktest::expectPictures(target_->renderer(), nullptr, pictures);
    }
    // Lays the kinds on card 0 along row 1, one column each from column 0: {1, 2, 3} lands on
    // columns 0, 1 and 2. Tests that daub or inspect the markers rely on this placing, and a card
    // has room for five.
    void markers(std::initializer_list<int> kinds) {
        int col = 0;
        for (int kind : kinds) gm->layItem(kind, {0, col++, 1});
    }

    std::unique_ptr<engine::OffscreenTarget> target_;
};

TEST_F(ItemsLookTest, AReadyPowerUpAndBuriedItems) {
    markers({1, 2, 3, 4});
    gm->useItem(8, true);
    gm->useItem(9, true);
    gm->createItem(5);
    run(0.7);
    look("items_ready", {"Canvas/itemProg", "Canvas/itemProg/iconBg", "Canvas/itemProg/iconBg/icon",
                         "Canvas/itemProg/full_effect", "Canvas/itemProg/btn_auto",
                         "Canvas/itemProg/btn_auto/switch_item", "Canvas/btn_shopFlash",
                         "Canvas/btn_shopFlash/plus", "Canvas/doubleExp", "Canvas/doubleMoney",
                         "Canvas/tip_falg"});
    // The markers hang on cells and have no path in the list above, so their sprites are looked up
    // one by one. The bound 4 must match the number of kinds laid.
    for (int col = 0; col < 4; ++col) {
        auto* img = gm->mCards[0]
                        .buriedMarker[static_cast<size_t>(BingoCard::cell(col, 1))]
                        ->getComponent<engine::Image>();
        EXPECT_TRUE(target_->renderer().sprites().hasPicture(img->sprite)) << img->sprite;
    }
}

TEST_F(ItemsLookTest, TheCoinOfferAndTheCoolDown) {
    // Overrides the three from SetUp: with none of item 3 left, readying it brings up the coin
    // offer.
    PlayerData::mItemNum[3] = 0;
    gm->createItem(3);
    run(0.5);
    look("items_offer",
         {"Canvas/buyMessage/bg", "Canvas/buyMessage/bg/bg_2", "Canvas/buyMessage/bg/bg_2/icon",
          "Canvas/buyMessage/bg/Button", "Canvas/buyMessage/bg/btnExit"});
    gm->keyBuyItemMessageClose();
    run(1);
    look("items_cooldown", {"Canvas/itemProg/iconBg/time"});
}

TEST_F(ItemsLookTest, UncoveredItemsAndABlast) {
    markers({1, 2, 3});
    for (int col = 0; col < 3; ++col) {
        // Each number is called before its cell is daubed, on the same cells that markers()
        // filled.
        call(number(0, col, 1));
        daub(0, col, 1);
    }
    run(0.2);
    look("items_uncovered", {});
    run(0.85);
    look("items_blast", {});
}

TEST_F(ItemsLookTest, TheBulbAndItsHint) {
    PlayerData::mTipTimes = 4;
    PlayerData::isOpenTip = false;
    // Three called cells stay undaubed, so the hint has something to point at.
    for (int row = 0; row < 3; ++row) call(number(0, 3, row));
    gm->node()->find("tip_falg")->getComponent<ui_tipOnPress>()->press();
    gm->showTips();
    run(0.4);
    look("items_bulb", {"Canvas/tip_falg", "Canvas/tip_falg/Image"});
}

TEST_F(ItemsLookTest, TheShopWindowsOfTheRound) {
    gm->keyShop(6);
    run(1.0);
    look("items_shop",
         {"Canvas/UI_ShopView(Clone)/bg", "Canvas/UI_ShopView(Clone)/bg/buttonBg/Button2",
          "Canvas/UI_ShopView(Clone)/bg/shopViewItemPanel"});
    // The first window is taken away so that it cannot cover the gift panel in the next picture.
    gm->node()->find("UI_ShopView(Clone)")->destroy();
    UI_GiftPanel::showView(gm->node(), 27);
    run(0.5);
    look("items_gift",
         {"Canvas/UI_GiftPanel(Clone)/Panel/Bg", "Canvas/UI_GiftPanel(Clone)/Panel/Bg/Image",
          "Canvas/UI_GiftPanel(Clone)/Panel/Bg/buyBtn"});
}

class FourCardsLook : public ItemsLookTest {
  protected:
    int cards() const override { return 4; }
};

TEST_F(FourCardsLook, FourCardsWithTheMeter) {
    markers({1, 2});
    gm->createItem(4);
    run(0.6);
    look("items_four", {"Canvas/itemProg/iconBg/icon"});
}

}  // namespace

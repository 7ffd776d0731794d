// The power-up meter: its fill, the order of the ready list, the cool-down, the effects of the
// power-ups on the cards, automatic use, the coin offer and the round's shop.

#include <algorithm>

#include "core/GameData.h"
#include "engine/scene/Input.h"
#include "engine/scene/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "round/RoundFixture.h"
#include "shop/shopView.h"
#include "support/PointerTap.h"

namespace {

// Fixture for the power-up meter in a running round. Tests either drive the whole path, where
// daubs fill the meter and the list decides what is readied, through fillMeter(), or ready a
// chosen power-up through use(). Stock, automatic use and buried items are set to known values
// first.
class ItemTest : public RunningRoundTest {
  protected:
    void SetUp() override {
        RunningRoundTest::SetUp();
        // Fifty of each, so no power-up falls into the coin offer for lack of stock, and one use
        // shows as 49.
        PlayerData::mItemNum.fill(50);
        gm->mAutoItem = false;
        clearBuried();
    }
    // The start power-ups and building chests are taken off, so each test sees its own items.
    void clearBuried() {
        for (auto& card : gm->mCards) {
            for (auto& marker : card.buriedMarker)
                if (engine::Node* m = marker.get()) m->destroy();
            card.buried.fill(0);
            card.buriedMarker.fill({});
        }
    }
    // Fills the meter with one daub's worth from just below full and lets the fill tween end.
    void fillMeter() {
        // Ends any cool-down first, because the meter takes no daubs while one is running.
        gm->mItemTime = 0;
        // One daub is worth 0.34 at the starting speed, so from 0.99 a single getBonus() passes 1.
        gm->setMeterFill(0.99f);
        gm->getBonus();
        // Long enough for the fill tween to finish; a power-up is readied only when the rise has
        // ended.
        run(0.35);
    }
    // Readies power-up id on the meter and uses it with a touch.
    void use(int id) {
        // Clearing the cool-down allows uses back to back. createItem() picks the power-up
        // directly, so neither the fill nor the list position decides it, while the touch still
        // spends stock and starts a new cool-down.
        gm->mItemTime = 0;
        gm->createItem(id);
        gm->touchMeterButton();
    }
    // The card keeps its daubs as one bit per cell, so counting set bits counts daubed cells.
    int daubedCount(int board) const {
        return std::popcount(gm->mCards[static_cast<size_t>(board)].card.daubed);
    }
    // Counts the cells that hold this kind; 0 in a cell means nothing is buried there, so kind 0
    // would count the empty cells.
    int buriedOf(int board, int kind) const {
        const auto& b = gm->mCards[static_cast<size_t>(board)].buried;
        return static_cast<int>(std::count(b.begin(), b.end(), kind));
    }
};

// Daubs of 0.34 bring the meter to 0.34, 0.68 and 1.02, so the third one fills it. Starting from
// 0.68, one daub reaches the same 1.02.
TEST_F(ItemTest, ThreeDaubsFillAnEmptyMeterAndAMeterAt068NeedsOne) {
    gm->mItemList = {0, 3, 5, 1, 2, 4};
    gm->setMeterFill(0);
    for (int i = 0; i < 2; ++i) {
        gm->getBonus();
        run(0.35);
    }
    EXPECT_FALSE(gm->mItemReady);
    gm->getBonus();
    run(0.35);
    EXPECT_TRUE(gm->mItemReady);
    EXPECT_EQ(gm->mReadyItem, 0);
    // The index already points at the next entry, which is why the second fill below offers 3.
    EXPECT_EQ(gm->mTmpIdx, 1);

    // Puts the readied power-up away unused, which starts the cool-down that the next line cuts
    // short.
    gm->checkItemCoolDown();
    gm->mItemTime = 0;
    gm->setMeterFill(0.68f);
    gm->getBonus();
    run(0.35);
    EXPECT_TRUE(gm->mItemReady);
    EXPECT_EQ(gm->mReadyItem, 3);
}

// Take 9 in the list 0, 9, 3, 9, 5, 1. Offering 9 removes both copies and leaves 0, 3, 5, 1, but
// the index still advances to 2. So 5 comes next and 3 is skipped until the list wraps round to 0.
TEST_F(ItemTest, EachDoublingIsOfferedOnceAndTheEntryAfterItIsPassedOver) {
    for (int doubling : {9, 8}) {
        SCOPED_TRACE(doubling);
        gm->mItemList = {0, doubling, 3, doubling, 5, 1};
        // The second doubling starts again from the head of the list, where the first pass would
        // have left the index further on.
        gm->mTmpIdx = 0;
        std::vector<int> offered;
        for (int i = 0; i < 5; ++i) {
            fillMeter();
            offered.push_back(gm->mReadyItem);
            // The offered power-up is put away each time, so the next fill can ready another.
            gm->checkItemCoolDown();
        }
        EXPECT_EQ(gm->mItemList, (std::vector<int>{0, 3, 5, 1}));
        EXPECT_EQ(offered, (std::vector<int>{0, doubling, 5, 1, 0}));
    }
}

TEST_F(ItemTest, AnEmptyListLeavesTheMeterFullWithNothingOffered) {
    gm->mItemList.clear();
    fillMeter();
    // The meter stays full instead of draining, since nothing was offered that could start a
    // cool-down.
    EXPECT_GE(gm->mMeterFill, 1);
    EXPECT_FALSE(gm->mItemReady);
    gm->getBonus();  // a full meter takes no more
    run(0.35);
    EXPECT_FALSE(gm->mItemReady);
    EXPECT_FALSE(gm->canAddItemExp());
}

// Two daubs in one frame must give 0.68. If each rise started from the fill at the beginning of
// the frame, one of them would be lost and the result would be 0.34.
TEST_F(ItemTest, DaubsInOneFrameAddUpAndAFullMeterReadiesOnePowerUp) {
    gm->mItemList = {0, 3, 5, 1, 2, 4};
    gm->setMeterFill(0);
    gm->getBonus();
    gm->getBonus();
    run(0.35);
    EXPECT_NEAR(gm->mMeterFill, 0.68f, 1e-5) << "both daubs count";
    EXPECT_FALSE(gm->mItemReady);

    gm->setMeterFill(0.9f);
    // 0.9 plus four daubs is 2.26, more than two full meters, yet the excess must not ready a
    // second power-up or move the index twice.
    for (int i = 0; i < 4; ++i) gm->getBonus();
    run(0.35);
    EXPECT_TRUE(gm->mItemReady);
    EXPECT_EQ(gm->mReadyItem, 0);
    EXPECT_EQ(gm->mTmpIdx, 1) << "one power-up per full meter";
}

TEST_F(ItemTest, ABombChainAtANearlyFullMeterReadiesOnePowerUp) {
    gm->mItemList = {0, 3, 5, 1, 2, 4};
    // Chosen so that the bomb cell's own daub gives 0.36 + 0.34 = 0.70, short of full, while the
    // four neighbours would take it to 2.06.
    gm->setMeterFill(0.36f);
    const GameManager::CellRef bomb{0, 1, 3};
    gm->layItem(3, bomb);
    call(number(bomb.board, bomb.col, bomb.row));
    daub(bomb.board, bomb.col, bomb.row);
    // Stops before the bomb goes off, so only the daub of its own cell has been counted.
    run(1.0);
    EXPECT_NEAR(gm->mMeterFill, 0.70f, 1e-5);
    EXPECT_FALSE(gm->mItemReady);
    run(1.2);  // the four neighbours are daubed in one frame and feed the meter together
    // The cells beside column 1, row 3: right, left, and one row to either side.
    for (auto [col, row] : {std::pair{2, 3}, {0, 3}, {1, 4}, {1, 2}})
        EXPECT_TRUE(daubed(0, col, row)) << col << "," << row;
    EXPECT_TRUE(gm->mItemReady);
    EXPECT_EQ(gm->mReadyItem, 0);
    EXPECT_EQ(gm->mTmpIdx, 1);
}

// Power-up 7 halves the cool-down, so 6 becomes 3 and then 1.5. Power-up 6 sets it to 0.1 and
// multiplies the fill speed by 1.5; a second 6 raises only the speed. With 6 followed by 7, the
// result is 0.05.
TEST_F(ItemTest, CoolDownFollowsTimeCdAndFlash) {
    struct Case {
        std::vector<int> before;
        float coolDown;
        float speed;
    };
    const Case cases[] = {
        {{}, 6, 0.34f},
        {{7}, 3, 0.34f},
        {{7, 7}, 1.5f, 0.34f},
        {{6}, 0.1f, 0.34f * 1.5f},
        {{6, 6}, 0.1f, 0.34f * 1.5f * 1.5f},
        {{6, 7}, 0.05f, 0.34f * 1.5f},
    };
    for (const Case& c : cases) {
        // The power-ups change these two values for the rest of the round, so each case starts
        // again from the base values.
        gm->mItemCD = 6;
        gm->mItemSpeed = 0.34f;
        for (int id : c.before) use(id);
        // A plain star changes neither value, so the cool-down it starts shows what the earlier
        // uses left behind.
        use(0);
        EXPECT_NEAR(gm->mItemTime, c.coolDown, 1e-4) << testing::PrintToString(c.before);
        EXPECT_NEAR(gm->mItemSpeed, c.speed, 1e-5);
        EXPECT_FALSE(gm->mItemReady);
        // the meter drains over the cool-down, then takes daubs again
        run(c.coolDown + 0.05);
        // The cool-down has run out just after its stated length, and the meter accepts daubs
        // again.
        EXPECT_LE(gm->mItemTime, 0);
        EXPECT_TRUE(gm->canAddItemExp());
    }
}

// Stars and buried items both reach the cards by way of a trail, so the checks come after a wait:
// 1.1 s for stars, 1.6 s for buries.
TEST_F(ItemTest, PowerUpsDaubAndBuryOnTheUncoveredCards) {
    const int before0 = daubedCount(0), before1 = daubedCount(1);
    use(0);  // one star per card, through the trail and the cell's click
    run(1.1);
    EXPECT_EQ(daubedCount(0), before0 + 1);
    EXPECT_EQ(daubedCount(1), before1 + 1);
    EXPECT_TRUE(gm->mForceNum.empty());

    for (int id : {1, 2, 3, 4}) {
        use(id);
        EXPECT_EQ(buriedOf(0, id), 0) << "buries land after their trail";
        run(1.6);
        EXPECT_EQ(buriedOf(0, id), 1) << id;
        EXPECT_EQ(buriedOf(1, id), 1) << id;
        EXPECT_EQ(gm->mCards[0].buried[BingoCard::cell(2, 2)], 0) << "never the centre";
    }

    // a card showing its win animation is passed by
    gm->cardNode(1)->find("bingoMask")->setActive(true);
    use(5);
    run(1.1);
    // Card 0 went from one extra daub to four, the three stars of power-up 5. Card 1 keeps its
    // single one because its cover was showing when the power-up was used.
    EXPECT_EQ(daubedCount(0), before0 + 4);
    EXPECT_EQ(daubedCount(1), before1 + 1);
}

TEST_F(ItemTest, TripleStarDaubsWhatIsLeftOfACard) {
    auto& card = gm->mCards[0].card;
    // All 25 bits set and then two cleared, so cells (0, 0) and (4, 3) are the last ones open and
    // three stars have just two places to go.
    card.daubed = (1u << 25) - 1;
    card.daubed &= ~(1u << BingoCard::cell(0, 0));
    card.daubed &= ~(1u << BingoCard::cell(4, 3));
    const int keys = gm->mKeyNum;
    use(5);
    run(1.1);
    EXPECT_TRUE(card.isDaubed(0, 0));
    EXPECT_TRUE(card.isDaubed(4, 3));
    EXPECT_EQ(gm->mKeyNum, keys + 2 + 3);  // two here, three on the other card
}

TEST_F(ItemTest, UseSpendsOneAndAButtonThatIsNotReadyDoesNothing) {
    use(0);
    EXPECT_EQ(PlayerData::mItemNum[0], 49);
    EXPECT_EQ(gm->useItemCount, 1);
    gm->touchMeterButton();  // cooling down
    // Calling useItem() directly is refused as well, so the check does not rest on the button
    // alone.
    gm->useItem(0, false);
    EXPECT_EQ(PlayerData::mItemNum[0], 49);
    EXPECT_EQ(gm->useItemCount, 1);
}

TEST_F(ItemTest, DoubleCoinWhileItsBadgeShowsIsSpentForNothing) {
    use(9);
    EXPECT_TRUE(gm->mDoubleMoney);
    EXPECT_TRUE(gm->doubleMoneyTrs->activeSelf());
    // Outlasts the 6 s cool-down of the first use.
    run(6.1);
    use(9);
    // The second one is spent and starts its cool-down like any other, although the doubling is
    // already on.
    EXPECT_EQ(PlayerData::mItemNum[9], 48);
    EXPECT_GT(gm->mItemTime, 0);
    use(8);
    EXPECT_TRUE(gm->mDoubleExp);
}

TEST_F(ItemTest, AutomaticUseTakesTheReadyPowerUpButNotAnOffer) {
    gm->mAutoItem = true;
    gm->createItem(1);
    // Automatic use comes after a short delay: not yet at 0.4 s, done by 0.6 s.
    run(0.4);
    EXPECT_TRUE(gm->mItemReady);
    run(0.2);
    EXPECT_FALSE(gm->mItemReady);
    EXPECT_EQ(PlayerData::mItemNum[1], 49);

    // switched on while a power-up is ready: used at once, and the choice is kept
    gm->mAutoItem = false;
    gm->mItemTime = 0;
    gm->createItem(2);
    // Turning the switch on does not wait for that delay; the ready power-up is gone when the call
    // returns.
    gm->keyAuto();
    EXPECT_FALSE(gm->mItemReady);
    EXPECT_TRUE(PlayerData::mAutoUseItem);

    // switched on while the coin offer shows: nothing is used
    gm->keyAuto();
    // With no stock left, createItem() opens the coin offer, which counts as ready but must not be
    // accepted on the player's behalf.
    PlayerData::mItemNum[3] = 0;
    gm->mItemTime = 0;
    gm->createItem(3);
    EXPECT_TRUE(gm->mBuyMessageShowing);
    gm->keyAuto();
    // Long enough for the automatic use seen earlier to have happened, so the offer is shown to
    // hold it off.
    run(0.6);
    EXPECT_TRUE(gm->mItemReady);
    EXPECT_TRUE(gm->mBuyMessageShowing);
}

TEST_F(ItemTest, TheCoinOfferIsPaidOnceAndUsedOnceHoweverFastTheTaps) {
    PlayerData::mItemNum[4] = 0;
    PlayerData::setMoney(10000);
    const int price = GameManager::itemOfferPrice(4);
    ASSERT_GT(price, 0);
    // One power-up costs a third of shop entry 19's price.
    EXPECT_EQ(price, GameData::mShopData.find(19)->Price() / 3);
    gm->createItem(4);
    ASSERT_TRUE(gm->mBuyMessageShowing);
    EXPECT_TRUE(gm->mBuyMessage->activeSelf());
    EXPECT_EQ(textAt(gm->mBuyMessage.get(), "bg/Button/Text"), std::to_string(price));
    gm->touchMeterButton();  // the button's image takes no touches while offered
    EXPECT_EQ(gm->useItemCount, 0);

    engine::Node* buy = gm->mBuyMessage->find("bg/Button");
    ASSERT_TRUE(pointertest::tap(buy));
    pointertest::tapWhere(buy);
    // A third attempt, past the button. Only the first may take money, so the balance falls by one
    // price.
    gm->keyBuyItem(4, 19);
    EXPECT_EQ(PlayerData::Money(), 10000 - price);
    // Still 0 because the bought power-up goes straight into use and does not stay in stock.
    EXPECT_EQ(PlayerData::mItemNum[4], 0);
    EXPECT_EQ(gm->useItemCount, 1);
    EXPECT_FALSE(gm->mBuyMessage->activeSelf());
    EXPECT_GT(gm->mItemTime, 0);
}

// Both ways out of an offer end in a cool-down with nothing gained: accepting without enough
// money, which also shows a toast, and closing the window.
TEST_F(ItemTest, ACoinOfferRefusedOrClosedLosesThePowerUp) {
    PlayerData::mItemNum[4] = 0;
    PlayerData::setMoney(0);
    gm->createItem(4);
    gm->keyBuyItem(4, 19);
    EXPECT_EQ(PlayerData::Money(), 0);
    EXPECT_EQ(PlayerData::mItemNum[4], 0);
    EXPECT_EQ(gm->useItemCount, 0);
    EXPECT_NEAR(gm->mItemTime, gm->mItemCD, 1e-5);
    EXPECT_NE(engine::Node::findInScene("Canvas/toastbg"), nullptr);

    // The refusal started a full cool-down of 6 s, which has to pass before the next offer.
    run(6.1);
    gm->createItem(4);
    gm->keyBuyItemMessageClose();
    EXPECT_FALSE(gm->mBuyMessageShowing);
    EXPECT_GT(gm->mItemTime, 0);
    EXPECT_EQ(textAt(gm->mProgress->node(), "Text"), "COOLDOWN");
}

// After the round is over nothing can be readied, used or bought in it.
TEST_F(ItemTest, NothingIsReadiedUsedOrBoughtOnceTheRoundIsOver) {
    gm->mItemList = {0, 3, 5, 1, 2, 4};
    // Set before the fill, so the rise ends in a round that is already over.
    gm->mGameOver = true;
    fillMeter();
    EXPECT_FALSE(gm->mItemReady) << "a fill ending after the end readies nothing";
    gm->createItem(1);
    EXPECT_FALSE(gm->mItemReady);
    // Back to a running round, so that a power-up can be readied first and the end can come
    // afterwards.
    gm->mGameOver = false;

    // readied before the end: a touch, the automatic use and the shop find it over
    gm->mAutoItem = true;
    gm->createItem(1);
    ASSERT_TRUE(gm->mItemReady);
    gm->mGameOver = true;
    // Goes past the delay of the automatic use, which must find the round over and do nothing.
    run(0.6);
    gm->touchMeterButton();
    gm->keyItem(1);
    gm->useItem(1, false);
    EXPECT_EQ(PlayerData::mItemNum[1], 50);
    EXPECT_EQ(gm->useItemCount, 0);
    gm->keyShop(1);
    EXPECT_EQ(gm->node()->find("UI_ShopView(Clone)"), nullptr);
    gm->mGameOver = false;
    gm->mAutoItem = false;
    // Puts the leftover power-up away, so the offer below starts from a meter with nothing ready.
    gm->checkItemCoolDown();

    // a coin offer left open takes nothing once the round is over
    PlayerData::mItemNum[4] = 0;
    PlayerData::setMoney(10000);
    gm->mItemTime = 0;
    gm->createItem(4);
    ASSERT_TRUE(gm->mBuyMessageShowing);
    gm->mGameOver = true;
    // The button still takes the tap, and the window closes, but neither money nor stock changes.
    EXPECT_TRUE(pointertest::tap(gm->mBuyMessage.get(), "bg/Button"));
    EXPECT_EQ(PlayerData::Money(), 10000);
    EXPECT_EQ(PlayerData::mItemNum[4], 0);
    EXPECT_EQ(gm->useItemCount, 0);
    EXPECT_FALSE(gm->mBuyMessageShowing);
}

// With both tutorial flags set, a power-up with no stock is readied without an offer, and using it
// leaves the stock at 0 instead of -1.
TEST_F(ItemTest, NoOfferAndNoStockSpentInTheTutorialRound) {
    PlayerData::mTeachGame2 = true;
    Global::mShowFirstBouns = true;
    PlayerData::mItemNum[1] = 0;
    gm->createItem(1);
    EXPECT_FALSE(gm->mBuyMessageShowing);
    gm->touchMeterButton();
    EXPECT_EQ(PlayerData::mItemNum[1], 0);
    EXPECT_GT(gm->mItemTime, 0);
    // The flag is static and would turn later tests into tutorial rounds.
    PlayerData::mTeachGame2 = false;
}

TEST_F(ItemTest, TheRoundsShopUsesTheBoughtPowerUpWhenItCloses) {
    // Starts without stock, so what remains at the end comes from the purchase alone.
    PlayerData::mItemNum[6] = 0;
    PlayerData::setMoney(100000);
    gm->keyShop(6);
    engine::Node* window = gm->node()->find("UI_ShopView(Clone)");
    ASSERT_NE(window, nullptr);
    // The round's canvas is at order 3 while the shop is open and goes back to -1 when it closes.
    EXPECT_EQ(gm->mCanvas->sortingOrder, 3);
    auto* shop = window->getComponent<shopView>();
    EXPECT_EQ(shop->currentPage, 2);
    run(0.6);
    gm->mItemTime = 0;
    gm->createItem(0);  // a power-up is ready when the shop closes
    const shopItem* row = nullptr;
    // Goes through the cells until it finds one that sells power-up 6, and clicks its button. The
    // loop stops at the first match, so one purchase is made.
    for (int i = 0; i < shopView::kCells && !row; ++i) {
        engine::Node* button = shop->cell(i)->find("Button");
        const shopItem* r = GameData::mShopList.find(shop->boughtBy(button));
        // The lookup may find no row for a cell, and a row may have no rewards, so both are ruled
        // out before the first reward is read.
        if (r && !r->rewardIds.empty() && r->rewardIds[0] == 6) {
            row = r;
            button->getComponent<engine::Button>()->click();
        }
    }
    ASSERT_NE(row, nullptr);
    shop->keyExit();
    run(0.7);
    EXPECT_EQ(gm->node()->find("UI_ShopView(Clone)"), nullptr);
    EXPECT_EQ(gm->mCanvas->sortingOrder, -1);
    // Power-up 6 is the one that sets the cool-down to 0.1; the star that was ready would have
    // left it at 6.
    EXPECT_NEAR(gm->mItemCD, 0.1f, 1e-6) << "flash was used in place of the ready one";
    // One of the bought items was spent when the shop closed, and the rest of the pack stays in
    // stock.
    EXPECT_EQ(PlayerData::mItemNum[6], row->rewardNums[0] - 1);
    EXPECT_EQ(PlayerData::Money(), 100000 - row->price);
}

}  // namespace

namespace {

TEST_F(ItemTest, TheTutorialsFirstFullMeterPausesForItsLessonAndDaubsTheScriptedCells) {
    PlayerData::mTeachGame2 = true;
    Global::mShowFirstBouns = false;
    gm->mIsCreate = false;
    // The list offers only 3, yet the star is readied, which shows that the tutorial's first
    // power-up ignores the list.
    gm->mItemList = {3};
    fillMeter();
    EXPECT_TRUE(gm->mPause);
    EXPECT_TRUE(Global::mShowTeachDaub);
    EXPECT_NE(gm->node()->find("TeachPanel2(Clone)"), nullptr);
    EXPECT_EQ(gm->mReadyItem, 0) << "the first power-up of the tutorial is the star";
    EXPECT_EQ(gm->node()->find("itemProg/iconBg/icon")->getComponent<engine::Image>()->sprite,
              "Sprite/Item/item_5");
    // The touch ends the lesson and resumes the round at once; the lesson panel is gone only after
    // the run below.
    gm->touchMeterButton();
    EXPECT_FALSE(gm->mPause);
    EXPECT_FALSE(Global::mShowTeachDaub);
    run(1.1);
    EXPECT_EQ(gm->node()->find("TeachPanel2(Clone)"), nullptr);
    // Board, column and row of three fixed cells on each card, where an ordinary star would daub
    // one cell per card.
    for (auto [board, col, row] :
         {std::array<int, 3>{0, 1, 1}, {0, 1, 2}, {0, 4, 4}, {1, 2, 0}, {1, 2, 1}, {1, 2, 3}})
        EXPECT_TRUE(daubed(board, col, row)) << board << col << row;
    EXPECT_TRUE(gm->mIsCreate);
    PlayerData::mTeachGame2 = false;
}

}  // namespace

namespace {

// The meter and its buttons answer the pointer as a player touches them.
class ItemPointerTest : public ItemTest {
  protected:
    void tap(const std::string& path) {
        engine::Node* n = gm->node()->find(path);
        ASSERT_NE(n, nullptr) << path;
        // Corners 0 and 2 lie opposite each other, so their midpoint is the centre of the
        // rectangle, whatever its pivot.
        auto c = engine::RectTransform::of(n)->worldCorners();
        const engine::Vec2 at =
            engine::Screen::worldToScreen({(c[0].x + c[2].x) / 2, (c[0].y + c[2].y) / 2});
        engine::Input::feedPointerMove(at);
        // Press and release are given a frame each, so the interface sees the button go down
        // before it comes up.
        engine::Input::feedPointerPress(at);
        steps(1);
        engine::Input::feedPointerRelease(at);
        steps(1);
    }
};

TEST_F(ItemPointerTest, TheMeterTheSwitchTheShopAndTheOfferTakeTouches) {
    gm->createItem(1);
    tap("itemProg/iconBg");
    EXPECT_EQ(gm->useItemCount, 1);
    EXPECT_FALSE(gm->mItemReady);

    tap("itemProg/btn_auto");
    EXPECT_TRUE(gm->mAutoItem);
    tap("itemProg/btn_auto");
    EXPECT_FALSE(gm->mAutoItem);

    gm->mItemTime = 0;
    // Without stock, the meter shows the offer, and the touch on the meter itself must leave the
    // use count at 1.
    PlayerData::mItemNum[2] = 0;
    PlayerData::setMoney(100000);
    gm->createItem(2);
    tap("itemProg/iconBg");  // offered: the button's image takes no touches
    EXPECT_EQ(gm->useItemCount, 1);
    tap("buyMessage/bg/Button");
    // Buying from the offer also uses the power-up, so the count rises without another touch on
    // the meter.
    EXPECT_EQ(gm->useItemCount, 2);

    tap("btn_shopCool");
    EXPECT_NE(gm->node()->find("UI_ShopView(Clone)"), nullptr);
    run(0.6);  // past the entrance
    tap("UI_ShopView(Clone)/bg/btnExit");
    run(0.7);
    EXPECT_EQ(gm->node()->find("UI_ShopView(Clone)"), nullptr);

    PlayerData::mTipTimes = 2;
    PlayerData::isOpenTip = false;
    tap("tip_falg");
    // Switching the alert on spends one of the two charges.
    EXPECT_TRUE(PlayerData::isOpenTip);
    EXPECT_EQ(PlayerData::mTipTimes, 1);
}

}  // namespace

namespace {

// The bar shows the rise; the meter's own fill moves to its goal when the rise has played.
TEST_F(ItemTest, TheBarShowsTheRiseAndTheMetersFillReachesItsGoalWhenTheRiseEnds) {
    gm->mItemList = {0, 3, 5, 1, 2, 4};
    gm->setMeterFill(0.2f);
    gm->getBonus();
    run(0.15);
    // Partway through the rise the meter still holds its old 0.2, while the bar is already above
    // it.
    EXPECT_NEAR(gm->mMeterFill, 0.2f, 1e-5);
    const float midway = gm->mProgress->fillAmount;
    EXPECT_GT(midway, 0.2f);
    gm->getBonus();  // a second daub mid-rise goes on from what the bar shows
    run(0.05);
    // The second daub must not throw the bar back to 0.2; a tolerance of 0.02 allows for a small
    // difference where the new rise takes over.
    EXPECT_GE(gm->mProgress->fillAmount, midway - 0.02f);
    run(0.3);
    // The goal counts both daubs from the stored fill: 0.2 + 0.34 + 0.34 = 0.88, and meter and bar
    // agree again.
    EXPECT_NEAR(gm->mMeterFill, 0.88f, 1e-5);
    EXPECT_NEAR(gm->mProgress->fillAmount, 0.88f, 1e-5);
}

}  // namespace

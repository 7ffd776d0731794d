// The lobby shop played through its buttons: the strip it builds from the shipped table, its
// tabs, buying for coins and through the store, the free video, the daily gift, the power-up
// panel and the offer it may make on closing.

#include <memory>
#include <string>

#include "core/BroadcastCenter.h"
#include "core/DataBundle.h"
#include "core/GameData.h"
#include "engine/base/Clock.h"
#include "engine/base/Culture.h"
#include "engine/base/Settings.h"
#include "engine/host/Host.h"
#include "engine/host/RecordingHost.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "lobby/LobbyFixture.h"
#include "player/AdsScript.h"
#include "player/PlayerData.h"
#include "rewards/UI_GeneralRewardWindow.h"
#include "shop/ShopPowerUps.h"
#include "shop/ShopShelves.h"
#include "shop/ui_shopAllItem.h"
#include "support/LogCapture.h"
#include "support/PointerTap.h"

namespace {

using Kind = shop_shelves::LobbyCell::Kind;

class LobbyShopTest : public LobbyTest {
  protected:
    void SetUp() override {
        LobbyTest::SetUp();
        store = std::make_shared<engine::RecordingStore>();
        engine::Host::setStore(store);
        ads = std::make_shared<engine::RecordingAds>();
        engine::Host::setAds(ads);
        AdsScript::resetForTests();
        AdsScript::initAds();
        // Puts the last video an hour back, well past its one-minute lock, so the free half starts
        // unlocked.
        PlayerData::lastShopVideoTime = engine::Clock::now().addHours(-1);
        parent = engine::Node::create("Canvas");
        parent->addComponent<engine::RectTransform>()->setSize({960, 540});
    }
    void TearDown() override {
        // The ads state is static and has to be cleared before the next test.
        AdsScript::resetForTests();
        LobbyTest::TearDown();
    }
    ui_shopAllItem* open() {
        shop = ui_shopAllItem::showDialog(parent);
        if (shop) shop->mCloseCallback.push_back([this] { ++closes; });
        // The cells come in over the first moments, so cell() is of use after this wait.
        run(1.0);
        return shop;
    }
    // Gives null for a row without a cell, which the tests also use to see that a cell has gone.
    engine::Node* cell(int32_t id) { return shop->cellOf(id); }
    // The fatal checks need a function returning void; they end this helper, not the calling test.
    // A disabled button is passed over without a failure.
    static void tap(engine::Node* base, const std::string& path) {
        engine::Node* n = base->find(path);
        ASSERT_NE(n, nullptr) << path;
        auto* b = n->getComponent<engine::Button>();
        ASSERT_NE(b, nullptr) << path;
        if (b->interactable) b->click();
    }
    static bool toastSays(const std::string& words) {
        // Searches every root of the scene, since a toast need not be placed under the shop's
        // parent.
        for (engine::Node* n : engine::Engine::get().roots())
            for (engine::Text* t : n->getComponentsInChildren<engine::Text>())
                if (t->text == words && !t->node()->destroyRequested()) return true;
        return false;
    }
    static void closeRewardWindows() {
        for (engine::Node* n : engine::Engine::get().roots())
            for (auto* w : n->getComponentsInChildren<UI_GeneralRewardWindow>())
                w->node()->destroy();
    }
    // The free video is row 1 and the daily gift row 11; they are the two halves of one cell. Null
    // is returned when that cell does not exist.
    engine::Node* freeHalf() {
        return cell(1) ? cell(1)->find("Gold/shopViewCellSMFree") : nullptr;
    }
    engine::Node* dailyHalf() {
        return cell(11) ? cell(11)->find("Gold/shopViewCellSMDaily") : nullptr;
    }

    std::shared_ptr<engine::RecordingStore> store;
    std::shared_ptr<engine::RecordingAds> ads;
    engine::Node* parent = nullptr;
    ui_shopAllItem* shop = nullptr;
    int closes = 0;
};

// A part the cell template lacks in one half is said once, with its list and path, for every cell
// that has the half; the other half still sells.
TEST_F(LobbyShopTest, APartAHalfLacksIsLoggedOnceByItsPathAndTheOtherHalfStillSells) {
    // Skips open(), because its wait would build the cells before the part below is renamed.
    shop = ui_shopAllItem::showDialog(parent);
    ASSERT_NE(shop, nullptr);
    shop->node()
        ->find("bg/ScrollView/Content/shopViewCell/Chips/shopViewCellSM1/numsText")
        ->setName("renamed");
    // Listening starts before the cells are built, so the first warning is caught.
    testsupport::LogCapture log(engine::LogLevel::Warning);
    run(1.0);
    const std::vector<std::string> said = log.linesWith("numsText");
    // More than one chips cell may ask for the part, but the warning must come once.
    ASSERT_EQ(said.size(), 1u) << log.joined();
    EXPECT_NE(said.front().find("ui_shopAllItem chips lower half"), std::string::npos)
        << said.front();
    engine::Node* chips = cell(6);
    ASSERT_NE(chips, nullptr);
    EXPECT_FALSE(text(chips, "Chips/shopViewCellSM0/numsText").empty());
    EXPECT_FALSE(text(chips, "Chips/shopViewCellSM1/buy/Text").empty());
}

TEST_F(LobbyShopTest, EveryRowWithACellIsShownOnceWithItsPictureAmountAndPrice) {
    ASSERT_NE(open(), nullptr);
    // A new player: the lucky sale's week has not started, the VIP and the pass still sell.
    int cells = 0;
    for (const auto& [id, row] : GameData::mShopList) {
        // A row gets a cell unless it belongs to the VIP sale page, has a page index of 9 or more,
        // or is the lucky sale, row 34.
        const bool hasCell = row.pageIdx != shop_shelves::VipSale && row.pageIdx < 9 && id != 34;
        EXPECT_EQ(cell(id) != nullptr, hasCell) << id;
        // Adds 1 for each row that has a cell; the check after the loop guards against a table so
        // small that the loop proves little.
        cells += hasCell;
    }
    EXPECT_GT(cells, 20);
    engine::Node* coins = cell(0);
    ASSERT_NE(coins, nullptr);
    // Compares nodes, not texts: rows 0 and 2 must lead to the very same cell.
    EXPECT_EQ(cell(2), coins);  // two coin packs to a cell
    EXPECT_EQ(text(coins, "Gold/shopViewCellSM0/numsText"), "4000");
    EXPECT_EQ(text(coins, "Gold/shopViewCellSM0/buy/Text"), "$0.99");
    EXPECT_EQ(text(coins, "Gold/shopViewCellSM1/buy/Text"), "$1.99");
    EXPECT_TRUE(shown(coins, "Gold/shopViewCellSM0/offIcon"));  // the first taking doubles
    EXPECT_EQ(text(coins, "Gold/shopViewCellSM0/offIcon/Text"), "100%\nMORE");
    engine::Node* sale = cell(28);
    EXPECT_EQ(text(sale, "Gift/supperoffer/Text"), "Sale");
    EXPECT_EQ(text(sale, "Gift/chips/num"), "6000");
    EXPECT_EQ(text(sale, "Gift/boost/num"), "x5");
    EXPECT_EQ(text(sale, "Gift/gold/num"), "x30000");
    EXPECT_EQ(text(sale, "Gift/buy/Text"), "$2.99");
    engine::Node* box = cell(23);
    EXPECT_EQ(text(box, "Pack/titlebg/Text"), "5 POWER-UPS");
    EXPECT_EQ(text(box, "Pack/epic/Text"), "x1");
    EXPECT_EQ(text(box, "Pack/comme/Text"), "x3");
    EXPECT_TRUE(shown(box, "Pack/buy/coin"));  // bought with coins
    EXPECT_EQ(text(box, "Pack/buy/Text"), "   8000");
    EXPECT_EQ(text(cell(45), "NewVip/buy/Text"), "$9.99");
    // The free rows fill the first coin cell.
    EXPECT_EQ(cell(1), cell(11));
    EXPECT_EQ(text(freeHalf(), "Text"), "3/3");
    EXPECT_TRUE(shown(dailyHalf(), "buy/img_red"));
}

TEST_F(LobbyShopTest, TheTabsScrollToTheirPagesAndLightTheirLabel) {
    ASSERT_NE(open(), nullptr);
    auto* strip = engine::RectTransform::of(shop->node()->find("bg/ScrollView/Content"));
    // This order moves the strip both ways and across more than one page at a time.
    for (int page : {3, 1, 2, 0}) {
        SCOPED_TRACE(page);
        tap(shop->node(), "bg/buttonBg/Button" + std::to_string(page));
        // The strip glides to its page, so its position is compared after the movement has ended.
        run(0.9);
        // Compared with pageX() instead of a fixed number, because the page positions depend on
        // which cells exist.
        EXPECT_NEAR(strip->anchoredPosition().x, shop->pageX(page), 0.5f);
        EXPECT_EQ(shop->litTab(), page);
    }
    // The strip moves left to show later pages, so a later page has a smaller x.
    EXPECT_LT(shop->pageX(3), shop->pageX(2));
    EXPECT_LT(shop->pageX(2), shop->pageX(1));
    EXPECT_EQ(eventCount("goshop_fromchips"), 0);  // the tabs log nothing
    // With false the call is an opening from elsewhere: it logs its event and raises the mask that
    // blocks taps during the scroll. The tabs use neither.
    shop->keyChange(2, false);
    EXPECT_TRUE(shown(shop->node(), "mask"));
    run(2.6);
    EXPECT_EQ(eventCount("goshop_fromchips"), 1);
    EXPECT_NEAR(strip->anchoredPosition().x, shop->pageX(2), 0.5f);
    // The mask outlasts the scroll, so it is checked after a further wait.
    run(2.0);
    EXPECT_FALSE(shown(shop->node(), "mask"));
}

TEST_F(LobbyShopTest, ACoinPurchaseIsRefusedWhenShortAndTakesCoinsAndGoodsInOneSave) {
    ASSERT_NE(open(), nullptr);
    const shopItem& box = *GameData::mShopList.find(23);  // 8000 coins, coin-priced
    // One coin under the price is the nearest case that must be refused.
    PlayerData::setMoney(box.price - 1);
    const int stock = PlayerData::getItemNum();
    tap(cell(23), "Pack/buy");
    EXPECT_TRUE(toastSays("Need More Gold"));
    EXPECT_EQ(PlayerData::Money(), box.price - 1);
    EXPECT_EQ(PlayerData::getItemNum(), stock);
    EXPECT_TRUE(store->calls.empty());

    PlayerData::setMoney(box.price + 500);
    // Saves the starting coins, so that the later load can show the purchase itself reached the
    // disk.
    PlayerData::saveToFile();
    tap(cell(23), "Pack/buy");
    EXPECT_EQ(PlayerData::Money(), 500);
    // Row 23 is the box of 5 power-ups, so the stock grows by 5 whichever ones are drawn.
    EXPECT_EQ(PlayerData::getItemNum(), stock + 5);
    EXPECT_EQ(text(shop->node(), "Title/moneyBg/Text"), "500");
    EXPECT_EQ(eventCount("shop_5items_tap"), 2);  // the refused tap too
    // What the disk holds has both the payment and the goods.
    PlayerData::resetState();
    PlayerData::loadFromFile();
    EXPECT_EQ(PlayerData::Money(), 500);
    EXPECT_EQ(PlayerData::getItemNum(), stock + 5);
}

TEST_F(LobbyShopTest, AMoneyRowIsTakenThroughTheStoreAndItsDoubleBadgeGoes) {
    // An empty value makes the store hold each purchase until complete() is called, which leaves
    // room for a second tap.
    store->completeAtOnce.reset();
    ASSERT_NE(open(), nullptr);
    const int coins = PlayerData::Money();
    engine::Node* half = cell(0)->find("Gold/shopViewCellSM0");
    tap(half, "buy");
    tap(half, "buy");  // a second tap while the store answers buys nothing
    // Two taps, one purchase waiting.
    EXPECT_EQ(store->waiting(), 1u);
    ASSERT_TRUE(store->complete(engine::PurchaseStatus::Completed));
    // Pack 0 shows 4000 coins, and the first taking pays 2 x 4000 = 8000.
    EXPECT_EQ(PlayerData::Money(), coins + 2 * 4000);  // doubled the first time
    EXPECT_FALSE(shown(half, "offIcon"));
    // Both taps logged the event, although just one of them bought.
    EXPECT_EQ(eventCount("shop_coins_tap"), 2);
    tap(half, "buy");
    // A cancelled second purchase leaves the 8000 coins from the first as they were.
    ASSERT_TRUE(store->complete(engine::PurchaseStatus::Cancelled));
    EXPECT_EQ(PlayerData::Money(), coins + 2 * 4000);
}

TEST_F(LobbyShopTest, TakingTheVipGrantsItHereOnceAndItsCellGoes) {
    ASSERT_NE(open(), nullptr);
    shop->keyChange(0, true);
    const int coins = PlayerData::Money();
    // Kept to show below that the page moves once a cell in front of it is gone.
    const float before = shop->pageX(3);
    tap(cell(45), "NewVip/buy");
    ASSERT_NE(rewardWindow(), nullptr);
    EXPECT_EQ(PlayerData::Money(), coins + 100000);
    // The cell is removed on the next step, not inside the tap.
    steps(1);
    EXPECT_EQ(cell(45), nullptr);
    // A greater x means the strip has less way to go to the left: the cells after the VIP closed
    // the gap.
    EXPECT_GT(shop->pageX(3), before);  // later pages moved closer
    closeRewardWindows();
    tap(cell(32), "BingoPass/buy");
    EXPECT_TRUE(toastSays("You Get The PassBundle Gift"));
    steps(1);
    EXPECT_EQ(cell(32), nullptr);
}

TEST_F(LobbyShopTest, TheDailyGiftIsClaimedOnceAndStaysClaimedAfterARestart) {
    ASSERT_NE(open(), nullptr);
    const int coins = PlayerData::Money();
    const int chips = PlayerData::Chip();
    tap(dailyHalf(), "buy");
    // The second tap and the direct call after it must both find the gift claimed; the direct call
    // goes round the button, so the guard cannot lie in the button alone.
    tap(dailyHalf(), "buy");
    shop->KeyGetDailyFreeGift();
    EXPECT_TRUE(PlayerData::mIsShopDailyFreeGiftGet);
    // The gift belongs to the game tables, not to the player, so the pointer still holds after the
    // player's state is reset below.
    const DailyFreeGift* gift = GameData::mDailyFreeGiftData.find(PlayerData::mTodayGiftId)->get();
    const int gained = (PlayerData::Money() - coins) + (PlayerData::Chip() - chips);
    // The gift is drawn from a table, and just these two types pay in coins or chips, which is
    // what the sum above measures.
    if (gift->mRewardType == 11 || gift->mRewardType == 12) {
        EXPECT_EQ(gained, gift->mRewardNum);
    }
    EXPECT_FALSE(shown(dailyHalf(), "buy"));
    EXPECT_TRUE(shown(dailyHalf(), "img_get"));
    closeRewardWindows();

    // A restart: the claim was saved.
    const int id = PlayerData::mTodayGiftId;
    // The old shop has to go before the state is reset, so that a new window is built from the
    // loaded data.
    shop->node()->destroy();
    steps(1);
    PlayerData::resetState();
    PlayerData::loadFromFile();
    ASSERT_NE(open(), nullptr);
    EXPECT_EQ(PlayerData::mTodayGiftId, id);
    EXPECT_FALSE(shown(dailyHalf(), "buy"));
    EXPECT_EQ(text(dailyHalf(), "numsText"), engine::culture::formatInt(gift->mRewardNum));
    EXPECT_TRUE(shown(dailyHalf(), "img_get"));
}

TEST_F(LobbyShopTest, TheFreeVideoGivesCoinsThreeTimesADayOneAMinute) {
    ASSERT_NE(open(), nullptr);
    const engine::DateTime start = engine::Clock::now();
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        // Each time is counted from the same start, so the rounds begin at 0, 2 and 4 minutes and
        // the half minute added below does not pile up.
        engine::Clock::setFixed(start + engine::TimeSpan::fromMinutes(2 * i));
        steps(1);
        // Counts down over the rounds: 3/3, 2/3, 1/3.
        EXPECT_EQ(text(freeHalf(), "Text"), std::to_string(3 - i) + "/3");
        const int coins = PlayerData::Money();
        tap(freeHalf(), "Button");
        ads->fireVideoRewarded();
        ads->fireVideoClosed();
        const int gained = PlayerData::Money() - coins;
        EXPECT_GE(gained, 150);
        EXPECT_LE(gained, 399);
        closeRewardWindows();
        engine::Clock::setFixed(start + engine::TimeSpan::fromMinutes(2 * i) +
                                engine::TimeSpan::fromSeconds(30));
        steps(1);
        // Half a minute of the one-minute lock has passed, so 60 - 30 = 30 seconds remain.
        EXPECT_EQ(text(freeHalf(), "Text"), "30s");  // locked, counting down
        const int locked = PlayerData::Money();
        // Calls the handler directly and fires a reward as well: during the lock neither may pay.
        shop->keyAds();
        ads->fireVideoRewarded();
        EXPECT_EQ(PlayerData::Money(), locked);
    }
    // Three paid videos and three events; the locked attempts in between logged none.
    EXPECT_EQ(eventCount("video_shop_after"), 3);
    // Ten minutes is past the last lock, so the refusal that follows comes from the daily limit
    // and not from the wait.
    engine::Clock::setFixed(start + engine::TimeSpan::fromMinutes(10));
    steps(1);
    EXPECT_EQ(text(freeHalf(), "Text"), "0/3");
    tap(freeHalf(), "Button");
    run(0.2);
    EXPECT_TRUE(toastSays("You have received 3 rewards today,please try again tomorrow."));
}

TEST_F(LobbyShopTest, ThePowerUpPanelShowsTheStockAndFloatsWhatAPackAdds) {
    // The stock is set before the shop opens, because the panel writes its numbers while it is
    // built.
    PlayerData::mItemNum[4] = 2;
    PlayerData::mItemNum[5] = 1;
    ASSERT_NE(open(), nullptr);
    engine::Node* panel = shop->node()->find("bg/ScrollView/Content/shopViewItemPanel");
    ASSERT_NE(panel, nullptr);
    engine::Node* epic = panel->find("epicBg/content");
    // The panel has one line for each usable power-up: two epic, three rare and three common.
    ASSERT_EQ(epic->childCount(), 2);
    EXPECT_EQ(panel->find("rareBg/content")->childCount(), 3);
    EXPECT_EQ(panel->find("commonBg/content")->childCount(), 3);
    EXPECT_EQ(text(epic->child(0), "numBg/Text"), "2");
    EXPECT_EQ(text(epic->child(1), "numBg/Text"), "1");

    // The broadcast tells what was gained but does not add it, so the stock is raised here first,
    // as a purchase would do.
    PlayerData::mItemNum[4] += 2;
    PlayerData::mItemNum[9] += 1;
    auto bundle = zub::DataBundle::getDefaultBundle();
    // The ids form one string with a comma after each; 4 appears twice, so its line must float +2,
    // while 9 floats +1.
    bundle->setValue("itemids", std::string("4,4,9,"));
    zub::BroadcastCenter::BoradCast(Global::BUY_SUCCESS, bundle);
    EXPECT_EQ(text(epic->child(0), "fadeText"), "+2");
    EXPECT_EQ(text(panel->find("rareBg/content")->child(1), "fadeText"), "+1");
    // The number still shows the old stock while the gain floats and changes to 2 + 2 = 4 when
    // that has ended.
    EXPECT_EQ(text(epic->child(0), "numBg/Text"), "2");
    run(0.7);
    EXPECT_EQ(text(epic->child(0), "numBg/Text"), "4");
}

TEST_F(LobbyShopTest, ClosingMayOfferTheSupplyPackThePlayerIsShortOf) {
    // The limits are 5000 chips, 5000 coins and 20 power-ups. Being one under any of them brings
    // an offer, while the last case stands exactly on all three and brings none.
    struct Case {
        int chips, coins, items;
        const char* offer;
    } cases[] = {{4999, 9000, 30, "135"},
                 {5000, 4999, 30, "136"},
                 {5000, 5000, 19, "134"},
                 {5000, 5000, 20, ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.offer);
        PlayerData::mLevel = 4;
        // Set again for each case, because closing puts it back to 0.
        PlayerData::m_shopPopInterval = 5;
        PlayerData::setChip(c.chips);
        PlayerData::setMoney(c.coins);
        // The whole stock goes into one slot, so the total equals the number in the case.
        PlayerData::mItemNum.fill(0);
        PlayerData::mItemNum[0] = c.items;
        ASSERT_NE(open(), nullptr);
        tap(shop->node(), "bg/btnExit");
        // The flag drops inside the tap, before the shop has finished leaving.
        EXPECT_FALSE(Global::isOpenUIPanel);
        run(0.7);
        EXPECT_EQ(closes, 1);
        closes = 0;
        engine::Node* offer = parent->find("ui_luckscale(Clone)");
        // An empty string begins with the character 0, which marks the case where no window is
        // expected.
        EXPECT_EQ(offer != nullptr, *c.offer != 0);
        if (offer) offer->destroy();
        // The interval starts over even when the player was short of nothing.
        EXPECT_EQ(PlayerData::m_shopPopInterval, 0);
        steps(1);
        EXPECT_EQ(parent->find("UI_Shop(Clone)"), nullptr);
    }
}

}  // namespace

namespace {

// The first visit after the tutorial rounds: the strip goes to the power-ups under the shop's
// blocker, and closing hands on to the lobby without an exit offer.
TEST_F(LobbyShopTest, TheTutorialScrollsToThePowerUpsAndItsCloseMakesNoOffer) {
    // These flags describe a player who has just finished the tutorial rounds; the shop reads them
    // when it is shown.
    Global::mFirstTimeAfterTeach = true;
    PlayerData::mTeach = false;
    PlayerData::mTeachGame2 = false;
    PlayerData::mLevel = 4;
    // Together with level 4 and no chips, this would bring an offer on an ordinary close, so its
    // absence below is due to the tutorial.
    PlayerData::m_shopPopInterval = 9;
    PlayerData::setChip(0);
    // Held by a Ref, so the test can still ask about the node after the shop has destroyed it.
    engine::Ref<engine::Node> light(engine::Node::create("UI_lightPanle(Clone)", parent));
    // Skips open(), because its one-second wait would use up much of the time the blocker is
    // checked in.
    shop = ui_shopAllItem::showDialog(parent);
    ASSERT_NE(shop, nullptr);
    steps(1);
    EXPECT_TRUE(shown(shop->node(), "mask"));
    run(1.6);
    EXPECT_FALSE(shown(shop->node(), "mask"));
    run(0.9);
    auto* strip = engine::RectTransform::of(shop->node()->find("bg/ScrollView/Content"));
    EXPECT_NEAR(strip->anchoredPosition().x, shop->pageX(3), 0.5f);
    EXPECT_EQ(shop->litTab(), 3);

    tap(shop->node(), "bg/btnExit");
    run(0.7);
    // Either the node is gone already or its destruction has been asked for; both mean the
    // tutorial's light was removed.
    EXPECT_TRUE(!light || light->destroyRequested());
    EXPECT_EQ(parent->find("ui_luckscale(Clone)"), nullptr);
    EXPECT_EQ(PlayerData::m_shopPopInterval, 9);  // the offer is kept for a later close
    // This close takes longer than an ordinary one: the shop is still there after 0.7 seconds and
    // gone 1.1 seconds later.
    EXPECT_NE(parent->find("UI_Shop(Clone)"), nullptr);
    run(1.1);
    EXPECT_EQ(parent->find("UI_Shop(Clone)"), nullptr);
}

TEST_F(LobbyShopTest, ARetiredPowerUpGetsNoLineAndItsStockMovesOn) {
    reward* retired = GameData::mRewardTable.find(5);
    ASSERT_NE(retired, nullptr);
    // A canuse of -1 retires power-up 5, and exchange names power-up 4 as the one that takes over
    // its stock. Both are set before the shop is shown, since opening it moves the stock.
    retired->canuse = -1;
    retired->exchange = 4;
    PlayerData::mItemNum[4] = 2;
    PlayerData::mItemNum[5] = 3;
    ASSERT_NE(open(), nullptr);
    engine::Node* epic =
        shop->node()->find("bg/ScrollView/Content/shopViewItemPanel/epicBg/content");
    ASSERT_EQ(epic->childCount(), 1);
    // The 2 of power-up 4 and the 3 of the retired one make 5.
    EXPECT_EQ(text(epic->child(0), "numBg/Text"), "5");
    EXPECT_EQ(PlayerData::mItemNum[5], 0);
    // A gain of a retired power-up floats nowhere; the lobby shop reads on past it.
    auto bundle = zub::DataBundle::getDefaultBundle();
    bundle->setValue("itemids", std::string("5,4,"));
    zub::BroadcastCenter::BoradCast(Global::BUY_SUCCESS, bundle);
    // Id 5 comes first in the list and has no line, yet id 4 after it must still float its +1.
    EXPECT_EQ(text(epic->child(0), "fadeText"), "+1");
}

TEST_F(LobbyShopTest, CoinsFlyingInCountTheCounterUp) {
    ASSERT_NE(open(), nullptr);
    const int before = PlayerData::Money();
    // The coins change without the label being told, so the label keeps the old amount until the
    // count starts.
    PlayerData::setMoney(before + 3000);
    // Asks the shop to count up; the next step takes the request and clears the flag, so one rise
    // is played once.
    Global::mShopCoinRise = true;
    steps(1);
    EXPECT_FALSE(Global::mShopCoinRise);
    EXPECT_EQ(text(shop->node(), "Title/moneyBg/Text"), std::to_string(before));
    run(2.8);
    const std::string midway = text(shop->node(), "Title/moneyBg/Text");
    // After 2.8 seconds the label must lie between the two amounts, which shows that it counts and
    // does not jump.
    EXPECT_NE(midway, std::to_string(before));
    EXPECT_NE(midway, std::to_string(before + 3000));
    run(1.0);
    EXPECT_EQ(text(shop->node(), "Title/moneyBg/Text"), std::to_string(before + 3000));
}

class ShopPowerUpsTest : public LobbyTest {};

TEST_F(ShopPowerUpsTest, TheTabbedShopStopsReadingAtTheFirstGap) {
    ShopPowerUps::Counts all;
    // The result is indexed by grade and then by place within the grade: id 4 is epic at place 0,
    // and id 9 is rare at place 1.
    ShopPowerUps::count("4,4,9,", false, all);
    EXPECT_EQ(all[0][0], 2);
    EXPECT_EQ(all[1][1], 1);
    ShopPowerUps::Counts lobby;
    // With false the reading skips the retired 6 and the empty entry, so 9 and the common power-up
    // 0 after them still count.
    ShopPowerUps::count("4,6,9,,0,", false, lobby);  // 6 is retired
    EXPECT_EQ(lobby[0][0], 1);
    EXPECT_EQ(lobby[1][1], 1);
    EXPECT_EQ(lobby[2][0], 1);
    ShopPowerUps::Counts tabbed;
    // With true the reading ends at the 6: the 4 before it counts and the 9 after it does not.
    ShopPowerUps::count("4,6,9,", true, tabbed);
    EXPECT_EQ(tabbed[0][0], 1);
    EXPECT_TRUE(tabbed[1].empty());
    ShopPowerUps::Counts junk;
    // A word, a number too large for 32 bits and a negative one must each be passed over without
    // counting anything.
    ShopPowerUps::count("x,99999999999,-3,", false, junk);
    for (auto& grade : junk) EXPECT_TRUE(grade.empty());
}

// The lobby's shop button, the tabs and a buy button, tapped where a finger goes.
class LobbyShopPointerTest : public LobbyTest {};

TEST_F(LobbyShopPointerTest, TheShopOpensFromTheLobbyAndSellsThroughItsButtons) {
    auto store = std::make_shared<engine::RecordingStore>();
    engine::Host::setStore(store);
    returningPlayer(5);
    PlayerData::setMoney(20000);
    ASSERT_NE(enterLobby(), nullptr);
    run(1.0);
    auto tap = [this](const std::string& path) {
        engine::Node* n = find(path);
        ASSERT_NE(n, nullptr) << path;
        // Checks first that a finger could hit the button, so something lying over it fails the
        // test where a direct click() would go through.
        ASSERT_TRUE(pointertest::reachable(n)) << path;
        pointertest::tapOn(n);
        steps(1);
    };
    tap("UI_Choose/keyShop");
    engine::Node* window = find("UI_Shop(Clone)");
    ASSERT_NE(window, nullptr);
    auto* shop = window->getComponent<ui_shopAllItem>();
    run(5.0);  // the cells have come in and the opening scroll is done
    tap("UI_Shop(Clone)/bg/buttonBg/Button3");
    run(1.0);
    EXPECT_EQ(shop->litTab(), 3);
    const int stock = PlayerData::getItemNum();
    engine::Node* box = shop->cellOf(23);
    ASSERT_NE(box, nullptr);
    ASSERT_TRUE(pointertest::reachable(box->find("Pack/buy")));
    pointertest::tapOn(box->find("Pack/buy"));
    steps(1);
    // Row 23 costs 8000 coins: 20000 - 8000 = 12000.
    EXPECT_EQ(PlayerData::Money(), 12000);
    EXPECT_EQ(PlayerData::getItemNum(), stock + 5);
    // Removes the windows left by the purchase, so the next button can be reached; the step after
    // it lets them go.
    for (engine::Node* r : engine::Engine::get().roots())
        if (engine::Node* pack = r->find("UI_Window(Clone)")) pack->destroy();
    steps(1);
    engine::Node* more = shop->cellOf(24)->find("Pack/buy");
    ASSERT_TRUE(pointertest::reachable(more));
    pointertest::tapOn(more);
    steps(1);
    // Row 23 was paid in coins and made no store call, so the one call here belongs to row 24.
    ASSERT_EQ(store->calls.size(), 1u);
    EXPECT_EQ(store->calls[0], "purchase:" + GameData::mShopList.find(24)->sku);
    for (engine::Node* r : engine::Engine::get().roots())
        if (engine::Node* pack = r->find("UI_Window(Clone)")) pack->destroy();
    steps(1);
    tap("UI_Shop(Clone)/openInfoBtn");
    run(0.6);
    tap("UI_Shop(Clone)/InfoPanel/bg/btnClose");
    EXPECT_FALSE(find("UI_Shop(Clone)/InfoPanel")->activeSelf());
    tap("UI_Shop(Clone)/bg/btnExit");
    run(0.7);
    EXPECT_EQ(find("UI_Shop(Clone)"), nullptr);
    // Closing the shop must give the lobby its buttons back.
    EXPECT_TRUE(lobby->m_btnIsShow);
}

}  // namespace

// The tabbed shop played through its buttons: what each tab shows for the shipped table and a
// fixed player, buying for coins and through the store, the free video's lock, the daub-alert
// counter, the tip, the count of coin packs taken, and its two openers.

#include <memory>
#include <string>
#include <vector>

#include "core/GameData.h"
#include "core/Global.h"
#include "engine/base/Clock.h"
#include "engine/base/Settings.h"
#include "engine/host/Host.h"
#include "engine/host/RecordingHost.h"
#include "engine/scene/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "lobby/LobbyFixture.h"
#include "player/AdsScript.h"
#include "player/PlayerData.h"
#include "shop/shopView.h"
#include "support/LogCapture.h"

namespace {

class TabbedShopTest : public LobbyTest {
  protected:
    void SetUp() override {
        LobbyTest::SetUp();
        store = std::make_shared<engine::RecordingStore>();
        engine::Host::setStore(store);
        ads = std::make_shared<engine::RecordingAds>();
        engine::Host::setAds(ads);
        AdsScript::resetForTests();
        AdsScript::initAds();
        // An hour is well past the video's one-minute lock, so each test starts with the free
        // video ready.
        PlayerData::lastShopVideoTime = engine::Clock::now().addHours(-1);
        // A first login of today keeps the tip for older, unpaying players hidden unless a test
        // moves this date back.
        PlayerData::m_firstLoginTime = engine::Clock::now();
        parent = engine::Node::create("Canvas");
        parent->addComponent<engine::RectTransform>()->setSize({960, 540});
    }
    void TearDown() override {
        // The ads state and the flag below are static and would otherwise leak into the next test.
        AdsScript::resetForTests();
        Global::firebseEnable = false;
        LobbyTest::TearDown();
    }
    shopView* open(int tab) {
        engine::Node* window = engine::Templates::instantiate(shopView::kTemplate, parent);
        shop = window ? window->getComponent<shopView>() : nullptr;
        // With false the call counts as an opening and logs tap_shop on the coins tab; with true
        // it is a quiet switch between tabs.
        if (shop) shop->keyChange(tab, false);
        run(1.0);
        return shop;
    }
    engine::Node* cell(int i) const { return shop->cell(i); }
    // Gives the id of the row a button sells, or -1 when the button sells none, as with the main
    // button of a cell split into two halves.
    int32_t buys(int i, const char* button = "Button") const {
        return shop->boughtBy(cell(i)->find(button));
    }
    // A button counts as available when it is interactable and no parent hides it; either alone is
    // not enough.
    static bool available(engine::Node* base, const std::string& path) {
        auto* b = base->find(path)->getComponent<engine::Button>();
        return b->interactable && b->node()->activeInHierarchy();
    }
    static void tap(engine::Node* base, const std::string& path) {
        auto* b = base->find(path)->getComponent<engine::Button>();
        // click() is called directly, so the check for a disabled button that a real tap would
        // meet is made here.
        if (b->interactable) b->click();
    }
    // Lists the rows of the visible cells in cell order, so one comparison checks content, order
    // and number. Split cells appear as -1.
    std::vector<int32_t> shownRows(const char* button = "Button") const {
        std::vector<int32_t> ids;
        for (int i = 0; i < shopView::kCells; ++i)
            if (cell(i)->activeSelf()) ids.push_back(buys(i, button));
        return ids;
    }
    bool says(const std::string& words) const {
        for (engine::Text* t : parent->getComponentsInChildren<engine::Text>())
            if (t->text == words && !t->node()->destroyRequested()) return true;
        return false;
    }

    std::shared_ptr<engine::RecordingStore> store;
    std::shared_ptr<engine::RecordingAds> ads;
    engine::Node* parent = nullptr;
    shopView* shop = nullptr;
};

TEST_F(TabbedShopTest, TheCoinsTabSellsTheVipCardFirstAndTheFreeVideoBesideTheFirstPack) {
    ASSERT_NE(open(0), nullptr);
    EXPECT_EQ(eventCount("tap_shop"), 1);
    // The list: coin packs 0, 2, 3, 4, 5 and the VIP card 31.
    EXPECT_EQ(shownRows(), (std::vector<int32_t>{31, -1, 2, 3, 4, 5}));
    EXPECT_TRUE(shown(cell(0), "vips"));
    EXPECT_EQ(text(cell(0), "Button/Text"), "4.99");
    // Pack 0 is found on the lower half's own button.
    EXPECT_EQ(buys(1, "smallCells/shopViewCellSM1/Button"), 0);
    EXPECT_EQ(text(cell(1), "smallCells/shopViewCellSM0/numsText"), "3/3");
    EXPECT_EQ(text(cell(1), "smallCells/shopViewCellSM0/Button/Text"), "FREE");
    EXPECT_EQ(text(cell(1), "smallCells/shopViewCellSM1/Button/Text"), "0.99");
    EXPECT_EQ(text(cell(2), "numsText"), "X11000");
    EXPECT_EQ(text(cell(2), "numsName"), "COINS");
    EXPECT_EQ(text(cell(5), "Button/Text"), "12.99");
    for (int i = 6; i < shopView::kCells; ++i) EXPECT_FALSE(cell(i)->activeSelf()) << i;
    PlayerData::setBuyShopItem(31);
    // The cells read the purchase record when a tab is drawn, so the tab has to be drawn again to
    // show the change.
    shop->keyChange(0, true);
    EXPECT_FALSE(available(cell(0), "Button"));  // the VIP card is had
    EXPECT_EQ(eventCount("tap_shop"), 1);        // a tab switch logs nothing
}

TEST_F(TabbedShopTest, TheChipsPowerUpsAndPacksTabsShowTheirRows) {
    ASSERT_NE(open(1), nullptr);
    EXPECT_EQ(shownRows(), (std::vector<int32_t>{6, 7, 8, 9, 10}));
    EXPECT_EQ(text(cell(0), "numsText"), "X2000");
    EXPECT_EQ(text(cell(0), "numsName"), "CHIPS");
    EXPECT_FALSE(shown(shop->node(), "bg/shopViewItemPanel"));

    tap(shop->node(), "bg/buttonBg/Button2");
    EXPECT_TRUE(shown(shop->node(), "bg/shopViewItemPanel"));
    // Rows 12 and 13 share the first cell, one in each half.
    EXPECT_EQ(buys(0, "smallCells/shopViewCellSM0/Button"), 12);
    EXPECT_EQ(buys(0, "smallCells/shopViewCellSM1/Button"), 13);
    EXPECT_EQ(text(cell(0), "smallCells/shopViewCellSM0/numsText"), "3 PACK");
    EXPECT_EQ(text(cell(0), "smallCells/shopViewCellSM0/Button/Text"), "1500");
    std::vector<int32_t> rest = shownRows();
    // Drops the -1 of the split first cell; the other nine cells sell one row each.
    rest.erase(rest.begin());
    EXPECT_EQ(rest, (std::vector<int32_t>{14, 15, 22, 16, 17, 18, 19, 20, 21}));
    // One split cell and nine whole ones fill indexes 0 to 9, so index 10 must be hidden.
    EXPECT_FALSE(cell(10)->activeSelf());
    EXPECT_EQ(text(cell(1), "offIcon/Text"), "Best\nValue");
    EXPECT_TRUE(shown(cell(2), "offIcon"));
    EXPECT_FALSE(shown(cell(4), "offIcon"));
    EXPECT_TRUE(shown(cell(3), "duab"));
    EXPECT_EQ(text(cell(3), "duab/numsText"), "24time");
    EXPECT_EQ(text(cell(3), "duab/numsName"), "Daub Alert x24");

    // Row 28 is marked as bought before its tab is drawn, so that the first drawing already shows
    // it as taken.
    PlayerData::setBuyShopItem(28);
    tap(shop->node(), "bg/buttonBg/Button3");
    EXPECT_FALSE(shown(shop->node(), "bg/shopViewItemPanel"));
    EXPECT_EQ(shownRows(), (std::vector<int32_t>{28, 29, 30, 23, 24, 25, 26}));
    EXPECT_EQ(text(cell(0), "offIcon/Text"), "-50%");
    EXPECT_FALSE(shown(cell(3), "offIcon"));  // bought with coins: no former price
    EXPECT_EQ(cell(1)->find("saleBg/saleIcon")->getComponent<engine::Image>()->sprite,
              "Sprite/UI/ShopNew/shop_saletitle_02");
    EXPECT_EQ(text(cell(1), "saleBg/Text"), "Mega Sale");
    EXPECT_NE(text(cell(1), "des").find("120000 Coins"), std::string::npos);
    // A one-time sale already taken is faded and cannot be bought again.
    EXPECT_FALSE(available(cell(0), "Button"));
    EXPECT_FLOAT_EQ(cell(0)->find("icon")->getComponent<engine::Image>()->color.a, 0.6f);
    EXPECT_TRUE(available(cell(1), "Button"));
}

// A part the cell template lacks is said once, with its path, however many cells ask for it, and
// the cells still sell.
TEST_F(TabbedShopTest, APartTheCellLacksIsLoggedOnceByItsPathAndTheCellsStillSell) {
    engine::Node* window = engine::Templates::instantiate(shopView::kTemplate, parent);
    ASSERT_NE(window, nullptr);
    shop = window->getComponent<shopView>();
    // Renames the part in the window's cell before the first tab is drawn, so the lookup by path
    // fails from the start.
    window->find("bg/shopViewCell/saleBg/Text")->setName("renamed");
    testsupport::LogCapture log(engine::LogLevel::Warning);
    shop->keyChange(3, false);
    // Draws the same tab a second time, so the missing part is asked for again and a repeated
    // warning would be caught.
    shop->keyChange(3, true);
    run(1.0);
    const std::vector<std::string> said = log.linesWith("saleBg/Text");
    // Seven cells drawn twice ask for the part, yet one line is expected.
    ASSERT_EQ(said.size(), 1u) << log.joined();
    EXPECT_NE(said.front().find("shopView cell"), std::string::npos) << said.front();
    EXPECT_EQ(shownRows(), (std::vector<int32_t>{28, 29, 30, 23, 24, 25, 26}));
    EXPECT_TRUE(available(cell(1), "Button"));
}

TEST_F(TabbedShopTest, APowerUpBoughtWithCoinsOrRefusedSendsThePlayerToTheCoins) {
    ASSERT_NE(open(2), nullptr);
    const shopItem& star = *GameData::mShopList.find(12);
    const int stock = PlayerData::mItemNum[0];
    // One coin short is the nearest refusal; the tap must leave coins and stock alone and turn
    // from page 2 to page 0.
    PlayerData::setMoney(star.price - 1);
    tap(cell(0), "smallCells/shopViewCellSM0/Button");
    EXPECT_TRUE(says("Need More Gold"));
    EXPECT_EQ(shop->currentPage, 0);
    EXPECT_EQ(PlayerData::mItemNum[0], stock);
    EXPECT_EQ(PlayerData::Money(), star.price - 1);

    // The refusal moved the shop to the coins, so the power-ups must be drawn again before the
    // next tap.
    shop->keyChange(2, true);
    PlayerData::setMoney(star.price + 100);
    tap(cell(0), "smallCells/shopViewCellSM0/Button");
    EXPECT_EQ(PlayerData::Money(), 100);
    EXPECT_EQ(PlayerData::mItemNum[0], stock + star.rewardNums[0]);
    // A row priced in coins must not reach the store.
    EXPECT_TRUE(store->calls.empty());
    // Clears the state in memory and reads the file again, so the last two checks prove that both
    // the payment and the goods were saved.
    PlayerData::resetState();
    PlayerData::loadFromFile();
    EXPECT_EQ(PlayerData::Money(), 100);
    EXPECT_EQ(PlayerData::mItemNum[0], stock + star.rewardNums[0]);
}

TEST_F(TabbedShopTest, CoinPacksTakenHereAreCountedUpToThree) {
    // The attribution record counted below is expected with this flag on; TearDown turns it off
    // again.
    Global::firebseEnable = true;
    ASSERT_NE(open(0), nullptr);
    const int coins = PlayerData::Money();
    for (int i = 0; i < 5; ++i) tap(cell(2), "Button");  // pack 2, through the store
    EXPECT_EQ(store->calls.size(), 5u);
    // The first taking is doubled and the other four are not: 2 x 11000 + 4 x 11000 = 66000 coins.
    EXPECT_EQ(PlayerData::Money(), coins + 2 * 11000 + 4 * 11000);
    // Five packs were taken, but the stored count stops at 3.
    EXPECT_EQ(engine::Settings::getInt("bugGoldNum", 0), 3);
    int sent = 0;
    for (const auto& r : analytics->records)
        if (r.kind == "attribution" && r.name == "f_buy_coins_3") ++sent;
    // The attribution event goes out when the count reaches 3 and must not repeat for the fourth
    // and fifth packs.
    EXPECT_EQ(sent, 1);
    // Other offers count for nothing.
    engine::Settings::setInt("bugGoldNum", 0);
    tap(cell(0), "Button");  // the VIP card
    EXPECT_EQ(engine::Settings::getInt("bugGoldNum", 0), 0);
}

TEST_F(TabbedShopTest, TheFreeVideoLocksForAMinuteAndFreesWhenTheClockGoesBack) {
    ASSERT_NE(open(0), nullptr);
    engine::Node* video = cell(1)->find("smallCells/shopViewCellSM0");
    const int coins = PlayerData::Money();
    tap(video, "Button");
    // The reward and the closing of the video are separate signals from the ads side, fired here
    // in the order reward, then close.
    ads->fireVideoRewarded();
    ads->fireVideoClosed();
    // The prize is random, so the range 150 to 399 is checked and not one amount.
    EXPECT_GE(PlayerData::Money() - coins, 150);
    EXPECT_LE(PlayerData::Money() - coins, 399);
    EXPECT_EQ(PlayerData::mShopVideoCount, 2);
    EXPECT_EQ(eventCount("tap_shop"), 2);  // the coins tab is drawn again
    EXPECT_EQ(text(video, "numsText"), "2/3");
    engine::Clock::setFixed(engine::Clock::now() + engine::TimeSpan::fromSeconds(20));
    // The lock and its countdown are refreshed as the shop updates, so a step has to follow each
    // change of the clock.
    steps(1);
    EXPECT_FALSE(available(video, "Button"));
    // The lock lasts 60 seconds and 20 have passed, which leaves 40.
    EXPECT_EQ(text(video, "icon/Text"), "40");
    // The clock now stands 4 minutes 40 seconds before the video was seen. A lock that measured
    // only the time left would hold far longer than a minute, so a clock set back has to free the
    // button.
    engine::Clock::setFixed(engine::Clock::now() - engine::TimeSpan::fromMinutes(5));
    steps(1);
    EXPECT_TRUE(available(video, "Button"));
    EXPECT_EQ(text(video, "icon/Text"), "");
}

TEST_F(TabbedShopTest, TheDaubCounterAndTheTipFollowThePlayer) {
    PlayerData::mTipTimes = 7;
    // The tip shows for a player who has paid nothing and first came 16 days ago; below, 14 days
    // is too recent.
    PlayerData::m_firstLoginTime = engine::Clock::now() - engine::TimeSpan::fromDays(16);
    ASSERT_NE(open(2), nullptr);
    EXPECT_EQ(text(shop->node(), "bg/shopViewItemPanel/daubBg/titleBg/title"), "7time");
    EXPECT_TRUE(shown(shop->node(), "bg/tip"));
    PlayerData::m_payCount = 99;
    // Checks the tip again without reopening the shop, after each change to the payments or the
    // first login.
    shop->checkTipOpen();
    EXPECT_FALSE(shown(shop->node(), "bg/tip"));
    PlayerData::m_payCount = 0;
    PlayerData::m_firstLoginTime = engine::Clock::now() - engine::TimeSpan::fromDays(14);
    shop->checkTipOpen();
    EXPECT_FALSE(shown(shop->node(), "bg/tip"));
}

TEST_F(TabbedShopTest, AClosingTapDuringTheEntranceDoesNothing) {
    engine::Node* window = engine::Templates::instantiate(shopView::kTemplate, parent);
    shop = window->getComponent<shopView>();
    int used = 0;
    // These callbacks run when the shop closes; the counter shows that the ignored early tap did
    // not run them.
    shop->UseItem.push_back([&] { ++used; });
    shop->keyChange(2, false);
    // The entrance is still running after two steps, so the first tap on the exit must be lost,
    // not remembered for later.
    steps(2);
    tap(window, "bg/btnExit");
    run(1.0);
    EXPECT_NE(parent->find("UI_ShopView(Clone)"), nullptr);
    tap(window, "bg/btnExit");
    run(0.7);
    EXPECT_EQ(parent->find("UI_ShopView(Clone)"), nullptr);
    EXPECT_EQ(used, 1);
}

// The slot machine's add button opens the shop on its coins; closing writes the coins back.
class SlotShopTest : public LobbyTest {
  protected:
    void SetUp() override {
        LobbyTest::SetUp();
        returningPlayer(5);
        PlayerData::setMoney(20000);
        engine::EventSystem::install();
        ASSERT_NE(enterLobby(), nullptr);
        run(1.0);
    }
};

TEST_F(SlotShopTest, TheSlotMachinesAddButtonOpensTheCoinsAndClosingShowsTheNewCoins) {
    press("UI_Choose/RightPart/keySlot");
    run(1.0);
    press("UI_SlotMachine(Clone)/bg/playerMoney/add");
    engine::Node* window = find("UI_SlotMachine(Clone)/UI_ShopView(Clone)");
    ASSERT_NE(window, nullptr);
    auto* shop = window->getComponent<shopView>();
    EXPECT_EQ(shop->currentPage, 0);
    run(1.0);
    // The first cell of the coins tab holds the VIP card, bought here through its own button.
    press("UI_SlotMachine(Clone)/UI_ShopView(Clone)/bg/ScrollView/Content/shopViewCell/Button");
    EXPECT_GT(PlayerData::Money(), 20000);  // the VIP card's coins
    // Removes the windows the purchase put on the screen, leaving the shop to be closed next.
    for (engine::Node* r : engine::Engine::get().roots())
        if (engine::Node* pack = r->find("UI_Window(Clone)")) pack->destroy();
    steps(1);
    press("UI_SlotMachine(Clone)/UI_ShopView(Clone)/bg/btnExit");
    run(0.7);
    EXPECT_EQ(find("UI_SlotMachine(Clone)/UI_ShopView(Clone)"), nullptr);
    auto* money = find("UI_SlotMachine(Clone)/bg/playerMoney/money")->getComponent<engine::Text>();
    // The slot machine shows its own copy of the coins, which must be written again when the shop
    // closes.
    EXPECT_EQ(money->text, std::to_string(PlayerData::Money()));
}

}  // namespace

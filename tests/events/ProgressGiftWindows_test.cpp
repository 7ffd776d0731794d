// The progress gift windows played through their buttons, as a finger does, on a store that
// completes, cancels or fails: free packs, purchases, milestones, discount steps and countdowns.

#include <memory>
#include <string>
#include <vector>

#include "core/BroadcastCenter.h"
#include "core/BroadcastListener.h"
#include "core/GameData.h"
#include "core/GameLoader.h"
#include "core/PriceText.h"
#include "engine/base/Files.h"
#include "engine/host/Host.h"
#include "engine/host/RecordingHost.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "events/ActiveEventManager.h"
#include "events/UI_BlackFridayGift.h"
#include "events/UI_IndependenceGift.h"
#include "events/UI_ThanksGift.h"
#include "events/UI_WeekendGift.h"
#include "events/UI_christmas2022Gift.h"
#include "events/UI_tradePanel.h"
#include "events/ui_chrismasgift.h"
#include "events/ui_collection.h"
#include "lobby/LobbyFixture.h"
#include "player/PlayerData.h"
#include "rewards/UI_GeneralRewardWindow.h"
#include "shop/ShopUtils.h"
#include "support/LogCapture.h"

namespace {

using engine::PurchaseStatus;

constexpr const char* kPanel = "Canvas/Panel/bg/";

class ProgressGiftWindowTest : public LobbyTest {
  protected:
    void SetUp() override {
        LobbyTest::SetUp();
        store = std::make_shared<engine::RecordingStore>();
        engine::Host::setStore(store);
        returningPlayer(12);
        flushes = std::make_shared<std::vector<int>>();
        auto seen = flushes;
        flushListener = zub::BroadcastListener(
            [seen](const std::string&, zub::DataBundle*) { seen->push_back(PlayerData::Money()); });
        zub::BroadcastCenter::addListener(Global::FLUSH_RESOURCES, flushListener);
    }
    void TearDown() override {
        zub::BroadcastCenter::removeListener(Global::FLUSH_RESOURCES, flushListener);
        LobbyTest::TearDown();
    }

    // The window's root, once opened.
    engine::Node* window(const std::string& name) const {
        return engine::Node::findInScene(name + "(Clone)");
    }
    engine::Node* part(engine::Node* w, const std::string& path) const {
        return w ? w->find(path) : nullptr;
    }
    std::string label(engine::Node* w, const std::string& path) const {
        engine::Node* n = part(w, path);
        auto* t = n ? n->getComponent<engine::Text>() : nullptr;
        return t ? t->text : "<missing " + path + ">";
    }
    // The window called name, opened by open from the lobby (entered first when it is not up)
    // and given settle seconds; null when it does not open.
    template <class Open>
    engine::Node* openFromTheLobby(const std::string& name, Open open, double settle) {
        if (!lobby && !enterLobby()) return nullptr;
        run(0.6);
        open();
        engine::Node* w = window(name);
        if (w) run(settle);
        return w;
    }
    engine::Node* openIndependenceFromTheLobby() {
        return openFromTheLobby(
            "UI_IndependenceGift", [this] { lobby->popIndependenceGift(); }, 0.6);
    }
    // A finger on a control of the window.
    void press(engine::Node* w, const std::string& path) {
        engine::Node* n = part(w, path);
        ASSERT_NE(n, nullptr) << path;
        for (int i = 0; i < kWaitFrames && !pointertest::reachable(n); ++i) steps(1);
        ASSERT_TRUE(pointertest::tap(n)) << path;
    }
    UI_GeneralRewardWindow* rewardWindow() const {
        engine::Node* n = engine::Node::findInScene("UI_GeneralRewardWindow(Clone)");
        return n && !n->destroyRequested() ? n->getComponent<UI_GeneralRewardWindow>() : nullptr;
    }
    // Closes the reward window on top, through its button.
    void closeReward() {
        run(1.0);
        UI_GeneralRewardWindow* r = rewardWindow();
        ASSERT_NE(r, nullptr);
        r->keyClose();
        run(1.0);
    }
    // What the save on disk holds.
    SaveImage onDisk() const {
        SaveImage image;
        image.player.mItemGetTime.assign(PlayerData::mItemGetTime.size(), 0);
        const auto bytes = engine::Files::readAll(PlayerData::savePath());
        EXPECT_TRUE(bytes && PlayerData::parseSave(*bytes, image));
        return image;
    }
    int price(int32_t shopId) const { return GameData::mShopList.find(shopId)->price; }

    std::shared_ptr<engine::RecordingStore> store;
    std::shared_ptr<std::vector<int>> flushes;  // the coins when each refresh was asked for
    zub::BroadcastListener flushListener;
};

// ---- a seasonal gift from the lobby

TEST_F(ProgressGiftWindowTest, TheFreePackIsClaimedOnceAndSavedWithItsGrant) {
    engine::Node* w = openIndependenceFromTheLobby();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(label(w, std::string(kPanel) + "content/row0/btn_buy/txt"), "Free");
    EXPECT_FALSE(part(w, std::string(kPanel) + "countTime")->activeSelf());
    const int coins = PlayerData::Money();
    press(w, std::string(kPanel) + "content/row0/btn_buy");
    ASSERT_NE(rewardWindow(), nullptr);
    EXPECT_TRUE(PlayerData::isBuyShopItem(49));
    EXPECT_EQ(PlayerData::Money(), coins + 2000);
    EXPECT_EQ(PlayerData::m_IndependenceItemNum, 100);
    EXPECT_TRUE(store->calls.empty());  // the free pack needs no store
    const SaveImage saved = onDisk();   // the claim is on disk with what it gave
    EXPECT_NE(saved.player.mGift & (int64_t{1} << 49), 0);
    EXPECT_EQ(saved.player.m_IndependenceItemNum, 100);
    EXPECT_EQ(flushes->size(), 1u);
    EXPECT_EQ(flushes->back(), coins + 2000);  // asked for after the grant
    EXPECT_EQ(label(w, std::string(kPanel) + "content/row0/btn_buy/txt"), "Free");
    closeReward();
    run(1.0);  // the count runs up
    EXPECT_EQ(label(w, std::string(kPanel) + "content/row0/btn_buy/txt"), "$1.99");
    EXPECT_EQ(label(w, std::string(kPanel) + "img_progressBg/img_totalVal/txt_Value"), "100");
    press(w, std::string(kPanel) + "btn_exit");
    run(1.0);
    EXPECT_EQ(window("UI_IndependenceGift"), nullptr);
    EXPECT_FALSE(Global::isOpenUIPanel);
}

// A part a pack row lacks is said once, with the kind and the path, and the row still sells.
TEST_F(ProgressGiftWindowTest, APartARowLacksIsLoggedOnceByItsPathAndTheRowStillSells) {
    engine::Node* w = openIndependenceFromTheLobby();
    ASSERT_NE(w, nullptr);
    part(w, std::string(kPanel) + "content/row0/tag")->setName("renamed");
    testsupport::LogCapture log(engine::LogLevel::Warning);
    press(w, std::string(kPanel) + "content/row0/btn_buy");
    closeReward();
    run(1.0);
    const std::vector<std::string> said = log.linesWith("\"tag\"");
    ASSERT_EQ(said.size(), 1u) << log.joined();
    EXPECT_NE(said.front().find("UI_IndependenceGift row 1"), std::string::npos) << said.front();
    EXPECT_EQ(label(w, std::string(kPanel) + "content/row0/btn_buy/txt"), "$1.99");
}

TEST_F(ProgressGiftWindowTest, OnlyAConfirmedPaymentIsTakenAndGrantedByItsOwnWindow) {
    PlayerData::setBuyShopItem(49);
    auto* gift = UI_IndependenceGift::showDialog(101);
    ASSERT_NE(gift, nullptr);
    engine::Node* w = gift->node();
    run(0.6);
    const std::string row1 = std::string(kPanel) + "content/row1/btn_buy";
    EXPECT_EQ(label(w, row1 + "/txt"), "$4.99");
    for (PurchaseStatus end : {PurchaseStatus::Cancelled, PurchaseStatus::Failed}) {
        store->completeAtOnce = end;
        press(w, row1);
        EXPECT_EQ(PlayerData::m_payCount, 0);
        EXPECT_EQ(PlayerData::m_IndependenceItemNum, 0);
        EXPECT_EQ(rewardWindow(), nullptr);
    }
    // Another window's offer taken meanwhile is not this gift's to grant.
    ShopUtils::takeOffer(41);
    EXPECT_EQ(rewardWindow(), nullptr);
    EXPECT_EQ(PlayerData::m_payCount, price(41));

    store->completeAtOnce = PurchaseStatus::Completed;
    const int coins = PlayerData::Money();
    press(w, row1);
    EXPECT_EQ(store->calls.size(), 3u);
    EXPECT_EQ(PlayerData::m_payCount, price(41) + 499);
    ASSERT_NE(rewardWindow(), nullptr);
    EXPECT_EQ(PlayerData::m_IndependenceItemNum, 500);
    EXPECT_EQ(PlayerData::Money(), coins + 80000);
    ASSERT_EQ(flushes->size(), 1u);
    EXPECT_EQ(flushes->back(), coins + 80000);  // the title bar sees the new coins
    // The bar moves and the reached milestone is given when the pack's window closes.
    closeReward();
    ASSERT_NE(rewardWindow(), nullptr);  // 300 points: coins and daub alerts
    EXPECT_EQ(PlayerData::mIndependenceGiftReceiveState, 0b1);
    closeReward();
    // 500 points: a discount step, claimed without a window; the rows sell the first tier now.
    EXPECT_EQ(rewardWindow(), nullptr);
    EXPECT_EQ(PlayerData::mIndependenceGiftReceiveState, 0b11);
    EXPECT_EQ(label(w, row1 + "/txt"), "$4.49");
    EXPECT_TRUE(part(w, std::string(kPanel) + "img_bg/img_val")->activeSelf());
    EXPECT_EQ(label(w, std::string(kPanel) + "img_bg/img_off"), "-10%");
    EXPECT_EQ(label(w, std::string(kPanel) + "content/row1/tag/txt"), "-10%");
    run(2.0);
    EXPECT_EQ(
        part(w, std::string(kPanel) + "img_bg/img_val")->getComponent<engine::Image>()->sprite,
        "Sprite/UI/independe/gift_independence_20");
}

TEST_F(ProgressGiftWindowTest, AJumpPastEveryStepGivesOneStepAPassAndFliesTheBadgeOfTheTier) {
    PlayerData::m_blackFridayItemNum = 2600;
    auto* gift = UI_BlackFridayGift::showDialog(0);
    ASSERT_NE(gift, nullptr);
    engine::Node* w = gift->node();
    steps(1);
    ASSERT_NE(rewardWindow(), nullptr);  // 300 points first
    EXPECT_TRUE(PlayerData::m_increaseReceiveState[0]);
    closeReward();
    // 500: a discount step ends the pass; the flight shows the badge of 2600 points.
    EXPECT_EQ(rewardWindow(), nullptr);
    EXPECT_TRUE(PlayerData::m_increaseReceiveState[1]);
    EXPECT_FALSE(PlayerData::m_increaseReceiveState[2]);
    EXPECT_NE(part(w, std::string(kPanel) + "img_progressBg/img_05/icon(Clone)"), nullptr);
    run(2.0);
    EXPECT_EQ(part(w, std::string(kPanel) + "img_progressBg/img_05/icon(Clone)"), nullptr);
    EXPECT_EQ(
        part(w, std::string(kPanel) + "img_bg/img_val")->getComponent<engine::Image>()->sprite,
        "Sprite/UI/bf/gift_bf_50");
    EXPECT_EQ(label(w, std::string(kPanel) + "content/row1/btn_buy/txt"), "$2.49");
    // A purchase's reward window starts the next pass, which takes the next step.
    store->completeAtOnce = PurchaseStatus::Completed;
    PlayerData::setBuyShopItem(43);
    gift->flushUI();
    EXPECT_TRUE(PlayerData::m_increaseReceiveState[2]);
    EXPECT_FALSE(PlayerData::m_increaseReceiveState[3]);
}

TEST_F(ProgressGiftWindowTest, TheSaleCountsDownToItsDateAndThenKeepsItsWords) {
    engine::Clock::setFixed(engine::DateTime::ymd(2021, 11, 25, 20, 55, 0));
    auto* gift = UI_BlackFridayGift::showDialog(0);
    ASSERT_NE(gift, nullptr);
    engine::Node* w = gift->node();
    steps(1);
    const std::string time = std::string(kPanel) + "countTime";
    EXPECT_EQ(label(w, time), "03d:03h:05m");
    engine::Clock::advance(engine::TimeSpan::fromHours(3));
    steps(1);
    EXPECT_EQ(label(w, time), "03d:05m");
    engine::Clock::setFixed(engine::DateTime::ymd(2021, 11, 29, 0, 0, 0));
    steps(1);
    EXPECT_EQ(label(w, time), "03d:05m");  // at the end nothing more is written
    w->destroy();
    steps(1);
    gift = UI_BlackFridayGift::showDialog(0);  // opened after the end: its own words
    steps(1);
    EXPECT_EQ(label(gift->node(), time), "LAST CHANCE");
}

TEST_F(ProgressGiftWindowTest, TheChristmasGiftFillsAtSixThousandAndHasNoCountdown) {
    PlayerData::m_christmas2022Num = 3000;
    PlayerData::mChristmas2022GiftReceiveState = 0b1111;  // 300 to 2400 given
    auto* gift = UI_christmas2022Gift::showDialog(104);
    ASSERT_NE(gift, nullptr);
    run(1.5);
    EXPECT_EQ(rewardWindow(), nullptr);
    EXPECT_FLOAT_EQ(gift->m_progressVal->normalizedValue(), 0.5f);
    EXPECT_FALSE(part(gift->node(), std::string(kPanel) + "countTime")->activeSelf());
    EXPECT_EQ(label(gift->node(), std::string(kPanel) + "img_progressBg/img_totalVal/txt_Value"),
              "3000");
    EXPECT_EQ(gift->m_root->localPosition().y, -25);
}

// ---- the event gifts

TEST_F(ProgressGiftWindowTest, TheTradeBoardsGiftButtonOpensTheEventsGiftThatRefreshesIt) {
    ActiveEventManager::init();
    const ActiveEvent thanks(2, 2, 4, 1, true, 10, 2);  // row 2 ends on 24 March
    Global::isOpenUIPanel = true;
    UI_tradePanel* board = UI_tradePanel::showDialog(thanks);
    ASSERT_NE(board, nullptr);
    run(1.0);
    press(board->node(), "Canvas/Panel/Bg/btn_gift");
    engine::Node* w = window("UI_ThanksGift");
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(eventCount("event11_sale_tap"), 1);
    int refreshes = 0;
    w->getComponent<UI_ThanksGift>()->mCloseCallBack = [&refreshes] { ++refreshes; };
    run(0.6);
    EXPECT_EQ(label(w, std::string(kPanel) + "countTime"), "12d:14h:00m");  // the event's end
    press(w, std::string(kPanel) + "content/row0/btn_buy");
    EXPECT_TRUE(PlayerData::isBuyShopItem(42));
    EXPECT_EQ(PlayerData::m_increaseItem, 100);
    EXPECT_EQ(refreshes, 1);  // the board shows what the free pack gave
    closeReward();
    press(w, std::string(kPanel) + "content/row2/btn_buy");
    EXPECT_EQ(PlayerData::m_increaseItem, 900);
    EXPECT_EQ(refreshes, 2);
    closeReward();  // the pack
    closeReward();  // 200 points
    EXPECT_TRUE(PlayerData::m_increaseReceiveState[0]);
    closeReward();  // 500 points
    EXPECT_TRUE(PlayerData::m_increaseReceiveState[1]);
    EXPECT_FALSE(PlayerData::m_increaseReceiveState[2]);
    press(w, std::string(kPanel) + "btn_exit");
    run(1.0);
    EXPECT_EQ(window("UI_ThanksGift"), nullptr);
    EXPECT_EQ(refreshes, 3);             // and once more as it closes
    EXPECT_TRUE(Global::isOpenUIPanel);  // the board is still open
}

// ---- the weekend gift

class WeekendGiftTest : public ProgressGiftWindowTest {
  protected:
    void SetUp() override {
        ProgressGiftWindowTest::SetUp();
        engine::Clock::setFixed(engine::DateTime::ymd(2026, 3, 14, 10, 0, 0));  // a Saturday
    }
    // From the lobby's button: the gift opens, then the rows come in.
    engine::Node* openFromTheButton() {
        auto tap = [this] {
            Global::isOpenUIPanel = false;
            lobby->keyWeekGift();
        };
        return openFromTheLobby("UI_WeekendGift", tap, 2.2);
    }
};

TEST_F(WeekendGiftTest, ThePaidRowsSellTheTierOfTheWeekendsPoints) {
    store->completeAtOnce = PurchaseStatus::Cancelled;
    struct Case {
        int32_t points;
        int32_t first, second;
    };
    for (const Case& c : {Case{499, 138, 139}, Case{500, 140, 141}, Case{1300, 142, 143}}) {
        SCOPED_TRACE(c.points);
        PlayerData::m_weekendItem = c.points;
        PlayerData::m_weekReceiveState = 0x1F;  // the milestones are given
        store->calls.clear();
        engine::Node* w = openFromTheButton();
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(label(w, "Panel/bg/content/row1/btn_buy/txt"), dollarPrice(price(c.first)));
        EXPECT_EQ(label(w, "Panel/bg/content/row2/btn_buy/txt"), dollarPrice(price(c.second)));
        press(w, "Panel/bg/content/row1/btn_buy");
        press(w, "Panel/bg/content/row2/btn_buy");
        ASSERT_EQ(store->calls.size(), 2u);
        EXPECT_EQ(store->calls[0], "purchase:" + GameData::mShopList.find(c.first)->sku);
        EXPECT_EQ(store->calls[1], "purchase:" + GameData::mShopList.find(c.second)->sku);
        EXPECT_EQ(PlayerData::m_payCount, 0);  // cancelled: nothing taken
        press(w, "Panel/bg/btn_exit");
        run(1.0);
    }
    EXPECT_EQ(eventCount("weekend_P1_buy"), 1);
    EXPECT_EQ(eventCount("weekend_P2_0.8_buy"), 1);
    EXPECT_EQ(eventCount("weekend_P1_0.5_buy"), 1);
}

TEST_F(WeekendGiftTest, TheFreePackComesBackHalfAnHourAfterItsClaim) {
    engine::Node* w = openFromTheButton();
    ASSERT_NE(w, nullptr);
    const std::string free = "Panel/bg/content/row0/btn_buy";
    EXPECT_EQ(label(w, free + "/txt"), "Free");
    const int coins = PlayerData::Money();
    press(w, free);
    EXPECT_EQ(PlayerData::m_weekendCount, 1);
    EXPECT_EQ(PlayerData::m_weekendItem, 100);
    EXPECT_EQ(PlayerData::Money(), coins + 1000);
    EXPECT_EQ(onDisk().player.m_freeTime, engine::Clock::now());  // saved with the grant
    EXPECT_EQ(eventCount("weekend_Free_num"), 1);
    closeReward();
    ASSERT_EQ(flushes->size(), 1u);
    EXPECT_EQ(label(w, free + "/txt"), "30m:");
    engine::Clock::advance(engine::TimeSpan::fromSeconds(118));
    steps(1);
    EXPECT_EQ(label(w, free + "/txt"), "28m:02s");
    EXPECT_FALSE(part(w, free)->getComponent<engine::Button>()->interactable);
    pointertest::tapWhere(part(w, free));
    EXPECT_EQ(PlayerData::m_weekendCount, 1);
    engine::Clock::advance(engine::TimeSpan::fromSeconds(28 * 60 + 1));
    steps(1);
    EXPECT_EQ(label(w, free + "/txt"), "01s");
    engine::Clock::advance(engine::TimeSpan::fromSeconds(1));
    steps(1);
    EXPECT_EQ(label(w, free + "/txt"), "Free");
    press(w, free);
    EXPECT_EQ(PlayerData::m_weekendCount, 2);
}

TEST_F(WeekendGiftTest, TwoDiscountStepsPlayOneAfterTheOtherWithTheButtonsHeld) {
    PlayerData::m_weekendItem = 1300;
    PlayerData::setBuyShopItem(137);
    engine::Node* w = openFromTheButton();
    ASSERT_NE(w, nullptr);
    auto* gift = w->getComponent<UI_WeekendGift>();
    closeReward();                                    // 200 points
    EXPECT_EQ(PlayerData::m_weekReceiveState, 0b11);  // 500: a discount step
    EXPECT_FALSE(gift->buttonsEnabled());
    EXPECT_FALSE(part(w, "Panel/bg/btn_exit")->getComponent<engine::Button>()->interactable);
    run(2.0);
    ASSERT_NE(rewardWindow(), nullptr);  // the chain went on: 900 points
    EXPECT_TRUE(gift->buttonsEnabled());
    closeReward();
    EXPECT_EQ(PlayerData::m_weekReceiveState, 0b1111);  // 1300: the second step
    EXPECT_FALSE(gift->buttonsEnabled());
    run(2.0);
    EXPECT_TRUE(gift->buttonsEnabled());
    EXPECT_EQ(part(w, "Panel/bg/img_bg/img_val")->getComponent<engine::Image>()->sprite,
              "Sprite/UI/weekend/gift_weekend_50");
    EXPECT_EQ(label(w, "Panel/bg/img_bg/img_off"), "-50%");
    for (int k = 1; k <= 4; ++k) EXPECT_EQ(eventCount("weekend_Claim_" + std::to_string(k)), 1);
    EXPECT_EQ(eventCount("weekend_Claim_5"), 0);
}

TEST_F(WeekendGiftTest, APurchaseIsGrantedHereAndTheTitleBarAskedAfterwards) {
    engine::Node* w = openFromTheButton();
    ASSERT_NE(w, nullptr);
    const int coins = PlayerData::Money();
    press(w, "Panel/bg/content/row2/btn_buy");
    EXPECT_EQ(PlayerData::m_payCount, price(139));
    EXPECT_EQ(PlayerData::m_weekendItem, 800);
    EXPECT_EQ(PlayerData::Money(), coins + 60000);
    ASSERT_EQ(flushes->size(), 1u);
    EXPECT_EQ(flushes->front(), coins + 60000);
    closeReward();
    // 800 points reach 200 and the first discount: the rows drop to the first tier.
    closeReward();
    run(2.0);
    EXPECT_EQ(label(w, "Panel/bg/content/row2/btn_buy/txt"), dollarPrice(price(141)));
}

}  // namespace

namespace {

// ---- the album's gift

TEST_F(ProgressGiftWindowTest, TheAlbumsSaleButtonOpensTheAlbumsGiftOnTheEventsMilestones) {
    engine::Clock::setFixed(engine::DateTime::ymd(2026, 1, 25, 10, 0, 0));  // album row 23 runs
    ActiveEventManager::init();
    ASSERT_EQ(ActiveEventManager::curActive, 3);
    GameData::mCollectionActivityData.clear();
    zub::Common::GameLoader::ParserCollectionActivityData(GameData::mCollectionActivityData, 3);
    PlayerData::m_increaseItem = 250;
    ui_collection* album = ui_collection::ShowView(3);
    ASSERT_NE(album, nullptr);
    run(0.5);
    press(album->node(), "Canvas/content/libao");
    EXPECT_EQ(eventCount("event3_sale_tap"), 1);
    engine::Node* w = window("UI_christmasGift");
    ASSERT_NE(w, nullptr);
    steps(1);
    // The album's milestones are keyed by its event row: 200 points of row 23 are due.
    ASSERT_NE(rewardWindow(), nullptr);
    EXPECT_TRUE(PlayerData::m_increaseReceiveState[0]);
    closeReward();
    press(w, std::string(kPanel) + "btn_exit");
    run(1.0);
    EXPECT_EQ(window("UI_christmasGift"), nullptr);
    EXPECT_NE(engine::Node::findInScene("ui_collectionActivityCh(Clone)"), nullptr);
}

}  // namespace

namespace {

TEST_F(ProgressGiftWindowTest, AWindowClosesOnceHoweverOftenItIsAsked) {
    int closes = 0;
    Global::isOpenUIPanel = true;
    auto* gift = UI_christmas2022Gift::showDialog(104);
    ASSERT_NE(gift, nullptr);
    gift->mCloseCallBack = [&closes] { ++closes; };
    run(0.6);
    press(gift->node(), std::string(kPanel) + "btn_exit");
    gift->closePanel();
    run(1.0);
    EXPECT_EQ(closes, 1);
    EXPECT_FALSE(Global::isOpenUIPanel);
    EXPECT_EQ(window("UI_christmas2022Gift"), nullptr);

    auto* weekend = UI_WeekendGift::showDialog(nullptr);
    ASSERT_NE(weekend, nullptr);
    weekend->closeCallBack = [&closes] { ++closes; };
    run(2.2);
    press(weekend->node(), "Panel/bg/btn_exit");
    weekend->closePanel();
    run(1.0);
    EXPECT_EQ(closes, 2);
    EXPECT_EQ(window("UI_WeekendGift"), nullptr);
}

}  // namespace

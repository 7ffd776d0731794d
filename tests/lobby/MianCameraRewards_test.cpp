/*
 * Checks what the static reward calls of MianCamera pay, show and animate. A test builds a shop
 * row or passes plain amounts, then compares PlayerData with the values taken before the call and
 * reads the dialogs and coin pieces found under one shared canvas. Shop rows pay during the call
 * itself, whereas the broadcast that lists drawn power-ups is read after the dialog's button is
 * pressed and frames have run. Flags in Global and the SceneRootHooks choose between the ordinary
 * dialog and the video path, so they must be set before the call. A replaced window hook both
 * records and grants, which shows whether a reward was paid once or twice.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <sstream>

#include "core/BroadcastCenter.h"
#include "core/BroadcastListener.h"
#include "core/GameLoader.h"
#include "core/ShopTables.h"
#include "core/freeDropInUI.h"
#include "engine/scene/Engine.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "lobby/LobbyTestSupport.h"

namespace {

using lobbytest::LobbyTest;

// A loaded configuration, a new player that saves, and a scene "Canvas"; the reward window
// hook records what it is asked to show and grants it as the real window would.
class SceneRootRewardsTest : public LobbyTest {
  protected:
    // Dialogs and flying pieces are looked for among this node's direct children, so whatever a
    // test counts has to be parented here.
    engine::Node* canvas = nullptr;
    // One entry for each time the reward window was asked for; an unchanged size proves that a
    // reward took the ordinary dialog instead.
    std::vector<RewardWindowHook::RewardMap> windowShows;

    void SetUp() override {
        LobbyTest::SetUp();
        // The tables come before the player, and the base set-up comes before both because it
        // resets the run's state. With no save in the fresh user folder, loading gives a new
        // player; saving must be enabled because the grants below ask for it.
        ASSERT_TRUE(zub::Common::GameLoader::initData());
        PlayerData::loadFromFile();
        ASSERT_TRUE(PlayerData::isSaveEnabled());
        canvas = engine::Node::create("Canvas");
        canvas->addComponent<engine::RectTransform>();
        canvas->addComponent<engine::Canvas>();
        RewardWindowHook::showBeerDialog = [this](const RewardWindowHook::RewardMap& rewards,
                                                  std::function<void()>) {
            windowShows.push_back(rewards);
            // Id 11 is coins, 12 is chips and 0 to 9 are power-ups. Other ids are recorded but
            // grant nothing.
            for (const auto& [id, n] : rewards) {
                if (id == 11) PlayerData::addMoney(n, true);
                if (id == 12) PlayerData::addChip(n, true);
                if (id >= 0 && id < 10) PlayerData::addItem(id, n, true);
            }
        };
    }

    // Builds a shop row without the tables. The two lists run in parallel: entry k gives
    // rewardNums[k] of rewardIds[k]. Doubling stays off unless a test asks for it.
    static shopItem row(int id, int shopType, std::vector<int> ids, std::vector<int> nums,
                        int canBuyDouble = 0) {
        shopItem s;
        s.id = id;
        s.shopType = shopType;
        s.rewardIds = std::move(ids);
        s.rewardNums = std::move(nums);
        s.canBuyDouble = canBuyDouble;
        s.icon = "Sprite/UI/Shop/shop_icon_libao";
        return s;
    }

    // Dialogs in child order, so index 1 or back() is the later one. Those already asked to go are
    // left out, because a destroyed node stays among the children until a frame has passed.
    std::vector<engine::Node*> dialogs() const {
        std::vector<engine::Node*> out;
        for (engine::Node* n : canvas->children())
            if (n->name() == "UI_Window(Clone)" && !n->destroyRequested()) out.push_back(n);
        return out;
    }

    std::vector<engine::Node*> pieces() const {
        std::vector<engine::Node*> out;
        for (engine::Node* n : canvas->children())
            if (n->name() == "spine_gold(Clone)" && !n->destroyRequested()) out.push_back(n);
        return out;
    }

    // Slot 0 shows coins, slot 1 chips and slot 2 power-ups or daub alerts. A hidden slot gives
    // "(hidden)" whatever its label still holds, so absence is checked by the same comparison as a
    // value.
    static std::string slotText(engine::Node* dialog, int index) {
        engine::Node* slot = dialog->find("bg/rewards")->child(index);
        if (!slot->activeSelf()) return "(hidden)";
        return slot->find("Text")->getComponent<engine::Text>()->text;
    }

    // Splits a comma-separated list and skips empty parts, so "4,5," gives 4 and 5. The order is
    // kept, which the pool test relies on. A part that is not a number makes stoi throw and fails
    // the test.
    static std::vector<int> parseIds(const std::string& itemids) {
        std::vector<int> out;
        std::stringstream in(itemids);
        std::string part;
        while (std::getline(in, part, ','))
            if (!part.empty()) out.push_back(std::stoi(part));
        return out;
    }

    // The "itemids" of every "buy_success" broadcast.
    std::vector<std::string> listenBuySuccess() {
        // The list is shared between the fixture and the listener, which captures it by value, so
        // it outlives this call. Tests read it through buySuccess_.
        auto got = std::make_shared<std::vector<std::string>>();
        buySuccess_ = got;
        listener_ = zub::BroadcastListener([got](const std::string&, zub::DataBundle* b) {
            // A broadcast without a bundle or without the key is kept as an empty string, so the
            // number of entries is still the number of broadcasts.
            got->push_back(b ? b->getValue<std::string>("itemids", "") : "");
        });
        zub::BroadcastCenter::addListener(Global::BUY_SUCCESS, listener_);
        return {};
    }
    std::shared_ptr<std::vector<std::string>> buySuccess_;
    zub::BroadcastListener listener_;
};

}  // namespace

// One call of takeDoubling: whether doubling may apply to this purchase, the row and its mark,
// whether the player had doubled that row before, and the result, 1 for doubled and 0 for not.
struct DoublingCase {
    bool isCheckDouble;
    int id;
    bool hadDouble;
    int canBuyDouble;
    int expected;
};

class DoublingTest : public SceneRootRewardsTest,
                     public ::testing::WithParamInterface<DoublingCase> {};

TEST_P(DoublingTest, OnlyTheFirstMoneyPricedTakingOfADoublingRowDoubles) {
    const DoublingCase c = GetParam();
    if (c.hadDouble) PlayerData::SetDoubleBuy(c.id);
    shopItem sp = row(c.id, 2, {11}, {100}, c.canBuyDouble);
    EXPECT_EQ(MianCamera::takeDoubling(sp, c.isCheckDouble), c.expected);
    if (c.id < 64) {
        // The mark is set afterwards if it was set before or if this call doubled. A refused call
        // must not use it up: a row with canBuyDouble 0 stays unmarked.
        EXPECT_EQ(PlayerData::HadDoubleBuy(c.id), c.hadDouble || c.expected == 1);
    }
}

// The first four cases use row 5 and change one condition at a time from the one that doubles. The
// rest mark the id limit: 63 still doubles, while 64 and 129 are refused even though everything
// else allows it.
INSTANTIATE_TEST_SUITE_P(
    Rows, DoublingTest,
    ::testing::Values(DoublingCase{true, 5, false, 1, 1}, DoublingCase{true, 5, true, 1, 0},
                      DoublingCase{false, 5, false, 1, 0}, DoublingCase{true, 5, false, 0, 0},
                      DoublingCase{true, 63, false, 1, 1}, DoublingCase{true, 64, false, 1, 0},
                      DoublingCase{true, 129, false, 1, 0}));

TEST_F(SceneRootRewardsTest, ACoinRowIsDoubledOnItsFirstMoneyPricedTakingOnly) {
    const shopItem coins = row(3, 0, {11}, {10000}, 1);
    const int start = PlayerData::Money();
    MianCamera::showShopRewardDialog(coins, false);  // bought for coins: never doubled
    EXPECT_EQ(PlayerData::Money(), start + 10000);
    EXPECT_FALSE(PlayerData::HadDoubleBuy(3));

    MianCamera::showShopRewardDialog(coins, true);
    // The total goes from 10000 to 30000, so this taking paid 20000. The coin purchase before it
    // did not use up the doubling.
    EXPECT_EQ(PlayerData::Money(), start + 30000);
    ASSERT_EQ(dialogs().size(), 2u);
    EXPECT_EQ(slotText(dialogs()[1], 0), "x20000");
    EXPECT_EQ(slotText(dialogs()[1], 1), "(hidden)");
    EXPECT_EQ(slotText(dialogs()[1], 2), "(hidden)");

    MianCamera::showShopRewardDialog(coins, true);
    // The third taking pays the plain 10000 again, giving 40000, because the row's mark is now
    // set.
    EXPECT_EQ(PlayerData::Money(), start + 40000);
}

TEST_F(SceneRootRewardsTest, ShopTypesThatPayNothingShowNothing) {
    const int money = PlayerData::Money();
    // The row holds 500 coins, so the unchanged balance comes from the shop type and not from an
    // empty row.
    for (int type : {2, 5, 9}) MianCamera::showShopRewardDialog(row(37, type, {11}, {500}), true);
    EXPECT_EQ(PlayerData::Money(), money);
    EXPECT_TRUE(dialogs().empty());
}

TEST_F(SceneRootRewardsTest, DaubAlertRowsGiveTwentyFiveOrFiftyAndOthersOnlyShow) {
    const int tips = PlayerData::mTipTimes;
    MianCamera::showShopRewardDialog(row(27, 3, {10}, {25}, 1), true);
    // 25 alerts doubled make 50. The second taking finds row 27 marked and adds the plain 25, so
    // the total is 75.
    EXPECT_EQ(PlayerData::mTipTimes, tips + 50);
    EXPECT_EQ(slotText(dialogs().back(), 2), "50");
    MianCamera::showShopRewardDialog(row(27, 3, {10}, {25}, 1), true);
    EXPECT_EQ(PlayerData::mTipTimes, tips + 75);
    EXPECT_EQ(slotText(dialogs().back(), 2), "25");

    // A count of 7 is neither 25 nor 50: the total stays at 75 and the slot reads "7PACK" instead
    // of a bare number.
    MianCamera::showShopRewardDialog(row(28, 3, {10}, {7}), true);
    EXPECT_EQ(PlayerData::mTipTimes, tips + 75);
    EXPECT_EQ(slotText(dialogs().back(), 2), "7PACK");
}

TEST_F(SceneRootRewardsTest, BoxEntriesDrawFromThePoolOfTheirPlaceInTheRow) {
    // Listening starts before the purchase, as a broadcast sent earlier would be missed.
    listenBuySuccess();
    // Four box entries of 40 each: places 0, 1 and 2 have pools, place 3 grants nothing.
    // (Bought for coins, so nothing is doubled.)
    const shopItem pack = row(40, 4, {15, 15, 15, 13}, {40, 40, 40, 40});
    // The starting stock of all ten kinds, so that the growth can be compared with the list in the
    // broadcast.
    std::array<int, 10> before{};
    for (int k = 0; k < 10; ++k) before[k] = PlayerData::mItemNum[k];
    MianCamera::showShopRewardDialog(pack, false);

    ASSERT_EQ(dialogs().size(), 1u);
    dialogs()[0]->find("Button")->getComponent<engine::Button>()->click();
    run(0.6);
    ASSERT_EQ(buySuccess_->size(), 1u);
    const std::vector<int> ids = parseIds(buySuccess_->front());
    // Three places with a pool, 40 draws each, make 120; the fourth place adds nothing to the
    // list. The equality also keeps the index into pools below 3.
    ASSERT_EQ(ids.size(), 120u);
    const std::set<int> pools[3] = {{4, 5}, {3, 8, 9}, {0, 1, 2}};
    // The ids are listed in the order of the draws, so i / 40 is the place in the row: draws 0 to
    // 39 belong to the first pool, 40 to 79 to the second and 80 to 119 to the third. The same
    // entry id 15 thus draws from three different pools.
    for (size_t i = 0; i < ids.size(); ++i)
        EXPECT_TRUE(pools[i / 40].count(ids[i])) << "draw " << i << " gave " << ids[i];
    std::map<int, int> drawn;
    for (int id : ids) ++drawn[id];
    // The stock must have grown by exactly what was announced. Kinds 6 and 7 are in no pool;
    // drawn[k] makes a zero for them, so they are checked as unchanged.
    for (int k = 0; k < 10; ++k) EXPECT_EQ(PlayerData::mItemNum[k] - before[k], drawn[k]) << k;
    for (int k : {4, 5, 3, 8, 9, 0, 1, 2}) EXPECT_GT(drawn[k], 0) << "pool member " << k;
}

TEST_F(SceneRootRewardsTest, RandomPowerUpsSkipTheRowsMarkedUnusable) {
    listenBuySuccess();
    MianCamera::showShopRewardDialog(row(41, 4, {16}, {200}, 1), true);
    dialogs()[0]->find("Button")->getComponent<engine::Button>()->click();
    run(0.6);
    ASSERT_EQ(buySuccess_->size(), 1u);
    const std::vector<int> ids = parseIds(buySuccess_->front());
    // The row is doubled, yet the list has 200 ids and not 400, so its length counts draws and not
    // units granted.
    ASSERT_EQ(ids.size(), 200u) << "each draw doubled, each listed once";
    for (int id : ids) EXPECT_TRUE(id != 6 && id != 7) << id;
}

TEST_F(SceneRootRewardsTest, APackShowsItsSumsByKind) {
    // Type 4: coins, chips and the power-ups summed; the doubled taking doubles the items only.
    const shopItem pack = row(42, 4, {11, 12, 0, 1, 17}, {5000, 40, 2, 3, 4}, 1);
    const int money = PlayerData::Money(), chips = PlayerData::Chip();
    MianCamera::showShopRewardDialog(pack, true);
    // The row allows doubling and is bought for money, yet 5000 coins and 40 chips are paid as
    // they stand.
    EXPECT_EQ(PlayerData::Money(), money + 5000);
    EXPECT_EQ(PlayerData::Chip(), chips + 40);
    engine::Node* d = dialogs().back();
    EXPECT_EQ(slotText(d, 0), "5000");
    EXPECT_EQ(slotText(d, 1), "40");
    // The sum is 2 of kind 0 and 3 of kind 1; the 4 of id 17 are not part of it.
    EXPECT_EQ(slotText(d, 2), "5") << "kind 2 entries are not doubled, so neither is the sum";
}

TEST_F(SceneRootRewardsTest, TheCoinsDialogGrantsShowsAndCollectsOnce) {
    const int money = PlayerData::Money();
    int collected = 0;
    // The arguments in play are the coins first, the chips second, the callback for collecting,
    // and last the power-up id, where -1 means none.
    MianCamera::showReward(
        250, 0, -1, 3, [&] { ++collected; }, -1);
    // The coins are paid when the dialog is shown; the button only closes it and runs the
    // callback.
    EXPECT_EQ(PlayerData::Money(), money + 250);
    ASSERT_EQ(dialogs().size(), 1u);
    engine::Node* d = dialogs()[0];
    EXPECT_EQ(slotText(d, 0), "x250");
    EXPECT_EQ(slotText(d, 1), "(hidden)");
    auto* collect = d->find("Button")->getComponent<engine::Button>();
    collect->click();
    EXPECT_EQ(collected, 0) << "a press while the dialog pops in does nothing";
    run(0.5);
    // By now the pop-in is over and the button works. Two presses in a row must still collect
    // once, since the dialog stays for a moment while it closes.
    collect->click();
    collect->click();
    EXPECT_EQ(collected, 1);
    run(0.6);
    EXPECT_TRUE(dialogs().empty());
}

TEST_F(SceneRootRewardsTest, TheLobbyCoinVideoPaysOnceInTheRewardWindowAndLeavesNoDialog) {
    SceneRootHooks::isLobbyOpen = [] { return true; };
    int lobbyBursts = 0;
    SceneRootHooks::lobbyBoomCoin = [&] { ++lobbyBursts; };
    // Marks the next reward as coming from a video. One reward uses the mark up, which is why it
    // is set again further down.
    Global::mIsADs = true;
    const int money = PlayerData::Money(), chips = PlayerData::Chip();
    MianCamera::showReward(
        200, 100, -1, 3, [] {}, -1);
    steps(1);
    EXPECT_EQ(PlayerData::Money(), money + 200);
    EXPECT_EQ(PlayerData::Chip(), chips + 100);
    ASSERT_EQ(windowShows.size(), 1u);
    // Coins and chips arrive together in one request. The balances above rise by 200 and 100 and
    // not by twice that, so the payment is not made a second time beside the window.
    EXPECT_EQ(windowShows[0], (RewardWindowHook::RewardMap{{11, 200}, {12, 100}}));
    EXPECT_TRUE(dialogs().empty()) << "the hidden dialog is destroyed";
    EXPECT_EQ(lobbyBursts, 1);

    // A later reward of the run, a coin purchase, shows its own dialog and no video slots.
    MianCamera::showReward(
        250, 0, -1, 3, [] {}, -1);
    steps(1);
    EXPECT_EQ(dialogs().size(), 1u);
    EXPECT_EQ(windowShows.size(), 1u);
    EXPECT_EQ(lobbyBursts, 1);
    // 200 from the video and 250 from the purchase.
    EXPECT_EQ(PlayerData::Money(), money + 450);
    // Clears the purchase dialog, which nobody collected, before the last part.
    for (engine::Node* d : dialogs()) d->destroy();
    steps(1);
    Global::mIsADs = true;

    // Without a reward window the video still pays, once.
    RewardWindowHook::showBeerDialog = nullptr;
    MianCamera::showReward(
        300, 150, -1, 3, [] {}, -1);
    // With no window to grant them, 300 coins and 150 chips are added during the call: 450 + 300 =
    // 750 and 100 + 150 = 250.
    EXPECT_EQ(PlayerData::Money(), money + 750);
    EXPECT_EQ(PlayerData::Chip(), chips + 250);
}

TEST_F(SceneRootRewardsTest, TheLobbyPowerUpVideoGrantsItsPowerUpThroughTheWindow) {
    SceneRootHooks::isLobbyOpen = [] { return true; };
    Global::mIsFreeChip = true;
    const int stock = PlayerData::mItemNum[8];
    // No coins, no chips and no callback; only the power-up id 8 is given, and it arrives as a
    // single unit.
    MianCamera::showReward(0, 0, -1, 3, nullptr, 8);
    steps(1);
    ASSERT_EQ(windowShows.size(), 1u);
    EXPECT_EQ(windowShows[0], (RewardWindowHook::RewardMap{{8, 1}}));
    EXPECT_EQ(PlayerData::mItemNum[8], stock + 1);
    EXPECT_FALSE(Global::mIsFreeChip);
    EXPECT_TRUE(dialogs().empty());
}

TEST_F(SceneRootRewardsTest, ABurstFallsFromTheCentreAndGoesAfterFiveSeconds) {
    int animations = 0;
    zub::BroadcastListener count([&](const std::string&, zub::DataBundle*) { ++animations; });
    zub::BroadcastCenter::addListener(Global::SHOW_COINTEXT_ANIMA, count);
    MianCamera::boomCoinsEffect();
    const auto burst = pieces();
    ASSERT_EQ(burst.size(), 16u) << "no counter on screen: nothing flies";
    for (engine::Node* p : burst) {
        auto* drop = p->getComponent<freeDropInUI>();
        ASSERT_NE(drop, nullptr);
        EXPECT_EQ(drop->m_a, (engine::Vec2{0, -2200}));
        EXPECT_EQ(drop->m_minPos, (engine::Vec2{-9999, -420}));
        EXPECT_EQ(drop->m_firction, 0);
        // The starting values differ from piece to piece, so the test checks their range and not
        // exact numbers.
        EXPECT_GE(drop->m_v.x, -600);
        EXPECT_LE(drop->m_v.x, 599);
        EXPECT_GE(drop->m_v.y, 0);
        EXPECT_LE(drop->m_v.y, 1299);
        EXPECT_EQ(drop->m_v.x, std::floor(drop->m_v.x)) << "whole numbers";
    }
    // With no counter in the scene, nobody is asked to animate one.
    EXPECT_EQ(animations, 0);
    // 4.9 and then 0.2 seconds put the two checks on either side of the five-second life.
    run(4.9);
    EXPECT_EQ(pieces().size(), 16u);
    run(0.2);
    EXPECT_TRUE(pieces().empty());
}

TEST_F(SceneRootRewardsTest, AFlightGoesToTheCounterOnScreenAndAsksForItsAnimation) {
    // The lobby's counter as the flight looks it up by name. Without these nodes the burst would
    // be the 16 falling pieces alone, as in the test above.
    engine::Node* choose = engine::Node::create("UI_Choose", canvas);
    engine::Node* title = engine::Node::create("Title", choose);
    engine::Node* chipBg = engine::Node::create("chipBg", title);
    chipBg->setLocalPosition({300, 240, 0});
    engine::Node::create("flyPos", choose)->setLocalPosition({-100, 0, 0});
    std::vector<std::pair<float, float>> asked;
    zub::BroadcastListener anim([&](const std::string&, zub::DataBundle* b) {
        asked.emplace_back(b->getValue<float>("delaytime", 0), b->getValue<float>("animatime", 0));
    });
    zub::BroadcastCenter::addListener(Global::SHOW_CHIPTEXT_ANIMA, anim);

    MianCamera::boomChipsEffect();
    EXPECT_EQ(pieces().size(), 36u) << "16 falling and 20 flying";
    // One request for the whole flight, not one per piece, with a delay and a duration of 1.5
    // seconds.
    EXPECT_EQ(asked, (std::vector<std::pair<float, float>>{{1.5f, 1.5f}}));
    EXPECT_FALSE(Global::mShopChipRise) << "no shop is open";
    run(4.1);  // at most 2 s out and 2 s in; the falling ones go after 5 s
    // The 20 flying pieces are gone and the 16 falling ones remain; one more second brings the
    // total to 5.1 and removes those too.
    EXPECT_EQ(pieces().size(), 16u);
    run(1);
    EXPECT_TRUE(pieces().empty());

    // With a shop open its own anchor is the target, and the shop is told its counter rises.
    engine::Node* shop = engine::Node::create("UI_Shop(Clone)", canvas);
    engine::Node::create("pos2", shop)->setLocalPosition({200, 200, 0});
    Global::mIsOpenShop = true;
    MianCamera::boomChipsEffect();
    EXPECT_EQ(pieces().size(), 36u);
    // The two flags are separate: a chip flight raises the chip flag and leaves the coin flag
    // alone.
    EXPECT_TRUE(Global::mShopChipRise);
    EXPECT_FALSE(Global::mShopCoinRise);
    EXPECT_EQ(asked.size(), 2u);
}

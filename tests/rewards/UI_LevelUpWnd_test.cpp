/*
 * Opens the level-up window for a chosen start and end level and follows it through its collects,
 * the doubled purchase and its closing. One level gained is one page: a collect grants the page's
 * row in a reward window, and closing that window moves on to the next page or closes the whole
 * thing. A step from level n uses table row n - 1. The start level is also kept in the settings,
 * so the tests can drop the window midway and check what a new run would offer.
 */
#include "rewards/UI_LevelUpWnd.h"

#include <gtest/gtest.h>

#include "SettleTestSupport.h"
#include "core/BroadcastCenter.h"
#include "core/DataBundle.h"
#include "engine/base/Settings.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "rewards/LevelUpRecord.h"

namespace {

// Level-up rows: row k grants {11: 100 (k + 1), 12: 10 (k + 1)}; rows 0 and 1 double through shop
// item 37, the others through 38.
class LevelUpWndTest : public settletest::SettleFixture {
  protected:
    // The broadcasts are static, so listeners of an earlier test are cleared before the two names
    // are registered. The names are registered before the listener is added to one of them.
    void SetUp() override {
        SettleFixture::SetUp();
        zub::BroadcastCenter::clearAllBroadCasts();
        zub::BroadcastCenter::registerBroadcast(Global::BUY_SUCCESS_NEW);
        zub::BroadcastCenter::registerBroadcast(Global::FLUSH_RESOURCES);
        flushListener =
            zub::BroadcastListener([this](const std::string&, zub::DataBundle*) { ++flushes; });
        zub::BroadcastCenter::addListener(Global::FLUSH_RESOURCES, flushListener);
        for (int id : {37, 38, 39}) GameData::mShopList.at(id).shopType = -1;
    }
    // The flush listener captures this fixture, so it has to be removed before the fixture goes
    // away.
    void TearDown() override {
        zub::BroadcastCenter::clearAllBroadCasts();
        SettleFixture::TearDown();
    }

    // The lobby's way of opening it after a level-up from `from` to `to`.
    UI_LevelUpWnd* openAfter(int from, int to) {
        // The levels and the flag are set before the window is made, and the close callback before
        // init, so that init already works on the complete state.
        Global::m_preLv = from;
        PlayerData::mLevel = to;
        PlayerData::m_isLevelUp = true;
        window = UI_LevelUpWnd::showDialog();
        EXPECT_NE(window, nullptr);
        // window stays a raw pointer for easy access, while ref tells whether the window still
        // exists. After a close only ref may be tested.
        ref = engine::Ref<UI_LevelUpWnd>(window);
        window->mCloseCallback = [this] { ++closes; };
        window->init();
        return window;
    }
    engine::Node* el(std::string_view path) const { return window->m_root->find(path); }
    std::string text(std::string_view path) const {
        engine::Node* n = el(path);
        auto* t = n ? n->getComponent<engine::Text>() : nullptr;
        // The marker keeps a missing node or text apart from a text that is really empty.
        return t ? t->text : "<none>";
    }
    // The counts shown in a container, in order.
    std::vector<std::string> shown(std::string_view part) const {
        std::vector<std::string> out;
        engine::Node* box = el(std::string("panel_under/") + std::string(part) + "/part_reward");
        if (!box) return out;
        for (engine::Node* item : box->children()) {
            auto* t = item->find("icon/value")->getComponent<engine::Text>();
            out.push_back(t->text);
        }
        return out;
    }
    void tap(std::string_view button) {
        el(std::string("panel_under/") + std::string(button))
            ->getComponent<engine::Button>()
            ->click();
    }
    // The collect button appears only after the page's entry, so tests wait this long before
    // tapping.
    void pageIn() { run(3.1); }

    UI_LevelUpWnd* window = nullptr;
    engine::Ref<UI_LevelUpWnd> ref;
    zub::BroadcastListener flushListener;
    int flushes = 0;
    int closes = 0;
};

using Texts = std::vector<std::string>;

TEST_F(LevelUpWndTest, ShowsOnePagePerLevelGainedAndClosesAfterTheLast) {
    // From 4 to 6 there are two steps, from 4 and from 5. The first uses row 3, which grants 100 *
    // (3 + 1) = 400 and 10 * (3 + 1) = 40; its neighbours, rows 2 and 4, give 300 and 500.
    openAfter(4, 6);
    EXPECT_TRUE(PlayerData::m_isLevelUp) << "pending until its rewards are granted";
    EXPECT_EQ(text("panel_top/img_left/txt_lv"), "4");
    EXPECT_EQ(text("panel_top/eff_upgrade/txt_lv"), "5");
    EXPECT_EQ(text("panel_top/img_right/txt_lv"), "6");
    EXPECT_EQ(shown("preReward"), (Texts{"x300", "x30"}));
    EXPECT_EQ(shown("curReward"), (Texts{"x400", "x40"}));
    EXPECT_EQ(shown("nextReward"), (Texts{"x500", "x50"}));
    EXPECT_FALSE(el("panel_under/btn_single")->activeSelf());
    pageIn();
    EXPECT_TRUE(el("panel_under/btn_single")->activeSelf());
    EXPECT_FLOAT_EQ(el("panel_under/curReward")->localScale().x, 0.4f);

    const int32_t money = PlayerData::Money();
    tap("btn_single");
    UI_GeneralRewardWindow* first = rewardWindow();
    tap("btn_single");  // a second tap while the step is granted changes nothing
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(rewardWindow(), first);
    EXPECT_EQ(first->m_rewardDic.get(11), 400);
    EXPECT_EQ(PlayerData::Money(), money + 400);
    EXPECT_TRUE(shown("curReward").empty());
    closeRewardWindow();
    // The resources are refreshed and the page is turned when the reward window closes, not when
    // the button is tapped.
    EXPECT_EQ(flushes, 1);
    EXPECT_EQ(window->m_preLv, 5);
    EXPECT_EQ(text("panel_top/eff_upgrade/txt_lv"), "6");
    EXPECT_EQ(shown("curReward"), (Texts{"x500", "x50"}));

    pageIn();
    tap("btn_single");
    ASSERT_NE(rewardWindow(), nullptr);
    EXPECT_EQ(rewardWindow()->m_rewardDic.get(11), 500);
    // The last step ends the pending state at the grant itself, in memory, in the save and in the
    // settings, while the reward window is still open. A quit at this point must not offer the
    // step again.
    EXPECT_FALSE(PlayerData::m_isLevelUp);
    EXPECT_FALSE(savedImage().player.m_isLevelUp);
    EXPECT_FALSE(engine::Settings::hasKey(LevelUpRecord::kSettingKey));
    closeRewardWindow();
    EXPECT_EQ(flushes, 2);
    // The close callback waits for the window's closing animation and is not yet due when the last
    // reward window closes.
    EXPECT_EQ(closes, 0);
    run(0.6);
    EXPECT_EQ(closes, 1);
    steps(1);
    EXPECT_FALSE(ref);
}

TEST_F(LevelUpWndTest, TheFirstLevelHasNoPreviousStepAndTheTableEndRepeatsItsLastRow) {
    // A step from level 1 uses row 0, and there is no row before it, so the previous container
    // stays empty.
    openAfter(1, 2);
    EXPECT_TRUE(shown("preReward").empty());
    EXPECT_EQ(shown("curReward"), (Texts{"x100", "x10"}));
    EXPECT_EQ(shown("nextReward"), (Texts{"x200", "x20"}));
    ref->node()->destroy();
    steps(1);

    // The step from 8 asks for row 7 and its predecessor for row 6. Both fall back to row 4, the
    // last one, which grants 500 and 50.
    openAfter(8, 9);  // rows 6 and 7 are past the five rows of the table
    EXPECT_EQ(shown("preReward"), (Texts{"x500", "x50"}));
    EXPECT_EQ(shown("curReward"), (Texts{"x500", "x50"}));
    pageIn();
    tap("btn_single");
    ASSERT_NE(rewardWindow(), nullptr);
    EXPECT_EQ(rewardWindow()->m_rewardDic.get(11), 500);
}

TEST_F(LevelUpWndTest, TheDoubledCollectIsAnOfferThatGrantsTwice) {
    openAfter(4, 5);
    pageIn();
    const int32_t money = PlayerData::Money();
    tap("btn_double");
    // The pay count starts at 1 in this fixture and grows by the 199 of the offer.
    EXPECT_EQ(PlayerData::m_payCount, 1 + 199);  // row 3 doubles through item 38
    EXPECT_TRUE(PlayerData::isBuyShopItem(38));
    ASSERT_NE(rewardWindow(), nullptr);
    // The normal 400 and 40 of row 3 are doubled in the reward map itself, so the window shows and
    // grants 800 and 80 in one go.
    EXPECT_EQ(rewardWindow()->m_rewardDic.get(11), 800);
    EXPECT_EQ(rewardWindow()->m_rewardDic.get(12), 80);
    EXPECT_EQ(PlayerData::Money(), money + 800);
    bool sent = false;
    // The event carries the level reached, 5, and not the level the step starts from.
    for (const auto& r : analytics->records)
        if (r.kind == "event" && r.name == "level_num_buy" && !r.params.empty())
            sent = r.params.begin()->second == "level_5_buy";
    EXPECT_TRUE(sent);
    closeRewardWindow();
    run(0.6);
    EXPECT_EQ(closes, 1);
}

TEST_F(LevelUpWndTest, OpenedAtThePlayersOwnLevelItClosesAfterOneCollect) {
    // With equal levels there is no gain to show, yet the page still presents the step from 3 to 4
    // and one collect ends it.
    openAfter(3, 3);
    EXPECT_FALSE(window->isShowLevelUp());
    EXPECT_EQ(text("panel_top/eff_upgrade/txt_lv"), "4");
    pageIn();
    tap("btn_single");
    closeRewardWindow();
    run(0.6);
    EXPECT_EQ(closes, 1);
}

TEST_F(LevelUpWndTest, ARowThatNamesAnotherOfferIsNeverCharged) {
    // Item 129 is not an offer of this window, so the tap must neither charge nor grant, and the
    // pay count stays at its starting 1. The page remains usable for the plain collect.
    GameData::mlevelUpRewards[3].shopItem = 129;
    openAfter(4, 5);
    pageIn();
    tap("btn_double");
    EXPECT_EQ(PlayerData::m_payCount, 1);
    EXPECT_EQ(rewardWindow(), nullptr);
    EXPECT_TRUE(el("panel_under/btn_single")->activeInHierarchy());
}

TEST_F(LevelUpWndTest, OtherOffersTakenWhileOpenChangeNothing) {
    openAfter(2, 3);
    pageIn();
    auto bundle = zub::DataBundle::getDefaultBundle();
    // A success message for another item, and one with no bundle at all, reach the window's
    // listener. It must check the index before granting and must cope with the missing bundle.
    bundle->setValue("payidx", 45);
    zub::BroadcastCenter::BoradCast(Global::BUY_SUCCESS_NEW, bundle);
    zub::BroadcastCenter::BoradCast(Global::BUY_SUCCESS_NEW);
    EXPECT_EQ(rewardWindow(), nullptr);
    EXPECT_TRUE(el("panel_under/btn_single")->activeInHierarchy());
}

TEST_F(LevelUpWndTest, ARepeatedRewardIdKeepsItsFirstCount) {
    // Id 11 appears twice with 500 and 70. The first count is kept and the two are not added, so
    // the map holds 500, or 1000 when doubled, and never 570.
    GameData::mlevelUpRewards[2].m_rewardIds = {11, 11, 12};
    GameData::mlevelUpRewards[2].m_rewardNums = {500, 70, 3};
    for (bool twice : {false, true}) {
        SCOPED_TRACE(twice ? "doubled" : "once");
        openAfter(3, 4);
        window->receiveReward(3, nullptr, twice);
        ASSERT_NE(rewardWindow(), nullptr);
        const RewardMap& map = rewardWindow()->m_rewardDic;
        EXPECT_EQ(map.size(), 2u);
        EXPECT_EQ(map.get(11), twice ? 1000 : 500);
        EXPECT_EQ(map.get(12), twice ? 6 : 3);
        closeRewardWindow();
        // The window is destroyed in each pass so that the second one starts from a fresh window.
        ref->node()->destroy();
        steps(1);
    }
}

TEST_F(LevelUpWndTest, TheBarIsFullOnlyWithTheNextStepsExperience) {
    for (auto [exp, fill] : {std::pair{120, 0.5f}, std::pair{150, 1.0f}}) {
        // The experience is set before opening because the bar is checked right after init; its
        // fill is the horizontal scale of the bar node.
        PlayerData::setExp(exp);
        openAfter(2, 3);
        EXPECT_FLOAT_EQ(el("panel_top/barBg/bar")->localScale().x, fill) << exp;
        ref->node()->destroy();
        steps(1);
    }
}

TEST_F(LevelUpWndTest, APendingLevelUpKeepsItsFirstLevelAcrossARestart) {
    // The results screen raised the level from 3 to 6 and the game was closed before the lobby.
    Global::m_preLv = 3;
    LevelUpRecord::remember();
    Global::m_preLv = 1;  // a new run
    PlayerData::mLevel = 6;
    PlayerData::m_isLevelUp = true;
    // The window is opened by hand here, since openAfter would set m_preLv again and hide whether
    // the start level came from the settings.
    window = UI_LevelUpWnd::showDialog();
    ref = engine::Ref<UI_LevelUpWnd>(window);
    window->init();
    EXPECT_EQ(window->m_preLv, 3);
    EXPECT_TRUE(window->isShowLevelUp());
    // Showing the window does not use up the record; it stays until the steps are granted.
    EXPECT_TRUE(engine::Settings::hasKey(LevelUpRecord::kSettingKey));
}

// Killed with the window open: what was collected stays collected, what was not is offered
// again at the next start, from the first step not yet granted.
TEST_F(LevelUpWndTest, AKillBeforeACollectKeepsThePendingStepsAndOnlyThose) {
    openAfter(4, 7);
    EXPECT_EQ(LevelUpRecord::from(), 4);
    pageIn();
    const int32_t money = PlayerData::Money();
    // The reward window is deliberately left open, so the progress checked below must have been
    // stored by the grant and not by closing that window.
    tap("btn_single");  // the step from 4
    EXPECT_EQ(PlayerData::Money(), money + 400);
    const SaveImage saved = savedImage();
    // Two steps, from 5 and from 6, are still owed, so the flag stays set in the same save that
    // already holds the 400 coins. Money and flag must agree, or a restart would repeat or lose a
    // step.
    EXPECT_TRUE(saved.player.m_isLevelUp);
    EXPECT_EQ(saved.player.mMoney.get(), money + 400);
    // The game is killed here: a new run starts from the step from 5.
    ref->node()->destroy();
    steps(1);
    Global::m_preLv = 1;
    EXPECT_EQ(LevelUpRecord::from(), 5);
}

}  // namespace

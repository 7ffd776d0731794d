// The lobby's automatic pop-up chain on its real scene: which one window a returning player
// gets, the map gift rotation, the seasonal openers and the new-player sale's countdown.

#include <string>
#include <vector>

#include "LobbyFixture.h"
#include "engine/base/Settings.h"
#include "engine/ui/Image.h"
#include "events/ActiveEventManager.h"
#include "rewards/DailyRewardView.h"
#include "rewards/UI_GeneralRewardWindow.h"
#include "shop/OfferWindow.h"
#include "shop/ui_luckscale.h"

namespace {

// Every window the chain can open, by its object name.
const std::vector<std::string> kChainWindows = {
    "UI_LevelUpWnd(Clone)",  "UI_lockLevel(Clone)", "UI_MonthBonus(Clone)", "UI_DailyReward(Clone)",
    "UI_summer2023(Clone)",  "ui_luckscale(Clone)", "UI_MonthFund(Clone)",  "UI_PassBundle(Clone)",
    "UI_WeekendGift(Clone)", "UI_facebook(Clone)",
};

// Sets one bit of the mGift mask and keeps the others, so a repeated id changes nothing. The shift
// is done on a 64-bit unsigned one because ids such as 33 and 45 lie beyond a 32-bit int; an id
// must stay within 0 to 63. The tests use these bits as "already bought": 32, 34 and 45 drop out
// of the map gifts, while 33 and 45 switch the VIP bonus on.
void setBit(int id) {
    PlayerData::mGift =
        static_cast<int64_t>(static_cast<uint64_t>(PlayerData::mGift) | (uint64_t{1} << id));
}

}  // namespace

// Drives the chain through plain statics in PlayerData, Global and Settings: a test first arranges
// them, then enters the lobby, and the entry decides which window comes up. The order matters,
// because a condition set after enterLobby() is not seen until the next entry or a direct call of
// checkDialyDialogLogic().
class MissionViewPopupsTest : public LobbyTest {
  protected:
    void SetUp() override {
        LobbyTest::SetUp();
        resetRun();
    }
    void TearDown() override {
        resetRun();
        LobbyTest::TearDown();
    }
    // These three values tell the entry where the player comes from. A level of -1 stands for no
    // round; tests of an entry after a round set m_isFromSettle together with a level of 0 or
    // more. They are statics and outlive a lobby, so they are put back both before and after a
    // test.
    static void resetRun() {
        Global::m_isFromConver = false;
        Global::mCurFightLevel = -1;
        Global::m_isFromSettle = false;
    }

    // A returning player who has seen the wheel tutorial, follows the page and owes nothing.
    static void settledPlayer(int level) {
        // Each flag set here closes one step of the chain, so a plain entry opens nothing. A test
        // then reopens the step it is about, which has to happen after this call, or the flag
        // would be overwritten again.
        returningPlayer(level);
        PlayerData::mSpinTeach = true;
        PlayerData::mFollowFacebook = true;
        PlayerData::isGetDailySignRew = true;
    }

    // Looks among the scene's objects first and falls back to the fixture's own find(), so a test
    // need not know under which parent a window was put. The result is null when neither search
    // has it, which the tests use as "not open".
    engine::Node* opened(const std::string& name) const {
        if (engine::Node* top = engine::Node::findInScene(name)) return top;
        return find(name);
    }
    // Closes at most one reward window per call, the one the scene search returns. Without such a
    // window it still steps one second of frames, so callers can use it whether or not a reward
    // came up.
    void closeRewardWindows() {
        engine::Node* n = engine::Node::findInScene("UI_GeneralRewardWindow(Clone)");
        if (auto* w = n ? n->getComponent<UI_GeneralRewardWindow>() : nullptr) w->keyClose();
        run(1.0);
    }
    // The result follows the order of kChainWindows, not the order of opening. Windows missing
    // from that list, such as UI_GeneralRewardWindow or UI_welcome, are not reported, so an empty
    // result means no listed window is up rather than a bare lobby.
    std::vector<std::string> openWindows() const {
        std::vector<std::string> out;
        for (const std::string& name : kChainWindows)
            if (opened(name)) out.push_back(name);
        return out;
    }
};

// Most arrangements make several conditions true at once, so the one window that appears proves
// the order of the steps and not just that a step works. In the first case a level-up, a new city
// and the VIP bonus are all due and the level-up alone may show.
TEST_F(MissionViewPopupsTest, TheChainOpensTheFirstWindowWhoseConditionHolds) {
    struct Case {
        const char* what;
        // A plain function pointer, so the lambdas below cannot capture anything; they can work
        // because all the state they arrange is static.
        void (*arrange)();
        const char* window;  // nullptr: none
    };
    const Case cases[] = {
        {"level-up before a new city",
         [] {
             PlayerData::m_isLevelUp = true;
             // Lowering the count by one is what makes a new city pending; it is relative so that
             // it works with whatever count the player starts with.
             PlayerData::mCityPreviewCount -= 1;
             setBit(33);
         },
         "UI_LevelUpWnd(Clone)"},
        {"new city before the VIP bonus",
         [] {
             PlayerData::mCityPreviewCount -= 1;
             setBit(33);
         },
         "UI_lockLevel(Clone)"},
        {"VIP bonus before the calendar",
         [] {
             // The bonus and the calendar are both due here: the day is not signed and the player
             // comes from the title scene. The bonus has to win.
             setBit(33);
             PlayerData::isGetDailySignRew = false;
             Global::m_isFromConver = true;
         },
         "UI_MonthBonus(Clone)"},
        {"month fund also enables the bonus", [] { setBit(45); }, "UI_MonthBonus(Clone)"},
        {"a claimed bonus falls through",
         [] {
             // Bit 33 alone would open the bonus, as in the case above; m_getVipToday turns it off
             // for the day, and the calendar is already signed, so nothing is left to show.
             setBit(33);
             PlayerData::m_getVipToday = true;
         },
         nullptr},
        {"calendar for a player from the title",
         [] {
             // Both conditions are needed. The next case leaves out m_isFromConver and gets no
             // window.
             PlayerData::isGetDailySignRew = false;
             Global::m_isFromConver = true;
         },
         "UI_DailyReward(Clone)"},
        {"no calendar without the title scene", [] { PlayerData::isGetDailySignRew = false; },
         nullptr},
        {"plain entry", [] {}, nullptr},
        {"after a round, the summer gift",
         [] {
             Global::m_isFromSettle = true;
             Global::mCurFightLevel = 1;
             // An interval of 4 makes the map gift due as well, so this case also shows that the
             // summer gift goes ahead of it. The daily count is still unset, which reads as no
             // showing yet.
             PlayerData::m_mapGiftInterval = 4;
         },
         "UI_summer2023(Clone)"},
        {"after a round, the map gift once the summer gift was shown twice",
         [] {
             Global::m_isFromSettle = true;
             Global::mCurFightLevel = 1;
             PlayerData::m_mapGiftInterval = 4;
             // A sale that starts now puts the entry inside its seven days, so the rotation begins
             // with the sale window and not with the month fund.
             PlayerData::mNewPlayerShopTime = engine::Clock::now();
             // Two showings use up the summer gift for the day. Other tests write the same 2 to
             // keep that gift out of the way of the window they want to see.
             engine::Settings::setInt("popEaster2023DailyCount", 2);
         },
         "ui_luckscale(Clone)"},
        {"after a round, nothing before four settlements",
         [] {
             Global::m_isFromSettle = true;
             Global::mCurFightLevel = 1;
             // One below the limit: 3 opens nothing where 4 opens a gift. The summer gift is used
             // up too, so it cannot hide the result.
             PlayerData::m_mapGiftInterval = 3;
             engine::Settings::setInt("popEaster2023DailyCount", 2);
         },
         nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        settledPlayer(3);
        c.arrange();
        ASSERT_NE(enterLobby(), nullptr);
        const std::vector<std::string> open = openWindows();
        if (c.window) {
            // Comparing the whole list also fails when a second window opens behind the expected
            // one.
            EXPECT_EQ(open, std::vector<std::string>{c.window});
        } else {
            // The message is streamed only when the expectation fails, and then the list has an
            // element, so front() is not called on an empty vector.
            EXPECT_TRUE(open.empty()) << open.front();
        }
        // The entry uses the flag up whichever window it chose, even none, so one round counts for
        // one entry.
        EXPECT_FALSE(Global::m_isFromSettle);
        // The lobby goes before the engine is reset, and the statics are cleared last. Without the
        // clearing a case would inherit the gift bits, the daily count or the round of the one
        // before it and could open the wrong window.
        leaveLobby();
        engine::Engine::reset();
        PlayerData::resetState();
        engine::Settings::resetForTests();
        resetRun();
    }
}

// Makes the tutorial, the VIP bonus, the calendar and the map gift all due for a level-2 player,
// so that the level alone holds them back. The two passes differ just in the pending level-up, the
// one window allowed through.
TEST_F(MissionViewPopupsTest, BelowLevelThreeOnlyTheLevelUpAndTheMapEventsComeAtEntry) {
    struct Case {
        bool levelUp;
        const char* window;
    };
    for (const Case& c : {Case{false, nullptr}, Case{true, "UI_LevelUpWnd(Clone)"}}) {
        settledPlayer(2);
        PlayerData::mSpinTeach = false;
        PlayerData::m_isLevelUp = c.levelUp;
        setBit(33);
        PlayerData::isGetDailySignRew = false;
        Global::m_isFromConver = true;
        Global::m_isFromSettle = true;
        Global::mCurFightLevel = 0;
        PlayerData::m_mapGiftInterval = 9;
        ASSERT_NE(enterLobby(), nullptr);
        const std::vector<std::string> open = openWindows();
        if (c.window)
            EXPECT_EQ(open, std::vector<std::string>{c.window});
        else
            EXPECT_TRUE(open.empty()) << open.front();
        // 9 is well past the four settlements a map gift needs, yet it is neither spent nor reset,
        // so the gift is still due when the player reaches the level for it.
        EXPECT_EQ(PlayerData::m_mapGiftInterval, 9);
        // The bonus counts itself when its window opens, before any claim, so zero shows that this
        // step was not reached.
        EXPECT_EQ(PlayerData::VipConut, 0);
        leaveLobby();
        engine::Engine::reset();
        PlayerData::resetState();
    }
}

TEST_F(MissionViewPopupsTest, TheSpinTutorialComesFirstWithATicketForAPlayerWithNone) {
    // Any window stands in for the wheel: the tutorial only needs one that opens.
    const char* wheel = MissionView::sWheelWindow;
    // The path is a static of MissionView and would stay in force for later tests, so the old
    // value is kept and put back at the end.
    MissionView::sWheelWindow = "Prefabs/MsgDialog";
    // With no ticket the tutorial gives one, 0 becoming 1; a player with 4 keeps 4, so the gift is
    // not added on top of a stock.
    for (int tickets : {0, 4}) {
        settledPlayer(3);
        PlayerData::mSpinTeach = false;
        PlayerData::m_isLevelUp = true;
        PlayerData::setTicket(tickets);
        ASSERT_NE(enterLobby(), nullptr);
        EXPECT_TRUE(openWindows().empty());
        EXPECT_EQ(textAt("UI_welcome(Clone)/bg/Text"), "The lucky spin is coming");
        EXPECT_EQ(PlayerData::Ticket(), tickets == 0 ? 1 : tickets);
        // The tutorial goes ahead of the level-up without using it up, so the level-up window is
        // still due at a later entry.
        EXPECT_TRUE(PlayerData::m_isLevelUp);
        leaveLobby();
        engine::Engine::reset();
        PlayerData::resetState();
    }
    MissionView::sWheelWindow = wheel;
}

// A level-3 player who has not spun the wheel yet still gets the pop-ups when the wheel cannot
// open: a tutorial that cannot run lets the chain go on.
TEST_F(MissionViewPopupsTest, WithoutAWheelALevelThreePlayerGetsThePendingLevelUp) {
    const char* wheel = MissionView::sWheelWindow;
    // No window can be made from this path. The chain has to notice that before it commits to the
    // tutorial, which is why the welcome dialog and the teaching panel must be absent below as
    // well.
    MissionView::sWheelWindow = "Prefabs/NoWheelHere";
    settledPlayer(3);
    PlayerData::mSpinTeach = false;
    PlayerData::m_isLevelUp = true;
    ASSERT_NE(enterLobby(), nullptr);
    EXPECT_EQ(openWindows(), std::vector<std::string>{"UI_LevelUpWnd(Clone)"});
    EXPECT_EQ(find("UI_welcome(Clone)"), nullptr);
    EXPECT_EQ(find("TeachPanel2(Clone)"), nullptr);
    MissionView::sWheelWindow = wheel;
}

// Back from a round that raised the level and finished a building: the level-up window first,
// the celebration only once it has closed.
TEST_F(MissionViewPopupsTest, APendingLevelUpComesBeforeTheBuildingCelebration) {
    settledPlayer(5);
    PlayerData::m_isLevelUp = true;
    // The previous level 4 against the player's 5 is the rise the window reports; the collected
    // building 0 is what would set off the celebration in the same entry.
    Global::m_preLv = 4;
    Global::m_isFromSettle = true;
    Global::mCurFightLevel = 0;
    Global::mBuildCollectIndex = {0};
    PlayerData::mCollectBuildItem[0] = true;
    ASSERT_NE(enterLobby(), nullptr);
    EXPECT_NE(opened("UI_LevelUpWnd(Clone)"), nullptr);
    run(1.0);
    // The celebration takes its buildings from this list, so a list that still has its entry after
    // a second shows it has not begun.
    EXPECT_FALSE(Global::mBuildCollectIndex.empty()) << "the celebration waits for the window";
    // The test ends with the window open and the building still queued. Both are statics, and the
    // queue would otherwise start a celebration in a later test's lobby.
    Global::mBuildCollectIndex.clear();
    PlayerData::m_isLevelUp = false;
}

TEST_F(MissionViewPopupsTest, ClaimingTheVipBonusGrantsItAndOpensTheCalendarAfter) {
    settledPlayer(3);
    setBit(33);
    // The calendar is unsigned but m_isFromConver stays false, so the entry alone could not open
    // it. When it appears at the end, it can have come only from the claim.
    PlayerData::isGetDailySignRew = false;
    const int money = PlayerData::Money();
    ASSERT_NE(enterLobby(), nullptr);
    // Counted when the window opens; the claim follows further down.
    EXPECT_EQ(PlayerData::VipConut, 1);
    EXPECT_EQ(eventCount("VIP_rewards"), 1);
    run(0.5);
    tap("UI_MonthBonus(Clone)/Panel/bg/btn_Claim");
    EXPECT_TRUE(PlayerData::m_getVipToday);
    EXPECT_EQ(PlayerData::Money(), money + 1000);  // the VIP bonus's coins
    run(1.0);
    EXPECT_EQ(opened("UI_MonthBonus(Clone)"), nullptr);
    // The calendar follows the reward window's close, without the title-scene condition.
    engine::Node* reward = opened("UI_GeneralRewardWindow(Clone)");
    ASSERT_NE(reward, nullptr);
    // The reward window and the calendar must not lie on top of each other: the calendar waits for
    // keyClose() below.
    EXPECT_EQ(opened("UI_DailyReward(Clone)"), nullptr);
    reward->getComponent<UI_GeneralRewardWindow>()->keyClose();
    run(1.0);
    EXPECT_NE(opened("UI_DailyReward(Clone)"), nullptr);
    // A second entry on the same day falls through.
    leaveLobby();
    engine::Engine::reset();
    // PlayerData is not reset here, so m_getVipToday still holds from the claim and the bonus is
    // passed over.
    ASSERT_NE(enterLobby(), nullptr);
    EXPECT_EQ(opened("UI_MonthBonus(Clone)"), nullptr);
}

TEST_F(MissionViewPopupsTest, TheCalendarClaimsTodayOnceAndLeadsToTheSummerGiftTwice) {
    // PlayerData is reset between passes but Settings is not, so the daily count carries over
    // while the player is new each time. It reads 1, 2 and 2 after the three entries, and the
    // summer gift follows the calendar in the first two passes only.
    for (int showing = 0; showing < 3; ++showing) {
        SCOPED_TRACE(showing);
        settledPlayer(3);
        PlayerData::isGetDailySignRew = false;
        Global::m_isFromConver = true;
        Global::m_serverTime = engine::DateTime::ymd(2026, 3, 11);
        const int money = PlayerData::Money();
        ASSERT_NE(enterLobby(), nullptr);
        // The count rises at the entry, before the calendar is claimed and well before the summer
        // gift is seen.
        EXPECT_EQ(engine::Settings::getInt("popEaster2023DailyCount", 0), std::min(showing + 1, 2));
        run(0.5);
        tap("UI_DailyReward(Clone)/bg/btn_single");
        tapWhere("UI_DailyReward(Clone)/bg/btn_single");  // gone: the claim is paid once
        EXPECT_TRUE(PlayerData::isGetDailySignRew);
        EXPECT_EQ(PlayerData::Money(), money + 1000);  // day 1, once
        run(8.0);  // the coins fly into the counter, then the calendar closes
        const bool summer = opened("UI_summer2023(Clone)") != nullptr;
        EXPECT_EQ(summer, showing < 2);
        // Without a current event only the button groups return.
        EXPECT_EQ(lobby->m_btnIsShow, !summer);
        leaveLobby();
        engine::Engine::reset();
        PlayerData::resetState();
    }
}

// Each inner pass is one visit after a round. The rotation's position lives in PlayerData, which
// is reset only between cases, so the visits of one case continue each other: inside the sale's
// seven days 34 and 45 alternate, afterwards 45 and 32, and with all three taken a supply offer
// comes every time.
TEST_F(MissionViewPopupsTest, MapGiftsFollowTheRotationAndComeOncePerFourSettlements) {
    struct Case {
        const char* what;
        std::vector<int> taken;
        engine::DateTime saleStart;
        std::vector<const char*> gifts;  // over successive map gifts
    };
    const engine::DateTime now = engine::Clock::now();
    const Case cases[] = {
        {"within the sale's 7 days", {}, now, {"34", "45", "34", "45"}},
        {"after the sale's 7 days", {}, now.addDays(-8), {"45", "32", "45", "32"}},
        {"everything taken", {32, 34, 45}, now, {"supply", "supply"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        settledPlayer(3);
        for (int id : c.taken) setBit(id);
        // Bit 45 also switches on the VIP bonus, which comes before the map gift. Marking it as
        // claimed keeps it from taking the place of the gift in the case where 45 is taken.
        PlayerData::m_getVipToday = true;  // the month fund's own bonus is claimed
        PlayerData::mNewPlayerShopTime = c.saleStart;
        engine::Settings::setInt("popEaster2023DailyCount", 2);
        for (const char* expected : c.gifts) {
            SCOPED_TRACE(expected);
            Global::m_isFromSettle = true;
            Global::mCurFightLevel = 0;
            PlayerData::m_mapGiftInterval = 4;
            ASSERT_NE(enterLobby(), nullptr);
            // Giving a gift sets the count back to zero, which is what spaces the gifts four
            // settlements apart. The loop writes 4 again for the next visit instead of playing
            // four rounds.
            EXPECT_EQ(PlayerData::m_mapGiftInterval, 0);
            const std::string gift = expected;
            auto* sale = lobby->node()->find("ui_luckscale(Clone)");
            // The sale and the supply offers share one window, so the window's name cannot tell
            // them apart; its m_id does, 34 for the sale and 134 to 136 for a supply.
            if (gift == "34" || gift == "supply") {
                ASSERT_NE(sale, nullptr);
                const int id = sale->getComponent<ui_luckscale>()->m_id;
                if (gift == "34")
                    EXPECT_EQ(id, 34);
                else
                    EXPECT_TRUE(id >= 134 && id <= 136) << id;
            } else if (gift == "45") {
                EXPECT_NE(opened("UI_MonthFund(Clone)"), nullptr);
            } else {
                EXPECT_NE(opened("UI_PassBundle(Clone)"), nullptr);
            }
            leaveLobby();
            engine::Engine::reset();
            // The lobby was left with the gift still open, so nothing cleared the flag. It is
            // static, and while it is true the lobby refuses to open further windows.
            Global::isOpenUIPanel = false;
        }
        PlayerData::resetState();
        engine::Settings::resetForTests();
    }
}

TEST_F(MissionViewPopupsTest, OnAWeekendTheMapGiftIsTheWeekendGiftAndTheRotationWaits) {
    engine::Clock::setFixed(engine::DateTime::ymd(2026, 3, 14, 10, 0, 0));  // a Saturday
    settledPlayer(3);
    engine::Settings::setInt("popEaster2023DailyCount", 2);
    Global::m_isFromSettle = true;
    Global::mCurFightLevel = 0;
    // Past the limit of four, so a gift from the rotation would be due on any weekday.
    PlayerData::m_mapGiftInterval = 5;
    ASSERT_NE(enterLobby(), nullptr);
    EXPECT_EQ(openWindows(), std::vector<std::string>{"UI_WeekendGift(Clone)"});
    // The rotation's position has not moved, so the weekend gift does not use up a turn of the
    // ordinary gifts.
    EXPECT_EQ(PlayerData::giftbag, -1);
    EXPECT_EQ(eventCount("weekend_map_tap"), 1);
    EXPECT_TRUE(Global::isOpenUIPanel);
    run(0.5);
    tap("UI_WeekendGift(Clone)/Panel/bg/btn_exit");
    run(1.0);
    EXPECT_FALSE(Global::isOpenUIPanel);
    EXPECT_TRUE(lobby->m_btnIsShow);
    EXPECT_EQ(opened("UI_WeekendGift(Clone)"), nullptr);
}

TEST_F(MissionViewPopupsTest, TheFollowOfferComesOncePerVisitWhileOffersAreLeftToday) {
    settledPlayer(3);
    PlayerData::mFollowFacebook = false;
    // One offer is left for today. Showing it takes the number to 0, and showFollowFb going false
    // stops a second offer during the same visit.
    PlayerData::isFacebookpopup = 1;
    engine::Settings::setInt("popEaster2023DailyCount", 2);
    Global::m_isFromSettle = true;
    Global::mCurFightLevel = 0;
    PlayerData::m_mapGiftInterval = 4;
    ASSERT_NE(enterLobby(), nullptr);
    EXPECT_EQ(openWindows(), std::vector<std::string>{"UI_facebook(Clone)"});
    EXPECT_EQ(PlayerData::isFacebookpopup, 0);
    EXPECT_FALSE(lobby->showFollowFb);
    // The map gift waits for a later entry.
    EXPECT_EQ(PlayerData::m_mapGiftInterval, 4);
}

// Tries each opener twice: with a window supposedly up it must do nothing, then it must open. All
// five share one lobby, so each window has to clear isOpenUIPanel and bring the buttons back on
// closing, or the next opener in the list would be refused or judged from the wrong state.
TEST_F(MissionViewPopupsTest, SeasonalOpenersRespectTheOpenWindowAndRestoreTheLobby) {
    settledPlayer(3);
    ASSERT_NE(enterLobby(), nullptr);
    run(0.6);
    struct Case {
        void (*open)(MissionView&);
        const char* window;
        const char* close;
    };
    const Case cases[] = {
        {[](MissionView& v) { v.PopSummerDay2023(); }, "UI_summer2023(Clone)",
         "Canvas/Panel/bg/btn_exit"},
        {[](MissionView& v) { v.PopMotherDay2023(); }, "UI_CommonGiftWnd(Clone)",
         "Canvas/Panel/bg/btnExit"},
        {[](MissionView& v) { v.popIndependenceGift(); }, "UI_IndependenceGift(Clone)",
         "Canvas/Panel/bg/btn_exit"},
        {[](MissionView& v) { v.popChristmas2022Gift(); }, "UI_christmas2022Gift(Clone)",
         "Canvas/Panel/bg/btn_exit"},
        {[](MissionView& v) { v.popEaster2023Gift(); }, "UI_easter2023Gift(Clone)",
         "Canvas/Panel/bg/btn_exit"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.window);
        // Stands in for another open window; the openers look at this flag and not at the scene.
        Global::isOpenUIPanel = true;
        c.open(*lobby);
        EXPECT_EQ(opened(c.window), nullptr);
        Global::isOpenUIPanel = false;
        c.open(*lobby);
        engine::Node* window = opened(c.window);
        ASSERT_NE(window, nullptr);
        EXPECT_TRUE(Global::isOpenUIPanel);
        run(0.6);
        EXPECT_FALSE(lobby->m_btnIsShow);
        window->find(c.close)->getComponent<engine::Button>()->click();
        run(1.0);
        EXPECT_FALSE(Global::isOpenUIPanel);
        EXPECT_TRUE(lobby->m_btnIsShow);
        EXPECT_EQ(opened(c.window), nullptr);
    }
}

TEST_F(MissionViewPopupsTest, BuyingTheSummerPackHidesItsButton) {
    settledPlayer(3);
    ASSERT_NE(enterLobby(), nullptr);
    lobby->PopSummerDay2023();
    engine::Node* window = opened("UI_summer2023(Clone)");
    ASSERT_NE(window, nullptr);
    run(0.6);
    // The pack is sold as five steps, bought from 0 to 4 in one window that stays open. A reward
    // window may come up after a purchase and is closed before the next step; the check for null
    // covers a step that shows none.
    for (int step = 0; step < 5; ++step) {
        window->find("Canvas/Panel/bg/content/step" + std::to_string(step) + "/btn_buy")
            ->getComponent<engine::Button>()
            ->click();
        run(1.0);
        if (auto* reward = opened("UI_GeneralRewardWindow(Clone)"))
            reward->getComponent<UI_GeneralRewardWindow>()->keyClose();
        run(1.0);
    }
    // Item 59 counts as bought once the steps are done. That hides the map button and also makes
    // the opener refuse, although no other window is open by then.
    EXPECT_TRUE(PlayerData::isBuyShopItem(59));
    window->find("Canvas/Panel/bg/btn_exit")->getComponent<engine::Button>()->click();
    run(1.0);
    EXPECT_FALSE(find("UI_Choose/keyEaster2023")->activeSelf());
    lobby->PopSummerDay2023();
    EXPECT_EQ(opened("UI_summer2023(Clone)"), nullptr);
}

TEST(MissionViewSaleCountdown, ShowsDaysApartAndTicksInSeconds) {
    const auto span = [](int d, int h, int m, int s) {
        // The 24.0 turns the whole sum into a double. Example: 5 days, 3 h and 7 min are 123 h,
        // then 7387 min, then 443220 s.
        return engine::TimeSpan::fromSeconds(((d * 24.0 + h) * 60 + m) * 60 + s);
    };
    const std::pair<engine::TimeSpan, const char*> cases[] = {
        {engine::TimeSpan::fromDays(7) - engine::TimeSpan::fromSeconds(30), "6d 23:59:30"},
        {span(5, 3, 7, 0), "5d 03:07:00"},
        {span(0, 0, 1, 59), "00:01:59"},
        {span(0, 12, 0, 0), "12:00:00"},
    };
    for (const auto& [remaining, text] : cases)
        EXPECT_EQ(MissionView::saleCountdownText(remaining), text);
}

TEST_F(MissionViewPopupsTest, TheSaleButtonCountsDownAndGoesUnderAMinute) {
    settledPlayer(3);
    PlayerData::mNewPlayerShopTime = engine::Clock::now() - engine::TimeSpan::fromSeconds(30);
    ASSERT_NE(enterLobby(), nullptr);
    engine::Node* sale = find("UI_Choose/RightPart/keypobing");
    ASSERT_NE(sale, nullptr);
    EXPECT_TRUE(sale->activeSelf());
    EXPECT_EQ(textAt("UI_Choose/RightPart/keypobing/time"), "6d 23:59:30");
    // The clock and the frames are separate: run() steps frames without moving the clock. The
    // label needs both, a later time to show and more than a second of frames to refresh itself,
    // and so goes from 30 to 29 seconds.
    engine::Clock::advance(engine::TimeSpan::fromSeconds(1));
    run(1.1);
    EXPECT_EQ(textAt("UI_Choose/RightPart/keypobing/time"), "6d 23:59:29") << "it ticks";
    leaveLobby();

    // A start seven days ago plus 90 seconds leaves 90 seconds, shown as 00:01:30. Another 60
    // seconds on the clock leave 30, under the minute at which the button goes.
    PlayerData::mNewPlayerShopTime =
        engine::Clock::now() - engine::TimeSpan::fromDays(7) + engine::TimeSpan::fromSeconds(90);
    ASSERT_NE(enterLobby(), nullptr);
    // The node has to be looked up again, since the earlier pointer belongs to the lobby that was
    // left.
    sale = find("UI_Choose/RightPart/keypobing");
    EXPECT_TRUE(sale->activeSelf());
    EXPECT_EQ(textAt("UI_Choose/RightPart/keypobing/time"), "00:01:30");
    engine::Clock::advance(engine::TimeSpan::fromSeconds(60));
    run(61);
    EXPECT_FALSE(sale->activeSelf());
    leaveLobby();

    // Over, or taken: no button.
    PlayerData::mNewPlayerShopTime = engine::Clock::now().addDays(-8);
    ASSERT_NE(enterLobby(), nullptr);
    EXPECT_FALSE(find("UI_Choose/RightPart/keypobing")->activeSelf());
    leaveLobby();
    PlayerData::mNewPlayerShopTime = engine::Clock::now();
    // The sale has just begun, so the time alone would show the button; owning item 34 hides it.
    setBit(34);
    ASSERT_NE(enterLobby(), nullptr);
    EXPECT_FALSE(find("UI_Choose/RightPart/keypobing")->activeSelf());
}

// The sale runs for seven days from its start, to the minute.
TEST_F(MissionViewPopupsTest, TheSaleButtonShowsForSevenDays) {
    struct Case {
        engine::TimeSpan since;
        bool shown;
        const char* left;
    };
    const auto days = [](double d) { return engine::TimeSpan::fromDays(d); };
    const auto minutes = [](double m) { return engine::TimeSpan::fromMinutes(m); };
    // The end is exclusive: at exactly seven days the button is gone. The last shown case keeps
    // two minutes in hand because the button already goes when less than a minute is left.
    const Case cases[] = {
        {days(0), true, "7d 00:00:00"},
        {days(1), true, "6d 00:00:00"},
        {days(6), true, "1d 00:00:00"},
        {days(7) - minutes(2), true, "00:02:00"},
        {days(7), false, ""},
        {days(7) + minutes(1), false, ""},
        {days(8) - minutes(2), false, ""},
        {days(8), false, ""},
    };
    settledPlayer(3);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.since.totalMinutes());
        // The start is worked out from the clock before each entry. The boundary case of exactly
        // seven days relies on the clock standing still between this line and the entry.
        PlayerData::mNewPlayerShopTime = engine::Clock::now() - c.since;
        ASSERT_NE(enterLobby(), nullptr);
        engine::Node* sale = find("UI_Choose/RightPart/keypobing");
        ASSERT_NE(sale, nullptr);
        EXPECT_EQ(sale->activeSelf(), c.shown);
        if (c.shown) {
            EXPECT_EQ(textAt("UI_Choose/RightPart/keypobing/time"), c.left);
        }
        leaveLobby();
    }
}

TEST_F(MissionViewPopupsTest, TheSaleButtonOpensTheSaleAndItsCloseBringsTheLobbyBack) {
    settledPlayer(3);
    PlayerData::mNewPlayerShopTime = engine::Clock::now();  // the sale runs
    ASSERT_NE(enterLobby(), nullptr);
    run(0.6);
    tap("UI_Choose/RightPart/keypobing");
    engine::Node* window = find("ui_luckscale(Clone)");
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(eventCount("mapto_luckysale_show"), 1);
    EXPECT_EQ(eventCount("count_ui_sale"), 1);
    run(0.6);
    window->find("Bg/buyBtn")->getComponent<engine::Button>()->click();
    EXPECT_EQ(eventCount("mapto_luckysale_tap"), 1);
    EXPECT_TRUE(PlayerData::isBuyShopItem(34));
    run(1.0);
    EXPECT_TRUE(lobby->m_btnIsShow);
    // The button goes because item 34 is now owned; the sale's own time has barely begun.
    EXPECT_FALSE(find("UI_Choose/RightPart/keypobing")->activeSelf());
}

// The gift button sells the month fund, then the VIP card, then goes.
TEST_F(MissionViewPopupsTest, TheGiftButtonOffersTheFundThenTheVipCardThenGoes) {
    settledPlayer(3);
    ASSERT_NE(enterLobby(), nullptr);
    run(0.6);
    engine::Node* button = find("UI_Choose/RightPart/keyGift");
    ASSERT_TRUE(button->activeSelf());
    // The picture tells which offer the button carries: vip for the month fund, vip_card once the
    // fund is taken. With both taken the button is hidden.
    EXPECT_EQ(button->getComponent<engine::Image>()->sprite, "Sprite/UI/Mission/vip");
    tap("UI_Choose/RightPart/keyGift");
    EXPECT_EQ(eventCount("monthprime_map_tap"), 1);
    engine::Node* window = find("UI_MonthFund(Clone)");
    ASSERT_NE(window, nullptr);
    run(0.6);
    window->find("bg/btn_Buy")->getComponent<engine::Button>()->click();
    EXPECT_EQ(eventCount("monthprime_map_buy"), 1);
    run(1.0);
    // The fund pays its instant gift through a reward window, which has to be out of the way
    // before the button is tapped again.
    closeRewardWindows();
    ASSERT_TRUE(button->activeSelf());
    EXPECT_EQ(button->getComponent<engine::Image>()->sprite, "Sprite/UI/Mission/vip_card");

    tap("UI_Choose/RightPart/keyGift");
    EXPECT_EQ(eventCount("vipcard_map_tap"), 1);
    engine::Node* vip = find("UI_JackPotVip(Clone)");
    ASSERT_NE(vip, nullptr);
    EXPECT_FALSE(lobby->m_btnIsShow);
    run(0.6);
    const int coins = PlayerData::Money();
    tap("UI_JackPotVip(Clone)/Panel/Bg/buyBtn");
    EXPECT_EQ(eventCount("vipcard_map_buy"), 1);
    EXPECT_TRUE(PlayerData::isBuyShopItem(33));
    // The expected coins are read from the shop table, so a change of the item's amount does not
    // break the test; a change in the order of its rewards does, since the index is fixed at 3.
    EXPECT_EQ(PlayerData::Money(), coins + GameData::mShopList.find(33)->rewardNums[3]);
    run(1.0);
    EXPECT_EQ(find("UI_JackPotVip(Clone)"), nullptr);
    EXPECT_FALSE(button->activeSelf());
    EXPECT_FALSE(Global::isOpenUIPanel);
}

// Taking the fund pays its instant gift through the reward window, once.
TEST_F(MissionViewPopupsTest, TheMonthFundPaysItsInstantGift) {
    settledPlayer(12);
    ASSERT_NE(enterLobby(), nullptr);
    run(0.6);
    const int coins = PlayerData::Money(), chips = PlayerData::Chip();
    const int items = PlayerData::getItemNum();
    tap("UI_Choose/RightPart/keyGift");
    engine::Node* window = find("UI_MonthFund(Clone)");
    ASSERT_NE(window, nullptr);
    run(0.6);
    window->find("bg/btn_Buy")->getComponent<engine::Button>()->click();
    run(1.0);
    const shopItem* fund = GameData::mShopList.find(45);
    ASSERT_NE(fund, nullptr);
    // Pins the order of the rewards, because the checks below read coins, chips and items at
    // indexes 0, 1 and 2. The test stops here if the table is rearranged, before comparing the
    // wrong amounts.
    ASSERT_EQ(fund->rewardIds, (std::vector<int32_t>{11, 12, 16}));
    EXPECT_EQ(PlayerData::Money(), coins + fund->rewardNums[0]);
    EXPECT_EQ(PlayerData::Chip(), chips + fund->rewardNums[1]);
    EXPECT_EQ(PlayerData::getItemNum(), items + fund->rewardNums[2]);
    engine::Node* shown = opened("UI_GeneralRewardWindow(Clone)");
    ASSERT_NE(shown, nullptr);
    // One entry per reward: the window lists the same three things that were paid.
    EXPECT_EQ(shown->getComponent<UI_GeneralRewardWindow>()->m_rewardDic.size(), 3u);
    EXPECT_EQ(eventCount("monthprime_claim_instant"), 1);
    // The gift is not paid again by anything else the taking sets off.
    run(2.0);
    EXPECT_EQ(PlayerData::Money(), coins + fund->rewardNums[0]);
}

// The sale's own reward panel shows each amount under its currency's picture.
TEST_F(MissionViewPopupsTest, TheLuckySaleShowsTheAmountsItPays) {
    settledPlayer(3);
    PlayerData::mNewPlayerShopTime = engine::Clock::now();  // the sale runs
    ASSERT_NE(enterLobby(), nullptr);
    run(0.6);
    const int coins = PlayerData::Money(), chips = PlayerData::Chip();
    tap("UI_Choose/RightPart/keypobing");
    engine::Node* window = find("ui_luckscale(Clone)");
    ASSERT_NE(window, nullptr);
    run(0.6);
    window->find("Bg/buyBtn")->getComponent<engine::Button>()->click();
    engine::Node* dialog = opened("UI_Window(Clone)");
    ASSERT_NE(dialog, nullptr);
    engine::Node* panel = dialog->find("bg/rewardsluckScale");
    ASSERT_TRUE(panel && panel->activeSelf());
    // Finds the amount by the picture next to it, so the order of the slots does not matter. When
    // no slot has the picture it returns a text naming the sprite, and the failed comparison then
    // says which one is missing.
    auto amountBeside = [&](const std::string& sprite) -> std::string {
        for (engine::Node* slot : panel->children())
            if (auto* img = slot->getComponent<engine::Image>(); img && img->sprite == sprite)
                return slot->find("Text")->getComponent<engine::Text>()->text;
        return "<no " + sprite + ">";
    };
    EXPECT_GT(PlayerData::Money(), coins);
    EXPECT_GT(PlayerData::Chip(), chips);
    // The expected amount is the change in the balance, so the panel is checked against what was
    // really paid and not against a table.
    EXPECT_EQ(amountBeside("Sprite/UI/Common/money"), std::to_string(PlayerData::Money() - coins));
    EXPECT_EQ(amountBeside("Sprite/UI/Common/icon_chip"),
              std::to_string(PlayerData::Chip() - chips));
}

TEST_F(MissionViewPopupsTest, AfterTheCalendarAnOpenEventIsAnnounced) {
    for (bool open : {false, true}) {
        SCOPED_TRACE(open);
        ActiveEventManager::clear();
        if (open) {
            ActiveEventManager::addActiveEvent(7, ActiveEvent(1, 3, 4, Open_Time, true, 10, 7));
        }
        settledPlayer(3);
        // Cleared after the player is set up and before the entry, so that the entry finds no
        // event data from which others could be opened.
        GameData::mActiveEventData.clear();  // only the event registered here is open
        ASSERT_NE(enterLobby(), nullptr);
        run(0.6);
        // Hiding the groups first gives the later check its meaning: showActivePopUp() has to
        // bring them back itself, both when it announces an event and when there is none.
        lobby->hideBtns(false);
        lobby->showActivePopUp();
        EXPECT_EQ(opened("UI_activeEventPopUp(Clone)") != nullptr, open);
        EXPECT_TRUE(lobby->m_btnIsShow);
        leaveLobby();
        engine::Engine::reset();
        PlayerData::resetState();
    }
    // The event list and the current event are statics and would be seen by later tests.
    ActiveEventManager::clear();
    ActiveEventManager::curActive = -1;
}

TEST_F(MissionViewPopupsTest, ClosingASupplyOfferBringsTheButtonGroupsBack) {
    settledPlayer(3);
    // With all three gifts taken the rotation has just the supply offers left.
    for (int id : {32, 34, 45}) setBit(id);
    PlayerData::m_getVipToday = true;
    ASSERT_NE(enterLobby(), nullptr);
    run(0.6);
    PlayerData::m_mapGiftInterval = 4;
    // Runs the chain directly on a lobby that is already up, so the count set above is used
    // without a new entry.
    lobby->checkDialyDialogLogic();
    engine::Node* supply = find("ui_luckscale(Clone)");
    ASSERT_NE(supply, nullptr);
    EXPECT_FALSE(lobby->m_btnIsShow);
    run(0.6);
    supply->find("Bg/btnExit")->getComponent<engine::Button>()->click();
    run(1.0);
    EXPECT_TRUE(lobby->m_btnIsShow);
}

namespace {

// In a holiday's week the lobby puts up its pack once a day, ahead of the map gift.
TEST_F(MissionViewPopupsTest, InAHolidayWeekTheLobbyOffersItsPackOnceADay) {
    struct Case {
        engine::DateTime day;
        const char* window;
        const char* buy;
    };
    const Case cases[] = {
        {engine::DateTime::ymd(2026, 6, 10, 10), "ui_laborDay(Clone)", "Canvas/Panel/btn_buy"},
        {engine::DateTime::ymd(2026, 9, 4, 10), "ui_giftDialog(Clone)", "Canvas/Panel/bg/btn_buy"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.window);
        engine::Clock::setFixed(c.day);
        settledPlayer(5);
        engine::Settings::setInt("popEaster2023DailyCount", 2);
        // The map gift and the holiday pack are both due, and the pack has to win. The summer gift
        // is kept out by the count of 2.
        Global::m_isFromSettle = true;
        Global::mCurFightLevel = 0;
        PlayerData::m_mapGiftInterval = 4;
        ASSERT_NE(enterLobby(), nullptr);
        engine::Node* window = opened(c.window);
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(PlayerData::m_mapGiftInterval, 4) << "the map gift waits for the next visit";
        EXPECT_TRUE(Global::isOpenUIPanel);
        run(1.6);
        const int coins = PlayerData::Money();
        ASSERT_TRUE(pointertest::tap(window, c.buy));
        EXPECT_GT(PlayerData::Money(), coins);
        run(0.6);
        EXPECT_EQ(opened(c.window), nullptr);
        EXPECT_TRUE(lobby->m_btnIsShow);
        EXPECT_FALSE(Global::isOpenUIPanel);

        // The same day again: no second showing.
        leaveLobby();
        engine::Engine::reset();
        // Neither PlayerData nor Settings was reset, so the day's showing is still remembered. The
        // interval is 0 this time, which keeps the map gift from opening in the pack's place.
        Global::m_isFromSettle = true;
        Global::mCurFightLevel = 0;
        PlayerData::m_mapGiftInterval = 0;
        ASSERT_NE(enterLobby(), nullptr);
        EXPECT_EQ(opened(c.window), nullptr);
        leaveLobby();
        engine::Engine::reset();
        PlayerData::resetState();
        engine::Settings::resetForTests();
    }
}

}  // namespace

namespace {

// In its season each progress gift opens by itself once a day, and never out of it.
TEST_F(MissionViewPopupsTest, InItsSeasonEachProgressGiftOpensOnceADay) {
    struct Case {
        engine::DateTime inSeason;
        engine::DateTime outOfSeason;
        const char* window;
    };
    const Case cases[] = {
        {engine::DateTime::ymd(2026, 4, 2, 10), engine::DateTime::ymd(2026, 4, 20, 10),
         "UI_easter2023Gift(Clone)"},
        {engine::DateTime::ymd(2026, 7, 3, 10), engine::DateTime::ymd(2026, 7, 10, 10),
         "UI_IndependenceGift(Clone)"},
        {engine::DateTime::ymd(2026, 11, 25, 10), engine::DateTime::ymd(2026, 11, 3, 10),
         "UI_BlackFridayGift(Clone)"},
        {engine::DateTime::ymd(2026, 12, 20, 10), engine::DateTime::ymd(2026, 12, 28, 10),
         "UI_christmas2022Gift(Clone)"},
    };
    // Returns the result instead of asserting here: a gtest ASSERT leaves its function with a
    // plain return, which a lambda returning bool does not allow. The interval of 0 keeps the map
    // gift out of every visit.
    auto enterAfterARound = [this](engine::DateTime day) {
        engine::Clock::setFixed(day);
        Global::m_isFromSettle = true;
        Global::mCurFightLevel = 0;
        PlayerData::m_mapGiftInterval = 0;
        return enterLobby() != nullptr;
    };
    auto leave = [this] {
        leaveLobby();
        engine::Engine::reset();
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.window);
        settledPlayer(5);
        engine::Settings::setInt("popEaster2023DailyCount", 2);

        // The visit out of season comes first and must not use up anything. For three of the four
        // gifts its date is the later one, so the clock then moves back for the visit in season.
        ASSERT_TRUE(enterAfterARound(c.outOfSeason));
        EXPECT_EQ(opened(c.window), nullptr);
        EXPECT_FALSE(Global::isOpenUIPanel);
        leave();

        ASSERT_TRUE(enterAfterARound(c.inSeason));
        engine::Node* window = opened(c.window);
        ASSERT_NE(window, nullptr);
        EXPECT_TRUE(Global::isOpenUIPanel);
        run(1.6);
        ASSERT_TRUE(pointertest::tap(window, "Canvas/Panel/bg/btn_exit"));
        run(1.0);
        EXPECT_EQ(opened(c.window), nullptr);
        EXPECT_TRUE(lobby->m_btnIsShow);
        EXPECT_FALSE(Global::isOpenUIPanel);
        leave();

        // Later the same day: no second showing; the next day it comes again.
        ASSERT_TRUE(enterAfterARound(c.inSeason + engine::TimeSpan::fromHours(8)));
        EXPECT_EQ(opened(c.window), nullptr);
        leave();
        ASSERT_TRUE(enterAfterARound(c.inSeason + engine::TimeSpan::fromDays(1)));
        EXPECT_NE(opened(c.window), nullptr);
        leave();
        PlayerData::resetState();
        engine::Settings::resetForTests();
    }
}

// A window already up keeps the season's gift for a later visit.
TEST_F(MissionViewPopupsTest, TheSeasonsGiftWaitsWhileAnotherWindowIsOpen) {
    engine::Clock::setFixed(engine::DateTime::ymd(2026, 12, 20, 10));
    settledPlayer(5);
    engine::Settings::setInt("popEaster2023DailyCount", 2);
    ASSERT_NE(enterLobby(), nullptr);
    run(0.6);
    // The flag alone plays the other window. The refused call must not mark the gift as shown
    // today, or the second call, made on the same day and in the same visit, would open nothing.
    Global::isOpenUIPanel = true;
    lobby->checkDialyDialogLogic();
    EXPECT_EQ(opened("UI_christmas2022Gift(Clone)"), nullptr);
    Global::isOpenUIPanel = false;
    lobby->checkDialyDialogLogic();
    EXPECT_NE(opened("UI_christmas2022Gift(Clone)"), nullptr);
}

}  // namespace

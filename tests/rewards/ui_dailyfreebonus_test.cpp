// The free bonus hub in the lobby, played through its real buttons with the shipped tables and
// drawn with the shipped art: the video cool-downs, the play-time chain, the calendar inside
// the hub and the offer on leaving. BINGO_LOOK_DIR=folder keeps the pictures.

#include "rewards/ui_dailyfreebonus.h"

#include <initializer_list>

#include "engine/sdl/OffscreenTarget.h"
#include "engine/sdl/Renderer.h"
#include "lobby/LobbyFixture.h"
#include "rewards/DailyRewardView.h"
#include "support/LookSupport.h"

namespace {

using engine::DateTime;
using engine::Node;
using engine::TimeSpan;

constexpr const char* kHub = "ui_dailyfreebonus/content/bg";

class FreeBonusHubWindowTest : public LobbyTest {
  protected:
    void SetUp() override {
        LobbyTest::SetUp();
        ASSERT_TRUE(target_.ok());
        returningPlayer(6);
        PlayerData::mSpinTeach = true;
        PlayerData::mFollowFacebook = true;
        PlayerData::isGetDailySignRew = false;
        Global::m_serverTime = DateTime::ymd(2026, 3, 11);
        PlayerData::OnlineTimeCount = 0;
        PlayerData::OnlineTIme = TimeSpan::fromSeconds(90);
        // A default DateTime stands for no video watched yet, so both video buttons start ready
        // unless a test sets a time.
        Global::LastTimeWatchFreeChipTime = Global::LastTimeWatchFreeItemsTime = DateTime{};
    }
    void TearDown() override {
        // These times are static and would carry a cool-down into the next test.
        Global::LastTimeWatchFreeChipTime = Global::LastTimeWatchFreeItemsTime = DateTime{};
        LobbyTest::TearDown();
    }

    // Enters the lobby and taps its free-bonus button, with a wait before and after the tap. Gives
    // null if the lobby did not open, so each test asserts on the result before using it.
    Node* openHub() {
        if (!enterLobby()) return nullptr;
        run(0.6);
        tap("UI_Choose/LeftPart/key_free");
        run(0.6);
        return find(kHub);
    }
    // The path is relative to base. A missing node reads as off, but a node that exists must carry
    // a Button.
    static bool on(Node* base, const char* path) {
        Node* n = base->find(path);
        return n && n->getComponent<engine::Button>()->interactable;
    }
    std::string hubText(const char* path) const { return textAt(std::string(kHub) + "/" + path); }

    engine::OffscreenTarget target_{960, 540};
};

TEST_F(FreeBonusHubWindowTest, ThePlayTimeStepIsClaimedOnceWhenItsTimeHasRunOut) {
    Node* hub = openHub();
    ASSERT_NE(hub, nullptr);
    EXPECT_FALSE(lobby->m_btnIsShow);
    // The label shows whole minutes, rounded down: 90 s reads "1min". Below a minute it changes to
    // seconds.
    EXPECT_EQ(hubText("time/check/time"), "1min");
    EXPECT_FALSE(on(hub, "time/check"));
    looktest::draw(target_.renderer(), "hub_counting");
    looktest::expectPictures(target_.renderer(), hub,
                             {"", "7day/icon", "7day/check", "free/checkChip", "free/checkItem",
                              "time/icon", "time/check", "btn_close"});

    // The remaining time is set directly instead of being waited for; one step lets the hub
    // refresh its label and button.
    PlayerData::OnlineTIme = TimeSpan::fromSeconds(59);
    steps(1);
    EXPECT_EQ(hubText("time/check/time"), "59s");
    PlayerData::OnlineTIme = TimeSpan{};
    steps(1);
    EXPECT_TRUE(on(hub, "time/check"));
    const int money = PlayerData::Money();
    tap(std::string(kHub) + "/time/check");
    tapWhere(std::string(kHub) + "/time/check");  // the reward window lies there now
    EXPECT_EQ(PlayerData::Money(), money + 500);  // the first step of the chain, once
    EXPECT_EQ(PlayerData::OnlineTimeCount, 1);
    EXPECT_EQ(eventCount("free_onlinebonus"), 1);
    // The claim moves the chain to its second step, whose longer wait locks the button again.
    steps(1);
    EXPECT_EQ(hubText("time/check/time"), "10min");
    EXPECT_FALSE(on(hub, "time/check"));
}

TEST_F(FreeBonusHubWindowTest, AVideoButtonRestsForAMinuteAfterItsGrant) {
    // Only the chip video was watched, 5.5 s ago, so the chip button cools down while the item
    // button stays ready: the two have separate times.
    Global::LastTimeWatchFreeChipTime = engine::Clock::now() - TimeSpan::fromMilliseconds(5500);
    Node* hub = openHub();
    ASSERT_NE(hub, nullptr);
    // Freezing the clock makes the cool-down depend only on the times set here.
    engine::Clock::setFixed(engine::Clock::now());
    steps(1);
    EXPECT_FALSE(on(hub, "free/checkChip"));
    EXPECT_TRUE(on(hub, "free/checkItem"));
    looktest::draw(target_.renderer(), "hub_cooling");
    // With the 5.5 s already past, the grant is now more than a minute old.
    engine::Clock::setFixed(engine::Clock::now() + TimeSpan::fromSeconds(60));
    steps(1);
    EXPECT_TRUE(on(hub, "free/checkChip"));
    EXPECT_EQ(hubText("free/checkChip/time"), "");
}

TEST_F(FreeBonusHubWindowTest, TheCalendarOpensInsideTheHubAndGivesItBack) {
    Node* hub = openHub();
    ASSERT_NE(hub, nullptr);
    tap(std::string(kHub) + "/7day/check");
    EXPECT_EQ(eventCount("free_dailybonus"), 1);
    // The hub hides its content while the calendar, a child of the hub's own root, is shown.
    EXPECT_FALSE(find("ui_dailyfreebonus/content")->activeSelf());
    Node* calendar = find("ui_dailyfreebonus/UI_DailyReward(Clone)");
    ASSERT_NE(calendar, nullptr);
    run(0.8);
    // The exit button is clicked through its component, so no hit test is involved.
    calendar->find("bg/btnExit")->getComponent<engine::Button>()->click();
    steps(1);
    EXPECT_EQ(find("ui_dailyfreebonus/UI_DailyReward(Clone)"), nullptr);
    // The calendar is gone after one step, but the hub's content needs longer to come back.
    run(0.6);
    EXPECT_TRUE(find("ui_dailyfreebonus/content")->activeSelf());
    EXPECT_FALSE(lobby->m_btnIsShow);  // the hub is still open

    PlayerData::m_payCount = 499;  // a paying player leaves without an offer
    tap(std::string(kHub) + "/btn_close");
    run(0.6);
    EXPECT_FALSE(find("ui_dailyfreebonus")->activeSelf());
    EXPECT_TRUE(lobby->m_btnIsShow);
}

TEST_F(FreeBonusHubWindowTest, LeavingOffersTheFreeCoinsVideo) {
    // An old enough player who never paid and still has videos left gets the offer; the previous
    // test shows that a payment suppresses it.
    PlayerData::m_firstLoginTime = engine::Clock::now().addDays(-10);
    PlayerData::mVideoCount = 5;
    Node* hub = openHub();
    ASSERT_NE(hub, nullptr);
    tap(std::string(kHub) + "/btn_close");
    Node* offer = find("ui_dailyfreebonus/UI_AdsTipPanel(Clone)");
    ASSERT_NE(offer, nullptr);
    EXPECT_TRUE(offer->find("BG/type_2")->activeSelf());  // chips and coins
    EXPECT_TRUE(find("ui_dailyfreebonus/content")->activeSelf());
    PlayerData::mVideoCount = 0;  // none left: leaving closes at once
    // The step after destroy lets the removal finish, so the next tap reaches the close button and
    // not the old offer.
    find("ui_dailyfreebonus/UI_AdsTipPanel(Clone)")->destroy();
    steps(1);
    tap(std::string(kHub) + "/btn_close");
    run(0.6);
    EXPECT_FALSE(find("ui_dailyfreebonus")->activeSelf());
}

}  // namespace

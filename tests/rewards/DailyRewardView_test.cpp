// The sign-in calendar in the lobby, played through its real buttons and drawn with the shipped
// art: today's claim once however fast the taps, the waiting state before the server's date,
// and the lobby's buttons back after the calendar closes. BINGO_LOOK_DIR=folder keeps the
// pictures.

#include "rewards/DailyRewardView.h"

#include <initializer_list>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/sdl/OffscreenTarget.h"
#include "engine/sdl/Renderer.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "lobby/LobbyFixture.h"
#include "rewards/SignInCalendar.h"
#include "support/LogCapture.h"
#include "support/LookSupport.h"

namespace {

using engine::Node;

// Sets up a player who has signed in on three days running and has not claimed today, so day4 is
// the open cell in these tests. Each test opens the calendar through the lobby and moves time on
// with run(), since entrances, flying coins and the closing all take time.
class DailyRewardViewTest : public LobbyTest {
  protected:
    void SetUp() override {
        LobbyTest::SetUp();
        ASSERT_TRUE(target_.ok());
        returningPlayer(6);
        PlayerData::mSpinTeach = true;
        PlayerData::mFollowFacebook = true;
        // Counts the days already claimed: 3 ticks day1 to day3 and makes day4 today's. The reward
        // tables count from zero, so day4 is dayReward(3).
        PlayerData::continuousSignInDay = 3;
        PlayerData::isGetDailySignRew = false;
        // Any date but 1 January 2000 will do here; that one means the server has not answered yet
        // and keeps the calendar waiting.
        Global::m_serverTime = engine::DateTime::ymd(2026, 3, 11);
    }

    // The calendar from the lobby's calendar control, after its entrance.
    Node* openCalendar() {
        // Returns null when the lobby can't be entered, so callers check the result before using
        // it.
        if (!enterLobby()) return nullptr;
        run(0.6);
        lobby->keyDailyReward();
        run(0.8);
        return find("UI_DailyReward(Clone)");
    }

    // Draws the scene, checks the named pictures, then measures every visible, non-empty text
    // under root against its box. One unit of slack allows for rounding; more means that the text
    // would spill over.
    void look(const char* name, Node* root, std::initializer_list<const char*> pictures) {
        looktest::draw(target_.renderer(), name);
        looktest::expectPictures(target_.renderer(), root, pictures);
        for (engine::Text* t : root->getComponentsInChildren<engine::Text>()) {
            if (!t->node()->activeInHierarchy() || t->text.empty()) continue;
            engine::Rect r = t->rectTransform()->rect();
            EXPECT_LE(t->preferredWidth(), r.w + 1) << name << " \"" << t->text << "\"";
            EXPECT_LE(t->preferredHeight(), r.h + 1) << name << " \"" << t->text << "\"";
        }
    }

    // False for a hidden node and also for one that doesn't exist, so a misspelt path would
    // satisfy an EXPECT_FALSE. Keep the paths in step with the scene.
    static bool shown(Node* root, const char* path) {
        Node* n = root->find(path);
        return n && n->activeInHierarchy();
    }
    static engine::Color colour(Node* root, const char* path) {
        Node* n = root->find(path);
        // A missing node or image yields a default colour and no crash; the check on the colour
        // then has to tell the difference.
        auto* img = n ? n->getComponent<engine::Image>() : nullptr;
        return img ? img->color : engine::Color{};
    }

    engine::OffscreenTarget target_{960, 540};
};

TEST_F(DailyRewardViewTest, TodayIsClaimedOnceAndTheLobbyButtonsComeBack) {
    Node* calendar = openCalendar();
    ASSERT_NE(calendar, nullptr);
    EXPECT_FALSE(lobby->m_btnIsShow);
    // The past day is ticked, today's carries the marker of an open claim without a tick, and the
    // day to come has no tick.
    EXPECT_TRUE(shown(calendar, "bg/ScrollView/Content/day3/bg/check"));
    EXPECT_TRUE(shown(calendar, "bg/ScrollView/Content/day4/bg/animeMask"));
    EXPECT_FALSE(shown(calendar, "bg/ScrollView/Content/day4/bg/check"));
    EXPECT_FALSE(shown(calendar, "bg/ScrollView/Content/day5/bg/check"));
    EXPECT_EQ(colour(calendar, "bg/ScrollView/Content/day1/bg/icon0").r, 0.5f);
    look("calendar_today", calendar,
         {"bg", "bg/ScrollView/Content/day4/bg", "bg/ScrollView/Content/day7/bg",
          "bg/ScrollView/Content/day7/bg/icon", "bg/ScrollView/Content/day1/bg/check",
          "bg/btn_single", "bg/btn_ads", "bg/btnExit", "Title/moneyBg/icon"});

    const int money = PlayerData::Money();
    // Reward id 11 is the one paid into Money, as the comparison below shows; the cell's other
    // rewards don't change that sum.
    const int day4 = *SignInCalendar::dayReward(3).find(11);
    tap("UI_DailyReward(Clone)/bg/btn_single");
    // Tapped again where the button and today's day were: the claim is not paid twice.
    tapWhere("UI_DailyReward(Clone)/bg/btn_single");
    tapWhere("UI_DailyReward(Clone)/bg/ScrollView/Content/day4/bg");
    EXPECT_EQ(PlayerData::Money(), money + day4);
    EXPECT_EQ(eventCount("tap_DAILY"), 2);  // the lobby's opening and the one claim
    // The claim button goes at once, while the calendar itself stays until the coins have flown.
    EXPECT_FALSE(shown(calendar, "bg/btn_single"));
    // Stops midway to draw the coins in flight; after 6 more seconds the calendar has closed by
    // itself, with no tap on the exit.
    run(2.5);
    look("calendar_coins_fly", calendar, {"bg", "Title/moneyBg/icon"});
    run(6.0);
    EXPECT_EQ(find("UI_DailyReward(Clone)"), nullptr);
    EXPECT_TRUE(lobby->m_btnIsShow);
    EXPECT_FALSE(Global::isOpenUIPanel);
    // Every token has gone: those that fell came to rest, those that flew arrived.
    EXPECT_EQ(engine::Node::findInScene("spine_gold(Clone)"), nullptr);

    // Opened again the same day: nothing to claim, today shows its tick in grey.
    for (Node* w : lobby->node()->children())
        if (w->name() == "UI_GeneralRewardWindow(Clone)") w->destroy();
    // The reward window may also stand as a root of its own, so both places are cleared before the
    // calendar is opened again.
    for (Node* w : engine::Engine::get().roots())
        if (w->name() == "UI_GeneralRewardWindow(Clone)") w->destroy();
    // Neither the date nor the claimed flag has been touched since, so this is a second visit on
    // the same day.
    lobby->keyDailyReward();
    run(0.8);
    calendar = find("UI_DailyReward(Clone)");
    ASSERT_NE(calendar, nullptr);
    EXPECT_FALSE(shown(calendar, "bg/btn_single"));
    EXPECT_FALSE(shown(calendar, "bg/btn_ads"));
    EXPECT_TRUE(shown(calendar, "bg/ScrollView/Content/day4/bg/check"));
    // Half brightness marks a day as done, the same 0.5 that day1's icon showed earlier.
    EXPECT_EQ(colour(calendar, "bg/ScrollView/Content/day4/bg/check").r, 0.5f);
    look("calendar_claimed", calendar, {"bg", "bg/ScrollView/Content/day4/bg/check"});
    tap("UI_DailyReward(Clone)/bg/btnExit");
    run(0.5);
    EXPECT_EQ(find("UI_DailyReward(Clone)"), nullptr);
    EXPECT_TRUE(lobby->m_btnIsShow);
}

// A part today's cell lacks is said once, with its day and path, and the claim still pays.
TEST_F(DailyRewardViewTest, APartTodaysCellLacksIsLoggedOnceByItsPathAndTheClaimStillPays) {
    Node* calendar = openCalendar();
    ASSERT_NE(calendar, nullptr);
    // Renaming the node makes the lookup by path fail, as if the art had come without that part.
    // It happens once the calendar is open, so only the claim runs into it.
    calendar->find("bg/ScrollView/Content/day4/bg/check")->setName("renamed");
    // Captured from here on, so messages from opening the calendar don't add to the count.
    testsupport::LogCapture log(engine::LogLevel::Warning);
    const int money = PlayerData::Money();
    tap("UI_DailyReward(Clone)/bg/btn_single");
    EXPECT_EQ(PlayerData::Money(), money + *SignInCalendar::dayReward(3).find(11));
    // Runs past the coin flight and the closing, so a message repeated in any later step would be
    // counted too.
    run(8.0);
    const std::vector<std::string> said = log.linesWith("bg/check");
    ASSERT_EQ(said.size(), 1u) << log.joined();
    EXPECT_NE(said.front().find("DailyRewardView day 4"), std::string::npos) << said.front();
    EXPECT_EQ(find("UI_DailyReward(Clone)"), nullptr);
}

TEST_F(DailyRewardViewTest, TheCalendarWaitsForTheServerDateThenOpensToday) {
    // Must be set before the calendar opens, because it shows its state on opening.
    Global::m_serverTime = engine::DateTime::ymd(2000, 1, 1);
    Node* calendar = openCalendar();
    ASSERT_NE(calendar, nullptr);
    EXPECT_TRUE(shown(calendar, "bg/waiting"));
    EXPECT_FALSE(shown(calendar, "bg/btn_single"));
    const int money = PlayerData::Money();
    tap("UI_DailyReward(Clone)/bg/ScrollView/Content/day4/bg");
    // Calls the claim directly, past the buttons: the view itself has to refuse it while the date
    // is unknown, not just hide the button.
    lobby->node()->find("UI_DailyReward(Clone)")->getComponent<DailyRewardView>()->receive(false);
    EXPECT_EQ(PlayerData::Money(), money);
    EXPECT_FALSE(PlayerData::isGetDailySignRew);
    look("calendar_waiting", calendar, {"bg", "bg/ScrollView/Content/day4/bg"});

    // The reply's month counts from zero, so 2026,2,11 is 11 March 2026. The open calendar picks
    // the date up by itself, without being reopened.
    Global::timeCallBack(1, "2026,2,11");
    run(0.5);
    EXPECT_FALSE(shown(calendar, "bg/waiting"));
    EXPECT_TRUE(shown(calendar, "bg/btn_single"));
    tap("UI_DailyReward(Clone)/bg/btn_single");
    EXPECT_TRUE(PlayerData::isGetDailySignRew);
    EXPECT_EQ(PlayerData::mLastSignInTime, engine::DateTime::ymd(2026, 3, 11));
}

TEST_F(DailyRewardViewTest, APlayerPastTheFirstWeekIsOfferedTheDoubledClaim) {
    // Ten days since the first login puts the player past the first week; in the other tests the
    // same kind of tap or button claims without an offer.
    PlayerData::m_firstLoginTime = engine::Clock::now().addDays(-10);
    Node* calendar = openCalendar();
    ASSERT_NE(calendar, nullptr);
    tap("UI_DailyReward(Clone)/bg/ScrollView/Content/day4/bg");
    Node* offer = calendar->find("UI_AdsTipPanel(Clone)");
    ASSERT_NE(offer, nullptr);
    // Opening the offer settles nothing: the day stays unclaimed until the player answers.
    EXPECT_FALSE(PlayerData::isGetDailySignRew);
    run(0.6);
    look("calendar_offer", calendar, {"UI_AdsTipPanel(Clone)/BG"});
    // No thanks: the plain claim.
    offer->find("BG/btn_exit")->getComponent<engine::Button>()->click();
    run(0.6);
    EXPECT_TRUE(PlayerData::isGetDailySignRew);
}

TEST_F(DailyRewardViewTest, TheIdleFlourishReplaysEveryPeriodUntilTodayIsClaimed) {
    Node* calendar = openCalendar();
    ASSERT_NE(calendar, nullptr);
    auto* view = calendar->getComponent<DailyRewardView>();
    ASSERT_TRUE(view->isLoopSk);
    EXPECT_FLOAT_EQ(view->waitTime, 3.5f);
    // A Ref turns false once its component is destroyed, which lets the end of the test ask
    // whether it is gone; a raw pointer would dangle there.
    engine::Ref<engine::SkeletonAnimation> sk = view->loopSk;
    ASSERT_TRUE(sk);
    int plays = 0;
    // Counts finished plays, not started ones, so plays rises only when the animation has run to
    // its end.
    sk->addCompleteListener([&](const std::string& name) {
        EXPECT_EQ(name, "2");
        ++plays;
    });
    Node* today = calendar->find("bg/ScrollView/Content/day4");
    // A tween still running from the entrance would be mistaken for the swelling checked below.
    ASSERT_FALSE(engine::Tweens::isTweening(today));  // its entrance is over

    // The clock has been running since the calendar opened, so it is set back to give exact times:
    // at 3.4 s nothing has started, at 3.6 s the 3.5 s period is over and the animation plays.
    view->time = 0;
    run(3.4);
    EXPECT_EQ(sk->currentAnimation(), "");
    EXPECT_FALSE(engine::Tweens::isTweening(today));
    run(0.2);
    EXPECT_EQ(sk->currentAnimation(), "2");
    EXPECT_TRUE(engine::Tweens::isTweening(today));  // the cell swells with it
    run(0.2);
    look("calendar_idle_flourish", calendar, {"bg/ScrollView/Content/day4/bg"});
    run(0.8);
    // 4.6 s after the reset the first play is complete and the cell is at rest.
    EXPECT_EQ(plays, 1);
    EXPECT_FALSE(engine::Tweens::isTweening(today));
    EXPECT_FLOAT_EQ(today->localScale().x, 1.0f);  // and settles back
    // At 8.1 s a second play has finished, so the clock starts its period again without help.
    run(3.5);
    EXPECT_EQ(plays, 2);

    // The claim ends the flourish for good: its node goes and its clock stops.
    tap("UI_DailyReward(Clone)/bg/btn_single");
    // The flag falls with the claim itself; the animation's node needs a moment more, hence the
    // short run before it is looked for.
    EXPECT_FALSE(view->isLoopSk);
    run(0.1);
    EXPECT_FALSE(sk);
    EXPECT_EQ(calendar->find("bg/loopSk"), nullptr);
    const float stopped = view->time;
    run(2.0);
    // Compared exactly: the clock must not move at all in two seconds, or the flourish could come
    // due again without its node.
    EXPECT_EQ(view->time, stopped);
    EXPECT_EQ(plays, 2);
}

}  // namespace

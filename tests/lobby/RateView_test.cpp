// The rating prompt: which panel it opens on, each answer's mark in the player's state, the
// like reward paid once and the "no thanks" day that the roll-over lifts.

#include "lobby/RateView.h"
#include "LobbyWindowFixture.h"
#include "app/GameHooks.h"
#include "core/Hooks.h"
#include "engine/base/Settings.h"
#include "rewards/UI_GeneralRewardWindow.h"

// Opens the prompt over the lobby's node and counts runs of its callback in exits, so a test can
// tell a swap of panels, which leaves exits alone, from the end of the prompt.
class RateViewTest : public LobbyWindowTest {
  protected:
    // The callback is set once ShowDialog has returned and before the first frame runs. A null
    // view fails the test but does not stop it, hence the guard before the assignment.
    RateView* prompt(bool choose, bool contact) {
        RateView* view = RateView::ShowDialog(lobby->node(), choose, contact);
        EXPECT_NE(view, nullptr);
        if (view) view->mCallBack = [this] { ++exits; };
        steps(1);
        return view;
    }
    // Gives the names in the fixed order of the list, so comparing with a one-name vector also
    // proves that the other three panels are hidden.
    static std::vector<std::string> shownPanels(RateView* view) {
        std::vector<std::string> out;
        for (const char* name : {"panel_choose", "panel_rate", "panel_feedback", "panel_support"})
            if (view->node()->find(std::string("Panel/root/") + name)->activeSelf())
                out.push_back(name);
        return out;
    }
    void pressIn(RateView* view, const std::string& path) {
        press(view->node(), "Panel/root/" + path);
    }
    int exits = 0;
};

// The contact flag wins over the choose flag: with both true the feedback panel opens, and choose
// decides between question and rating just when contact is false.
TEST_F(RateViewTest, OpensOnTheQuestionTheRatingOrTheContactPanel) {
    ASSERT_NE(quietLobby(), nullptr);
    struct Case {
        bool choose, contact;
        const char* panel;
    };
    for (const Case& c :
         {Case{true, false, "panel_choose"}, Case{false, false, "panel_rate"},
          Case{false, true, "panel_feedback"}, Case{true, true, "panel_feedback"}}) {
        RateView* view = prompt(c.choose, c.contact);
        EXPECT_EQ(shownPanels(view), std::vector<std::string>{c.panel});
        view->closePanel();
        steps(1);
    }
    // One run of the callback for each of the four prompts closed above.
    EXPECT_EQ(exits, 4);
}

// Here the lobby opens the window itself, so the view is looked up by its node name and exits is
// not wired to it.
TEST_F(RateViewTest, TheLobbysContactEntryOpensTheContactPanelWhoseCloseIsCounted) {
    ASSERT_NE(quietLobby(), nullptr);
    tap("UI_Choose/Title/btnOption");
    run(0.5);
    tap("UI_Choose/optionPanel/panel/BG/Item/connect");
    steps(1);
    engine::Node* window = find("UI_Rate(Clone)");
    ASSERT_NE(window, nullptr);
    auto* view = window->getComponent<RateView>();
    EXPECT_EQ(shownPanels(view), std::vector<std::string>{"panel_feedback"});
    pressIn(view, "panel_feedback/closeBtn");
    // The event is counted during the press itself; the window's node needs one more frame to go.
    EXPECT_EQ(eventCount("comment_dislike_close"), 1);
    steps(1);
    EXPECT_EQ(find("UI_Rate(Clone)"), nullptr);
}

TEST_F(RateViewTest, EachRatingAnswerIsKeptInThePlayersState) {
    ASSERT_NE(quietLobby(), nullptr);
    Global::m_serverTime = engine::DateTime::ymd(2026, 3, 11);
    struct Case {
        const char* button;
        const char* event;
        bool forever, today;
        int later;
    };
    // Columns are button, event, forever mark, today mark and later count. The close button leaves
    // all three marks at rest, so it differs from the others by its event alone.
    const Case cases[] = {
        {"btn_rate", "comment_like_now", true, false, 0},
        {"btn_no", "comment_like_no", false, true, 0},
        {"btn_late", "comment_like_later", false, false, 2},
        {"closeBtn", "comment_like_close", false, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        // Cleared and saved before each answer, as the marks outlast the window: without this the
        // forever mark of btn_rate would still be set when btn_no is checked.
        PlayerData::noMoreRateForever = PlayerData::noMoreRateToday = false;
        PlayerData::maybeLaterCounter = 0;
        PlayerData::saveToFile();
        // exits keeps growing through the loop, so each answer is measured against the count
        // before it.
        const int before = exits;
        RateView* view = prompt(false, false);
        pressIn(view, std::string("panel_rate/") + c.button);
        EXPECT_EQ(exits, before + 1);
        EXPECT_EQ(eventCount(c.event), 1);
        steps(1);
        EXPECT_EQ(find("UI_Rate(Clone)"), nullptr);
        // What the answer marked is in the save file.
        PlayerData::resetState();
        // Loaded after a reset, so the checks below read what the press had saved and not what it
        // left in memory.
        PlayerData::loadFromFile();
        EXPECT_EQ(PlayerData::noMoreRateForever, c.forever);
        EXPECT_EQ(PlayerData::noMoreRateToday, c.today);
        EXPECT_EQ(PlayerData::maybeLaterCounter, c.later);
    }
}

// The answer stores the game's date next to the mark, and RateCounterInit compares by that date:
// run on March 11 it keeps the mark, run on March 12 it lifts it.
TEST_F(RateViewTest, NoThanksHoldsForTheDayAndTheNextDayLiftsIt) {
    ASSERT_NE(quietLobby(), nullptr);
    Global::m_serverTime = engine::DateTime::ymd(2026, 3, 11);
    RateView* view = prompt(false, false);
    pressIn(view, "panel_rate/btn_no");
    EXPECT_EQ(PlayerData::lastKeyNoThx.date(), engine::DateTime::ymd(2026, 3, 11));
    // The same day nothing changes; the next day the prompt may ask again.
    Global::RateCounterInit();
    EXPECT_TRUE(PlayerData::noMoreRateToday);
    Global::m_serverTime = engine::DateTime::ymd(2026, 3, 12);
    Global::RateCounterInit();
    EXPECT_FALSE(PlayerData::noMoreRateToday);
}

// The answer sets the counter to 2 and each return to the lobby takes one off: 2, 1, 0. The third
// return shows that it stops at 0 and does not go negative.
TEST_F(RateViewTest, MaybeLaterWaitsForTwoReturningLobbyEntries) {
    ASSERT_NE(quietLobby(), nullptr);
    RateView* view = prompt(false, false);
    pressIn(view, "panel_rate/btn_late");
    EXPECT_EQ(PlayerData::maybeLaterCounter, 2);
    for (int expected : {1, 0, 0}) {
        leaveLobby();
        ASSERT_NE(enterLobby(), nullptr);
        EXPECT_EQ(PlayerData::maybeLaterCounter, expected);
    }
}

// The gift is paid at the press on btn_receive, not when the reward window closes, so the count is
// checked after the press, after a reload and again after the close.
TEST_F(RateViewTest, LikeThanksWithTenDaubAlertsOnceThenAsksForTheRating) {
    ASSERT_NE(quietLobby(), nullptr);
    const int alerts = PlayerData::mTipTimes;
    RateView* view = prompt(true, false);
    pressIn(view, "panel_choose/btn_like");
    EXPECT_EQ(eventCount("comment_like"), 1);
    run(1.0);  // out, the thanks swapped in
    EXPECT_EQ(shownPanels(view), std::vector<std::string>{"panel_support"});
    run(1.0);
    pressIn(view, "panel_support/btn_receive");
    // A second press at the same spot lands on the reward window, so the gain must stay 10 and the
    // receive event 1.
    pressWhere(view->node(),
               "Panel/root/panel_support/btn_receive");  // the reward window lies there
    EXPECT_EQ(PlayerData::mTipTimes, alerts + 10);
    EXPECT_EQ(eventCount("comment_like_receive"), 1);
    PlayerData::resetState();
    PlayerData::loadFromFile();
    EXPECT_EQ(PlayerData::mTipTimes, alerts + 10);

    // The reward window may hang outside the lobby's own tree, so the whole scene is searched
    // first and the fixture's lookup second.
    engine::Node* reward = engine::Node::findInScene("UI_GeneralRewardWindow(Clone)");
    if (!reward) reward = find("UI_GeneralRewardWindow(Clone)");
    ASSERT_NE(reward, nullptr);
    EXPECT_EQ(reward->getComponent<UI_GeneralRewardWindow>()->m_rewardDic.get(10), 10);
    // Closing the reward window is what brings up the rating panel; it must add no further daubs.
    reward->getComponent<UI_GeneralRewardWindow>()->keyClose();
    run(2.0);
    EXPECT_EQ(shownPanels(view), std::vector<std::string>{"panel_rate"});
    EXPECT_EQ(PlayerData::mTipTimes, alerts + 10);
    // Three panels have been shown by now, yet the prompt is still open and its callback has not
    // run.
    EXPECT_EQ(exits, 0);
}

TEST_F(RateViewTest, DislikeOffersTheContactsAndGivesNothing) {
    ASSERT_NE(quietLobby(), nullptr);
    const int alerts = PlayerData::mTipTimes;
    RateView* view = prompt(true, false);
    pressIn(view, "panel_choose/btn_dislike");
    // The mark is set at the press, while the question is still on screen; the panel changes
    // later, during the run below.
    EXPECT_TRUE(PlayerData::noMoreRateForever);
    EXPECT_EQ(shownPanels(view), std::vector<std::string>{"panel_choose"});
    run(1.0);
    EXPECT_EQ(shownPanels(view), std::vector<std::string>{"panel_feedback"});
    run(1.0);
    EXPECT_EQ(PlayerData::mTipTimes, alerts);

    // Following a contact link also ends the prompt, so exits goes to 1.
    pressIn(view, "panel_feedback/btn_discord");
    EXPECT_EQ(eventCount("comment_dislike_discord"), 1);
    EXPECT_EQ(opened("https://discord.gg/cardhallbingo"), 1);
    EXPECT_EQ(exits, 1);
}

// Two of the links have another scheme and the third is https but holds a space. For each refused
// setting the button opens the built-in link instead, which makes three openings after the loop.
TEST_F(RateViewTest, AChatLinkSettingThatIsNotAPlainHttpsLinkIsNotOpened) {
    ASSERT_NE(quietLobby(), nullptr);
    for (const char* link :
         {"file:///etc/passwd", "https://x.example/a b", "javascript:alert(1)"}) {
        engine::Settings::setString("chatGroupUrl", link);
        RateView* view = prompt(false, true);
        pressIn(view, "panel_feedback/btn_discord");
        steps(1);
        EXPECT_EQ(opened(link), 0) << link;
    }
    EXPECT_EQ(opened("https://discord.gg/cardhallbingo"), 3);
    // A well-formed https setting does replace the built-in link.
    engine::Settings::setString("chatGroupUrl", "https://chat.example.com/cardhall");
    RateView* view = prompt(false, true);
    pressIn(view, "panel_feedback/btn_discord");
    EXPECT_EQ(opened("https://chat.example.com/cardhall"), 1);
}

// installGameHooks connects the results screen's service to this prompt, so the test goes through
// showRatePrompt and finds the view by name, with its own counter as the callback.
TEST_F(RateViewTest, TheResultsScreenAsksThroughThePromptAndGoesOnOnceItCloses) {
    ASSERT_NE(quietLobby(), nullptr);
    installGameHooks();
    int goesOn = 0;
    ASSERT_TRUE(SettlementServices::showRatePrompt(lobby->node(), true, [&] { ++goesOn; }));
    steps(1);
    auto* view = find("UI_Rate(Clone)")->getComponent<RateView>();
    EXPECT_EQ(shownPanels(view), std::vector<std::string>{"panel_choose"});
    view->closePanel();
    // No frame passes between the two calls, so the view still exists; the second close must not
    // run the callback again, or the results screen would go on twice.
    view->closePanel();
    EXPECT_EQ(goesOn, 1);
    // The services are not tied to the fixture's object, so they are cleared here to keep them out
    // of later tests.
    SettlementServices::clear();
}

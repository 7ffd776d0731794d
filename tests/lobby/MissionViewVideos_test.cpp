// The lobby's free videos and airship on the real scene, with the recording ad service: what
// each video grants, its counters and limits, the daily restore and the airship's choice.

#include <memory>
#include <string>

#include "LobbyFixture.h"
#include "engine/base/Settings.h"
#include "player/AdsScript.h"

// Presses the lobby's video buttons against a recording ad service and checks what the player's
// data, the settings and the analytics hold afterwards. A press asks for a video, and watch() then
// plays the service's part by firing the rewarded and the closed signals, so a test can look at
// the state before and after the grant. The service has to be installed before
// AdsScript::initAds() runs. The flags and times of a run are static members of Global that
// outlive a test, so resetRun() clears them both before and after it. Reward windows stay in the
// scene until a test removes them.
class MissionViewVideosTest : public LobbyTest {
  protected:
    void SetUp() override {
        LobbyTest::SetUp();
        ads = std::make_shared<engine::RecordingAds>();
        engine::Host::setAds(ads);
        AdsScript::resetForTests();
        AdsScript::initAds();
        resetRun();
    }
    void TearDown() override {
        AdsScript::resetForTests();
        resetRun();
        LobbyTest::TearDown();
    }
    static void resetRun() {
        Global::mIsADs = Global::mIsFreeChip = false;
        Global::LastTimeWatchFreeChipTime = engine::DateTime::minValue();
        Global::LastTimeWatchFreeItemsTime = engine::DateTime::minValue();
        Global::mCurFightLevel = -1;
        Global::m_isFromSettle = false;
    }

    // The player's data is complete before enterLobby(), so the entry already works on these
    // values. Callers check the result for null before going on.
    MissionView* lobbyOfReturningPlayer() {
        returningPlayer(3);
        PlayerData::mSpinTeach = true;
        PlayerData::mFollowFacebook = true;
        PlayerData::isGetDailySignRew = true;
        return enterLobby();
    }

    // The video is watched to its end; the reward window that follows is closed.
    void watch() {
        // Rewarded comes before closed, the order of a video seen to its end. The run afterwards
        // gives the grant and its window time to appear.
        ads->fireVideoRewarded();
        ads->fireVideoClosed();
        run(1.0);
    }
    // The window is looked up both in the scene and through the fixture's find(), and finding none
    // is no error. Destroying the node presses no button, so flags that outlast the window have to
    // be cleared by the test.
    void closeRewardWindow() {
        const char* name = "UI_GeneralRewardWindow(Clone)";
        if (engine::Node* w = engine::Node::findInScene(name)) w->destroy();
        if (engine::Node* w = find(name)) w->destroy();
    }
    // Counts from the start of the test, so a later check compares with a number read earlier
    // instead of with zero.
    int videosShown() const {
        int n = 0;
        for (const auto& c : ads->calls)
            if (c == "showVideo") ++n;
        return n;
    }
    int tokens(const std::string& token) const {
        int n = 0;
        for (const auto& r : analytics->records)
            if (r.kind == "token" && r.name == token) ++n;
        return n;
    }

    std::shared_ptr<engine::RecordingAds> ads;
};

// The amount depends on how many videos are left before the press: with 5 left it is 200 coins and
// 100 chips, with 4 left 300 and 150.
TEST_F(MissionViewVideosTest, FreeCoinsGrantByTheVideosLeftAndCountDown) {
    struct Case {
        int left, coins, chips;
    };
    ASSERT_NE(lobbyOfReturningPlayer(), nullptr);
    for (const Case& c : {Case{5, 200, 100}, Case{4, 300, 150}}) {
        SCOPED_TRACE(c.left);
        PlayerData::mVideoCount = c.left;
        const int money = PlayerData::Money(), chips = PlayerData::Chip();
        lobby->keyADs();
        // The token is sent by the press, before the video is watched. The records add up over the
        // loop: 5 - 5 + 1 = 1 in the first turn, 5 - 4 + 1 = 2 in the second.
        EXPECT_EQ(tokens("k7m2qa"), 5 - c.left + 1);
        watch();
        EXPECT_EQ(PlayerData::Money(), money + c.coins);
        EXPECT_EQ(PlayerData::Chip(), chips + c.chips);
        EXPECT_EQ(PlayerData::mVideoCount, c.left - 1);
        // The new count must also be in the settings; the default of -1 would show that nothing
        // was stored.
        EXPECT_EQ(engine::Settings::getInt("VideoCount", -1), c.left - 1);
        EXPECT_EQ(Global::LastTimeWatchFreeChipTime, engine::Clock::now());
        closeRewardWindow();
        EXPECT_FALSE(Global::mIsADs) << "paid: later reward dialogs take their own path";
        run(0.5);
    }
    EXPECT_EQ(eventCount("videobonus1_free_tap"), 2);
    EXPECT_EQ(eventCount("videobonus1_free_see"), 2);
    EXPECT_EQ(eventCount("videobonus1_free_after"), 2);
}

TEST_F(MissionViewVideosTest, AtTheLimitOrWithoutAVideoNothingIsGrantedOrCounted) {
    ASSERT_NE(lobbyOfReturningPlayer(), nullptr);
    const int money = PlayerData::Money();
    // With no videos left the press is still counted as a tap, but it sends no token and asks for
    // no video.
    PlayerData::mVideoCount = 0;
    lobby->keyADs();
    EXPECT_EQ(videosShown(), 0);
    EXPECT_EQ(tokens("k7m2qa"), 0);
    EXPECT_EQ(eventCount("videobonus1_free_tap"), 1);

    PlayerData::mVideoCount = 3;
    // Videos are left here but the service has none to show, so both buttons must leave counters
    // and balances alone.
    ads->videoAvailable = false;
    lobby->keyADs();
    lobby->keyReceiveChip();
    run(0.5);
    EXPECT_EQ(PlayerData::mVideoCount, 3);
    EXPECT_EQ(PlayerData::freeChiptime, 0);
    EXPECT_EQ(PlayerData::Money(), money);
    EXPECT_EQ(eventCount("videobonus1_free_see"), 0);
    // No callback may stay registered for a video that was not shown.
    EXPECT_EQ(AdsScript::mVideoCallback.size(), 0u);

    // A window open: the coins video is not even offered.
    ads->videoAvailable = true;
    Global::isOpenUIPanel = true;
    lobby->keyADs();
    EXPECT_EQ(videosShown(), 0);
    // The flag is a global, so it is put back by hand.
    Global::isOpenUIPanel = false;
}

TEST_F(MissionViewVideosTest, FreePowerUpsComeThreeTimesAndNeverAsBoostersTheShopKeeps) {
    ASSERT_NE(lobbyOfReturningPlayer(), nullptr);
    // Many draws give a kind that must not come up plenty of chances to do so.
    for (int draw = 0; draw < 40; ++draw) {
        // Set back to 2 each time, so that every draw is the third and last one and must end with
        // mCanReciveChip off.
        PlayerData::freeChiptime = 2;
        const auto before = PlayerData::mItemNum;
        const int alerts = PlayerData::mTipTimes;
        lobby->keyReceiveChip();
        watch();
        int given = -1;
        // The grant is recognised by its effect: the slot of mItemNum that changed, or 10 when
        // mTipTimes moved instead. If neither changed, given stays -1 and the test stops.
        for (size_t k = 0; k < before.size(); ++k)
            if (PlayerData::mItemNum[k] != before[k]) given = static_cast<int>(k);
        if (PlayerData::mTipTimes != alerts) given = 10;
        ASSERT_NE(given, -1) << draw;
        EXPECT_TRUE(given != 6 && given != 7 && given != 11) << given;
        EXPECT_EQ(PlayerData::freeChiptime, 3);
        EXPECT_FALSE(PlayerData::mCanReciveChip);
        closeRewardWindow();
        Global::mIsFreeChip = false;
        run(0.2);
    }
    EXPECT_EQ(tokens("p3n8vd"), 40);
    const int shown = videosShown();
    // The counter is still 3 from the last draw, so this press must show no video and leave the
    // count there.
    lobby->keyReceiveChip();
    EXPECT_EQ(videosShown(), shown);
    EXPECT_EQ(PlayerData::freeChiptime, 3);
}

TEST_F(MissionViewVideosTest, TheVideosComeBackAfterADay) {
    ASSERT_NE(lobbyOfReturningPlayer(), nullptr);
    PlayerData::mVideoCount = 1;
    PlayerData::freeChiptime = 3;
    lobby->keyADs();
    watch();
    EXPECT_EQ(PlayerData::mVideoCount, 0);
    leaveLobby();
    PlayerData::saveToFile();

    // The hours add up: 12 after the video nothing is restored, and 12 + 13 = 25 hours after it
    // the count is 15 again and freeChiptime is back to 0.
    for (auto [hours, videos] : {std::pair{12, 0}, std::pair{13, 15}}) {
        engine::Clock::advance(engine::TimeSpan::fromHours(hours));
        // Memory is wiped before loading, so the checked values come from what was stored and not
        // from the turn before.
        PlayerData::resetState();
        PlayerData::loadFromFile();
        EXPECT_EQ(PlayerData::mVideoCount, videos) << hours;
        EXPECT_EQ(PlayerData::freeChiptime, videos ? 0 : 3) << hours;
        PlayerData::saveToFile();
    }
}

TEST_F(MissionViewVideosTest, TheAirshipFliesAfterARoundAndPicksAVideoThatIsLeft) {
    // These globals describe a player coming back from a round and must be set before the entry,
    // which decides whether the ship flies.
    Global::m_isFromSettle = true;
    Global::mCurFightLevel = 0;
    engine::Settings::setInt("popEaster2023DailyCount", 2);
    ASSERT_NE(lobbyOfReturningPlayer(), nullptr);
    engine::Node* ship = find("UI_Choose/key_airShipAds");
    ASSERT_TRUE(ship->activeSelf());
    const float startX = lobby->m_airShipStartPos.x;
    // The ship waits, then moves in two legs: still at the start after 1.9 s, 500 further at 7.2 s
    // and 1000 further at 14.2 s.
    run(1.9);
    EXPECT_NEAR(ship->localPosition().x, startX, 1.0f);
    run(5.3);
    EXPECT_NEAR(ship->localPosition().x, startX + 500, 1.0f);
    run(7.0);
    EXPECT_NEAR(ship->localPosition().x, startX + 1000, 1.0f);

    // No coins left: always the power-up video.
    PlayerData::mVideoCount = 0;
    // Repeated, because a single press could land on the power-up video by chance even if the
    // coins video were still in the choice.
    for (int i = 0; i < 6; ++i) {
        PlayerData::freeChiptime = 0;
        // Each press hides the ship, so it is shown again for the next one.
        ship->setActive(true);
        tap("UI_Choose/key_airShipAds");
        watch();
        EXPECT_EQ(PlayerData::freeChiptime, 1);
        EXPECT_FALSE(ship->activeSelf());
        closeRewardWindow();
        Global::mIsFreeChip = false;
        run(0.2);
    }
    // The flag outlasts the video, which is why the seventh video below, started from the lobby's
    // own button, is counted under video_map_after too.
    EXPECT_TRUE(lobby->isAirship);
    EXPECT_EQ(eventCount("video_map_tap"), 6);
    EXPECT_EQ(eventCount("video_map_after"), 6);
    EXPECT_EQ(eventCount("videobonus2_free_after"), 0);
    // A hub video after the airship in the same visit counts as the airship's.
    PlayerData::freeChiptime = 0;
    lobby->keyReceiveChip();
    watch();
    EXPECT_EQ(eventCount("video_map_after"), 7);

    // Both used up: a press does nothing and the next flight does not start.
    PlayerData::freeChiptime = 3;
    const int shown = videosShown();
    ship->setActive(true);
    tap("UI_Choose/key_airShipAds");
    EXPECT_EQ(videosShown(), shown);
    lobby->showAirShip();
    EXPECT_FALSE(ship->activeSelf());
}

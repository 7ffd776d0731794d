// The results screen's sequence: the winnings counting up, the buttons, the video doubling, the
// chest and what follows it, up to the return to the lobby.
#include <gtest/gtest.h>

#include "SettleTestSupport.h"
#include "app/GameHooks.h"
#include "core/BroadcastCenter.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "events/ActiveEventManager.h"
#include "rewards/ui_settleMent.h"
#include "shop/UI_CommonGiftWnd.h"
#include "support/PointerTap.h"

namespace {

using Boards = ui_settleMent::BoardBingoMap;

// The box effect ends 3.03 s after the hand-over (1.83 s + its 1.2 s animation): the result
// panel slides in then, and the bet tiers follow 0.8 s later.
constexpr double kPanelAt = 3.03;

class SettleFlowTest : public settletest::SettleFixture {
  protected:
    // Room 1 makes the city's pieces keys 6 to 11, which piecesHeld and the saved-state checks
    // rely on.
    void SetUp() override {
        SettleFixture::SetUp();
        Global::mCurFightLevel = 1;
    }

    // Builds the screen from its real template and settles a round of 40 keys on it. The winnings
    // are granted before this returns, so a test that checks the grant must read the old balance
    // first.
    ui_settleMent* open(const Boards& boards, UsedItem found = {}, int puzzles = 0) {
        engine::Node* n = engine::Templates::instantiate(ui_settleMent::kTemplate, canvasNode);
        EXPECT_NE(n, nullptr);
        screen = n ? n->getComponent<ui_settleMent>() : nullptr;
        EXPECT_NE(screen, nullptr);
        if (screen) screen->setBaseBonus(40, boards, false, false, found, puzzles);
        // The raw pointer dangles once the scene change destroys the screen; the Ref becomes empty
        // and can still be asked.
        ref = engine::Ref<ui_settleMent>(screen);
        return screen;
    }
    // Takes a finished RoundResult, so the round need not match the current globals.
    ui_settleMent* openWith(const RoundResult& result) {
        engine::Node* n = engine::Templates::instantiate(ui_settleMent::kTemplate, canvasNode);
        EXPECT_NE(n, nullptr);
        screen = n ? n->getComponent<ui_settleMent>() : nullptr;
        EXPECT_NE(screen, nullptr);
        if (screen) screen->setBaseBonus(result);
        ref = engine::Ref<ui_settleMent>(screen);
        return screen;
    }
    // Steps to an absolute engine time, not for a duration. The times in these tests count from
    // the opening of the screen, so the engine must be at 0 when it is opened. The small tolerance
    // keeps rounding in the summed steps from adding a frame.
    void runUntil(double t) {
        while (engine::Engine::get().time() < t - 1e-9) engine::Engine::get().step(kDt);
    }
    std::string text(std::string_view path) const {
        engine::Node* n = screen->node()->find(path);
        auto* t = n ? n->getComponent<engine::Text>() : nullptr;
        return t ? t->text : "<none>";
    }
    // A missing node gives -1, so it is not mistaken for a button still scaled down to 0.
    float scaleOf(std::string_view path) const {
        engine::Node* n = screen->node()->find(path);
        return n ? n->localScale().x : -1;
    }
    // Expects the tap to reach the node itself, so it fails if something covers the button. Where
    // a miss is allowed, tapWhere is used.
    void tap(std::string_view path) {
        engine::Node* n = screen->node()->find(path);
        ASSERT_NE(n, nullptr) << path;
        EXPECT_TRUE(pointertest::tap(n));
    }
    // A finger where the part is, whatever lies on top of it now.
    void tapWhere(std::string_view path) {
        engine::Node* n = screen->node()->find(path);
        ASSERT_NE(n, nullptr) << path;
        pointertest::tapWhere(n);
    }
    void tapNext() { tap("Panel/rightPanel/next_btn"); }
    void tapVideo() { tap("Panel/rightPanel/ads_btn"); }
    // Returns the dialog's exit button, not the dialog, so the same call both detects the message
    // and gives the node to tap.
    static engine::Node* messageBox() {
        return engine::Node::findInScene("MsgDialog(Clone)/Canvas/buyMessage/bg/btnExit");
    }
    void closeMessageBox() {
        engine::Node* b = messageBox();
        ASSERT_NE(b, nullptr);
        EXPECT_TRUE(pointertest::tap(b));
        run(0.6);
    }
    // Buttons in; the player may press them from here on.
    void untilButtons() { run(12.0 - engine::Engine::get().time()); }
    // Counts the six pieces of city 1, the city of the room chosen in SetUp.
    int piecesHeld() const {
        int n = 0;
        for (int p = 0; p < 6; ++p) n += PlayerData::mCollect[static_cast<size_t>(6 + p)];
        return n;
    }

    ui_settleMent* screen = nullptr;
    // Tells whether the screen still exists after a scene change.
    engine::Ref<ui_settleMent> ref;
};

// The coins are a flat 200 plus the bag's 20. The chips are 150 for each bingo: two on the first
// board give x300, one on the second x150, together 450. The 40 keys become 40 experience.
TEST_F(SettleFlowTest, AtBetOneTheWinningsCountUpFromZeroAfterTheFlight) {
    open({{0, 2}, {1, 1}}, UsedItem{{20}, 0});
    runUntil(kPanelAt + 0.1);
    EXPECT_TRUE(screen->node()->find("Panel/settlePanel")->activeSelf());
    // The labels have no "x" until their count-up runs, which tells the waiting state from a
    // counted zero.
    EXPECT_EQ(text("Panel/settlePanel/title/rewardgold/num"), "0");
    EXPECT_EQ(text("Panel/settlePanel/title/rewardchip/num"), "0");
    EXPECT_EQ(text("Panel/rightPanel/tier0/chipIcon/num"), "x300");
    EXPECT_EQ(text("Panel/rightPanel/tier1/chipIcon/num"), "x150");
    EXPECT_FALSE(screen->node()->find("Panel/rightPanel/tier2/chipIcon")->activeSelf());
    EXPECT_TRUE(screen->node()->find("Panel/rightPanel/tier2/NoneBingo")->activeSelf());

    // Tiers at +0.8 s start the flight; its count-ups run from +3.2 s for 1.5 s.
    runUntil(kPanelAt + 0.8 + 3.2 + 0.75);
    // Half of the 1.5 s has passed. Only the two end values are ruled out, so the test does not
    // depend on the exact curve of the count.
    const std::string halfway = text("Panel/settlePanel/title/rewardgold/num");
    EXPECT_NE(halfway, "x0");
    EXPECT_NE(halfway, "x220");
    runUntil(kPanelAt + 0.8 + 3.2 + 1.6);
    EXPECT_EQ(text("Panel/settlePanel/title/rewardgold/num"), "x220");
    EXPECT_EQ(text("Panel/settlePanel/title/rewardchip/num"), "x450");
    EXPECT_EQ(text("Panel/settlePanel/title/rewardexp/num"), "x40");

    // The buttons 3.8 s after the tiers, then 1.8 s, then 0.5 s of growth.
    runUntil(kPanelAt + 0.8 + 3.8 + 1.7);
    // 0.1 s before the growth begins the scale is still exactly 0; the next check comes 0.1 s
    // after it ends. At bet one the buttons are complete at about 9.93 s, inside the 12 s of
    // untilButtons.
    EXPECT_FLOAT_EQ(scaleOf("Panel/rightPanel/next_btn"), 0);
    runUntil(kPanelAt + 0.8 + 3.8 + 1.8 + 0.6);
    EXPECT_FLOAT_EQ(scaleOf("Panel/rightPanel/next_btn"), 1);
    EXPECT_FLOAT_EQ(scaleOf("Panel/rightPanel/ads_btn"), 1);
}

TEST_F(SettleFlowTest, AtBetThreeTheCountersStartAtAThird) {
    // Must be set before open, because the bet is read while the round is settled.
    Global::mRatioNum = 3;
    open({{0, 1}});
    runUntil(kPanelAt + 0.1);
    // The payout is 600 coins and 450 chips, but the counters first show the amounts before the
    // bet, 200 and 150, so that the multiplication can be seen.
    EXPECT_EQ(text("Panel/settlePanel/title/rewardgold/num"), "200");
    EXPECT_EQ(text("Panel/settlePanel/title/rewardchip/num"), "150");
    EXPECT_EQ(text("Panel/rightPanel/tier0/chipIcon/num"), "x150");
    // The tier multiplies first, 0.2 s after the tiers appear. The flight to the counters is 0.2 s
    // later than at bet one for this reason.
    runUntil(kPanelAt + 0.8 + 0.2 + 1.6);
    EXPECT_EQ(text("Panel/rightPanel/tier0/chipIcon/num"), "x450");
    auto* banner =
        screen->node()->find("Panel/spine/multiple")->getComponent<engine::SkeletonAnimation>();
    EXPECT_EQ(banner->currentAnimation(), "become3");
    runUntil(kPanelAt + 0.8 + 0.2 + 3.2 + 1.6);
    EXPECT_EQ(text("Panel/settlePanel/title/rewardgold/num"), "x600");
    EXPECT_EQ(text("Panel/settlePanel/title/rewardchip/num"), "x450");
}

TEST_F(SettleFlowTest, TheScreenShowsTheResultItWasHandedWhateverTheNextRoundsSetUp) {
    RoundResult result = RoundResult::ofCurrentRound(40, {{0, 1}}, false, false, {}, 0);
    // The bet is changed in the result alone. If the screen read the global bet anywhere, it would
    // pay 200 or leave the banner on another animation.
    result.bet = 3;
    // The player's next choice of bet and room must not change what this round shows or pays.
    Global::mRatioNum = 1;
    Global::mCurFightLevel = 0;
    // Read before openWith, since settling the result pays at once.
    const int32_t money = PlayerData::Money();
    openWith(result);
    EXPECT_EQ(PlayerData::Money() - money, 600);
    runUntil(kPanelAt + 0.8 + 0.2 + 1.6);
    EXPECT_EQ(text("Panel/rightPanel/tier0/chipIcon/num"), "x450");
    auto* banner =
        screen->node()->find("Panel/spine/multiple")->getComponent<engine::SkeletonAnimation>();
    EXPECT_EQ(banner->currentAnimation(), "become3");
    runUntil(kPanelAt + 0.8 + 0.2 + 3.2 + 1.6);
    EXPECT_EQ(text("Panel/settlePanel/title/rewardgold/num"), "x600");
}

// With nothing to count up, the button stage comes 2.0 s after the tiers instead of 3.8 s. The
// video button must stay at scale 0 even 3 s after Continue has grown, since there are no coins to
// double.
TEST_F(SettleFlowTest, WithoutWinningsOnlyContinueIsOffered) {
    open({{0, 0}});
    runUntil(kPanelAt + 0.8 + 2.0 + 1.8 - 0.05);
    EXPECT_FLOAT_EQ(scaleOf("Panel/rightPanel/next_btn"), 0);
    runUntil(kPanelAt + 0.8 + 2.0 + 1.8 + 0.6);
    EXPECT_FLOAT_EQ(scaleOf("Panel/rightPanel/next_btn"), 1);
    run(3);
    EXPECT_FLOAT_EQ(scaleOf("Panel/rightPanel/ads_btn"), 0);
    tapWhere("Panel/rightPanel/ads_btn");  // not shown, and nothing to double
    EXPECT_TRUE(ads->calls.empty() || ads->calls.back() != "showVideo");
    EXPECT_FALSE(screen->chestOpened());
}

TEST_F(SettleFlowTest, ContinueOpensTheChestFliesThePiecesAndReturnsToTheLobbyOnce) {
    // The pieces are granted while the screen opens, so the earlier count is needed to show that
    // neither the chest nor repeated taps add more.
    const int held = piecesHeld();
    open({{0, 1}}, UsedItem{{}, 3});
    EXPECT_EQ(piecesHeld(), held + 3) << "the pieces are granted with the winnings";
    untilButtons();
    // until the chest's pieces fly in, the slots show what the city held before the round
    EXPECT_EQ(text("Panel/collectBg/collect/slot0/Text"), "0/1");
    EXPECT_EQ(text("Panel/collectBg/collect/slot1/Text"), "0/2");
    // The position is noted while the button is in place: the panel slides away after the tap, and
    // later taps must still go to the same spot.
    const engine::Vec2 next =
        pointertest::screenCentre(screen->node()->find("Panel/rightPanel/next_btn"));
    tapNext();
    pointertest::tapNow(next);  // a second tap in the same frame
    EXPECT_TRUE(screen->chestOpened());
    EXPECT_EQ(piecesHeld(), held + 3);
    // Both taps fell on the button, but only the first may count and open the chest.
    EXPECT_EQ(eventCount("sumpage_next"), 1);
    run(1.5);
    EXPECT_FALSE(screen->node()->find("Panel/rightPanel")->activeSelf());
    EXPECT_TRUE(screen->node()->find("Panel/opbox/openboxspine")->activeSelf());
    run(2.2);  // the icons are out
    EXPECT_NE(screen->node()->find("Panel/rewarditemwithlight(Clone)"), nullptr);
    pointertest::tapNow(next);  // the buttons have slid away: a tap there leaves nothing twice
    run(3.2);                   // the slots show the new pieces
    // Three chests against needs of 1 and 2 fill the first two slots exactly.
    EXPECT_EQ(text("Panel/collectBg/collect/slot0/Text"), "1/1");
    EXPECT_EQ(text("Panel/collectBg/collect/slot1/Text"), "2/2");
    // 6.9 s after the tap the lobby must not be loading yet, so the player sees the filled slots
    // first; the next 1.6 s include the load.
    EXPECT_EQ(missionLoads, 0);
    run(1.6);
    EXPECT_EQ(missionLoads, 1);
    EXPECT_EQ(eventCount("tap_continue1"), 1);
    EXPECT_TRUE(Global::m_isFromSettle);
    EXPECT_EQ(savedImage().player.mCollect[6], 1);
    EXPECT_EQ(piecesHeld(), held + 3);
}

// Nothing has to fly, so the lobby loads within one step of the tap instead of after the chest's
// sequence.
TEST_F(SettleFlowTest, WithoutChestOrEventPieceContinueGoesStraightOn) {
    open({{0, 1}});
    untilButtons();
    tapNext();
    steps(1);
    EXPECT_EQ(missionLoads, 1);
    // Loading the scene destroys the screen, so only the Ref may be asked from here on.
    EXPECT_TRUE(screen == nullptr || !ref);
}

TEST_F(SettleFlowTest, AGrantedVideoDoublesTheCoinsThenOpensTheChest) {
    open({{0, 1}}, UsedItem{{}, 1});
    untilButtons();
    // Taken after the round's own grant, so the difference below is the doubling alone.
    const int32_t money = PlayerData::Money();
    PlayerData::WatchAdsGetDoubleChip = 3;
    tapVideo();
    EXPECT_EQ(eventCount("video_sumpage_tap"), 1);
    EXPECT_EQ(eventCount("tap_button1_doublecoin"), 1);
    EXPECT_EQ(eventCount("video_double"), 1);
    // The reward is reported before the close, as for a video watched to its end.
    ads->fireVideoRewarded();
    ads->fireVideoClosed();
    steps(1);
    ASSERT_NE(rewardWindow(), nullptr);
    // Key 11 is coins. Doubling adds the round's 200 once more, and the counter then runs from
    // x200 to x400.
    EXPECT_EQ(rewardWindow()->m_rewardDic.get(11), 200);
    EXPECT_EQ(PlayerData::Money(), money + 200);
    EXPECT_EQ(PlayerData::WatchAdsGetDoubleChip, 2);
    EXPECT_TRUE(screen->hasClickDouble);
    EXPECT_FALSE(screen->m_adsBtn->interactable);
    EXPECT_EQ(eventCount("video_sumpage_after"), 1);

    closeRewardWindow();  // the doubling effect starts as the window goes, 0.1 s ago
    // The count must still be running here, and the chest waits for it to finish.
    run(1.7 + 0.5);
    const std::string counting = text("Panel/settlePanel/title/rewardgold/num");
    EXPECT_NE(counting, "x400");
    EXPECT_FALSE(screen->chestOpened());
    run(1.0);
    EXPECT_EQ(text("Panel/settlePanel/title/rewardgold/num"), "x400");
    EXPECT_TRUE(screen->chestOpened());
    // After the doubling neither button may pay again or start a second chest; the balance and the
    // single lobby load below confirm it.
    tapVideo();
    tapNext();
    EXPECT_EQ(PlayerData::Money(), money + 200);
    run(9);
    EXPECT_EQ(missionLoads, 1);
}

// Whether the video fails, is not loaded or is used up for the day, the player gets a message, no
// coins and no loss of a doubling. The chest opens only once that message is closed, so the round
// can always be finished.
TEST_F(SettleFlowTest, ARefusedOrUnavailableVideoExplainsAndThenOpensTheChest) {
    struct Case {
        const char* name;
        int doublingsLeft;
        bool available;
        bool failWhileShowing;
    };
    for (const Case& c :
         {Case{"shown but failed", 3, true, true}, Case{"no video loaded", 3, false, false},
          Case{"no doubling left today", 0, true, false}}) {
        SCOPED_TRACE(c.name);
        // Each case starts from an empty engine at time 0, because untilButtons counts from there.
        // The scene, canvas, analytics object and ads state are set up again for the same reason.
        engine::Engine::reset();
        engine::SceneManager::clearForTests();
        missionLoads = 0;
        engine::SceneManager::registerScene("Mission", [this] { ++missionLoads; });
        canvasNode = engine::Node::create("Canvas");
        canvasNode->addComponent<engine::RectTransform>();
        canvasNode->addComponent<engine::Canvas>();
        AnalyticsEventSink::createSdkObject();
        AdsScript::resetForTests();
        ads->videoAvailable = c.available;
        PlayerData::WatchAdsGetDoubleChip = c.doublingsLeft;

        open({{0, 1}}, UsedItem{{}, 1});
        untilButtons();
        const int32_t money = PlayerData::Money();
        tapVideo();
        // Only a video that was started can fail while showing; in the other two cases the message
        // follows from the tap itself.
        if (c.failWhileShowing) ads->fireVideoShowFailed();
        steps(1);
        ASSERT_NE(messageBox(), nullptr);
        EXPECT_FALSE(screen->chestOpened());
        closeMessageBox();
        EXPECT_TRUE(screen->chestOpened());
        EXPECT_EQ(rewardWindow(), nullptr);
        EXPECT_EQ(PlayerData::Money(), money);
        EXPECT_EQ(PlayerData::WatchAdsGetDoubleChip, c.doublingsLeft);
        // A callback left registered could pay this round's doubling when a later video ends.
        EXPECT_TRUE(AdsScript::mVideoCallback.empty());
        run(10);
        EXPECT_EQ(missionLoads, 1);
    }
}

// For a player who may see the panel, Continue first offers the video and holds the chest back.
// Without coins won the same tap goes straight on.
TEST_F(SettleFlowTest, TheWatchAnAdPanelOffersADoublingOnlyForCoinsWon) {
    PlayerData::m_payCount = 0;  // never paid, first start more than a week ago
    ASSERT_TRUE(Global::CanShowAdsTipPanel());
    open({{0, 1}});
    untilButtons();
    tapNext();
    EXPECT_NE(screen->node()->find("UI_AdsTipPanel(Clone)"), nullptr);
    EXPECT_FALSE(screen->chestOpened());
    tapWhere("Panel/rightPanel/next_btn");  // a second tap opens no second panel
    // The children are counted because find would return one panel even if two had been opened.
    int panels = 0;
    for (engine::Node* ch : screen->node()->children())
        if (ch->name() == "UI_AdsTipPanel(Clone)") ++panels;
    EXPECT_EQ(panels, 1);

    // The second half needs a fresh engine at time 0 and a new canvas for its own screen.
    engine::Engine::reset();
    canvasNode = engine::Node::create("Canvas");
    canvasNode->addComponent<engine::RectTransform>();
    canvasNode->addComponent<engine::Canvas>();
    open({{0, 0}});  // nothing won: nothing to double
    untilButtons();
    tapNext();
    EXPECT_EQ(screen->node()->find("UI_AdsTipPanel(Clone)"), nullptr);
    // chestOpened reports that this stage was reached: it is true here although the round won no
    // chest.
    EXPECT_TRUE(screen->chestOpened());
}

// backMain clears all three tutorial flags and saves. Which of them were set decides the rest:
// only mTeachGame2 marks the first time after the tutorial, both send the other token, and neither
// sends no token but counts an ordinary round.
TEST_F(SettleFlowTest, TheReturnFinishesTheTutorialAndSavesIt) {
    struct Case {
        const char* name;
        bool teach, game2;
        std::string token;
        bool firstTimeAfterTeach;
    };
    for (const Case& c : {Case{"first game over", false, true, "tyxmhd", true},
                          Case{"tutorial rounds over", true, true, "wncqfo", false},
                          Case{"an ordinary round", false, false, "", false}}) {
        SCOPED_TRACE(c.name);
        // Without this, tokens sent by the previous case would be counted again.
        analytics->records.clear();
        PlayerData::mTeach = c.teach;
        PlayerData::mTeachGame2 = c.game2;
        PlayerData::mTeachGame4 = true;
        PlayerData::playAfterTeach2Count = 0;
        Global::mFirstTimeAfterTeach = false;
        // backMain needs no template, so a bare node with the component is enough.
        engine::Node* n = engine::Node::create("UI_SettleMent", canvasNode);
        n->addComponent<ui_settleMent>()->backMain();
        EXPECT_FALSE(PlayerData::mTeach);
        EXPECT_FALSE(PlayerData::mTeachGame2);
        EXPECT_FALSE(PlayerData::mTeachGame4);
        EXPECT_EQ(Global::mFirstTimeAfterTeach, c.firstTimeAfterTeach);
        // The count of rounds after the tutorial grows only when no tutorial ended with this one.
        EXPECT_EQ(PlayerData::playAfterTeach2Count, c.token.empty() ? 1 : 0);
        const auto sent = tokens();
        EXPECT_EQ(std::count(sent.begin(), sent.end(), c.token), c.token.empty() ? 0 : 1);
        // The saved image is checked as well as memory, or a restart could bring the finished
        // tutorial back.
        const SaveImage saved = savedImage();
        EXPECT_FALSE(saved.player.mTeachGame2);
        EXPECT_FALSE(saved.player.mTeach);
    }
}

// ---- what follows the chest ----

struct FollowCase {
    // The defaults describe a player for whom neither prompt applies and an interstitial is
    // allowed. Each case changes only what it is about, naming members in declaration order as
    // designated initializers require.
    const char* name;
    int level = 5;
    int oldPlayer = 2;
    int matchesToday = 2;
    int matchesTotal = 10;
    int bingos = 1;
    bool rateToday = false;
    int giftInterval = 0;
    int money = 100000;
    int daysSinceFirstStart = 10;
    bool removeAds = false;
    // expected
    const char* outcome = "back";  // "back", "rate", "coupon"
    bool interstitial = false;
};

class SettleFollowTest : public settletest::SettleFixture,
                         public ::testing::WithParamInterface<FollowCase> {};

// PopUpControl is called directly, on a screen without a template or a settled round. The rating
// and coupon services are replaced by stubs that note which was asked for and keep its exit
// callback.
TEST_P(SettleFollowTest, ChoosesWhatFollowsTheChest) {
    const FollowCase& c = GetParam();
    PlayerData::mLevel = c.level;
    PlayerData::isOldPlayer = c.oldPlayer;
    PlayerData::PlayMatchs = c.matchesToday;
    PlayerData::t_PlayMatchs = c.matchesTotal;
    PlayerData::noMoreRateToday = c.rateToday;
    PlayerData::m_settleGiftInterval = c.giftInterval;
    PlayerData::setMoney(c.money);
    // Chips and the item are plentiful in every case, so only the coins can make the player short.
    PlayerData::setChip(100000);
    PlayerData::mItemNum[5] = 3;
    PlayerData::isRemoveAds = c.removeAds;
    PlayerData::m_payCount = 0;
    PlayerData::m_firstLoginTime =
        engine::Clock::now() - engine::TimeSpan::fromDays(c.daysSinceFirstStart);
    std::string outcome;
    std::function<void()> exit;
    SettlementServices::showRatePrompt = [&](engine::Node*, bool, std::function<void()> onExit) {
        outcome = "rate";
        exit = std::move(onExit);
        return true;
    };
    SettlementServices::showCouponOffer = [&](int, int, std::function<void()> onClosed,
                                              std::function<void()>) {
        outcome = "coupon";
        exit = std::move(onClosed);
        return true;
    };
    engine::Node* n = engine::Node::create("UI_SettleMent", canvasNode);
    auto* s = n->addComponent<ui_settleMent>();
    // Normally set by setBaseBonus, which is not called here.
    s->mBingoNum = c.bingos;
    // Leaves only the ad calls made by PopUpControl to be searched below.
    ads->calls.clear();
    s->PopUpControl();
    // When no prompt was opened the screen must already be leaving; "nothing" marks a screen that
    // would be stuck.
    if (outcome.empty()) outcome = s->leaving() ? "back" : "nothing";
    EXPECT_EQ(outcome, c.outcome);
    const bool shown = std::count(ads->calls.begin(), ads->calls.end(), "showInterstitial") > 0;
    EXPECT_EQ(shown, c.interstitial);
    // An open prompt keeps the screen in place, and only its exit callback starts the return to
    // the lobby.
    if (exit) {
        EXPECT_FALSE(s->leaving());
        exit();
        EXPECT_TRUE(s->leaving());
    }
}

// Level 3 goes straight back even with five bingos, no coins and a due coupon. An early player
// with three rounds in total does too. After that four bingos ask for a rating, unless it was
// declined today. The third screen offers a coupon at 4999 coins but not at 100000. An
// interstitial remains for an even round, so 2 shows one and 3 does not, and only with more than
// three days since the first start and ads not removed.
INSTANTIATE_TEST_SUITE_P(
    Cases, SettleFollowTest,
    ::testing::Values(
        FollowCase{.name = "LevelThreeGoesStraightBack",
                   .level = 3,
                   .bingos = 5,
                   .giftInterval = 5,
                   .money = 0},
        FollowCase{.name = "AnEarlyPlayerNeedsMoreThanThreeRounds",
                   .oldPlayer = 1,
                   .matchesTotal = 3,
                   .bingos = 5},
        FollowCase{.name = "FourBingosAskForARating", .bingos = 4, .outcome = "rate"},
        FollowCase{.name = "NoRatingWhenDeclinedToday",
                   .bingos = 4,
                   .rateToday = true,
                   .interstitial = true},
        FollowCase{.name = "ThirdScreenOffersACouponWhenShort",
                   .giftInterval = 3,
                   .money = 4999,
                   .outcome = "coupon"},
        FollowCase{.name = "NoCouponWhenNothingIsShort", .giftInterval = 3, .interstitial = true},
        FollowCase{.name = "EvenRoundAfterThreeDaysShowsAnInterstitial", .interstitial = true},
        FollowCase{.name = "OddRoundShowsNone", .matchesToday = 3},
        FollowCase{.name = "NoneInTheFirstThreeDays", .daysSinceFirstStart = 3},
        FollowCase{.name = "NoneWithoutAds", .removeAds = true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SettleCouponTest, TheOfferFollowsTheSpending) {
    // Each pair of neighbours sits on both sides of a border: 99 cents spent still gives offer
    // 129, 100 gives 130. The next borders are 299, 598 and 1097.
    const std::pair<int, int> cases[] = {{0, 129},   {99, 129},   {100, 130},
                                         {298, 130}, {299, 131},  {597, 131},
                                         {598, 132}, {1096, 132}, {1097, 133}};
    for (auto [spent, offer] : cases)
        EXPECT_EQ(ui_settleMent::couponOfferFor(spent), offer) << spent << " cents";
}

}  // namespace

namespace {

class SettleCouponWindowTest : public settletest::SettleFixture {};

TEST_F(SettleCouponWindowTest, TheCouponWindowIsNamedByItsPriceAndLeadsBack) {
    int shownId = -1;
    std::function<void()> closed, taken;
    // The stub opens no window; it keeps the id and both callbacks so the test can play the
    // player's part.
    SettlementServices::showCouponOffer = [&](int id, int, std::function<void()> onClosed,
                                              std::function<void()> onTaken) {
        shownId = id;
        closed = std::move(onClosed);
        taken = std::move(onTaken);
        return true;
    };
    // Nothing spent selects offer 129, the first row of the table above.
    PlayerData::m_payCount = 0;
    engine::Node* n = engine::Node::create("UI_SettleMent", canvasNode);
    auto* s = n->addComponent<ui_settleMent>();
    s->PopGift();
    EXPECT_EQ(shownId, 129);
    const auto paramOf = [&](const std::string& name) {
        for (const auto& r : analytics->records)
            if (r.kind == "event" && r.name == name && !r.params.empty())
                return r.params.begin()->second;
        return std::string("<none>");
    };
    EXPECT_EQ(paramOf("autowindow_coupon_show"), "autowindow_coupon4.99_show");
    // Calling an empty std::function would throw, so the test stops here if none was handed over.
    ASSERT_TRUE(taken);
    taken();
    EXPECT_EQ(paramOf("autowindow_coupon_tap"), "autowindow_coupon4.99_tap");
    // Buying alone does not end the screen; it waits for the window to close.
    EXPECT_FALSE(s->leaving());
    closed();
    // A repeated close must not return to the lobby twice, so the event below is counted once.
    closed();
    EXPECT_TRUE(s->leaving());
    EXPECT_EQ(eventCount("tap_continue1"), 1);
}

}  // namespace

namespace {

// The game's own services: the shop's single-offer window and the event scheduler.
class SettleGameServicesTest : public settletest::SettleFixture {
  protected:
    void SetUp() override {
        SettleFixture::SetUp();
        installGameHooks();
    }
};

TEST_F(SettleGameServicesTest, TheCouponOfferOpensTheShopsOfferWindowAboveTheRound) {
    shopItem& coupon = GameData::mShopList.at(129);
    coupon.shopType = -1;  // a test row the central grant leaves alone: the window grants it
    // Two parallel lists: 300 of reward 11, the coins, and 40 of reward 12.
    coupon.rewardIds = {11, 12};
    coupon.rewardNums = {300, 40};
    zub::BroadcastCenter::registerBroadcast(Global::BUY_SUCCESS_NEW);
    // The offer's canvas must sort one above the round's, 4 over 3, or it would open behind the
    // results.
    canvasNode->getComponent<engine::Canvas>()->sortingOrder = 3;
    // With the third screen due and only 10 coins held, these values lead PopUpControl to the
    // coupon.
    PlayerData::mLevel = 5;
    PlayerData::PlayMatchs = 2;
    PlayerData::t_PlayMatchs = 10;
    PlayerData::m_settleGiftInterval = 3;
    PlayerData::setMoney(10);
    PlayerData::m_payCount = 0;
    engine::Node* n = engine::Node::create("UI_SettleMent", canvasNode);
    auto* s = n->addComponent<ui_settleMent>();
    // The lobby's load may delete the node, so the Ref has to be asked before the component
    // pointer is used at the end.
    engine::Ref<engine::Node> settle(n);
    s->PopUpControl();

    engine::Node* offer = engine::Node::findInScene("UI_CommonGiftWnd(Clone)");
    ASSERT_NE(offer, nullptr);
    auto* window = offer->getComponent<UI_CommonGiftWnd>();
    EXPECT_EQ(window->m_id, 129);
    EXPECT_EQ(offer->find("Canvas")->getComponent<engine::Canvas>()->sortingOrder, 4);
    // The interval starts again once a coupon has been offered, so the next screen does not offer
    // another.
    EXPECT_EQ(PlayerData::m_settleGiftInterval, 0);
    EXPECT_EQ(eventCount("autowindow_coupon_show"), 1);
    EXPECT_FALSE(s->leaving());

    steps(1);
    window->keyBuy();  // the gift box is still opening: nothing is sold yet
    EXPECT_EQ(PlayerData::m_payCount, 0);
    // These steps let the gift box finish opening, after which the same call buys.
    steps(45);
    window->keyBuy();
    // The payment is counted in cents, while the coins come from the window's own grant, exactly
    // once.
    EXPECT_EQ(PlayerData::m_payCount, 499);
    EXPECT_EQ(PlayerData::Money(), 10 + 300);
    EXPECT_EQ(eventCount("autowindow_coupon_tap"), 1);
    // The purchase opens a reward window, and the screen stays until that is closed.
    EXPECT_FALSE(s->leaving());
    closeRewardWindow();
    steps(45);
    // Once the lobby has loaded, the results screen is gone with its scene.
    EXPECT_TRUE(!settle || s->leaving());
    EXPECT_EQ(missionLoads, 1);
}

TEST_F(SettleGameServicesTest, TheEventItemFliesForTheSchedulersCurrentEvent) {
    auto ui = std::make_shared<ActiveEventsUIData>();
    ui->m_itemIcon = "Sprite/UI/Active/merry_item";
    // Registered under 3, the kind of the event added below; the scheduler's current event selects
    // this entry.
    GameData::mActiveEventUIData.add(3, ui);
    engine::Node* n = engine::Node::create("UI_SettleMent", canvasNode);
    auto* s = n->addComponent<ui_settleMent>();
    s->setBaseBonus(3, {{0, 1}}, false, false, {}, 4);
    EXPECT_TRUE(s->GetFlyActivity().empty());  // no event open

    ActiveEventManager::addActiveEvent(3, ActiveEvent(1, 3, 4, Open_Time, true, 10, 3));
    ActiveEventManager::curActive = 3;
    const std::vector<FlyPropData> list = s->GetFlyActivity();
    // Cleared before the assertion, which ends the test if it fails and would leave the event on
    // for later tests.
    ActiveEventManager::clear();
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0].iconPath, "Sprite/UI/Active/merry_item");
    EXPECT_EQ(list[0].num, 4);
    EXPECT_FLOAT_EQ(list[0].sizeDetail, 0.6f);
}

}  // namespace

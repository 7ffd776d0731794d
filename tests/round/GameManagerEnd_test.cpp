// The end of a round: what the end sequence decides by mode and missed daubs and when, the
// perfect badge, what the settlement is handed, the play counts, and the pause panel's continue
// and quit.

#include "engine/anim/SkeletonAnimation.h"
#include "engine/base/Files.h"
#include "engine/base/Resources.h"
#include "engine/tween/NodeTweens.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "rewards/ui_settleMent.h"
#include "round/RoundFixture.h"
#include "shop/UI_GiftPanel.h"
#include "support/PointerTap.h"
#include "support/TempDir.h"

namespace {

// Reads the chip count back from the save file on disk, not from memory, so a test can tell a
// saved payment from one that was only made. A missing file or one that does not parse gives -1,
// which no real chip count equals.
int savedChips() {
    SaveImage image;
    // Sized before the parse, six entries for each level. The clamp matters because a negative
    // mMaxLevel cast to size_t would ask for an enormous vector.
    image.player.mItemGetTime.assign(static_cast<size_t>(std::max(0, Global::mMaxLevel)) * 6, 0);
    auto bytes = engine::Files::readAll(PlayerData::savePath());
    return bytes && PlayerData::parseSave(*bytes, image) ? image.player.mChip.get() : -1;
}

// Serves as both probe and accessor: null means that the results screen is not open, whether the
// canvas, the cloned window or its component is what is absent.
ui_settleMent* openSettlement() {
    engine::Node* canvas = engine::Node::findInScene("Canvas");
    engine::Node* screen = canvas ? canvas->find("UI_SettleMent(Clone)") : nullptr;
    return screen ? screen->getComponent<ui_settleMent>() : nullptr;
}

// Fixture for the end of a round. Tests bring a round to a known state with play(),
// bingoOnCardZero() and miss(), start the end, and then look for the settlement or the offer by
// searching the scene.
class RoundEndTest : public RoundTest {
  protected:
    void SetUp() override {
        RoundTest::SetUp();
        noRivals();
        // Leaving a round asks for this scene by name. The empty builder gives the request a
        // target without constructing a lobby, and the tests then read only pendingScene().
        engine::SceneManager::registerScene("Mission", [] {});
    }

    // A running round whose balls come only when the test calls them.
    void play(int cards, int room = 0, GameMode mode = GameMode_normal) {
        // A fatal assertion in a helper returns from the helper alone, so the calling test goes on
        // even when the round could not be entered.
        ASSERT_NE(enterRound(cards, room, mode), nullptr);
        skipReady();
        // Timer and interval are raised together, which puts the next automatic ball far beyond
        // the few seconds that a test runs.
        gm->mTime = gm->mTimeCount = 1000;
    }

    // Looks from card 1 upwards, since card 0 is the one the helpers work on. In a round with one
    // card the loop has no turns and the answer is false.
    bool onOtherCard(int n) const {
        for (int k = 1; k < static_cast<int>(gm->mCards.size()); ++k)
            for (int c = 0; c < 25; ++c)
                if (gm->mCards[static_cast<size_t>(k)].card.numbers[static_cast<size_t>(c)] == n)
                    return true;
        return false;
    }

    // Calls numbers of card 0 that no other card holds and leaves them undaubed.
    void miss(int count) {
        // Walks the cells column by column: c = 7 is column 1, row 2. If too few numbers qualify,
        // it stops short without failing, so a caller that depends on the count has to check it.
        for (int c = 0; c < 25 && count > 0; ++c) {
            // Cell 12 is column 2, row 2, the centre, which has no number to call.
            if (c == 12) continue;
            const int n = number(0, c / 5, c % 5);
            // A number that another card also holds would leave a second undaubed cell there and
            // spoil the count. One that was already called is passed by, so a bingo made earlier
            // does not use up the requested misses.
            if (onOtherCard(n) || gm->isCalled(n)) continue;
            call(n);
            --count;
        }
    }

    // Calls and daubs card 0's first column, wherever its numbers stand: one bingo.
    void bingoOnCardZero() {
        // Card 0's column 0, rows 0 to 4. Calling five numbers can also touch other cards, so the
        // inner loops daub each match there too; otherwise the bingo would bring missed daubs with
        // it and the round could not be perfect.
        for (int r = 0; r < 5; ++r) {
            const int n = number(0, 0, r);
            // A number may have been called earlier in the round; then only the daubing is left to
            // do.
            if (!gm->isCalled(n)) call(n);
            for (int k = 0; k < static_cast<int>(gm->mCards.size()); ++k)
                for (int c = 0; c < 25; ++c)
                    if (number(k, c / 5, c % 5) == n && !daubed(k, c / 5, c % 5))
                        daub(k, c / 5, c % 5);
        }
        run(2.5);  // the claim and its cover
    }

    // Seconds from the start of the end sequence until the settlement or the daub-alert offer
    // opens (-1: neither in 8 s).
    double secondsToNextScreen() {
        // Advances one frame at a time and looks after each, so the result is exact to a frame.
        // With 64 frames to the second, 4 s is frame 256 and 4.5 s is frame 288.
        gm->mPause = true;
        gm->startExitAnima();
        badgeSeen = false;
        engine::Node* badge = gm->node()->find("img_perefectdaub");
        for (int i = 1; i <= 8 * 64; ++i) {
            steps(1);
            // Latched on each frame because the badge is hidden again before the results open; a
            // look after the loop would miss it.
            badgeSeen = badgeSeen || badge->activeSelf();
            if (openSettlement() || offer()) return i * kDt;
        }
        return -1;
    }
    // Null while the offer is not open, so it answers both whether the offer is there and which
    // one it is.
    static UI_GiftPanel* offer() {
        engine::Node* n = engine::Node::findInScene("UI_GiftPanel(Clone)");
        return n ? n->getComponent<UI_GiftPanel>() : nullptr;
    }
    // Result of the latest secondsToNextScreen() call, which clears it before stepping.
    bool badgeSeen = false;
};

// The table changes one condition at a time. The badge needs a bingo and no missed daub. The offer
// needs three missed daubs, the alert off, no purchase today, and normal or treasure 2 mode; two
// misses are not enough. Treasure 1, 3 and 4 go to the results after 1.5 s.
TEST_F(RoundEndTest, TheEndDecisionByModeAndMissedDaubs) {
    struct Case {
        const char* name;
        int room;
        GameMode mode;
        int missed;
        bool alertOn, boughtToday, bingo;
        bool badge, offer;
        double nextScreenAt;
    };
    // The settlement opens 4 s after the start; the offer, when due, at 4.5 s instead.
    const Case cases[] = {
        {"perfect", 0, GameMode_normal, 0, false, false, true, true, false, 4.0},
        {"nothing missed, no bingo", 0, GameMode_normal, 0, false, false, false, false, false, 4.0},
        {"two missed", 0, GameMode_normal, 2, false, false, true, false, false, 4.0},
        {"three missed", 0, GameMode_normal, 3, false, false, false, false, true, 4.5},
        {"three missed, alert on", 0, GameMode_normal, 3, true, false, false, false, false, 4.0},
        {"three missed, bought today", 0, GameMode_normal, 3, false, true, false, false, false,
         4.0},
        {"treasure 2 like normal", 2, GameMode_treasure2, 3, false, false, false, false, true, 4.5},
        {"treasure 1", 1, GameMode_treasure1, 3, false, false, false, false, false, 1.5},
        {"treasure 3", 102, GameMode_treasure3, 3, false, false, false, false, false, 1.5},
        {"treasure 4", 103, GameMode_treasure4, 3, false, false, false, false, false, 1.5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case ends with a settlement open, and one left in the scene would end the next
        // case's timing on its first frame.
        newWorld();
        noRivals();
        PlayerData::buyTipsToday = c.boughtToday;
        play(2, c.room, c.mode);
        // The bingo has to come before the misses. miss() starts in column 0 as well, so in the
        // other order its numbers would be daubed by the bingo and the missed count would fall.
        if (c.bingo) bingoOnCardZero();
        miss(c.missed);
        // Confirms that miss() found enough numbers, so a wrong end decision is not blamed on a
        // badly prepared round.
        ASSERT_EQ(gm->getMissClickNum(), c.missed);
        // The player's setting and the round's own flag are switched together, after play() has
        // already started the round.
        PlayerData::isOpenTip = c.alertOn;
        gm->misUseTips = c.alertOn;
        // A baseline, so the check below counts just this case's hand-over.
        const int handed = eventCount("bingo_num");
        // An exact comparison works here because multiples of 1/64 have no rounding error in a
        // double.
        EXPECT_DOUBLE_EQ(secondsToNextScreen(), c.nextScreenAt);
        EXPECT_EQ(offer() != nullptr, c.offer);
        EXPECT_EQ(badgeSeen, c.badge);
        if (UI_GiftPanel* o = offer()) {
            EXPECT_EQ(o->m_shopId, GameManager::kDaubAlertOffer);
            // The offer holds the results back; the two are not open together.
            EXPECT_EQ(openSettlement(), nullptr);
            o->keyExit();  // closed without buying: the results follow
            run(1.1);
        }
        // Both routes, straight to the results or through a closed offer, must arrive at one
        // settlement and one hand-over.
        EXPECT_NE(openSettlement(), nullptr);
        EXPECT_EQ(eventCount("bingo_num"), handed + 1);
    }
    // Static player state outlives the test, so the value from the table is put back for whatever
    // runs next.
    PlayerData::buyTipsToday = false;
}

TEST_F(RoundEndTest, APerfectRoundShowsTheBadgeAndHidesItBeforeTheResults) {
    play(1);
    bingoOnCardZero();
    gm->startExitAnima();
    run(0.6);
    engine::Node* badge = gm->node()->find("img_perefectdaub");
    ASSERT_TRUE(badge->activeSelf());
    EXPECT_FLOAT_EQ(engine::RectTransform::of(badge)->anchoredPosition().y, -101);
    // This brings the clock to 3.6 s after the start, still ahead of the 4 s at which the
    // settlement opens, so the badge is seen to go first.
    run(3);
    EXPECT_FALSE(badge->activeSelf());
}

TEST_F(RoundEndTest, TheSettlementIsHandedTheRoundsResults) {
    play(2);
    bingoOnCardZero();
    gm->mDoubleExp = true;
    gm->mDoubleMoney = true;
    // Two coin amounts and two boxes, all different from default values, so a field that was not
    // passed on shows up.
    gm->usedItemBouns = UsedItem{{30, 45}, 2};
    gm->ActionPuzzleCount = 3;
    const int daubs = gm->mKeyNum;
    // Five daubs come from the column itself, and more if card 1 shares any of its numbers, hence
    // a lower bound and not an exact count.
    ASSERT_GE(daubs, 5);
    gm->showSettle();
    ui_settleMent* s = openSettlement();
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->mExpNonus, 2 * daubs) << "daubs are the experience, doubled";
    EXPECT_EQ(s->mBingoNum, 1);
    EXPECT_TRUE(s->isDoubleMoney);
    EXPECT_EQ(s->itemBouns.usedMoneyBouns, (std::vector<int32_t>{30, 45}));
    EXPECT_EQ(s->itemBouns.boxCount, 2);
    EXPECT_EQ(s->ActivityPuzzleCount, 3);
    gm->showSettle();
    EXPECT_EQ(eventCount("bingo_num"), 1) << "one hand-over";
}

// With both doublings on, swapped flags would go unnoticed. Turning on one at a time shows that
// experience follows mDoubleExp and money follows mDoubleMoney.
TEST_F(RoundEndTest, EachDoublingIsHandedOverOnItsOwn) {
    struct Case {
        bool exp, money;
    };
    for (const Case c : {Case{true, false}, Case{false, true}}) {
        newWorld();
        play(1);
        call(number(0, 0, 0));
        daub(0, 0, 0);
        gm->mDoubleExp = c.exp;
        gm->mDoubleMoney = c.money;
        const int daubs = gm->mKeyNum;
        // With no daubs, doubled and plain experience would both be 0 and the check below would
        // prove nothing.
        ASSERT_GE(daubs, 1);
        gm->showSettle();
        ui_settleMent* s = openSettlement();
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(s->mExpNonus, (c.exp ? 2 : 1) * daubs) << c.exp << c.money;
        EXPECT_EQ(s->isDoubleMoney, c.money) << c.exp << c.money;
    }
}

// A results screen that cannot be built still pays the round, once and saved, and the game
// returns to the lobby.
TEST_F(RoundEndTest, WithoutItsScreenTheRoundIsStillPaidAndSaved) {
    play(1);
    bingoOnCardZero();
    const int chips = PlayerData::Chip(), money = PlayerData::Money();
    const int saves = PlayerData::saveCount();
    TempDir empty;  // the data folder no longer has the results template
    engine::Resources::setDataDir(empty.path());
    // A template cached by an earlier test would let the screen be built after all, so the cache
    // is emptied once the folder has changed.
    engine::Templates::clearCache();
    gm->showSettle();
    // The real folder is restored before the first check, and the cache is emptied again so that
    // nothing remembered from the empty folder reaches later tests.
    engine::Resources::setDataDir(BINGO_DATA_DIR);
    engine::Templates::clearCache();
    EXPECT_EQ(openSettlement(), nullptr);
    EXPECT_GT(PlayerData::Chip(), chips) << "the line's chips";
    EXPECT_GT(PlayerData::Money(), money) << "the room's coins";
    EXPECT_GT(PlayerData::saveCount(), saves);
    // The file must already hold the new chips; a payment made only in memory would differ here.
    EXPECT_EQ(savedChips(), PlayerData::Chip());
    EXPECT_EQ(engine::SceneManager::pendingScene(), "Mission");
    gm->showSettle();
    EXPECT_EQ(savedChips(), PlayerData::Chip()) << "paid once";
}

// A normal round raises the room's own count, a treasure round raises the count kept by room and
// mode, and featured room 102 raises neither.
TEST_F(RoundEndTest, ThePlayCountsByModeAndRoom) {
    struct Case {
        int room;
        GameMode mode;
        int normalDelta, modeDelta;
    };
    const Case cases[] = {
        {1, GameMode_normal, 1, 0},
        {1, GameMode_treasure1, 0, 1},
        {102, GameMode_treasure3, 0, 0},  // featured rooms keep no treasure count
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.room);
        newWorld();
        noRivals();
        play(1, c.room, c.mode);
        // Featured room numbers can lie past the end of this vector, so the index is checked first
        // and such a room reads as 0.
        const int normalBefore = c.room < static_cast<int>(PlayerData::playCustomsPassCount.size())
                                     ? PlayerData::playCustomsPassCount[static_cast<size_t>(c.room)]
                                     : 0;
        // Looks the count up afresh at each call, so the same lambda gives the value before and
        // after the settlement. A room out of range or a mode without an entry counts as 0.
        auto modeCount = [&] {
            auto& m = PlayerData::playNewModePassCount;
            if (c.room >= static_cast<int>(m.size())) return 0;
            const int32_t* n = m[static_cast<size_t>(c.room)].find(c.mode);
            return n ? *n : 0;
        };
        const int modeBefore = modeCount();
        const int completeBefore = PlayerData::m_completeGameNum;
        gm->showSettle();
        if (c.room < static_cast<int>(PlayerData::playCustomsPassCount.size())) {
            EXPECT_EQ(PlayerData::playCustomsPassCount[static_cast<size_t>(c.room)],
                      normalBefore + c.normalDelta);
        }
        EXPECT_EQ(modeCount(), modeBefore + c.modeDelta);
        // The stored number flips between 0 and 1 with each completed round: 0 becomes 1, and 1
        // becomes 0.
        EXPECT_EQ(PlayerData::m_completeGameNum, 1 - completeBefore);
    }
}

// From 0, three rounds give 1, 0, 1. A running total would end at 3. The default of -1 in the last
// check tells a setting that was never written from a stored value.
TEST_F(RoundEndTest, CompletedRoundsAlternateTheStoredCount) {
    PlayerData::m_completeGameNum = 0;
    for (int i = 0; i < 3; ++i) {
        newWorld();
        noRivals();
        play(1);
        gm->showSettle();
    }
    EXPECT_EQ(PlayerData::m_completeGameNum, 1);
    EXPECT_EQ(engine::Settings::getInt("completeGameNum", -1), 1);
}

TEST_F(RoundEndTest, QuittingDuringTheEndSequenceLeavesOnceWithoutResults) {
    play(2);
    // Three misses put the round on its way to the offer at 4.5 s, so quitting at 2 s interrupts a
    // sequence that still has a screen to open.
    miss(3);
    const int played = PlayerData::playCustomsPassCount[0];
    const int complete = PlayerData::m_completeGameNum;
    gm->mPause = true;
    gm->startExitAnima();
    run(2);
    gm->keyBack();
    // The repeated press must not be counted as a second exit.
    gm->keyBack();
    EXPECT_EQ(engine::SceneManager::pendingScene(), "Mission");
    // The round's own timers would settle now; leaving wins.
    gm->showSettle();
    EXPECT_EQ(openSettlement(), nullptr);
    EXPECT_EQ(eventCount("count_tap_exit"), 1);
    EXPECT_EQ(eventCount("bingo_num"), 0);
    // A round that was left is not a completed one: neither the room's play count nor the
    // alternating count may move.
    EXPECT_EQ(PlayerData::playCustomsPassCount[0], played);
    EXPECT_EQ(PlayerData::m_completeGameNum, complete);
}

// The opposite order to the test above: once the results are open, the back key neither records an
// exit nor asks for the lobby.
TEST_F(RoundEndTest, ARoundThatWasSettledIsNotLeftAgain) {
    play(1);
    gm->showSettle();
    gm->keyBack();
    EXPECT_EQ(eventCount("count_tap_exit"), 0);
    EXPECT_NE(engine::SceneManager::pendingScene(), "Mission");
}

TEST_F(RoundEndTest, ThePausePanelHoldsTheEndBarAndContinueResumesIt) {
    play(1);
    // With the count at 0, checkGameOver() starts the closing bar, which is what the pause has to
    // hold.
    Global::mBingoCount = 0;
    gm->checkGameOver();
    run(1);
    auto* bar = gm->overProgress.get();
    ASSERT_TRUE(bar->node()->activeSelf());
    auto* end = gm->node()->find("end_anima")->getComponent<engine::SkeletonAnimation>();
    // Kept so the test can show that continuing restores the former speed and not some fixed one.
    const float scale = end->timeScale;

    ASSERT_TRUE(pointertest::tap(gm->node(), "btnOption"));
    engine::Node* panel = gm->mPausePanel.get();
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(gm->mPause);
    EXPECT_FALSE(panel->find("bg/btn_rate")->activeSelf());
    EXPECT_TRUE(panel->find("bg/buttonQuit")->activeSelf());
    const float held = bar->value;
    EXPECT_FLOAT_EQ(end->timeScale, 0);
    pointertest::tapWhere(
        gm->node()->find("btnOption"));  // a second press while paused does nothing
    run(5);
    // Five seconds have passed with the panel open, and the bar has not moved from where the pause
    // caught it.
    EXPECT_FLOAT_EQ(bar->value, held);
    EXPECT_EQ(openSettlement(), nullptr);

    ASSERT_TRUE(pointertest::tap(panel, "bg/buttonContinue"));
    run(0.3);
    EXPECT_TRUE(gm->mPause) << "the panel is still closing";
    // Now 0.45 s after the press: the pause is lifted somewhere between 0.3 s and here, together
    // with the panel's removal.
    run(0.15);
    EXPECT_FALSE(gm->mPause);
    EXPECT_FLOAT_EQ(end->timeScale, scale);
    EXPECT_EQ(gm->mPausePanel.get(), nullptr);
    run(0.5);
    EXPECT_GT(bar->value, held);
    // Leaves time for the whole bar and then for the 4 s end sequence, with about two seconds to
    // spare.
    run(gm->gameOverDelayTime + 6);
    EXPECT_NE(openSettlement(), nullptr);
}

TEST_F(RoundEndTest, QuitFromThePausePanelLeavesWithoutResults) {
    play(2);
    ASSERT_TRUE(pointertest::tap(gm->node(), "btnOption"));
    ASSERT_TRUE(pointertest::tap(gm->mPausePanel.get(), "bg/buttonQuit"));
    EXPECT_EQ(engine::SceneManager::pendingScene(), "Mission");
    EXPECT_EQ(eventCount("count_tap_exit"), 1);
    EXPECT_EQ(openSettlement(), nullptr);
}

TEST_F(RoundEndTest, TheHelpMessageShowsOverThePausePanelAndBringsItBack) {
    play(1);
    engine::Node* message = gm->mMessage.get();
    ASSERT_NE(message, nullptr);
    // Opened directly first, with no pause panel to return to; the second half opens it from the
    // panel and expects the panel back.
    gm->keyShowMessage();
    run(0.6);
    EXPECT_TRUE(message->activeSelf());
    ASSERT_TRUE(pointertest::tap(message, "bg/btnClose"));
    run(0.6);
    EXPECT_FALSE(message->activeSelf()) << "closed without a pause panel: only the message hides";

    ASSERT_TRUE(pointertest::tap(gm->node(), "btnOption"));
    engine::Node* panel = gm->mPausePanel.get();
    run(0.5);
    ASSERT_TRUE(pointertest::tap(panel, "bg/btnHelp"));
    // The panel gives way as soon as help is pressed, but is only hidden: the same node is active
    // again after the message closes.
    EXPECT_FALSE(panel->activeSelf());
    run(0.6);
    ASSERT_TRUE(pointertest::tap(message, "bg/btnClose"));
    run(0.6);
    EXPECT_TRUE(panel->activeSelf());
    EXPECT_FALSE(message->activeSelf());
}

// A cover that is destroyed or stopped before its animation ends, and a shake that was killed
// or whose card is gone, no longer hold the round.
TEST_F(RoundEndTest, TheWaitsEndWhenWhatTheyWaitForIsGone) {
    play(1);
    bingoOnCardZero();
    engine::Node* card = gm->cardNode(0);
    engine::Node* stuck = engine::Node::create("stuck cover");
    gm->m_boardWithBingoEffect.emplace_back(stuck, card);
    // Destroyed after it was entered in the list, so the entry refers to a node that no longer
    // exists.
    stuck->destroy();
    engine::Node* stopped = engine::Templates::clone(card->find("bingoMask"), card->parent());
    stopped->setActive(true);
    // Without a track the animation can never report its end, although the cover is still active.
    stopped->find("Image")->getComponent<engine::SkeletonAnimation>()->clearTracks();
    gm->m_boardWithBingoEffect.emplace_back(stopped, card);
    engine::Sequence killed = engine::Tweens::sequence();
    killed.append(engine::Tweens::rotateZ(card, 5, 100));
    gm->m_boardWithShakeTweener.emplace_back(card, killed);
    // Killed before completing, so a wait for completion alone would go on for good.
    killed.kill();
    engine::Node* gone = engine::Node::create("gone card");
    engine::Sequence endless = engine::Tweens::sequence();
    // An endless sequence on a node that is then destroyed: it has no natural end, so the missing
    // card must release the wait.
    endless.append(engine::Tweens::rotateZ(gone, 5, 1)).setLoops(-1);
    gm->m_boardWithShakeTweener.emplace_back(gone, endless);
    gone->destroy();
    gm->mPause = true;
    gm->startRoutine(gm->checkToSettProgram());
    run(10);
    // Both lists must be emptied of the four planted entries before the settlement can open.
    EXPECT_TRUE(gm->m_boardWithBingoEffect.empty());
    EXPECT_TRUE(gm->m_boardWithShakeTweener.empty());
    EXPECT_NE(openSettlement(), nullptr);
}

}  // namespace

namespace {

// The daub alert bought from the offer: the results wait until its reward window is collected.
TEST_F(RoundEndTest, ABoughtDaubAlertShowsItsRewardBeforeTheResults) {
    play(2);
    miss(3);
    const int tips = PlayerData::mTipTimes;
    EXPECT_DOUBLE_EQ(secondsToNextScreen(), 4.5);
    UI_GiftPanel* o = offer();
    ASSERT_NE(o, nullptr);
    run(0.5);  // the window pops in
    ASSERT_TRUE(pointertest::tap(o->node(), "Panel/Bg/buyBtn"));
    run(0.2);
    EXPECT_EQ(offer(), nullptr);
    EXPECT_GT(PlayerData::mTipTimes, tips) << "the daub alerts were granted";
    engine::Node* reward = engine::Node::findInScene("UI_Window(Clone)");
    ASSERT_NE(reward, nullptr);
    // Three seconds is well beyond the 1.1 s that suffices after an offer closed without buying,
    // so only the uncollected reward can be holding the results.
    run(3);
    EXPECT_EQ(openSettlement(), nullptr) << "the results wait for the reward window";
    ASSERT_TRUE(pointertest::tap(reward, "Button"));
    // Together with the next wait this brackets the opening: not yet at 0.4 s after collecting,
    // open by 0.6 s.
    run(0.4);
    EXPECT_EQ(openSettlement(), nullptr);
    run(0.2);
    EXPECT_NE(openSettlement(), nullptr);
}

}  // namespace

// The lobby map on its real scene and the shipped configuration: entry branches, backup turns,
// countdown texts, the title bar, star claims and the building celebration.

#include <limits>
#include <string>

#include "LobbyFixture.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/scene/Input.h"
#include "engine/scene/Screen.h"
#include "engine/tween/Tween.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "events/ActiveEventManager.h"
#include "events/UI_PassBundle.h"
#include "rewards/UI_GeneralRewardWindow.h"
#include "shop/ui_shopAllItem.h"
#include "support/LogCapture.h"
#include "support/PointerTap.h"

namespace {

// The 24.0 turns the sum into floating point before it grows. For example, span(2, 3, 4) is (51 *
// 60 + 4) * 60 = 183840 seconds.
engine::TimeSpan span(int days, int hours, int minutes, int seconds = 0) {
    return engine::TimeSpan::fromSeconds(((days * 24.0 + hours) * 60 + minutes) * 60 + seconds);
}

// Pieces that complete city c at its current star level.
void completeCity(int c) {
    // The row is the one for the star the city is working on, so the star level has to be set
    // before this is called. The city's six slots start at c * 6 (city 1 owns 6 to 11), and their
    // earlier counts are overwritten.
    const auto& rows = GameData::mCollectReward.at(c);
    const auto& row = *rows[static_cast<size_t>(LevelManager::getCollectLevel(c))];
    for (int k = 0; k < 6; ++k)
        PlayerData::mCollect[static_cast<size_t>(c * 6 + k)] =
            row.m_condition[static_cast<size_t>(k)];
}

}  // namespace

// Days and hours are left out when they are zero, even in the middle: one day and five minutes
// give "01d:05m". Minutes are always shown, and seconds are cut off, not rounded, so 45 minutes 59
// seconds is "45m".
TEST(MissionViewCountdown, ShowsDaysAndHoursOnlyWhenAboveZeroAndNeverSeconds) {
    const std::pair<engine::TimeSpan, const char*> cases[] = {
        {span(2, 3, 4), "02d:03h:04m"},
        {span(0, 1, 0), "01h:00m"},
        {span(0, 0, 0), "00m"},
        {span(0, 0, 9), "09m"},
        {span(1, 0, 5), "01d:05m"},
        {span(0, 0, 45, 59), "45m"},
        {span(12, 10, 30), "12d:10h:30m"},
    };
    // The builder starts with old text to show that flushTime() replaces its content instead of
    // appending. Reusing it over the cases checks the same for a longer text followed by a shorter
    // one.
    std::string builder = "left over";
    for (const auto& [remaining, expected] : cases) {
        EXPECT_EQ(MissionView::flushTime(remaining, builder), expected);
        EXPECT_EQ(builder, expected);
    }
}

// takeBackupTurn() answers with the flag as it was and leaves it set. Starting from false, the
// first entry therefore gets false and the later ones true.
TEST(MissionViewBackup, TheFirstEntryOfARunUploadsOnlyWhenTheAccountAskedForIt) {
    struct Case {
        bool flagAtStart;
        std::vector<bool> uploads;  // over successive entries
    };
    const Case cases[] = {
        {false, {false, true, true}},
        {true, {true, true, true}},
    };
    for (const Case& c : cases) {
        Global::needBackUpRecord = c.flagAtStart;
        for (size_t i = 0; i < c.uploads.size(); ++i)
            EXPECT_EQ(MissionView::takeBackupTurn(), c.uploads[i]) << "entry " << i;
        EXPECT_TRUE(Global::needBackUpRecord);
    }
    // The flag is global and both cases leave it on, so it is cleared for the tests that follow.
    Global::needBackUpRecord = false;
}

// A need of zero must not lead to a division, whatever the amount. Percentages are cut, not
// rounded: 2 of 3 is 66.67 and shows as "66%".
TEST(MissionViewPercent, NothingToMeasureAgainstShowsZeroPercent) {
    EXPECT_EQ(MissionView::percentText(5, 0), "0%");
    EXPECT_EQ(MissionView::percentText(0, 0), "0%");
    EXPECT_EQ(MissionView::fraction(5, 0), 0.0f);
    EXPECT_EQ(MissionView::percentText(2, 3), "66%");
    EXPECT_EQ(MissionView::percentText(30, 30), "100%");
}

class MissionViewTest : public LobbyTest {};

// Ten slots at the int32 maximum add up to 21474836470, far beyond 32 bits, so the sum has to be
// made in 64 bits from the first addition.
TEST_F(MissionViewTest, TitleBarSumsHugeStocksWithoutOverflow) {
    PlayerData::mItemNum.fill(std::numeric_limits<int32_t>::max());
    const auto bar = MissionView::titleBar();
    EXPECT_EQ(bar.itemSum, int64_t{10} * std::numeric_limits<int32_t>::max());
}

// Level 1 needs 50 experience, so 49 fills 0.98 of the bar; level 3 needs 150, so 100 fills two
// thirds. The fill keeps its fraction while the text drops it.
TEST_F(MissionViewTest, TitleBarFillAndTextFollowTheLevelsExperience) {
    struct Case {
        int level, exp;
        float fill;
        const char* percent;
    };
    const Case cases[] = {{1, 0, 0.0f, "0%"}, {1, 49, 0.98f, "98%"}, {3, 100, 0.6667f, "66%"}};
    for (const Case& c : cases) {
        PlayerData::mLevel = c.level;
        PlayerData::setExp(c.exp);
        const auto bar = MissionView::titleBar();
        EXPECT_NEAR(bar.expFill, c.fill, 1e-3) << c.level << "/" << c.exp;
        EXPECT_EQ(bar.expPercent, c.percent);
        EXPECT_EQ(bar.levelText, std::to_string(c.level));
    }
    // At level 0 there is no need to measure against, so 10 points of experience still give an
    // empty bar.
    PlayerData::mLevel = 0;
    PlayerData::setExp(10);
    EXPECT_EQ(MissionView::titleBar().expPercent, "0%");
    EXPECT_EQ(MissionView::titleBar().expFill, 0.0f);
}

TEST_F(MissionViewTest, TheTitleBarShowsCurrenciesLevelAndAvatar) {
    returningPlayer(3);
    PlayerData::setExp(100);
    PlayerData::setMoney(12345);
    PlayerData::setChip(678);
    // All slots are cleared first, so that the total in the bar can only be 4 + 2 = 6 and the
    // single entry of item 3 shows its own 4.
    PlayerData::mItemNum.fill(0);
    PlayerData::mItemNum[3] = 4;
    PlayerData::mItemNum[9] = 2;
    ASSERT_NE(enterLobby(), nullptr);
    EXPECT_EQ(textAt("UI_Choose/Title/moneyBg/Text"), "12345");
    EXPECT_EQ(textAt("UI_Choose/Title/chipBg/Text"), "678");
    EXPECT_EQ(textAt("UI_Choose/Title/itemBg/Text"), "6");
    EXPECT_EQ(textAt("UI_Choose/Title/itemBg/itemCount/item3/Text"), "x 4");
    EXPECT_EQ(textAt("UI_Choose/Title/exp/expBg/Text"), "3");
    // 100 of the 150 points level 3 needs, cut to whole percent in the text and kept as 0.667 in
    // the image.
    EXPECT_EQ(textAt("UI_Choose/Title/exp/expBg/expNum"), "66%");
    auto* fill = find("UI_Choose/Title/exp/expBg")->getComponent<engine::Image>();
    EXPECT_NEAR(fill->fillAmount, 0.667f, 1e-3);
    auto* head = find("UI_Choose/Title/exp/headBg/headIcon")->getComponent<engine::Image>();
    EXPECT_EQ(head->sprite, "Sprite/UI/Person/" + PlayerData::mHeadIcon);
    // The balances are shown as they are; the entry writes nothing back.
    EXPECT_EQ(PlayerData::Money(), 12345);
}

// returningPlayer() is not called, so the entry takes the branch for a new player. The odd
// balances set first prove that the grant replaces what was there: adding would give 577 coins,
// not 500.
TEST_F(MissionViewTest, AFirstRunGrantsTheStartingBalancesAndFliesThePlane) {
    PlayerData::setMoney(77);
    PlayerData::setChip(3);
    PlayerData::maybeLaterCounter = 2;
    ASSERT_NE(enterLobby(), nullptr);
    EXPECT_EQ(PlayerData::Money(), 500);
    EXPECT_EQ(PlayerData::Chip(), 1000);
    EXPECT_EQ(PlayerData::mTipTimes, 25);
    EXPECT_FALSE(find("UI_Choose/btn_newGame")->activeSelf());
    EXPECT_FALSE(lobby->m_btnIsShow);
    // The mask stays up for the whole flight and is taken down when the plane has arrived.
    EXPECT_TRUE(find("mask")->activeSelf());
    EXPECT_TRUE(engine::Tweens::isTweening(find("UI_Choose/scrollView/content/plane")));
    EXPECT_TRUE(find("UI_Choose/scrollView/content/ButtonRealm/btn_enter")->activeInHierarchy());
    // A first run does not count as a returning entry, so the rating delay keeps its 2.
    EXPECT_EQ(PlayerData::maybeLaterCounter, 2);
    // The sum covers the stages of the flight plus a margin of 0.2 s, 5.8 s in all. Shortening a
    // part here would check the end state too early.
    run(2.2 + 2.9 + 0.5 + 0.2);
    EXPECT_TRUE(lobby->mAfterMove);
    // The flight ends on the first city, where the new player plays.
    EXPECT_NEAR(lobby->missionScroll->content->anchoredPosition().y, 0, 1e-3);
    EXPECT_NEAR(lobby->centringPosition(0).y, 0, 1e-3);
    EXPECT_FALSE(find("mask")->activeSelf());
    EXPECT_EQ(eventCount("show_welcom"), 1);
}

// Each returning entry takes one off the delay and stops at zero: 2 becomes 1, then 0, and the
// third entry leaves it at 0 instead of going negative.
TEST_F(MissionViewTest, ReturningEntriesCountDownTheRatingDelay) {
    returningPlayer(2);
    PlayerData::maybeLaterCounter = 2;
    for (int expected : {1, 0, 0}) {
        ASSERT_NE(enterLobby(), nullptr);
        EXPECT_EQ(PlayerData::maybeLaterCounter, expected);
        EXPECT_TRUE(lobby->m_btnIsShow);
        leaveLobby();
    }
}

TEST_F(MissionViewTest, AReturningPlayerSeesTheNewCityAnnouncedOnce) {
    returningPlayer(3);
    PlayerData::mCityPreviewCount = 1;  // city 2 unlocked but not yet announced
    PlayerData::mLevel = 2;             // below the pop-up chain
    ASSERT_NE(enterLobby(), nullptr);
    // The entry raises the preview count to the city count as soon as it announces, and this is
    // what keeps the second entry below silent.
    EXPECT_EQ(PlayerData::mCityPreviewCount, PlayerData::mCityCount);
    engine::Node* announcement = find("UI_lockLevel(Clone)");
    ASSERT_NE(announcement, nullptr);
    EXPECT_EQ(announcement->find("Panel/bg")->getComponent<engine::Image>()->sprite,
              "Sprite/UI/daoyu/2");
    // The window gets time to open before the tap, and then 0.6 s to close and leave the scene.
    run(1.0);
    tap("UI_lockLevel(Clone)/Panel/bg/Button");
    run(0.6);
    EXPECT_EQ(find("UI_lockLevel(Clone)"), nullptr);
    leaveLobby();
    ASSERT_NE(enterLobby(), nullptr);
    EXPECT_EQ(find("UI_lockLevel(Clone)"), nullptr);
}

TEST_F(MissionViewTest, ALevelUpOpensTheLevelUpWindowFirst) {
    for (int level : {2, 3}) {
        returningPlayer(level);
        PlayerData::mSpinTeach = true;
        // One city is left unannounced on purpose. Without it, the missing announcement below
        // would prove nothing about waiting.
        PlayerData::mCityPreviewCount = PlayerData::mCityCount - 1;
        PlayerData::m_isLevelUp = true;
        Global::m_preLv = level - 1;
        ASSERT_NE(enterLobby(), nullptr);
        EXPECT_NE(engine::Node::findInScene("UI_LevelUpWnd(Clone)"), nullptr) << level;
        // The announcement waits for the level-up window to close.
        EXPECT_EQ(find("UI_lockLevel(Clone)"), nullptr) << level;
        leaveLobby();
        // The scene is cleared between the levels so that the window of level 2 cannot be found
        // again in the turn for level 3.
        engine::Engine::reset();
        PlayerData::m_isLevelUp = false;
    }
}

TEST_F(MissionViewTest, BackFromARoundTheNewBuildingsAreCelebratedInOrder) {
    returningPlayer(3);
    Global::m_isFromSettle = true;
    // The order is 8 before 6 so that a celebration sorted by index would fail. Both belong to
    // city 1: 8 = 1 * 6 + 2 is its third building and 6 its first.
    Global::mBuildCollectIndex = {8, 6};  // city 1, collected in this order
    PlayerData::mCollectBuildItem[8] = true;
    PlayerData::mCollectBuildItem[6] = true;
    PlayerData::mLevel = 2;
    ASSERT_NE(enterLobby(), nullptr);
    EXPECT_TRUE(find("mask")->activeSelf());
    EXPECT_EQ(lobby->maxf, 1);
    engine::Node* first = lobby->mLockedBuildItem.at(8).get();
    engine::Node* second = lobby->mLockedBuildItem.at(6).get();
    ASSERT_TRUE(first && second);
    EXPECT_TRUE(first->activeSelf());  // shown by its saved flag already
    // Both are hidden by hand, because only then can the moment at which the celebration itself
    // shows each one be seen.
    first->setActive(false);
    second->setActive(false);
    // The first building appears about 2.5 s after the entry and the second within the next 0.133
    // s. The list is emptied and the mask lifted only at the end, checked 2.2 s later.
    run(2.5 + 0.05);
    EXPECT_TRUE(first->activeSelf());
    EXPECT_FALSE(second->activeSelf());
    run(0.133);
    EXPECT_TRUE(second->activeSelf());
    // The list must last until the whole celebration is over, not just until its last building is
    // shown.
    EXPECT_FALSE(Global::mBuildCollectIndex.empty());
    EXPECT_TRUE(find("mask")->activeSelf());
    run(2.2);
    EXPECT_TRUE(Global::mBuildCollectIndex.empty());
    EXPECT_FALSE(find("mask")->activeSelf());
}

// The celebration can come twice in one visit (two rounds' pieces); its listener never piles up.
TEST_F(MissionViewTest, ARepeatedCelebrationLeavesNoListenerBehind) {
    returningPlayer(3);
    ASSERT_NE(enterLobby(), nullptr);
    auto* eff =
        lobby->mMissionBg->child(1)->find("BuildEff")->getComponent<engine::SkeletonAnimation>();
    ASSERT_NE(eff, nullptr);
    // The count is taken before the first celebration, because the effect may already have
    // listeners of its own.
    const size_t before = eff->completeListenerCount();
    for (int time = 0; time < 2; ++time) {
        // Building 8 belongs to city 1, whose effect is the one watched here.
        Global::mBuildCollectIndex = {8};
        int done = 0;
        lobby->unlockBuildItem([&] { ++done; });
        // Long enough for one celebration to finish, so the second starts from rest. A listener
        // left over from the first would show in the count, and a callback run twice in done.
        run(6);
        EXPECT_EQ(done, 1) << time;
        EXPECT_EQ(eff->completeListenerCount(), before) << time;
    }
}

// The key of a building is city * 6 + place, with places from 0 and names from 1. Key 13 = 2 * 6 +
// 1 is therefore build_2 of city 2, the only one that may be visible.
TEST_F(MissionViewTest, BuildingsAreRegisteredSixACityInNameOrder) {
    returningPlayer(1);
    PlayerData::mCollectBuildItem[13] = true;
    ASSERT_NE(enterLobby(), nullptr);
    ASSERT_EQ(lobby->mLockedBuildItem.size(), static_cast<size_t>(Global::mMaxLevel * 6));
    for (int c = 0; c < Global::mMaxLevel; ++c)
        for (int k = 0; k < 6; ++k) {
            engine::Node* b = lobby->mLockedBuildItem.at(c * 6 + k).get();
            ASSERT_NE(b, nullptr);
            EXPECT_EQ(b->name(), "build_" + std::to_string(k + 1));
            EXPECT_EQ(b->activeSelf(), c * 6 + k == 13);
        }
}

TEST_F(MissionViewTest, CellsShowLocksProgressAndStars) {
    returningPlayer(3);
    // The star level comes first, because completeCity() reads it to pick the row whose needs it
    // copies.
    LevelManager::setCollectLevel(0);
    completeCity(0);  // star 1 complete
    // Slot 6 is the first piece of city 1, which gives that cell some progress without completing
    // it.
    PlayerData::mCollect[6] = 3;
    ASSERT_NE(enterLobby(), nullptr);
    const std::string cells = "UI_Choose/scrollView/content/mission/";
    EXPECT_FALSE(find(cells + "mission_kyoto/city/lock")->activeSelf());
    EXPECT_EQ(textAt(cells + "mission_kyoto/collect/Text"), "100%");
    // Full progress shows the reward tip, but the next star stays dark until the reward is
    // claimed.
    EXPECT_TRUE(find(cells + "mission_kyoto/CollectLevel/Img_RewardTip")->activeSelf());
    EXPECT_TRUE(find(cells + "mission_kyoto/CollectLevel/StarLevel/star0")->activeSelf());
    EXPECT_FALSE(find(cells + "mission_kyoto/CollectLevel/StarLevel/star1")->activeSelf());
    const auto cell1 = MissionView::cityCell(1);
    EXPECT_EQ(textAt(cells + "mission_stonehenge/collect/Text"), cell1.percent);
    EXPECT_FALSE(find(cells + "mission_stonehenge/CollectLevel/Img_RewardTip")->activeSelf());
    // A locked city hides its progress altogether, so there is no percentage to compare.
    EXPECT_TRUE(find(cells + "mission_shanghai/city/lock")->activeSelf());
    EXPECT_FALSE(find(cells + "mission_shanghai/collect")->activeSelf());
    EXPECT_EQ(lobby->maxf, 1);
}

// A scene whose island lacks a part is told once by the part's path, and the other islands still
// show their progress.
TEST_F(MissionViewTest, AnIslandWithoutItsProgressTextIsLoggedOnceAndTheOthersStillShow) {
    returningPlayer(3);
    ASSERT_NE(enterLobby(), nullptr);
    const std::string cells = "UI_Choose/scrollView/content/mission/";
    ASSERT_NE(find(cells + "mission_stonehenge/collect/Text"), nullptr);
    // The text is removed after the entry, and one frame is run so that it is really gone before
    // the refresh looks for it.
    find(cells + "mission_stonehenge/collect/Text")->destroy();
    run(kDt);
    ASSERT_EQ(find(cells + "mission_stonehenge/collect/Text"), nullptr);
    // Changes the first city's progress, so its text can only match at the end if the refresh
    // really wrote it despite the gap in the other island.
    PlayerData::mCollect[0] = 3;
    // Capturing starts only now, so that just the two refreshes count. Both meet the missing text,
    // yet only one line may come out.
    testsupport::LogCapture log(engine::LogLevel::Warning);
    lobby->updateLevelInfo();
    lobby->updateLevelInfo();
    ASSERT_EQ(log.lines().size(), 1u) << log.joined();
    EXPECT_TRUE(log.contains("island")) << log.joined();
    EXPECT_TRUE(log.contains("\"collect/Text\" is missing")) << log.joined();
    EXPECT_EQ(textAt(cells + "mission_kyoto/collect/Text"), MissionView::cityCell(0).percent);
}

TEST_F(MissionViewTest, CellProgressCapsAtTheNeedAndAnEmptyNeedIsReadyAtZero) {
    returningPlayer(1);
    // More pieces than needed count only up to the need for display, while the stored 500 must
    // stay as it is.
    PlayerData::mCollect[0] = 500;
    auto over = MissionView::cityCell(0);
    EXPECT_EQ(over.percent, "100%");
    EXPECT_EQ(over.fill, 1.0f);
    EXPECT_EQ(PlayerData::mCollect[0], 500);
    // With every need at zero the percentage stays at "0%" but the reward is ready, so readiness
    // cannot be derived from the text or the fill.
    for (auto& row : GameData::mCollectReward.at(0)) row->m_condition.fill(0);
    auto empty = MissionView::cityCell(0);
    EXPECT_EQ(empty.needed, 0);
    EXPECT_EQ(empty.percent, "0%");
    EXPECT_TRUE(empty.rewardReady);
    // City 2 is not unlocked for this player, and a locked city is never ready.
    auto locked = MissionView::cityCell(2);
    EXPECT_TRUE(locked.locked);
    EXPECT_FALSE(locked.rewardReady);
}

TEST_F(MissionViewTest, AStarClaimGrantsItsRewardOnceEvenWhenTappedTwice) {
    returningPlayer(3);
    completeCity(0);
    ASSERT_NE(enterLobby(), nullptr);
    lobby->updateLevelInfo();  // a second refresh leaves one claim
    const RewardMap reward = GameData::mCollectReward.at(0)[0]->getReward();
    // The expected balance is worked out before the tap, from entry 11 of the star's reward,
    // because the claim moves the city on to its next star.
    const int coins = PlayerData::Money() + reward.get(11);
    const std::string star = "UI_Choose/scrollView/content/mission/mission_kyoto/CollectLevel";
    // The first tap claims; the second hits the same spot while the claim is still running and
    // must not reach the star again. The single event and the balance would both give a double
    // claim away.
    tap(star);
    tapWhere(star);  // the reward window now lies there
    EXPECT_TRUE(find("mask")->activeSelf());
    EXPECT_EQ(eventCount("mapto_1_claim"), 1);
    // The mask covers the claim while it runs; the star level, the coins and the window are
    // checked once it has gone.
    run(1.0);
    EXPECT_FALSE(find("mask")->activeSelf());
    EXPECT_EQ(LevelManager::getCollectLevel(0), 1);
    EXPECT_EQ(PlayerData::Money(), coins);
    EXPECT_NE(engine::Node::findInScene("UI_GeneralRewardWindow(Clone)"), nullptr);
    EXPECT_FALSE(find(star + "/Img_RewardTip")->activeSelf());
    // A third tap comes after everything has settled. The next star is not complete, so neither
    // the coins nor the event count may move.
    tapWhere(star);
    run(1.0);
    EXPECT_EQ(PlayerData::Money(), coins);
    EXPECT_EQ(eventCount("mapto_1_claim"), 1);
}

TEST_F(MissionViewTest, TheEntrySavesWhatItChangedBeforeTheBackupTurn) {
    returningPlayer(2);
    // With the flag set, the entry takes its backup turn, which must find the latest state already
    // saved.
    Global::needBackUpRecord = true;
    PlayerData::m_payCount = 77;  // changed in memory only
    ASSERT_NE(enterLobby(), nullptr);
    // The value in memory is spoiled before loading, so the 77 can only come from the file the
    // entry wrote.
    PlayerData::m_payCount = 0;
    PlayerData::loadFromFile();
    EXPECT_EQ(PlayerData::m_payCount, 77);
}

// The old date is a marker: if the entry started the sale, it would no longer be there afterwards.
TEST_F(MissionViewTest, TheEntryDoesNotStartTheNewPlayerSale) {
    returningPlayer(2);
    PlayerData::mNewPlayerShopTime = engine::DateTime::ymd(1998, 1, 1);
    ASSERT_NE(enterLobby(), nullptr);
    EXPECT_EQ(PlayerData::mNewPlayerShopTime, engine::DateTime::ymd(1998, 1, 1));
}

TEST_F(MissionViewTest, ButtonGroupsSlideOnceAndRefuseWhileSliding) {
    returningPlayer(3);
    ASSERT_NE(enterLobby(), nullptr);
    // The groups slide in after the entry, so their home position is read only once they have come
    // to rest.
    run(0.6);
    auto* left = engine::RectTransform::of(find("UI_Choose/LeftPart"));
    const float home = left->anchoredPosition().x;
    lobby->hideBtns(true);
    // The second call must not add its own distance: the group ends 300 to the left, not 600.
    lobby->hideBtns(true);
    run(0.6);
    EXPECT_NEAR(left->anchoredPosition().x, home - 300, 1e-3);
    lobby->showBtns(true);
    lobby->hideBtns(true);  // still sliding in: ignored
    EXPECT_TRUE(lobby->m_btnIsShow);
    run(0.6);
    EXPECT_NEAR(left->anchoredPosition().x, home, 1e-3);
    // A window closing while the groups slide out brings them back all the same.
    lobby->hideBtns(true);
    // Showing has priority over a slide that is still running outwards, unlike hiding, which is
    // refused during a slide. The group must still end exactly at home, although it starts back
    // from a point part of the way out.
    run(0.2);
    lobby->showBtns(true);
    EXPECT_TRUE(lobby->m_btnIsShow);
    run(0.6);
    EXPECT_NEAR(left->anchoredPosition().x, home, 1e-3);
}

TEST_F(MissionViewTest, BadgesCountWhatWaitsToBeClaimed) {
    returningPlayer(3);
    // Two of the day's tasks done (3 rounds, 3 bingos), one running, one claimed; the tasks
    // window made at the entry reads them from the counters.
    PlayerData::taskList = {1, 3, 12, 4, 0, 0, 0, 0};
    PlayerData::taskListState = {1, 1, 0, 2, 0, 0, 0, 0};
    PlayerData::AddPlaymatchs(0, 3);
    PlayerData::AddDaubBingos(0, 3);
    PlayerData::newachievementListState.set(1005, 1);
    PlayerData::newachievementListState.set(1006, 2);
    // State 1 waits to be claimed, 0 is still running and 2 has been claimed. That makes two tasks
    // and one achievement, 3 in all.
    EXPECT_EQ(MissionView::taskBadgeCount(), 3);
    PlayerData::spinBonusDailyVideo = 2;
    PlayerData::setTicket(5);
    ASSERT_NE(enterLobby(), nullptr);
    EXPECT_TRUE(find("UI_Choose/LeftPart/key_tasks/Image")->activeSelf());
    EXPECT_EQ(textAt("UI_Choose/LeftPart/key_tasks/Image/Text"), "3");
    // The wheel's badge adds the 2 daily videos to the 5 tickets.
    EXPECT_EQ(textAt("UI_Choose/LeftPart/keySpinBonus/redPoint/Text"), "7");
    PlayerData::spinBonusDailyVideo = 0;
    // Once the daily videos are at zero the red point goes, although the test takes no tickets
    // away.
    lobby->redPointControl();
    EXPECT_FALSE(find("UI_Choose/LeftPart/keySpinBonus/redPoint")->activeSelf());
}

TEST_F(MissionViewTest, ThePassBadgeCountsFreeAndPaidStepsReached) {
    // The shipped steps are replaced by three with known needs of 1, 2 and 50 bingos. A free type
    // of -1 means that the step has no free reward.
    GameData::mPassBundleDic.clear();
    auto step = [](int key, int count, int freeType) {
        auto row = std::make_shared<PassBundle>();
        row->mID = key;
        row->mCount = count;
        row->mFreeType = static_cast<PassBundleType>(freeType);
        GameData::mPassBundleDic.add(key, row);
    };
    step(0, 1, 2);
    step(1, 2, -1);
    step(2, 50, 1);
    // Five bingos reach steps 0 and 1 but not step 2. Without the paid pass only the free reward
    // of step 0 counts, which gives 1.
    PlayerData::t_DaubBingos = 5;
    Global::mBingoCountIndex = 1;
    EXPECT_EQ(MissionView::passBadgeCount(), 1);
    // Bit 32 opens the paid rewards, adding those of steps 0 and 1 for a total of 3. The shift has
    // to be done on a 64-bit value, since a plain int has no bit 32.
    PlayerData::mGift |= int64_t{1} << 32;
    EXPECT_EQ(MissionView::passBadgeCount(), 3);
    // The claims work as bits: 1 marks the free reward of step 0, 2 the paid reward of step 1. Of
    // the three, only the paid reward of step 0 is left.
    PlayerData::mFreePassBundle = 1;
    PlayerData::mPayPassBundle = 2;
    EXPECT_EQ(MissionView::passBadgeCount(), 1);
}

TEST_F(MissionViewTest, TheWeekendButtonCountsDownToMondayOnlyAtTheWeekend) {
    returningPlayer(3);
    struct Case {
        engine::DateTime now;
        bool shown;
        const char* text;
    };
    // Half past eleven on Sunday evening leaves 30 minutes, and Saturday at ten leaves 14 hours of
    // that day plus all of Sunday. One minute before Saturday the button is still hidden.
    const Case cases[] = {
        {engine::DateTime::ymd(2026, 3, 15, 23, 30, 0), true, "30m"},
        {engine::DateTime::ymd(2026, 3, 14, 10, 0, 0), true, "01d:14h:00m"},
        {engine::DateTime::ymd(2026, 3, 13, 23, 59, 0), false, ""},
    };
    for (const Case& c : cases) {
        engine::Clock::setFixed(c.now);
        ASSERT_NE(enterLobby(), nullptr);
        // One frame lets the lobby bring the button and its text up to date with the fixed clock.
        steps(1);
        engine::Node* week = find("UI_Choose/key_week");
        EXPECT_EQ(week->activeSelf(), c.shown);
        if (c.shown) {
            EXPECT_EQ(textAt("UI_Choose/key_week/time"), c.text);
        }
        EXPECT_FALSE(find("UI_Choose/key_faceBook")->activeSelf());  // its window is long past
        leaveLobby();
    }
}

// The lobby stays open while the clock runs: the shown minutes follow it to the end of Sunday.
TEST_F(MissionViewTest, TheWeekendCountdownFollowsTheClockInOneLobby) {
    returningPlayer(3);
    engine::Clock::setFixed(engine::DateTime::ymd(2026, 3, 14, 10, 0, 0));
    ASSERT_NE(enterLobby(), nullptr);
    const std::pair<engine::DateTime, const char*> cases[] = {
        {engine::DateTime::ymd(2026, 3, 14, 10, 0, 0), "01d:14h:00m"},
        {engine::DateTime::ymd(2026, 3, 14, 10, 0, 30), "01d:13h:59m"},
        {engine::DateTime::ymd(2026, 3, 15, 23, 30, 0), "30m"},
        {engine::DateTime::ymd(2026, 3, 15, 23, 30, 20), "29m"},
        {engine::DateTime::ymd(2026, 3, 15, 23, 31, 0), "29m"},
        {engine::DateTime::ymd(2026, 3, 15, 23, 31, 1), "28m"},
        {engine::DateTime::ymd(2026, 3, 16, 0, 0, 0), ""},  // Monday: hidden
    };
    for (const auto& [now, text] : cases) {
        // The clock jumps while the lobby stays open, and a single frame must be enough to follow
        // it. Cut seconds explain the values: at 23:31:00 exactly 29 minutes remain, one second
        // later 28 minutes and 59 seconds, shown as "28m".
        engine::Clock::setFixed(now);
        steps(1);
        // An empty text stands for a hidden button, which has no countdown to read.
        const bool shown = *text != '\0';
        EXPECT_EQ(find("UI_Choose/key_week")->activeSelf(), shown) << text;
        if (shown) {
            EXPECT_EQ(textAt("UI_Choose/key_week/time"), text);
        }
    }
    leaveLobby();
}

TEST_F(MissionViewTest, TheFreeBonusGlowsWhileAVideoRewardIsAvailable) {
    returningPlayer(3);
    ASSERT_NE(enterLobby(), nullptr);
    struct Case {
        int freeChipTime, videos;
        double secondsSinceChip, secondsSinceItems;
        bool available;
    };
    // Either reward is enough, and each has its own wait. In the third case only a coins video is
    // left and its wait is over, so the recent power-up does not matter. In the last two only
    // power-ups are left: 30 seconds after the previous one is too soon, 61 is enough.
    const Case cases[] = {
        {0, 0, 3600, 3600, true}, {3, 0, 3600, 3600, false}, {3, 1, 3600, 30, true},
        {0, 0, 30, 30, false},    {0, 0, 30, 61, true},
    };
    const engine::DateTime now = engine::Clock::now();
    for (const Case& c : cases) {
        PlayerData::freeChiptime = c.freeChipTime;
        PlayerData::mVideoCount = c.videos;
        Global::LastTimeWatchFreeChipTime = now - engine::TimeSpan::fromSeconds(c.secondsSinceChip);
        Global::LastTimeWatchFreeItemsTime =
            now - engine::TimeSpan::fromSeconds(c.secondsSinceItems);
        steps(1);
        EXPECT_EQ(find("UI_Choose/LeftPart/key_free/spine")->activeSelf(), c.available);
        EXPECT_EQ(find("UI_Choose/LeftPart/key_free/empty")->activeSelf(), !c.available);
    }
    // The times are global, so they are cleared for whatever runs next.
    Global::LastTimeWatchFreeChipTime = {};
    Global::LastTimeWatchFreeItemsTime = {};
}

TEST_F(MissionViewTest, TheOptionDropDownFitsItsActiveEntries) {
    returningPlayer(3);
    ASSERT_NE(enterLobby(), nullptr);
    engine::Node* items = find("UI_Choose/optionPanel/panel/BG/Item");
    auto* grid = items->getComponent<engine::GridLayoutGroup>();
    // Round numbers replace the scene's own layout so that the heights below can be worked out by
    // hand.
    grid->padding.top = 20;
    grid->spacing = {0, 10};
    grid->cellSize = {190, 100};
    lobby->flushOptionPanel();  // three of the four entries are on
    auto* bg = engine::RectTransform::of(find("UI_Choose/optionPanel/panel/BG"));
    // Three entries need 20 + 10 + 3 * 100 + 2 * 10 = 350, and the list sits at half of that, 175.
    EXPECT_FLOAT_EQ(bg->size().y, 350);
    EXPECT_FLOAT_EQ(engine::RectTransform::of(items)->anchoredPosition().y, 175);
    // Opens the fourth entry, which adds one cell and one gap: 350 + 100 + 10 = 460.
    PlayerData::openedFbGroup = true;
    lobby->flushOptionPanel();
    EXPECT_TRUE(find("UI_Choose/optionPanel/panel/BG/Item/fbGroup")->activeSelf());
    EXPECT_FLOAT_EQ(bg->size().y, 20 + 10 + 4 * 100 + 3 * 10);
}

TEST_F(MissionViewTest, TheShopOpensOnItsPageAndClosingGivesTheMapBack) {
    returningPlayer(3);
    ASSERT_NE(enterLobby(), nullptr);
    run(0.6);
    tap("UI_Choose/Title/chipBg/plus");  // the chips page
    EXPECT_TRUE(Global::isOpenUIPanel);
    EXPECT_EQ(eventCount("goshop_fromshop"), 1);
    // Opening the shop sends the lobby's button groups away, and closing it has to bring them
    // back.
    EXPECT_FALSE(lobby->m_btnIsShow);
    EXPECT_FALSE(pointertest::reachable(find("UI_Choose/keyShop")));  // the shop covers it
    EXPECT_EQ(eventCount("goshop_fromshop"), 1);
    // The strip needs time to scroll to its page before its position can be compared with
    // pageX(2).
    run(3.0);
    auto* shop = find("UI_Shop(Clone)")->getComponent<ui_shopAllItem>();
    auto* strip = engine::RectTransform::of(find("UI_Shop(Clone)/bg/ScrollView/Content"));
    EXPECT_NEAR(strip->anchoredPosition().x, shop->pageX(2), 0.5f);
    EXPECT_EQ(shop->litTab(), 2);
    tap("UI_Shop(Clone)/bg/btnExit");
    EXPECT_FALSE(Global::isOpenUIPanel);
    run(0.7);
    EXPECT_TRUE(lobby->m_btnIsShow);
    // One more frame is run after the closing time, so that the destroyed window has left the
    // scene before it is looked up.
    steps(1);
    EXPECT_EQ(find("UI_Shop(Clone)"), nullptr);
}

TEST_F(MissionViewTest, APassClosingFliesHomeAndRefreshesTheBadge) {
    returningPlayer(3);
    ASSERT_NE(enterLobby(), nullptr);
    run(0.6);
    tap("UI_Choose/RightPart/keyPassBundle");
    engine::Node* pass = engine::Node::findInScene("UI_PassBundle(Clone)");
    ASSERT_NE(pass, nullptr);
    EXPECT_EQ(pass->getComponent<UI_PassBundle>()->tdEvent_buy, "mapto_bingopass_tap");
    EXPECT_EQ(eventCount("mapto_bingopass_show"), 1);
    // The exit button is clicked through its component, so this step does not depend on where the
    // window lies on the screen.
    pass->find("Canvas/Panel/Bg/btnExit")->getComponent<engine::Button>()->click();
    // After the closing time the window is gone, the open-panel flag is free again and the lobby's
    // buttons are back.
    run(0.6);
    EXPECT_FALSE(Global::isOpenUIPanel);
    EXPECT_EQ(engine::Node::findInScene("UI_PassBundle(Clone)"), nullptr);
    EXPECT_TRUE(lobby->m_btnIsShow);
}

TEST_F(MissionViewTest, RefusedButtonsLeaveTheLobbyAsItWas) {
    // Level 2 is the highest level at which these buttons still refuse, so it tests the edge of
    // the rule.
    returningPlayer(2);
    ASSERT_NE(enterLobby(), nullptr);
    run(0.6);
    // Below level 3 the fan page and the wheel are refused; windows that are not part of the
    // game yet do not open.
    lobby->keyFbFansPage();
    // The flag matters as much as the missing window: if it stayed set after a refusal, the lobby
    // would go on believing that a window is open.
    EXPECT_FALSE(Global::isOpenUIPanel);
    EXPECT_EQ(engine::Node::findInScene("UI_facebookWish(Clone)"), nullptr);
    lobby->keySpinBonus(false);
    EXPECT_EQ(eventCount("count_SPIN"), 0);
    lobby->keyOpenActiveEvent(7);
    EXPECT_FALSE(Global::isOpenUIPanel);
}

TEST_F(MissionViewTest, LeavingTheLobbyDropsItsListenersAndPendingBuildings) {
    returningPlayer(3);
    ASSERT_NE(enterLobby(), nullptr);
    // Set after the entry, so that no celebration has used it up and only leaving the lobby can
    // clear it.
    Global::mBuildCollectIndex = {3};
    leaveLobby();
    EXPECT_TRUE(Global::mBuildCollectIndex.empty());
    // Nothing listens any more: the messages reach no destroyed lobby.
    zub::BroadcastCenter::BoradCast(Global::FLUSH_RESOURCES);
    zub::BroadcastCenter::BoradCast("RefreshNum");
    zub::BroadcastCenter::BoradCast(Global::BUY_GIFT);
    steps(1);
}

TEST_F(MissionViewTest, ADailyTaskReadyToClaimIsAnnouncedOncePerRun) {
    returningPlayer(3);
    // State 1 makes task 0 ready to claim, and the text for the banner is stored under the same
    // index. Both have to be there before the entry.
    PlayerData::taskListState = {1, 0, 0, 0, 0, 0, 0, 0};
    Global::CompleteTask.set(0, "Task complete: play 3 rounds");
    ASSERT_NE(enterLobby(), nullptr);
    engine::Node* banner = find("ui_complete(Clone)");
    ASSERT_NE(banner, nullptr);
    EXPECT_EQ(textAt("ui_complete(Clone)/Text"), "Task complete: play 3 rounds");
    // The index is remembered for the rest of the run, which is what stops the refresh below from
    // showing a second banner.
    EXPECT_EQ(Global::CompleteTaskList, std::vector<int>{0});
    // The banner removes itself, and it has to be gone before the refresh, or the old one could be
    // taken for a new one.
    run(2.3);
    EXPECT_EQ(find("ui_complete(Clone)"), nullptr);
    lobby->RefreshDailyTaskNum();
    steps(1);
    EXPECT_EQ(find("ui_complete(Clone)"), nullptr);  // already announced in this run
}

TEST_F(MissionViewTest, TheSummerOfferSitsAtTheLeftWithoutAnEventAndHidesOnceBought) {
    returningPlayer(3);
    // The event data and the manager are emptied before the entry, because the offer's place
    // depends on whether an event is on.
    GameData::mActiveEventData.clear();  // no event on
    ActiveEventManager::clear();
    ASSERT_NE(enterLobby(), nullptr);
    run(0.6);  // the groups have slid in
    auto* summer = engine::RectTransform::of(find("UI_Choose/keyEaster2023"));
    EXPECT_NEAR(summer->anchoredPosition().x, 0.0f, 1e-3);
    EXPECT_NEAR(summer->anchoredPosition().y, 95.0f, 1e-3);
    EXPECT_FALSE(find("UI_Choose/LeftPart/activeEvent")->activeSelf());
    leaveLobby();
    // Bit 59 marks the offer as bought. The one being shifted must be 64 bits wide, and |= keeps
    // the other purchases.
    PlayerData::mGift |= int64_t{1} << 59;
    ASSERT_NE(enterLobby(), nullptr);
    EXPECT_FALSE(find("UI_Choose/keyEaster2023")->activeSelf());
}

// The first entry after the tutorial points at the shop through a full-screen mask; once the
// buttons have slid in, the hole must sit on the shop button so a real tap reaches it.
TEST_F(MissionViewTest, TheBulbGuideLetsATapThroughToTheShop) {
    returningPlayer(3);
    // This flag makes the entry put up the guide, so it has to be set before enterLobby(), just
    // like the event system that will carry the press.
    PlayerData::mTeachLastStep = false;  // the tutorial has just ended
    PlayerData::mStarterRewardTaken = true;
    engine::EventSystem::install();
    ASSERT_NE(enterLobby(), nullptr);
    ASSERT_NE(lobby->mTeachPanel.get(), nullptr);
    // Waits until the buttons have come to rest; a hole placed while they were still moving would
    // miss the shop button.
    run(2.0);
    // The press goes by position through whatever lies on top instead of calling the lobby
    // directly, so the event is counted only if the mask lets it through.
    press("UI_Choose/keyShop");
    EXPECT_EQ(eventCount("goshop_fromshop"), 1);
}

// The power-up drop-down of the title bar goes with the next tap, on it or anywhere else, and a
// tap elsewhere still does what it taps.
TEST_F(MissionViewTest, ThePowerUpDropDownClosesOnATapAnywhere) {
    returningPlayer(5);
    PlayerData::mSpinTeach = true;
    ASSERT_NE(enterLobby(), nullptr);
    run(2.0);
    engine::Node* counts = find("UI_Choose/Title/itemBg/itemCount");
    ASSERT_NE(counts, nullptr);
    // Each turn opens the list anew and closes it in one way, first by a tap on the list itself,
    // then by one in the middle of the canvas.
    for (const bool onItself : {true, false}) {
        SCOPED_TRACE(onItself);
        pointertest::tapOn(find("UI_Choose/Title/itemBg"));
        steps(1);
        ASSERT_TRUE(counts->activeSelf());
        // A short pause keeps the tap that opened the list apart from the one that should close
        // it.
        run(0.2);
        if (onItself) {
            pointertest::tapOn(counts);
        } else {
            const engine::Vec2 size = engine::Screen::canvasSize();
            pointertest::tapAt(engine::Vec2{size.x / 2, size.y / 2});
        }
        steps(2);
        EXPECT_FALSE(counts->activeSelf());
    }
}

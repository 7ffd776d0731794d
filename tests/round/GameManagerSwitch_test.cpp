// Card switching of a four-card round, the called-numbers panel, the building bonuses and the
// marks of a timed event.

#include "core/GameData.h"
#include "engine/scene/Input.h"
#include "engine/scene/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "events/ActiveEventManager.h"
#include "player/LevelManager.h"
#include "round/RoundFixture.h"
#include "support/PointerTap.h"

namespace {

class FourCardTest : public RunningRoundTest {
  protected:
    int cards() const override { return 4; }
    // A card's size is told by its parent: the large pair hangs under the mask content, the
    // miniatures elsewhere.
    bool large(int board) const {
        return gm->cardNode(board)->parent() == gm->boardMaskContent.get();
    }
    // The offsets are in world units from the position of the card area's node; the result is a
    // screen point for the pointer feed.
    engine::Vec2 areaPoint(float dx, float dy) const {
        const engine::Vec3 c = gm->boardMaskRect->node()->position();
        return engine::Screen::worldToScreen({c.x + dx, c.y + dy});
    }
    // The pointer is moved to the spot before it is pressed, so the touch starts there and not
    // where the last one ended.
    void press(engine::Vec2 at) {
        engine::Input::feedPointerMove(at);
        engine::Input::feedPointerPress(at);
        steps(1);
    }
    void moveTo(engine::Vec2 at) {
        engine::Input::feedPointerMove(at);
        steps(1);
    }
    void release(engine::Vec2 at) {
        engine::Input::feedPointerRelease(at);
        steps(1);
    }
};

TEST_F(FourCardTest, TheButtonSwapsThePairsAndTheirLabels) {
    ASSERT_TRUE(large(0) && large(1) && !large(2) && !large(3));
    ASSERT_TRUE(pointertest::tap(gm->changeBtn->node()));
    EXPECT_TRUE(large(2) && large(3) && !large(0) && !large(1));
    EXPECT_FALSE(gm->cardfalg);
    // The labels name the pair that is now small: cards 0 and 1 have just shrunk, so they read
    // Card1 and Card2, and after the swap back Card3 comes first.
    EXPECT_EQ(gm->card1->text, "Card1");
    EXPECT_EQ(gm->card2->text, "Card2");
    EXPECT_NEAR(gm->cardNode(0)->localScale().x, 0.31f, 1e-5);
    // This call comes while the slide is still running. If it were accepted, the pairs would swap
    // straight back and card 2 would be small again.
    gm->ChangeBoard();  // still sliding: ignored
    EXPECT_TRUE(large(2));
    // Lets the slide finish, so that the pause is the only thing that can refuse the next call.
    run(0.3);
    gm->mPause = true;
    gm->ChangeBoard();  // paused: ignored
    EXPECT_TRUE(large(2));
    gm->mPause = false;
    ASSERT_TRUE(pointertest::tap(gm->btn_ChangeBoard->node()));
    EXPECT_TRUE(large(0) && large(1));
    EXPECT_EQ(gm->card1->text, "Card3");
}

TEST_F(FourCardTest, ASwipeOverTheCardsSwapsOnceInItsDirection) {
    struct Case {
        float dx, dy;
        bool flag;  // true: the new pair slides in from the right
    };
    // Goes past the swipe threshold by a margin, so rounding in the conversion to screen points
    // cannot leave the swipe short.
    const float far = gm->fingerActionSensitivity + 20;
    // Right gives false, left and up give true. The cases share one round and each swaps the
    // pairs, so each compares with the state it started from.
    for (const Case& c : {Case{far, 0, false}, Case{-far, 0, true}, Case{0, far, true}}) {
        const bool wasLarge = large(0);
        // Start and end lie on opposite sides of the centre, so the finger travels the full
        // distance: for a swipe to the left it goes from half the distance on the right to half on
        // the left.
        press(areaPoint(-c.dx / 2, -c.dy / 2));
        moveTo(areaPoint(c.dx / 2, c.dy / 2));
        EXPECT_EQ(large(0), !wasLarge) << c.dx << "," << c.dy;
        EXPECT_EQ(gm->boardchangeFlag, c.flag);
        EXPECT_EQ(gm->fingerTouchState, GameManager::FINGER_STATE_ADD);
        // The slide has to be over before the next move, otherwise that move could be ignored for
        // the slide and not because the swipe is already spent.
        run(0.3);
        moveTo(areaPoint(c.dx / 2 + 5, c.dy / 2));
        EXPECT_EQ(large(0), !wasLarge) << "one swipe swaps once";
        release(areaPoint(0, 0));
        EXPECT_EQ(gm->fingerTouchState, GameManager::FINGER_STATE_NULL);
    }
}

TEST_F(FourCardTest, AShortSwipeSwapsNothingAndAReleaseAnywhereEndsTheTouch) {
    const engine::Vec2 from = areaPoint(0, 0);
    press(from);
    // Forty pixels stay under the threshold, so the touch is tracked but swaps nothing.
    moveTo({from.x + 40, from.y});
    EXPECT_TRUE(large(0));
    EXPECT_EQ(gm->fingerTouchState, GameManager::FINGER_STATE_TOUCH);
    release(engine::Screen::worldToScreen({470, 260}));  // outside the card area
    EXPECT_EQ(gm->fingerTouchState, GameManager::FINGER_STATE_NULL);
}

TEST_F(FourCardTest, TheCalledNumbersPanelOpensAndCloses) {
    ASSERT_TRUE(pointertest::tap(gm->openAllballs->node()));
    EXPECT_TRUE(gm->allBallsText->activeSelf());
    EXPECT_FALSE(gm->changeBtn->node()->activeSelf());
    ASSERT_TRUE(pointertest::tap(gm->closeAllballs->node()));
    EXPECT_FALSE(gm->allBallsText->activeSelf());
    EXPECT_TRUE(gm->changeBtn->node()->activeSelf());
    EXPECT_TRUE(gm->openAllballs->node()->activeSelf());
}

// A hinted number on a card of the small pair pulses the change button; one on a large card does
// not.
TEST_F(FourCardTest, TheHintPulsesTheChangeButtonForTheSmallPairOnly) {
    struct Case {
        bool firstPairLarge;
        int board;
        bool pulses;
    };
    const Case cases[] = {{true, 3, true},  {true, 2, true},  {true, 1, false},  {true, 0, false},
                          {false, 0, true}, {false, 1, true}, {false, 2, false}, {false, 3, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.firstPairLarge << " card " << c.board);
        engine::Node* btn = gm->changeBtn->node();
        // All cases use the same button, so a pulse left from the case before would make this one
        // look as if it pulsed.
        engine::Tweens::kill(btn, true);
        // Daubing every cell of every card first leaves the one cell reopened below as the only
        // number that can be hinted.
        for (auto& card : gm->mCards) card.card.daubed = ~0u;
        auto& hinted = gm->mCards[static_cast<size_t>(c.board)].card;
        const int n = hinted.number(0, 0);
        // Earlier cases may have called this number already, since cards come up twice and can
        // share numbers.
        if (!gm->isCalled(n)) call(n);
        // Bit 0 is column 0, row 0, the cell whose number was read above.
        hinted.daubed &= ~1u;
        // Only the flag is set and the cards stay where they are: the hint decides by the flag
        // which pair is small.
        gm->cardfalg = c.firstPairLarge;
        gm->showTips();
        EXPECT_EQ(engine::Tweens::isTweening(btn), c.pulses);
    }
}

class RoundBonusTest : public RoundTest {};

TEST_F(RoundBonusTest, BuildingBonusesApplyByBuildingsAndEndWithTheRound) {
    LevelManager::addLevel(0);
    const PuzzleReward& row = **GameData::mPuzzleReward.find(1);
    struct Case {
        int buildings;
        bool chest;
        int money, chip, bingoMoney;
    };
    // Three buildings bring the longer end, the shorter cool-down and the chest but no coins or
    // chips; six bring everything.
    for (const Case& c :
         {Case{3, true, 0, 0, 0}, Case{6, true, row.mMoney, row.mChip, row.mBingoMoney}}) {
        newWorld();
        if (c.buildings == 6) LevelManager::setCollectLevel(0);
        // Fills the first entries of the collection, one for each building; the assertion below
        // checks that they count as built.
        for (int i = 0; i < c.buildings; ++i) PlayerData::mCollect[static_cast<size_t>(i)] = 1000;
        ASSERT_EQ(LevelManager::getBuildNum(0), c.buildings);
        ASSERT_NE(enterRound(2), nullptr);
        EXPECT_NEAR(gm->gameOverDelayTime, 3 + row.mCount, 1e-5);
        // The row holds the reduction as a percentage of the six-second cool-down: 10 would give 6
        // * 0.9 = 5.4 seconds.
        EXPECT_NEAR(gm->mItemCD, 6 * (1 - row.mCd / 100.0f), 1e-5);
        // The value 2 marks a chest among a card's buried items.
        for (const auto& card : gm->mCards)
            EXPECT_EQ(std::count(card.buried.begin(), card.buried.end(), 2), 2)
                << "the start chest and the building's";
        EXPECT_EQ(Global::mExtraMoneyBouns, c.money);
        EXPECT_EQ(Global::mExtraChipBouns, c.chip);
        EXPECT_EQ(Global::mExtraBingoMoneyBouns, c.bingoMoney);
        // Destroying the round's node is what ends the round here; the step lets the destruction
        // take effect before the bonuses are read.
        gm->node()->destroy();
        steps(1);
        EXPECT_EQ(Global::mExtraMoneyBouns, 0);
        EXPECT_EQ(Global::mExtraChipBouns, 0);
        EXPECT_EQ(Global::mExtraBingoMoneyBouns, 0);
    }
}

// Each building adds its own bonus from its own count on: 1 the longer end, 2 the shorter
// cool-down, 3 a chest per card, 4 coins, 5 chips, 6 coins a bingo.
TEST_F(RoundBonusTest, EachBuildingCountAddsItsOwnBonus) {
    LevelManager::addLevel(0);
    const PuzzleReward& row = **GameData::mPuzzleReward.find(1);
    // Indexed by the number of buildings, so entry 0 is the round without any bonus that the
    // others are compared with.
    std::vector<long> chestsAt;
    for (int n = 0; n <= 6; ++n) {
        SCOPED_TRACE(n);
        newWorld();
        // Wipes the entries filled for the count before, so that exactly n of them are set in this
        // pass.
        PlayerData::mCollect.assign(PlayerData::mCollect.size(), 0);
        if (n == 6) LevelManager::setCollectLevel(0);
        for (int i = 0; i < n; ++i) PlayerData::mCollect[static_cast<size_t>(i)] = 1000;
        ASSERT_EQ(LevelManager::getBuildNum(0), n);
        ASSERT_NE(enterRound(2), nullptr);
        EXPECT_NEAR(gm->gameOverDelayTime, 3 + (n >= 1 ? row.mCount : 0), 1e-5);
        EXPECT_NEAR(gm->mItemCD, 6 * (n >= 2 ? 1 - row.mCd / 100.0f : 1), 1e-5);
        const auto& buried = gm->mCards[0].buried;
        chestsAt.push_back(std::count(buried.begin(), buried.end(), 2));
        EXPECT_EQ(Global::mExtraMoneyBouns, n >= 4 ? row.mMoney : 0);
        EXPECT_EQ(Global::mExtraChipBouns, n >= 5 ? row.mChip : 0);
        EXPECT_EQ(Global::mExtraBingoMoneyBouns, n >= 6 ? row.mBingoMoney : 0);
        gm->node()->destroy();
        steps(1);
    }
    // Compares with the round without buildings rather than with a fixed number, so only the
    // building's own chest is tested: no difference for 1 and 2, one more from 3 on.
    for (int n = 1; n <= 6; ++n) EXPECT_EQ(chestsAt[n] - chestsAt[0], n >= 3 ? 1 : 0) << n;
}

TEST_F(RoundBonusTest, EventMarksLieOnEveryCardAndGivePieces) {
    // Takes whichever event kind comes first in the data, so the test depends on no particular
    // event.
    const auto& [kind, ui] = *GameData::mActiveEventUIData.begin();
    ActiveEventManager::addActiveEvent(kind, ActiveEvent(1, 2, 4, Open_Time, true, 10, kind));
    ActiveEventManager::curActive = kind;
    noRivals();
    ASSERT_NE(enterRound(4), nullptr);
    std::vector<long> marks;
    for (const auto& card : gm->mCards)
        marks.push_back(std::count(card.buried.begin(), card.buried.end(), 9));
    EXPECT_GE(marks[0], 2);
    EXPECT_LE(marks[0], 4);
    // The number of marks may differ from round to round, within 2 to 4, but all cards of one
    // round get the same.
    for (long m : marks) EXPECT_EQ(m, marks[0]);

    skipReady();
    // With the next ball 1000 seconds away, the only number called from here on is the one the
    // test calls.
    gm->mTime = gm->mTimeCount = 1000;
    const auto& b = gm->mCards[0].buried;
    // The first marked cell; its index splits into column and row, so 7 is column 1, row 2. The
    // marker list uses the same index.
    const int c = static_cast<int>(std::find(b.begin(), b.end(), 9) - b.begin());
    engine::Node* mark = gm->mCards[0].buriedMarker[static_cast<size_t>(c)].get();
    EXPECT_EQ(mark->getComponent<engine::Image>()->sprite, ui->m_gameItemIcon);
    const int pieces = PlayerData::m_tradePuzzle;
    call(number(0, c / 5, c % 5));
    daub(0, c / 5, c % 5);
    EXPECT_EQ(PlayerData::m_tradePuzzle, pieces + 1);
    EXPECT_EQ(gm->ActionPuzzleCount, 1);
    // The event list is static and would otherwise carry over into the tests that follow.
    ActiveEventManager::clear();
}

TEST_F(RoundBonusTest, NoEventLaysNoMarks) {
    // Starts from an empty event list, whatever ran before.
    ActiveEventManager::clear();
    ASSERT_NE(enterRound(2), nullptr);
    for (const auto& card : gm->mCards)
        EXPECT_EQ(std::count(card.buried.begin(), card.buried.end(), 9), 0);
}

}  // namespace

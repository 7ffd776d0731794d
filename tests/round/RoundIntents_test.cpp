// The player's intents over a small round state, without a card on screen.

#include "round/RoundIntents.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {

// Two cards: card k's cell c holds 25 k + c + 1; nothing daubed, nothing called.
RoundState twoCards() {
    RoundState s;
    s.cards.resize(2);
    // Card 0 gets 1 to 25 and card 1 gets 26 to 50. No number appears twice, so calling a cell of
    // one card never calls a cell of the other, and all of them lie within the 75 balls set below.
    for (int k = 0; k < 2; ++k)
        for (int c = 0; c < 25; ++c)
            s.cards[static_cast<size_t>(k)].card.setNumber(c, 25 * k + c + 1);
    // The count given here has to match the cards made above, since the tests go on to use the
    // line counts of cards 0 and 1.
    daubs::reset(s.daubs, 2);
    ballDraw::reset(s.balls, 75);
    return s;
}

// Reads the number back from the card, so that callers need not know how columns and rows map to
// the cell index. The board must be 0 or 1 here: a negative one would turn into a huge index in
// the cast.
int numberAt(const RoundState& s, CellRef c) {
    return s.cards[static_cast<size_t>(c.board)].card.number(c.col, c.row);
}

void callAt(RoundState& s, CellRef c) {
    ballDraw::call(s.balls, numberAt(s, c));
}

bool daubedAt(const RoundState& s, CellRef c) {
    return s.cards[static_cast<size_t>(c.board)].card.isDaubed(c.col, c.row);
}

// Daubs the whole column col of card k but its last cell, as if called and pressed.
void daubColumnBut(RoundState& s, int k, int col, int leftRow) {
    // Marks the cells on the card itself and goes round roundIntents::daub, so neither the
    // accepted count nor the line counts move. leftRow names the row left free: 2 keeps the centre
    // of column 2 open, 4 the last cell.
    for (int row = 0; row < 5; ++row)
        if (row != leftRow) s.cards[static_cast<size_t>(k)].card.daub(col, row);
}

// Each case prepares one cell, presses it once and compares the judgement with what changed on the
// card. Only a wrong press puts the shield up, and only an accepted one raises the accepted count.
TEST(RoundIntents, APressOnACellIsJudgedAndChangesTheCardAsItsOutcomeSays) {
    using daubs::Press;
    enum class Before { nothing, called, forced, markShown, daubed };
    struct Case {
        std::string what;
        Before before;
        bool closed, paused, over;
        Press press;
        bool daubed, blocked;
    };
    // A pause alone or the end alone still lets a called cell be taken; the two together refuse
    // the press. That refusal comes before the number is judged, so an uncalled cell is then
    // refused, not wrong, and the card is not blocked. A closed card refuses even a called number.
    const Case cases[] = {
        {"called", Before::called, false, false, false, Press::accept, true, false},
        {"not called", Before::nothing, false, false, false, Press::wrong, false, true},
        {"forced by a power-up", Before::forced, false, false, false, Press::accept, true, false},
        {"its mark taken back", Before::markShown, false, false, false, Press::unmark, false,
         false},
        {"taken already", Before::daubed, false, false, false, Press::refused, true, false},
        {"a closed card", Before::called, true, false, false, Press::refused, false, false},
        {"a lesson pauses", Before::called, false, true, false, Press::accept, true, false},
        {"the end bar runs", Before::called, false, false, true, Press::accept, true, false},
        {"over and stopped", Before::called, false, true, true, Press::refused, false, false},
        {"over and stopped, not called", Before::nothing, false, true, true, Press::refused, false,
         false},
    };
    // Board 1, column 2, row 3. Card 0 is never pressed and serves as the control at the end of
    // the loop.
    const CellRef cell{1, 2, 3};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RoundState s = twoCards();
        RoundCard& card = s.cards[1];
        if (c.before == Before::called) callAt(s, cell);
        // Forced without being called, so an accepted press can only come from the forcing.
        if (c.before == Before::forced) daubs::force(s.daubs, cell);
        // pointShown holds one bit per cell, at the index BingoCard::cell gives for column and
        // row. The press that takes the mark back has to clear this bit without daubing the cell.
        if (c.before == Before::markShown) card.pointShown = 1u << BingoCard::cell(2, 3);
        // Daubed on the card directly, so the accepted count is still 0 when the press comes and
        // must stay there.
        if (c.before == Before::daubed) card.card.daub(2, 3);
        s.paused = c.paused;
        s.end.over = c.over;

        const roundIntents::DaubOutcome out = roundIntents::daub(s, cell, c.closed);
        EXPECT_EQ(out.press, c.press);
        EXPECT_EQ(daubedAt(s, cell), c.daubed);
        EXPECT_EQ(card.shieldCount > 0, c.blocked);
        const bool accepted = c.press == Press::accept;
        EXPECT_EQ(s.daubs.accepted, accepted ? 1 : 0);
        // This runs for called cells as well, where nothing was forced to begin with; it is the
        // forced case that gives the check its weight.
        if (accepted) {
            EXPECT_FALSE(daubs::isForced(s.daubs, cell)) << "the forcing is used up";
        }
        if (c.before == Before::markShown) {
            EXPECT_EQ(card.pointShown, 0u);
        }
        EXPECT_EQ(s.cards[0].card.daubed, 0u) << "the other card is left alone";
    }
}

// The boards -1 and 2 are the nearest indices on either side of the valid 0 and 1, so both ends of
// the range check are covered.
TEST(RoundIntents, APressOffTheRoundsCardsIsRefused) {
    RoundState s = twoCards();
    for (int board : {-1, 2})
        EXPECT_TRUE(roundIntents::daub(s, {board, 0, 0}, false).refused()) << board;
}

// Taking a cell and working out what follows are two calls: daub marks the cell, then followDaub
// looks for finished lines, adds them to the card's count and notes the total for settlement.
// followDaub therefore has to come after an accepted daub of the same cell.
TEST(RoundIntents, AnAcceptedDaubCountsTheLinesItCompletesOnceAndRecordsThem) {
    RoundState s = twoCards();
    // Column 2 and row 2 of card 1 wait for the centre: one daub completes both.
    daubColumnBut(s, 1, 2, 2);
    // Skips column 2, because daubing it here would fill the centre too early. Four cells of the
    // column and four of the row are now taken and only the shared one is open.
    for (int col = 0; col < 5; ++col)
        if (col != 2) s.cards[1].card.daub(col, 2);
    s.daubs.linesPerCard[1] = 1;  // a line counted before
    const CellRef centre{1, 2, 2};
    callAt(s, centre);
    // The line counts below mean nothing unless the centre was really taken, so a failure stops
    // the test here.
    ASSERT_EQ(roundIntents::daub(s, centre, false).press, daubs::Press::accept);

    const roundIntents::DaubFollows f = roundIntents::followDaub(s, centre, true, false);
    EXPECT_EQ(f.newLines, 2);
    // linesBefore is the count from before this daub. With 1 set by hand and 2 new lines the
    // card's total becomes 1 + 2 = 3.
    EXPECT_EQ(f.linesBefore, 1);
    EXPECT_EQ(s.daubs.linesPerCard[1], 3);
    // The settlement entry is keyed by the card and holds its whole total, not just the lines this
    // daub added. at() throws if the card has no entry.
    EXPECT_EQ(s.daubs.linesForSettlement.at(1), 3);
    EXPECT_EQ(s.daubs.linesPerCard[0], 0);
    EXPECT_FALSE(f.lessonEnds.firstDaub) << "outside the tutorial no lesson waits";

    // The column and the row are still complete, yet a second call for the same cell must not add
    // them again, or the total would grow to 5.
    const roundIntents::DaubFollows again = roundIntents::followDaub(s, centre, true, false);
    EXPECT_EQ(again.newLines, 0) << "a line is counted once";
    EXPECT_EQ(s.daubs.linesPerCard[1], 3);
}

// The cell pressed completes column 0 of card 0, a line that would count in an ordinary round. The
// zero counts therefore come from the third argument being false, not from the lack of a line.
TEST(RoundIntents, TreasureRoundsCountNoLinesAndTheTutorialsFirstDaubEndsItsLesson) {
    RoundState s = twoCards();
    daubColumnBut(s, 0, 0, 4);
    const CellRef last{0, 0, 4};
    callAt(s, last);
    roundIntents::daub(s, last, false);
    // The power-up cell lesson ends only if it was due, so it is set by hand. The first daub's
    // lesson needs no such set-up: the tutorial flag given to followDaub is enough.
    s.lessons.powerUpCellDue = true;

    const roundIntents::DaubFollows f = roundIntents::followDaub(s, last, false, true);
    EXPECT_EQ(f.newLines, 0);
    EXPECT_EQ(s.daubs.linesPerCard[0], 0);
    // A round that counts no lines leaves no entry at all, not even one with 0.
    EXPECT_TRUE(s.daubs.linesForSettlement.empty());
    EXPECT_TRUE(f.lessonEnds.firstDaub);
    EXPECT_TRUE(f.lessonEnds.powerUpCell);
    // The same call again shows that the ends of lessons are reported once, because followDaub
    // records them in the state.
    const roundIntents::DaubFollows next = roundIntents::followDaub(s, last, false, true);
    EXPECT_FALSE(next.lessonEnds.firstDaub) << "the lesson was learnt";
    EXPECT_FALSE(next.lessonEnds.powerUpCell);
}

TEST(RoundIntents, AClaimByHandTakesOneBingoPerCountedLine) {
    using daubs::Claim;
    RoundState s = twoCards();
    // Passed by reference: a claim that succeeds takes one from it while it is above 0. The single
    // bingo set here is fewer than the two lines claimed below, so the second claim meets an empty
    // room.
    int room = 1;
    const roundIntents::ClaimOutcome none = roundIntents::claim(s, 0, room);
    // A card of the round gets an answer even when its claim is bad; answered is false only for an
    // index off the cards.
    EXPECT_TRUE(none.answered);
    EXPECT_EQ(none.claim, Claim::bad);
    EXPECT_EQ(room, 1) << "a bad claim takes nothing";
    EXPECT_EQ(s.daubs.bingos, 0);

    // Two counted lines allow two claims. The first moves the room from 1 to 0 and the bingos to
    // 1, the second leaves the room at 0 and makes the bingos 2, and the third finds both lines
    // used and is spent.
    s.daubs.linesPerCard[0] = 2;
    struct Step {
        Claim claim;
        int room, bingos;
    };
    // The room's count stops at 0; the card's bingos do not.
    const Step steps[] = {{Claim::claimed, 0, 1}, {Claim::claimed, 0, 2}, {Claim::spent, 0, 2}};
    for (const Step& step : steps) {
        const roundIntents::ClaimOutcome out = roundIntents::claim(s, 0, room);
        EXPECT_EQ(out.claim, step.claim);
        EXPECT_EQ(room, step.room);
        EXPECT_EQ(s.daubs.bingos, step.bingos);
        if (out.claim == Claim::claimed) {
            // The outcome gives the card's line total, so it is 2 for both claims and does not
            // shrink as lines are used up.
            EXPECT_EQ(out.lines, 2);
        }
    }
    // Card 1 has no counted line, which makes its claim bad, not spent as on card 0.
    EXPECT_EQ(roundIntents::claim(s, 1, room).claim, Claim::bad) << "each card its own lines";
}

TEST(RoundIntents, AClaimOffTheRoundsCardsIsNotAnswered) {
    RoundState s = twoCards();
    // Card 1 has a line to claim and the room has bingos left, so only the index can be the reason
    // that -1 and 2 go unanswered.
    s.daubs.linesPerCard[1] = 1;
    int room = 3;
    for (int card : {-1, 2}) {
        EXPECT_FALSE(roundIntents::claim(s, card, room).answered) << card;
        EXPECT_EQ(room, 3);
    }
}

}  // namespace

namespace {

// Hands that record where a power-up acts: each card's free cells from (0, 0) down its first
// column, skipping those the rules ignore.
struct RecordingHands {
    // The lists keep growing over several uses with the same object. The lambdas below capture
    // this, so the object has to stay in place and outlive the hands it gave out.
    std::vector<std::pair<int, CellRef>> daubed, buried, laid;
    powerUps::CardHands hands() {
        return {
            .freeCell = [](int k, const std::vector<CellRef>& ignores,
                           bool) -> std::optional<CellRef> {
                // Looks only at the ignored cells and not at the card's daubs. With (k, 0, 0)
                // ignored it gives (k, 0, 1); with the whole column ignored it gives nothing.
                for (int row = 0; row < 5; ++row) {
                    const CellRef c{k, 0, row};
                    if (std::find(ignores.begin(), ignores.end(), c) == ignores.end()) return c;
                }
                return std::nullopt;
            },
            .daub = [this](int id, CellRef c) { daubed.emplace_back(id, c); },
            .bury = [this](int id, CellRef c) { buried.emplace_back(id, c); },
            .lay = [this](int id, CellRef c) { laid.emplace_back(id, c); },
        };
    }
};

// The power-up is put straight on the button, with no rising meter, no stock and no offer
// involved.
RoundState readyWith(int id) {
    RoundState s = twoCards();
    powerUpMeter::makeReady(s.meter, id);
    return s;
}

TEST(RoundIntents, APowerUpIsTakenFromTheButtonOnlyWhileTheRoundRuns) {
    RoundState s = readyWith(powerUps::kStar);
    // A value above 0 stands for a hand that is still due; taking the power-up must set it back to
    // 0.
    s.lessons.meterHandIn = 4;
    EXPECT_TRUE(roundIntents::takePowerUp(s));
    EXPECT_EQ(s.powerUps.used, 1);
    EXPECT_EQ(s.lessons.meterHandIn, 0) << "the hand at the meter is no longer due";
    s.end.over = true;
    EXPECT_FALSE(roundIntents::takePowerUp(s));
    EXPECT_EQ(s.powerUps.used, 1);
}

// A use from the button needs a ready power-up and a running round, then starts the cool-down. A
// start power-up needs neither, and in return cools nothing down and spends no stock. The
// tutorial's use cools down like an ordinary one but spends no stock.
TEST(RoundIntents, AUseActsWhenTheButtonHoldsItOrBeforeTheFirstBall) {
    struct Case {
        const char* what;
        bool ready, over, atStart, tutorial;
        bool used, coolsDown, spendsStock;
    };
    const Case cases[] = {
        {"from the button", true, false, false, false, true, true, true},
        {"nothing on the button", false, false, false, false, false, false, false},
        {"the round is over", true, true, false, false, false, false, false},
        {"a start power-up", false, false, true, false, true, false, false},
        {"a start power-up after the end", false, true, true, false, true, false, false},
        {"in the tutorial", true, false, false, true, true, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RoundState s = twoCards();
        if (c.ready) powerUpMeter::makeReady(s.meter, powerUps::kBomb);
        s.end.over = c.over;
        // Marks the tutorial's scripted use as done, so the tutorial case goes through as an
        // ordinary use.
        s.powerUps.scriptedDone = true;
        RecordingHands rec;
        const roundIntents::PowerUpUsed used = roundIntents::usePowerUp(
            s,
            {.id = powerUps::kBomb, .atStart = c.atStart, .tutorial = c.tutorial, .cards = {0, 1}},
            rec.hands());
        // Asks about a fresh state with nothing on the button, where only a start power-up may be
        // used. It does not depend on the state used above.
        EXPECT_EQ(roundIntents::mayUsePowerUp(twoCards(), powerUps::kBomb, c.atStart), c.atStart);
        EXPECT_EQ(used.used, c.used);
        EXPECT_EQ(used.coolsDown, c.coolsDown);
        EXPECT_EQ(used.spendsStock, c.spendsStock);
        EXPECT_EQ(s.meter.coolDownLeft > 0, c.coolsDown);
        // A use from the button empties it. A refused use leaves it as it was, so after the end of
        // the round the bomb is still there.
        EXPECT_EQ(s.meter.ready, c.ready && !c.coolsDown);
        EXPECT_EQ(rec.buried.size(), c.used ? 2u : 0u) << "a bomb under each card reached";
    }
}

TEST(RoundIntents, AUseActsOnTheCardsItReachesThenOnTheMeterAndTheDoublings) {
    RoundState s = readyWith(powerUps::kStar);
    RecordingHands rec;
    // cards lists the cards the power-up reaches. With card 0 left out the star may act on card 1
    // alone.
    roundIntents::PowerUpUse star{
        .id = powerUps::kStar, .atStart = false, .tutorial = false, .cards = {1}};
    const roundIntents::PowerUpUsed one = roundIntents::usePowerUp(s, star, rec.hands());
    ASSERT_EQ(rec.daubed.size(), 1u) << "card 0 lies under a cover";
    // The recording hands give (1, 0, 0) as the first free cell of card 1, so the daub must land
    // there.
    EXPECT_EQ(rec.daubed[0].second, (CellRef{1, 0, 0}));
    EXPECT_FALSE(one.meterChanged);
    EXPECT_FALSE(one.doubled);

    // The same state goes through all three uses, so the effects of the speed-up have to outlast
    // the two doublings that follow it. Each use empties the button, hence the new makeReady every
    // time.
    for (const int id : {powerUps::kSpeedUp, powerUps::kDoubleExp, powerUps::kDoubleExp}) {
        powerUpMeter::makeReady(s.meter, id);
        const roundIntents::PowerUpUsed used = roundIntents::usePowerUp(
            s, {.id = id, .atStart = false, .tutorial = false, .cards = {0, 1}}, rec.hands());
        EXPECT_EQ(used.meterChanged, id == powerUps::kSpeedUp) << id;
        if (id == powerUps::kDoubleExp) {
            EXPECT_TRUE(s.powerUps.doubleExp);
        }
    }
    // The speed-up raises the fill per daub from 0.34 by half, to 0.51. The star before it and the
    // doublings after it do not change that value.
    EXPECT_NEAR(s.meter.perDaub, 0.34f * 1.5f, 1e-5);
    EXPECT_NEAR(s.meter.coolDownLeft, 0.1f, 1e-5) << "the speed-up's cool-down holds";
}

TEST(RoundIntents, TheTutorialsFirstStarIsScriptedAndKeepsItsChestLessonCell) {
    RoundState s = readyWith(powerUps::kStar);
    RecordingHands rec;
    const roundIntents::PowerUpUse star{
        .id = powerUps::kStar, .atStart = false, .tutorial = true, .cards = {0, 1}};
    const roundIntents::PowerUpUsed first = roundIntents::usePowerUp(s, star, rec.hands());
    EXPECT_TRUE(first.scriptedDone);
    EXPECT_TRUE(s.powerUps.scriptedDone);
    // For two cards the scripted star daubs as many cells as scriptedStars(2) lists, in place of
    // one free cell per card.
    EXPECT_EQ(rec.daubed.size(), powerUps::scriptedStars(2).size());

    powerUpMeter::makeReady(s.meter, powerUps::kChest);
    // The star's use started a cool-down; it is cleared so that the chest starts from a rested
    // meter.
    s.meter.coolDownLeft = 0;
    roundIntents::usePowerUp(
        s, {.id = powerUps::kChest, .atStart = false, .tutorial = true, .cards = {0, 1}},
        rec.hands());
    // Column 0, row 0 is the first free cell the recording hands give for card 0, and the lesson
    // has to keep that cell and not the one on card 1.
    EXPECT_EQ(s.lessons.chestCol, 0) << "the chest lesson points at card 0's chest";
    EXPECT_EQ(s.lessons.chestRow, 0);
}

TEST(RoundIntents, TheCoinOfferIsAnsweredOnceAndARefusalLosesThePowerUp) {
    using powerUps::Buy;
    struct Case {
        const char* what;
        bool offered, over;
        int price;
        int64_t coins;
        Buy buy;
        bool coolsDown;
    };
    // Exactly 100 coins pay a price of 100, and 99 do not. A price of -1 counts as too few coins
    // however many there are, so a missing price never gives a power-up away. Too few coins lose
    // the power-up to the cool-down; a late or ignored answer starts none.
    const Case cases[] = {
        {"paid", true, false, 100, 100, Buy::paid, false},
        {"too few coins", true, false, 100, 99, Buy::tooFewCoins, true},
        {"no price", true, false, -1, 1000, Buy::tooFewCoins, true},
        {"the round is over", true, true, 100, 1000, Buy::tooLate, false},
        {"no offer up", false, false, 100, 1000, Buy::ignored, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RoundState s = readyWith(powerUps::kChest);
        // The offer is opened over a power-up that is already on the button. The case without one
        // shows that being ready is not enough to buy.
        if (c.offered) powerUpMeter::openOffer(s.meter, powerUps::kChest);
        s.end.over = c.over;
        EXPECT_EQ(roundIntents::buyPowerUp(s, powerUps::kChest, c.price, c.coins), c.buy);
        // Holds for every case: whatever the answer, no offer is left showing.
        EXPECT_FALSE(s.meter.offerShowing);
        EXPECT_EQ(s.meter.coolDownLeft > 0, c.coolsDown);
        EXPECT_EQ(s.meter.ready, !c.coolsDown) << "a paid power-up waits to be used";
        EXPECT_EQ(roundIntents::buyPowerUp(s, powerUps::kChest, c.price, c.coins), Buy::ignored)
            << "a second tap finds the offer answered";
    }
}

// declineOffer returns true only if it closed an offer. Without one it must not touch the power-up
// waiting on the button; with one it empties the button and starts the cool-down, and a second
// call finds nothing to close.
TEST(RoundIntents, ClosingTheOfferLosesThePowerUpOnce) {
    RoundState s = readyWith(powerUps::kCoins);
    EXPECT_FALSE(roundIntents::declineOffer(s));
    EXPECT_TRUE(s.meter.ready);
    powerUpMeter::openOffer(s.meter, powerUps::kCoins);
    EXPECT_TRUE(roundIntents::declineOffer(s));
    EXPECT_FALSE(s.meter.ready);
    EXPECT_GT(s.meter.coolDownLeft, 0);
    EXPECT_FALSE(roundIntents::declineOffer(s));
}

TEST(RoundIntents, SwitchingAutomaticUseOnTakesAWaitingPowerUpButNotAnOffer) {
    struct Case {
        const char* what;
        bool ready, offered, wasOn;
        bool usesNow;
    };
    // usesNow needs three things at once: the switch goes from off to on, a power-up is ready, and
    // no offer is up. An offered power-up still waits for its answer, so turning the switch on
    // must not take it.
    const Case cases[] = {
        {"on with one waiting", true, false, false, true},
        {"on with nothing waiting", false, false, false, false},
        {"on while it is offered", true, true, false, false},
        {"off", true, false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RoundState s = twoCards();
        if (c.ready) powerUpMeter::makeReady(s.meter, powerUps::kStar);
        if (c.offered) powerUpMeter::openOffer(s.meter, powerUps::kStar);
        s.powerUps.automatic = c.wasOn;
        const roundIntents::AutoSwitch sw = roundIntents::switchAuto(s);
        EXPECT_EQ(sw.on, !c.wasOn);
        EXPECT_EQ(s.powerUps.automatic, !c.wasOn);
        EXPECT_EQ(sw.usesNow, c.usesNow);
    }
}

// pause returns true only when this call opened the pause, so a caller can tell it from a round
// that was paused already.
TEST(RoundIntents, ThePausePanelOpensOnlyOverARunningRoundThatIsStillOpen) {
    struct Case {
        const char* what;
        bool paused, settled, left;
        bool pauses;
    };
    const Case cases[] = {
        {"running", false, false, false, true},
        {"already paused", true, false, false, false},
        {"handed over", false, true, false, false},
        {"left", false, false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RoundState s = twoCards();
        s.paused = c.paused;
        s.end.settled = c.settled;
        s.end.left = c.left;
        EXPECT_EQ(roundIntents::pause(s), c.pauses);
        // A refused pause leaves the flag alone: it stays true if the round was paused before and
        // false if the round was settled or left.
        EXPECT_EQ(s.paused, c.paused || c.pauses);
    }
    RoundState s = twoCards();
    s.end.over = true;
    ASSERT_TRUE(roundIntents::pause(s)) << "the end bar can be paused";
    // The cell was never called, so in a running round this press would be wrong and block the
    // card. Over and paused together refuse it first.
    EXPECT_TRUE(roundIntents::daub(s, {0, 0, 0}, false).refused()) << "no daub under the panel";
    roundIntents::resume(s);
    EXPECT_FALSE(s.paused);
}

}  // namespace

namespace {

TEST(RoundIntents, TheCellGateLetsOnePressThroughUntilTheClockOpensItAndForcedCellsAlways) {
    using roundIntents::CellGate;
    RoundState s = twoCards();
    // The steps share one state and their order matters: each starts with the gate as the step
    // before left it, unless open is set.
    struct Step {
        const char* what;
        bool forced;
        bool open;  // opened by the clock before the press
        CellGate gate;
        bool openAfter;
    };
    // An ordinary press that passes shuts the gate behind it, so the second is held until
    // openCellGate runs. A forced cell neither needs the gate nor changes it: shut stays shut in
    // the third step and open stays open in the last.
    const Step steps[] = {
        {"the first press passes and shuts the gate", false, false, CellGate::passes, false},
        {"a second press in the same moment is held", false, false, CellGate::shut, false},
        {"a forced cell passes a shut gate and leaves it shut", true, false, CellGate::forced,
         false},
        {"the clock opens it for the next press", false, true, CellGate::passes, false},
        {"a forced cell leaves an open gate open", true, true, CellGate::forced, true},
    };
    for (const Step& st : steps) {
        if (st.open) roundIntents::openCellGate(s);
        EXPECT_EQ(roundIntents::passCellGate(s, st.forced), st.gate) << st.what;
        EXPECT_EQ(s.daubs.cellGateOpen, st.openAfter) << st.what;
    }
}

TEST(RoundIntents, ATouchReachesACardOfTheRoundWhoseShieldIsDown) {
    RoundState s = twoCards();
    EXPECT_TRUE(roundIntents::touchReaches(s, 0));
    const CellRef cell{0, 1, 1};
    // No number has been called, so any press is wrong and puts the shield of card 0 up.
    ASSERT_EQ(roundIntents::daub(s, cell, false).press, daubs::Press::wrong);
    EXPECT_FALSE(roundIntents::touchReaches(s, 0)) << "the wrong daub blocks the card";
    EXPECT_TRUE(roundIntents::touchReaches(s, 1)) << "only that card";
    // Takes the shield down again, after which touches reach the card as before.
    daubs::release(s.cards[0]);
    EXPECT_TRUE(roundIntents::touchReaches(s, 0));
    for (int off : {-1, 2}) EXPECT_FALSE(roundIntents::touchReaches(s, off)) << off;
}

// Opening the shop asks for a running round and a valid id, not for a ready power-up. Using one as
// the shop closes also needs it on the button and at least one bought.
TEST(RoundIntents, TheRoundsShopOpensWhileItRunsAndABoughtPowerUpIsUsedAsItCloses) {
    RoundState s = twoCards();
    EXPECT_TRUE(roundIntents::openShop(s, powerUps::kBomb));
    EXPECT_FALSE(roundIntents::openShop(s, powerUps::kCount)) << "no such power-up";
    EXPECT_FALSE(roundIntents::shopClosedUses(s, powerUps::kBomb, 1)) << "nothing on the button";
    powerUpMeter::makeReady(s.meter, powerUps::kBomb);
    EXPECT_TRUE(roundIntents::shopClosedUses(s, powerUps::kBomb, 1));
    EXPECT_FALSE(roundIntents::shopClosedUses(s, powerUps::kBomb, 0)) << "none bought";
    s.end.over = true;
    EXPECT_FALSE(roundIntents::openShop(s, powerUps::kBomb));
    // The bomb is still on the button and one was bought, so only the end of the round can refuse
    // the use here.
    EXPECT_FALSE(roundIntents::shopClosedUses(s, powerUps::kBomb, 1));
}

}  // namespace

namespace {

TEST(RoundIntents, AReadiedPowerUpIsOfferedUsedByItselfOrLeftForTheHand) {
    struct Case {
        const char* what;
        int stock;
        bool tutorial, automatic, over;
        bool readied, offered, usesItself, handDue;
    };
    // Stock decides between use and offer: with 0 left an offer comes up, no hand is due, and
    // automatic use does not apply. The tutorial round makes no offer even with 0 in stock. After
    // the end nothing is readied at all.
    const Case cases[] = {
        {"owned", 3, false, false, false, true, false, false, true},
        {"owned, automatic use", 3, false, true, false, true, false, true, true},
        {"none owned", 0, false, false, false, true, true, false, false},
        {"none owned, automatic use", 0, false, true, false, true, true, false, false},
        {"none owned in the tutorial", 0, true, false, false, true, false, false, true},
        {"the round is over", 3, false, true, true, false, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RoundState s = twoCards();
        s.powerUps.automatic = c.automatic;
        s.end.over = c.over;
        const roundIntents::Readied r =
            roundIntents::readyPowerUp(s, powerUps::kChest, c.stock, c.tutorial);
        EXPECT_EQ(r.readied, c.readied);
        EXPECT_EQ(s.meter.ready, c.readied);
        // readyItem is compared only when something was readied; in the other case its value is
        // not part of the rule.
        if (c.readied) {
            EXPECT_EQ(s.meter.readyItem, powerUps::kChest);
        }
        EXPECT_EQ(r.offered, c.offered);
        EXPECT_EQ(r.usesItself, c.usesItself);
        // The hand's countdown starts for every power-up readied without an offer, also when
        // automatic use is on.
        EXPECT_EQ(s.lessons.meterHandIn > 0, c.handDue);
    }
}

}  // namespace

namespace {

TEST(RoundIntents, APressOnTheMeterTakesWhatWaitsOnItWhileTheRoundRuns) {
    struct Case {
        const char* what;
        bool readied, usedBefore, over, tutorial;
        bool taken, endsLesson;
    };
    const Case cases[] = {
        {"a power-up waits", true, false, false, false, true, false},
        {"in the tutorial round", true, false, false, true, true, true},
        {"nothing on the button", false, false, false, true, false, false},
        {"used already: the meter cools down", true, true, false, false, false, false},
        {"the round is over", true, false, true, true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RoundState s = twoCards();
        // A stock of 3 keeps the offer away, so a plain power-up waits on the button.
        if (c.readied) roundIntents::readyPowerUp(s, powerUps::kBomb, 3, c.tutorial);
        // Only the cool-down is started and no use takes place, which is why the used count can be
        // expected to be 0 in every case.
        if (c.usedBefore) powerUpMeter::startCoolDown(s.meter);
        s.end.over = c.over;
        const roundIntents::MeterPress press = roundIntents::pressMeter(s, c.tutorial);
        EXPECT_EQ(press.taken, c.taken);
        EXPECT_EQ(press.endsLesson, c.endsLesson);
        // The id has a meaning only for a press that took something.
        if (c.taken) {
            EXPECT_EQ(press.id, powerUps::kBomb);
        }
        EXPECT_EQ(s.powerUps.used, 0) << "the press decides; the use counts it";
    }
}

// Readying a second power-up replaces the first on the button. The chest has no stock and so comes
// with an offer, yet the press still returns it and not the bomb.
TEST(RoundIntents, AMeterPressTakesThePowerUpReadiedLast) {
    RoundState s = twoCards();
    roundIntents::readyPowerUp(s, powerUps::kBomb, 3, false);
    roundIntents::readyPowerUp(s, powerUps::kChest, 0, false);
    EXPECT_EQ(roundIntents::pressMeter(s, false).id, powerUps::kChest);
}

}  // namespace

namespace {

TEST(RoundIntents, ARiseThatEndsFullTakesTheNextPowerUpAndMayOpenTheMetersLesson) {
    enum class Before { nothing, ready, coolingDown, over, emptyList };
    struct Case {
        const char* what;
        float goal;
        Before before;
        bool tutorial, alertLearnt, scriptedDone;
        bool readies, lessonDue;
        int id;
    };
    // A full meter takes the next power-up unless one is ready, the meter cools down or the round
    // is over. The tutorial's first is the scripted star, whatever the list holds. An empty list
    // still readies, but with id -1. The lesson is due only in the tutorial, when the rise readies
    // something and the daub alert is not learnt yet.
    const Case cases[] = {
        {"short of full", 0.68f, Before::nothing, false, false, false, false, false, -1},
        {"full", 1.02f, Before::nothing, false, false, false, true, false, powerUps::kBomb},
        {"full, a power-up already waits", 1.02f, Before::ready, false, false, false, false, false,
         -1},
        {"full while cooling down", 1.02f, Before::coolingDown, false, false, false, false, false,
         -1},
        {"full after the end", 1.02f, Before::over, false, false, false, false, false, -1},
        {"full, nothing left to offer", 1.02f, Before::emptyList, false, false, false, true, false,
         -1},
        {"tutorial: the scripted first one", 1.02f, Before::nothing, true, false, false, true, true,
         powerUps::kStar},
        {"tutorial, scripted one used", 1.02f, Before::nothing, true, false, true, true, true,
         powerUps::kBomb},
        {"tutorial, daub alert learnt", 1.02f, Before::nothing, true, true, true, true, false,
         powerUps::kBomb},
        {"tutorial, short of full", 0.9f, Before::nothing, true, false, false, false, false, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RoundState s = twoCards();
        s.meter.list = {powerUps::kBomb, powerUps::kCoins};
        s.powerUps.scriptedDone = c.scriptedDone;
        if (c.before == Before::ready) powerUpMeter::makeReady(s.meter, powerUps::kChest);
        if (c.before == Before::coolingDown) s.meter.coolDownLeft = 1;
        if (c.before == Before::over) s.end.over = true;
        if (c.before == Before::emptyList) s.meter.list.clear();
        // Sets up a rise of one daub, 0.34, that is just ending. A goal of 1.02 is three such
        // daubs, from 0.68 to full; a goal of 0.68 is two and falls short.
        s.meter.fill = c.goal - 0.34f;
        s.meter.goal = c.goal;
        s.meter.rising = true;

        const roundIntents::MeterRisen risen =
            roundIntents::meterRisen(s, c.tutorial, c.alertLearnt);
        EXPECT_EQ(risen.readies, c.readies);
        EXPECT_EQ(risen.lessonDue, c.lessonDue);
        EXPECT_EQ(risen.id, c.id);
        EXPECT_FLOAT_EQ(s.meter.fill, c.goal) << "the fill is where its rise went";
        EXPECT_FALSE(s.meter.rising);
        // The list's position moves on for the scripted star as well, although the star does not
        // come from the list. With an empty list there is nothing to step over and next stays 0.
        const bool listTaken = c.readies && c.before != Before::emptyList;
        EXPECT_EQ(s.meter.next, listTaken ? 1 : 0) << "the list moves on only for a full meter";
        // meterRisen only says which power-up comes next; the button changes when it is readied,
        // so ready is true here only if it was set before.
        EXPECT_EQ(s.meter.ready, c.before == Before::ready) << "the button readies apart";
    }
}

}  // namespace

namespace {

TEST(RoundIntents, ACoversClaimCountsABingoAndTakesOneOfTheRoomsWhileAnyIsLeft) {
    struct Case {
        int roomBefore;
        bool took;
        int roomAfter;
    };
    // A room of 3 goes to 2 and one of 1 goes to 0. At 0 or below nothing is taken: -2 stays -2
    // and is neither lowered nor set to 0. The bingos go from 2 to 3 in all four cases.
    for (const Case& c :
         {Case{3, true, 2}, Case{1, true, 0}, Case{0, false, 0}, Case{-2, false, -2}}) {
        SCOPED_TRACE(c.roomBefore);
        RoundState s = twoCards();
        s.daubs.bingos = 2;
        int room = c.roomBefore;
        EXPECT_EQ(roundIntents::coverClaim(s, room), c.took);
        EXPECT_EQ(room, c.roomAfter);
        EXPECT_EQ(s.daubs.bingos, 3) << "the claim counts whatever the room has left";
    }
}

}  // namespace

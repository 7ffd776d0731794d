// The power-ups as plain rules: when a use is allowed, where each acts on the cards and in which
// order, what they do to the meter and the results, the coin offer and automatic use.

#include "round/PowerUps.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {

// Works a power-up's effect on cards whose free cells are handed out in a fixed order, and
// records every draw and every effect in one log, so the order shows.
struct Recorder {
    explicit Recorder(std::vector<std::vector<CellRef>> cells) : freeCells(std::move(cells)) {}

    // The outer index is the card's number in the round, not its place in the use. Draws consume
    // the cells, so a test that acts twice has to fill this again.
    std::vector<std::vector<CellRef>> freeCells;  // per card, the cells handed out in turn
    std::vector<std::string> log;
    // One entry per draw, counted across all cards, including draws that found no free cell.
    std::vector<std::vector<CellRef>> ignoresSeen;

    static std::string cell(CellRef c) {
        return std::to_string(c.board) + ":" + std::to_string(c.col) + "," + std::to_string(c.row);
    }

    // The four callbacks keep a pointer to this Recorder, so it has to stay in place for as long
    // as they are used.
    powerUps::CardHands hands() {
        return {
            .freeCell = [this](int card, const std::vector<CellRef>& ignores,
                               bool burying) -> std::optional<CellRef> {
                // The cells to leave out are only noted, not filtered from the list handed out. A
                // test therefore supplies distinct cells itself and checks the noted list
                // separately.
                ignoresSeen.push_back(ignores);
                // Logged before the card is checked for free cells, so a draw on a full card shows
                // up as a draw with no effect after it.
                log.push_back(std::string(burying ? "draw buried " : "draw ") +
                              std::to_string(card));
                auto& left = freeCells[static_cast<size_t>(card)];
                if (left.empty()) return std::nullopt;
                const CellRef c = left.front();
                left.erase(left.begin());
                return c;
            },
            .daub = [this](
                        int id,
                        CellRef c) { log.push_back("daub " + std::to_string(id) + " " + cell(c)); },
            .bury = [this](
                        int id,
                        CellRef c) { log.push_back("bury " + std::to_string(id) + " " + cell(c)); },
            .lay = [this](
                       int id,
                       CellRef c) { log.push_back("lay " + std::to_string(id) + " " + cell(c)); },
        };
    }
};

// Lists the cards that may be acted on and, apart from them, how many the round has; the two
// differ when a card is covered.
powerUps::CardUse twoCards() {
    return {.cards = {0, 1}, .cardCount = 2};
}

TEST(PowerUps, AUseNeedsTheButtonAndARunningRoundButTheStartPowerUpsNeedNeither) {
    PowerUpMeter m;
    EXPECT_FALSE(powerUps::mayUse(m, 0, false, false)) << "nothing on the button";
    m.ready = true;
    EXPECT_TRUE(powerUps::mayUse(m, 0, false, false));
    EXPECT_FALSE(powerUps::mayUse(m, 0, true, false)) << "the round is over";
    EXPECT_FALSE(powerUps::mayUse(m, -1, false, false));
    // kCount is one past the last id, so it is refused like -1 even with the button ready.
    EXPECT_FALSE(powerUps::mayUse(m, powerUps::kCount, false, false));
    m.ready = false;
    // The last argument marks a use at the round's start. It passes although the button is empty
    // and the third argument says the round is not running.
    EXPECT_TRUE(powerUps::mayUse(m, powerUps::kCoins, true, true)) << "laid before the first ball";
    EXPECT_FALSE(powerUps::mayUse(m, 11, false, true));
}

TEST(PowerUps, OnlyAPlayedUseOutsideTheTutorialSpendsStock) {
    // Both flags must be false for stock to be spent; either one alone makes the use free.
    EXPECT_TRUE(powerUps::spendsStock(false, false));
    EXPECT_FALSE(powerUps::spendsStock(true, false));
    EXPECT_FALSE(powerUps::spendsStock(false, true));
}

TEST(PowerUps, ShopRowsAnimationsAndTheOfferPrice) {
    EXPECT_EQ(powerUps::shopRow(0), 12);
    EXPECT_EQ(powerUps::shopRow(9), 16);
    EXPECT_EQ(powerUps::shopRow(10), -1);
    EXPECT_EQ(powerUps::shopRow(-1), -1);
    EXPECT_STREQ(powerUps::useAnimation(4), "11");
    EXPECT_STREQ(powerUps::useAnimation(10), "");
    EXPECT_EQ(powerUps::offerPrice(300), 100);
    EXPECT_EQ(powerUps::offerPrice(100), 33) << "rounded down";
    EXPECT_EQ(powerUps::offerPrice(-30), 0) << "a broken price costs nothing, never pays";
    // An unknown price gives -1 and not 0, so it cannot be mistaken for a free offer: judgeBuy
    // refuses a price of -1 however many coins there are.
    EXPECT_EQ(powerUps::offerPrice(std::nullopt), -1);
}

TEST(PowerUps, TheTutorialsFirstFullMeterReadiesAStarShownAsTheTripleStar) {
    // In the tutorial the item held and the picture shown differ. A turn that would ready item 3
    // readies the star, id 0, while the button shows the triple star. Code that acts on the button
    // must go by the item and not by its picture.
    EXPECT_EQ(powerUps::readied(3, true), powerUps::kStar);
    EXPECT_EQ(powerUps::readied(3, false), 3);
    EXPECT_EQ(powerUps::shownOnButton(0, true), powerUps::kTripleStar);
    EXPECT_EQ(powerUps::shownOnButton(0, false), 0);
}

TEST(PowerUps, CoinOffersAndAutomaticUse) {
    EXPECT_TRUE(powerUps::offersCoins(0, false));
    EXPECT_FALSE(powerUps::offersCoins(0, true)) << "never in the tutorial";
    EXPECT_FALSE(powerUps::offersCoins(2, false));
    // The first argument is the automatic switch, the second the stock. With no stock a coin offer
    // comes up instead, and using the item by itself would get ahead of the player's answer.
    EXPECT_TRUE(powerUps::usesByItself(true, 1));
    EXPECT_FALSE(powerUps::usesByItself(true, 0)) << "an offered power-up waits for its answer";
    EXPECT_FALSE(powerUps::usesByItself(false, 5));

    PowerUpMeter m;
    // Automatic use is checked again when it fires, because the power-up may have left the button
    // or the round may have ended since it was planned.
    EXPECT_FALSE(powerUps::autoUseFires(m, false)) << "used by hand meanwhile";
    m.ready = true;
    EXPECT_TRUE(powerUps::autoUseFires(m, false));
    EXPECT_FALSE(powerUps::autoUseFires(m, true));
    EXPECT_TRUE(powerUps::switchOnUses(m, true));
    EXPECT_FALSE(powerUps::switchOnUses(m, false));
    // The meter is still ready here, so the open offer alone is what turns the switch's use down.
    powerUpMeter::openOffer(m, 2);
    EXPECT_FALSE(powerUps::switchOnUses(m, true)) << "the offer is answered first";
}

TEST(PowerUps, TheStarDaubsOneFreeCellPerCardKeepingTheLessonsCell) {
    for (bool tutorial : {false, true}) {
        Recorder r({{{0, 1, 1}}, {{1, 4, 0}}});
        powerUps::CardUse use = twoCards();
        use.tutorial = tutorial;
        powerUps::actOnCards(powerUps::kStar, use, r.hands());
        EXPECT_EQ(r.log,
                  (std::vector<std::string>{"draw 0", "daub 0 0:1,1", "draw 1", "daub 0 1:4,0"}));
        // Column 3 row 2 of card 0 is the cell the scripted balls save for the power-up lesson. A
        // star that daubed it early would take the lesson's target away, so in the tutorial it is
        // left out of the draw, on card 0 only.
        const std::vector<CellRef> kept =
            tutorial ? std::vector<CellRef>{{0, 3, 2}} : std::vector<CellRef>{};
        EXPECT_EQ(r.ignoresSeen[0], kept) << tutorial;
        EXPECT_TRUE(r.ignoresSeen[1].empty());
    }
}

TEST(PowerUps, TheTutorialsScriptedStarDaubsItsCellsOnTheCardsThereAre) {
    // Both cards are given no free cells, so a draw would appear in the log with nothing after it.
    // The three daubs below come from the script alone.
    Recorder r({{}, {}});
    powerUps::CardUse use{.cards = {0}, .cardCount = 1, .tutorial = true, .scripted = true};
    const powerUps::CardUseDone done = powerUps::actOnCards(powerUps::kStar, use, r.hands());
    EXPECT_TRUE(done.scriptedDone);
    EXPECT_EQ(r.log, (std::vector<std::string>{"daub 0 0:1,1", "daub 0 0:1,2", "daub 0 0:4,4"}))
        << "no draw, and nothing on a second card the round lacks";
    // Three cells for each of two cards. With one card only the first card's three are daubed.
    EXPECT_EQ(powerUps::scriptedStars(2).size(), 6u);
    EXPECT_TRUE(powerUps::scriptedStars(0).empty());

    // The same tutorial use without the script goes back to an ordinary draw and reports
    // scriptedDone as false.
    use.scripted = false;
    r.freeCells = {{{0, 0, 0}}};
    r.log.clear();
    EXPECT_FALSE(powerUps::actOnCards(powerUps::kStar, use, r.hands()).scriptedDone);
    EXPECT_EQ(r.log, (std::vector<std::string>{"draw 0", "daub 0 0:0,0"}));
}

TEST(PowerUps, TheTripleStarDrawsThreeDistinctCellsBeforeDaubingThem) {
    // Card 0 has cells for all three draws. Card 1 has one: its second draw finds nothing, which
    // ends its drawing, and the one cell is still daubed. The log thus holds five draws and four
    // daubs.
    Recorder r({{{0, 0, 0}, {0, 1, 0}, {0, 2, 0}}, {{1, 0, 1}}});
    powerUps::CardUse use = twoCards();
    use.tutorial = true;
    powerUps::actOnCards(powerUps::kTripleStar, use, r.hands());
    EXPECT_EQ(r.log, (std::vector<std::string>{"draw 0", "draw 0", "draw 0", "daub 5 0:0,0",
                                               "daub 5 0:1,0", "daub 5 0:2,0", "draw 1", "draw 1",
                                               "daub 5 1:0,1"}))
        << "a card with one free cell gets that one";
    // Each draw leaves out the lesson's cell and the cells drawn before it.
    ASSERT_EQ(r.ignoresSeen.size(), 5u);
    // Drawn cells are not daubed until the card's draws are done, so they still count as free and
    // have to be named to avoid a repeat. The third draw leaves out the lesson's cell and both
    // earlier ones; the last draw, on card 1, leaves out only that card's first cell.
    EXPECT_EQ(r.ignoresSeen[2], (std::vector<CellRef>{{0, 3, 2}, {0, 0, 0}, {0, 1, 0}}));
    EXPECT_EQ(r.ignoresSeen[4], (std::vector<CellRef>{{1, 0, 1}}));
}

TEST(PowerUps, TheItemPowerUpsBuryOneOnEachCardAndTheStartOnesAreLaid) {
    struct Case {
        int id;
        bool atStart;
        const char* act;
    };
    const std::vector<Case> cases = {
        {powerUps::kCoins, false, "bury"}, {powerUps::kChest, false, "bury"},
        {powerUps::kBomb, false, "bury"},  {powerUps::kInstantBingo, false, "bury"},
        {powerUps::kCoins, true, "lay"},   {powerUps::kChest, true, "lay"},
    };
    for (const Case& c : cases) {
        Recorder r({{{0, 2, 3}}, {{1, 4, 4}}});
        powerUps::CardUse use = twoCards();
        // Only the final act depends on this flag. The cell is drawn with the burying rule in both
        // cases, which is why each expected log says "draw buried" even where the item is laid.
        use.atStart = c.atStart;
        powerUps::actOnCards(c.id, use, r.hands());
        const std::string id = std::to_string(c.id);
        EXPECT_EQ(r.log, (std::vector<std::string>{"draw buried 0", c.act + (" " + id) + " 0:2,3",
                                                   "draw buried 1", c.act + (" " + id) + " 1:4,4"}))
            << c.id << c.atStart;
    }
}

TEST(PowerUps, CoveredCardsAndFullCardsAreLeftAlone) {
    Recorder r({{}, {{1, 1, 1}}, {{2, 2, 2}}});
    // Card 1 exists but is not listed, so it is never drawn from although it has a free cell. Card
    // 0 is listed but full: it is asked once, nothing is buried, and the work goes on with card 2.
    powerUps::CardUse use{.cards = {0, 2}, .cardCount = 3};
    powerUps::actOnCards(powerUps::kBomb, use, r.hands());
    EXPECT_EQ(r.log, (std::vector<std::string>{"draw buried 0", "draw buried 2", "bury 3 2:2,2"}));
}

TEST(PowerUps, TheTutorialsChestLessonPointsAtTheFirstCardsChest) {
    Recorder r({{{0, 1, 3}}, {{1, 2, 4}}});
    powerUps::CardUse use = twoCards();
    use.tutorial = true;
    use.firstLessonPoint = true;
    // Both cards get a chest, but the lesson cell is the one on card 0. It is set only for the
    // chest and only while firstLessonPoint is true; the two uses below change one of these at a
    // time.
    EXPECT_EQ(powerUps::actOnCards(powerUps::kChest, use, r.hands()).lessonCell,
              (CellRef{0, 1, 3}));
    // The use above took both cells, so they are put back. Without them the next result would be
    // empty for the wrong reason.
    r.freeCells = {{{0, 1, 3}}, {{1, 2, 4}}};
    EXPECT_FALSE(powerUps::actOnCards(powerUps::kCoins, use, r.hands()).lessonCell);
    r.freeCells = {{{0, 1, 3}}, {{1, 2, 4}}};
    use.firstLessonPoint = false;
    EXPECT_FALSE(powerUps::actOnCards(powerUps::kChest, use, r.hands()).lessonCell);
}

TEST(PowerUps, TheMeterAndDoublingPowerUpsLeaveTheCardsAlone) {
    // Free cells are on offer, so an empty log proves that no cell was even drawn. The ids -1 and
    // 10 lie just outside the valid range and must do nothing either.
    for (int id : {6, 7, 8, 9, -1, 10}) {
        Recorder r({{{0, 0, 0}}, {{1, 0, 0}}});
        powerUps::actOnCards(id, twoCards(), r.hands());
        EXPECT_TRUE(r.log.empty()) << id;
    }
}

TEST(PowerUps, TheSpeedUpAndTheHalfCoolDownChangeTheMeter) {
    PowerUpMeter m;
    EXPECT_TRUE(powerUps::actOnMeter(m, powerUps::kSpeedUp));
    EXPECT_FLOAT_EQ(m.coolDown, 0.1f);
    EXPECT_FLOAT_EQ(m.perDaub, 0.51f);
    PowerUpMeter half;
    EXPECT_TRUE(powerUps::actOnMeter(half, powerUps::kHalfCoolDown));
    // Half of the default 6, with the fill per daub unchanged. Each check uses a fresh meter
    // because these effects would otherwise build on one another.
    EXPECT_FLOAT_EQ(half.coolDown, 3);
    EXPECT_FLOAT_EQ(half.perDaub, 0.34f);
    for (int id : {0, 1, 5, 8, 9}) {
        PowerUpMeter same;
        EXPECT_FALSE(powerUps::actOnMeter(same, id)) << id;
        EXPECT_FLOAT_EQ(same.coolDown, 6) << id;
    }
}

TEST(PowerUps, EachDoublingIsWonOnce) {
    PowerUps p;
    EXPECT_TRUE(powerUps::doubleUp(p, powerUps::kDoubleMoney));
    EXPECT_TRUE(p.doubleMoney);
    EXPECT_FALSE(p.doubleExp);
    // The answer is false both for a doubling already won and for an item that is no doubling, so
    // it tells whether something changed and not whether the id was valid.
    EXPECT_FALSE(powerUps::doubleUp(p, powerUps::kDoubleMoney))
        << "a second one is spent for nothing";
    EXPECT_TRUE(powerUps::doubleUp(p, powerUps::kDoubleExp));
    EXPECT_FALSE(powerUps::doubleUp(p, powerUps::kStar));
}

TEST(PowerUps, TheCoinOfferIsPaidOnlyWhileOpenInARunningRoundWithTheCoins) {
    PowerUpMeter m;
    using B = powerUps::Buy;
    EXPECT_EQ(powerUps::judgeBuy(m, 4, false, 50, 1000), B::ignored) << "no offer up";
    powerUpMeter::openOffer(m, 4);
    EXPECT_EQ(powerUps::judgeBuy(m, 3, false, 50, 1000), B::ignored) << "another power-up's";
    // The checks run in a fixed order: the offer must be open for this item, then the round must
    // be running, then price and coins are compared. This call could be paid for and is still
    // tooLate.
    EXPECT_EQ(powerUps::judgeBuy(m, 4, true, 50, 1000), B::tooLate);
    EXPECT_EQ(powerUps::judgeBuy(m, 4, false, 50, 49), B::tooFewCoins);
    EXPECT_EQ(powerUps::judgeBuy(m, 4, false, -1, 1000), B::tooFewCoins) << "no price, no sale";
    // Exactly enough coins is enough. Judging does not close the offer, as the calls above all use
    // the same one, so the caller has to close it after a sale or a second tap would be paid
    // again.
    EXPECT_EQ(powerUps::judgeBuy(m, 4, false, 50, 50), B::paid);
    powerUpMeter::closeOffer(m);
    EXPECT_EQ(powerUps::judgeBuy(m, 4, false, 50, 50), B::ignored) << "answered once";
}

}  // namespace

TEST(PowerUps, TheMetersTapsAndAnsweredOffersReportTheirOwnEvents) {
    EXPECT_EQ(powerUps::tapEvent(true), "teach2_tap_battery");
    EXPECT_EQ(powerUps::tapEvent(false), "tap_battery");
    using B = powerUps::Buy;
    EXPECT_EQ(powerUps::buyEvent(B::paid), "tap_battery_buy1");
    EXPECT_EQ(powerUps::buyEvent(B::tooFewCoins), "tap_battery_buy0");
    // Answers that did not settle an offer give an empty name, which stands for no event to
    // report.
    EXPECT_TRUE(powerUps::buyEvent(B::tooLate).empty());
    EXPECT_TRUE(powerUps::buyEvent(B::ignored).empty());
}

TEST(PowerUps, TheScriptedFirstUseIsAheadOnlyInTheTutorialRoundUntilItIsDone) {
    PowerUps p;
    EXPECT_TRUE(powerUps::scriptedAhead(p, true));
    EXPECT_FALSE(powerUps::scriptedAhead(p, false));
    // actOnCards never sees this object and only returns its own scriptedDone, so whoever calls it
    // has to store the result here. Otherwise the scripted use would stay ahead for the whole
    // tutorial round.
    p.scriptedDone = true;
    EXPECT_FALSE(powerUps::scriptedAhead(p, true));
    EXPECT_FALSE(powerUps::scriptedAhead(p, false));
}

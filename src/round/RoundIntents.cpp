/*
 * Turns each thing the player or the meter does into changes of the RoundState, and returns what
 * happened so that the caller can show it. Each function tests whether the action is allowed
 * before it changes anything, then leaves the detail to the rules of daubs, power-ups, meter, card
 * switch and round end. It keeps no state of its own. Stock and coins are only judged here, and
 * roundEnd::check is not called, so both follow-ups rest with the caller.
 */
#include "round/RoundIntents.h"

#include <span>

namespace roundIntents {

namespace {

// The pointer leads into s.cards, so do not keep it across a change to that list.
RoundCard* cardOf(RoundState& s, int k) {
    if (k < 0 || k >= static_cast<int>(s.cards.size())) return nullptr;
    return &s.cards[static_cast<size_t>(k)];
}

}  // namespace

DaubOutcome daub(RoundState& s, CellRef cell, bool closed) {
    RoundCard* card = cardOf(s, cell.board);
    if (!card || closed) return {};
    const bool called = ballDraw::isCalled(s.balls, card->card.number(cell.col, cell.row));
    // The verdict is taken before the switch changes the card, so it rests on the state the press
    // met. The last argument is true only when the round is both paused and over.
    const DaubOutcome out{daubs::judge(*card, cell.col, cell.row, called,
                                       daubs::isForced(s.daubs, cell), s.paused && s.end.over)};
    switch (out.press) {
        case daubs::Press::unmark:
            daubs::unmark(*card, cell.col, cell.row);
            break;
        case daubs::Press::wrong:
            daubs::block(*card);
            break;
        case daubs::Press::accept:
            daubs::accept(s.daubs, *card, cell);
            break;
        case daubs::Press::refused:
            break;
    }
    return out;
}

DaubFollows followDaub(RoundState& s, CellRef cell, bool countsLines, bool tutorial) {
    DaubFollows f;
    const int k = cell.board;
    RoundCard* card = cardOf(s, k);
    if (card && countsLines) {
        const std::vector<int>& counts = s.daubs.linesPerCard;
        // Read before countLine runs, so it is the total without this daub. If the daub completes
        // two lines on a card that had one, linesBefore is 1 and countLine runs twice.
        f.linesBefore = k < static_cast<int>(counts.size()) ? counts[static_cast<size_t>(k)] : 0;
        f.newLines = daubs::newLines(s.daubs, *card, k, cell.col, cell.row, f.lines);
        for (int i = 0; i < f.newLines; ++i) daubs::countLine(s.daubs, k);
        daubs::recordLines(s.daubs, k);
    }
    // The lesson moves on even when lines do not count or the cell has no card.
    if (tutorial) f.lessonEnds = lessons::daubed(s.lessons);
    return f;
}

bool touchReaches(const RoundState& s, int k) {
    if (k < 0 || k >= static_cast<int>(s.cards.size())) return false;
    // One shield left is enough to stop the touch; an index without a card is not reached either.
    return s.cards[static_cast<size_t>(k)].shieldCount <= 0;
}

CellGate passCellGate(RoundState& s, bool forced) {
    // A forced press goes by without shutting the gate, so it does not use up the player's own
    // pass. Any other pass shuts it until openCellGate.
    if (forced) return CellGate::forced;
    if (!s.daubs.cellGateOpen) return CellGate::shut;
    s.daubs.cellGateOpen = false;
    return CellGate::passes;
}

void openCellGate(RoundState& s) {
    s.daubs.cellGateOpen = true;
}

ClaimOutcome claim(RoundState& s, int k, int& roomBingos) {
    RoundCard* card = cardOf(s, k);
    if (!card) return {};
    ClaimOutcome out{true, daubs::claimByHand(s.daubs, *card, k), 0};
    // A claim that fails leaves the room's count and the bingo count untouched, with lines at 0.
    if (out.claim != daubs::Claim::claimed) return out;
    out.lines = s.daubs.linesPerCard[static_cast<size_t>(k)];
    roundEnd::takeRoomBingo(roomBingos);
    // The bingo counts for the player even when the room had none left to take.
    daubs::countBingo(s.daubs);
    return out;
}

bool coverClaim(RoundState& s, int& roomBingos) {
    // Read before the count drops: with one bingo left the answer is true, while a test afterwards
    // would see 0.
    const bool takes = roomBingos > 0;
    roundEnd::takeRoomBingo(roomBingos);
    daubs::countBingo(s.daubs);
    return takes;
}

bool takePowerUp(RoundState& s) {
    if (s.end.over) return false;
    ++s.powerUps.used;
    s.lessons.meterHandIn = 0;
    return true;
}

bool mayUsePowerUp(const RoundState& s, int id, bool atStart) {
    return powerUps::mayUse(s.meter, id, s.end.over, atStart);
}

PowerUpUsed usePowerUp(RoundState& s, const PowerUpUse& use, const powerUps::CardHands& hands) {
    PowerUpUsed out;
    // The refusal comes before the card hands are called, so a power-up that may not be used
    // touches no card.
    if (!mayUsePowerUp(s, use.id, use.atStart)) return out;
    out.used = true;
    // scripted is worked out here, before scriptedDone can be set below, so the use that completes
    // the script still runs as scripted.
    const powerUps::CardUse onCards{.cards = use.cards,
                                    .cardCount = static_cast<int>(s.cards.size()),
                                    .tutorial = use.tutorial,
                                    .scripted = powerUps::scriptedAhead(s.powerUps, use.tutorial),
                                    .atStart = use.atStart,
                                    .firstLessonPoint = s.lessons.awaitingFirstDaub};
    const powerUps::CardUseDone done = powerUps::actOnCards(use.id, onCards, hands);
    if (done.lessonCell) {
        s.lessons.chestCol = done.lessonCell->col;
        s.lessons.chestRow = done.lessonCell->row;
    }
    if (done.scriptedDone) {
        s.powerUps.scriptedDone = true;
        out.scriptedDone = true;
    }
    out.meterChanged = powerUps::actOnMeter(s.meter, use.id);
    out.doubled = powerUps::doubleUp(s.powerUps, use.id);
    // A use at the start ends here: it has acted on cards, meter and doubling, but starts no
    // cool-down and asks for no stock.
    if (use.atStart) return out;
    out.spendsStock = powerUps::spendsStock(use.tutorial, use.atStart);
    out.coolsDown = true;
    powerUpMeter::startCoolDown(s.meter);
    return out;
}

powerUps::Buy buyPowerUp(RoundState& s, int id, int price, int64_t coins) {
    const powerUps::Buy buy = powerUps::judgeBuy(s.meter, id, s.end.over, price, coins);
    // An ignored press leaves the offer open; both other results close it. Only too few coins
    // starts the cool-down here, since a bought power-up starts it when usePowerUp runs during the
    // round.
    if (buy == powerUps::Buy::ignored) return buy;
    powerUpMeter::closeOffer(s.meter);
    if (buy == powerUps::Buy::tooFewCoins) powerUpMeter::startCoolDown(s.meter);
    return buy;
}

bool declineOffer(RoundState& s) {
    // A second press finds no offer and returns, so it cannot start the cool-down again.
    if (!s.meter.offerShowing) return false;
    powerUpMeter::closeOffer(s.meter);
    powerUpMeter::startCoolDown(s.meter);
    return true;
}

bool openShop(const RoundState& s, int id) {
    return powerUps::valid(id) && !s.end.over;
}

bool shopClosedUses(const RoundState& s, int id, int stock) {
    return stock > 0 && mayUsePowerUp(s, id, false);
}

AutoSwitch switchAuto(RoundState& s) {
    // The flip comes first, so both results speak of the new setting.
    s.powerUps.automatic = !s.powerUps.automatic;
    return {s.powerUps.automatic, powerUps::switchOnUses(s.meter, s.powerUps.automatic)};
}

Readied readyPowerUp(RoundState& s, int id, int stock, bool tutorial) {
    if (s.end.over) return {};
    powerUpMeter::makeReady(s.meter, id);
    const Readied r{true, powerUps::offersCoins(stock, tutorial),
                    powerUps::usesByItself(s.powerUps.automatic, stock)};
    // An offer for coins already asks something of the player, so the lesson is told of a waiting
    // power-up only without one.
    if (!r.offered) lessons::powerUpLeftWaiting(s.lessons);
    return r;
}

MeterPress pressMeter(const RoundState& s, bool tutorial) {
    if (!s.meter.ready || s.end.over) return {};
    return {true, s.meter.readyItem, tutorial};
}

MeterRisen meterRisen(RoundState& s, bool tutorial, bool daubAlertLearnt) {
    MeterRisen out;
    out.readies = powerUpMeter::riseEnds(s.meter, s.end.over);
    // Leaving here keeps takeNext from using up an item on a rise that readies nothing.
    if (!out.readies) return out;
    out.lessonDue = lessons::meterLessonDue(tutorial, daubAlertLearnt);
    // A negative result means nothing was listed, and out.id then keeps its default.
    const int listed = powerUpMeter::takeNext(s.meter);
    if (listed >= 0)
        out.id = powerUps::readied(listed, powerUps::scriptedAhead(s.powerUps, tutorial));
    return out;
}

bool pause(RoundState& s) {
    // A round that is over can still be paused until it is settled or left. Pauses do not nest: a
    // second one is refused and a single resume ends it.
    if (s.paused || !roundEnd::stillOpen(s.end)) return false;
    s.paused = true;
    return true;
}

void resume(RoundState& s) {
    s.paused = false;
}

SwapOutcome swap(RoundState& s, const SwapView& view) {
    // Not heard at all without an area, in a pause or during a slide; without a preview the press
    // is heard but swaps nothing.
    if (!view.area || s.paused || view.sliding) return {};
    if (!view.preview) return {.heard = true};
    // Braced initializers run from left to right, so fromRight is read after swapLabels has worked
    // on the pairs.
    return {.heard = true,
            .swaps = true,
            .labels = cardSwitch::swapLabels(s.pairs),
            .fromRight = s.pairs.fromRight};
}

bool swipe(RoundState& s, const SwipeView& view) {
    if (!cardSwitch::swaps(view.cards) || !view.area) return false;
    // The release is handled before the area test, so a finger lifted outside the swipe area still
    // ends the swipe.
    if (view.released) {
        cardSwitch::release(s.pairs);
        return false;
    }
    if (!cardSwitch::inSwipeArea(view.dx, view.dy, view.w, view.h)) return false;
    return cardSwitch::track(s.pairs, view.x, view.y, view.pressed);
}

}  // namespace roundIntents

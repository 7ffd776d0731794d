/*
 * Holds the rules for readying, using and buying power-ups, mostly as small functions that decide
 * and leave the acting to the caller. Effects on cards go through the CardHands callbacks, effects
 * on the meter go to powerUpMeter, and the two doublings are flags in PowerUps. A caller passes a
 * used id to actOnCards, actOnMeter and doubleUp alike, since each ignores the ids that are not
 * its own.
 */
#include "round/PowerUps.h"

#include <algorithm>
#include <array>

namespace powerUps {

namespace {

// Both tables are indexed by power-up id, so their entries must stay in the order of the Id enum.
constexpr std::array<int, kCount> kShopRows = {12, 14, 13, 15, 19, 20, 21, 18, 17, 16};
constexpr std::array<const char*, kCount> kUseAnimations = {"6", "4", "1", "8", "11",
                                                            "7", "5", "9", "3", "2"};
// Cells the tutorial's first star daubs, by card: column, row.
constexpr std::array<CellRef, 6> kTutorialStars = {
    {{0, 1, 1}, {0, 1, 2}, {0, 4, 4}, {1, 2, 0}, {1, 2, 1}, {1, 2, 3}}};
// The tutorial keeps this cell of its first card for the lesson that daubs it by hand.
constexpr CellRef kLessonCell{0, 3, 2};

std::vector<CellRef> keptFor(const CardUse& use, int card) {
    if (use.tutorial && card == 0) return {kLessonCell};
    return {};
}

void starOnEach(const CardUse& use, const CardHands& hands) {
    for (int k : use.cards)
        if (auto c = hands.freeCell(k, keptFor(use, k), false)) hands.daub(kStar, *c);
}

void threeStarsOnEach(const CardUse& use, const CardHands& hands) {
    for (int k : use.cards) {
        // The list starts with the kept cell, if there is one, and grows with each draw. As
        // nothing is daubed until the draws are over, it is what tells freeCell which cells are
        // already taken.
        std::vector<CellRef> chosen = keptFor(use, k);
        const size_t first = chosen.size();
        for (int n = 0; n < 3; ++n) {
            auto c = hands.freeCell(k, chosen, false);
            if (!c) break;
            chosen.push_back(*c);
        }
        // Starts at first so that the kept lesson cell is not daubed; a card with fewer than three
        // free cells gets as many stars as were found.
        for (size_t i = first; i < chosen.size(); ++i) hands.daub(kTripleStar, chosen[i]);
    }
}

void buryOnEach(int id, const CardUse& use, const CardHands& hands, CardUseDone& done) {
    for (int k : use.cards) {
        auto c = hands.freeCell(k, {}, true);
        if (!c) continue;
        if (id == kChest && use.tutorial && k == 0 && use.firstLessonPoint) done.lessonCell = c;
        // Only coins and chests are laid at once at the start; a bomb or instant bingo is buried
        // even then.
        const bool laid = use.atStart && (id == kCoins || id == kChest);
        (laid ? hands.lay : hands.bury)(id, *c);
    }
}

}  // namespace

int shopRow(int id) {
    return valid(id) ? kShopRows[static_cast<size_t>(id)] : -1;
}

const char* useAnimation(int id) {
    return valid(id) ? kUseAnimations[static_cast<size_t>(id)] : "";
}

int offerPrice(std::optional<int> shopPrice) {
    // Integer division rounds down, so 100 gives 33. The clamp keeps a negative shop price from
    // being mistaken for the -1 that means no price.
    return shopPrice ? std::max(0, *shopPrice / 3) : -1;
}

int readied(int listed, bool scripted) {
    return scripted ? kStar : listed;
}

int shownOnButton(int id, bool scripted) {
    return scripted ? kTripleStar : id;
}

bool offersCoins(int stock, bool tutorial) {
    return stock <= 0 && !tutorial;
}

bool usesByItself(bool automatic, int stock) {
    return automatic && stock > 0;
}

bool autoUseFires(const PowerUpMeter& m, bool roundOver) {
    return m.ready && !roundOver;
}

bool switchOnUses(const PowerUpMeter& m, bool automatic) {
    return automatic && m.ready && !m.offerShowing;
}

bool mayUse(const PowerUpMeter& m, int id, bool roundOver, bool atStart) {
    if (!valid(id)) return false;
    return atStart || (m.ready && !roundOver);
}

bool spendsStock(bool tutorial, bool atStart) {
    return !tutorial && !atStart;
}

CardUseDone actOnCards(int id, const CardUse& use, const CardHands& hands) {
    CardUseDone done;
    switch (id) {
        case kStar:
            // The scripted use daubs its fixed cells instead of drawing any. It only reports
            // scriptedDone; PowerUps is not changed here, and scriptedAhead stays true until the
            // caller stores the flag there.
            if (use.tutorial && use.scripted) {
                done.scriptedDone = true;
                for (const CellRef& c : scriptedStars(use.cardCount)) hands.daub(kStar, c);
                break;
            }
            starOnEach(use, hands);
            break;
        case kCoins:
        case kChest:
        case kBomb:
        case kInstantBingo:
            buryOnEach(id, use, hands, done);
            break;
        case kTripleStar:
            threeStarsOnEach(use, hands);
            break;
        default:
            break;
    }
    return done;
}

std::vector<CellRef> scriptedStars(int cardCount) {
    std::vector<CellRef> cells;
    // One card gives the three cells of card 0; two or more cards give all six.
    for (const CellRef& c : kTutorialStars)
        if (c.board < cardCount) cells.push_back(c);
    return cells;
}

bool actOnMeter(PowerUpMeter& m, int id) {
    if (id == kSpeedUp) {
        powerUpMeter::speedUp(m);
        return true;
    }
    if (id == kHalfCoolDown) {
        powerUpMeter::halveCoolDown(m);
        return true;
    }
    return false;
}

bool doubleUp(PowerUps& p, int id) {
    bool* flag = id == kDoubleExp ? &p.doubleExp : id == kDoubleMoney ? &p.doubleMoney : nullptr;
    if (!flag || *flag) return false;
    *flag = true;
    return true;
}

// The order of the checks decides the answer: a closed offer is ignored even after the round has
// ended, and an ended round is reported before the price is looked at. A price of -1 counts as too
// few coins, however many the player has.
Buy judgeBuy(const PowerUpMeter& m, int id, bool roundOver, int price, int64_t coins) {
    if (!powerUpMeter::offerOpenFor(m, id)) return Buy::ignored;
    if (roundOver) return Buy::tooLate;
    if (price < 0 || coins < price) return Buy::tooFewCoins;
    return Buy::paid;
}

bool scriptedAhead(const PowerUps& p, bool tutorialRound) {
    return tutorialRound && !p.scriptedDone;
}

std::string_view tapEvent(bool tutorialRound) {
    return tutorialRound ? "teach2_tap_battery" : "tap_battery";
}

std::string_view buyEvent(Buy buy) {
    if (buy == Buy::paid) return "tap_battery_buy1";
    if (buy == Buy::tooFewCoins) return "tap_battery_buy0";
    return {};
}

}  // namespace powerUps

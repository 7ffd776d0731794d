#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "round/Daubs.h"
#include "round/PowerUpMeter.h"

// What the round's power-ups have done so far: the doublings they won and the tutorial's scripted
// first use. Plain data; the meter's badges show it and the settlement reads the doublings.
struct PowerUps {
    bool doubleExp = false, doubleMoney = false;
    bool scriptedDone = false;  // the tutorial's first power-up was used
    int used = 0;               // power-ups the player used in the round
    bool automatic = false;     // a readied power-up the player owns is used by itself
};

namespace powerUps {

// The ten power-ups by id.
enum Id : int {
    kStar = 0,   // daubs a free cell of each card
    kCoins = 1,  // buries a coin bag under each card
    kChest = 2,  // buries a chest under each card
    kBomb = 3,   // buries a bomb under each card
    kInstantBingo = 4,
    kTripleStar = 5,  // daubs three free cells of each card
    kSpeedUp = 6,     // near-instant cool-down, faster fill
    kHalfCoolDown = 7,
    kDoubleExp = 8,
    kDoubleMoney = 9,
    kCount = 10,
};

constexpr bool valid(int id) {
    return id >= 0 && id < kCount;
}

// The shop row whose price sets the coin offer of power-up id, -1 for no power-up.
int shopRow(int id);
// The animation its use plays on the meter's icon, "" for no power-up.
const char* useAnimation(int id);
// The coin offer of a power-up costs a third of its shop price; -1 without a shop row.
int offerPrice(std::optional<int> shopPrice);

// --- readying ---

// The tutorial's first full meter readies a star shown as the triple star, whatever the list
// holds; scripted says that first use is still to come.
int readied(int listed, bool scripted);
// The tutorial round's scripted first use is still to come.
bool scriptedAhead(const PowerUps& p, bool tutorialRound);
int shownOnButton(int id, bool scripted);
// A power-up the player has none of is offered for coins (never in the tutorial).
bool offersCoins(int stock, bool tutorial);
// With automatic use on, a readied power-up the player owns is used by itself.
bool usesByItself(bool automatic, int stock);
// Automatic use fires only while the power-up still waits on the button and the round runs.
bool autoUseFires(const PowerUpMeter& m, bool roundOver);
// Turning automatic use on takes the power-up waiting on the button, unless it is offered.
bool switchOnUses(const PowerUpMeter& m, bool automatic);

// --- use ---

// A use needs the power-up on the button and a running round; the start power-ups, laid before
// the first ball, need neither.
bool mayUse(const PowerUpMeter& m, int id, bool roundOver, bool atStart);
// The use takes one from the player's stock, except the start power-ups and in the tutorial.
bool spendsStock(bool tutorial, bool atStart);

// Where a power-up acts on the cards, worked by the round: a free cell is drawn by its chooser
// (ignoring cells, leaving out buried ones when burying), daub forces and daubs a cell, bury
// flies an item under it, lay puts one there at once.
struct CardHands {
    std::function<std::optional<CellRef>(int card, const std::vector<CellRef>& ignores,
                                         bool burying)>
        freeCell;
    std::function<void(int id, CellRef)> daub;
    std::function<void(int id, CellRef)> bury;
    std::function<void(int id, CellRef)> lay;
};
struct CardUse {
    std::vector<int> cards;  // the cards it reaches (not under a cover), in order
    int cardCount = 0;       // every card of the round
    bool tutorial = false;
    bool scripted = false;          // the tutorial's first use, still to come
    bool atStart = false;           // laid before the first ball
    bool firstLessonPoint = false;  // the tutorial's chest lesson still wants its cell
};
struct CardUseDone {
    bool scriptedDone = false;          // the scripted first use was made
    std::optional<CellRef> lessonCell;  // the chest the tutorial's lesson points at
};
// Each card is worked through in turn, a cell drawn then acted on, so the draws and the effects
// keep their order.
CardUseDone actOnCards(int id, const CardUse& use, const CardHands& hands);
// The cells the tutorial's scripted first use daubs, on cards the round has.
std::vector<CellRef> scriptedStars(int cardCount);

// --- meter and results ---

// The speed-up and the half cool-down change the meter; true when id is one of them.
bool actOnMeter(PowerUpMeter& m, int id);
// A doubling is won once: true when id doubled now, false when it was won already or id is none.
bool doubleUp(PowerUps& p, int id);

// --- the coin offer ---

enum class Buy {
    ignored,      // the offer is not up for it: an answered offer takes no second tap
    tooLate,      // the round ended: nothing is paid
    tooFewCoins,  // the power-up is lost
    paid,
};
Buy judgeBuy(const PowerUpMeter& m, int id, bool roundOver, int price, int64_t coins);

// --- analytics ---

// The event of a tap that uses the meter's power-up: the tutorial's own in its second round.
std::string_view tapEvent(bool tutorialRound);
// The event of an answered coin offer: bought, or lost for too few coins; none (empty) when
// nothing was answered or the round was over.
std::string_view buyEvent(Buy buy);

}  // namespace powerUps

#include "round/TreasureState.h"

namespace treasure {

namespace {

bool inRange(const TreasureState& t, int card) {
    return card >= 0 && card < static_cast<int>(t.walking.size());
}

}  // namespace

void reset(TreasureState& t) {
    t.game.reset();
    t.flagCell.clear();
    t.walking.reset();
}

bool isWalking(const TreasureState& t, int card) {
    return inRange(t, card) && t.walking.test(static_cast<size_t>(card));
}

bool flagsBusy(const TreasureState& t) {
    return t.walking.any() || t.resting.any();
}

bool startWalk(TreasureState& t, int card) {
    if (!inRange(t, card) || isWalking(t, card)) return false;
    t.walking.set(static_cast<size_t>(card));
    return true;
}

void stop(TreasureState& t, int card) {
    if (inRange(t, card)) t.walking.reset(static_cast<size_t>(card));
}

void arrive(TreasureState& t, int card, int pos) {
    stop(t, card);
    t.flagCell[card] = pos;
}

void rest(TreasureState& t, int card) {
    if (inRange(t, card)) t.resting.set(static_cast<size_t>(card));
}

void wake(TreasureState& t, int card) {
    if (inRange(t, card)) t.resting.reset(static_cast<size_t>(card));
}

bool cardsEndTheRound(const TreasureState& t, GameMode mode) {
    if (!t.game || mode == GameMode_normal || mode == GameMode_treasure2) return false;
    return t.game->checkAllBingo();
}

}  // namespace treasure

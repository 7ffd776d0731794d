#pragma once

#include <bitset>
#include <map>
#include <memory>

#include "core/GameMode.h"
#include "round/NewModeGame.h"

// The treasure part of a round: the mode's card state, and for the modes whose flag walks to
// daubed cells, where each card's flag stands and which flags are on their way. Plain data; the
// flags on the cards show it.
struct TreasureState {
    std::unique_ptr<NewModeGame> game;  // none in the line game
    std::map<int, int> flagCell;        // card -> position of its flag's cell
    std::bitset<8> walking;             // bit per card while its flag walks
    std::bitset<8> resting;             // bit per card while its flag rests before a next walk
};

namespace treasure {

// A fresh round: no mode yet, no flag placed.
void reset(TreasureState& t);

bool isWalking(const TreasureState& t, int card);
// Some card's flag walks, or rests before its next walk: the round's end waits for it.
bool flagsBusy(const TreasureState& t);
// A walk on the card begins; false when its flag is already walking or the card is out of range.
bool startWalk(TreasureState& t, int card);
// The walk ends.
void stop(TreasureState& t, int card);
// The flag arrived on the cell at pos and stops there.
void arrive(TreasureState& t, int card, int pos);
void rest(TreasureState& t, int card);
void wake(TreasureState& t, int card);

// Every card of a mode that ends on complete cards is done.
bool cardsEndTheRound(const TreasureState& t, GameMode mode);

}  // namespace treasure

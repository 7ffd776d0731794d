#pragma once

#include <array>
#include <bitset>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/GameMode.h"
#include "core/RoomTables.h"
#include "engine/base/Random.h"
#include "round/Daubs.h"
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
// A complete card of modes 1, 3 and 4: its presses are refused and hints pass it by.
bool cardClosed(const TreasureState& t, GameMode mode, int card);

// --- set-up: each places the mode's collectibles on every card as the room's treasure row asks,
// and says in problems what did not fit ---
using Problems = std::vector<std::string>;
// Mode 1: one of every kind off the centre, then the row's count in drawn kinds anywhere.
void setUpMode1(TreasureState& t, engine::Rng& rng, int cards, const NewModeConfig& row,
                Problems& problems);
// Mode 2: the row's count in drawn kinds off the centre; the flags start on the centre.
void setUpMode2(TreasureState& t, engine::Rng& rng, int cards, const NewModeConfig& row,
                Problems& problems);
// Mode 3: nothing under the cells; the flags start on the centre.
void setUpMode3(TreasureState& t, int cards, const NewModeConfig& row);
// Mode 4: four of every kind off the centre, then drawn kinds anywhere up to the row's count.
void setUpMode4(TreasureState& t, engine::Rng& rng, int cards, const NewModeConfig& row,
                Problems& problems);

// --- daubs ---
// The card's state takes the daub; the kind found under the cell, or -1.
int daub(TreasureState& t, int card, int col, int row);
// What the daub leads to once its find is shown.
enum class AfterDaub {
    nothing,
    cardComplete,  // modes 1 and 4: the find completed the card
    walkToFind,    // mode 2: a linked treasure waits and the flag is free
    run,           // mode 3: the flag may set out for the ring
};
AfterDaub afterDaub(const TreasureState& t, GameMode mode, int card, int found);
// A complete card, or a treasure the flag sets out for, counts for the settlement.
void countFind(Daubs& d, int card);
// Mode 1: a found ingredient goes to the player's brewing stock at once.
void grantIngredient(std::vector<int32_t>& stock, int kind);
// Mode 4: the pieces a find opens into, for a row with so many opened pictures.
int mode4Pieces(int kind, int openPictures);
// Mode 4: the card's points and the points that complete it; none outside mode 4.
std::optional<std::array<int, 2>> mode4Points(const TreasureState& t, int card);
// Mode 4: the points that complete a card; fallback outside mode 4.
int mode4Goal(const TreasureState& t, int fallback);

// --- the flags' walks (modes 2 and 3) ---
// The walk the card's flag sets out on now, listed from its goal back to the cell it stands on;
// empty when it stays. Mode 2 takes the nearest waiting treasure off the queue, mode 3 runs once
// per card to the first linked ring cell.
std::vector<int> setOut(TreasureState& t, int card);
// Mode 2's flags walk to each treasure and back into play; mode 3's run off once.
bool walksToFinds(const TreasureState& t);
// Mode 2: the flag reached the treasure at the front of path: it stands there, the card scores a
// line and the flag rests before its next walk. Returns the treasure's cell.
int reachTreasure(TreasureState& t, Daubs& d, int card, const std::vector<int>& path);
// Mode 2: the rest ends; true when another linked treasure waits for the flag.
bool wakeForNext(TreasureState& t, int card);
// Mode 3: the run ends on the ring cell edge; the card is complete with its one line.
void finishRun(TreasureState& t, Daubs& d, int card, int edge);
// Mode 3: the way a flag leaves the card from a ring cell, a unit step in x and y; the row
// decides last, so a corner cell leaves up or down.
std::array<int, 2> runOffDirection(int edge);

}  // namespace treasure

#pragma once

#include <cstdint>

#include "core/GameMode.h"
#include "core/UsedItem.h"
#include "engine/base/OrderedMap.h"

// Card index -> lines claimed on that card.
using BoardBingoMap = engine::OrderedMap<int32_t, int32_t>;

// Rounds the player has begun, this one included, as the player's counters had them when the
// round ended.
struct RoundPlays {
    int32_t today = 0;
    int32_t inAll = 0;
};

// Everything a finished round hands to its settlement, in one value: the round writes it once
// when it ends and the settlement reads only this, never the round's own fields.
struct RoundResult {
    GameMode mode = GameMode_normal;
    int32_t room = 0;
    int32_t cards = 0;
    int32_t bet = 1;     // the bet multiplier the round was played at
    int32_t keyNum = 0;  // accepted daubs: the round's experience
    BoardBingoMap linesPerCard;
    UsedItem itemsWon;        // coin bags and chests found on the cards
    int32_t eventPieces = 0;  // event items won, already counted
    bool doubleExp = false;
    bool doubleMoney = false;
    // The city's building bonuses in force during the round.
    int32_t extraMoney = 0;
    int32_t extraChip = 0;
    int32_t extraBingoMoney = 0;
    RoundPlays plays;

    // Lines claimed over all cards (a negative count counts as none).
    int64_t bingos() const;

    // The result of the round being played now: the values the round kept itself, with the
    // room, mode, cards, bet and building bonuses it was set up with, and the player's play
    // counts (kept by the player's data, which the caller reads).
    static RoundResult ofCurrentRound(int32_t keyNum, const BoardBingoMap& linesPerCard,
                                      bool doubleExp, bool doubleMoney, const UsedItem& itemsWon,
                                      int32_t eventPieces, RoundPlays plays = {});
};

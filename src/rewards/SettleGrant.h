#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "core/RoundResult.h"
#include "engine/base/OrderedMap.h"

struct SettleWinnings;

// What a round pays into the player's data: the winnings, the chests shared out over the
// city's collection, the room's statistics.
namespace settleGrant {

// Where the chests went. Each chest is one piece of the first slot not yet full; a full
// collection sends every chest to the city's overflow.
struct PieceShare {
    std::array<int32_t, 6> heldBefore{};          // the city's pieces before this round's chests
    int32_t lastKey = -1;                         // the piece the last chest went to
    std::vector<int32_t> keys;                    // the pieces the chests went to, in order
    engine::OrderedMap<int32_t, int32_t> counts;  // piece key -> pieces won
};

// What the share-out works from: the city, its chests, the pieces each slot holds at most, how
// many slots are open to fill (the buildings a city has) and whether a completed building is
// celebrated in the lobby (only at the collection's first star level).
struct Chests {
    int32_t city = 0;
    int32_t chests = 0;
    std::array<int32_t, 6> max{};
    int32_t openSlots = 6;
    bool celebrate = true;
};

// Shares the chests out into the player's collection and overflow, marks the buildings they
// completed and queues those for the lobby's celebration. Nothing for a room beyond the cities
// or a round without chests.
std::optional<PieceShare> sharePieces(const Chests& c);

// Grants the winnings and shares the chests out, all in one save: a kill at any moment keeps
// all of it or none of it, and the chest's pieces are the player's before the chest opens on
// screen. A level gained is recorded for the lobby's level-up window.
std::optional<PieceShare> grant(const RoundResult& result, const SettleWinnings& won);

// The room's statistics of the round (after the tutorial), and the analytics of a round
// without a line.
void countStatistics(const RoundResult& result, const SettleWinnings& won);

// The count slot p of the city shows: its stored count, brought down to the slot's maximum
// (which may have fallen since the pieces were won).
int32_t shownHeld(int32_t city, int p, int32_t max);

}  // namespace settleGrant

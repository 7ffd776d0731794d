#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "core/RoundResult.h"

// Rooms up to this one are the cities, with a collection of their own and chests to win.
inline constexpr int32_t kLastCityRoom = 99;

// The collection whose row sets the round's bonus and the pieces' maximums: the room's own city,
// or for the rooms beyond the cities the last city the player has opened, at its star level.
struct CollectStanding {
    int32_t city = 0;
    int32_t star = 0;

    // Where the player stands now for a round in this room.
    static CollectStanding forRoom(int32_t room);
    // The city whose pieces the results screen shows: the room's own, or beyond room 100 the
    // last city the player has opened.
    static int32_t shownCity(int32_t room, int32_t cityCount);
};

// What a round earned, before anything is granted.
struct SettleWinnings {
    int32_t exp = 0;
    int32_t coins = 0;
    int32_t chips = 0;
    int32_t chests = 0;
    int32_t bingos = 0;
    float coinsRate = 1;                  // the city's star bonus on coins (from star level 1)
    float chipRate = 1;                   // and on chips (from star level 2)
    int32_t collectLevel = 0;             // the room city's star level; 0 beyond the cities
    std::array<int32_t, 6> maxArray{};    // the pieces each slot of the collection holds
    std::vector<int32_t> tierChips;       // chips of each listed line tier, before the bet
    std::vector<int32_t> tierChipsAtBet;  // the same after the bet
};

// The winnings of a round from the level and collection tables, or nothing (logged) when the
// tables hold no row for its room, mode or collection.
std::optional<SettleWinnings> settleWinnings(const RoundResult& result,
                                             const CollectStanding& collect);

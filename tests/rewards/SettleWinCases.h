/*
 * Supplies the rooms of the settlement tests and a table of rounds with the winnings each must
 * earn. addRooms writes the rooms into GameData, and winCases describes rounds played in them. The
 * two are tied by their numbers: the defaults of a WinCase repeat the price, ratio and star bonus
 * of a city room, so a change to a room row calls for new expected amounts too. Both functions are
 * inline, so several test sources can include the header.
 */
#pragma once

#include <cstdint>
#include <vector>

#include "core/GameData.h"
#include "core/GameMode.h"
#include "core/RoundResult.h"
#include "support/CityRows.h"

namespace settletest {

using Boards = BoardBingoMap;
using Ints = std::vector<int32_t>;

// The rooms of the settlement's test world: cities priced 100 with ratio 1.5 paying 200 coins a
// round and 150 percent a star level, room 1 with a treasure mode of its own row, and the
// featured room 101 beyond the cities.
inline void addRooms(int cities) {
    // Both fixtures call GameData::clearAll first, so the rooms go into empty tables.
    for (int c = 0; c < cities; ++c) {
        levelData room;
        room.mId = c;
        room.mPrice = 100;
        room.ratio = 1.5f;
        room.mRewardMoney = 200;
        if (c == 1) {
            NewModeConfig mode;
            mode.m_id = 7;
            mode.m_mode = GameMode_treasure2;
            // Priced 300 at ratio 0.5, a line is worth 150 here as in the normal mode, so it is
            // the coins, 900 against 200, that tell the two rows apart.
            mode.mPrice = 300;
            mode.ratio = 0.5f;
            mode.mRewardMoney = 900;
            // The map has to be created before a row can be added through the arrow.
            room.m_newModeData = NewModeConfigMap{};
            room.m_newModeData->add(7, mode);
        }
        testsupport::addCity(room, 150);
    }
    // Added straight to the level table without addCity, unlike the cities, and its case expects
    // no chests even with three boxes.
    levelData featured;
    featured.mId = 101;
    featured.mPrice = 200;
    featured.ratio = 1.0f;
    featured.mRewardMoney = 500;
    GameData::mLevelData.add(101, featured);
}

// A round's winnings in the settlement's test world: what the round brought, what the tables say
// and what it earns.
struct WinCase {
    // The defaults describe a plain round in room 0 with no lines, which earns just its 20
    // experience.
    const char* name = "";
    int room = 0;
    GameMode mode = GameMode_normal;
    int bet = 1;
    int star = 0;
    // Percent per star level. With 150, star level 1 raises the coins from 200 to 400, and level 2
    // raises the chips from 150 to 300 as well; with 50 nothing is added.
    int buff = 150;
    // A line is worth ratio times price: 0.7 x 1000 = 700. The featured room's case leaves both at
    // their defaults, yet expects 200 from that room's own row.
    float ratio = 1.5f;
    int price = 100;
    // Pairs of card and lines: {0, 6}, {1, 1} is seven bingos on two cards.
    Boards boards{};
    // Buried coins, paid even without a bingo: 12 + 30 doubled is 84.
    Ints bags{};
    int boxes = 0;
    bool doubleMoney = false;
    bool doubleExp = false;
    int keyNum = 20;
    // Without a bingo the extra chips are still paid but the extra coins are not. With one,
    // extraMoney counts once and extraBingoMoney per line: at bet 3, 3 x (200 + 25 + 4 x 10 + 10
    // buried) = 825.
    int extraMoney = 0, extraChip = 0, extraBingoMoney = 0;
    // expected
    int coins = 0, chips = 0, exp = 20, chests = 0, bingos = 0;
    // Chips by line rank across the cards, the fifth entry taking all later lines. Six and one
    // lines at 150 give 300, 150, 150, 150, 300, or 1050, and tiersBet doubles them at bet 2. Star
    // bonuses are left out: at star level 2 the chips are 300 but the tier stays 150.
    Ints tiers{}, tiersBet{};
};

// Rooms pay 200 coins with a bingo and 150 chips a line (1.5 x 100) unless a case says else.
inline const std::vector<WinCase>& winCases() {
    // Built at the first call and kept until the program ends, so the returned reference stays
    // valid. Named fields must follow the order of their declaration in WinCase.
    static const std::vector<WinCase> cases{
        WinCase{.name = "NoBingoPaysOnlyTheBuriedCoinsDoubled",
                .boards = {{0, 0}, {1, 0}},
                .bags = {12, 30},
                .doubleMoney = true,
                .extraMoney = 50,
                .extraChip = 40,
                .coins = 84,
                .chips = 40},
        WinCase{.name = "SixAndOneLinesAtBetTwo",
                .bet = 2,
                .boards = {{0, 6}, {1, 1}},
                .coins = 400,
                .chips = 2100,
                .bingos = 7,
                .tiers = {300, 150, 150, 150, 300},
                .tiersBet = {600, 300, 300, 300, 600}},
        WinCase{.name = "TwoCardsOfTwoLinesListTwoTiers",
                .boards = {{0, 2}, {1, 2}},
                .coins = 200,
                .chips = 600,
                .bingos = 4,
                .tiers = {300, 300},
                .tiersBet = {300, 300}},
        WinCase{.name = "TheLineValueIsTakenInSinglePrecision",
                .ratio = 0.7f,
                .price = 1000,
                .boards = {{0, 1}},
                .coins = 200,
                .chips = 700,  // 699 in double precision
                .bingos = 1,
                .tiers = {700},
                .tiersBet = {700}},
        WinCase{.name = "BuildingBonusesAndDoubleExperience",
                .bet = 3,
                .boards = {{0, 1}, {1, 2}, {2, 0}, {3, 1}},
                .bags = {10},
                .boxes = 2,
                .doubleExp = true,
                .keyNum = 33,
                .extraMoney = 25,
                .extraChip = 5,
                .extraBingoMoney = 10,
                .coins = 3 * (200 + 25 + 4 * 10 + 10),
                .chips = 3 * (4 * 150 + 5),
                .exp = 66,
                .chests = 2,
                .bingos = 4,
                .tiers = {450, 150},
                .tiersBet = {1350, 450}},
        WinCase{.name = "StarLevelOneDoublesCoinsOnly",
                .star = 1,
                .boards = {{0, 1}},
                .coins = 400,
                .chips = 150,
                .bingos = 1,
                .tiers = {150},
                .tiersBet = {150}},
        WinCase{.name = "StarLevelTwoDoublesBoth",
                .star = 2,
                .boards = {{0, 1}},
                .coins = 400,
                .chips = 300,
                .bingos = 1,
                .tiers = {150},
                .tiersBet = {150}},
        WinCase{.name = "ABonusBelowOneHundredPercentAddsNothing",
                .star = 2,
                .buff = 50,
                .boards = {{0, 1}},
                .coins = 200,
                .chips = 150,
                .bingos = 1,
                .tiers = {150},
                .tiersBet = {150}},
        WinCase{.name = "TreasureModePaysByItsOwnRow",
                .room = 1,
                .mode = GameMode_treasure2,
                .boards = {{0, 1}},
                .boxes = 1,
                .coins = 900,
                .chips = 150,
                .chests = 1,
                .bingos = 1,
                .tiers = {150},
                .tiersBet = {150}},
        WinCase{.name = "FeaturedRoomHasNoChestsNorBonus",
                .room = 101,
                .boards = {{0, 1}},
                .boxes = 3,
                .coins = 500,
                .chips = 200,
                .bingos = 1,
                .tiers = {200},
                .tiersBet = {200}}};
    return cases;
}

}  // namespace settletest

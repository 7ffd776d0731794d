#pragma once

#include <cstdint>

#include "core/DailyTables.h"  // PassBundleType

// The one numbering of every reward of the game: power-ups, daub alerts, coins, chips, boxes,
// wheel tickets and the seasonal event items.
enum ItemIndex : int32_t {
    FocusX1 = 0,
    CoinX1 = 1,
    BoxX1 = 2,
    Boom = 3,
    BingoX1 = 4,
    FocueX3 = 5,
    flash = 6,
    time_cd = 7,
    DoubleExp = 8,
    DoubleCoin = 9,
    Daub = 10,
    Money = 11,
    Chip = 12,
    Epic = 13,
    Rare = 14,
    Common = 15,
    AllRandomItem = 16,
    Ticket = 17,
    Thank_Acorn = 103,
    Thank_Leaves = 104,
    Black_Friday = 105,
    Merry_Item1 = 106,
    Merry_Item2 = 107,
    Week_Item = 108,
    Independence_Item = 109,
    Gear_Item = 110,
    ChristmasStocking_Item = 111,
    St_Patricks = 112,
    EasterEgg_Item = 113,
    Summer_Item1 = 114,
    Jounery_Item1 = 115,
    Summer_Item2 = 116,
    Jounery_Item2 = 117,
    Max = 118,
};

// The kind of a reward, as the reward table gives it to each id.
enum rewardType : int32_t {
    rewardType_none = -1,
    rewardType_Gold = 0,
    rewardType_Chip = 1,
    rewardType_GameItem = 2,
    rewardType_LevelRandom = 3,
    rewardType_AllRandom = 4,
    rewardType_Ticked = 5,
    rewardType_Tips = 6,
    rewardType_ActiveItem = 7,
    rewardType_max = 8,
};

// PassBundleType, the single reward of a bingo-pass step, is in core/DailyTables.h with the
// table's rows.

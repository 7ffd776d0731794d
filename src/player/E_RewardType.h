#pragma once

#include <cstdint>

// Reward ids offered for watching a video (the shared reward numbering). Scoped, as the
// power-up and event item names share some of these words.
enum class E_RewardType : int32_t {
    MARK_BALL = 0,
    BOMB = 3,
    BINGO = 4,
    MARK_BALL_3 = 5,
    GOLD = 11,
    CHIP = 12,
    All_BOOST_RANDOM = 16,
    Pumpkin = 101,
    Bone = 102,
    Acorn = 103,
    Gear = 110,
    St_Patricks = 112,
    Summer_Volleyball = 114,
    Journey_Compass = 115,
};

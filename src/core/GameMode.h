#pragma once

// Mode of a round: the normal line game or one of the four treasure modes.
enum GameMode : int {
    GameMode_none = -1,
    GameMode_normal = 0,
    GameMode_treasure1 = 1,
    GameMode_treasure2 = 2,
    GameMode_treasure3 = 3,
    GameMode_treasure4 = 4,
    GameMode_max = 5,
};

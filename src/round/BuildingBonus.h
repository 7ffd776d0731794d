#pragma once

#include "core/CityTables.h"

// What the city's buildings add to a round there, from its puzzle-reward row: each building
// unlocks one more bonus, up to six.
struct BuildingBonus {
    float endDelay = 0;                       // seconds more before the round's end
    int coolDownCut = 0;                      // percent off the power-up meter's cool-down
    bool chests = false;                      // a chest lies under a free cell of each card
    int money = 0, chip = 0, bingoMoney = 0;  // extra winnings the settlement pays
};

namespace buildingBonus {

constexpr int kMostBuildings = 6;

// The bonuses of a city with that many buildings built.
BuildingBonus of(int buildings, const PuzzleReward& row);

}  // namespace buildingBonus

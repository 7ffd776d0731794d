#pragma once

#include "core/CityTables.h"
#include "round/PowerUpMeter.h"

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

// Only the cities' rooms have buildings.
bool appliesIn(int room);

// What the buildings add to in a round: the seconds before its end and the extra winnings the
// settlement pays.
struct Carried {
    float endDelay = 0;
    int money = 0, chip = 0, bingoMoney = 0;
};
// The round with the bonus applied: the end waits longer, the meter cools down faster and the
// settlement pays the extras. The chests (b.chests) are the caller's to lay.
Carried apply(const BuildingBonus& b, PowerUpMeter& meter, Carried c);

}  // namespace buildingBonus

/*
 * Turns a building count into cumulative round bonuses and adds them to the round's totals. The
 * meter is changed in place but the totals are returned, so apply belongs once per round.
 */
#include "round/BuildingBonus.h"

#include <algorithm>

namespace buildingBonus {

BuildingBonus of(int buildings, const PuzzleReward& row) {
    // Eight buildings count as six; zero or fewer unlock nothing.
    const int n = std::min(buildings, kMostBuildings);
    BuildingBonus b;
    if (n >= 1) b.endDelay = row.mCount;
    if (n >= 2) b.coolDownCut = row.mCd;
    b.chests = n >= 3;
    if (n >= 4) b.money = row.mMoney;
    if (n >= 5) b.chip = row.mChip;
    if (n >= 6) b.bingoMoney = row.mBingoMoney;
    return b;
}

bool appliesIn(int room) {
    constexpr int kLastCityRoom = 99;
    return room >= 0 && room <= kLastCityRoom;
}

Carried apply(const BuildingBonus& b, PowerUpMeter& meter, Carried c) {
    c.endDelay += b.endDelay;
    powerUpMeter::shortenCoolDown(meter, b.coolDownCut);
    c.money += b.money;
    c.chip += b.chip;
    c.bingoMoney += b.bingoMoney;
    return c;
}

}  // namespace buildingBonus

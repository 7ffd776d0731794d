#pragma once

#include "core/GameData.h"
#include "core/Global.h"
#include "events/ActiveEventManager.h"
#include "player/LevelManager.h"
#include "player/PlayerData.h"

namespace testsupport {

// A player past the tutorial rounds and the wheel's at the given level, with every city up to it
// unlocked and, unless told otherwise, every featured mode up to it announced.
inline void returningPlayer(int level, bool modesAnnounced = true) {
    PlayerData::mSpinTeach = true;
    PlayerData::mTeach = false;
    PlayerData::mTeachGame2 = false;
    PlayerData::mTeachLastStep = true;
    PlayerData::mLevel = level;
    int cities = 0;
    for (int c = 0; c < Global::mMaxLevel; ++c)
        if (const levelData* row = GameData::mLevelData.find(c); row && row->mLevel <= level) {
            LevelManager::addLevel(c);
            ++cities;
        }
    PlayerData::mCityCount = cities;
    PlayerData::mCityPreviewCount = cities;
    if (!modesAnnounced) return;
    for (const auto& [bit, room] : Global::m_newGameIdDic)
        if (const levelData* row = GameData::mLevelData.find(room); row && row->mLevel <= level)
            PlayerData::m_showOpenNewGame |= 1 << (bit % 32);
}

// The event on at the device's present time made the save's own, as a lobby entry makes it, with
// pieces found towards it, so that its album's boxes or its trade board can be played at once.
// No pieces when no event is on.
inline void piecesOfTheCurrentEvent(int pieces) {
    ActiveEventManager::updateActiveEvent();
    if (ActiveEventManager::getActiveEventType() >= 0) PlayerData::m_tradePuzzle = pieces;
}

}  // namespace testsupport

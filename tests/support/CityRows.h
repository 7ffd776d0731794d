#pragma once

#include <memory>

#include "core/GameData.h"

namespace testsupport {

// A city's rows: its room with six collection items (ids city * 6 to city * 6 + 5), the items,
// and four star levels whose collections need {1, 2, 3, 1, 2, 3} pieces at level 0 and one more
// of each a level up, each paying buff percent.
inline void addCity(levelData room, int buff = 0) {
    const int city = room.mId;
    for (int i = 0; i < 6; ++i) room.mCollectId.push_back(city * 6 + i);
    GameData::mLevelData.add(city, room);
    for (int star = 0; star < 4; ++star) {
        auto row = std::make_shared<CollectReward>();
        row->m_levelId = city;
        row->m_starLevel = star;
        row->m_condition = {1 + star, 2 + star, 3 + star, 1 + star, 2 + star, 3 + star};
        row->m_buffValue = buff;
        GameData::mCollectReward[city].push_back(row);
    }
    for (int i = 0; i < 6; ++i) {
        collectData item;
        item.mCollectId = city * 6 + i;
        GameData::mCollectData.add(item.mCollectId, item);
    }
}

}  // namespace testsupport

#pragma once

#include <cstdint>
#include <memory>

#include "core/DailyTables.h"
#include "engine/base/BinaryIO.h"
#include "engine/base/OrderedMap.h"
#include "player/Level.h"

// City index to its collection record.
using LevelMap = engine::OrderedMap<int32_t, Level>;

// The collection records of the unlocked cities and the questions asked about a city's
// collection. The state is static; Instance() exists for callers that want an object.
class LevelManager {
  public:
    static LevelManager& Instance();

    static inline bool m_dataSave = false;
    static inline LevelMap m_playerLevelData;

    // The record of a city, or null.
    static Level* getLevel(int32_t levelId);
    static LevelMap& getPlayerLevel();
    // Adds a record (star level 0) unless the city has one.
    static void addLevel(int32_t levelId);
    // Star level capped at 3; 0 without a record.
    static int32_t getCollectLevel(int32_t levelId);
    // Raises the star level by one when the record exists.
    static void setCollectLevel(int32_t levelId);
    // Pieces needed at the current star level.
    static int32_t getCollectTotal(int32_t levelId);
    // Pieces held over the city's collection items.
    static int32_t getCollectNum(int32_t levelId);
    // Moves each item's overflow pieces into its held count.
    static void setCollectNum(int32_t levelId);
    static bool isCanReceiveReward(int32_t levelId);
    static int32_t getBuildNum(int32_t levelId);
    // The row of that level, the last row beyond the table, the first for a negative level.
    static LevelUpReward getLevelUpReward(int32_t lv);
    static void clearLevelData();

    static void writeWithBinary(engine::BinaryWriter& writer);
    static void writeWithBinary(engine::BinaryWriter& writer, const LevelMap& levels);
    static void readWithBinary(engine::BinaryReader& reader);
    // Adds the records read to levels; throws engine::ReadError on damaged data.
    static void readWithBinary(engine::BinaryReader& reader, LevelMap& levels);

  private:
    static inline std::unique_ptr<LevelManager> m_instance;
};

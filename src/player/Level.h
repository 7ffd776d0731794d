#pragma once

#include <array>
#include <cstdint>

#include "engine/base/BinaryIO.h"

// Collection progress of one city: its star level, kept in the save file.
class Level {
  public:
    static constexpr int32_t kSaveVersion = 10000001;

    Level() = default;
    explicit Level(int32_t idx) : m_idx(idx) {}
    Level(const Level&) = default;
    Level& operator=(const Level&) = default;
    virtual ~Level() = default;

    // Both walk savedFields(), so the record's layout is written down once.
    virtual void saveData(engine::BinaryWriter& writer) const;
    virtual void loadData(engine::BinaryReader& reader);

    bool operator==(const Level&) const = default;

    int32_t m_saveVersion = kSaveVersion;
    int32_t m_idx = 0;
    int32_t m_curCollectLevel = 0;

    // The record's fields in file order, each a 32-bit number.
    static constexpr std::array<int32_t Level::*, 3> savedFields() {
        return {&Level::m_saveVersion, &Level::m_idx, &Level::m_curCollectLevel};
    }
};

inline void Level::saveData(engine::BinaryWriter& writer) const {
    for (int32_t Level::*field : savedFields()) writer.writeI32(this->*field);
}

inline void Level::loadData(engine::BinaryReader& reader) {
    for (int32_t Level::*field : savedFields()) this->*field = reader.readI32();
}

#pragma once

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

    virtual void saveData(engine::BinaryWriter& writer) const {
        writer.writeI32(m_saveVersion);
        writer.writeI32(m_idx);
        writer.writeI32(m_curCollectLevel);
    }
    virtual void loadData(engine::BinaryReader& reader) {
        m_saveVersion = reader.readI32();
        m_idx = reader.readI32();
        m_curCollectLevel = reader.readI32();
    }

    bool operator==(const Level&) const = default;

    int32_t m_saveVersion = kSaveVersion;
    int32_t m_idx = 0;
    int32_t m_curCollectLevel = 0;
};

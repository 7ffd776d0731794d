/*
 * Answers how far a city's collection has come, by joining three sources: the city's star record,
 * the pieces held in PlayerData and the reward tables in GameData. The star level picks the reward
 * row, the row gives the pieces needed, and the held pieces are summed and compared with it.
 * Unknown cities and items outside the tables yield zero, null or false. The records are saved as
 * a count followed by the records themselves, and reading relies on that same layout.
 */
#include "player/LevelManager.h"

#include <algorithm>

#include "core/GameData.h"
#include "core/Global.h"
#include "player/PlayerData.h"
#include "player/PlayerDataDetail.h"

namespace {

constexpr int32_t kMaxStarLevel = 3;
// Upper bound of the record count in a file; each record takes 12 bytes anyway.
constexpr int32_t kMaxRecords = 1 << 20;

// Rows are indexed by star level, so star 0 uses the first row. The negative test comes before the
// cast, which would turn -1 into a huge index.
const CollectReward* rewardRow(int32_t levelId, int32_t star) {
    const auto* rows = GameData::mCollectReward.find(levelId);
    if (rows == nullptr || star < 0 || static_cast<size_t>(star) >= rows->size()) return nullptr;
    return (*rows)[static_cast<size_t>(star)].get();
}

// Items come from tables and arithmetic, so an index outside mCollect counts as none held.
int32_t heldAt(int32_t item) {
    const auto& held = PlayerData::mCollect;
    return item >= 0 && static_cast<size_t>(item) < held.size() ? held[static_cast<size_t>(item)]
                                                                : 0;
}

}  // namespace

LevelManager& LevelManager::Instance() {
    if (!m_instance) m_instance = std::make_unique<LevelManager>();
    return *m_instance;
}

Level* LevelManager::getLevel(int32_t levelId) {
    return m_playerLevelData.find(levelId);
}

LevelMap& LevelManager::getPlayerLevel() {
    return m_playerLevelData;
}

void LevelManager::addLevel(int32_t levelId) {
    m_playerLevelData.add(levelId, Level(levelId));
}

int32_t LevelManager::getCollectLevel(int32_t levelId) {
    const Level* level = getLevel(levelId);
    // The stored level may go past 3, because setCollectLevel keeps counting; a stored 5 is read
    // as 3.
    return level == nullptr ? 0 : std::min(level->m_curCollectLevel, kMaxStarLevel);
}

void LevelManager::setCollectLevel(int32_t levelId) {
    // A record read from a file may hold any value; the count never wraps.
    if (Level* level = getLevel(levelId))
        level->m_curCollectLevel = player_detail::addClamped(level->m_curCollectLevel, 1);
}

int32_t LevelManager::getCollectTotal(int32_t levelId) {
    const CollectReward* row = rewardRow(levelId, getCollectLevel(levelId));
    // Zero also means "no row", so isCanReceiveReward checks for the row itself; otherwise 0 held
    // of 0 needed would pass.
    return row == nullptr ? 0 : row->getCollectTotal();
}

int32_t LevelManager::getCollectNum(int32_t levelId) {
    const levelData* room = GameData::mLevelData.find(levelId);
    if (room == nullptr) return 0;
    // Summed in 64 bits, since several large counts could overflow 32; the result is clamped to 0
    // and INT32_MAX.
    int64_t sum = 0;
    for (int item : room->mCollectId) sum += heldAt(item);
    return static_cast<int32_t>(std::clamp<int64_t>(sum, 0, INT32_MAX));
}

void LevelManager::setCollectNum(int32_t levelId) {
    const levelData* room = GameData::mLevelData.find(levelId);
    if (room == nullptr) return;
    auto& held = PlayerData::mCollect;
    auto& overflow = PlayerData::mOverFlowCollect;
    for (int item : room->mCollectId) {
        const auto i = static_cast<size_t>(item);
        if (item < 0 || i >= held.size() || i >= overflow.size()) continue;
        // The held count is replaced, not added to: 10 held with 2 overflowing become 2 and 0. A
        // second call would leave 0 held, so call it once per collection.
        held[i] = overflow[i];
        overflow[i] = 0;
    }
}

bool LevelManager::isCanReceiveReward(int32_t levelId) {
    // A city without a star-level row has nothing to receive.
    return getLevel(levelId) != nullptr &&
           rewardRow(levelId, getCollectLevel(levelId)) != nullptr &&
           getCollectNum(levelId) >= getCollectTotal(levelId);
}

int32_t LevelManager::getBuildNum(int32_t levelId) {
    // Past star level 0 the city counts as fully built, whatever is held now.
    if (getCollectLevel(levelId) > 0) return Global::mMaxBuildNum;
    const CollectReward* first = rewardRow(levelId, 0);
    if (first == nullptr) return 0;
    int32_t built = 0;
    for (size_t i = 0; i < first->m_condition.size(); ++i) {
        // Each city owns a block of mMaxBuildNum consecutive items; if that were 5, city 2 would
        // start at item 10.
        const int32_t item = levelId * Global::mMaxBuildNum + static_cast<int32_t>(i);
        if (heldAt(item) > first->m_condition[i]) ++built;
    }
    return built;
}

LevelUpReward LevelManager::getLevelUpReward(int32_t lv) {
    const auto& rows = GameData::mlevelUpRewards;
    if (rows.empty()) return {};
    if (lv < 0) return rows.front();
    return static_cast<size_t>(lv) < rows.size() ? rows[static_cast<size_t>(lv)] : rows.back();
}

void LevelManager::clearLevelData() {
    m_playerLevelData.clear();
}

void LevelManager::writeWithBinary(engine::BinaryWriter& writer) {
    writeWithBinary(writer, m_playerLevelData);
}

void LevelManager::writeWithBinary(engine::BinaryWriter& writer, const LevelMap& levels) {
    // The count must come first, as readWithBinary uses it to know how many records follow.
    writer.writeI32(static_cast<int32_t>(levels.size()));
    for (const auto& entry : levels) entry.second.saveData(writer);
}

void LevelManager::readWithBinary(engine::BinaryReader& reader) {
    readWithBinary(reader, m_playerLevelData);
}

void LevelManager::readWithBinary(engine::BinaryReader& reader, LevelMap& levels) {
    // 12 is the size of one record, three 32-bit fields; it must change together with
    // Level::savedFields().
    const int32_t count = reader.readCount(kMaxRecords, 12);
    for (int32_t i = 0; i < count; ++i) {
        Level level;
        level.loadData(reader);
        // The key is taken from the record itself. Records stored before a read error stay in
        // levels, so a caller wanting all or nothing should read into a separate map.
        levels.set(level.m_idx, level);
    }
}

/*
 * Keeps the starting level of an unshown level-up in a global and a stored setting, where the
 * stored value wins whenever it exists.
 */
#include "rewards/LevelUpRecord.h"

#include <algorithm>

#include "core/Global.h"
#include "engine/base/Settings.h"
#include "player/PlayerData.h"

void LevelUpRecord::noteLevelBefore(int32_t level) {
    // Two level-ups in a row merge: after 5 to 6 is still pending, a grant at level 6 keeps 5 as
    // the start.
    if (PlayerData::m_isLevelUp) level = std::min(level, from());
    Global::m_preLv = level;
}

void LevelUpRecord::remember() {
    engine::Settings::setInt(kSettingKey, Global::m_preLv);
    engine::Settings::save();
}

int32_t LevelUpRecord::from() {
    const int32_t stored = engine::Settings::hasKey(kSettingKey)
                               ? engine::Settings::getInt(kSettingKey, Global::m_preLv)
                               : Global::m_preLv;
    // The upper bound is held at 1 or more because std::clamp needs a lower bound that doesn't
    // exceed the upper one.
    return std::clamp(stored, 1, std::max(PlayerData::mLevel, 1));
}

void LevelUpRecord::clear() {
    if (!engine::Settings::hasKey(kSettingKey)) return;
    engine::Settings::deleteKey(kSettingKey);
    engine::Settings::save();
}

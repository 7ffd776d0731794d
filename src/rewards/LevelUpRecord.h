#pragma once

#include <cstdint>

// The level a pending level-up starts from. Global::m_preLv holds it for the run; a stored
// setting keeps it across a restart, so the level-up window still offers every level gained
// when the game was closed between the results screen and the lobby.
class LevelUpRecord {
  public:
    static constexpr const char* kSettingKey = "levelUpFrom";

    // Before a grant: Global::m_preLv becomes the level before it, unless an earlier level-up
    // has not been shown yet, whose first level it keeps.
    static void noteLevelBefore(int32_t level);
    // After a grant that raised the level: stores Global::m_preLv.
    static void remember();
    // The first level of the pending level-up: the stored one when there is one, else
    // Global::m_preLv; never above the player's level nor below 1.
    static int32_t from();
    // The level-up window has opened: nothing is pending any more.
    static void clear();
};

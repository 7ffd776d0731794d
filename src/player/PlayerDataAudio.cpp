#include "core/AudioManager.h"
#include "engine/base/Settings.h"
#include "player/PlayerData.h"

int32_t PlayerData::audioSwitch(std::string_view key) {
    // A missing or wrongly typed setting reads as the fallback.
    const int32_t value = engine::Settings::getInt(key, 1);
    return value == 0 ? 0 : 1;
}

void PlayerData::loadAudioSetting() {
    AudioManager::m_musicEnable = audioSwitch("isMusicOn") == 1;
    AudioManager::m_soundEnable = audioSwitch("isSoundOn") == 1;
}

#include "core/AudioManager.h"
#include "engine/base/Settings.h"
#include "player/PlayerData.h"

namespace {

// A switch is on unless its setting exists and holds something other than 1.
bool switchOn(std::string_view key) {
    return !engine::Settings::hasKey(key) || engine::Settings::getInt(key, 1) == 1;
}

}  // namespace

void PlayerData::loadAudioSetting() {
    AudioManager::m_musicEnable = switchOn("isMusicOn");
    AudioManager::m_soundEnable = switchOn("isSoundOn");
}

/*
 * Sends attribution events through the host's analytics, each as a name with a single key and
 * value. The public methods fix the key, and some also the name and value; send copies both texts
 * into the map it passes on.
 */
#include "player/SDKSendEventManager.h"

#include <string>

#include "engine/host/Host.h"

namespace {

void send(std::string_view name, std::string_view key, std::string_view value) {
    engine::Host::analytics().attributionEvent(name, {{std::string(key), std::string(value)}});
}

}  // namespace

// The value is constant, so repeated logins send identical events.
void SDKSendEventManager::AFLoginEvent() {
    send("af_login", "af_achievement_id", "1");
}

void SDKSendEventManager::AFLevelUpEvent(std::string_view afEvents, std::string_view param) {
    send(afEvents, "af_level", param);
}

void SDKSendEventManager::AFLevelAchievedEvent(std::string_view afEvents, std::string_view param) {
    send(afEvents, "af_level", param);
}

void SDKSendEventManager::AFRoundEvent(std::string_view afEvents, std::string_view param) {
    send(afEvents, "af_quantity", param);
}

void SDKSendEventManager::AFVideoCountEvent() {
    send("af_video_5", "af_video", "5");
}

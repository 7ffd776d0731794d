/*
 * Reads the chat link from the settings, replaces it with the default if the check refuses it, and
 * hands the result to the platform.
 */
#include "lobby/ContactLinks.h"

#include <string>

#include "engine/base/Log.h"
#include "engine/base/Settings.h"
#include "engine/host/Host.h"
#include "player/IOSBrige.h"

namespace {

constexpr const char* kSetting = "chatGroupUrl";
constexpr const char* kDefault = "https://discord.gg/cardhallbingo";

bool isPlainHttpsLink(const std::string& url) {
    // The prefix is 8 characters long, so the size test refuses a bare scheme with nothing after
    // it.
    if (url.rfind("https://", 0) != 0 || url.size() <= 8) return false;
    // Where char is signed, the cast keeps bytes above 127 from turning negative and being refused
    // as control characters.
    for (char c : url)
        if (static_cast<unsigned char>(c) <= ' ' || c == '"' || c == '<' || c == '>' || c == '\\')
            return false;
    return true;
}

}  // namespace

namespace contact_links {

void openChatGroup() {
    std::string url = engine::Settings::getString(kSetting, kDefault);
    if (!isPlainHttpsLink(url)) {
        engine::Log::warning(std::string("setting \"") + kSetting +
                             "\" is not a plain https link; using " + kDefault);
        url = kDefault;
    }
    if (engine::Host::native().isIPhone())
        IOSBrige::requestToWeb(url);
    else if (!engine::Host::native().openUrl(url))
        engine::Log::warning("could not open " + url);
}

}  // namespace contact_links

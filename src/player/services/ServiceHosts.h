#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/base/DateTime.h"

// Where the game's web services live. Each host is a stored setting holding a scheme and host
// ("https://api.example.com", no trailing "/"); the environment variable BINGO_SERVICES
// (http://127.0.0.1:PORT, loopback only) points all of them at a local service for play and
// tests. A host that is neither HTTPS nor plain HTTP on loopback is refused and the default is
// used instead.
class ServiceHosts {
  public:
    static constexpr std::string_view kDefaultHost = "https://api.example.com";
    static constexpr const char* kEnvironment = "BINGO_SERVICES";

    static std::string serverTime();  // setting "serverTimeHost"
    static std::string backup();      // setting "backupHost"
    static std::string fans();        // setting "fansHost"
    static std::string giftCode();    // setting "giftCodeHost"

    // The server-date request: "/FileServerTest/servlet/getServerTime?offsetMill=" with the
    // offset in whole milliseconds (cut toward zero) and "&retFormet=YMD".
    static std::string serverTimeUrl(engine::TimeSpan utcOffset);

    // "android", "IOS" or "Editor": the platform field of the service requests.
    static std::string platformTag();
    // The application identifier of the installed game (its package name).
    static std::string appId();

    // https://host[...], or http:// on 127.0.0.0/8, localhost or [::1].
    static bool isAllowedHost(std::string_view url);
    static bool isLoopbackHttp(std::string_view url);

  private:
    static std::string host(std::string_view settingKey);
    static std::optional<std::string> environmentHost();
};

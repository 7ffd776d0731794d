#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "engine/host/AnalyticsService.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

// Owns the connection to the analytics service. The one live sink sits on the persistent scene
// object "sdk" that the configuration loader creates; every screen reaches it through
// NativeMethd::onEvent. It also reports every exception that escapes a callback as
// "ErrorMessage".
class AnalyticsEventSink : public engine::Component {
  public:
    static inline engine::Ref<AnalyticsEventSink> m_Instance;

    // The game's analytics app id (32 upper-case hexadecimal characters) and its channel, the
    // host name of the store that distributes it.
    static inline std::string mAppId = "5E0B7C41A9D3F2681C4E97B0D25A3F16";
    static inline std::string mChannel = "play.google.com";

    // Kept for the service's own use; nothing here reads them.
    int32_t index = 1;
    int32_t level = 1;
    std::string gameserver;

    // Sends key with the event value 0 and the pairs of param.
    void OnEvent(std::string_view key, std::string_view param);

    // "name,value" pairs joined by ";" as a map in the order of the pairs. Empty pieces are
    // skipped, a piece without "," gives its name an empty value, a value ends at the next ","
    // and a repeated name keeps its first value.
    static engine::TextPairs parseParams(std::string_view param);

    // Creates the persistent "sdk" object with a sink.
    static void createSdkObject();

  protected:
    void awake() override;
    void start() override;
    void onDestroy() override;

  private:
    static void reportError(const std::string& what);

    bool live_ = false;  // this is the one sink, not a duplicate that removed itself
    bool listening_ = false;
    std::function<void(const std::string&)> previousErrorHook_;
};

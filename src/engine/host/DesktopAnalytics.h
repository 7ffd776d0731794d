#pragma once

#include <cstdint>
#include <filesystem>
#include <mutex>
#include <string>
#include <string_view>

#include "engine/host/AnalyticsService.h"

namespace engine {

// Writes every call as one JSON object per line to "analytics.jsonl" in the user folder, e.g.
//   {"time":1700000000.25,"kind":"event","name":"tap_loginFB","value":0,"params":{"param":"1"}}
// kinds: "init" (appId, channel), "event", "pause", "attribution" (name, values), "token".
// Main thread like the other host services; the writes themselves are serialised, so lines
// never interleave.
class DesktopAnalytics : public AnalyticsService {
  public:
    static constexpr const char* kFileName = "analytics.jsonl";
    // A line that would take the file past this moves it to file + ".1" first.
    static constexpr uintmax_t kMaxFileBytes = 2 << 20;

    DesktopAnalytics() = default;
    explicit DesktopAnalytics(std::filesystem::path file, uintmax_t maxBytes = kMaxFileBytes)
        : file_(std::move(file)), maxBytes_(maxBytes) {}

    void init(std::string_view appId, std::string_view channel) override;
    void event(std::string_view name, double value, const TextPairs& params) override;
    void pauseSession() override;
    void attributionEvent(std::string_view name, const TextPairs& values) override;
    void attributionToken(std::string_view token) override;

    std::filesystem::path file() const;  // the fixed file, else the user folder's

    // A JSON string literal, quotes included; invalid UTF-8 becomes U+FFFD.
    static std::string jsonString(std::string_view text);

  private:
    void writeLine(std::string_view kind, const std::string& fields);

    std::filesystem::path file_;
    uintmax_t maxBytes_ = kMaxFileBytes;
    std::mutex mutex_;
    bool failed_ = false;  // one warning per run of failures
};

}  // namespace engine

#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string_view>

namespace engine {

enum class LogLevel { Debug, Info, Warning, Error };

// Process-wide log: stderr, an optional file in the user folder and listeners. Thread-safe.
class Log {
  public:
    using Listener = std::function<void(LogLevel, std::string_view)>;

    static void write(LogLevel level, std::string_view message);
    static void debug(std::string_view message) { write(LogLevel::Debug, message); }
    static void info(std::string_view message) { write(LogLevel::Info, message); }
    static void warning(std::string_view message) { write(LogLevel::Warning, message); }
    static void error(std::string_view message) { write(LogLevel::Error, message); }

    static constexpr uintmax_t kMaxFileBytes = 2 << 20;

    // Every message is also appended to this file; an empty path closes it. A message that would
    // take the file past maxBytes first moves it to file + ".1" (one older file is kept).
    static void setFile(const std::filesystem::path& file, uintmax_t maxBytes = kMaxFileBytes);
    // Minimum level of the messages written to stderr (default Info).
    static void setMinLevel(LogLevel level);
    static LogLevel minLevel();

    // Listeners see every message whatever the minimum level; they run outside the log's lock.
    static int addListener(Listener listener);
    static void removeListener(int id);

    static std::string_view levelName(LogLevel level);
};

}  // namespace engine

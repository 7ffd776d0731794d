#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace engine {

// The game's command line.
struct CommandLine {
    bool headless = false;
    bool help = false;
    std::optional<int64_t> frames;  // stop after this many frames
    std::optional<double> dt;       // fixed frame time instead of the real clock
    std::optional<uint64_t> seed;
    std::optional<std::string> now;  // local date-time the device clock starts at
    std::optional<std::string> dataDir;
    std::optional<std::string> userDir;
    std::optional<std::string> scene;
    std::optional<std::string> screenshot;  // PNG written after the last frame
    std::optional<std::string> store;       // how purchases end: completed, cancelled, failed

    // Parses argv; on a bad flag returns nullopt and sets *error.
    static std::optional<CommandLine> parse(const std::vector<std::string>& args,
                                            std::string* error);
    static std::string usage();
};

}  // namespace engine

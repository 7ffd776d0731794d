#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Backend.h"
#include "engine/scene/CommandLine.h"

namespace engine {

// Start-up and the frame loop of the executable: flags, data and user folders, log file,
// settings, clock and seed, the backend, the first scene, then frames until quit.
class Application {
  public:
    struct Hooks {
        // Registers the game's scenes (called once, after the folders are known).
        std::function<void()> registerScenes;
        // Checks the data and user folders once they are known, before anything reads or
        // writes them; false ends the run with the error and exit code 2.
        std::function<bool(std::string* error)> checkFolders;
        std::string firstScene;
        // Called when the run ends normally (final save and the like).
        std::function<void()> onQuit;
    };

    // Chooses the backend of windowed runs; --headless always uses the null backend unless
    // a screenshot is asked for, which needs an offscreen renderer.
    static void setBackendFactory(BackendFactory factory);

    // Returns the process exit code.
    static int run(const std::vector<std::string>& args, const Hooks& hooks);
};

}  // namespace engine

#pragma once

#include <string>

namespace engine {
class Component;
}

// The once-per-run start-up steps, in the game's order. The scene root of the title, lobby and
// round scenes runs them from its start; until it exists the placeholder scene does.
class StartupSequence {
  public:
    // Runs the sequence unless it already ran in this process. `owner` runs the server-date
    // request. A failed configuration load ends the sequence there: nothing later runs and
    // saving stays off for the run, so the save file on disk is never overwritten.
    // Returns false when the sequence stopped at a failure.
    static bool runOnce(engine::Component& owner);
    static const std::string& lastError() { return lastError_; }
    static void resetForTests();

  private:
    static void setUpAds();
    static void requestServerDate(engine::Component& owner);
    static inline std::string lastError_;
    static inline bool ran_ = false;
};

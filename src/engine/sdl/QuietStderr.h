#pragma once

namespace engine {

// While alive, what the process writes to its standard error goes nowhere. The sound and video
// libraries under SDL print their own complaints there as they probe (a missing runtime folder,
// every sound device ALSA tries); the game says once, in its own words, what came of it.
class QuietStderr {
  public:
    QuietStderr();
    ~QuietStderr();
    QuietStderr(const QuietStderr&) = delete;
    QuietStderr& operator=(const QuietStderr&) = delete;

  private:
    int saved_ = -1;
};

}  // namespace engine

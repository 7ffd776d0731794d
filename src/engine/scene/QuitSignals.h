#pragma once

#include <signal.h>

namespace engine {

// While one exists, SIGINT and SIGTERM end the run as closing the window does: the frame loop
// sees received() and stops, and the quit steps (the last save) run. A second signal while
// they run ends the process at once. Destruction puts the earlier handlers back.
class QuitSignals {
  public:
    QuitSignals();
    ~QuitSignals();
    QuitSignals(const QuitSignals&) = delete;
    QuitSignals& operator=(const QuitSignals&) = delete;

    // The signal that asked to quit; 0 while none came.
    static int received();

  private:
    struct sigaction previousInt_ {};
    struct sigaction previousTerm_ {};
};

}  // namespace engine

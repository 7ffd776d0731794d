#pragma once

#include <map>

#include "events/ActiveEvent.h"

// The timed events that are open and the one that is current. The scheduler fills it from the
// event table; until it runs, no event is open and curActive is -1.
class ActiveEventManager {
  public:
    static inline int curActive = -1;  // kind of the current event, -1 when none

    // The open event of that kind, or nullptr.
    static const ActiveEvent* getActiveEvent(int kind);
    // Registers an open event under its kind (the scheduler, and tests).
    static void registerEvent(const ActiveEvent& event);
    // No event open, none current.
    static void clear();

  private:
    static inline std::map<int, ActiveEvent> open_;
};

/*
 * Dates PlayerState's defaults from the clock; negative days lie in the past.
 */
#include "player/PlayerState.h"

#include "engine/base/Clock.h"

engine::DateTime PlayerState::nowPlusDays(double days) {
    return engine::Clock::now().addDays(days);
}

/*
 * Keeps the guide's progress as one number in the settings, read through current() and moved on
 * through save().
 */
#include "lobby/LobbyGuideSteps.h"

#include <algorithm>

#include "engine/base/Settings.h"

namespace lobby_guide {

namespace {

constexpr const char* kKey = "lobbyGuideStep";

void save(Step s) {
    // Steps only go forward.
    if (static_cast<int>(s) <= static_cast<int>(current())) return;
    engine::Settings::setInt(kKey, static_cast<int>(s));
    engine::Settings::save();
}

}  // namespace

Step current() {
    // Out-of-range values are pulled in: a stored 7 reads as 2, a missing key as 0.
    return static_cast<Step>(std::clamp(engine::Settings::getInt(kKey, 0), 0, 2));
}

void shopUsed() {
    save(Step::Tasks);
}

void tasksUsed() {
    save(Step::Done);
}

void reset() {
    engine::Settings::deleteKey(kKey);
    engine::Settings::save();
}

}  // namespace lobby_guide

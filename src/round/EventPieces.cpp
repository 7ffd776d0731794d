/*
 * Looks the current event up afresh on each call; current() copies the event's own marks, while
 * foundPicture() goes on through its dataid to the look table.
 */
#include "round/EventPieces.h"

#include "core/GameData.h"
#include "events/ActiveEventManager.h"

namespace eventPieces {

namespace {

const ActiveEvent* currentEvent() {
    return ActiveEventManager::getActiveEvent(ActiveEventManager::curActive);
}

}  // namespace

std::optional<Marks> current() {
    const ActiveEvent* event = currentEvent();
    if (!event) return std::nullopt;
    return Marks{event->minMark, event->maxMark, event->getMarkIconPath()};
}

std::optional<std::string> foundPicture() {
    const ActiveEvent* event = currentEvent();
    if (!event) return std::nullopt;
    const auto* ui = GameData::mActiveEventUIData.find(event->dataid);
    // The table yields a pointer to a pointer, so both are tested before use.
    if (!ui || !*ui) return std::nullopt;
    return (*ui)->m_gameItemIcon;
}

}  // namespace eventPieces

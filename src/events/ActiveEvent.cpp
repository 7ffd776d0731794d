/*
 * Looks up an open event's pictures and music by its kind, and its closing time by the id of the
 * row that opened it, afresh on each call.
 */
#include "events/ActiveEvent.h"

#include "core/GameData.h"
#include "events/ActiveEventManager.h"

namespace {

const ActiveEventsUIData* look(int kind) {
    const auto* ui = GameData::mActiveEventUIData.find(kind);
    // Both a missing key and an entry that holds no data give nullptr.
    return ui && *ui ? ui->get() : nullptr;
}

}  // namespace

std::string ActiveEvent::getIconPath() const {
    const ActiveEventsUIData* ui = look(dataid);
    return ui ? ui->m_icon : std::string();
}

std::string ActiveEvent::getMarkIconPath() const {
    const ActiveEventsUIData* ui = look(dataid);
    return ui ? ui->m_gameItemIcon : std::string();
}

std::string ActiveEvent::getBgMusic() const {
    const ActiveEventsUIData* ui = look(dataid);
    return ui ? ui->m_music : std::string();
}

engine::DateTime ActiveEvent::getCloseTime() const {
    const ActiveEventData* row = ActiveEventManager::row(m_id);
    return row ? ActiveEventManager::closeTimeOf(*row) : engine::DateTime::minValue();
}

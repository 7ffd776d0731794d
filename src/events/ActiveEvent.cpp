#include "events/ActiveEvent.h"

#include "core/GameData.h"

std::string ActiveEvent::getMarkIconPath() const {
    const auto* ui = GameData::mActiveEventUIData.find(dataid);
    return ui && *ui ? (*ui)->m_gameItemIcon : std::string();
}

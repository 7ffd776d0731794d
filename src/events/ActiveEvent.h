#pragma once

#include <string>

#include "engine/base/DateTime.h"

// One open timed event, made by the scheduler from the event row that opened it and never
// changed afterwards.
struct ActiveEvent {
    int m_id = 0;     // the event row that opened it
    int minMark = 3;  // fewest and most event marks per card in a round
    int maxMark = 4;
    int m_type = -1;     // the row's open rule (OpenType)
    int openlevel = -1;  // priority: the lowest open value is current
    int dataid = -1;     // the event kind (ActiveEventType), also the key of its look row
    bool isOnline = false;

    ActiveEvent() = default;
    ActiveEvent(int id, int min, int max, int type, bool isOpen, int openLevel, int dataId)
        : m_id(id),
          minMark(min),
          maxMark(max),
          m_type(type),
          openlevel(openLevel),
          dataid(dataId),
          isOnline(isOpen) {}

    // Sprite of the lobby's event button, of the event mark on the cards, and the music of the
    // event's windows; empty when the kind has no look row.
    std::string getIconPath() const;
    std::string getMarkIconPath() const;
    std::string getBgMusic() const;

    // When the event ends by its row's rule; the minimum date when that cannot be told (a level
    // event without an activation time, or a row the table no longer reads).
    engine::DateTime getCloseTime() const;
};

#pragma once

#include <deque>
#include <optional>
#include <set>
#include <utility>
#include <vector>

#include "core/EventTables.h"
#include "engine/base/DateTime.h"
#include "events/ActiveEvent.h"

// Chooses the timed events from the event table by each row's open rule, the player's level,
// the device clock and the activation time in the player's data. It keeps the open events (at
// most one per kind) and names the one of lowest priority value the current event. It runs at
// start-up and on every lobby entry; nothing asks a server.
class ActiveEventManager {
  public:
    static inline int curActive = -1;  // kind of the current event, -1 when none

    // Takes the loaded event table and evaluates it.
    static void init();
    static void updateActiveEvent();
    // A lobby entry: evaluates, then reads the album rounds of a current album event. The
    // current event, or nullptr when none is on or its album cannot be read.
    static const ActiveEvent* enterLobby();
    // Whether the kind plays an album (the others play the trade board).
    static bool isAlbumKind(int kind) { return kind == 1 || kind == 3 || kind == 4; }

    // The open event of that kind, or nullptr.
    static const ActiveEvent* getActiveEvent(int eventId);
    static bool isCanOpen(int eventId) { return getActiveEvent(eventId) != nullptr; }
    static int getActiveEventType() { return curActive; }
    // Registers the event unless its kind already has one.
    static void addActiveEvent(int type, const ActiveEvent& activeEvent);
    static void removeActiveEvent(int type);

    // The four open rules for one row at the device's present time.
    static bool isOpenByPlayerLevel(const ActiveEventData& row);
    static bool isOpenByDateTime(const ActiveEventData& row);
    static bool isOpenByActiveEvent(const ActiveEventData& row);
    static bool IsOpenByOpenTime(const ActiveEventData& row);

    // The end of the event that row opened, by its rule; the minimum date when it has none.
    static engine::DateTime closeTimeOf(const ActiveEventData& row);
    // The row of that id in the event table, or nullptr.
    static const ActiveEventData* row(int id);

    // A new run: no table, no event open, none current, no warning given yet.
    static void clear();

  private:
    // Where an open loop row stands: its first opening, its length in days and the turn.
    struct LoopTurn {
        engine::DateTime start;
        int length = 0;
        long long first = 0;  // days from start to the current turn's opening
    };

    static bool isOpen(const ActiveEventData& row);
    static std::optional<LoopTurn> loopTurn(const ActiveEventData& row);
    static std::optional<engine::DateTime> precedingEnd(const ActiveEventData& row);
    static std::optional<int> wholeNumber(const ActiveEventData& row, int part);
    static std::optional<engine::DateTime> date(const ActiveEventData& row, int part);
    static void warnOnce(const ActiveEventData& row, const std::string& what);
    static int chooseCurrent();

    static inline const ActiveEventDataMap* m_eventDic = nullptr;
    static inline std::vector<std::pair<int, const ActiveEventData*>> loopEventDic;
    // The registry in scan order: a new entry takes the slot freed last, else goes to the end.
    // A deque keeps the records in place while new ones are added, so a caller may hold one.
    static inline std::deque<std::optional<std::pair<int, ActiveEvent>>> m_onlineEvent;
    static inline std::vector<size_t> freeSlots_;
    static inline std::set<int> warned_;
};

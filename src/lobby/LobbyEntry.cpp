/*
 * Holds the lobby's greeting decisions as functions of the tutorial flags, the guide step and a
 * few counters. The caller passes the state in and stores what changes.
 */
#include "lobby/LobbyEntry.h"

#include "core/GameData.h"
#include "lobby/LobbyOffers.h"

namespace lobbyEntry {

bool firstRun(const Tutorial& t) {
    return t.teachGame2;
}

bool returning(const Tutorial& t) {
    return !t.teachGame2 && !t.teach && t.lastStep;
}

bool justPastTutorial(const Tutorial& t) {
    return !t.lastStep;
}

bool guides(const Tutorial& t, bool firstTimeAfterTutorial) {
    return !t.teach && !t.teachGame2 && firstTimeAfterTutorial;
}

bool shopLessonDue(const Tutorial& t, bool firstTimeAfterTutorial, lobby_guide::Step step) {
    return guides(t, firstTimeAfterTutorial) && step == lobby_guide::Step::Shop;
}

bool tasksLessonDue(bool firstTimeAfterTutorial, lobby_guide::Step step) {
    return firstTimeAfterTutorial && step == lobby_guide::Step::Tasks;
}

bool buttonsBackAfterWelcome(const Tutorial& t, bool chooserOpen) {
    return !t.teach && !t.teachGame2 && !chooserOpen;
}

std::optional<NewMode> modeToIntroduce(const engine::OrderedMap<int, int>& modes, int32_t level,
                                       int32_t shownBits) {
    for (const auto& [bit, room] : modes) {
        const levelData* row = GameData::mLevelData.find(room);
        // The rows are tested in the map's order, and a room still closed at this level does not
        // stop later ones from being offered.
        if (!row || !lobbyOffers::roomOpen(level, row->mLevel)) continue;
        if (modeShown(shownBits, bit)) continue;
        return NewMode{room, bit};
    }
    return std::nullopt;
}

bool modeShown(int32_t shownBits, int32_t bit) {
    // Bit numbers wrap at 32, so 33 would share the flag of 1; modes need numbers from 0 to 31 to
    // stay apart.
    return ((shownBits >> (bit % 32)) & 1) != 0;
}

int32_t markModeShown(int32_t shownBits, int32_t bit) {
    // Other flags are kept: 5 with bit 1 marked becomes 7, and marking it again changes nothing.
    return shownBits | 1 << (bit % 32);
}

bool countDownRateWait(int32_t& visitsLeft) {
    // Stops at zero, so the counter is never taken below it.
    if (visitsLeft <= 0) return false;
    visitsLeft -= 1;
    return true;
}

bool spinTeachGivesTicket(int32_t tickets) {
    return tickets <= 0;
}

}  // namespace lobbyEntry

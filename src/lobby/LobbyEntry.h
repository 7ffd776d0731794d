#pragma once

#include <cstdint>
#include <optional>

#include "engine/base/OrderedMap.h"
#include "lobby/LobbyGuideSteps.h"

// How the lobby greets the player as it comes up, as plain rules: the first run after the
// tutorial's rounds, the pop-up chain of a returning player, the lobby's guide, and the featured
// mode that waits to be introduced.
namespace lobbyEntry {

struct Tutorial {
    bool teach = false;       // the first tutorial round is still to be played
    bool teachGame2 = false;  // the second tutorial round is still to be played
    bool lastStep = true;     // the tutorial's last step was reached
};

// The second tutorial round begins from the lobby's first run: the host's greeting flight.
bool firstRun(const Tutorial& t);
// A player past both tutorial rounds and its last step meets the pop-up chain.
bool returning(const Tutorial& t);
// A player short of the tutorial's last step is taken as just past the tutorial.
bool justPastTutorial(const Tutorial& t);
// The lobby's guide (the free gift, the bulbs, the tasks) runs once both rounds are played, the
// first time after the tutorial.
bool guides(const Tutorial& t, bool firstTimeAfterTutorial);
// The guide's shop lesson is due while the guide runs and its first step was not taken yet.
bool shopLessonDue(const Tutorial& t, bool firstTimeAfterTutorial, lobby_guide::Step step);
// The tasks lesson comes once the shop's step is taken, the first time after the tutorial only.
bool tasksLessonDue(bool firstTimeAfterTutorial, lobby_guide::Step step);
// Closing the host's welcome brings the lobby's buttons back, unless a tutorial round is still
// to be played or the card chooser holds the screen.
bool buttonsBackAfterWelcome(const Tutorial& t, bool chooserOpen);

// What the first run gives to start with.
struct FirstPurse {
    int32_t coins = 500;
    int32_t chips = 1000;
    int32_t tips = 25;
};

// The featured mode to introduce: the first of the listed modes (introduction bit -> its room)
// whose room the player's level opens and whose introduction was not shown yet. Rooms the level
// table lacks are passed over.
struct NewMode {
    int32_t room = -1;
    int32_t bit = -1;
};
std::optional<NewMode> modeToIntroduce(const engine::OrderedMap<int, int>& modes, int32_t level,
                                       int32_t shownBits);
// The introduction bits, kept in one 32-bit field.
bool modeShown(int32_t shownBits, int32_t bit);
int32_t markModeShown(int32_t shownBits, int32_t bit);

// "Maybe later" on the rating prompt waits a few lobby visits: each visit counts one down.
// True when it counted (the counter changed and wants saving).
bool countDownRateWait(int32_t& visitsLeft);

// The wheel's tutorial needs a ticket: a player out of them is given one.
bool spinTeachGivesTicket(int32_t tickets);

}  // namespace lobbyEntry

#pragma once

#include "core/GameMode.h"

// When a round ends and how it takes its leave. The room's bingos left are the shared count the
// lobby and the round both show; the rules here take it by reference.
struct RoundEnd {
    bool over = false;            // no more balls, power-ups or claims
    int rivalBingos = 0;          // rivals who called bingo so far
    bool offerDaubAlert = false;  // the leave offers the daub alert before the results
};

namespace roundEnd {

// Modes whose cards are done once complete: the cover stays on the card, the hints leave it
// alone, the cards shrink away at the end, and the round ends when every card is complete.
constexpr bool cardsDoneWhenComplete(GameMode mode) {
    return mode == GameMode_treasure1 || mode == GameMode_treasure3 || mode == GameMode_treasure4;
}

// The end test, after every change of the room's count or of a treasure card: the room has no
// bingo left, or every card of a treasure mode that ends on them is done.
void check(RoundEnd& e, int roomBingosLeft, bool treasureCardsDone);

// A rival calls bingo: the room has one fewer. False, and the count held at zero, when it had
// none left (the rival then has nothing to call).
bool rivalCalls(int& roomBingosLeft);
// The player's claim takes one of the room's bingos while any is left.
void takeRoomBingo(int& roomBingosLeft);

// The leave: a round with a bingo and no called number left open earns the praise; otherwise
// the open numbers blink, and three or more of them, without the daub alert in use or bought
// today, make the leave offer it.
bool perfect(int missed, int bingos);
bool offersDaubAlert(int missed, bool alertInUse, bool boughtToday);

}  // namespace roundEnd

#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "core/GameMode.h"
#include "core/RoomTables.h"
#include "engine/base/OrderedMap.h"
#include "engine/base/Random.h"
#include "round/Lessons.h"

// Where the round's leave stands: the waits between the end bar and the exit, one after another.
enum class LeaveWait : uint8_t {
    covers,        // the bingo covers play out
    shakes,        // the cards shaken by a line settle
    cards,         // each card ends its tween, in turn
    flags,         // a treasure flag may still walk
    flagsWalking,  // it walks: when it stops, its line may bring a cover, so the waits start over
    pause,         // a short breath before the exit
    done,          // the exit starts
};

// The steps of the exit, once its waits are over.
enum class ExitStep : uint8_t {
    slideOff,    // the controls slide off the screen
    closeCards,  // cards done once complete shrink away at once
    regroup,     // the cards regroup while the praise or the missed numbers show
    shrink,      // the cards shrink away
    offer,       // the daub-alert offer opens
    settle,      // the results
};

// When a round ends and how it takes its leave. The room's bingos left are the shared count the
// lobby and the round both show; the rules here take it by reference.
struct RoundEnd {
    bool over = false;            // no more balls, power-ups or claims
    int rivalBingos = 0;          // rivals who called bingo so far
    bool offerDaubAlert = false;  // the leave offers the daub alert before the results
    bool barStarted = false;      // the end bar runs, or has run
    bool exitStarted = false;     // the exit's steps run
    bool settled = false;         // the results were handed over
    bool left = false;            // the player quit to the lobby without results
};

// The leave's waits under way: where they stand and the card whose tween they wait for.
struct LeaveWaits {
    LeaveWait wait = LeaveWait::covers;
    int card = 0;
};

// What the leave's waits ask of the screen; each question is asked only when its wait is due.
class LeaveWatch {
  public:
    virtual ~LeaveWatch() = default;
    virtual bool coversPlay() = 0;         // a bingo cover still plays or waits for its claim
    virtual bool cardsShake() = 0;         // a card still shakes from its line
    virtual bool cardMoves(int card) = 0;  // the card still tweens
    virtual bool flagsWalk() = 0;          // a flag walks, or rests before its next walk
};

// What the leave does next: look again after some seconds or at the next frame, or exit.
struct LeaveNext {
    enum Kind : uint8_t { afterSeconds, nextFrame, exit };
    Kind kind = exit;
    double seconds = 0;
};

// The exit's next step and the seconds before it.
struct ExitNext {
    ExitStep step = ExitStep::settle;
    float after = 0;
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

// The rivals' chances after the drawn-th ball of the round's ball group; group 0's row when the
// group has none (fellBack then set), null when neither has one.
const LeftBingo* rivalChances(const LeftBingoMap& rows, int drawn, int group, bool& fellBack);
// A rival's try at its chance: it calls when the value drawn for the try, in [0, 1], falls
// under the row's rate.
bool rivalTakesChance(float drawn, float rate);
// A rival who called takes the next rank: its place in the room's list, from 1.
int rankRival(RoundEnd& e);
// The ranking picture of a rank: its own up to the last picture, which later ranks share.
int rankPicture(int rank);
// The room's count turns red and pulses once this few bingos are left.
bool countAlarms(int roomBingosLeft);

// The rivals' chances after the drawn-th ball: how many tries, the seconds before each and the
// rate a try must fall under. faults says what the table lacked on the way, a line each for the
// round's log; without a row there is no try.
struct RivalPlan {
    int tries = 0;
    float interval = 0;
    float rate = 0;
    std::vector<std::string> faults;
};
RivalPlan rivalPlan(const LeftBingoMap& rows, int drawn, int group);
// How a rival who calls shows: one of the faces and the id of one of the names (-1 without any).
struct RivalLook {
    int face = 0;
    int name = -1;
};
RivalLook rivalLook(engine::Rng& rng, int names);
// One try at the rivals' chance, drawn from rng in this order: the try's value; then, for a rival
// who calls, its look and the call's sound.
struct RivalTry {
    bool took = false;    // the try came up: the count shows again and the end test runs
    bool called = false;  // a rival called: the room has one fewer and the rival ranks
    int rank = 0;
    RivalLook look;
    int sound = 0;  // which of the three calls plays, from 1
};
RivalTry rivalTry(RoundEnd& e, engine::Rng& rng, float rate, int& roomBingosLeft, int names);

// The leave: a round with a bingo and no called number left open earns the praise; otherwise
// the open numbers blink, and three or more of them, without the daub alert in use or bought
// today, make the leave offer it.
bool perfect(int missed, int bingos);
bool offersDaubAlert(int missed, bool alertInUse, bool boughtToday);

// The end bar starts once, when the round is over.
bool startBar(RoundEnd& e);
// The end bar closes the tutorial round: true the first time it starts in the tutorial round,
// when the end is to be reported; the lessons keep that it was.
bool endsTutorial(Lessons& lessons, bool tutorialRound);
// The leave's waits: covers, then shakes, then each card's tween, then the flags; a flag that
// walked may add a line, so the waits start over once it stops. Then a 0.3 s breath, and exit.
LeaveNext waitToLeave(LeaveWaits& w, int cards, LeaveWatch& watch);
// The exit starts once, unless the player has left.
bool startExit(RoundEnd& e);
// The step that follows done: cards done once complete close and the results follow 1.5 s
// later; other cards regroup, shrink 3.5 s later, then the offer (1 s) or the results (0.5 s);
// the offer, once closed, hands over to the results 0.5 s later. Nothing follows the results.
ExitNext afterExitStep(ExitStep done, bool cardsDone, bool offerDaubAlert);
// The results are handed over once, and never after the player left.
bool settle(RoundEnd& e);
// A finished round counts in its room: a line game per room, a treasure mode per room and mode
// in the cities' rooms only. Rooms out of the counts are not counted.
void countFinished(std::span<int32_t> lineGames,
                   std::vector<engine::OrderedMap<GameMode, int32_t>>& modeGames, int room,
                   GameMode mode);
// The rounds finished in the room as countFinished counts them: its line games in the line
// game, its games of the mode in a treasure mode; none for a room out of the counts.
int32_t finishedIn(std::span<const int32_t> lineGames,
                   const std::vector<engine::OrderedMap<GameMode, int32_t>>& modeGames, int room,
                   GameMode mode);
// The stored count of finished rounds alternates between 0 and 1.
int nextCompleteCount(int count);
// What the round's analytics name it by: its room from 1, its cards and its mode.
std::string playedAs(int room, int cards, GameMode mode);

// The player leaves once, and not after the results were handed over.
bool leave(RoundEnd& e);
// The screens of the round's end still open: neither settled nor left.
bool stillOpen(const RoundEnd& e);

}  // namespace roundEnd

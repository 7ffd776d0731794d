/*
 * Decides when a round is over, what the rivals do after each ball and in which order the round
 * takes its leave. The RoundEnd flags are only ever set here, not cleared, which is what makes
 * each stage happen once. check sets over, which startBar needs; waitToLeave then paces the time
 * to the exit, startExit opens it, and afterExitStep names each following step up to the results.
 * settle and leave exclude each other through stillOpen. Nothing here waits or draws: the caller
 * keeps the time and calls back.
 */
#include "round/RoundEnd.h"

#include <algorithm>
#include <memory>

namespace roundEnd {

void check(RoundEnd& e, int roomBingosLeft, bool treasureCardsDone) {
    if (e.over) return;
    if (roomBingosLeft <= 0 || treasureCardsDone) e.over = true;
}

bool rivalCalls(int& roomBingosLeft) {
    // A count below zero is put back to zero here, while takeRoomBingo leaves it as it is.
    if (roomBingosLeft <= 0) {
        roomBingosLeft = 0;
        return false;
    }
    --roomBingosLeft;
    return true;
}

void takeRoomBingo(int& roomBingosLeft) {
    if (roomBingosLeft > 0) --roomBingosLeft;
}

const LeftBingo* rivalChances(const LeftBingoMap& rows, int drawn, int group, bool& fellBack) {
    constexpr int kBallsPerGroup = 75;
    fellBack = false;
    // Rows are keyed from 0 with 75 to a group: ball 12 of group 2 is 12 + 75 * 2 - 1 = 161, and
    // its fallback in group 0 is 11.
    const std::shared_ptr<LeftBingo>* row = rows.find(drawn + kBallsPerGroup * group - 1);
    if (!row && group != 0) {
        fellBack = true;
        row = rows.find(drawn - 1);
    }
    // The pointer is borrowed from the table's shared_ptr, so it holds only while the table keeps
    // the row.
    return row ? row->get() : nullptr;
}

bool rivalTakesChance(float drawn, float rate) {
    // Not drawn < rate: a rate that is no number lets each try through, as it always has.
    return !(drawn >= rate);
}

int rankRival(RoundEnd& e) {
    return ++e.rivalBingos;
}

int rankPicture(int rank) {
    // Ranks 1 to 9 keep their own picture and rank 12 gets 9; there is no lower bound, so ranks
    // must start at 1 as rankRival gives them.
    constexpr int kRankPictures = 9;
    return std::min(rank, kRankPictures);
}

bool countAlarms(int roomBingosLeft) {
    constexpr int kRedCountFrom = 5;
    return roomBingosLeft <= kRedCountFrom;
}

RivalPlan rivalPlan(const LeftBingoMap& rows, int drawn, int group) {
    RivalPlan plan;
    bool fellBack = false;
    const LeftBingo* row = rivalChances(rows, drawn, group, fellBack);
    // When group 0 has no row either, fellBack is still set, so the plan carries both fault lines
    // and keeps tries at 0.
    if (fellBack)
        plan.faults.push_back("no leftbingo rows for ball group " + std::to_string(group) +
                              "; the rivals play group 0");
    if (!row) {
        plan.faults.push_back("no leftbingo row for ball " + std::to_string(drawn));
        return plan;
    }
    plan.tries = row->Times;
    plan.interval = row->Interval;
    plan.rate = row->Rate;
    return plan;
}

RivalLook rivalLook(engine::Rng& rng, int names) {
    constexpr int kFaces = 8;
    RivalLook look;
    look.face = rng.rangeInclusive(0, kFaces - 1);
    // Both ends of the range can come up, hence names - 1. Without names no number is drawn, so
    // the call's sound then takes the generator's next value.
    if (names > 0) look.name = rng.rangeInclusive(0, names - 1);
    return look;
}

RivalTry rivalTry(RoundEnd& e, engine::Rng& rng, float rate, int& roomBingosLeft, int names) {
    constexpr int kCalls = 3;
    RivalTry t;
    // A try that fails uses up one random value; a rival who calls uses the face, the name if
    // there are any, and the sound as well. Reordering these draws changes every later result from
    // the same seed.
    t.took = rivalTakesChance(rng.value(), rate);
    if (!t.took) return t;
    // took stays true when the room is already empty, yet no rank is taken, so ranks count only
    // bingos really called.
    t.called = rivalCalls(roomBingosLeft);
    if (!t.called) return t;
    t.rank = rankRival(e);
    t.look = rivalLook(rng, names);
    t.sound = rng.rangeInclusive(1, kCalls);
    return t;
}

bool perfect(int missed, int bingos) {
    return missed == 0 && bingos != 0;
}

bool offersDaubAlert(int missed, bool alertInUse, bool boughtToday) {
    return missed >= 3 && !alertInUse && !boughtToday;
}

bool startBar(RoundEnd& e) {
    // A call before the round is over leaves barStarted unset, so a later call can still start the
    // bar.
    if (!e.over || e.barStarted) return false;
    e.barStarted = true;
    return true;
}

bool endsTutorial(Lessons& lessons, bool tutorialRound) {
    if (!tutorialRound || lessons.over) return false;
    lessons.over = true;
    return true;
}

// Call it again with the same w after each wait it asks for. Waits that are already over are
// passed within one call: with nothing moving, the first call asks every question and returns the
// 0.3 s pause, and the second returns exit.
LeaveNext waitToLeave(LeaveWaits& w, int cards, LeaveWatch& watch) {
    constexpr double kCoverLook = 1.2, kShakeLook = 1.1, kBreath = 0.3;
    for (;;) {
        switch (w.wait) {
            case LeaveWait::covers:
                // The wait is left unchanged, so the covers are asked about again after 1.2 s; the
                // shakes do the same after 1.1 s.
                if (watch.coversPlay()) return {LeaveNext::afterSeconds, kCoverLook};
                w.wait = LeaveWait::shakes;
                break;
            case LeaveWait::shakes:
                if (watch.cardsShake()) return {LeaveNext::afterSeconds, kShakeLook};
                w.wait = LeaveWait::cards;
                // Needed for the second pass after a flag's walk, when card still stands past the
                // last card.
                w.card = 0;
                break;
            case LeaveWait::cards:
                // card keeps its place between frames, so cards found at rest are not asked about
                // again in this pass.
                for (; w.card < cards; ++w.card)
                    if (watch.cardMoves(w.card)) return {LeaveNext::nextFrame};
                w.wait = LeaveWait::flags;
                break;
            case LeaveWait::flags:
                if (watch.flagsWalk()) {
                    // A state of its own remembers that a flag did walk; its end leads back to
                    // covers, whereas flags found at rest lead on to the pause.
                    w.wait = LeaveWait::flagsWalking;
                    return {LeaveNext::nextFrame};
                }
                w.wait = LeaveWait::pause;
                return {LeaveNext::afterSeconds, kBreath};
            case LeaveWait::flagsWalking:
                if (watch.flagsWalk()) return {LeaveNext::nextFrame};
                w.wait = LeaveWait::covers;
                break;
            case LeaveWait::pause:
                // The pause asks nothing, as its time has passed by this call; done then repeats
                // exit for further calls.
                w.wait = LeaveWait::done;
                return {LeaveNext::exit};
            case LeaveWait::done:
                return {LeaveNext::exit};
        }
    }
}

bool startExit(RoundEnd& e) {
    if (e.exitStarted || e.left) return false;
    e.exitStarted = true;
    return true;
}

ExitNext afterExitStep(ExitStep done, bool cardsDone, bool offerDaubAlert) {
    switch (done) {
        case ExitStep::slideOff:
            // For cards that regroup, the shrink comes at 3.5 s and the results at 4 s, or the
            // offer at 4.5 s.
            return {cardsDone ? ExitStep::closeCards : ExitStep::regroup, 0};
        case ExitStep::closeCards:
            return {ExitStep::settle, 1.5f};
        case ExitStep::regroup:
            return {ExitStep::shrink, 3.5f};
        case ExitStep::shrink:
            return offerDaubAlert ? ExitNext{ExitStep::offer, 1} : ExitNext{ExitStep::settle, 0.5f};
        case ExitStep::offer:
            return {ExitStep::settle, 0.5f};
        case ExitStep::settle:
            break;
    }
    // The default names settle again with no delay, so the caller stops after the results instead
    // of following this answer.
    return {};
}

void countFinished(std::span<int32_t> lineGames,
                   std::vector<engine::OrderedMap<GameMode, int32_t>>& modeGames, int room,
                   GameMode mode) {
    constexpr int kCityRooms = 100;
    if (mode == GameMode_normal) {
        // The line games are a fixed span that cannot grow, so a room past its end is dropped; the
        // mode counts below grow as needed.
        if (room >= 0 && room < static_cast<int>(lineGames.size()))
            ++lineGames[static_cast<size_t>(room)];
        return;
    }
    if (room < 0 || room >= kCityRooms) return;
    // Room 4 with two entries grows the list to five, the new ones empty. This comes before byMode
    // is taken because resizing may move the maps.
    if (static_cast<int>(modeGames.size()) <= room) modeGames.resize(static_cast<size_t>(room) + 1);
    auto& byMode = modeGames[static_cast<size_t>(room)];
    if (int32_t* n = byMode.find(mode))
        ++*n;
    else
        byMode.add(mode, 1);
}

int32_t finishedIn(std::span<const int32_t> lineGames,
                   const std::vector<engine::OrderedMap<GameMode, int32_t>>& modeGames, int room,
                   GameMode mode) {
    if (mode == GameMode_normal)
        return room >= 0 && room < static_cast<int>(lineGames.size())
                   ? lineGames[static_cast<size_t>(room)]
                   : 0;
    // Reading goes by the present size and adds nothing, so a room without an entry gives 0.
    if (room < 0 || room >= static_cast<int>(modeGames.size())) return 0;
    const int32_t* n = modeGames[static_cast<size_t>(room)].find(mode);
    return n ? *n : 0;
}

int nextCompleteCount(int count) {
    // 0 becomes 1 and 1 becomes 0; anything above 1 also goes to 0.
    return count + 1 > 1 ? 0 : 1;
}

namespace {

std::string modeName(GameMode mode) {
    switch (mode) {
        case GameMode_normal:
            return "GameMode_normal";
        case GameMode_treasure1:
            return "GameMode_treasure1";
        case GameMode_treasure2:
            return "GameMode_treasure2";
        case GameMode_treasure3:
            return "GameMode_treasure3";
        case GameMode_treasure4:
            return "GameMode_treasure4";
        default:
            return "GameMode_none";
    }
}

}  // namespace

std::string playedAs(int room, int cards, GameMode mode) {
    // Room 0 with two cards in the line game gives "1_2_GameMode_normal," with the comma at the
    // end.
    return std::to_string(room + 1) + "_" + std::to_string(cards) + "_" + modeName(mode) + ",";
}

bool settle(RoundEnd& e) {
    if (!stillOpen(e)) return false;
    e.settled = true;
    return true;
}

bool leave(RoundEnd& e) {
    if (!stillOpen(e)) return false;
    e.left = true;
    return true;
}

bool stillOpen(const RoundEnd& e) {
    return !e.settled && !e.left;
}

}  // namespace roundEnd

// The flags of treasure modes 2 and 3: a walk from cell to daubed cell, a step at a time, to each
// linked treasure (mode 2) or to a linked cell of the outer ring and off the card (mode 3).

#include <utility>
#include <vector>

#include "round/GameManager.h"

namespace {

// Seconds between reaching a treasure and looking for the next walk of the same card.
constexpr float kNextWalkDelay = 1.1f;
constexpr float kMode2FlagScale = 1;
constexpr float kMode3FlagScale = 0.4f;

}  // namespace

bool GameManager::isBingoFlagMoving(int boardId) const {
    return treasure::isWalking(state_.treasure, boardId);
}

bool GameManager::flagsWalking() const {
    return treasure::flagsBusy(state_.treasure);
}

// Starts a walk if the treasure state grants one; an empty path means there is none to start. The
// path is stored goal first, so the walk begins at its last index and counts down to 0.
void GameManager::newModeMoveFlagStartToBingo(int boardId) {
    if (boardId < 0 || boardId >= static_cast<int>(mCards.size())) return;
    std::vector<int> path = treasure::setOut(state_.treasure, boardId);
    if (path.empty()) return;
    const int last = static_cast<int>(path.size()) - 1;
    if (treasure::walksToFinds(state_.treasure))
        treasureMode2MoveToBingo(boardId, std::move(path), last);
    else
        treasureMode4MoveToBingo(boardId, std::move(path), last);
}

// Takes one step per call and calls itself again from the step's callback. A path of 3 cells
// starts with index 2, visits path[2], path[1] and path[0], and the call with index -1 then
// handles the arrival.
void GameManager::treasureMode2MoveToBingo(int boardId, std::vector<int> path, int index) {
    if (path.empty()) return;
    if (index >= 0) {
        // Read before the call below, since the path is moved into the callback in the same
        // argument list and could be empty by the time it is indexed there.
        const int pos = path[static_cast<size_t>(index)];
        treasureView_.step(boardId, pos, kMode2FlagScale, "animation2",
                           [this, boardId, path = std::move(path), index]() mutable {
                               treasureMode2MoveToBingo(boardId, std::move(path), index - 1);
                           });
        return;
    }
    const int found = treasure::reachTreasure(state_.treasure, state_.daubs, boardId, path);
    treasureView_.showTreasureReached(boardId, found);
    playBingoAnimation(boardId);
    // The next walk is requested only if wakeForNext agrees after the pause, so a linked treasure
    // found meanwhile is picked up then.
    delayCall(kNextWalkDelay, [this, boardId] {
        if (treasure::wakeForNext(state_.treasure, boardId)) newModeMoveFlagStartToBingo(boardId);
    });
}

// The same countdown as the walk above, but the flag keeps its run position after each step and
// leaves the card at the end.
void GameManager::treasureMode4MoveToBingo(int boardId, std::vector<int> path, int index) {
    if (path.empty()) return;
    if (index >= 0) {
        const int pos = path[static_cast<size_t>(index)];
        treasureView_.step(boardId, pos, kMode3FlagScale, "run",
                           [this, boardId, path = std::move(path), index]() mutable {
                               treasureView_.keepRunPosition(boardId);
                               treasureMode4MoveToBingo(boardId, std::move(path), index - 1);
                           });
        return;
    }
    // The path is stored goal first, so its front is the cell reached last, and that cell decides
    // the direction of the run off the card.
    const int edge = path.front();
    treasure::finishRun(state_.treasure, state_.daubs, boardId, edge);
    treasureView_.runOff(boardId, treasure::runOffDirection(edge));
    playBingoAnimation(boardId);
}

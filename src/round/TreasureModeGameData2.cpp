/*
 * Sorts each card's daubed treasures by what the flag has still to do. checkBingo copies a
 * treasure linked to the centre into mBingosWaitForEffect, and dequeueMinDisBingoPoint moves it on
 * to mBingosAtPos, so none is queued again. The daubed cells that make up the paths are kept in
 * AStar, outside this object.
 */
#include "round/TreasureModeGameData2.h"

#include <algorithm>
#include <cstdlib>

#include "round/AStar.h"

namespace {

bool has(const std::vector<int>& list, int pos) {
    return std::find(list.begin(), list.end(), pos) != list.end();
}

}  // namespace

TreasureModeGameData2::TreasureModeGameData2(int boardNum, const std::vector<std::string>& icons)
    : TreasureModeGameData(boardNum, icons) {
    AStar::init();
    for (int b = 0; b < boardNum; ++b) {
        mCollected[b];
        mBingosWaitForEffect[b];
        mBingosAtPos[b];
        // The centre is a path cell from the start, without a daub, because the paths begin there.
        AStar::addPoint(b, posOf(m_center_Col, m_center_Row));
    }
}

void TreasureModeGameData2::collectItem(int boardIdx, int collectIndex, int colidx, int rolidx) {
    mCollected[boardIdx].set(posOf(colidx, rolidx), collectIndex);
}

void TreasureModeGameData2::onNumTrigged(int boardIdx, int colidx, int rolidx) {
    TreasureModeGameData::onNumTrigged(boardIdx, colidx, rolidx);
    // The point must be in before checkBingo searches, or a link closed by this daub would go
    // unseen until the next check.
    AStar::addPoint(boardIdx, posOf(colidx, rolidx));
    checkBingo(boardIdx);
}

bool TreasureModeGameData2::checkBingo(int boardId) {
    bool queued = false;
    const int centre = posOf(m_center_Col, m_center_Row);
    std::vector<int>& waiting = mBingosWaitForEffect[boardId];
    const std::vector<int>& setOut = mBingosAtPos[boardId];
    // Goes through all of them, since one daub can close the gap for several treasures daubed
    // earlier.
    for (const auto& [pos, kind] : mCollected[boardId]) {
        if (has(setOut, pos)) continue;
        if (getBingoPath(boardId, centre, pos).empty() || has(waiting, pos)) continue;
        waiting.push_back(pos);
        queued = true;
    }
    return queued;
}

bool TreasureModeGameData2::hasBingoWaitEffect(int boardId) const {
    auto it = mBingosWaitForEffect.find(boardId);
    return it != mBingosWaitForEffect.end() && !it->second.empty();
}

int TreasureModeGameData2::dequeueMinDisBingoPoint(int boardId, int curpos) {
    std::vector<int>& waiting = mBingosWaitForEffect[boardId];
    int best = -1, bound = 9999999;
    for (int b : waiting) {
        if (b == curpos) continue;
        // Columns plus rows, so (2,2) to (4,1) gives 2 + 1 = 3; the length of the linked path
        // plays no part.
        const int d = std::abs(colOf(b) - colOf(curpos)) + std::abs(rowOf(b) - rowOf(curpos));
        if (d < bound) {
            bound = d;
            best = b;
        }
    }
    if (best < 0) return -1;
    waiting.erase(std::find(waiting.begin(), waiting.end(), best));
    mBingosAtPos[boardId].push_back(best);
    return best;
}

std::vector<int> TreasureModeGameData2::getBingoPath(int boardId, int startPos, int endPos) const {
    return AStar::findPath(boardId, startPos, endPos);
}

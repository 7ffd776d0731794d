/*
 * Lists the daubed ring cells and searches AStar's points for a way to them from a given start.
 * Finding a path completes nothing by itself: a card counts as complete once addBingoBoardState
 * has set its flag, which is what checkBingo reads.
 */
#include "round/TreasureModeGameData3.h"

#include <algorithm>

#include "round/AStar.h"

TreasureModeGameData3::TreasureModeGameData3(int boardNum, const std::vector<std::string>& icons)
    : TreasureModeGameData(boardNum, icons) {
    AStar::init();
    for (int b = 0; b < boardNum; ++b) {
        m_numTriggedDic[b];
        AStar::addPoint(b, posOf(m_center_Col, m_center_Row));
    }
}

void TreasureModeGameData3::onNumTrigged(int boardIdx, int colidx, int rolidx) {
    TreasureModeGameData::onNumTrigged(boardIdx, colidx, rolidx);
    const int pos = posOf(colidx, rolidx);
    AStar::addPoint(boardIdx, pos);
    std::vector<int>& ring = m_numTriggedDic[boardIdx];
    // A cell reported twice keeps its first place in the list, which is the order mCheckPath
    // tries.
    if (isRing(colidx, rolidx) && std::find(ring.begin(), ring.end(), pos) == ring.end())
        ring.push_back(pos);
}

std::vector<int> TreasureModeGameData3::mCheckPath(int boardId, int startPos) const {
    auto it = m_numTriggedDic.find(boardId);
    if (it == m_numTriggedDic.end()) return {};
    for (int cell : it->second) {
        std::vector<int> path = getBingoPath(boardId, startPos, cell);
        // The first linked cell wins, even when a later one has a shorter path.
        if (!path.empty()) return path;
    }
    return {};
}

std::vector<int> TreasureModeGameData3::getBingoPath(int boardId, int startPos, int endPos) const {
    return AStar::findPath(boardId, startPos, endPos);
}

bool TreasureModeGameData3::checkBingo(int boardIdx) {
    auto it = m_isBingo.find(boardIdx);
    return it != m_isBingo.end() && it->second;
}

bool TreasureModeGameData3::checkAllBingo() {
    for (int b = 0; b < boardNum(); ++b)
        if (!checkBingo(b)) return false;
    return true;
}

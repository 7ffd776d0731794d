/*
 * Fills the cards once at construction, then judges a card by its counts alone: a single kind
 * still at zero keeps it open.
 */
#include "round/TreasureModeGameData.h"

TreasureModeGameData::TreasureModeGameData(int boardNum, const std::vector<std::string>& icons)
    : boardNum_(boardNum), kinds_(static_cast<int>(icons.size())) {
    fill(boardNum, kinds_);
}

bool TreasureModeGameData::checkBingo(int boardId) {
    auto card = m_collectedNum.find(boardId);
    if (card == m_collectedNum.end()) return false;  // not a card of this round
    for (const auto& [kind, count] : card->second)
        if (count == 0) return false;
    return true;
}

bool TreasureModeGameData::checkAllBingo() {
    // The call is virtual, so a derived class's own checkBingo decides here.
    for (const auto& [board, counts] : m_collectedNum)
        if (!checkBingo(board)) return false;
    return true;
}

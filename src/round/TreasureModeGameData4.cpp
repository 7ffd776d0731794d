/*
 * Works out a card's points from its counts at each call and measures them against m_bingoCount;
 * no sum is stored, so a changed count or goal shows at once.
 */
#include "round/TreasureModeGameData4.h"

#include <algorithm>

TreasureModeGameData4::TreasureModeGameData4(int boardNum, const std::vector<std::string>& icons)
    : boardNum_(boardNum) {
    fill(boardNum, static_cast<int>(icons.size()));
}

int TreasureModeGameData4::points(int boardId) const {
    auto card = m_collectedNum.find(boardId);
    if (card == m_collectedNum.end()) return 0;
    int sum = 0;
    // Three of kind 0 and two of kind 1 give 3 + 8 = 11.
    for (const auto& [kind, count] : card->second) sum += pointsOf(kind) * count;
    return sum;
}

bool TreasureModeGameData4::checkBingo(int boardId) {
    return points(boardId) >= m_bingoCount;
}

int TreasureModeGameData4::getSingleBoardItemnum(int boardId) const {
    return std::min(points(boardId), m_bingoCount);
}

bool TreasureModeGameData4::checkAllBingo() {
    for (int b = 0; b < boardNum_; ++b)
        if (!checkBingo(b)) return false;
    return true;
}

#pragma once

#include <map>
#include <string>
#include <vector>

#include "round/TreasureModeGameData.h"

// Treasure mode 3: a card is complete once its flag has run from the centre along daubed cells
// to a daubed cell of the outer ring and off the card's edge. Nothing lies under the cells.
class TreasureModeGameData3 : public TreasureModeGameData {
  public:
    TreasureModeGameData3(int boardNum, const std::vector<std::string>& icons);

    void onNumTrigged(int boardIdx, int colidx, int rolidx) override;
    bool checkBingo(int boardIdx) override;
    bool checkAllBingo() override;

    // The path to the first linked ring cell in daub order, from it back to startPos; empty
    // when none is linked.
    std::vector<int> mCheckPath(int boardId, int startPos) const;
    std::vector<int> getBingoPath(int boardId, int startPos, int endPos) const;
    void addBingoBoardState(int boardIdx) { m_isBingo[boardIdx] = true; }

    static constexpr bool isRing(int col, int row) {
        return col == 0 || col == boardColCount - 1 || row == 0 || row == boardColCount - 1;
    }

    int m_center_Col = 2, m_center_Row = 2;
    std::map<int, bool> m_isBingo;
    std::map<int, std::vector<int>> m_numTriggedDic;  // daubed ring cells, in daub order
};

#pragma once

#include <map>
#include <string>
#include <vector>

#include "round/TreasureModeGameData.h"

// Treasure mode 2: treasures hidden under the cells; once a daubed treasure is linked to the
// centre by daubed cells, the card's flag walks there and scores a bingo. A card never closes.
class TreasureModeGameData2 : public TreasureModeGameData {
  public:
    TreasureModeGameData2(int boardNum, const std::vector<std::string>& icons);

    void collectItem(int boardIdx, int collectIndex, int colidx, int rolidx) override;
    void onNumTrigged(int boardIdx, int colidx, int rolidx) override;
    // Queues the treasures newly linked to the centre; true when this call queued one.
    bool checkBingo(int boardId) override;

    bool hasBingoWaitEffect(int boardId) const;
    // Takes the waiting treasure nearest to curpos (the first of equal ones) and marks it set out
    // for; -1 when none waits.
    int dequeueMinDisBingoPoint(int boardId, int curpos);
    // Positions from endPos back to startPos over daubed cells; empty when they are not linked.
    std::vector<int> getBingoPath(int boardId, int startPos, int endPos) const;

    int m_center_Col = 2, m_center_Row = 2;
    std::map<int, PositionKinds> mCollected;               // daubed treasures, in daub order
    std::map<int, std::vector<int>> mBingosWaitForEffect;  // linked, not yet walked to
    std::map<int, std::vector<int>> mBingosAtPos;          // set out for or reached
};

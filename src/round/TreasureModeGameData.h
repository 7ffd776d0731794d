#pragma once

#include <map>
#include <string>
#include <vector>

#include "round/CollectibleCards.h"
#include "round/NewModeGame.h"

// Treasure mode 1: collectibles of several kinds hidden under the cells; a card is complete once
// every kind has been found on it. Also the base of modes 2 and 3, which reuse its placing.
class TreasureModeGameData : public NewModeGame, public CollectibleCards {
  public:
    TreasureModeGameData(int boardNum, const std::vector<std::string>& icons);

    bool addCollectPos(int boardIdx, int colidx, int rolidx, int collectIndex) override;
    bool checkBingo(int boardId) override;
    bool checkAllBingo() override;
    int getCollectIndexInBoardPos(int colidx, int rolidx, int boardIdx) override;
    void collectItem(int boardIdx, int collectIndex, int colidx, int rolidx) override;
    void onNumTrigged(int boardIdx, int colidx, int rolidx) override;

    int boardNum() const { return boardNum_; }
    int kinds() const { return kinds_; }

  private:
    int boardNum_;
    int kinds_;
};

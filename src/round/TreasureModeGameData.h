#pragma once

#include <map>
#include <string>
#include <vector>

#include "round/CollectibleCards.h"

// Treasure mode 1: collectibles of several kinds hidden under the cells; a card is complete once
// every kind has been found on it. Also the base of modes 2 and 3, which reuse its placing.
class TreasureModeGameData : public CollectibleCards {
  public:
    TreasureModeGameData(int boardNum, const std::vector<std::string>& icons);

    bool checkBingo(int boardId) override;
    bool checkAllBingo() override;

    int boardNum() const { return boardNum_; }
    int kinds() const { return kinds_; }

  private:
    int boardNum_;
    int kinds_;
};

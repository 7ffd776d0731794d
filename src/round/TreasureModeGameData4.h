#pragma once

#include <map>
#include <string>
#include <vector>

#include "round/CollectibleCards.h"

// Treasure mode 4: many collectibles under the cells, kind 0 worth one point and every other
// kind four; a card is complete at 20 points.
class TreasureModeGameData4 : public CollectibleCards {
  public:
    static constexpr int kPiecesPerKind = 4;

    TreasureModeGameData4(int boardNum, const std::vector<std::string>& icons);

    bool checkBingo(int boardId) override;
    bool checkAllBingo() override;

    // The card's points, at most m_bingoCount.
    int getSingleBoardItemnum(int boardId) const;
    int points(int boardId) const;
    static constexpr int pointsOf(int kind) { return kind == 0 ? 1 : 4; }

    int m_bingoCount = 20;

  private:
    int boardNum_;
};

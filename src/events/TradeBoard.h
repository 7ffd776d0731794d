#pragma once

#include <cstdint>
#include <vector>

#include "core/EventTables.h"

// The rules of the event trade board: event pieces buy the boxes of a round in order, the last
// box of a round completes it. The rounds come from the event's look row; the progress is the
// player's (pieces, rounds completed, the mask of boxes bought).
class TradeBoard {
  public:
    enum class Buy { Bought, RoundCompleted, NotEnough, AllRoundsDone, NoSuchBox };

    explicit TradeBoard(const std::vector<ActiveItem>& rounds) : rounds_(rounds) {}

    int roundCount() const { return static_cast<int>(rounds_.size()); }
    // The round on show: the one being played, or the last once every round is done.
    int shownRound() const;
    bool allDone() const;
    int boxCount(int round) const;
    int price(int round, int box) const;
    bool isBought(int round, int box) const;
    // The next box to buy in the round on show: the number of its boxes bought.
    int nextBox() const;
    // Whether the trade button can buy now.
    bool canBuy() const;

    // Buys box of the round being played: takes the price, marks the box and, after the
    // round's last box, completes the round; the player file is saved. Nothing changes unless
    // it answers Bought or RoundCompleted.
    Buy buy(int box) const;

    // The bit of a box in the bought mask; -1 past the 32 the mask holds.
    static int bit(int round, int boxesPerRound, int box);

  private:
    const std::vector<ActiveItem>& rounds_;
};

#pragma once

#include <array>
#include <map>
#include <optional>
#include <vector>

#include "engine/base/Random.h"

// The slot machine's rules, apart from its window: the bet and its limits, the three lines of
// five reels drawn one by one against the slot table, and the spin paid, won and saved before
// the reels move, so a quit while they spin neither loses nor repeats a win.
class SlotMachine {
  public:
    static constexpr int kReels = 5;
    static constexpr int kLines = 3;
    static constexpr int kWild = 10;
    static constexpr int kStartBet = 500;
    static constexpr int kMinBet = 100;
    static constexpr int kMaxBet = 1000;
    static constexpr int kBetStep = 100;
    static constexpr int kWinRoll = 969;  // a roll of 1 to 9999 at or below this wins the line

    using Line = std::array<int, kReels>;

    static int addBet(int bet) { return bet + kBetStep; }
    static int subBet(int bet) { return bet - kBetStep; }
    static bool canAdd(int bet) { return bet < kMaxBet; }
    static bool canSub(int bet) { return bet > kMinBet; }

    // The slot-table row a line's roll (1 to 9999) and a weight roll give; -1 for a losing line
    // or a table with nothing to draw.
    static int rowForRolls(int winRoll, int64_t weightRoll);
    // One line drawn: its row, or -1 when it loses (logged when the table's weights sum to 0).
    static int drawLine(engine::Rng& rng);
    // The symbols a line shows for a winning run of symbol c over the first `run` reels, a wild
    // now and then inside the run but never at its end or right after it.
    static Line winningLine(int symbol, int run, engine::Rng& rng);
    // Five different symbols, no wild in the second reel: no run at all.
    static Line losingLine(engine::Rng& rng);

    struct Spin {
        std::array<Line, kLines> lines{};
        std::vector<int> winRows;  // slot-table rows of the winning lines, in line order
        std::map<int, int> runs;   // winning line -> run length
        int payout = 0;            // coins already added
        int coinsBeforeWin = 0;    // the coins after paying the bet, before the payout
    };

    // One spin at bet: nothing (nullopt) when the coins fall short; otherwise pays the bet,
    // draws the three lines, adds the winnings and saves it all at once.
    static std::optional<Spin> settle(int bet, engine::Rng& rng);
};

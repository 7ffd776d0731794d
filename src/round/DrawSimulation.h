#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/RoomTables.h"
#include "engine/base/Random.h"
#include "round/BingoCard.h"
#include "round/DrawOrder.h"

// What one simulated round needs: the cards, the room's ball groups, the scripted lines and the
// rival table.
struct SimulationRules {
    ColumnRanges ranges;
    int boardNum = 1;
    std::vector<int> groups;      // ball groups of the room row, counted from 1
    std::vector<int> lineCounts;  // lines of the scripted row for boardNum cards
    int startBingoCount = 50;
    int afterClickNum = 999;  // what a daubed cell holds in the tool's own view
};

struct SimulatedRound {
    int bingos = 0;
    int balls = 0;

    bool operator==(const SimulatedRound&) const = default;
};

// Counts over many simulated rounds.
struct SimulationSummary {
    std::array<int, 12> bingo{};  // rounds that ended with 0 to 11 bingos
    int mWeight1020 = 0, mWeight2030 = 0, mWeight3040 = 0, mWeight4050 = 0;
    int ballNumMin = 9999, ballNumMax = 0, ballNumAll = 0;

    void add(const SimulatedRound& round);
    // Bingos per round over `rounds` rounds (rounds with 12 or more bingos count 0).
    double expectation(int rounds) const;
    bool operator==(const SimulationSummary&) const = default;
};

// A perfect player against the rivals: every drawn number is daubed on every card at once.
// Cards are dealt, the draw order shuffled and the scripted numbers moved to the front as in a
// round; each ball gives the rivals their chances and then scores the new lines. The per-ball
// work looks cells up by number and lines up by mask, so a round costs about its random draws.
class DrawSimulation {
  public:
    DrawSimulation(SimulationRules rules, const LeftBingoMap& leftBingo);

    // One round on rng. debugLine, when given, hears the tool's "bindex=" lines.
    SimulatedRound playRound(engine::Rng& rng,
                             const std::function<void(const std::string&)>& debugLine = {});

    const SimulationRules& rules() const { return rules_; }
    // The cards of the last round, as dealt (their daubs included).
    std::vector<BingoCard> cards() const;
    // Rival chances after ball `ball` (from 1) of ball group `group` (from 0).
    struct Chances {
        int times = 0;
        float rate = 0;
    };
    Chances chances(int group, int ball) const;

  private:
    struct Rival {
        int times = 0;
        uint32_t below = 0;  // 24-bit draws that take a bingo
    };
    static uint32_t drawsBelow(float rate);
    int placeBalls(int count);
    void countLineBalls();
    SimulatedRound drawBalls(engine::Rng& rng, int group, int balls);

    SimulationRules rules_;
    CardDealer dealer_;
    std::vector<uint8_t> startBounds_;  // the draws a round starts with
    std::vector<uint8_t> startDraws_;
    std::vector<Chances> chances_;  // group (from 0) x balls + ball - 1
    int balls_ = 0;                 // balls a group has rows for
    int groupCount_ = 0;
    static constexpr int kBallSlots = 128;
    std::vector<Rival> rivals_;       // group (from 0, one more for none) x kBallSlots + ball
    std::vector<CardNumbers> cards_;  // the numbers of each card
    int lastBalls_ = 0;               // balls of the last round
    DrawOrder::Order order_{};
    DrawOrder::FrontNumbers front_{};
    std::array<uint8_t, 256> ballOf_{};   // number to the ball (from 1) that draws it
    bool ballsCoverNumbers_ = false;      // every number a round places is one of its balls
    std::array<uint8_t, 256> linesAt_{};  // ball to the lines it completes
    alignas(16) std::array<uint8_t, 25 * 16> cellBalls_{};  // cell x 16 cards: the daubing ball
};

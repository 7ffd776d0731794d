#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/base/Random.h"
#include "rewards/RewardGrant.h"

struct ScoreReward;

// The bonus wheel's rules, apart from its window: the bet, how a turn is paid, the weighted
// cell, the score track with its milestones, and the turn settled and saved before the wheel
// starts to move, so a quit while it turns neither loses nor repeats a prize.
class SpinWheel {
  public:
    static constexpr int kCells = 12;
    static constexpr float kAngleUnit = 30;  // degrees per cell
    static constexpr int kMilestones = 5;
    static constexpr int kMarkStep = 20;   // score per mark on the track
    static constexpr int kActivity = 102;  // the wheel's rows of the milestone table

    enum class Pay { Free, Tickets, Offer };

    // The bet after one step up or down: 1, 5, 10.
    static int stepRatio(int ratio, bool up);
    // A free turn is left today and the bet is 1.
    static bool hasFreeTurn(int ratio);
    // How the spin button pays at this bet: the free turn, tickets, or a turn offer when the
    // tickets fall short.
    static Pay paymentFor(int ratio);
    // The turn offer of a bet (126, 127, 128), -1 for another bet; and back (0 for other ids).
    static int offerFor(int ratio);
    static int ratioOfOffer(int shopId);

    // The wheel's milestone rows in table order.
    static std::vector<const ScoreReward*> milestones();
    // The milestone the score claims: from the last to the first, the first one reached and not
    // yet claimed; -1 for none.
    static int milestoneToClaim(int score, const std::array<bool, kMilestones>& claimed,
                                const std::vector<const ScoreReward*>& rows);
    // Marks lit on the track.
    static int marksShown(int score);

    // The absolute angle a turn to cell i ends on (about ten turns clockwise), and the resting
    // angle that leaves the wheel at, in (-360, 0].
    static float targetAngle(int cell);
    static float restingAngle(float angle);

    // The cell drawn by the table's weights; -1 (logged) when the weights sum to 0.
    static int drawCell(engine::Rng& rng);
    // The rewards of a cell times the bet, in table order (a repeated id adds up).
    static RewardMap cellRewards(int cell, int ratio);

    struct Turn {
        int cell = -1;
        RewardMap rewards;           // the cell's, times the bet, already granted
        int milestone = -1;          // the milestone claimed by this turn, or -1
        RewardMap milestoneRewards;  // already granted
        float angle = 0;             // where the wheel stops
    };

    // One whole turn: pays it (the free turn, tickets, or a turn already bought), draws the
    // cell, grants it times the bet, steps the score track and grants a milestone it reaches;
    // one save holds all of it. A turn that cannot be paid or a table with nothing to draw
    // changes nothing (nullopt).
    static std::optional<Turn> settle(Pay pay, int ratio, engine::Rng& rng);

    // Turns counted in the stored setting "spin_5", up to 5.
    static void countSpin();
};

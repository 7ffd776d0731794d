#pragma once

#include <cstdint>

#include "core/DailyTables.h"

namespace engine {
class Rng;
}

// The rules of the bingo pass: each step is reached by a number of all-time bingos and carries a
// free reward and a paid one; the paid rewards open once the pass (offer 32) is taken. What has
// been claimed lives in the player's two masks, one bit per step (step id modulo 32).
class PassTrack {
  public:
    static constexpr int32_t kShopId = 32;

    enum class Column { Free, Paid };
    // Where one reward of a step stands for the player.
    enum class Reward {
        None,     // the step has no free reward
        Ahead,    // not enough bingos yet
        Locked,   // reached, but paid and the pass is not taken
        Open,     // can be claimed now
        Claimed,  // final
    };
    enum class Claim { Granted, NoSuchStep, NoReward, Ahead, Locked, AlreadyClaimed };

    PassTrack(const PassBundleMap& steps, int32_t bingos) : steps_(steps), bingos_(bingos) {}
    // The shipped steps over the player's all-time bingos.
    static PassTrack current();

    int32_t bingos() const { return bingos_; }
    static bool passTaken();
    static int32_t bit(int32_t stepId);

    Reward state(const PassBundle& step, Column column) const;
    Reward state(int32_t stepId, Column column) const;
    // Rewards that can be claimed now: what the lobby's pass badge counts.
    int32_t claimableCount() const;
    // How much of the level bar is filled: the last reached step's id over the number of steps
    // (0 with none reached, never above 1).
    float barFraction() const;
    // The position in table order the track opens at: the first step with an open reward, else
    // the last one reached (0 when none).
    int32_t focusIndex() const;

    // Claims a reward: its bit is set and the reward granted, then the player file is saved
    // once, so a quit at any moment leaves the claim either whole on disk or not there at all.
    // Anything but Granted changes nothing.
    Claim claim(int32_t stepId, Column column, engine::Rng& rng) const;

    // Adds a reward of the pass's own numbering to the player, unsaved. A random power-up is
    // drawn amount times from the ten, never a flash or a time-cd.
    static void grant(PassBundleType kind, int32_t amount, engine::Rng& rng);

  private:
    const PassBundleMap& steps_;
    int32_t bingos_ = 0;
};

#pragma once

#include <string>

#include "engine/base/DateTime.h"
#include "rewards/RewardGrant.h"

// The rules of the free bonus hub: the videos' one-minute cool-downs and the online-time chain,
// a list of rewards that become claimable one after another after minutes of play each day.
class FreeBonusHub {
  public:
    static constexpr double kCooldownSeconds = 60;

    struct Cooldown {
        bool ready = true;
        std::string text;  // the countdown, empty when ready
    };
    // A video granted at lastGrant, seen at now; a grant time ahead of now is no cool-down.
    static Cooldown videoCooldown(const engine::DateTime& lastGrant, const engine::DateTime& now);

    // The chain has a step left today.
    static bool onlineStepLeft();
    static bool onlineReady();
    // "12min" from a minute on, else "42s"; never below "0s".
    static std::string onlineText(const engine::TimeSpan& left);
    static RewardMap onlineReward();
    // Claims the current step once its time has run out: the next step starts, the reward is
    // granted, one save. Empty, with nothing changed, otherwise.
    static RewardMap claimOnline();

    enum class ExitOffer { None, Coins, Item };
    // What leaving the hub offers to watch, by which video buttons are on.
    static ExitOffer exitOffer(bool coinsReady, bool itemReady);
};

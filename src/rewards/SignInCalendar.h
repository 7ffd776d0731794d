#pragma once

#include <cstdint>

#include "rewards/RewardGrant.h"

// The rules of the seven-day sign-in: which day is today, what each day pays and the one claim
// of the day. The day moves on in the daily roll-over of the player data, only after a claim;
// the claim itself is dated by the server, never by the device.
class SignInCalendar {
  public:
    static constexpr int kDays = 7;

    enum class Day { Claimed, Today, Locked };

    // The current day of the cycle, 0 to 6, whatever the save holds.
    static int currentDay();
    static bool todayClaimed();
    static Day dayState(int day);

    // Until the server's date has arrived the calendar only shows its days.
    static bool waitingForDate();
    static bool canClaim();

    // Day 1 to 6 pay their first pair, day 7 every pair (a repeated id keeps the later count),
    // each count times ratio.
    static RewardMap dayReward(int day, int ratio = 1);

    // Claims today's reward, times ratio: records the claim with the server date and grants it,
    // both in one save. Empty, with nothing changed, when today cannot be claimed.
    static RewardMap claim(int ratio);
};

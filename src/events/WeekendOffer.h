#pragma once

#include <cstdint>
#include <string>

#include "engine/base/DateTime.h"
#include "events/ProgressGift.h"
#include "rewards/RewardGrant.h"

// The weekend gift's price tier, from the weekend's points.
enum WeekOffVal { OffVal_100 = 0, OffVal_80 = 1, OffVal_50 = 2 };

// The weekend gift's rules: a free pack every half hour, two paid packs that get cheaper at 500
// and 1300 weekend points, and the weekend's milestones. The state is the player's.
class WeekendOffer {
  public:
    static constexpr int32_t kFreeShop = 137;
    static constexpr int32_t kFirstPaid = 138;
    static constexpr int32_t kKey = 103;
    static constexpr int32_t kMaxPoints = 2500;
    static constexpr int kMilestones = 5;  // the weekly reset clears bits 0 to 4
    static constexpr double kFreeMinutes = 30;

    static WeekOffVal getOffVal(int32_t points);
    // id moved to the tier's row: +2 from 500 points, +4 from 1300.
    static int32_t getShopItemId(int32_t id, int32_t points);
    // The tier's badge sprite, empty for the full price.
    static std::string getIconOff(WeekOffVal tier);
    // Whether the shop row is one of the weekend's paid packs, at any tier.
    static bool sells(int32_t shopId) { return shopId >= kFirstPaid && shopId < kFirstPaid + 6; }

    // The free pack is free again half an hour after its last claim.
    static bool freeReady(engine::DateTime now);
    static engine::TimeSpan freeLeft(engine::DateTime now);
    // Claims the free pack now and gives its contents; empty (nothing changes) while it waits.
    static RewardMap claimFree(engine::DateTime now);

    // The weekend's milestones, claimed in the bits of the weekend mask.
    static ProgressGift milestones();
};

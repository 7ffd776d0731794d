#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "rewards/RewardGrant.h"

struct ScoreReward;

// The price tiers of the two gifts whose packs get cheaper as their points grow: a tier every
// step of points, each selling the next three rows of the shop table.
struct DiscountSteps {
    static constexpr int kTiers = 4;

    // 0 below 500 points, 1 from 500, 2 from 1500, 3 from 2500.
    static int tier(int32_t points);
    // How far the tier moves the row ids: 3 rows a tier.
    static int32_t offset(int32_t points) { return 3 * tier(points); }
    // The badge of the tier on the bar: -1 (none) below 500, then 0, 1 and 2.
    static int badgeIndex(int32_t points) { return tier(points) - 1; }
    // The band of 500 points the counter is in; the rows' sale glow restarts on a new band.
    static int32_t band(int32_t points) { return points / 500; }
};

// One progress gift's rules: a column of packs whose first row is free until claimed, point
// milestones each granted once, and (for some) discount steps. The state lives in the player's
// data; this only reads and marks it. Saving is the caller's.
class ProgressGift {
  public:
    // What differs between the gifts.
    struct Rules {
        int32_t key = 0;           // their milestones' key in the table "scoreReward"
        int32_t maxPoints = 2500;  // points of a full bar
        int32_t freeShop = -1;     // the free pack's row, also its one-time bit
        int32_t firstShop = 0;     // row 0's pack at full price
        int rows = 3;
        bool discountSteps = false;  // the rows follow the price tiers of DiscountSteps
        int32_t* counter = nullptr;  // the gift's points
        int32_t* mask = nullptr;     // claimed milestones, bit p; null: the shared flags
        std::string badgePrefix;     // tier badge sprites: prefix + "20", "30", "50"
        size_t maxSteps = 0;         // most milestones read; 0: as many as the claimed flags hold
    };

    enum class StepState { Locked, Due, Claimed };

    explicit ProgressGift(Rules rules) : rules_(std::move(rules)) {}
    const Rules& rules() const { return rules_; }

    int32_t points() const;
    // How full the bar is at these points, 0 to 1.
    float fill(int32_t points) const;

    // The gift's milestones in table order, as many as its claimed flags can hold.
    std::vector<const ScoreReward*> milestones() const;
    size_t capacity() const;

    bool claimed(size_t p) const;
    StepState state(size_t p, int32_t points) const;
    // The first milestone from `from` on that the points reach and that is not claimed; -1 none.
    int nextDue(size_t from, int32_t points) const;
    // A milestone that grants nothing and marks a new price tier.
    static bool isDiscountStep(const ScoreReward& step);

    // Marks milestone p claimed and gives what it grants (nothing for a discount step). The mark
    // comes first, so the save that carries the grant carries the mark too.
    RewardMap claimStep(size_t p);

    bool freeClaimed() const;
    // Marks the free pack claimed and gives its contents; empty when it was claimed already.
    RewardMap claimFree();

    // The price tier now (0 without discount steps).
    int tier() const;
    // The pack row r sells now: the free pack on row 0 until it is claimed, else the tier's row.
    int32_t rowShop(int r) const;
    bool rowIsFree(int r) const { return r == 0 && !freeClaimed(); }
    // Whether the shop row is one of the packs this gift sells, at any tier.
    bool sells(int32_t shopId) const;
    // The tier's badge sprite, empty below the first tier.
    std::string badgeSprite() const;
    // The discount of row r against its full price, in percent (0 when none).
    int discountPercent(int r) const { return discountOf(rowShop(r)); }
    static int discountOf(int32_t shopId);

  private:
    Rules rules_;
};

#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/EventTables.h"
#include "rewards/RewardGrant.h"

// The rules of the beer festival's track and its brewery. Full sets of the five ingredients
// won in festival rounds are merged into beers; the beers ever made unlock the rows of the
// festival table, each with a free reward and a paid one that opens once the festival pack
// (offer 36) is taken. Claimed rewards are bits of the player's two masks (row id modulo 32).
class BeerTrack {
  public:
    static constexpr int32_t kShopId = 36;
    static constexpr int32_t kIngredients = 5;

    enum class Column { Free, Paid };
    enum class Reward {
        Locked,      // not enough beers yet
        PackNeeded,  // unlocked, paid, and the pack is not taken
        Open,        // can be claimed now
        Claimed,     // final
    };
    // Everything the claim button would collect now, in table order.
    struct Claimable {
        RewardMap rewards;  // summed by reward id, in the order met
        std::vector<int32_t> freeIds, payIds;
        bool empty() const { return freeIds.empty() && payIds.empty(); }
    };

    BeerTrack(const HolidayRewardMap& rows, int32_t beers) : rows_(rows), beers_(beers) {}
    // The shipped rows over the beers the player has made.
    static BeerTrack current();

    int32_t beers() const { return beers_; }
    static bool packTaken();
    static int32_t bit(int32_t rowId);

    Reward state(const HolidayReward& row, Column column) const;
    Claimable claimable() const;
    // Collects every claimable reward: their bits are set, the rewards granted and the player
    // file saved once, so a quit leaves the whole claim on disk or none of it. Returns what was
    // granted; empty when nothing was claimable (nothing changes then).
    RewardMap claimAll() const;

    // The brewery. Beers one merge makes: the smallest ingredient count.
    static int32_t beersToMake();
    // Merges full sets into beers; the beers made (0: nothing changed). Not saved by itself.
    static int32_t merge();
    // The make button's label: "Make! 2" with every ingredient present, else "3/5".
    static std::string makeLabel();
    // An ingredient's count as shown: 100 and more get a "+".
    static std::string countText(int32_t count);

  private:
    const HolidayRewardMap& rows_;
    int32_t beers_ = 0;
};

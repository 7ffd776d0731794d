#pragma once

#include <array>
#include <optional>
#include <vector>

#include "core/EventTables.h"

// The rules of the album events: each round has two pages of four items; a box paid with event
// pieces adds one piece to an unfinished item of the current round, picked by the items'
// weights; a page whose items are all complete can be claimed, and a round whose two pages are
// claimed moves on to the next. The progress is the Collection state and the pieces the
// player's.
class AlbumBook {
  public:
    enum class Open { Opened, NotEnough, AllCollected };
    struct Item {
        int have = 0;  // capped at the target
        int target = 0;
    };
    struct RoundCheck {
        bool rewardDue = false;   // a round reward is owed when the next page reward closes
        bool finalRound = false;  // it is the current (final) round's own reward
    };

    explicit AlbumBook(const CollectionActivityDataMap& rounds) : rounds_(rounds) {}

    int roundCount() const { return static_cast<int>(rounds_.size()); }
    const CollectionActivityData* round(int r) const;
    const CollectionActivityItemData* item(int r, int number) const;
    int boxCost(int r) const;

    // The pieces of item number 0..7 of round r (page 0's items, then page 1's).
    Item itemState(int r, int number) const;
    // The page's have and target totals, each count capped at its target.
    std::pair<int, int> pageTotals(int r, int page) const;
    // Marks a collecting page whose items are all complete as ready (in memory).
    void refreshPageState(int r, int page) const;

    // The item that receives a box's piece: drawn by the items' thresholds among the items
    // still short of their targets; none when every item is complete. roll is a uniform draw
    // from 0 up to the largest threshold.
    std::optional<int> pick(int r, int roll) const;
    static int largestRate(const CollectionActivityData& round);

    // Opens a box of round r: pays its cost and adds one piece to a picked item (both saved).
    // Nothing is paid unless a piece is given. picked gets the item number.
    Open openBox(int r, int& picked) const;

    // Claims page p of the current round: its state becomes claimed and the file is saved.
    void claimPage(int page) const;
    // With both pages claimed, moves a round that is not the final one on to the next.
    RoundCheck judgePage() const;

  private:
    std::vector<std::pair<int, const CollectionActivityItemData*>> sortedItems(int r) const;

    const CollectionActivityDataMap& rounds_;
};

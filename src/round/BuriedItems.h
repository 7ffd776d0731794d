#pragma once

#include <optional>
#include <vector>

#include "core/GameMode.h"
#include "core/UsedItem.h"
#include "engine/base/Random.h"
#include "round/Daubs.h"

// What lies under a card's cells: the kinds, where a new one may go, and what a daubed cell
// gives. Plain rules over the round's cards; the markers on the cells show them.
namespace buriedItems {

constexpr int kNone = 0, kCoinBag = 1, kChest = 2, kBomb = 3, kInstantBingo = 4;
constexpr int kEventPiece = 9;  // the active event's piece

// The cells of card board (numbered board in CellRefs) that take a power-up or a buried item:
// not taken, without a mark, not the centre (but in the first and third treasure modes), not
// in ignores, and with bury nothing buried yet. In cell order.
std::vector<CellRef> freeSlots(const RoundCard& card, int board, GameMode mode,
                               const std::vector<CellRef>& ignores, bool bury);
// One of those cells picked at random; none when the card has no free cell.
std::optional<CellRef> chooseSlot(engine::Rng& rng, const RoundCard& card, int board, GameMode mode,
                                  const std::vector<CellRef>& ignores, bool bury);

// The kind under the cell (kNone for none).
int kindAt(const RoundCard& card, int col, int row);
// An item of that kind goes under the cell (a later one replaces an earlier one); false for a
// cell off the card, where nothing goes.
bool lay(RoundCard& card, int col, int row, int kind);
// Up to count items of that kind go under free cells of card board, each chosen as for a bury
// once the one before lies; a card without a free cell takes no more. The cells, in order.
std::vector<CellRef> layOnFree(engine::Rng& rng, RoundCard& card, int board, GameMode mode,
                               int kind, int count);
// A bury's trail lands: the round's first bury lies at once, each later one after its effect
// (true). landedBefore: a bury of this round has landed; it is set.
bool landsWithEffect(bool& landedBefore);
// The cell is daubed: what lay under it is found and leaves it (kNone for nothing).
int take(RoundCard& card, int col, int row);

// What a found coin bag or chest adds to the round's winnings; coins: the bag's drawn amount.
void collect(UsedItem& won, int kind, int coins);
// The coins in a coin bag.
int coinBagAmount(engine::Rng& rng);

// The counts found items add to.
struct Gains {
    UsedItem& won;                   // coin bags' coins and chests, for the results
    std::vector<int>& linesPerCard;  // an instant bingo's line, on its card
    int& roundPieces;                // the active event's pieces found this round
    int& playerPieces;               // the player's pieces to trade
};

// What a daubed cell gave: the kind that lay under it (kNone for nothing) and a bag's coins.
struct Found {
    int kind = kNone;
    int coins = 0;
};

// The cell is daubed: what lay under it leaves it and adds its gain. A coin bag draws its coins
// (the find's only draw) for the winnings, a chest counts there too, an instant bingo adds a
// line to the cell's card, an event piece adds one to the round's and the player's pieces. A
// bomb adds nothing itself: it daubs its neighbours.
Found find(RoundCard& card, CellRef cell, engine::Rng& rng, const Gains& gains);

// How many of the active event's pieces each card hides, between the event's two marks.
int eventPieceCount(engine::Rng& rng, int minMark, int maxMark);

// The cells a bomb on c daubs: its four neighbours on the card.
std::vector<CellRef> bombNeighbours(CellRef c);

}  // namespace buriedItems

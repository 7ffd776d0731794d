/*
 * Keeps a card's buried items as one kind per cell and settles what a daubed cell gives. freeSlots
 * filters the cells, chooseSlot draws one of them, and lay writes the kind that find later takes
 * out and turns into gains. All state belongs to the caller: the RoundCard, the Rng and the
 * counters behind Gains.
 */
#include "round/BuriedItems.h"

#include <algorithm>

namespace buriedItems {

namespace {

size_t at(int col, int row) {
    return static_cast<size_t>(BingoCard::cell(col, row));
}

bool onCard(int col, int row) {
    return col >= 0 && col <= 4 && row >= 0 && row <= 4;
}

}  // namespace

std::vector<CellRef> freeSlots(const RoundCard& card, int board, GameMode mode,
                               const std::vector<CellRef>& ignores, bool bury) {
    const bool centreAllowed = mode == GameMode_treasure1 || mode == GameMode_treasure3;
    std::vector<CellRef> free;
    // Cells count column by column, so 7 is column 1, row 2; buried is read with the same index
    // that at gives lay and take.
    for (int c = 0; c < 25; ++c) {
        const uint32_t b = 1u << c;
        const CellRef cell{board, c / 5, c % 5};
        if ((card.card.daubed | card.checkShown | card.pointShown) & b) continue;
        if (c == BingoCard::cell(2, 2) && !centreAllowed) continue;
        if (bury && card.buried[static_cast<size_t>(c)] != kNone) continue;
        if (std::find(ignores.begin(), ignores.end(), cell) != ignores.end()) continue;
        free.push_back(cell);
    }
    return free;
}

std::optional<CellRef> chooseSlot(engine::Rng& rng, const RoundCard& card, int board, GameMode mode,
                                  const std::vector<CellRef>& ignores, bool bury) {
    const std::vector<CellRef> free = freeSlots(card, board, mode, ignores, bury);
    if (free.empty()) return std::nullopt;
    // The draw's upper end has to be exclusive, as it is the list's size; the empty list has
    // already returned.
    return free[static_cast<size_t>(rng.range(0, static_cast<int>(free.size())))];
}

int kindAt(const RoundCard& card, int col, int row) {
    return onCard(col, row) ? card.buried[at(col, row)] : kNone;
}

bool lay(RoundCard& card, int col, int row, int kind) {
    if (!onCard(col, row)) return false;
    card.buried[at(col, row)] = static_cast<uint8_t>(kind);
    return true;
}

std::vector<CellRef> layOnFree(engine::Rng& rng, RoundCard& card, int board, GameMode mode,
                               int kind, int count) {
    std::vector<CellRef> laid;
    for (int i = 0; i < count; ++i) {
        // The free cells are worked out anew in each pass, so an item just laid rules out its own
        // cell. That holds for any kind but kNone, which would leave the cell free.
        const std::optional<CellRef> c = chooseSlot(rng, card, board, mode, {}, true);
        if (!c) break;
        lay(card, c->col, c->row, kind);
        laid.push_back(*c);
    }
    return laid;
}

bool landsWithEffect(bool& landedBefore) {
    const bool before = landedBefore;
    landedBefore = true;
    return before;
}

int take(RoundCard& card, int col, int row) {
    if (!onCard(col, row)) return kNone;
    const int kind = card.buried[at(col, row)];
    // Emptying the cell here means a second find on it gets kNone and adds nothing.
    card.buried[at(col, row)] = kNone;
    return kind;
}

void collect(UsedItem& won, int kind, int coins) {
    if (kind == kCoinBag) won.usedMoneyBouns.push_back(coins);
    if (kind == kChest) ++won.boxCount;
}

int coinBagAmount(engine::Rng& rng) {
    return rng.rangeInclusive(10, 49);
}

Found find(RoundCard& card, CellRef cell, engine::Rng& rng, const Gains& gains) {
    Found found{take(card, cell.col, cell.row), 0};
    switch (found.kind) {
        case kCoinBag:
            found.coins = coinBagAmount(rng);
            break;
        case kInstantBingo:
            // A board outside linesPerCard adds no line, yet the item has already left the cell.
            if (cell.board >= 0 && cell.board < static_cast<int>(gains.linesPerCard.size()))
                ++gains.linesPerCard[static_cast<size_t>(cell.board)];
            break;
        case kEventPiece:
            ++gains.playerPieces;
            ++gains.roundPieces;
            break;
        default:
            break;
    }
    // Runs for every kind, but only a coin bag or a chest changes the winnings.
    collect(gains.won, found.kind, found.coins);
    return found;
}

int eventPieceCount(engine::Rng& rng, int minMark, int maxMark) {
    // The marks may come in either order: 5 and 2 draw from 2 to 5, both included.
    return rng.rangeInclusive(std::min(minMark, maxMark), std::max(minMark, maxMark));
}

std::vector<CellRef> bombNeighbours(CellRef c) {
    // Off-card neighbours drop out below, so a bomb at column 0, row 0 gives just (1, 0) and (0,
    // 1).
    const CellRef around[] = {{c.board, c.col + 1, c.row},
                              {c.board, c.col - 1, c.row},
                              {c.board, c.col, c.row + 1},
                              {c.board, c.col, c.row - 1}};
    std::vector<CellRef> cells;
    for (const CellRef& n : around)
        if (onCard(n.col, n.row)) cells.push_back(n);
    return cells;
}

}  // namespace buriedItems

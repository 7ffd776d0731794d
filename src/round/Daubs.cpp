/*
 * Applies daubs, line counts and hand claims to plain round state, with one bit per cell in each
 * card's masks. judge only reads, leaving the change to accept, unmark or block. newLines works
 * from the daubed bits, so accept must run before it.
 */
#include "round/Daubs.h"

#include <algorithm>

namespace daubs {

namespace {

uint32_t bit(int col, int row) {
    return 1u << BingoCard::cell(col, row);
}

bool valid(const Daubs& d, int k) {
    return k >= 0 && k < static_cast<int>(d.linesPerCard.size());
}

}  // namespace

void reset(Daubs& d, int cards) {
    d.linesPerCard.assign(static_cast<size_t>(cards), 0);
    d.scored.assign(static_cast<size_t>(cards), BingoCondition{});
}

bool isForced(const Daubs& d, CellRef c) {
    return std::find(d.forced.begin(), d.forced.end(), c) != d.forced.end();
}

void force(Daubs& d, CellRef c) {
    if (!isForced(d, c)) d.forced.push_back(c);
}

Press judge(const RoundCard& card, int col, int row, bool called, bool forced, bool stopped) {
    const uint32_t b = bit(col, row);
    if ((card.checkShown & b) || stopped) return Press::refused;
    // Tested before pointShown because accept sets both bits; otherwise an accepted daub could be
    // taken back.
    if (card.card.daubed & b) return Press::refused;
    if (card.pointShown & b) return Press::unmark;
    return called || forced ? Press::accept : Press::wrong;
}

void unmark(RoundCard& card, int col, int row) {
    card.pointShown &= ~bit(col, row);
}

void accept(Daubs& d, RoundCard& card, CellRef c) {
    const uint32_t b = bit(c.col, c.row);
    card.pointShown |= b;
    card.card.daubed |= b;
    ++d.accepted;
    std::erase(d.forced, c);
}

void block(RoundCard& card) {
    ++card.shieldCount;
}

bool release(RoundCard& card) {
    // After two blocks the first release returns false and the second true; a surplus release is
    // held at 0 and also returns true.
    if (--card.shieldCount > 0) return false;
    card.shieldCount = 0;
    return true;
}

int missed(const RoundCard& card, const BallDraw& balls) {
    int n = 0;
    for (int c = 0; c < 25; ++c)
        if (!((card.card.daubed >> c) & 1u) &&
            ballDraw::isCalled(balls, card.card.numbers[static_cast<size_t>(c)]))
            ++n;
    return n;
}

int newLines(Daubs& d, const RoundCard& card, int k, int col, int row, std::span<CardLine, 4> out) {
    if (k < 0 || k >= static_cast<int>(d.scored.size())) return 0;
    return scoreNewLines(card.card.daubed, col, row, d.scored[static_cast<size_t>(k)], out);
}

void countLine(Daubs& d, int k) {
    if (valid(d, k)) ++d.linesPerCard[static_cast<size_t>(k)];
}

void recordLines(Daubs& d, int k) {
    // This copies the count as it stands, so lines counted later need another call.
    if (valid(d, k)) d.linesForSettlement[k] = d.linesPerCard[static_cast<size_t>(k)];
}

uint32_t markLine(RoundCard& card, CardLine line) {
    // A line crossing an earlier one at one cell returns four bits, not five.
    const uint32_t fresh = lineMask(line) & ~card.checkShown;
    card.checkShown |= fresh;
    // The line mark replaces the daub mark, while the daubed bit stays set.
    card.pointShown &= ~fresh;
    return fresh;
}

Claim claimByHand(Daubs& d, RoundCard& card, int k) {
    const int lines = valid(d, k) ? d.linesPerCard[static_cast<size_t>(k)] : 0;
    if (lines < 1) return Claim::bad;
    // With two lines counted, two presses claim and the third is spent, until countLine adds
    // another.
    if (card.manualClaims >= lines) return Claim::spent;
    ++card.manualClaims;
    return Claim::claimed;
}

}  // namespace daubs

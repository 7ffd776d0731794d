/*
 * Works out which box of the trade board can be bought next and carries out the purchase. Progress
 * lives in PlayerData, so a purchase shows in every later query. The rounds are referenced, not
 * copied, and must outlive the board. Both isBought and buy find a box's place in the player's
 * mask through bit.
 */
#include "events/TradeBoard.h"

#include "engine/base/Log.h"
#include "player/PlayerData.h"

int TradeBoard::bit(int round, int boxesPerRound, int box) {
    // Boxes are numbered through all rounds, assuming rounds of equal size: round 3 of 5 boxes,
    // box 2, is bit 17. The wide product cannot overflow.
    const long long b = static_cast<long long>(round) * boxesPerRound + box;
    return b >= 0 && b < 32 ? static_cast<int>(b) : -1;
}

int TradeBoard::shownRound() const {
    const int r = PlayerData::m_round;
    // With no rounds at all this gives -1, which boxCount turns into 0 boxes.
    return r < roundCount() ? (r < 0 ? 0 : r) : roundCount() - 1;
}

bool TradeBoard::allDone() const {
    return PlayerData::m_round >= roundCount();
}

int TradeBoard::boxCount(int round) const {
    return round >= 0 && round < roundCount()
               ? static_cast<int>(rounds_[static_cast<size_t>(round)].m_info.size())
               : 0;
}

int TradeBoard::price(int round, int box) const {
    if (box < 0 || box >= boxCount(round)) return 0;
    return rounds_[static_cast<size_t>(round)].m_info[static_cast<size_t>(box)].m_count;
}

bool TradeBoard::isBought(int round, int box) const {
    const int b = bit(round, boxCount(round), box);
    return b >= 0 && (static_cast<uint32_t>(PlayerData::m_receiveState) >> b & 1u) != 0;
}

int TradeBoard::nextBox() const {
    const int s = shownRound();
    int n = 0;
    for (int i = 0; i < boxCount(s); ++i)
        if (isBought(s, i)) ++n;
    return n;
}

bool TradeBoard::canBuy() const {
    const int s = shownRound();
    return !allDone() && nextBox() < boxCount(s) &&
           PlayerData::m_tradePuzzle >= price(s, nextBox());
}

TradeBoard::Buy TradeBoard::buy(int box) const {
    if (allDone()) return Buy::AllRoundsDone;
    const int r = PlayerData::m_round;
    const int boxes = boxCount(r);
    const int b = bit(r, boxes, box);
    // Checked before the price, because price answers 0 for a box that does not exist.
    if (box < 0 || box >= boxes || b < 0) {
        engine::Log::error("trade board: round " + std::to_string(r) + " has no box " +
                           std::to_string(box) + " the player's mask can hold");
        return Buy::NoSuchBox;
    }
    if (PlayerData::m_tradePuzzle < price(r, box)) return Buy::NotEnough;
    PlayerData::m_tradePuzzle -= price(r, box);
    // Unsigned, so that bit 31 can be set too.
    PlayerData::m_receiveState =
        static_cast<int32_t>(static_cast<uint32_t>(PlayerData::m_receiveState) | (1u << b));
    const bool completed = box >= boxes - 1;
    if (completed) PlayerData::m_round += 1;
    PlayerData::saveToFile();
    return completed ? Buy::RoundCompleted : Buy::Bought;
}

/*
 * Sums a round's claimed lines and assembles its result from the caller's arguments and the
 * current values in Global.
 */
#include "core/RoundResult.h"

#include <algorithm>

#include "core/Global.h"

int64_t RoundResult::bingos() const {
    int64_t n = 0;
    // Clamping per card keeps a negative count from cancelling another card's lines: 3, -1 and 2
    // give 5, not 4.
    for (const auto& [card, lines] : linesPerCard) n += std::max(lines, 0);
    return n;
}

RoundResult RoundResult::ofCurrentRound(int32_t keyNum, const BoardBingoMap& linesPerCard,
                                        bool doubleExp, bool doubleMoney, const UsedItem& itemsWon,
                                        int32_t eventPieces, RoundPlays plays) {
    RoundResult r;
    // Copied at the time of the call, so Global must still hold this round's setup.
    r.mode = Global::mCurGameMode;
    r.room = Global::mCurFightLevel;
    r.cards = Global::mBoradNum;
    r.bet = Global::mRatioNum;
    r.keyNum = keyNum;
    r.linesPerCard = linesPerCard;
    r.itemsWon = itemsWon;
    r.eventPieces = eventPieces;
    r.doubleExp = doubleExp;
    r.doubleMoney = doubleMoney;
    r.extraMoney = Global::mExtraMoneyBouns;
    r.extraChip = Global::mExtraChipBouns;
    r.extraBingoMoney = Global::mExtraBingoMoneyBouns;
    r.plays = plays;
    return r;
}

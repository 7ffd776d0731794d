#pragma once

#include <cstdint>

#include "engine/base/OrderedMap.h"
#include "engine/scene/Component.h"
#include "round/UsedItem.h"

// The screen that ends every round: it works out and grants what the round earned, shows it and
// returns to the lobby.
class ui_settleMent : public engine::Component {
  public:
    // Card index -> lines claimed on that card.
    using BoardBingoMap = engine::OrderedMap<int32_t, int32_t>;

    // Called once by the round right after it has created the screen, before the screen starts:
    // the accepted daubs, the lines per card, whether the double-experience and double-coin
    // power-ups were used, the buried items found and the event pieces won (already counted).
    void setBaseBonus(int32_t keyNum, const BoardBingoMap& mBingoBoardNum, bool doubleExp,
                      bool doubleMoney, const UsedItem& usedItem, int32_t actionPuzzleCount);

    // The round's results as handed over.
    int32_t m_keyNum = 0;
    BoardBingoMap m_bingoBoardNum;
    bool m_doubleExp = false;
    bool isDoubleMoney = false;
    UsedItem itemBouns;
    int32_t ActivityPuzzleCount = 0;
};

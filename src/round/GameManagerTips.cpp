// The daub alert's hint: every called number not daubed yet blinks with its hint mark; the
// round picks the cells, its lessons presenter shows the marks.

#include <vector>

#include "core/Global.h"
#include "engine/ui/Button.h"
#include "round/GameManager.h"
#include "round/NewModeGame.h"

// The cells are picked after the wait, not before it, so a number daubed during the delay gets no
// hint.
engine::Routine GameManager::showTipsDelay(float t, int /*idx*/, bool /*showFirstTeachBoard*/) {
    co_await engine::WaitSeconds{t};
    showTips();
}

// Entry k points at the card inside mCards, so the list holds only until mCards is resized or
// rebuilt.
std::vector<const BingoCard*> GameManager::cardNumbers() const {
    std::vector<const BingoCard*> cards;
    cards.reserve(mCards.size());
    for (const CardState& c : mCards) cards.push_back(&c.card);
    return cards;
}

// The list keeps one entry for each dealt card and leaves null where no hint is wanted, so that an
// index in it is still the board number that the returned cells carry.
std::vector<GameManager::CellRef> GameManager::tipCells() const {
    std::vector<const BingoCard*> cards(mCards.size(), nullptr);
    for (int k : cards_.uncoveredCards(m_boardWithBingoEffect)) {
        if (k < 0 || k >= static_cast<int>(mCards.size())) continue;
        if (cardsDoneWhenComplete(Global::mCurGameMode) && mNewModeGame &&
            mNewModeGame->checkBingo(k))
            continue;
        cards[static_cast<size_t>(k)] = &mCards[static_cast<size_t>(k)].card;
    }
    return lessons::alertCells(state_.balls, cards);
}

void GameManager::showTips() {
    for (const CellRef& c : tipCells()) {
        engine::Node* cell = cellNode(c.board, c.col, c.row);
        if (!cell) continue;
        lessons_.showHint(cell, c.col, mBlingNum, mNumberColor);
        // Tested for each cell, so a hint in the main view leaves the switch button alone.
        if (lessons::hintCallsSwitch(Global::mBoradNum, c.board, cardfalg) && changeBtn)
            lessons_.pulseSwitch(changeBtn->node());
    }
}

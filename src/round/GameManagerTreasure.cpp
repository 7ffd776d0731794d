// The treasure modes in the round: their set-up, what a daub does on a treasure card and the
// completion of a card. The rules are the treasure state's; the treasure presenter shows them.

#include <string>

#include "core/GameData.h"
#include "core/Global.h"
#include "engine/base/Random.h"
#include "player/PlayerData.h"
#include "round/GameManager.h"
#include "round/TreasureModeGameData.h"

// Null when the current room is unknown, has no new-mode table, or has no row for the current
// mode. Callers must test it before use.
const NewModeConfig* GameManager::treasureRow() const {
    const levelData* room = GameData::mLevelData.find(Global::mCurFightLevel);
    if (!room || !room->m_newModeData) return nullptr;
    return room->m_newModeData->find(Global::getDataIdByModeId(Global::mCurGameMode));
}

// State and view are cleared before the mode is looked at, so a round in another mode starts with
// nothing left from an earlier treasure round.
void GameManager::initNewMode() {
    treasure::reset(state_.treasure);
    treasureView_.reset();
    switch (Global::mCurGameMode) {
        case GameMode_treasure1:
            initTreasureMode();
            break;
        case GameMode_treasure2:
            initTreasureMode2();
            break;
        case GameMode_treasure3:
            initTreasureMode3();
            break;
        case GameMode_treasure4:
            initTreasureMode4();
            break;
        default:
            break;
    }
}

void GameManager::initTreasureMode() {
    const NewModeConfig* row = treasureRow();
    if (!row) return;  // the set-up has gone back to the lobby already
    treasure::Problems problems;
    treasure::setUpMode1(state_.treasure, engine::Random::global(), Global::mBoradNum, *row,
                         problems);
    // Set-up collects what is wrong with the row's data instead of stopping, so the bars below are
    // still drawn after a problem is logged.
    for (const std::string& p : problems) logDataProblemOnce(p);
    const std::shared_ptr<UIResource>* skin = GameData::mUIResourceDic.find(row->cardType);
    // The cast is unchecked: mode 1 needs mNewModeGame to hold a TreasureModeGameData before this
    // set-up runs.
    const int kinds = static_cast<TreasureModeGameData*>(mNewModeGame.get())->kinds();
    for (int c = 0; c < Global::mBoradNum; ++c)
        treasureView_.showCollectBar(c, skin ? &(*skin)->board : nullptr, row->m_icons, kinds);
}

// Draws the cards' contents from the global random generator, then puts a flag on each card. The
// flag is placed with false here and with true in mode 3; the presenter tells the two kinds apart
// by it.
void GameManager::initTreasureMode2() {
    const NewModeConfig* row = treasureRow();
    if (!row) return;
    treasure::Problems problems;
    treasure::setUpMode2(state_.treasure, engine::Random::global(), Global::mBoradNum, *row,
                         problems);
    for (const std::string& p : problems) logDataProblemOnce(p);
    for (int c = 0; c < Global::mBoradNum; ++c) treasureView_.placeFlag(c, false);
}

// Unlike the other three set-ups this one takes no random generator and reports no data problems.
void GameManager::initTreasureMode3() {
    const NewModeConfig* row = treasureRow();
    if (!row) return;
    treasure::setUpMode3(state_.treasure, Global::mBoradNum, *row);
    for (int c = 0; c < Global::mBoradNum; ++c) treasureView_.placeFlag(c, true);
}

// Nothing is drawn on the cards here; the points bar is refreshed later, from the callback given
// with each find.
void GameManager::initTreasureMode4() {
    const NewModeConfig* row = treasureRow();
    if (!row) return;
    treasure::Problems problems;
    treasure::setUpMode4(state_.treasure, engine::Random::global(), Global::mBoradNum, *row,
                         problems);
    for (const std::string& p : problems) logDataProblemOnce(p);
}

// --- daubs ---

bool GameManager::isTreasureCardClosed(int board) const {
    return treasure::cardClosed(state_.treasure, Global::mCurGameMode, board);
}

bool GameManager::treasureCardsEndTheRound() const {
    return treasure::cardsEndTheRound(state_.treasure, Global::mCurGameMode);
}

// Handles one daub in two stages. The treasure state first says which icon lay under the cell,
// with a negative kind for none, and that icon is shown. Then afterDaub decides what the card does
// next, and it is asked even when nothing was found, because a plain daub may matter as well.
void GameManager::onTreasureDaub(int board, int col, int row) {
    if (!mNewModeGame) return;
    const int kind = treasure::daub(state_.treasure, board, col, row);
    if (kind >= 0) showCollectTreasureModeIconEffect(kind, board, col, row);
    switch (treasure::afterDaub(state_.treasure, Global::mCurGameMode, board, kind)) {
        case treasure::AfterDaub::cardComplete:
            completeTreasureCard(board);
            break;
        // The find is counted here, before the flag sets out, so the count does not depend on the
        // walk being finished.
        case treasure::AfterDaub::walkToFind:
            treasure::countFind(state_.daubs, board);
            newModeMoveFlagStartToBingo(board);
            break;
        // Nothing is counted at this point; the daub counts go to finishRun once the flag has
        // reached the edge.
        case treasure::AfterDaub::run:
            newModeMoveFlagStartToBingo(board);
            break;
        case treasure::AfterDaub::nothing:
            break;
    }
}

// Counts the find before the bingo animation starts, so whatever the animation leads to sees the
// new count.
void GameManager::completeTreasureCard(int board) {
    treasure::countFind(state_.daubs, board);
    playBingoAnimation(board);
}

// --- finds ---

void GameManager::showCollectTreasureModeIconEffect(int iconIndex, int boardId, int colId,
                                                    int rowId) {
    // The index comes from the card's state and the icons from the data row, so the range is
    // checked before the two are joined. With 4 icons, indexes 0 to 3 pass and 4 is dropped
    // without a picture, and in mode 1 without an ingredient too.
    const NewModeConfig* row = treasureRow();
    if (!row || iconIndex < 0 || iconIndex >= static_cast<int>(row->m_icons.size())) return;
    const std::string& sprite = row->m_icons[static_cast<size_t>(iconIndex)];
    switch (Global::mCurGameMode) {
        case GameMode_treasure1:
            // The ingredient counts at once, whatever becomes of the flying icon.
            treasure::grantIngredient(PlayerData::m_canMakeBeerItem, iconIndex);
            treasureView_.showFoundIngredient(iconIndex, boardId, colId, rowId, sprite);
            break;
        case GameMode_treasure2:
        case GameMode_treasure3:
            treasureView_.showTreasure(boardId, colId, rowId, sprite);
            break;
        case GameMode_treasure4:
            // The bar is refreshed through a callback handed to the presenter, not directly here,
            // so the presenter decides when the new points appear. The callback reads the points
            // when it runs, so it shows the state of that moment. Icon 0 is the one kind passed
            // with false for the flag before it.
            treasureView_.showOpenedFind(
                boardId, colId, rowId, sprite, row->m_openIcons,
                treasure::mode4Pieces(iconIndex, static_cast<int>(row->m_openIcons.size())),
                iconIndex != 0, [this, boardId] { refreshMode4Bar(boardId); });
            break;
        default:
            break;
    }
}

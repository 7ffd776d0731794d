// Daubing: the click gate, the refusals, the wrong daub and the accepted daub.

#include "core/AudioManager.h"
#include "engine/anim/SkeletonAnimation.h"
#include "player/NativeMethd.h"
#include "player/PlayerData.h"
#include "round/GameManager.h"

bool GameManager::isForced(int board, int col, int row) const {
    return daubs::isForced(state_.daubs, {board, col, row});
}

void GameManager::forceCell(int board, int col, int row) {
    daubs::force(state_.daubs, {board, col, row});
}

void GameManager::touchCell(int board, int col, int row) {
    // The card's shield swallows touches while a wrong daub blocks it.
    if (board < 0 || board >= static_cast<int>(mCards.size())) return;
    if (mCards[static_cast<size_t>(board)].shieldCount > 0) return;
    clickCell(board, col, row);
}

void GameManager::keyNum(int colidx, int rolidx, int boardIdx) {
    if (boardIdx < 0 || boardIdx >= static_cast<int>(mCards.size())) return;
    if (isTreasureCardClosed(boardIdx)) return;
    CardState& state = mCards[static_cast<size_t>(boardIdx)];
    const daubs::Press press =
        daubs::judge(state, colidx, rolidx, isCalled(state.card.number(colidx, rolidx)),
                     isForced(boardIdx, colidx, rolidx), mPause && mGameOver);
    if (press == daubs::Press::refused) return;
    if (press == daubs::Press::unmark) {
        daubs::unmark(state, colidx, rolidx);
        cards_.showUnmarked(boardIdx, colidx, rolidx);
        return;
    }
    cards_.restoreNumber(boardIdx, colidx, rolidx,
                         {mNumberScale[0], mNumberScale[1], mNumberScale[2]});
    if (press == daubs::Press::wrong) {
        wrongDaub(boardIdx, colidx, rolidx);
        return;
    }
    acceptDaub(boardIdx, colidx, rolidx);
}

void GameManager::wrongDaub(int board, int col, int row) {
    AudioManager::playAudio("wrong_tab");
    daubs::block(mCards[static_cast<size_t>(board)]);
    cards_.setShield(board, true);
    // The block ends with the feedback, whatever becomes of the marker.
    delayCall(kWrongDaubBlock, [this, board] {
        if (daubs::release(mCards[static_cast<size_t>(board)])) cards_.setShield(board, false);
    });
    cards_.popWrongMarker(board, col, row);
}

void GameManager::showPointEffect(engine::Node* mark) {
    CardsPresenter::popMark(mark);
}

void GameManager::showCellDaubed(int board, int col, int row) {
    cards_.showDaubed(board, col, row);
}

void GameManager::acceptDaub(int board, int col, int row) {
    daubs::accept(state_.daubs, mCards[static_cast<size_t>(board)], {board, col, row});
    showCellDaubed(board, col, row);
    cards_.popMark(board, col, row);
    AudioManager::playAudio("se_right");
    engine::Node* treasureEffect =
        isTreasureMode() && mSpecialMode2ClickEffect ? mSpecialMode2ClickEffect->node() : nullptr;
    cards_.playDaubEffects(board, col, row, mRightClick.get(), treasureEffect);
    activeItem({board, col, row});
    cards_.hideMark(board, col, row, kHintMarks[static_cast<size_t>(col)]);
    feedMeterFromDaub(board, col, row);
    if (isTreasureMode())
        onTreasureDaub(board, col, row);
    else
        checkBingo(col, row, board);

    if (PlayerData::mTeachGame2) endLessonsOnDaub();
}

int GameManager::getMissClickNum() const {
    int missed = 0;
    for (const CardState& state : mCards) missed += daubs::missed(state, state_.balls);
    return missed;
}

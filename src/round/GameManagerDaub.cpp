// Daubing: the click gate, the refusals, the wrong daub and the accepted daub.

#include "core/AudioManager.h"
#include "engine/anim/SkeletonAnimation.h"
#include "player/NativeMethd.h"
#include "player/PlayerData.h"
#include "round/GameManager.h"
#include "round/RoundIntents.h"

bool GameManager::isForced(int board, int col, int row) const {
    return daubs::isForced(state_.daubs, {board, col, row});
}

void GameManager::forceCell(int board, int col, int row) {
    daubs::force(state_.daubs, {board, col, row});
}

// The player's way in. The bomb calls clickCell directly and so skips the touchReaches test.
void GameManager::touchCell(int board, int col, int row) {
    if (roundIntents::touchReaches(state_, board)) clickCell(board, col, row);
}

// Takes column, row, board, unlike most cell methods here, which put the board first.
void GameManager::keyNum(int colidx, int rolidx, int boardIdx) {
    const CellRef cell{boardIdx, colidx, rolidx};
    // The range test comes first so that isTreasureCardClosed is not asked about a card that does
    // not exist; such an index counts as not closed.
    const bool closed = boardIdx >= 0 && boardIdx < static_cast<int>(mCards.size()) &&
                        isTreasureCardClosed(boardIdx);
    const roundIntents::DaubOutcome out = roundIntents::daub(state_, cell, closed);
    if (out.refused()) return;
    if (out.press == daubs::Press::unmark) {
        cards_.showUnmarked(boardIdx, colidx, rolidx);
        return;
    }
    // Done for wrong and accepted daubs alike, before either shows its own effect. Taking a mark
    // off returns earlier and skips it.
    cards_.restoreNumber(boardIdx, colidx, rolidx,
                         {mNumberScale[0], mNumberScale[1], mNumberScale[2]});
    if (out.press == daubs::Press::wrong) {
        wrongDaub(boardIdx, colidx, rolidx);
        return;
    }
    acceptDaub(boardIdx, colidx, rolidx);
}

void GameManager::wrongDaub(int board, int col, int row) {
    AudioManager::playAudio("wrong_tab");
    cards_.setShield(board, true);
    // The block ends with the feedback, whatever becomes of the marker.
    delayCall(kWrongDaubBlock, [this, board] {
        // The shield comes down only if release agrees, so the end of the delay alone does not
        // open the card.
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
    showCellDaubed(board, col, row);
    cards_.popMark(board, col, row);
    AudioManager::playAudio("se_right");
    engine::Node* treasureEffect =
        isTreasureMode() && mSpecialMode2ClickEffect ? mSpecialMode2ClickEffect->node() : nullptr;
    cards_.playDaubEffects(board, col, row, mRightClick.get(), treasureEffect);
    // Uncovers the buried item before the meter is fed. A bomb only starts its timer here, so this
    // daub is finished before its neighbours are touched.
    activeItem({board, col, row});
    cards_.hideMark(board, col, row, kHintMarks[static_cast<size_t>(col)]);
    feedMeterFromDaub(board, col, row);
    // Treasure rounds take their own path and show no line effects or claim covers from here. They
    // ask for the daub's consequences only while the lesson runs, to know whether it ends.
    if (isTreasureMode()) {
        onTreasureDaub(board, col, row);
        if (PlayerData::mTeachGame2)
            endLessonsOnDaub(roundIntents::followDaub(state_, {board, col, row}, false, true));
        return;
    }
    showDaubFollows(
        board, roundIntents::followDaub(state_, {board, col, row}, true, PlayerData::mTeachGame2));
}

void GameManager::showDaubFollows(int board, const roundIntents::DaubFollows& f) {
    // New lines are shown first, and the lesson is ended after them.
    showNewLines(board, f);
    if (PlayerData::mTeachGame2) endLessonsOnDaub(f);
}

// Adds up the cards, so a number missed on two cards counts once for each. praiseOrHint uses the
// total.
int GameManager::getMissClickNum() const {
    int missed = 0;
    for (const CardState& state : mCards) missed += daubs::missed(state, state_.balls);
    return missed;
}

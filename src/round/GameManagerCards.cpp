// The round's cards, the draw order's scripted numbers and the ball group.

#include <string>

#include "core/GameData.h"
#include "core/Global.h"
#include "engine/base/Random.h"
#include "player/PlayerData.h"
#include "round/CardDeal.h"
#include "round/DrawOrder.h"
#include "round/GameManager.h"
#include "round/RoundIntents.h"

namespace {

constexpr const char* kDefaultBoard = "Prefabs/board/board_normal";

}  // namespace

engine::Node* GameManager::cardNode(int board) const {
    return cards_.card(board);
}

engine::Node* GameManager::cellNode(int board, int col, int row) const {
    return cards_.cell(board, col, row);
}

// Collects the round's settings and the card type's skin in one value for the presenter.
CardsPresenter::Look GameManager::cardLook(const std::string& prefab) const {
    CardsPresenter::Look look;
    look.prefab = prefab;
    look.board = img_boardbg;
    look.star = img_star;
    look.bingoButton = img_btnBingo;
    look.check = img_check;
    // A card type without an entry in the dictionary keeps the defaults of Look for the skin flag
    // and both decorations.
    if (const std::shared_ptr<UIResource>* skin = GameData::mUIResourceDic.find(row_.cardType)) {
        look.skinned = true;
        look.topDecor = (*skin)->m_topDecor;
        look.underDecor = (*skin)->m_underDecor;
    }
    look.room = Global::mCurFightLevel;
    look.cards = Global::mBoradNum;
    look.winSkeleton = cardDeal::winSkeleton(look.room, Global::bingoAniFileName);
    look.nativeMarks = isTreasureMode();
    look.bigMarks = cardDeal::bigMarks(row_.cardType, isTreasureMode());
    look.treasure4 = Global::mCurGameMode == GameMode_treasure4;
    return look;
}

void GameManager::createBoard(int boardidx) {
    const std::shared_ptr<UIResource>* skin = GameData::mUIResourceDic.find(row_.cardType);
    // Falls back to the normal board when there is no skin or the skin names no prefab.
    const CardsPresenter::Look look =
        cardLook(skin && !(*skin)->boardPrefab.empty() ? (*skin)->boardPrefab : kDefaultBoard);
    const bool large = cardDeal::shownLarge(look.cards, boardidx);
    engine::Node* card = cards_.build(look, large);
    CardState& state = mCards[static_cast<size_t>(boardidx)];
    // Dealt before the node is checked, so the card has numbers even if its picture could not be
    // built. InsertNumIsNewPlayer copies these numbers later.
    state.card = BingoCard::deal(engine::Random::global(), ranges());
    if (!card) return;  // logged by the template loader; the card plays without a look

    // Touches go through touchCell, which can refuse them, and not straight to clickCell. The
    // callbacks capture the card's index by value because they run long after this call.
    cards_.dress(
        card, boardidx, look, large ? CardsPresenter::kLarge : cardDeal::miniatureSlot(boardidx),
        cardDeal::topDecorDetails(look.room, look.cards, boardidx), state.card,
        [this, boardidx](int col, int row) { touchCell(boardidx, col, row); },
        [this, boardidx] { keyBingo(boardidx); });
    // The centre, column 2 and row 2, is taken in the state first and then drawn. It does not go
    // through acceptDaub, so it plays no sound, uncovers no item and feeds no meter.
    if (cardDeal::freeCentre(Global::mCurGameMode)) {
        cardDeal::takeCentre(state);
        showCellDaubed(boardidx, 2, 2);
    }
    mNumTipEffect.emplace_back(cards_.columnGlow(card));
}

void GameManager::placeMiniature(engine::Node* card, int slot) {
    CardsPresenter::placeMiniature(card, slot);
}

void GameManager::clickCell(int board, int col, int row) {
    // A shut gate drops the press. A press that passes starts the timer that opens the gate again
    // after kClickGate seconds; one let through in any other way, as a forced cell can be, starts
    // no timer.
    const roundIntents::CellGate gate =
        roundIntents::passCellGate(state_, isForced(board, col, row));
    if (gate == roundIntents::CellGate::shut) return;
    if (gate == roundIntents::CellGate::passes) startRoutine(isCanClickConcurrently());
    keyNum(col, row, board);
}

engine::Routine GameManager::isCanClickConcurrently() {
    co_await engine::WaitSeconds{kClickGate};
    roundIntents::openCellGate(state_);
}

// Needs the cards to be dealt already, because the scripted numbers are worked out from them.
void GameManager::initBallGroup() {
    const int room = Global::mCurFightLevel;
    const int played =
        roundEnd::finishedIn(PlayerData::playCustomsPassCount, PlayerData::playNewModePassCount,
                             room, Global::mCurGameMode);
    // Looks up the play about to begin, not the last one finished: after 4 finished rounds it asks
    // for the fifth.
    const PlayCountToRandom* row = DrawOrder::chooseRow(
        engine::Random::global(), GameData::mPlayCountToRandom, isTreasureMode(), room, played + 1);
    if (row) InsertNumIsNewPlayer(*row);
    // A missing row and a row without a usable group both give a negative number, so one fallback
    // to group 0 covers the two cases.
    const int group = row ? DrawOrder::ballGroupFor(*row, Global::mBoradNum) : -1;
    if (group < 0) {
        logDataProblemOnce("no usable ballsline row for room " + std::to_string(room) +
                           "; the round plays ball group 0");
        ChuQiuGroup = 0;
    } else {
        ChuQiuGroup = group;
    }
    // Runs last, when ChuQiuGroup has been set on either path.
    initNewMode();
}

void GameManager::InsertNumIsNewPlayer(const PlayCountToRandom& row) {
    std::vector<BingoCard> cards;
    // Copies only the dealt numbers, in card order, without daubs or markers.
    for (const CardState& c : mCards) cards.push_back(c.card);
    DrawOrder::insertLineNumbers(engine::Random::global(),
                                 DrawOrder::lineCountsFor(row, Global::mBoradNum), cards, mMaxO,
                                 mNumList);
}

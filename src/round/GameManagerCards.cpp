// The round's cards, the draw order's scripted numbers and the ball group.

#include <string>

#include "core/GameData.h"
#include "core/Global.h"
#include "core/Nodes.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/base/Random.h"
#include "engine/template/Templates.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "player/PlayerData.h"
#include "round/CardDeal.h"
#include "round/DrawOrder.h"
#include "round/GameManager.h"

namespace {

constexpr const char* kDefaultBoard = "Prefabs/board/board_normal";
constexpr engine::Vec2 kFourCardSize{220.99998f, 246.99998f};

}  // namespace

using nodes::setActive;
using nodes::setSprite;

engine::Node* GameManager::cardNode(int board) const {
    engine::Node* cell = cellNode(board, 0, 0);
    // a cell lies under the card's "numBg"
    return cell && cell->parent() ? cell->parent()->parent() : nullptr;
}

engine::Node* GameManager::cellNode(int board, int col, int row) const {
    auto it = mBoard.find(board);
    if (it == mBoard.end() || col < 0 || col > 4 || row < 0 || row > 4) return nullptr;
    return it->second[static_cast<size_t>(col)][static_cast<size_t>(row)].get();
}

void GameManager::createBoard(int boardidx) {
    const std::shared_ptr<UIResource>* skin = GameData::mUIResourceDic.find(row_.cardType);
    const std::string prefab =
        skin && !(*skin)->boardPrefab.empty() ? (*skin)->boardPrefab : kDefaultBoard;
    const int cards = Global::mBoradNum;
    const bool large = cardDeal::shownLarge(cards, boardidx);
    engine::Node* parent = large ? boardMaskContent.get() : cardContent.get();
    engine::Node* card = engine::Templates::instantiate(prefab, parent ? parent : node());
    if (!card && prefab != kDefaultBoard) {
        logDataProblemOnce("card template " + prefab + " did not build");
        card = engine::Templates::instantiate(kDefaultBoard, parent ? parent : node());
    }
    CardState& state = mCards[static_cast<size_t>(boardidx)];
    state.card = BingoCard::deal(engine::Random::global(), ranges());
    if (!card) return;  // logged by the template loader; the card plays without a look

    const int room = Global::mCurFightLevel;
    if (auto* win = nodes::comp<engine::SkeletonAnimation>(card, "bingoMask/Image")) {
        win->node()->setLocalScale({0.7f, 0.7f, 1});
        win->setDataPath(cardDeal::winSkeleton(room, Global::bingoAniFileName));
    }
    if (cards == 4)
        if (auto* rt = engine::RectTransform::of(card)) rt->setSize(kFourCardSize);
    if (large)
        card->setLocalScale({1, 1, 1});
    else
        placeMiniature(card, cardDeal::miniatureSlot(boardidx));
    if (auto* label = card->find("Text"))
        if (auto* t = label->getComponent<engine::Text>()) t->text = std::to_string(boardidx + 1);

    setSprite(card->find("Image"), img_boardbg);
    setSprite(card->find("btnBingo"), img_btnBingo);
    addDecorations(card, boardidx);

    BoardCells cells{};
    engine::Node* numBg = card->find("numBg");
    const int children = numBg ? std::min(numBg->childCount(), 25) : 0;
    for (int i = 0; i < children; ++i) {
        const int col = i / 5, row = i % 5;
        engine::Node* cell = numBg->child(i);
        cells[static_cast<size_t>(col)][static_cast<size_t>(row)] = cell;
        if (auto* b = cell->getComponent<engine::Button>())
            b->onClick.add([this, boardidx, col, row] { touchCell(boardidx, col, row); });
        nodes::setText(cell, "Text", std::to_string(state.card.number(col, row)));
        engine::Node* point = cell->find("point");
        setSprite(point, img_star);
        setSprite(cell->find("check"), img_check);
        if (auto* img = point ? point->getComponent<engine::Image>() : nullptr) {
            if (isTreasureMode()) img->setNativeSize();
            if (cardDeal::bigMarks(row_.cardType, isTreasureMode()))
                if (auto* rt = engine::RectTransform::of(point)) rt->setSize({66, 65});
        }
    }
    if (children < 25) logDataProblemOnce(prefab + " has fewer than 25 cells under numBg");
    // The cells never move during a round: lay them out once instead of every frame.
    if (auto* grid = numBg ? numBg->getComponent<engine::GridLayoutGroup>() : nullptr) {
        grid->applyLayout();
        grid->setEnabled(false);
    }
    mBoard[boardidx] = cells;
    if (cardDeal::freeCentre(Global::mCurGameMode)) {
        cardDeal::takeCentre(state);
        showCellDaubed(boardidx, 2, 2);
    }
    if (Global::mCurGameMode == GameMode_treasure4) {
        setActive(card, "treasure4_pos", true);
        setActive(card, "treasure4_Slider", true);
    }
    if (auto* bingo = card->find("btnBingo"))
        if (auto* b = bingo->getComponent<engine::Button>())
            b->onClick.add([this, boardidx] { keyBingo(boardidx); });
    mNumTipEffect.emplace_back(card->find("spineeffect"));
}

void GameManager::placeMiniature(engine::Node* card, int slot) {
    card->setLocalScale(kMiniatureScale);
    auto* rt = engine::RectTransform::of(card);
    if (!rt) return;
    // The large cards' grid anchors its cells at its corner; the preview centres them.
    rt->anchorMin = rt->anchorMax = {0.5f, 0.5f};
    rt->setAnchoredPosition({slot == 0 ? -kMiniatureOffset : kMiniatureOffset, 0});
}

void GameManager::addDecorations(engine::Node* card, int boardidx) {
    const std::shared_ptr<UIResource>* skin = GameData::mUIResourceDic.find(row_.cardType);
    if (!skin) return;
    const int room = Global::mCurFightLevel;
    const int cards = Global::mBoradNum;
    auto place = [&](const std::string& prefab, const char* layer) -> engine::Node* {
        engine::Node* holder = card->find(layer);
        if (prefab.empty() || !holder) return nullptr;
        engine::Node* decor = engine::Templates::instantiate(prefab, holder);
        if (!decor) return nullptr;
        decor->setLocalPosition({0, 0, 0});
        decor->setLocalScale({1, 1, 1});
        return decor;
    };
    if (engine::Node* top = place((*skin)->m_topDecor, "decor_topLayer"))
        for (const auto& [path, shown] : cardDeal::topDecorDetails(room, cards, boardidx))
            setActive(top, path, shown);
    place((*skin)->m_underDecor, "decor_underLayer");
}

void GameManager::clickCell(int board, int col, int row) {
    if (isForced(board, col, row)) {
        keyNum(col, row, board);
        return;
    }
    if (!isCanClick) return;
    isCanClick = false;
    startRoutine(isCanClickConcurrently());
    keyNum(col, row, board);
}

engine::Routine GameManager::isCanClickConcurrently() {
    co_await engine::WaitSeconds{kClickGate};
    isCanClick = true;
}

void GameManager::initBallGroup() {
    const int room = Global::mCurFightLevel;
    int played = 0;
    if (!isTreasureMode()) {
        const auto& counts = PlayerData::playCustomsPassCount;
        if (room >= 0 && room < static_cast<int>(counts.size()))
            played = counts[static_cast<size_t>(room)];
    } else if (room >= 0 && room < static_cast<int>(PlayerData::playNewModePassCount.size())) {
        const auto& modes = PlayerData::playNewModePassCount[static_cast<size_t>(room)];
        if (const int32_t* n = modes.find(Global::mCurGameMode)) played = *n;
    }
    const PlayCountToRandom* row = DrawOrder::chooseRow(
        engine::Random::global(), GameData::mPlayCountToRandom, isTreasureMode(), room, played + 1);
    if (row) InsertNumIsNewPlayer(*row);
    const int group = row ? DrawOrder::ballGroupFor(*row, Global::mBoradNum) : -1;
    if (group < 0) {
        logDataProblemOnce("no usable ballsline row for room " + std::to_string(room) +
                           "; the round plays ball group 0");
        ChuQiuGroup = 0;
    } else {
        ChuQiuGroup = group;
    }
    initNewMode();
}

void GameManager::InsertNumIsNewPlayer(const PlayCountToRandom& row) {
    std::vector<BingoCard> cards;
    for (const CardState& c : mCards) cards.push_back(c.card);
    DrawOrder::insertLineNumbers(engine::Random::global(),
                                 DrawOrder::lineCountsFor(row, Global::mBoradNum), cards, mMaxO,
                                 mNumList);
}

// The treasure modes in the round: their set-up, what a daub does on a treasure card, the
// completion of a card, and the collect effects of modes 1 and 2.

#include <algorithm>
#include <string>

#include "core/GameData.h"
#include "core/Global.h"
#include "core/Nodes.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/base/Random.h"
#include "engine/tween/Ease.h"
#include "engine/tween/NodeTweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "player/PlayerData.h"
#include "round/GameManager.h"
#include "round/TreasureModeGameData.h"
#include "round/TreasureModeGameData2.h"
#include "round/TreasureModeGameData3.h"
#include "round/TreasureModeGameData4.h"

namespace {

constexpr const char* kFoundSlot = "Sprite/Game/board_09_box02";
const engine::Color kDimmed{1, 1, 1, 0.4f};
const engine::Color kFull{1, 1, 1, 1};
constexpr float kPopSeconds = 0.4f;
constexpr float kFlySeconds = 0.5f;

// A picture node for an effect, at scale 0.
engine::Node* makeIcon(const char* name, engine::Node* parent, const std::string& sprite) {
    engine::Node* icon = nodes::picture(name, parent, sprite);
    icon->setLocalScale({0, 0, 0});
    return icon;
}

}  // namespace

using nodes::setSprite;

const NewModeConfig* GameManager::treasureRow() const {
    const levelData* room = GameData::mLevelData.find(Global::mCurFightLevel);
    if (!room || !room->m_newModeData) return nullptr;
    return room->m_newModeData->find(Global::getDataIdByModeId(Global::mCurGameMode));
}

void GameManager::initNewMode() {
    treasure::reset(state_.treasure);
    mTreasureModeMoveTrs.clear();
    lastPos.clear();
    offset.clear();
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
    const std::shared_ptr<UIResource>* skin = GameData::mUIResourceDic.find(row->cardType);
    auto game = std::make_unique<TreasureModeGameData>(Global::mBoradNum, row->m_icons);
    engine::Rng& rng = engine::Random::global();
    const int kinds = game->kinds();
    for (int c = 0; c < Global::mBoradNum; ++c) {
        engine::Node* bar = cardNode(c) ? cardNode(c)->find("bottom_collect") : nullptr;
        if (bar) {
            if (skin) setSprite(bar, "Sprite/Game/" + (*skin)->board + "_box");
            bar->setActive(true);
            for (int k = kinds; k < bar->childCount(); ++k) bar->child(k)->setActive(false);
        }
        const int n = rng.rangeInclusive(row->minCollectNum, row->maxCollectNum);
        for (int k = 0; k < kinds; ++k) {
            if (!game->placeKindOffCentre(rng, c, k))
                logDataProblemOnce("a card has too few cells for every kind of the treasure row");
            auto* icon = nodes::comp<engine::Image>(bar, "item" + std::to_string(k) + "/icon");
            if (!icon) continue;
            icon->sprite = row->m_icons[static_cast<size_t>(k)];
            icon->setNativeSize();
            icon->color = kDimmed;
        }
        for (int placed = 0; placed < n - kinds; ++placed)
            if (!game->placeAnyKindAnywhere(rng, c, kinds)) {
                logDataProblemOnce("a card has too few cells for the treasure row's count");
                break;
            }
    }
    mNewModeGame = std::move(game);
}

void GameManager::initTreasureMode2() {
    const NewModeConfig* row = treasureRow();
    if (!row) return;
    auto game = std::make_unique<TreasureModeGameData2>(Global::mBoradNum, row->m_icons);
    engine::Rng& rng = engine::Random::global();
    for (int c = 0; c < Global::mBoradNum; ++c) {
        if (engine::Node* flag = cardNode(c) ? cardNode(c)->find("treasure_move") : nullptr) {
            flag->setActive(true);
            if (auto* rt = engine::RectTransform::of(flag)) rt->setAnchoredPosition({0, 0});
            mTreasureModeMoveTrs[c] = flag;
        }
        mNewModeMoveFlagPos[c] = NewModeGame::kCentre;
        const int n = rng.rangeInclusive(row->minCollectNum, row->maxCollectNum);
        for (int placed = 0; placed < n; ++placed)
            if (!game->placeAnyKindOffCentre(rng, c, game->kinds())) {
                logDataProblemOnce("a card has too few cells for the treasure row's count");
                break;
            }
    }
    mNewModeGame = std::move(game);
}

void GameManager::initTreasureMode3() {
    const NewModeConfig* row = treasureRow();
    if (!row) return;
    mNewModeGame = std::make_unique<TreasureModeGameData3>(Global::mBoradNum, row->m_icons);
    for (int c = 0; c < Global::mBoradNum; ++c) {
        if (engine::Node* flag = cardNode(c) ? cardNode(c)->find("treasure3_move") : nullptr) {
            flag->setActive(true);
            mTreasureModeMoveTrs[c] = flag;
            if (auto* anim = flag->getComponent<engine::SkeletonAnimation>())
                anim->setAnimation(0, "standby", true);
        }
        mNewModeMoveFlagPos[c] = NewModeGame::kCentre;
    }
}

void GameManager::initTreasureMode4() {
    const NewModeConfig* row = treasureRow();
    if (!row) return;
    auto game = std::make_unique<TreasureModeGameData4>(Global::mBoradNum, row->m_icons);
    engine::Rng& rng = engine::Random::global();
    const int kinds = static_cast<int>(row->m_icons.size());
    for (int c = 0; c < Global::mBoradNum; ++c) {
        int placed = 0;
        for (int round = 0; round < TreasureModeGameData4::kPiecesPerKind; ++round)
            for (int k = 0; k < kinds; ++k) {
                if (game->placeKindOffCentre(rng, c, k))
                    ++placed;
                else
                    logDataProblemOnce("a card has too few cells for four of every kind");
            }
        const int n = rng.rangeInclusive(row->minCollectNum, row->maxCollectNum);
        for (int extra = 0; extra < n - placed; ++extra)
            if (!game->placeAnyKindAnywhere(rng, c, kinds)) {
                logDataProblemOnce("a card has too few cells for the treasure row's count");
                break;
            }
    }
    mNewModeGame = std::move(game);
}

// --- daubs ---

bool GameManager::isTreasureCardClosed(int board) const {
    const GameMode mode = Global::mCurGameMode;
    if (!mNewModeGame || mode == GameMode_normal || mode == GameMode_treasure2) return false;
    return mNewModeGame->checkBingo(board);
}

bool GameManager::treasureCardsEndTheRound() const {
    return treasure::cardsEndTheRound(state_.treasure, Global::mCurGameMode);
}

void GameManager::onTreasureDaub(int board, int col, int row) {
    NewModeGame* game = mNewModeGame.get();
    if (!game) return;
    const int kind = game->getCollectIndexInBoardPos(col, row, board);
    game->onNumTrigged(board, col, row);
    if (kind >= 0) showCollectTreasureModeIconEffect(kind, board, col, row);
    switch (Global::mCurGameMode) {
        case GameMode_treasure1:
        case GameMode_treasure4:
            if (kind >= 0 && game->checkBingo(board)) completeTreasureCard(board);
            break;
        case GameMode_treasure2:
            if (!treasure::isWalking(state_.treasure, board) &&
                static_cast<TreasureModeGameData2*>(game)->hasBingoWaitEffect(board)) {
                ++mBingoBoardNumDic[board];
                newModeMoveFlagStartToBingo(board);
            }
            break;
        case GameMode_treasure3:
            newModeMoveFlagStartToBingo(board);
            break;
        default:
            break;
    }
}

void GameManager::completeTreasureCard(int board) {
    ++mBingoBoardNumDic[board];
    playBingoAnimation(board);
}

// --- collect effects ---

void GameManager::showCollectTreasureModeIconEffect(int iconIndex, int boardId, int colId,
                                                    int rowId) {
    const NewModeConfig* row = treasureRow();
    if (!row || iconIndex < 0 || iconIndex >= static_cast<int>(row->m_icons.size())) return;
    switch (Global::mCurGameMode) {
        case GameMode_treasure1:
            showMode1Find(iconIndex, boardId, colId, rowId);
            break;
        case GameMode_treasure2:
        case GameMode_treasure3:
            showMode2Treasure(iconIndex, boardId, colId, rowId);
            break;
        case GameMode_treasure4:
            showMode4Find(iconIndex, boardId, colId, rowId);
            break;
        default:
            break;
    }
}

void GameManager::showMode1Find(int iconIndex, int boardId, int colId, int rowId) {
    // The ingredient counts at once, whatever becomes of the flying icon.
    auto& beer = PlayerData::m_canMakeBeerItem;
    if (static_cast<int>(beer.size()) <= iconIndex) beer.resize(static_cast<size_t>(iconIndex) + 1);
    ++beer[static_cast<size_t>(iconIndex)];

    engine::Node* cell = cellNode(boardId, colId, rowId);
    const NewModeConfig* row = treasureRow();
    if (!cell || !row) return;
    engine::Node* icon =
        makeIcon("collect_Icon", node(), row->m_icons[static_cast<size_t>(iconIndex)]);
    icon->setPosition(cell->position());
    engine::Tweens::scale(icon, 1.0f, kPopSeconds).setEase(engine::Ease::OutBack).setOwner(this);

    engine::Node* bar = cardNode(boardId) ? cardNode(boardId)->find("bottom_collect") : nullptr;
    engine::Node* slot = bar && iconIndex < bar->childCount() ? bar->child(iconIndex) : nullptr;
    if (!slot) {
        icon->destroy(kPopSeconds + kFlySeconds);
        return;
    }
    engine::Ref<engine::Node> iconRef(icon), slotRef(slot);
    delayCall(kPopSeconds, [this, iconRef, slotRef] {
        engine::Node* i = iconRef.get();
        engine::Node* s = slotRef.get();
        if (!i || !s) return;
        engine::Tweens::move(i, s->position(), kFlySeconds)
            .setEase(engine::Ease::InBack)
            .setOwner(this);
        engine::Tweens::scale(i, s->localScale(), kFlySeconds)
            .setEase(engine::Ease::InBack)
            .setOwner(this)
            .onComplete([iconRef, slotRef] {
                if (engine::Node* done = iconRef.get()) done->destroy();
                engine::Node* found = slotRef.get();
                if (!found) return;
                setSprite(found, kFoundSlot);
                if (auto* img = nodes::comp<engine::Image>(found, "icon")) img->color = kFull;
            });
    });
}

void GameManager::showMode2Treasure(int iconIndex, int boardId, int colId, int rowId) {
    engine::Node* cell = cellNode(boardId, colId, rowId);
    const NewModeConfig* row = treasureRow();
    if (!cell || !row) return;
    engine::Node* icon =
        makeIcon("collect_Icon", cell, row->m_icons[static_cast<size_t>(iconIndex)]);
    icon->setLocalPosition({0, 0, 0});
    // As high as the cell (our cells are smaller than the 60 units a large cell would give it),
    // in the picture's own proportions.
    auto* rt = engine::RectTransform::of(icon);
    auto* cellRect = engine::RectTransform::of(cell);
    const float height = cellRect ? std::min(60.0f, cellRect->size().y) : 60.0f;
    const engine::Vec2 native = rt->size();
    const float width = native.y > 0 ? height * native.x / native.y : height;
    rt->setSize({width, height});
    engine::Tweens::scale(icon, 1.0f, kPopSeconds).setEase(engine::Ease::OutBack).setOwner(this);
}

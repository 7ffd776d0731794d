// The flags of treasure modes 2 and 3: a walk from cell to daubed cell, 0.4 s a step, to each
// linked treasure (mode 2) or to a linked cell of the outer ring and off the card (mode 3).

#include <string>

#include "core/Global.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/tween/Ease.h"
#include "engine/tween/NodeTweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTweens.h"
#include "round/GameManager.h"
#include "round/TreasureModeGameData2.h"
#include "round/TreasureModeGameData3.h"

namespace {

constexpr float kStepSeconds = 0.4f;
constexpr float kRunOffSeconds = 0.5f;
constexpr float kNextWalkDelay = 1.1f;
constexpr float kRunOff = 50;
constexpr float kMode2FlagScale = 1;
constexpr float kMode3FlagScale = 0.4f;

}  // namespace

bool GameManager::isBingoFlagMoving(int boardId) const {
    return treasure::isWalking(state_.treasure, boardId);
}

bool GameManager::flagsWalking() const {
    return treasure::flagsBusy(state_.treasure);
}

engine::Node* GameManager::flagOf(int board) const {
    auto it = mTreasureModeMoveTrs.find(board);
    return it == mTreasureModeMoveTrs.end() ? nullptr : it->second.get();
}

bool GameManager::cellInFrame(int board, int pos, engine::Vec3& local) const {
    engine::Node* cell = cellNode(board, NewModeGame::colOf(pos), NewModeGame::rowOf(pos));
    engine::Node* frame = cardNode(board);
    auto* rect = frame ? engine::RectTransform::of(frame) : nullptr;
    if (!cell || !rect) return false;
    engine::Vec2 point;
    if (!engine::screenPointToLocalPointInRectangle(
            rect, engine::worldToScreenPoint(cell->position()), point))
        return false;
    local = {point.x, point.y, 0};
    return true;
}

// One step of a flag onto the cell at pos, then `arrived`. The flag faces the way it goes; a
// cell that cannot be placed in the card's frame is stepped onto directly, so a walk always ends.
void GameManager::flagStep(int board, int pos, float scale, const char* animation,
                           std::function<void()> arrived) {
    engine::Node* flag = flagOf(board);
    engine::Node* cell = cellNode(board, NewModeGame::colOf(pos), NewModeGame::rowOf(pos));
    if (!flag || !cell) {
        delayCall(kStepSeconds, std::move(arrived));
        return;
    }
    const bool right = cell->position().x > flag->position().x;
    flag->setLocalScale({right ? -scale : scale, scale, scale});
    if (auto* anim = flag->getComponent<engine::SkeletonAnimation>())
        anim->setAnimation(0, animation, true);
    engine::Vec3 target;
    if (!cellInFrame(board, pos, target)) {
        flag->setPosition(cell->position());
        delayCall(kStepSeconds, std::move(arrived));
        return;
    }
    engine::Tweens::moveLocal(flag, target, kStepSeconds)
        .setEase(engine::Ease::Linear)
        .setOwner(this)
        .onComplete(std::move(arrived));
}

void GameManager::newModeMoveFlagStartToBingo(int boardId) {
    if (boardId < 0 || boardId >= static_cast<int>(mCards.size())) return;
    TreasureState& t = state_.treasure;
    if (treasure::isWalking(t, boardId)) return;
    const int from = mNewModeMoveFlagPos[boardId];
    if (auto* mode2 = dynamic_cast<TreasureModeGameData2*>(mNewModeGame.get())) {
        const int target = mode2->dequeueMinDisBingoPoint(boardId, from);
        std::vector<int> path = mode2->getBingoPath(boardId, from, target);
        if (path.empty() || !treasure::startWalk(t, boardId)) return;
        const int last = static_cast<int>(path.size()) - 1;
        treasureMode2MoveToBingo(boardId, std::move(path), last);
    } else if (auto* mode3 = dynamic_cast<TreasureModeGameData3*>(mNewModeGame.get())) {
        // One run per card: a card already running, or run off, starts none.
        if (mode3->checkBingo(boardId)) return;
        std::vector<int> path = mode3->mCheckPath(boardId, from);
        if (path.empty() || !treasure::startWalk(t, boardId)) return;
        const int last = static_cast<int>(path.size()) - 1;
        treasureMode4MoveToBingo(boardId, std::move(path), last);
    }
}

void GameManager::treasureMode2MoveToBingo(int boardId, std::vector<int> path, int index) {
    if (path.empty()) return;
    if (index >= 0) {
        const int pos = path[static_cast<size_t>(index)];
        flagStep(boardId, pos, kMode2FlagScale, "animation2",
                 [this, boardId, path = std::move(path), index]() mutable {
                     treasureMode2MoveToBingo(boardId, std::move(path), index - 1);
                 });
        return;
    }
    const int found = path.front();
    treasure::arrive(state_.treasure, boardId, found);
    engine::Node* cell = cellNode(boardId, NewModeGame::colOf(found), NewModeGame::rowOf(found));
    if (engine::Node* icon = cell ? cell->find("collect_Icon") : nullptr) icon->destroy();
    if (engine::Node* flag = flagOf(boardId))
        if (auto* anim = flag->getComponent<engine::SkeletonAnimation>())
            anim->setAnimation(0, "animation1", true);
    daubs::countLine(state_.daubs, boardId);
    daubs::recordLines(state_.daubs, boardId);
    playBingoAnimation(boardId);
    treasure::rest(state_.treasure, boardId);
    delayCall(kNextWalkDelay, [this, boardId] {
        treasure::wake(state_.treasure, boardId);
        auto* mode2 = dynamic_cast<TreasureModeGameData2*>(mNewModeGame.get());
        if (mode2 && mode2->hasBingoWaitEffect(boardId)) newModeMoveFlagStartToBingo(boardId);
    });
}

void GameManager::treasureMode4MoveToBingo(int boardId, std::vector<int> path, int index) {
    if (path.empty()) return;
    if (index >= 0) {
        const int pos = path[static_cast<size_t>(index)];
        flagStep(boardId, pos, kMode3FlagScale, "run",
                 [this, boardId, path = std::move(path), index]() mutable {
                     if (engine::Node* flag = flagOf(boardId))
                         lastPos[boardId] = flag->localPosition();
                     treasureMode4MoveToBingo(boardId, std::move(path), index - 1);
                 });
        return;
    }
    finishMode3Run(boardId, path);
}

void GameManager::finishMode3Run(int board, const std::vector<int>& path) {
    const int edge = path.front();
    mNewModeMoveFlagPos[board] = edge;
    const int col = NewModeGame::colOf(edge), row = NewModeGame::rowOf(edge);
    engine::Vec3 away{0, 0, 0};
    if (col == 0) away = {-kRunOff, 0, 0};
    if (col == NewModeGame::boardColCount - 1) away = {kRunOff, 0, 0};
    // The row decides last, so a corner cell runs off up or down.
    if (row == 0) away = {0, kRunOff, 0};
    if (row == NewModeGame::boardColCount - 1) away = {0, -kRunOff, 0};
    offset[board] = away;
    if (engine::Node* flag = flagOf(board)) {
        engine::Tweens::moveLocal(flag, lastPos[board] + away, kRunOffSeconds)
            .setEase(engine::Ease::Linear)
            .setOwner(this);
        if (auto* anim = flag->getComponent<engine::SkeletonAnimation>())
            engine::Tweens::fade(anim, 0, kRunOffSeconds).setOwner(this);
        if (auto* group = flag->getComponent<engine::CanvasGroup>())
            engine::Tweens::fade(group, 0, kRunOffSeconds).setOwner(this);
    }
    daubs::countLine(state_.daubs, board);
    playBingoAnimation(board);
    if (auto* mode3 = dynamic_cast<TreasureModeGameData3*>(mNewModeGame.get()))
        mode3->addBingoBoardState(board);
    mBingoBoardNumDic[board] = 1;  // a card's run is its one line
    treasure::stop(state_.treasure, board);
}

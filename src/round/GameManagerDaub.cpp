// Daubing: the click gate, the refusals, the wrong daub and the accepted daub.

#include <algorithm>
#include <string>

#include "core/AudioManager.h"
#include "core/Global.h"
#include "core/Nodes.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/template/Templates.h"
#include "engine/tween/Ease.h"
#include "engine/tween/NodeTweens.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "player/NativeMethd.h"
#include "player/PlayerData.h"
#include "round/GameManager.h"

namespace {

constexpr const char* kWrongClick = "Prefabs/WrongClick";

}  // namespace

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
    engine::Node* cell = cellNode(boardIdx, colidx, rolidx);
    if (press == daubs::Press::unmark) {
        daubs::unmark(state, colidx, rolidx);
        nodes::setActive(cell, "point", false);
        return;
    }
    if (auto* text = nodes::comp<engine::Text>(cell, "Text")) {
        engine::Tweens::kill(text, true);
        text->node()->setLocalScale({mNumberScale[0], mNumberScale[1], mNumberScale[2]});
        text->color = engine::Color{0, 0, 0, 1};
    }
    if (press == daubs::Press::wrong) {
        wrongDaub(boardIdx, colidx, rolidx);
        return;
    }
    acceptDaub(boardIdx, colidx, rolidx);
}

void GameManager::wrongDaub(int board, int col, int row) {
    AudioManager::playAudio("wrong_tab");
    CardState& state = mCards[static_cast<size_t>(board)];
    engine::Node* card = cardNode(board);
    auto* shield = nodes::comp<engine::Image>(card, "ZheDang");
    daubs::block(state);
    if (shield) shield->raycastTarget = true;
    // The block ends with the feedback, whatever becomes of the marker.
    delayCall(kWrongDaubBlock, [this, board] {
        if (!daubs::release(mCards[static_cast<size_t>(board)])) return;
        if (auto* sh = nodes::comp<engine::Image>(cardNode(board), "ZheDang"))
            sh->raycastTarget = false;
    });

    engine::Node* cell = cellNode(board, col, row);
    engine::Node* marker = cell ? engine::Templates::instantiate(kWrongClick, cell) : nullptr;
    if (!marker) return;
    marker->setLocalPosition({0, 0, 0});
    marker->setLocalRotationZ(0);
    marker->setLocalScale({0.5f, 0.5f, 0});
    marker->setParent(node(), true);
    engine::Sequence pop = engine::Tweens::sequence();
    pop.append(engine::Tweens::scale(marker, {1.5f, 1.5f, 0}, 0.1f))
        .append(engine::Tweens::scale(marker, {1, 1, 1}, 0.1f))
        .append(engine::Tweens::moveBy(marker, {0, 50, 0}, 1.0f));
}

void GameManager::showPointEffect(engine::Node* mark) {
    if (!mark) return;
    const engine::Vec3 full = mark->localScale();
    mark->setLocalScale({0, 0, 0});
    engine::Tweens::scale(mark, full, 0.5f).setEase(engine::Ease::OutBack);
    engine::Sequence wobble = engine::Tweens::sequence();
    wobble.appendInterval(0.25f);
    for (float angle : {-10.0f, 0.0f, 10.0f, 0.0f})
        wobble.append(engine::Tweens::rotateZ(mark, angle, 0.05f));
}

void GameManager::showCellDaubed(int board, int col, int row) {
    engine::Node* cell = cellNode(board, col, row);
    if (!cell) return;
    nodes::setActive(cell, "point", true);
    nodes::setActive(cell, "Text", false);
    if (auto* button = cell->getComponent<engine::Button>()) button->interactable = false;
}

void GameManager::acceptDaub(int board, int col, int row) {
    CardState& state = mCards[static_cast<size_t>(board)];
    engine::Node* cell = cellNode(board, col, row);
    engine::Node* card = cardNode(board);
    daubs::accept(state_.daubs, state, {board, col, row});
    showCellDaubed(board, col, row);
    showPointEffect(cell ? cell->find("point") : nullptr);
    AudioManager::playAudio("se_right");

    auto effectAtCell = [&](engine::Node* tpl, engine::Vec3 scale) -> engine::Node* {
        if (!tpl || !cell || !card) return nullptr;
        engine::Node* fx = engine::Templates::clone(tpl, card);
        if (!fx) return nullptr;
        fx->setActive(true);
        fx->setPosition(cell->position());
        fx->setLocalScale(scale);
        return fx;
    };
    if (engine::Node* fx = effectAtCell(mRightClick.get(), {0.9f, 0.9f, 0})) {
        if (auto* anim = fx->getComponent<engine::SkeletonAnimation>()) {
            nodes::destroyWhenDone(anim);
        } else {
            fx->destroy();
        }
    }
    if (isTreasureMode() && mSpecialMode2ClickEffect) {
        if (engine::Node* fx = effectAtCell(mSpecialMode2ClickEffect->node(), {1.2f, 1.2f, 1})) {
            if (auto* anim = fx->getComponent<engine::SkeletonAnimation>()) {
                anim->setAnimation(0, "move", false);
                nodes::destroyWhenDone(anim);
            }
        }
    }
    activeItem({board, col, row});
    nodes::setActive(cell, kHintMarks[static_cast<size_t>(col)], false);
    feedMeterFromDaub(board, col, row);
    if (isTreasureMode())
        onTreasureDaub(board, col, row);
    else
        checkBingo(col, row, board);

    if (PlayerData::mTeachGame2) {
        auto closeLesson = [this] {
            if (engine::Node* teach = mTeach.get()) {
                teach->destroy();
                mTeach.reset();
                mPause = false;
            }
        };
        if (mTeachGame2FirstPoint) {
            closeLesson();
            mTeachGame2FirstPoint = false;
            NativeMethd::onEvent("tap_number", "param,1");
        }
        if (mShowFouthBallTeach) {
            closeLesson();
            mShowFouthBallTeach = false;
            NativeMethd::onEvent("tap_daubs", "param,1");
        }
    }
}

int GameManager::getMissClickNum() const {
    int missed = 0;
    for (const CardState& state : mCards) missed += daubs::missed(state, state_.balls);
    return missed;
}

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

uint32_t bit(int col, int row) {
    return 1u << BingoCard::cell(col, row);
}

}  // namespace

bool GameManager::isForced(int board, int col, int row) const {
    return std::find(mForceNum.begin(), mForceNum.end(), CellRef{board, col, row}) !=
           mForceNum.end();
}

void GameManager::removeForced(int board, int col, int row) {
    std::erase(mForceNum, CellRef{board, col, row});
}

void GameManager::forceCell(int board, int col, int row) {
    if (!isForced(board, col, row)) mForceNum.push_back({board, col, row});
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
    const uint32_t b = bit(colidx, rolidx);
    if ((state.checkShown & b) || (mPause && mGameOver)) return;
    if (state.card.daubed & b) return;
    engine::Node* cell = cellNode(boardIdx, colidx, rolidx);
    if (state.pointShown & b) {
        state.pointShown &= ~b;
        nodes::setActive(cell, "point", false);
        return;
    }
    if (auto* text = nodes::comp<engine::Text>(cell, "Text")) {
        engine::Tweens::kill(text, true);
        text->node()->setLocalScale({mNumberScale[0], mNumberScale[1], mNumberScale[2]});
        text->color = engine::Color{0, 0, 0, 1};
    }
    const int n = state.card.number(colidx, rolidx);
    if (!isCalled(n) && !isForced(boardIdx, colidx, rolidx)) {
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
    ++state.shieldCount;
    if (shield) shield->raycastTarget = true;
    // The block ends with the feedback, whatever becomes of the marker.
    delayCall(kWrongDaubBlock, [this, board] {
        CardState& s = mCards[static_cast<size_t>(board)];
        if (--s.shieldCount > 0) return;
        s.shieldCount = 0;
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
    const uint32_t b = bit(col, row);
    engine::Node* cell = cellNode(board, col, row);
    engine::Node* card = cardNode(board);
    state.pointShown |= b;
    state.card.daubed |= b;
    showCellDaubed(board, col, row);
    showPointEffect(cell ? cell->find("point") : nullptr);
    AudioManager::playAudio("se_right");
    ++mKeyNum;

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
    removeForced(board, col, row);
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
    for (const CardState& state : mCards)
        for (int c = 0; c < 25; ++c)
            if (!((state.card.daubed >> c) & 1u) &&
                isCalled(state.card.numbers[static_cast<size_t>(c)]))
                ++missed;
    return missed;
}

// The daub alert's hint: every called number not daubed yet blinks with its hint mark.

#include <string>

#include "core/Global.h"
#include "core/Nodes.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/tween/Ease.h"
#include "engine/tween/NodeTweens.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "round/GameManager.h"
#include "round/NewModeGame.h"

engine::Routine GameManager::showTipsDelay(float t, int /*idx*/, bool /*showFirstTeachBoard*/) {
    co_await engine::WaitSeconds{t};
    showTips();
}

std::vector<const BingoCard*> GameManager::cardNumbers() const {
    std::vector<const BingoCard*> cards;
    cards.reserve(mCards.size());
    for (const CardState& c : mCards) cards.push_back(&c.card);
    return cards;
}

std::vector<GameManager::CellRef> GameManager::tipCells() const {
    std::vector<const BingoCard*> cards(mCards.size(), nullptr);
    for (const auto& [k, grid] : mBoard) {
        if (k < 0 || k >= static_cast<int>(mCards.size()) || isCardCovered(k)) continue;
        if (cardsDoneWhenComplete(Global::mCurGameMode) && mNewModeGame &&
            mNewModeGame->checkBingo(k))
            continue;
        cards[static_cast<size_t>(k)] = &mCards[static_cast<size_t>(k)].card;
    }
    return lessons::alertCells(state_.balls, cards);
}

void GameManager::showTips() {
    for (const CellRef& c : tipCells()) {
        const int position = c.board;  // cards are kept in the order of their index
        engine::Node* cell = cellNode(c.board, c.col, c.row);
        if (!cell) continue;
        engine::Node* mark = cell->find(kHintMarks[static_cast<size_t>(c.col)]);
        auto* anim = mark ? mark->getComponent<engine::SkeletonAnimation>() : nullptr;
        if (mark) mark->setActive(true);
        if (anim) {
            anim->clearCompleteListeners();
            anim->setAnimation(0, "1", true);
        }
        if (auto* text = nodes::comp<engine::Text>(cell, "Text")) {
            engine::Sequence blink = engine::Tweens::sequence();
            blink.append(engine::Tweens::color(text, {1, 1, 1, 1}, 0.35f))
                .append(engine::Tweens::color(text, mNumberColor, 0.35f))
                .setLoops(mBlingNum)
                .setOwner(this);
            engine::Ref<engine::Node> markRef(mark);
            blink.onComplete([markRef] {
                engine::Node* m = markRef.get();
                if (!m) return;
                if (auto* a = m->getComponent<engine::SkeletonAnimation>()) a->clearTracks();
                m->setActive(false);
            });
        }
        const bool inSmallPair = cardfalg ? position >= 2 : position <= 1;
        if (Global::mBoradNum == 4 && inSmallPair && changeBtn) {
            engine::Node* btn = changeBtn->node();
            engine::Sequence pulse = engine::Tweens::sequence();
            pulse.append(engine::Tweens::scale(btn, 1.3f, 0.3f).setEase(engine::Ease::OutBack))
                .append(engine::Tweens::scale(btn, 1.0f, 0.8f).setEase(engine::Ease::OutBack))
                .setLoops(3)
                .setOwner(this);
        }
    }
}

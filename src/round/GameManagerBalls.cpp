// The per-frame step of a round, the ball timer and the presentation of a new ball.

#include <algorithm>
#include <array>
#include <string>

#include "core/AudioManager.h"
#include "core/Global.h"
#include "core/Nodes.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/template/Templates.h"
#include "engine/tween/NodeTweens.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "player/NativeMethd.h"
#include "player/PlayerData.h"
#include "round/GameManager.h"

namespace {

constexpr const char* kTipHand = "Prefabs/tipHand";
constexpr float kTipHandSeconds = 5;

// The cells whose numbers the second tutorial round calls, in order: card, column, row.
struct TutorialCell {
    int board, col, row;
};
constexpr std::array<TutorialCell, 24> kTutorialDraws = {{
    {0, 0, 0}, {0, 2, 0}, {0, 0, 2}, {0, 3, 2}, {1, 4, 4}, {1, 4, 3}, {0, 1, 0}, {1, 3, 3},
    {1, 0, 2}, {1, 4, 2}, {0, 1, 3}, {0, 0, 3}, {0, 4, 0}, {0, 3, 0}, {1, 4, 1}, {0, 0, 1},
    {1, 4, 0}, {0, 2, 4}, {0, 3, 4}, {1, 0, 4}, {0, 1, 4}, {0, 4, 1}, {0, 2, 1}, {1, 0, 3},
}};

}  // namespace

bool GameManager::isCalled(int number) const {
    return ballDraw::isCalled(state_.balls, number);
}

void GameManager::update(float dt) {
    if (mPause || !setUpDone_) return;
    misUseTips = PlayerData::isOpenTip;
    if (auto* ready = readyGo.get()) ready->node()->setActive(false);
    if (powerUpMeter::runCoolDown(state_.meter, dt)) setMeterFill(state_.meter.fill);
    if (mGameOver) runEndBar();
    if (!mGameOver) {
        ballDraw::step(state_.balls, dt, [this] { NewCreateNewBall(); });
    }
    fingerMoveControl();
    runHintHands(dt);
}

void GameManager::runHintHands(float dt) {
    auto showHand = [this](engine::Node* parent) -> engine::Ref<engine::Node> {
        engine::Node* hand = parent ? engine::Templates::instantiate(kTipHand, parent) : nullptr;
        if (!hand) return {};
        hand->setLocalPosition({0, 0, 0});
        hand->setLocalScale({1, 1, 1});
        hand->destroy(kTipHandSeconds);
        return hand;
    };
    if (m_tipsUseItemTime > 0) {
        m_tipsUseItemTime -= dt;
        if (m_tipsUseItemTime <= 0 && !m_tipsUseItemHand && PlayerData::mTipTimes > 0)
            m_tipsUseItemHand = showHand(mProgress ? mProgress->node()->parent() : nullptr);
    }
    if (!misUseTips) {
        if (m_tipsUseTipItemTime > 0) {
            m_tipsUseTipItemTime -= dt;
            if (m_tipsUseTipItemTime <= 0 && !m_tipsUseTipItemHand && PlayerData::mTipTimes > 0)
                m_tipsUseTipItemHand = showHand(part("tip_falg"));
        }
    } else {
        if (engine::Node* hand = m_tipsUseTipItemHand.get()) hand->destroy();
        m_tipsUseTipItemHand.reset();
        m_tipsUseTipItemTime = 0;
    }
}

int GameManager::chooseBall() {
    if (!PlayerData::mTeachGame2) return mNumList.front();
    auto inOrder = [this](int n) {
        return std::find(mNumList.begin(), mNumList.end(), n) != mNumList.end();
    };
    int candidate = mNumList.front();
    if (mGameTeach3Idx_i >= 0 && mGameTeach3Idx_j >= 0 && !mCards.empty()) {
        const int n = mCards[0].card.number(mGameTeach3Idx_i, mGameTeach3Idx_j);
        if (inOrder(n)) candidate = n;
    }
    misUseTips = true;
    for (const TutorialCell& c : kTutorialDraws) {
        if (c.board >= static_cast<int>(mCards.size())) continue;
        const int n = mCards[static_cast<size_t>(c.board)].card.number(c.col, c.row);
        if (!inOrder(n)) continue;
        if (c.board == 0 && c.col == 3 && c.row == 2) mShowFouthBallTeach = true;
        return n;
    }
    return candidate;
}

void GameManager::playBallVoice(int ball) {
    AudioManager::playAudio("se_number" + std::to_string(ball) + "_0" + std::to_string(row_.voice));
}

void GameManager::showCalledNumber(int ball) {
    BallRail::showCalled(allBallsText.get(), ball);
}

void GameManager::rollRail(int ball) {
    const int column = ranges().columnOf(ball);
    const std::string* sprite = column >= 0 && column < static_cast<int>(mBallSprites.size())
                                    ? &mBallSprites[static_cast<size_t>(column)]
                                    : nullptr;
    rail_.roll(ball, mBall.get(), sprite, [this, column] { showColidNumEffect(column); });
}

void GameManager::NewCreateNewBall() {
    if (ballDraw::exhausted(state_.balls)) {
        mGameOver = true;
        return;
    }
    if (mGameOver) return;
    const int ball = chooseBall();
    runBallLessons();
    playBallVoice(ball);
    ballDraw::call(state_.balls, ball);
    showCalledNumber(ball);
    rollRail(ball);
    startRoutine(CountDown(static_cast<int>(mAllNum.size())));
    flushBingoCount();
    if (misUseTips) startRoutine(showTipsDelay(0.8f));
    checkGameOver();
}

void GameManager::showColidNumEffect(int colidId) {
    for (size_t k = 0; k < mNumTipEffect.size(); ++k) {
        engine::Node* effect = mNumTipEffect[k].get();
        if (!effect) continue;
        effect->setActive(true);
        if (auto* anim = effect->getComponent<engine::SkeletonAnimation>()) anim->restart();
        engine::Node* card = cardNode(static_cast<int>(k));
        auto* grid = nodes::comp<engine::GridLayoutGroup>(card, "numBg");
        auto* rt = engine::RectTransform::of(effect);
        if (!grid || !rt) continue;
        const float x = (grid->spacing.x + grid->cellSize.x) * static_cast<float>(colidId) - 140;
        rt->setAnchoredPosition({x, rt->anchoredPosition().y});
    }
}

void GameManager::disBallDropEft() {
    rail_.hideDropEffect();
}

void GameManager::showBallDropEft() {
    rail_.showDropEffect();
}

void GameManager::showBallStandbyEft() {
    rail_.showStandbyEffect();
}

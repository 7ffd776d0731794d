// The per-frame step of a round, the ball timer and the presentation of a new ball.

#include <algorithm>
#include <array>
#include <string>

#include "core/AudioManager.h"
#include "core/Global.h"
#include "core/Parts.h"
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

// The cards' number grid, found from each card's node; every card template has it.
constexpr const char* kGrid = "numBg";
const PartList kCardParts("GameManager card", "Prefabs/board/board_normal", "", {kGrid});

}  // namespace

bool GameManager::isCalled(int number) const {
    return ballDraw::isCalled(state_.balls, number);
}

// Does nothing until setup is done or while paused. The end bar's finish sets mPause too, so this
// step also stops before the waits that lead to the settlement begin.
void GameManager::update(float dt) {
    if (mPause || !setUpDone_) return;
    // Copied on each running frame, so a change to the player's setting takes effect at the next
    // ball. praiseOrHint later reads the last copy made here.
    misUseTips = PlayerData::isOpenTip;
    if (auto* ready = readyGo.get()) ready->node()->setActive(false);
    if (powerUpMeter::runCoolDown(state_.meter, dt)) setMeterFill(state_.meter.fill);
    // Tested before the draw: a ball step that sets mGameOver gets its end bar on the next frame.
    // Finger control and hint hands keep running while the bar does, until mPause is set.
    if (mGameOver) runEndBar();
    if (!mGameOver) {
        ballDraw::step(state_.balls, dt, [this] { NewCreateNewBall(); });
    }
    fingerMoveControl();
    runHintHands(dt);
}

// lessons::stepHands decides and this method carries the decision out. The handles are stored so
// that the next frame can report whether each hand is still alive.
void GameManager::runHintHands(float dt) {
    const lessons::Hands hands =
        lessons::stepHands(state_.lessons, dt, PlayerData::mTipTimes > 0, m_tipsUseItemHand.alive(),
                           m_tipsUseTipItemHand.alive());
    if (hands.showMeterHand) m_tipsUseItemHand = lessons_.showMeterHand(mProgress.get());
    if (hands.showBulbHand) m_tipsUseTipItemHand = lessons_.showBulbHand();
    if (hands.dropBulbHand) RoundLessons::drop(m_tipsUseTipItemHand);
}

// Only picks the number; NewCreateNewBall records it afterwards with ballDraw::call.
int GameManager::chooseBall() {
    return lessons::nextBall(state_.lessons, state_.balls, cardNumbers(), PlayerData::mTeachGame2);
}

void GameManager::playBallVoice(int ball) {
    // Ball 7 with voice 2 plays "se_number7_02". The zero is fixed text, not padding.
    AudioManager::playAudio("se_number" + std::to_string(ball) + "_0" + std::to_string(row_.voice));
}

void GameManager::showCalledNumber(int ball) {
    RoundControls::showCalled(allBallsText.get(), ball);
}

void GameManager::rollRail(int ball) {
    const int column = ranges().columnOf(ball);
    // A column outside the sprite list gives a null sprite, and the ball is still sent to the
    // rail.
    const std::string* sprite = column >= 0 && column < static_cast<int>(mBallSprites.size())
                                    ? &mBallSprites[static_cast<size_t>(column)]
                                    : nullptr;
    rail_.roll(ball, mBall.get(), sprite, [this, column] { showColidNumEffect(column); });
}

void GameManager::NewCreateNewBall() {
    // An empty draw ends the round here, before a number is chosen or a voice played.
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
    // Judged last, so the ball is already recorded and shown when the end of the round is checked.
    checkGameOver();
}

// Lights the glow of the called column on the cards. The index k picks both the glow and its card.
void GameManager::showColidNumEffect(int colidId) {
    for (size_t k = 0; k < mNumTipEffect.size(); ++k) {
        engine::Node* effect = mNumTipEffect[k].get();
        if (!effect) continue;
        effect->setActive(true);
        if (auto* anim = effect->getComponent<engine::SkeletonAnimation>()) anim->restart();
        engine::Node* card = cardNode(static_cast<int>(k));
        auto* grid = kCardParts.comp<engine::GridLayoutGroup>(card, kGrid);
        auto* rt = engine::RectTransform::of(effect);
        // Without a grid the glow is still switched on, but stays where it last was.
        if (!grid || !rt) continue;
        // Column pitch times column, shifted left by 140. With cells of 60 and spacing of 10,
        // column 0 lands at -140, column 2 at 0 and column 4 at 140. The height is left alone.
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

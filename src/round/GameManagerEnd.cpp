// From the end of the end bar to the settlement screen: the waits, the exit sequence with its
// praise or hints and the daub-alert offer, the hand-over; the pause panel and leaving a round
// without a settlement.

#include <algorithm>
#include <memory>
#include <string>
#include <utility>

#include "core/AudioManager.h"
#include "core/Global.h"
#include "core/Nodes.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/base/Log.h"
#include "engine/base/Settings.h"
#include "engine/scene/Engine.h"
#include "engine/template/Templates.h"
#include "engine/tween/Ease.h"
#include "engine/tween/NodeTweens.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTweens.h"
#include "player/MessageDialog.h"
#include "player/NativeMethd.h"
#include "player/PlayerData.h"
#include "rewards/ui_settleMent.h"
#include "round/GameManager.h"
#include "shop/UI_GiftPanel.h"

namespace {

constexpr const char* kSettlement = "Prefabs/UI_SettleMent";
// The round's own option panel: the lobby's settings panel is a window of its own.
constexpr const char* kPausePanel = "Prefabs/UI_GameOption";
constexpr const char* kPerfectBadge = "img_perefectdaub";
constexpr const char* kRewardWindow = "UI_Window(Clone)";
constexpr float kSlide = 300, kSlideUp = 200, kSlideSeconds = 1.5f;
constexpr float kRegroupSeconds = 0.8f;
constexpr float kHintsSeconds = 3.5f;

std::string modeName(GameMode mode) {
    switch (mode) {
        case GameMode_normal:
            return "GameMode_normal";
        case GameMode_treasure1:
            return "GameMode_treasure1";
        case GameMode_treasure2:
            return "GameMode_treasure2";
        case GameMode_treasure3:
            return "GameMode_treasure3";
        case GameMode_treasure4:
            return "GameMode_treasure4";
        default:
            return "GameMode_none";
    }
}

// A control leaves the screen: it slides by `by` and fades as it goes, so a control that the
// slide alone would not take off screen is gone as well.
engine::Tween slideBy(engine::Node* tr, engine::Vec2 by) {
    auto* rt = engine::RectTransform::of(tr);
    if (!rt) return {};
    auto* group = tr->getComponent<engine::CanvasGroup>();
    if (!group) group = tr->addComponent<engine::CanvasGroup>();
    engine::Tweens::fade(group, 0, kSlideSeconds);
    return engine::Tweens::anchorPos(rt, rt->anchoredPosition() + by, kSlideSeconds);
}

// Centres the card's anchors without moving it on screen.
void centreAnchors(engine::Node* card) {
    auto* rt = engine::RectTransform::of(card);
    if (!rt) return;
    const engine::Vec3 at = card->localPosition();
    rt->anchorMin = rt->anchorMax = {0.5f, 0.5f};
    rt->sync();
    card->setLocalPosition(at);
}

float widthOf(engine::Node* card) {
    auto* rt = engine::RectTransform::of(card);
    return rt ? rt->rect().w : 0;
}

void moveCard(engine::Node* card, engine::Vec2 to, float scale) {
    if (!card) return;
    engine::Tweens::scale(card, {scale, scale, 1}, kRegroupSeconds);
    if (auto* rt = engine::RectTransform::of(card))
        engine::Tweens::anchorPos(rt, to, kRegroupSeconds);
}

}  // namespace

// --- waiting for the last effects ---

void GameManager::dropFinishedCovers() {
    // A cover that is gone, or whose animation was stopped, no longer holds the round.
    std::erase_if(m_boardWithBingoEffect, [](const auto& entry) {
        engine::Node* cover = entry.first.get();
        if (!cover || !entry.second) return true;
        if (!cover->activeSelf()) return false;  // its claim is still to come
        auto* image = nodes::comp<engine::SkeletonAnimation>(cover, "Image");
        return image && image->currentAnimation().empty();
    });
}

void GameManager::dropFinishedShakes() {
    // A shake whose card is gone or whose tween was killed no longer holds the round.
    std::erase_if(m_boardWithShakeTweener,
                  [](const auto& entry) { return !entry.first || !entry.second.isActive(); });
}

// The leave's questions, answered from the round's widgets.
class GameManager::LeaveWatcher : public LeaveWatch {
  public:
    explicit LeaveWatcher(GameManager& gm) : gm_(gm) {}
    bool coversPlay() override {
        gm_.dropFinishedCovers();
        return !gm_.m_boardWithBingoEffect.empty();
    }
    bool cardsShake() override {
        gm_.dropFinishedShakes();
        return !gm_.m_boardWithShakeTweener.empty();
    }
    bool cardMoves(int card) override {
        engine::Node* n = gm_.cardNode(card);
        return n && engine::Tweens::isTweening(n);
    }
    bool flagsWalk() override { return gm_.flagsWalking(); }

  private:
    GameManager& gm_;
};

engine::Routine GameManager::checkToSettProgram() {
    LeaveWatcher watch(*this);
    LeaveWaits waits;
    for (;;) {
        const LeaveNext next = roundEnd::waitToLeave(waits, Global::mBoradNum, watch);
        if (next.kind == LeaveNext::exit) break;
        if (next.kind == LeaveNext::nextFrame)
            co_await engine::NextFrame{};
        else
            co_await engine::WaitSeconds{next.seconds};
    }
    startExitAnima();
}

// --- the exit sequence ---

engine::Tween GameManager::exitAnimaStartL(engine::Node* tr) {
    return slideBy(tr, {-kSlide, 0});
}

engine::Tween GameManager::exitAnimaStartR(engine::Node* tr) {
    return slideBy(tr, {kSlide, 0});
}

void GameManager::excuteDelay(float delay, std::function<void()> ua) {
    startRoutine(actionDelay(delay, std::move(ua)));
}

engine::Routine GameManager::actionDelay(float delay, std::function<void()> ua) {
    co_await engine::WaitSeconds{delay};
    if (ua) ua();
}

void GameManager::slideControlsOff() {
    for (const char* path :
         {"bg_allballs", "btn_change", "btnBack", "btnOption", "bg_Allball", "closeAllballs"})
        exitAnimaStartL(part(path));
    if (openAllballs) exitAnimaStartL(openAllballs->node());
    // the meter's shop buttons go with the meter
    for (const char* path : {"itemProg", "tip_falg", "btn_shopFlash", "btn_shopCool"})
        exitAnimaStartR(part(path));
    exitAnimaStartR(mBuyMessage.get());
    for (engine::Node* n :
         {part("lasyBingoBg"), part("ballMask"), doubleMoneyTrs.get(), doubleExpTrs.get()})
        slideBy(n, {0, kSlideUp});
}

void GameManager::regroupCards() {
    engine::Node* root = boardGridGroup ? boardGridGroup->node() : boardMaskContent.get();
    const int cards = Global::mBoradNum;
    if (!root || cards < 2 || root->childCount() < 2) return;
    if (boardGridGroup) boardGridGroup->setEnabled(false);
    engine::Node* a = root->child(0);
    engine::Node* b = root->child(1);
    const float widthA = widthOf(a), widthB = widthOf(b);
    centreAnchors(a);
    centreAnchors(b);
    if (cards == 2) {
        const float xA = -0.4f * widthA - 10;
        moveCard(a, {xA, -35}, 0.8f);
        moveCard(b, {xA + 20 + 0.8f * widthB, -35}, 0.8f);
        return;
    }
    engine::Node* holder = cardContent.get();
    engine::Node* c = holder && holder->childCount() > 0 ? holder->child(0) : nullptr;
    engine::Node* d = holder && holder->childCount() > 1 ? holder->child(1) : nullptr;
    const engine::Vec2 sizeA = engine::RectTransform::of(a) ? engine::RectTransform::of(a)->size()
                                                            : engine::Vec2{widthA, 0};
    for (engine::Node* mini : {c, d}) {
        if (!mini) continue;
        if (auto* rt = engine::RectTransform::of(mini)) rt->setSize(sizeA);
        mini->setParent(root, true);
        centreAnchors(mini);
    }
    const float xA = -10 - widthA / 4 - widthB / 2;
    const float xB = xA + 20 + widthB / 2;
    const float xC = xB + 20 + widthOf(c) / 2;
    const float xD = xC + 20 + widthOf(d) / 2;
    moveCard(a, {xA, -10}, 0.5f);
    moveCard(b, {xB, -10}, 0.5f);
    moveCard(c, {xC, -10}, 0.5f);
    moveCard(d, {xD, -10}, 0.5f);
}

void GameManager::praiseOrHint() {
    const int missed = getMissClickNum();
    if (roundEnd::perfect(missed, mBingoNum)) {
        AudioManager::playAudio("perfect_daub");
        if (engine::Node* badge = part(kPerfectBadge)) {
            badge->setActive(true);
            if (auto* rt = engine::RectTransform::of(badge))
                engine::Tweens::anchorPosY(rt, -101, 0.5f).setEase(engine::Ease::OutBack);
        }
        return;
    }
    // The missed numbers blink four times, a second apart.
    for (int k = 0; k < 4; ++k) startRoutine(showTipsDelay(static_cast<float>(k)));
    mShowDaubOffer = roundEnd::offersDaubAlert(missed, misUseTips, PlayerData::buyTipsToday);
}

void GameManager::shrinkCardsAway() {
    showPart(kPerfectBadge, false);
    engine::Node* root = boardGridGroup ? boardGridGroup->node() : boardMaskContent.get();
    if (!root) return;
    if (Global::mBoradNum == 1 && root->childCount() > 0) {
        if (boardGridGroup) boardGridGroup->setEnabled(false);
        engine::Node* a = root->child(0);
        centreAnchors(a);
        if (auto* rt = engine::RectTransform::of(a)) rt->setAnchoredPosition({0, 0});
    }
    for (engine::Node* card : root->children()) {
        engine::Tweens::scale(card, {0, 0, 0}, 0.5f).setEase(engine::Ease::InBack);
        if (auto* rt = engine::RectTransform::of(card))
            engine::Tweens::anchorPos(rt, {0, 0}, 0.5f).setEase(engine::Ease::InBack);
    }
}

void GameManager::startExitAnima() {
    if (!roundEnd::startExit(state_.end)) return;
    runExitStep(ExitStep::slideOff);
}

void GameManager::runExitStep(ExitStep step) {
    switch (step) {
        case ExitStep::slideOff:
            slideControlsOff();
            break;
        case ExitStep::closeCards:
            if (engine::Node* root =
                    boardGridGroup ? boardGridGroup->node() : boardMaskContent.get())
                for (engine::Node* card : root->children())
                    engine::Tweens::scale(card, {0, 0, 0}, 1).setEase(engine::Ease::InBack);
            break;
        case ExitStep::regroup:
            regroupCards();
            praiseOrHint();
            break;
        case ExitStep::shrink:
            shrinkCardsAway();
            break;
        case ExitStep::offer:
            openDaubAlertOffer();
            return;  // the offer goes on when it closes
        case ExitStep::settle:
            showSettle();
            return;
    }
    const ExitNext next =
        roundEnd::afterExitStep(step, cardsDoneWhenComplete(Global::mCurGameMode), mShowDaubOffer);
    if (next.after <= 0)
        runExitStep(next.step);
    else
        excuteDelay(next.after, [this, next] { runExitStep(next.step); });
}

void GameManager::openDaubAlertOffer() {
    if (!roundEnd::stillOpen(state_.end)) return;
    auto settleSoon = [this] {
        const ExitNext next = roundEnd::afterExitStep(ExitStep::offer, false, false);
        excuteDelay(next.after, [this, next] { runExitStep(next.step); });
    };
    UI_GiftPanel* offer = UI_GiftPanel::showView(node(), kDaubAlertOffer);
    if (!offer) return settleSoon();
    offer->mExitCallback = [settleSoon](bool taken) {
        // A purchase shows its reward window: the results wait until it is collected.
        engine::Node* reward = taken ? engine::Node::findInScene(kRewardWindow) : nullptr;
        auto* collect = reward ? nodes::comp<engine::Button>(reward, "Button") : nullptr;
        if (!collect) return settleSoon();
        auto once = std::make_shared<bool>(false);
        collect->onClick.add([settleSoon, once] {
            if (std::exchange(*once, true)) return;
            settleSoon();
        });
    };
}

// --- hand-over ---

RoundResult GameManager::roundResult() const {
    return RoundResult::ofCurrentRound(mKeyNum, mBingoBoardNumDic, mDoubleExp, mDoubleMoney,
                                       usedItemBouns, ActionPuzzleCount);
}

void GameManager::showSettle() {
    if (!roundEnd::settle(state_.end)) return;
    const RoundResult result = roundResult();
    engine::Canvas* canvas = mCanvas.get();
    if (canvas) canvas->sortingOrder = 3;
    showPart("lasyBingoBg/endGame", false);
    engine::Node* screen =
        engine::Templates::instantiate(kSettlement, canvas ? canvas->node() : node());
    if (screen) {
        screen->setLocalPosition({0, 0, 0});
        screen->setLocalRotationZ(0);
        screen->setLocalScale({1, 1, 0});
        if (auto* settle = screen->getComponent<ui_settleMent>()) settle->setBaseBonus(result);
    } else {
        // The winnings never depend on their screen: they are granted and saved without it.
        engine::Log::error(
            "Round: the settlement screen did not build; winnings granted without it");
        ui_settleMent::grantWithoutScreen(result);
        MessageDialog* box = MessageDialog::showDialog(
            "The results could not be shown. Your winnings have been added.");
        if (box)
            box->m_closeBack = [] { engine::SceneManager::loadScene("Mission"); };
        else
            engine::SceneManager::loadScene("Mission");
    }

    PlayerData::m_completeGameNum = PlayerData::m_completeGameNum + 1 > 1 ? 0 : 1;
    engine::Settings::setInt("completeGameNum", PlayerData::m_completeGameNum);
    engine::Settings::save();

    const int room = Global::mCurFightLevel;
    if (Global::mCurGameMode == GameMode_normal) {
        auto& counts = PlayerData::playCustomsPassCount;
        if (room >= 0 && room < static_cast<int>(counts.size()))
            ++counts[static_cast<size_t>(room)];
    } else if (room >= 0 && room < 100) {
        auto& modes = PlayerData::playNewModePassCount;
        if (static_cast<int>(modes.size()) <= room) modes.resize(static_cast<size_t>(room) + 1);
        auto& byMode = modes[static_cast<size_t>(room)];
        if (int32_t* n = byMode.find(Global::mCurGameMode))
            ++*n;
        else
            byMode.add(Global::mCurGameMode, 1);
    }
    PlayerData::saveToFile();

    const std::string what = std::to_string(room + 1) + "_" + std::to_string(Global::mBoradNum) +
                             "_" + modeName(Global::mCurGameMode) + ",";
    NativeMethd::onEvent("boost_num", "boost_" + what + std::to_string(useItemCount));
    NativeMethd::onEvent("bingo_num", "bingo_" + what + std::to_string(mBingoNum));
    if (PlayerData::mTeachLastStep) {
        PlayerData::AddDaubBingos(room, mBingoNum);
        PlayerData::AddUsePropTimes(room, useItemCount);
    }
}

void GameManager::keyEndGame() {
    mPause = true;
    invoke("showSettle", 0, [this] { showSettle(); });
}

// --- the pause panel ---

void GameManager::resumeFromPause() {
    mPause = false;
    if (pausedEndBar_) {
        pausedEndBar_ = false;
        if (mEndBarTween.isActive()) mEndBarTween.play();
        if (auto* end = partComp<engine::SkeletonAnimation>("end_anima"))
            end->timeScale = timeScaleInEndanima;
    }
    if (engine::Node* panel = mPausePanel.get()) panel->destroy();
    mPausePanel.reset();
}

void GameManager::keyOption() {
    if (mPause || !roundEnd::stillOpen(state_.end)) return;
    AudioManager::playAudio("se_click");
    engine::Node* panel = engine::Templates::instantiate(kPausePanel, node());
    if (!panel) return;
    panel->setLocalPosition({0, 0, 0});
    panel->setLocalScale({1, 1, 0});
    mPause = true;
    mPausePanel = panel;
    for (const char* path : {"bg/btn_rate", "bg/btn_facebook", "bg/btnExit", "bg/face"})
        nodes::setActive(panel, path, false);
    for (const char* path : {"bg/buttonContinue", "bg/buttonQuit"})
        nodes::setActive(panel, path, true);
    if (mEndBarTween.isPlaying()) {
        mEndBarTween.pause();
        pausedEndBar_ = true;
        if (auto* end = partComp<engine::SkeletonAnimation>("end_anima")) {
            timeScaleInEndanima = end->timeScale;
            end->timeScale = 0;
        }
    }

    engine::Ref<engine::Node> ref(panel);
    auto closing = std::make_shared<bool>(false);
    if (auto* b = nodes::comp<engine::Button>(panel, "bg/buttonContinue"))
        b->onClick.add([this, ref, closing] {
            engine::Node* p = ref.get();
            if (!p || *closing) return;
            *closing = true;
            AudioManager::playAudio("se_click");
            nodes::setActive(p, "bg/titleBg", false);
            if (auto* shade = nodes::comp<engine::Image>(p, "Panel"))
                engine::Tweens::fade(shade, 0, 0.2f);
            engine::Node* bg = p->find("bg");
            if (!bg) {
                resumeFromPause();
                return;
            }
            auto* group = bg->getComponent<engine::CanvasGroup>();
            if (!group) group = bg->addComponent<engine::CanvasGroup>();
            engine::Tweens::fade(group, 0, 0.3f);
            engine::Tweens::scale(bg, 0.75f, 0.4f).setOwner(this).onComplete([this, ref] {
                if (ref.get() == mPausePanel.get()) resumeFromPause();
            });
        });
    if (auto* b = nodes::comp<engine::Button>(panel, "bg/btnExit"))
        b->onClick.add([this, closing] {
            if (*closing) return;
            *closing = true;
            resumeFromPause();
        });
    if (auto* b = nodes::comp<engine::Button>(panel, "bg/buttonQuit"))
        b->onClick.add([this] { keyBack(); });
    // How to play: the message panel shows over the pause panel and brings it back on close.
    if (auto* b = nodes::comp<engine::Button>(panel, "bg/btnHelp"))
        b->onClick.add([this, ref] {
            if (engine::Node* p = ref.get()) p->setActive(false);
            keyShowMessage();
        });
}

void GameManager::keyBack() {
    // One way out: a round that is handing over or already leaving is not left again.
    if (!roundEnd::leave(state_.end)) return;
    if (Global::isOpenUIPanel) Global::isOpenUIPanel = false;
    AudioManager::playAudio("se_click");
    NativeMethd::onEvent("count_tap_exit", "param,1");
    engine::SceneManager::loadScene("Mission");
}

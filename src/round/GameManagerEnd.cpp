// From the end of the end bar to the settlement screen: the waits, the exit sequence with its
// praise or hints and the daub-alert offer, the hand-over; the pause panel and leaving a round
// without a settlement. The order is the round's end rules; the widgets are the end sequence's.

#include <string>
#include <utility>

#include "core/AudioManager.h"
#include "core/Global.h"
#include "engine/base/Settings.h"
#include "engine/scene/Engine.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Slider.h"
#include "player/NativeMethd.h"
#include "player/PlayerData.h"
#include "round/GameManager.h"
#include "round/RoundIntents.h"

// --- the end bar ---

void GameManager::runEndBar() {
    // update calls this on each frame after the end, and startBar decides whether the bar may
    // start. The lesson event and the tween below depend on its answer.
    if (!roundEnd::startBar(state_.end)) return;
    if (roundEnd::endsTutorial(state_.lessons, PlayerData::mTeachGame2))
        NativeMethd::onEvent("tech_roundover", "param,1");
    // The tween is kept so that the pause panel can hold and release it. When the bar is done it
    // is hidden, mPause stops update, and the waits before leaving begin.
    mEndBarTween = endSequence_.startBar(overProgress.get(), gameOverDelayTime, [this] {
        EndSequence::hideBar(overProgress.get());
        mPause = true;
        startRoutine(checkToSettProgram());
    });
}

// --- waiting for the last effects ---

// The leave's questions, answered by the end sequence from the round's covers, shakes and cards.
class GameManager::LeaveWatcher : public LeaveWatch {
  public:
    explicit LeaveWatcher(GameManager& gm) : gm_(gm) {}
    // Each answer is worked out afresh from the live lists, so a cover or shake that ends during a
    // wait is seen at the next question.
    bool coversPlay() override { return EndSequence::coversPlay(gm_.m_boardWithBingoEffect); }
    bool cardsShake() override { return EndSequence::cardsShake(gm_.m_boardWithShakeTweener); }
    bool cardMoves(int card) override { return EndSequence::moves(gm_.cardNode(card)); }
    bool flagsWalk() override { return gm_.flagsWalking(); }

  private:
    GameManager& gm_;
};

engine::Routine GameManager::checkToSettProgram() {
    LeaveWatcher watch(*this);
    // Lives outside the loop because waitToLeave keeps its progress in it from one question to the
    // next. Created inside, it would start the waits over each time.
    LeaveWaits waits;
    for (;;) {
        // Asks again after each wait, since the effects may have changed meanwhile. Only the exit
        // answer leaves the loop and starts the exit sequence.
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
    return EndSequence::slideBy(tr, -EndSequence::slideDistance(), 0);
}

engine::Tween GameManager::exitAnimaStartR(engine::Node* tr) {
    return EndSequence::slideBy(tr, EndSequence::slideDistance(), 0);
}

void GameManager::excuteDelay(float delay, std::function<void()> ua) {
    startRoutine(actionDelay(delay, std::move(ua)));
}

// The action is taken by value so that it survives in the routine until the delay is over. An
// empty one is allowed and does nothing.
engine::Routine GameManager::actionDelay(float delay, std::function<void()> ua) {
    co_await engine::WaitSeconds{delay};
    if (ua) ua();
}

// Built anew for each step, so a step sees the nodes as they are when it runs.
EndSequence::Cards GameManager::endCards() const {
    return {boardGridGroup.get(), boardMaskContent.get(), cardContent.get(), Global::mBoradNum};
}

void GameManager::slideControlsOff() {
    endSequence_.slideControlsOff({openAllballs ? openAllballs->node() : nullptr},
                                  {mBuyMessage.get()}, {doubleMoneyTrs.get(), doubleExpTrs.get()});
}

void GameManager::regroupCards() {
    EndSequence::regroupCards(endCards());
}

void GameManager::praiseOrHint() {
    const int missed = getMissClickNum();
    // Praise returns at once, so a perfect round neither blinks hints nor touches mShowDaubOffer.
    if (roundEnd::perfect(missed, mBingoNum)) {
        endSequence_.showPraise();
        return;
    }
    // The missed numbers blink four times, a second apart.
    for (int k = 0; k < 4; ++k) startRoutine(showTipsDelay(static_cast<float>(k)));
    // Only noted here. runExitStep passes the note on when it asks for the next step, and the
    // offer itself opens later.
    mShowDaubOffer = roundEnd::offersDaubAlert(missed, misUseTips, PlayerData::buyTipsToday);
}

void GameManager::shrinkCardsAway() {
    endSequence_.hidePraise();
    EndSequence::shrinkCards(endCards());
}

void GameManager::startExitAnima() {
    // Guards the whole sequence: if the end rules refuse, no step runs and no timer is started.
    if (!roundEnd::startExit(state_.end)) return;
    runExitStep(ExitStep::slideOff);
}

// Carries out one step and then asks roundEnd::afterExitStep which comes next and after what
// delay. The order therefore lies in those rules, while this switch only says what a step shows.
void GameManager::runExitStep(ExitStep step) {
    switch (step) {
        case ExitStep::slideOff:
            slideControlsOff();
            break;
        case ExitStep::closeCards:
            EndSequence::closeCards(endCards());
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
    // Asked after the switch on purpose: the regroup step sets mShowDaubOffer through
    // praiseOrHint, and the answer must see the new value.
    const ExitNext next =
        roundEnd::afterExitStep(step, cardsDoneWhenComplete(Global::mCurGameMode), mShowDaubOffer);
    // A delay of zero or less runs the next step directly; a longer one goes through a timer.
    if (next.after <= 0)
        runExitStep(next.step);
    else
        excuteDelay(next.after, [this, next] { runExitStep(next.step); });
}

void GameManager::openDaubAlertOffer() {
    // The round may have been left during the delay before this step. Then nothing is opened and
    // no further step is scheduled, so the sequence ends here.
    if (!roundEnd::stillOpen(state_.end)) return;
    endSequence_.openOffer(kDaubAlertOffer, [this] {
        // The chain is picked up again when the offer closes, because runExitStep returned without
        // scheduling anything.
        const ExitNext next = roundEnd::afterExitStep(ExitStep::offer, false, false);
        excuteDelay(next.after, [this, next] { runExitStep(next.step); });
    });
}

// --- hand-over ---

RoundResult GameManager::roundResult() const {
    return RoundResult::ofCurrentRound(mKeyNum, mBingoBoardNumDic, mDoubleExp, mDoubleMoney,
                                       usedItemBouns, ActionPuzzleCount, PlayerData::playsSoFar());
}

void GameManager::showSettle() {
    // Both the exit sequence and keyEndGame lead here, so the state decides whether the settlement
    // may still be opened and the round counted.
    if (!roundEnd::settle(state_.end)) return;
    // Taken before the play counts are raised below, so the result is built from the counts as
    // they stood during the round.
    const RoundResult result = roundResult();
    endSequence_.openResults(mCanvas.get(), result);

    PlayerData::m_completeGameNum = roundEnd::nextCompleteCount(PlayerData::m_completeGameNum);
    // This counter goes to the settings, while the play counts changed below go to the player's
    // file. Each needs its own save.
    engine::Settings::setInt("completeGameNum", PlayerData::m_completeGameNum);
    engine::Settings::save();

    const int room = result.room;
    roundEnd::countFinished(PlayerData::playCustomsPassCount, PlayerData::playNewModePassCount,
                            room, result.mode);
    PlayerData::saveToFile();

    const std::string what = roundEnd::playedAs(room, result.cards, result.mode);
    NativeMethd::onEvent("boost_num", "boost_" + what + std::to_string(useItemCount));
    NativeMethd::onEvent("bingo_num", "bingo_" + what + std::to_string(mBingoNum));
    // Bingos and used items enter the player's tallies only when mTeachLastStep is set; the two
    // events above are sent regardless.
    if (PlayerData::mTeachLastStep) {
        PlayerData::AddDaubBingos(room, mBingoNum);
        PlayerData::AddUsePropTimes(room, useItemCount);
    }
}

void GameManager::keyEndGame() {
    // Stops the round's step at once, so no further ball is drawn while the call waits. This way
    // skips the end bar and the exit sequence.
    mPause = true;
    invoke("showSettle", 0, [this] { showSettle(); });
}

// --- the pause panel ---

void GameManager::resumeFromPause() {
    roundIntents::resume(state_);
    // Reads and clears the flag in one go, so the bar is released only if this pause held it, and
    // only once.
    if (std::exchange(pausedEndBar_, false))
        endSequence_.releaseBar(mEndBarTween, timeScaleInEndanima);
    if (engine::Node* panel = mPausePanel.get()) panel->destroy();
    mPausePanel.reset();
}

void GameManager::keyOption() {
    // If the pause is refused there is no sound and no panel.
    if (!roundIntents::pause(state_)) return;
    AudioManager::playAudio("se_click");
    engine::Node* panel = endSequence_.openPausePanel({
        [this] { resumeFromPause(); },
        [this](engine::Node* closed) {
            // Compares the closed panel with the current one, so a late message from an earlier
            // panel cannot end a newer pause.
            if (closed == mPausePanel.get()) resumeFromPause();
        },
        [this] { keyBack(); },
        [this] { keyShowMessage(); },
    });
    if (!panel) {
        // Takes the pause back when no panel could be opened; otherwise the round would stand
        // still with no button to resume it.
        roundIntents::resume(state_);
        return;
    }
    mPausePanel = panel;
    // Set only if a bar was really held, which is what resumeFromPause relies on.
    if (endSequence_.holdBar(mEndBarTween, timeScaleInEndanima)) pausedEndBar_ = true;
}

void GameManager::keyBack() {
    // One way out: a round that is handing over or already leaving is not left again.
    if (!roundEnd::leave(state_.end)) return;
    if (Global::isOpenUIPanel) Global::isOpenUIPanel = false;
    AudioManager::playAudio("se_click");
    NativeMethd::onEvent("count_tap_exit", "param,1");
    engine::SceneManager::loadScene("Mission");
}

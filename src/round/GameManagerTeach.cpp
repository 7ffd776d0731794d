// The lessons of the tutorial round: the round decides which lesson is due and what it holds
// (the clock, the bulb, the quit button); its lessons presenter shows them.

#include <algorithm>
#include <string>
#include <vector>

#include "core/AudioManager.h"
#include "core/Global.h"
#include "player/NativeMethd.h"
#include "player/PlayerData.h"
#include "round/GameManager.h"

namespace {

constexpr double kWindowRetry = 0.25;  // how often a waiting lesson looks for the window gone

}  // namespace

engine::Routine GameManager::flushGuidView(float dt, engine::Ref<GuidView> gv) {
    return RoundLessons::settleHole(dt, std::move(gv));
}

lessons::Holds GameManager::lessonHolds() {
    return {mPause, Global::mShowTeachDaub, Global::mShowFirstBouns};
}

bool GameManager::windowOpen() const {
    return lessons::windowOpen(
        lessons_.windowsOver(mBuyMessageShowing, mPausePanel, mMessage, allBallsText));
}

// --- the power-up meter's lesson ---

void GameManager::showPowerUpLesson() {
    const lessons::Opening opening = lessons::meterLesson(lessons_.up(), mGameOver, windowOpen());
    if (opening == lessons::Opening::skip) return;
    if (opening == lessons::Opening::wait) {
        // The lesson comes once the window has gone, while its power-up is still unused.
        delayCall(kWindowRetry, [this] {
            if (lessons::meterLessonStillWanted(Global::mShowFirstBouns, mItemReady))
                showPowerUpLesson();
        });
        return;
    }
    lessons::step(lessonHolds(), lessons::Step::meterOpens);
    NativeMethd::onEvent("show_powerups", "param,1");
    lessons_.openMeterLesson("Tap to use the power-ups when it Shines!",
                             [this] { endMeterLesson(); });
}

void GameManager::endMeterLesson() {
    if (!lessons_.closeMeterLesson()) return;
    lessons::step(lessonHolds(), lessons::Step::meterCloses);
    delayCall(1.5, [this] { showDaubTeach(); });
}

// --- the daub-alert lesson ---

void GameManager::showDaubTeach() {
    const lessons::Opening opening =
        lessons::daubAlertLesson(lessons_.up(), Global::mShowFirstBouns, mGameOver, windowOpen());
    if (opening == lessons::Opening::skip) return;
    if (opening == lessons::Opening::wait) {
        delayCall(kWindowRetry, [this] { showDaubTeach(); });
        return;
    }
    lessons::step(lessonHolds(), lessons::Step::alertOpens);
    auto ringClosed = [this] {
        lessons::step(lessonHolds(), lessons::Step::alertRingClosed);
        lessons_.enableQuit(true);
    };
    // Its OK is the way out for a player who has no alert to switch on or does not want one.
    auto ok = [this] {
        if (lessons::alertOkEnds(lessonHolds())) closeDaubLesson();
    };
    if (!lessons_.openDaubAlertLesson("Click the light bulb to activate Daub Alert!", ringClosed,
                                      ok))
        lessons::step(lessonHolds(), lessons::Step::alertNotOpened);
}

bool GameManager::closeDaubLesson() {
    if (!lessons_.closeDaubAlertLesson()) return false;
    lessons::step(lessonHolds(), lessons::Step::alertCloses);
    lessons_.enableQuit(true);
    return true;
}

// --- cheers ---

void GameManager::showCheer(const std::string& text, bool fromBelow, const char* guideAnimation) {
    if (lessons_.showCheer(text, fromBelow, guideAnimation,
                           [this] { lessons::step(lessonHolds(), lessons::Step::lessonCloses); }))
        lessons::step(lessonHolds(), lessons::Step::lessonOpens);
}

void GameManager::showBingoCheer() {
    if (!lessons::bingoCheerDue(state_.lessons, PlayerData::mTeachGame2)) return;
    showCheer("WOOHOO! More Bingos, More Rewards!", true, "2");
    NativeMethd::onEvent("show_morebingos", "param,1");
}

void GameManager::showWelcomePanel() {
    showCheer("Power-ups provide more chances to fill the cards faster!", false, "1");
}

// --- pointer and hints ---

void GameManager::showKeyBingoTeach() {
    if (engine::Node* waiting = mTeach.get()) waiting->destroy();
    mTeach = lessons_.openBingoPointer(cardNode(0));
}

void GameManager::showTeachTips(int idx, bool showFirstTeachBoard) {
    std::vector<const BingoCard*> cards(mCards.size(), nullptr);
    for (int k = 0; k < static_cast<int>(mCards.size()); ++k)
        if (!RoundLessons::coveredForHints(cardNode(k)))
            cards[static_cast<size_t>(k)] = &mCards[static_cast<size_t>(k)].card;
    for (const CellRef& c : lessons::alertCells(state_.balls, cards)) {
        engine::Node* cell = cellNode(c.board, c.col, c.row);
        RoundLessons::blinkNumber(cell);
        if (mCards[static_cast<size_t>(c.board)].card.number(c.col, c.row) != idx) continue;
        if (engine::Node* panel = lessons_.openCellGuide(cell, showFirstTeachBoard)) mTeach = panel;
    }
}

// --- the message panel ---

void GameManager::keyShowMessage() {
    AudioManager::playAudio("se_click");
    RoundLessons::showMessage(mMessage.get());
}

void GameManager::keyCloseMessage() {
    AudioManager::playAudio("se_click");
    lessons_.closeMessage(mMessage.get(), mPausePanel);
}

// --- the tutorial round's set-up ---

void GameManager::startTeachRound() {
    setMeterFill(0.68f);
    // the bomb and the chest the lessons lead to
    layItem(3, {0, 3, 2});
    layItem(2, {0, 1, 1});
    std::vector<engine::Node*> cells;
    for (int k = 0; k < std::min(2, static_cast<int>(mCards.size())); ++k)
        for (int c = 0; c < 25; ++c) cells.push_back(cellNode(k, c / 5, c % 5));
    lessons_.slideCardsIn(cells);
}

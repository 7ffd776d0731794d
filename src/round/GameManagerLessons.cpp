// The two lessons of the second tutorial round that a new ball opens: daubing a called number,
// and the cell whose power-up the lesson points out; the daub that ends them.

#include <string>

#include "player/NativeMethd.h"
#include "player/PlayerData.h"
#include "round/GameManager.h"
#include "round/RoundIntents.h"

engine::Node* GameManager::openLesson(int col, int row, const std::string& text) {
    engine::Node* panel = lessons_.openLessonOn(cellNode(0, col, row), text, false);
    if (!panel) return nullptr;
    lessons::step(lessonHolds(), lessons::Step::lessonOpens);
    mTeach = panel;
    return panel;
}

void GameManager::runBallLessons() {
    if (!PlayerData::mTeachGame2) return;
    // A lesson's mask over an open window would leave neither usable: it waits for a later ball.
    const bool blocked = windowOpen();
    const lessons::Due daub = lessons::daubLesson(state_.lessons, blocked, mTeach.alive());
    if (daub.pending) NativeMethd::onEvent("show_tapnumbers", "param,1");
    if (daub.openNow) openLesson(0, 0, "Daub the numbers when they've been called.");
    const lessons::Due cell = lessons::powerUpCellLesson(state_.lessons, blocked, mTeach.alive());
    if (cell.pending) NativeMethd::onEvent("show_daubs", "param,1");
    if (!cell.openNow) return;
    engine::Node* panel =
        openLesson(3, 2, "Power-ups provide more chances to fill the cards faster!");
    engine::Ref<engine::Node> ref(panel);
    RoundLessons::onOk(panel, [this, ref] { closePowerUpLesson(ref); });
}

void GameManager::closePowerUpLesson(engine::Ref<engine::Node> ref) {
    if (!ref) return;
    lessons::step(lessonHolds(), lessons::Step::lessonCloses);
    lessons_.closeCellLesson(ref, [this, ref] {
        lessons::step(lessonHolds(), lessons::Step::lessonCloses);
        if (mTeach == ref) mTeach.reset();
    });
}

void GameManager::endLessonsOnDaub(const roundIntents::DaubFollows& follows) {
    const lessons::DaubEnds& ends = follows.lessonEnds;
    auto closeLesson = [this] {
        if (RoundLessons::drop(mTeach)) lessons::step(lessonHolds(), lessons::Step::lessonCloses);
    };
    if (ends.firstDaub) {
        closeLesson();
        NativeMethd::onEvent("tap_number", "param,1");
    }
    if (ends.powerUpCell) {
        closeLesson();
        NativeMethd::onEvent("tap_daubs", "param,1");
    }
}

// The two lessons of the second tutorial round that a new ball opens: daubing a called number,
// and the cell whose power-up the lesson points out.

#include <string>

#include "core/GuidView.h"
#include "core/Nodes.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/template/Templates.h"
#include "engine/tween/Ease.h"
#include "engine/tween/NodeTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "player/NativeMethd.h"
#include "player/PlayerData.h"
#include "round/GameManager.h"

engine::Node* GameManager::openLesson(int col, int row, const std::string& text) {
    engine::Node* panel = openLessonOn(cellNode(0, col, row), text, false);
    if (!panel) return nullptr;
    mPause = true;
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
    engine::Node* exit = panel ? panel->find("btn_exit") : nullptr;
    if (auto* button = exit ? exit->getComponent<engine::Button>() : nullptr) {
        engine::Ref<engine::Node> ref(panel);
        button->onClick.add([this, ref] { closePowerUpLesson(ref); });
    }
}

void GameManager::closePowerUpLesson(engine::Ref<engine::Node> ref) {
    engine::Node* panel = ref.get();
    if (!panel) return;
    mPause = false;
    for (const char* part : {"txtbg", "txtbg/title"})
        if (auto* img = nodes::comp<engine::Image>(panel, part)) img->setEnabled(false);
    for (const char* part : {"txtbg/Text", "txtbg/title/label"})
        if (auto* text = nodes::comp<engine::Text>(panel, part)) text->setEnabled(false);
    engine::Node* cat = panel->find("txtbg/catRight");
    if (!cat) {
        panel->destroy();
        return;
    }
    engine::Tweens::moveBy(cat, {0, -300, 0}, 0.7f)
        .setEase(engine::Ease::InBack)
        .setOwner(this)
        .onComplete([this, ref] {
            mPause = false;
            if (engine::Node* p = ref.get()) p->destroy();
            if (mTeach == ref) mTeach.reset();
        });
}

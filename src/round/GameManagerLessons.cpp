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
    engine::Node* cell = cellNode(0, col, row);
    engine::Node* panel = cell ? engine::Templates::instantiate(kLessonPanel, node()) : nullptr;
    if (!panel) return nullptr;
    panel->setLocalPosition({0, 0, 0});
    panel->setLocalScale({1, 1, 1});
    mPause = true;
    auto* guide = panel->getComponent<GuidView>();
    if (guide) {
        guide->setTargetObject(cell, mCanvas.get(), false);
        guide->setMaskColor({0, 0, 0, 0});
    }
    if (engine::Node* focus = panel->find("focusTarget")) {
        focus->setPosition(cell->position());
        focus->setLocalScale({10, 10, 1});
        focus->setActive(true);
        engine::Tweens::scale(focus, 1.2f, 1.0f);
    }
    engine::Ref<GuidView> ref(guide);
    delayCall(0.5, [ref] {
        if (GuidView* g = ref.get()) g->updateClip();
    });
    if (guide) guide->setDescrib(text, 0);
    nodes::setActive(panel, "txtbg", true);
    nodes::setActive(panel, "btn_exit", false);
    if (auto* cat = nodes::comp<engine::SkeletonAnimation>(panel, "txtbg/catRight"))
        cat->setAnimation(0, "1", true);
    mTeach = panel;
    return panel;
}

void GameManager::runBallLessons() {
    if (!PlayerData::mTeachGame2) return;
    if (showFirstBallTeach) {
        NativeMethd::onEvent("show_tapnumbers", "param,1");
        if (!mTeach) {
            showFirstBallTeach = false;
            openLesson(0, 0, "Daub the numbers when they've been called.");
        }
    }
    if (mShowFouthBallTeach) {
        NativeMethd::onEvent("show_daubs", "param,1");
        if (!mTeach) {
            engine::Node* panel =
                openLesson(3, 2, "Power-ups provide more chances to fill the cards faster!");
            engine::Node* exit = panel ? panel->find("btn_exit") : nullptr;
            if (auto* button = exit ? exit->getComponent<engine::Button>() : nullptr) {
                engine::Ref<engine::Node> ref(panel);
                button->onClick.add([this, ref] { closePowerUpLesson(ref); });
            }
        }
    }
}

void GameManager::closePowerUpLesson(engine::Ref<engine::Node> ref) {
    engine::Node* panel = ref.get();
    if (!panel) return;
    mPause = false;
    for (const char* part : {"txtbg", "txtbg/title"})
        if (auto* img = nodes::comp<engine::Image>(panel, part)) img->setEnabled(false);
    if (auto* text = nodes::comp<engine::Text>(panel, "txtbg/Text")) text->setEnabled(false);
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

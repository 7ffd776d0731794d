/*
 * Runs the daub-alert bulb from the shared PlayerData: start shows whether the alert is on and how
 * many are left, and press spends one, lights the bulb and opens a bubble that closes by itself. A
 * touch reaches press through pointerDown, or press can be called directly.
 */
#include "round/ui_tipOnPress.h"

#include <string>

#include "core/Global.h"
#include "core/Hooks.h"
#include "core/Nodes.h"
#include "core/Parts.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/base/Settings.h"
#include "engine/template/Registry.h"
#include "player/PlayerData.h"
#include "round/GameManager.h"

static engine::Registrar<ui_tipOnPress> registerBulb("ui_tipOnPress");

namespace {

const PartList kParts("ui_tipOnPress", "Scenes/Game", "Canvas/tip_falg",
                      {"numText", "Image", "Image/Text"});

constexpr float kBubbleSeconds = 1.5f;
// The bulb lights while the alert is on.
constexpr const char* kBulbOn = "Sprite/Game/bulb";
constexpr const char* kBulbOff = "Sprite/Game/bulb_off";
constexpr const char* kAlreadyOn =
    "Daub Alert is already activated! With daub alert you'll never miss a daub again!";
constexpr const char* kSwitchedOn =
    "Daub Alert has been activated! With daub alert you'll never miss a daub again!";

}  // namespace

void ui_tipOnPress::start() {
    if (PlayerData::isOpenTip) {
        playOn();
    } else {
        if (auto* anim = getComponent<engine::SkeletonAnimation>())
            anim->setAnimation(0, "dengpao_off", true);
        nodes::setSprite(node(), kBulbOff);
    }
    showCount();
}

void ui_tipOnPress::showCount() {
    kParts.setText(node(), "numText", nodes::numbered("X", PlayerData::mTipTimes));
}

void ui_tipOnPress::playOn() {
    auto* anim = getComponent<engine::SkeletonAnimation>();
    if (!anim) {
        nodes::setSprite(node(), kBulbOn);
        return;
    }
    // The start animation goes on track 0 and the steady "dengpao_on" is queued behind it, so the
    // order of these two calls matters. The sprite is set whether or not there is a skeleton.
    anim->setEnabled(true);
    anim->setAnimation(0, "dengpao", true);
    anim->addAnimation(0, "dengpao_on", true);
    nodes::setSprite(node(), kBulbOn);
}

void ui_tipOnPress::pointerDown(engine::PointerEventData&) {
    press();
}

void ui_tipOnPress::press() {
    if (Global::mShowTeachDaub) return;
    // Only the daub-alert lesson ends here: a press before it leaves the tutorial's lessons due.
    if (!PlayerData::mTeach && PlayerData::mTeachGame2 && !Global::mShowFirstBouns)
        if (GameManager* gm = GameManager::getInstance()) gm->closeDaubLesson();
    // Stays the message when the alert was on before this press; nothing is spent then.
    const char* message = kAlreadyOn;
    if (!PlayerData::isOpenTip) {
        // With an empty stock the press ends here, without a bubble, and the count cannot fall
        // below zero.
        if (PlayerData::mTipTimes <= 0) return;
        --PlayerData::mTipTimes;
        PlayerData::isOpenTip = true;
        statsEvent();
        playOn();
        showCount();
        message = kSwitchedOn;
    }
    engine::Node* bubble = kParts.at(node(), "Image");
    // An open bubble keeps its text and its running timer, so a repeated press neither extends it
    // nor schedules a second close.
    if (!bubble || bubble->activeSelf()) return;
    bubble->setActive(true);
    kParts.setText(node(), "Image/Text", message);
    invoke("DelayClose", kBubbleSeconds, [this] { DelayClose(); });
}

void ui_tipOnPress::DelayClose() {
    kParts.setActive(node(), "Image", false);
}

void ui_tipOnPress::statsEvent() {
    const int used = engine::Settings::getInt(kUseCounter, 0);
    // The stored count stops at kUseCounterMax, so later uses write nothing.
    if (used >= kUseCounterMax) return;
    engine::Settings::setInt(kUseCounter, used + 1);
    engine::Settings::save();
    // used is the count before this use: the tenth finds 9, stores 10 and sends the event. The
    // next one finds 10 and returns above, so the event goes out once per stored count.
    if (used == kUseCounterMax - 1 && Global::statsEnable) PlayerHooks::statsEvent("use_bulb_10");
}

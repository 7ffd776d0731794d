/*
 * Plays a short entrance from start(): the island's growth and the host's rise begin together, and
 * the bubble's growth is chained to the end of the rise, so it begins after half a second.
 */
#include "lobby/UI_lockLevel.h"

#include "core/Parts.h"
#include "engine/template/Registry.h"
#include "engine/tween/NodeTweens.h"

static engine::Registrar<UI_lockLevel> registerLockLevel("UI_lockLevel");

namespace {

const PartList kParts("UI_lockLevel", UI_lockLevel::kTemplate, "",
                      {"Panel/bg", "Panel/bgGirl", "Panel/bgGirl/txtBg"});

}  // namespace

void UI_lockLevel::start() {
    m_root = kParts.at(node(), "Panel/bg");
    if (engine::Node* root = m_root.get())
        engine::Tweens::scale(root, 1.0f, 1.0f).setEase(engine::Ease::OutBack);
    engine::Node* bubble = kParts.at(node(), "Panel/bgGirl/txtBg");
    if (bubble) bubble->setLocalScale({0, 0, 0});
    engine::Node* girl = kParts.at(node(), "Panel/bgGirl");
    if (!girl) return;
    // The template's position is the target. She is put 400 units lower and moves back up to it,
    // so a new position in the template needs no change here.
    const engine::Vec3 home = girl->localPosition();
    girl->setLocalPosition(home + engine::Vec3{0, -400, 0});
    engine::Ref<engine::Node> bubbleRef(bubble);
    engine::Tweens::moveLocalY(girl, home.y, 0.5f).onComplete([bubbleRef] {
        if (bubbleRef) engine::Tweens::scale(bubbleRef.get(), 1.0f, 0.3f);
    });
}

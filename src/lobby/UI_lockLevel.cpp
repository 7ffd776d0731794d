#include "lobby/UI_lockLevel.h"

#include "engine/template/Registry.h"
#include "engine/tween/NodeTweens.h"

static engine::Registrar<UI_lockLevel> registerLockLevel("UI_lockLevel");

void UI_lockLevel::start() {
    m_root = node()->find("Panel/bg");
    if (engine::Node* root = m_root.get())
        engine::Tweens::scale(root, 1.0f, 1.0f).setEase(engine::Ease::OutBack);
    engine::Node* bubble = node()->find("Panel/bgGirl/txtBg");
    if (bubble) bubble->setLocalScale({0, 0, 0});
    engine::Node* girl = node()->find("Panel/bgGirl");
    if (!girl) return;
    const engine::Vec3 home = girl->localPosition();
    girl->setLocalPosition(home + engine::Vec3{0, -400, 0});
    engine::Ref<engine::Node> bubbleRef(bubble);
    engine::Tweens::moveLocalY(girl, home.y, 0.5f).onComplete([bubbleRef] {
        if (bubbleRef) engine::Tweens::scale(bubbleRef.get(), 1.0f, 0.3f);
    });
}

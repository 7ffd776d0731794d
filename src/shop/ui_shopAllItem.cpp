#include "shop/ui_shopAllItem.h"

#include <algorithm>
#include <string>

#include "core/AudioManager.h"
#include "core/Global.h"
#include "core/Nodes.h"
#include "engine/template/Registry.h"
#include "engine/tween/NodeTweens.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollRect.h"

static engine::Registrar<ui_shopAllItem> registerShop("ui_shopAllItem", [](auto& t) {
    t.handler("keyExit", &ui_shopAllItem::keyExit);
});

ui_shopAllItem* ui_shopAllItem::showDialog(engine::Node* parent) {
    return nodes::openWindow<ui_shopAllItem>(kTemplate, parent);
}

void ui_shopAllItem::start() {
    engine::Node* bg = node()->find("bg");
    if (!bg) {
        if (mOpenCallback) mOpenCallback();
        return;
    }
    bg->setLocalScale({0.8f, 0.8f, 1});
    engine::Ref<ui_shopAllItem> self(this);
    engine::Tweens::scale(bg, 1.0f, 0.3f).setEase(engine::Ease::OutBack).onComplete([self] {
        if (self && self->mOpenCallback) self->mOpenCallback();
    });
}

void ui_shopAllItem::keyChange(int idx, bool reOpen) {
    engine::Node* view = node()->find("bg/ScrollView");
    auto* scroll = view ? view->getComponent<engine::ScrollRect>() : nullptr;
    if (!scroll) return;
    const float target = static_cast<float>(std::clamp(idx, 0, 3)) / 3.0f;
    if (reOpen) {
        scroll->setHorizontalNormalizedPosition(target);
        return;
    }
    engine::Tweens::to<float>(
        scroll, [scroll] { return scroll->horizontalNormalizedPosition(); },
        [scroll](float v) { scroll->setHorizontalNormalizedPosition(v); }, target, 2.0f);
}

void ui_shopAllItem::keyExit() {
    if (closing_) return;
    closing_ = true;
    AudioManager::playAudio("se_click");
    for (auto& callback : mCloseCallback)
        if (callback) callback();
    Global::isOpenUIPanel = false;
    node()->destroy();
}

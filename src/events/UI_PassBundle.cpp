#include "events/UI_PassBundle.h"

#include "core/AudioManager.h"
#include "core/Global.h"
#include "core/Nodes.h"
#include "engine/template/Registry.h"
#include "engine/tween/NodeTweens.h"
#include "player/NativeMethd.h"

static engine::Registrar<UI_PassBundle> registerPassBundle("UI_PassBundle", [](auto& t) {
    t.handler("keyBuy", &UI_PassBundle::keyBuy).handler("keyClose", &UI_PassBundle::keyClose);
});

UI_PassBundle* UI_PassBundle::showDialog() {
    return nodes::openWindow<UI_PassBundle>(kTemplate);
}

void UI_PassBundle::keyBuy() {
    AudioManager::playAudio("se_click");
    if (!tdEvent_buy.empty()) NativeMethd::onEvent(tdEvent_buy, "param,1");
}

void UI_PassBundle::keyClose() {
    if (closing_) return;
    closing_ = true;
    AudioManager::playAudio("se_click");
    if (mCloseCallback) mCloseCallback();
    // The panel flies into its button first; the window goes once it is there.
    node()->destroy(0.5f);
}

void UI_PassBundle::onDestroy() {
    Global::isOpenUIPanel = false;
}

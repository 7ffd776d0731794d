#include "lobby/LogoView.h"

#include "engine/scene/Engine.h"
#include "engine/template/Registry.h"
#include "lobby/MianCamera.h"

namespace {
engine::Registrar<LogoView> reg("LogoView");
}  // namespace

void LogoView::start() {
    // A start-up that stopped keeps the logo and its message: the title would lead nowhere.
    delayCall(kSeconds, [] {
        if (MianCamera::startupError().empty()) engine::SceneManager::loadScene(kNextScene);
    });
}

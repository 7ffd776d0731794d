#include "lobby/LogoView.h"

#include "engine/scene/Engine.h"
#include "engine/template/Registry.h"

namespace {
engine::Registrar<LogoView> reg("LogoView");
}  // namespace

void LogoView::start() {
    delayCall(kSeconds, [] { engine::SceneManager::loadScene(kNextScene); });
}

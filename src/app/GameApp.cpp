#include "app/GameApp.h"

#include "engine/Application.h"
#include "engine/Engine.h"
#include "engine/Node.h"
#include "engine/sdl/SdlBackend.h"

namespace {
// Stands in for the title and lobby until they exist.
void buildPlaceholderScene() { engine::Node::create("Canvas"); }
}  // namespace

void GameApp::registerScenes() {
    engine::SceneManager::registerScene("Placeholder", buildPlaceholderScene);
}

int GameApp::run(const std::vector<std::string>& args) {
    engine::Application::setBackendFactory(engine::makeSdlBackend);
    engine::Application::Hooks hooks;
    hooks.registerScenes = &GameApp::registerScenes;
    hooks.firstScene = "Placeholder";
    return engine::Application::run(args, hooks);
}

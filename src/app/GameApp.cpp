#include "app/GameApp.h"

#include "app/DesktopHostUi.h"
#include "engine/net/HttpClient.h"
#include "engine/scene/Application.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Node.h"
#include "engine/sdl/SdlBackend.h"
#include "engine/template/Templates.h"
#include "player/PlayerData.h"

void GameApp::registerScenes() {
    // Stands in for the lobby until it exists.
    engine::Templates::registerDataScene("Placeholder", "Scenes/Placeholder");
    // The lobby map is not built yet; rounds return to the placeholder.
    engine::Templates::registerDataScene("Mission", "Scenes/Placeholder");
}

int GameApp::run(const std::vector<std::string>& args) {
    engine::Application::setBackendFactory(engine::makeSdlBackend);
    DesktopHostUi::install();
    engine::Application::Hooks hooks;
    hooks.registerScenes = &GameApp::registerScenes;
    hooks.firstScene = "Placeholder";
    // A last save on a normal exit; it is refused when saving is off for this run.
    hooks.onQuit = [] {
        PlayerData::saveToFile();
        engine::HttpClient::shutdown();
    };
    return engine::Application::run(args, hooks);
}

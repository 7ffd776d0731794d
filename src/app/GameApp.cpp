#include "app/GameApp.h"

#include <filesystem>

#include "app/DesktopHostUi.h"
#include "app/GameHooks.h"
#include "engine/base/Files.h"
#include "engine/base/Resources.h"
#include "engine/net/HttpClient.h"
#include "engine/scene/Application.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Node.h"
#include "engine/sdl/SdlBackend.h"
#include "engine/template/Templates.h"
#include "player/PlayerData.h"
#include "player/RoundCharge.h"
#include "round/GameManager.h"

void GameApp::registerScenes() {
    engine::Templates::registerDataScene("Logo", "Scenes/Logo");
    engine::Templates::registerDataScene("Conver", "Scenes/Conver");
    engine::Templates::registerDataScene("Mission", "Scenes/Mission");
    engine::Templates::registerDataScene("Game", "Scenes/Game");
    // A round scene that comes up without its round gives PLAY's stake back.
    engine::SceneManager::registerScene("Game", [] {
        engine::Templates::loadSceneFile("Scenes/Game");
        engine::Node* canvas = engine::Node::findInScene("Canvas");
        if (canvas && canvas->getComponent<GameManager>()) return;
        RoundCharge::refund();
        engine::SceneManager::loadScene("Mission");
    });
    // Developer tool: the draw simulation, started with --scene RandomBallTest.
    engine::Templates::registerDataScene("RandomBallTest", "Scenes/RandomBallTest");
}

bool GameApp::checkFolders(std::string* error) {
    // The configuration tables: without them the game cannot start at all.
    const std::filesystem::path tables = engine::Resources::dataDir() / "xmlData";
    bool hasTables = false;
    std::error_code ec;
    for (std::filesystem::directory_iterator it(tables, ec), end; !ec && it != end;
         it.increment(ec)) {
        if (it->path().extension() == ".xml" && it->is_regular_file(ec)) {
            hasTables = true;
            break;
        }
    }
    if (!hasTables) {
        *error = "the data folder " + engine::Resources::dataDir().string() +
                 " holds no configuration tables (xmlData/*.xml); use --data-dir with the "
                 "game's data folder";
        return false;
    }
    // The save, the settings and the log go there: a game that cannot keep them must not
    // start as if it could.
    std::string reason;
    if (!engine::Files::isWritableFolder(engine::Files::userDir(), &reason)) {
        *error = "the user folder cannot be written (" + reason +
                 "); use --user-dir with a folder you can write to";
        return false;
    }
    return true;
}

int GameApp::run(const std::vector<std::string>& args) {
    engine::Application::setBackendFactory(engine::makeSdlBackend);
    DesktopHostUi::install();
    installGameHooks();
    engine::Application::Hooks hooks;
    hooks.registerScenes = &GameApp::registerScenes;
    hooks.checkFolders = &GameApp::checkFolders;
    hooks.firstScene = "Logo";
    // A last save on a normal exit; it is refused when saving is off for this run.
    hooks.onQuit = [] {
        PlayerData::saveToFile();
        engine::HttpClient::shutdown();
    };
    return engine::Application::run(args, hooks);
}

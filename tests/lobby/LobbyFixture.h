#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/GameData.h"
#include "core/GameLoader.h"
#include "core/Global.h"
#include "core/Hooks.h"
#include "engine/base/Clock.h"
#include "engine/base/Random.h"
#include "engine/base/Resources.h"
#include "engine/host/Host.h"
#include "engine/host/RecordingHost.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Screen.h"
#include "engine/template/Templates.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "events/ActiveEventManager.h"
#include "lobby/MissionView.h"
#include "player/AnalyticsEventSink.h"
#include "player/LevelManager.h"
#include "player/PlayerData.h"
#include "player/RoundCharge.h"
#include "rewards/UI_GeneralRewardWindow.h"
#include "support/LoadedState.h"
#include "support/PointerTap.h"
#include "support/ReturningPlayer.h"
#include "support/TestUserFolder.h"

// The shipped configuration in a temporary user folder, a fixed clock (Wednesday 11 March 2026,
// 10:00) and a seeded random source, analytics recorded; frames are stepped by hand.
class LobbyTest : public ::testing::Test {
  protected:
    static constexpr double kDt = 1.0 / 64.0;

    void SetUp() override {
        RoundCharge::resetForTests();
        engine::Resources::setDataDir(BINGO_DATA_DIR);
        engine::Templates::clearCache();
        engine::Engine::reset();
        engine::Screen::reset();
        engine::Clock::setFixed(engine::DateTime::ymd(2026, 3, 11, 10, 0, 0));
        engine::Random::seed(11);
        resetShared();
        ASSERT_TRUE(zub::Common::GameLoader::initData(&error_)) << error_;
        Global::mWritePath = userDir_.path().string() + "/playerData";
        PlayerData::resetState();
        PlayerData::loadFromFile();  // no file: a new player's state
        PlayerData::setSaveEnabled(true);
        analytics = std::make_shared<engine::RecordingAnalytics>();
        engine::Host::setAnalytics(analytics);
        engine::Node* sdk = engine::Node::create("sdk");
        sdk->addComponent<AnalyticsEventSink>();
        sdk->dontDestroyOnLoad();
    }

    void TearDown() override {
        engine::Engine::reset();
        engine::Screen::reset();
        engine::Host::useDesktop();
        RoundCharge::resetForTests();
        PlayerData::resetState();
        resetShared();
        engine::Clock::useSystem();
    }

    static void resetShared() {
        testsupport::clearLoadedState();
        PlayerHooks::clear();
        Global::needBackUpRecord = false;
        Global::isOpenUIPanel = false;
        Global::isOpenCard = false;
        Global::m_isFromSettle = false;
        Global::mFirstTimeAfterTeach = false;
        Global::mBuildCollectIndex.clear();
        Global::CompleteTask.clear();
        Global::CompleteTaskList.clear();
        Global::mShowFlyChip = false;
        Global::m_serverTime = engine::DateTime::ymd(2000, 1, 1);
        ActiveEventManager::clear();
    }

    // A player past the tutorial rounds and the wheel's at the given level, with every city and
    // featured mode up to it unlocked and announced.
    static void returningPlayer(int level) { testsupport::returningPlayer(level); }

    // Loads the lobby scene and runs its first frame.
    MissionView* enterLobby() {
        for (engine::Node* n : engine::Templates::loadSceneFile("Scenes/Mission")) (void)n;
        steps(1);
        engine::Node* canvas = engine::Node::findInScene("Canvas");
        lobby = canvas ? canvas->getComponent<MissionView>() : nullptr;
        return lobby;
    }

    void leaveLobby() {
        if (engine::Node* canvas = engine::Node::findInScene("Canvas")) canvas->destroy();
        steps(1);
        lobby = nullptr;
    }

    void steps(int n) {
        for (int i = 0; i < n; ++i) engine::Engine::get().step(kDt);
    }
    void run(double seconds) { steps(static_cast<int>(seconds / kDt + 0.5)); }

    engine::Node* find(const std::string& path) const {
        return lobby ? lobby->node()->find(path) : nullptr;
    }
    std::string textAt(const std::string& path) const {
        engine::Node* n = find(path);
        auto* t = n ? n->getComponent<engine::Text>() : nullptr;
        return t ? t->text : "<missing " + path + ">";
    }
    // A finger on the control at path, through the event system, so what lies on top takes it.
    // Like a player it waits, up to a second, while a brief touch mask holds the screen.
    void tap(const std::string& path) {
        engine::Node* n = find(path);
        ASSERT_NE(n, nullptr) << path;
        ASSERT_NE(n->getComponent<engine::Button>(), nullptr) << path;
        for (int i = 0; i < kWaitFrames && !pointertest::reachable(n); ++i) steps(1);
        ASSERT_TRUE(pointertest::tap(n));
    }
    static constexpr int kWaitFrames = 60;
    // The words of the text at path under base, or a marker naming the path.
    static std::string text(engine::Node* base, const std::string& path) {
        engine::Node* n = base ? base->find(path) : nullptr;
        auto* t = n ? n->getComponent<engine::Text>() : nullptr;
        return t ? t->text : "<missing " + path + ">";
    }
    static bool shown(engine::Node* base, const std::string& path) {
        engine::Node* n = base ? base->find(path) : nullptr;
        return n && n->activeInHierarchy();
    }
    // The reward window on screen, unless it is on its way out.
    static UI_GeneralRewardWindow* rewardWindow() {
        engine::Node* n = engine::Node::findInScene("UI_GeneralRewardWindow(Clone)");
        auto* w = n ? n->getComponent<UI_GeneralRewardWindow>() : nullptr;
        return w && !w->destroyPending() ? w : nullptr;
    }
    // A finger at the centre of the control at path, whatever lies on top there, then a frame.
    void press(const std::string& path) {
        engine::Node* n = find(path);
        ASSERT_NE(n, nullptr) << path;
        pointertest::tapAt(pointertest::screenCentre(n));
        steps(1);
    }
    // A finger where the control at path is, whatever lies on top there now.
    void tapWhere(const std::string& path) {
        engine::Node* n = find(path);
        ASSERT_NE(n, nullptr) << path;
        pointertest::tapWhere(n);
    }
    int eventCount(const std::string& name) const {
        int n = 0;
        for (const auto& e : analytics->eventNames())
            if (e == name) ++n;
        return n;
    }

    MissionView* lobby = nullptr;
    std::shared_ptr<engine::RecordingAnalytics> analytics;
    testsupport::TestUserFolder userDir_;
    std::string error_;
};

#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/GameHooks.h"
#include "core/AudioManager.h"
#include "core/BroadcastCenter.h"
#include "core/GameData.h"
#include "core/Global.h"
#include "core/Hooks.h"
#include "engine/base/Clock.h"
#include "engine/base/Files.h"
#include "engine/base/Random.h"
#include "engine/base/Resources.h"
#include "engine/base/Settings.h"
#include "engine/scene/AppLifecycle.h"
#include "engine/scene/Input.h"
#include "engine/scene/Screen.h"
#include "engine/template/Templates.h"
#include "lobby/MianCamera.h"
#include "lobby/ServerDateRequest.h"
#include "player/PlayerData.h"
#include "player/ServicesTestSupport.h"
#include "player/services/AccountUtils.h"

namespace lobbytest {

// The recording host doubles, the shipped data, a fresh user folder and the run-wide state of a
// process that has not started yet. No web service answers: the server-date request goes to
// `fetchDate`, which records the address and fails unless a test answers otherwise.
class LobbyTest : public servicetest::HostServicesTest {
  protected:
    // The device clock: Wednesday 11 March 2026, 10:00.
    static inline const engine::DateTime kNow = engine::DateTime::ymd(2026, 3, 11, 10, 0, 0);

    std::vector<std::string> dateRequests;
    // The answer of every date request: state and text.
    int dateState = 0;
    std::string dateReply = "refused";

    void SetUp() override {
        HostServicesTest::SetUp();
        engine::Resources::setDataDir(BINGO_DATA_DIR);
        engine::Templates::clearCache();
        engine::Clock::setFixed(kNow);
        engine::Random::seed(11);
        for (const char* key : {"serverTimeHost", "backupHost", "fansHost", "giftCodeHost"})
            engine::Settings::setString(key, "http://127.0.0.1:1");
        resetRun();
        // The game's own wiring, as start-up fills it; the event scheduler stays out, so that no
        // test meets a seasonal event by the date.
        installGameHooks();
        StartupHooks::initActiveEvents = nullptr;
        ServerDateRequest::fetch = [this](std::string url, HttpUtils::httpCallBack done) {
            dateRequests.push_back(url);
            return answer(dateState, dateReply, std::move(done));
        };
    }

    void TearDown() override {
        HostServicesTest::TearDown();
        resetRun();
        engine::Clock::useSystem();
        engine::Resources::setDataDir(BINGO_DATA_DIR);
    }

    static engine::Routine answer(int state, std::string text, HttpUtils::httpCallBack done) {
        co_await engine::NextFrame{};
        done(state, text);
    }

    static void resetRun() {
        MianCamera::resetForTests();
        clearGameHooks();
        GameData::clearAll();
        zub::BroadcastCenter::clearAllBroadCasts();
        Global::m_initRes = false;
        Global::mWritePath.clear();
        Global::m_serverTime = engine::DateTime::ymd(2000, 1, 1);
        Global::mIsADs = Global::mIsFreeChip = Global::mIsOpenShop = false;
        Global::mShopCoinRise = Global::mShopChipRise = false;
        PlayerData::resetState();
        AccountUtils::Insatnce = {};
        AudioManager::m_commonPlayer = {};
        engine::AppLifecycle::clearForTests();
        engine::Input::clear();
        engine::Screen::reset();
        engine::Screen::setCurrentResolution(0, 0);
    }

    // A scene root on a camera object, as the scenes carry it.
    MianCamera* makeRoot(const std::string& name = "Main Camera") {
        engine::Node* camera = engine::Node::create(name);
        camera->addComponent<engine::AudioSource>();
        return camera->addComponent<MianCamera>();
    }

    // Seconds of frames at the fixture's step.
    void run(double seconds) { steps(static_cast<int>(seconds / kDt + 0.5)); }

    std::string savePath() const { return PlayerData::savePath(); }
};

}  // namespace lobbytest

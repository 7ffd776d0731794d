#pragma once

#include <memory>
#include <string>

#include "LobbyFixture.h"
#include "core/AudioManager.h"
#include "engine/audio/AudioSource.h"
#include "engine/host/RecordingHost.h"
#include "support/PointerTap.h"

// The lobby of a returning player with nothing to pop up, a recording native host (links are
// recorded, never opened) and helpers for the lobby's small windows.
class LobbyWindowTest : public LobbyTest {
  protected:
    void SetUp() override {
        LobbyTest::SetUp();
        native = std::make_shared<engine::RecordingNativeHost>();
        engine::Host::setNative(native);
        AudioManager::m_musicEnable = AudioManager::m_soundEnable = true;
        Global::m_isFromConver = false;
        Global::mCurFightLevel = -1;
    }
    void TearDown() override {
        AudioManager::m_musicEnable = AudioManager::m_soundEnable = true;
        Global::mCurFightLevel = -1;
        LobbyTest::TearDown();
    }

    MissionView* quietLobby(int level = 3) {
        returningPlayer(level);
        PlayerData::mSpinTeach = true;
        PlayerData::mFollowFacebook = true;
        PlayerData::isGetDailySignRew = true;
        return enterLobby();
    }

    void press(engine::Node* base, const std::string& path) {
        engine::Node* n = base ? base->find(path) : nullptr;
        ASSERT_NE(n, nullptr) << path;
        ASSERT_NE(n->getComponent<engine::Button>(), nullptr) << path;
        ASSERT_TRUE(pointertest::tap(n));
    }
    // A finger where the control at path is, whatever lies on top there now.
    void pressWhere(engine::Node* base, const std::string& path) {
        engine::Node* n = base ? base->find(path) : nullptr;
        ASSERT_NE(n, nullptr) << path;
        pointertest::tapWhere(n);
    }
    int opened(const std::string& url) const {
        int n = 0;
        for (const auto& c : native->calls)
            if (c == "openUrl:" + url) ++n;
        return n;
    }

    std::shared_ptr<engine::RecordingNativeHost> native;
};

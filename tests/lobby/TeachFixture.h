#pragma once

// The lobby's tutorials on the real lobby scene, played with taps at the controls' screen
// positions through the event system, as a finger would.

#include <string>

#include "LobbyFixture.h"
#include "core/GuidView.h"
#include "engine/scene/Input.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

class MissionViewTeachTest : public LobbyTest {
  protected:
    static constexpr const char* kBubble = "UI_welcome(Clone)";
    static constexpr const char* kMask = "TeachPanel2(Clone)";

    void SetUp() override {
        LobbyTest::SetUp();
        engine::EventSystem::install();
        wheel_ = MissionView::sWheelWindow;
        Global::mCurFightLevel = -1;
        Global::m_isFromConver = false;
    }
    void TearDown() override {
        MissionView::sWheelWindow = wheel_;
        LobbyTest::TearDown();
    }

    // A press and release at a screen point, then one frame.
    void tapScreen(engine::Vec2 at) {
        pointertest::tapAt(at);
        steps(1);
    }

    // Back from the tutorial round, its gift claimed: the guided steps after it are still to
    // come.
    static void backFromTutorialRound(bool giftClaimed = true) {
        returningPlayer(1);
        PlayerData::mStarterRewardTaken = giftClaimed;
        PlayerData::mTeachLastStep = false;
        PlayerData::mSpinTeach = true;
        PlayerData::saveToFile();
    }

    // A player of the given level who has seen every tutorial.
    static void settledPlayer(int level) {
        returningPlayer(level);
        PlayerData::mSpinTeach = true;
        PlayerData::mFollowFacebook = true;
        PlayerData::isGetDailySignRew = true;
    }

    float shadeAlpha() const {
        auto* img = find(std::string(kBubble) + "/Panel")->getComponent<engine::Image>();
        return img->color.a;
    }

    const char* wheel_ = nullptr;
};

class LobbyBulbTutorialTest : public MissionViewTeachTest {
  protected:
    void SetUp() override {
        MissionViewTeachTest::SetUp();
        backFromTutorialRound();
    }
    void reenter() {
        leaveLobby();
        Global::isOpenUIPanel = false;
        Global::mFirstTimeAfterTeach = false;
        engine::Engine::reset();
        engine::EventSystem::install();
        ASSERT_NE(enterLobby(), nullptr);
    }
    std::string maskTarget() const {
        engine::Node* m = find(kMask);
        GuidView* g = m ? m->getComponent<GuidView>() : nullptr;
        return g && g->mTarget ? g->mTarget->name() : "";
    }
};

#pragma once

#include <string>

#include "LobbyFixture.h"
#include "engine/scene/Engine.h"
#include "lobby/UI_ChooseCard.h"

// The lobby with no round chosen yet and an empty stand-in for the round scene: for the ways
// into a round through the card chooser.
class ChooserTest : public LobbyTest {
  protected:
    static constexpr const char* kChooser = "UI_ChooseCard(Clone)";

    void SetUp() override {
        LobbyTest::SetUp();
        Global::mIsKeyChooseCard = false;
        Global::mCurFightLevel = -1;
        Global::mCurGameMode = GameMode_normal;
        engine::SceneManager::clearForTests();
        engine::SceneManager::registerScene("Game", [] {});
    }
    void TearDown() override {
        engine::SceneManager::clearForTests();
        LobbyTest::TearDown();
    }

    // The card chooser open now, if any.
    UI_ChooseCard* chooser() const {
        engine::Node* n = find(kChooser);
        return n && !n->destroyRequested() ? n->getComponent<UI_ChooseCard>() : nullptr;
    }
    void tapChooser(const std::string& path) { tap(std::string(kChooser) + "/" + path); }
    // A press that skips the raycast, for the two lesson tests whose road a finger does not take
    // (the lesson's bubble or mask lies on top of what they press); the finger's road through the
    // new-mode lesson is TheNewModeGuideIsPlayedThroughWithRealTaps.
    void clickChooser(const std::string& path) {
        engine::Node* n = find(std::string(kChooser) + "/" + path);
        ASSERT_NE(n, nullptr) << path;
        n->getComponent<engine::Button>()->click();
    }
};

#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/GameData.h"
#include "core/Global.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/scene/Engine.h"
#include "engine/template/Templates.h"
#include "engine/ui/Text.h"
#include "lobby/LobbyFixture.h"
#include "player/AnalyticsEventSink.h"
#include "player/PlayerData.h"
#include "round/GameManager.h"

// The shipped tables and the round scene in a temporary user folder (the lobby's fixture), a
// player past the tutorial and a seeded random source; frames are stepped by hand, so every
// timing is exact.
class RoundTest : public LobbyTest {
  protected:
    void SetUp() override {
        LobbyTest::SetUp();
        engine::Random::seed(5);
        PlayerData::mTeach = false;
        PlayerData::mTeachGame2 = false;
        PlayerData::mTeachLastStep = true;
        resetChoices();
        logId_ = engine::Log::addListener([this](engine::LogLevel level, std::string_view m) {
            if (level >= engine::LogLevel::Error) errors.emplace_back(m);
        });
    }

    void TearDown() override {
        engine::Log::removeListener(logId_);
        LobbyTest::TearDown();
        resetChoices();
    }

    static void resetChoices() {
        Global::mCurFightLevel = -1;
        Global::mCurGameMode = GameMode_normal;
        Global::mBoradNum = 2;
        Global::mRatioNum = 1;
        Global::mBingoCount = 0;
    }

    static void makeSdk() {
        engine::Node* sdk = engine::Node::create("sdk");
        sdk->addComponent<AnalyticsEventSink>();
        sdk->dontDestroyOnLoad();
    }
    // Clears the world between two rounds of one test.
    void newWorld() {
        engine::Engine::reset();
        makeSdk();
        gm = nullptr;
    }

    // No rival takes a bingo: every leftbingo row gives no chance.
    static void noRivals() {
        for (auto& [key, row] : GameData::mLeftBingoData) row->Times = 0;
    }

    // Loads the round scene for these choices and runs its first frame (the set-up).
    GameManager* enterRound(int cards, int room = 0, GameMode mode = GameMode_normal) {
        Global::mCurFightLevel = room;
        Global::mCurGameMode = mode;
        Global::mBoradNum = cards;
        Global::mRatioNum = 1;
        for (engine::Node* n : engine::Templates::loadSceneFile("Scenes/Game")) (void)n;
        steps(1);
        engine::Node* canvas = engine::Node::findInScene("Canvas");
        gm = canvas ? canvas->getComponent<GameManager>() : nullptr;
        return gm;
    }

    // Runs frames until the ready animation has ended and the round runs.
    void skipReady() {
        for (int i = 0; i < 1000 && gm->mPause; ++i) steps(1);
    }

    // Calls this number next: it is moved to the front of the draw order and drawn.
    void call(int number) {
        auto& order = gm->mNumList;
        auto it = std::find(order.begin(), order.end(), number);
        ASSERT_NE(it, order.end()) << number << " was drawn already";
        order.erase(it);
        order.insert(order.begin(), number);
        gm->NewCreateNewBall();
    }

    // A touch on a cell after the click gate has reopened.
    void daub(int board, int col, int row) {
        run(0.15);
        gm->touchCell(board, col, row);
    }

    int number(int board, int col, int row) const {
        return gm->mCards[static_cast<size_t>(board)].card.number(col, row);
    }
    bool daubed(int board, int col, int row) const {
        return gm->mCards[static_cast<size_t>(board)].card.isDaubed(col, row);
    }

    using LobbyTest::textAt;
    std::string textAt(engine::Node* root, const std::string& path) const {
        engine::Node* n = root ? root->find(path) : nullptr;
        auto* t = n ? n->getComponent<engine::Text>() : nullptr;
        return t ? t->text : "<missing " + path + ">";
    }
    static double now() { return engine::Engine::get().time(); }

    GameManager* gm = nullptr;
    std::vector<std::string> errors;
    int logId_ = 0;
};

// A running two-card round without rivals whose balls come only when a test calls them.
class RunningRoundTest : public RoundTest {
  protected:
    virtual int cards() const { return 2; }
    void SetUp() override {
        RoundTest::SetUp();
        noRivals();
        enterRound(cards());
        ASSERT_NE(gm, nullptr);
        skipReady();
        gm->mTime = gm->mTimeCount = 1000;
        run(1.2);  // the cards have slid in
    }
};

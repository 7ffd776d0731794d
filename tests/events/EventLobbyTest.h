#pragma once

#include <string>

#include "engine/base/Clock.h"
#include "engine/scene/Input.h"
#include "engine/scene/Screen.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"
#include "lobby/LobbyFixture.h"
#include "player/PlayerData.h"
#include "support/PointerTap.h"

// The lobby of a returning player on a day of the shipped event schedule, without the
// calendar over it, with real pointer presses.
class EventLobbyTest : public LobbyTest {
  protected:
    void enterOn(engine::DateTime day) {
        engine::Clock::setFixed(day);
        engine::EventSystem::install();
        returningPlayer(12);
        PlayerData::isGetDailySignRew = true;
        ASSERT_NE(enterLobby(), nullptr);
        run(0.6);
    }
    // A press and release at the middle of the element.
    void press(engine::Node* n) {
        ASSERT_NE(n, nullptr);
        pointertest::tapAt(pointertest::screenCentre(n));
        steps(1);
    }
    // A window of the scene's top that is not on its way out.
    static engine::Node* window(const char* name) {
        engine::Node* n = engine::Node::findInScene(name);
        return n && !n->destroyRequested() ? n : nullptr;
    }
};

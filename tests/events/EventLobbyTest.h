#pragma once

#include <string>

#include "engine/base/Clock.h"
#include "engine/scene/Input.h"
#include "engine/scene/Screen.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"
#include "lobby/LobbyFixture.h"
#include "player/PlayerData.h"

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
        auto c = engine::RectTransform::of(n)->worldCorners();
        const engine::Vec2 at =
            engine::Screen::worldToScreen({(c[0].x + c[2].x) / 2, (c[0].y + c[2].y) / 2});
        engine::Input::feedPointerPress(at);
        engine::Input::feedPointerRelease(at);
        steps(1);
    }
    // A window of the scene's top that is not on its way out.
    static engine::Node* window(const char* name) {
        engine::Node* n = engine::Node::findInScene(name);
        return n && !n->destroyRequested() ? n : nullptr;
    }
    static std::string text(engine::Node* base, const std::string& path) {
        engine::Node* n = base ? base->find(path) : nullptr;
        auto* t = n ? n->getComponent<engine::Text>() : nullptr;
        return t ? t->text : "<missing " + path + ">";
    }
};

#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Math.h"

namespace engine {

enum class EditKey { Backspace, Enter };

// The primary pointer (mouse or first touch) and the back key. Backends and tests feed events;
// they take effect at the next frame's input phase, so "down this frame" holds for exactly one
// frame. Positions are pixels from the lower-left corner, y up.
class Input {
  public:
    static constexpr int kButtons = 3;  // 0 primary, 1 secondary, 2 middle

    static Vec2 mousePosition();
    static bool getMouseButton(int button);      // held
    static bool getMouseButtonDown(int button);  // pressed this frame
    static bool getMouseButtonUp(int button);    // released this frame
    static bool getBackKeyDown();                // the back key (Escape) this frame

    static void feedPointerMove(Vec2 pixels);
    static void feedPointerPress(Vec2 pixels, int button = 0);
    static void feedPointerRelease(Vec2 pixels, int button = 0);
    static void feedBackKey();
    static void feedText(std::string_view utf8);  // typed text for a focused input field
    static void feedEditKey(EditKey key);

    struct Event {
        enum class Kind { Move, Press, Release, Back, Text, Edit };
        Kind kind = Kind::Move;
        Vec2 position;
        int button = 0;
        std::string text;
        EditKey key = EditKey::Enter;
    };
    // The events applied this frame, in the order they were fed (the event system replays them).
    static const std::vector<Event>& frameEvents();

    // Registers the input phase with the Engine; the feed functions call it. Idempotent.
    static void install();
    // Applies the queued events; runs once per frame whoever calls it first.
    static void beginFrame();
    // Forgets every queued event and all state (Engine::reset does this too).
    static void clear();
};

}  // namespace engine

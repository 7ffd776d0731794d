#pragma once

#include <array>
#include <vector>

#include "engine/scene/Engine.h"
#include "engine/scene/Input.h"
#include "engine/ui/PointerEvents.h"

namespace engine {

class Graphic;
class InputField;
struct DrawItem;

// Delivers the frame's pointer events to the interface, in the input phase. A press hits the
// topmost raycast target under the pointer (see UiDraw for the order), skipping graphics whose
// rectangle or clip (masks and scroll viewports, as drawn) does not contain the point, those
// below a canvas group that does not block raycasts, and those where a RaycastFilter at or above
// them says no. Then:
// - press: pointer-down handlers from the hit upwards; the click handler found the same way
//   remembers the press;
// - moving the primary button past kDragThreshold pixels starts a drag on the nearest drag
//   handler (a ScrollRect) at or above the hit; the press handler then gets its pointer-up and
//   the click is cancelled;
// - release: pointer-up to the press handler, a click when the click handler under the release
//   is the one pressed, end of the drag.
class EventSystem : public FrameSystem {
  public:
    static constexpr float kDragThreshold = 10;  // pixels

    // Registers the system with the Engine (idempotent). Widgets call it when they wake.
    static void install();
    static EventSystem& get();

    // The topmost raycast target at a screen point, or nullptr.
    static Graphic* raycast(Vec2 screen);
    // The same over items UiDraw::collect gave, for many points on one unchanged screen.
    static Graphic* raycast(const std::vector<DrawItem>& items, Vec2 screen);
    // Every raycast target at the point, topmost first.
    static std::vector<Graphic*> raycastAll(Vec2 screen);
    // Whether the pointer is over a raycast target now.
    static bool pointerOverUi();

    InputField* focused() const;
    void setFocus(InputField* field);

    // Handles one input event now (onFrame replays the frame's events through it).
    void handle(const Input::Event& e);

    void onFrame(float dt) override;
    void onReset() override;

  private:
    struct Press {
        bool down = false;
        PointerEventData data;
        NodeRef pressHandler, clickHandler, dragHandler;
    };
    void press(Vec2 pos, int button);
    void move(Vec2 pos);
    void release(Vec2 pos, int button);
    void dragStep(Press& p, Vec2 pos);

    std::array<Press, Input::kButtons> presses_;
    Ref<Component> focused_;
};

}  // namespace engine

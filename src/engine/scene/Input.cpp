/*
 * Buffers pointer, key and text events in one shared state and turns them into polled flags once a
 * frame. Feeding appends to queued and registers the input system on first use; beginFrame moves
 * that list to applied, clears the one-frame flags and replays the events in order. The getters
 * and frameEvents read only what beginFrame left, so a fed event stays invisible until then.
 */
#include "engine/scene/Input.h"

#include <array>
#include <cstdint>

#include "engine/scene/Engine.h"

namespace engine {

namespace {

struct InputState {
    Vec2 position;
    std::array<bool, Input::kButtons> held{}, down{}, up{};
    bool back = false;
    std::vector<Input::Event> queued, applied;
    int64_t appliedFrame = -1;
};
InputState& state() {
    static InputState s;
    return s;
}

// Guards the unchecked array indexing in the getters. The press and release feeds filter with it
// too, so beginFrame can index by e.button without a test.
bool validButton(int b) {
    return b >= 0 && b < Input::kButtons;
}

class InputSystem : public FrameSystem {
  public:
    void onFrame(float) override { Input::beginFrame(); }
    void onReset() override { Input::clear(); }
};

void queue(Input::Event e) {
    Input::install();
    state().queued.push_back(std::move(e));
}

}  // namespace

Vec2 Input::mousePosition() {
    return state().position;
}
bool Input::getMouseButton(int b) {
    return validButton(b) && state().held[b];
}
bool Input::getMouseButtonDown(int b) {
    return validButton(b) && state().down[b];
}
bool Input::getMouseButtonUp(int b) {
    return validButton(b) && state().up[b];
}
bool Input::getBackKeyDown() {
    return state().back;
}

void Input::feedPointerMove(Vec2 p) {
    queue({Event::Kind::Move, p, 0, {}, {}});
}
void Input::feedPointerPress(Vec2 p, int b) {
    if (validButton(b)) queue({Event::Kind::Press, p, b, {}, {}});
}
void Input::feedPointerRelease(Vec2 p, int b) {
    if (validButton(b)) queue({Event::Kind::Release, p, b, {}, {}});
}
void Input::feedBackKey() {
    // This is the last applied position; a move still waiting in the queue is not reflected in it.
    queue({Event::Kind::Back, state().position, 0, {}, {}});
}
void Input::feedText(std::string_view utf8) {
    if (!utf8.empty()) queue({Event::Kind::Text, state().position, 0, std::string(utf8), {}});
}
void Input::feedEditKey(EditKey key) {
    queue({Event::Kind::Edit, state().position, 0, {}, key});
}

const std::vector<Input::Event>& Input::frameEvents() {
    return state().applied;
}

void Input::install() {
    static bool installed = false;
    if (installed) return;
    installed = true;
    static InputSystem system;
    Engine::get().addSystem(Phase::Input, &system);
}

void Input::beginFrame() {
    InputState& s = state();
    int64_t frame = Engine::get().frameCount();
    // Events fed after this frame's batch was taken stay queued for the next frame. appliedFrame
    // starts at -1, so frame 0 is applied too.
    if (s.appliedFrame == frame) return;
    s.appliedFrame = frame;
    s.down.fill(false);
    s.up.fill(false);
    s.back = false;
    s.applied = std::move(s.queued);
    s.queued.clear();
    for (const Event& e : s.applied) {
        switch (e.kind) {
            case Event::Kind::Move:
                s.position = e.position;
                break;
            case Event::Kind::Press:
                s.position = e.position;
                s.held[e.button] = true;
                s.down[e.button] = true;
                break;
            // A press and a release in one batch leave held false but down and up both true, so a
            // quick tap is still seen.
            case Event::Kind::Release:
                s.position = e.position;
                s.held[e.button] = false;
                s.up[e.button] = true;
                break;
            case Event::Kind::Back:
                s.back = true;
                break;
            case Event::Kind::Text:
            case Event::Kind::Edit:
                break;
        }
    }
}

// appliedFrame goes back to -1 as well, so a frame count that starts over is not mistaken for one
// already applied.
void Input::clear() {
    state() = InputState{};
}

}  // namespace engine

#pragma once

#include <functional>

#include "engine/base/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Node.h"

namespace engine {
class RectTransform;
}

// Makes one interface element fly and fall under a constant acceleration, in canvas units of its
// anchored position, bouncing off a floor and a left wall. It removes itself once the element
// has come to rest; the element stays with its owner.
class freeDropInUI : public engine::Component {
  public:
    engine::Vec2 m_a{0, 0};
    engine::Vec2 m_v{0, 0};
    engine::Vec2 m_minPos{-99999, -99999};
    float m_firction = 0.75f;              // restitution at a contact
    float m_delat = 0;                     // start delay, seconds of frame time
    std::function<void()> m_DropCallback;  // every contact with the floor or the wall
    std::function<void()> m_cmptCallback;  // once, at rest, before the component goes
    engine::RectTransform* m_trs = nullptr;

    static freeDropInUI* create(engine::Node* obj, engine::Vec2 a, engine::Vec2 minPos,
                                engine::Vec2 startV, float firction);
    void init(engine::Vec2 a, engine::Vec2 minPos);
    void setDelay(float delay) { m_delat = delay; }

    // One fixed step of length h (the engine calls it from its fixed-step loop).
    void step(float h);

  protected:
    void update(float dt) override;
    void fixedUpdate(float h) override { step(h); }

  private:
    // Clamps one axis at its lower bound; true when the contact stopped that axis.
    bool contact(float& p, float& v, float minPos, float a, float h);
};

#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/PointerEvents.h"

// Shows its child "des" for as long as the element is held down.
class ui_tipInMission : public engine::Component,
                        public engine::PointerDownHandler,
                        public engine::PointerUpHandler {
  public:
    void pointerDown(engine::PointerEventData&) override { pressed_ = true; }
    void pointerUp(engine::PointerEventData&) override { pressed_ = false; }

  protected:
    void update(float dt) override;

  private:
    bool pressed_ = false;
};

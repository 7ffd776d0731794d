#pragma once

#include "engine/scene/Component.h"

// The wrong-daub marker: it removes its own object once holdTime has run out. The template gives
// it the length of the wrong-daub feedback, so the marker lasts as long as the card's block.
class WrongClick : public engine::Component {
  public:
    float holdTime = 0.2f;

  protected:
    void update(float dt) override;
};

#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/UiTypes.h"

// A button that also reports the press and the release of the pointer on it.
class CustomButton : public engine::Button {
  public:
    using ButtonPointDownEvent = engine::UiEvent<>;
    using ButtonPointUpEvent = engine::UiEvent<>;

    CustomButton() = default;

    ButtonPointDownEvent onPointDown;
    ButtonPointUpEvent onPointUp;

    void pointerDown(engine::PointerEventData& e) override;
    void pointerUp(engine::PointerEventData& e) override;
};

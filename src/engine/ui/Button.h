#pragma once

#include "engine/ui/PointerEvents.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiTypes.h"

namespace engine {

// Clicks when released over itself after a press on itself (a drag in between cancels it).
// onPress / onRelease follow the primary pointer's press and release on it.
class Button : public Selectable,
               public PointerDownHandler,
               public PointerUpHandler,
               public PointerClickHandler {
  public:
    UiEvent<> onClick;
    UiEvent<> onPress;
    UiEvent<> onRelease;

    // Runs the click listeners now, usable or not (as a scripted click does).
    void click() { onClick.invoke(); }

    void pointerDown(PointerEventData& e) override;
    void pointerUp(PointerEventData& e) override;
    void pointerClick(PointerEventData& e) override;
};

}  // namespace engine

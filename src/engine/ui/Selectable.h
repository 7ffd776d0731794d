#pragma once

#include "engine/scene/Component.h"

namespace engine {

// Base of the widgets a player uses. A widget is usable while it is interactable, active and
// enabled, and no canvas group above it says otherwise.
class Selectable : public Component {
  public:
    bool interactable = true;

    bool isInteractable() const;

  protected:
    // Makes sure the node has a rectangle and the event system runs.
    void awake() override;
};

}  // namespace engine

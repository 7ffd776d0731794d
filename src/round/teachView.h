#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

// The pointer panel of a lesson: a frame over one button with a hand pointing at it. A press on
// the frame presses the button beneath.
class teachView : public engine::Component {
  public:
    engine::Ref<engine::Node> mPoint;  // highlight frame with a button of its own
    engine::Ref<engine::Node> mHand;

    void setTarget(engine::Node* trs);
};

#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine {
class Text;
class Image;
}  // namespace engine

// The scene shown until the title and lobby screens exist: it runs the start-up sequence and
// shows a button that answers the mouse, so a window run can be checked by hand.
class PlaceholderView : public engine::Component {
  public:
    engine::Ref<engine::Text> mStatus;
    engine::Ref<engine::Image> mButtonImage;
    int mTaps = 0;

    void keyTap();

  protected:
    void start() override;
};

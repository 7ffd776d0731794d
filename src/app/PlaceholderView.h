#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine {
class Text;
class Image;
}  // namespace engine

// Stands in for the lobby until it exists: shows the player's coins and chips, or why the game
// data did not load, and a button that answers the mouse.
class PlaceholderView : public engine::Component {
  public:
    engine::Ref<engine::Text> mStatus;
    engine::Ref<engine::Image> mButtonImage;
    int mTaps = 0;

    void keyTap();
    // A round of the first city: line game, two cards, bet 1.
    void keyPlayRound();

  protected:
    void start() override;
};

#pragma once

#include <functional>
#include <string>

#include "engine/scene/Object.h"

namespace engine {
class Node;
}

// The ball rail of a round: a called ball drops onto the rail, the balls before it move one
// step down and the oldest of a full rail fades away. It shows the draw and decides nothing.
class BallRail {
  public:
    static constexpr int kRailBalls = 6;

    // root: the round's node, which holds the rail.
    void bind(engine::Node* root) { root_ = root; }

    // Rolls ball onto the rail as a copy of the template with the column's picture (none: the
    // template's); columnShown runs once the rail has made room, and not at all without a rail.
    void roll(int ball, engine::Node* ballTemplate, const std::string* sprite,
              const std::function<void()>& columnShown);

    // The drop effect under the rail: hidden while a ball falls, its drop when the ball lands,
    // then its standby.
    void hideDropEffect() const;
    void showDropEffect() const;
    void showStandbyEffect() const;

  private:
    engine::Node* part(const char* path) const;

    engine::Ref<engine::Node> root_;
};

#pragma once

#include "engine/tween/Sequence.h"
#include "round/RoundEnd.h"

namespace engine {
class Component;
class Node;
}  // namespace engine

// The room's bingos left and the rivals who call theirs: the count's badge, red and pulsing
// when few are left, and each rival's entry rising through the ranking list. It shows the room
// and decides nothing.
class RivalBoard {
  public:
    // owner holds the round's scene.
    void bind(engine::Component* owner) { owner_ = owner; }

    // The count of bingos left; an alarming count turns red, starts the pulse when none runs and
    // shakes the badge when it is still.
    void showCount(int left, bool alarm, engine::Sequence& pulse) const;
    // A rival who called bingo rises through the list with its rank, face and name.
    void addRival(int rank, int rankPicture, roundEnd::RivalLook look) const;

  private:
    engine::Node* part(const char* path) const;

    engine::Component* owner_ = nullptr;
};

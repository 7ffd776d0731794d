#pragma once

#include <functional>

namespace engine {
class Node;
}

// The offer an event window makes on leaving: one event piece for a rewarded video, shown only
// to a player who never paid, after the first week, while exit videos are left today and the
// last one paid over a minute ago. Whatever the player chooses, close runs once at the end.
namespace event_exit_offer {

void offer(engine::Node* parent, int pieceRewardId, std::function<void()> close);

}  // namespace event_exit_offer

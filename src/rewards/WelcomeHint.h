#pragma once

#include <functional>

namespace engine {
class Node;
}

// The host's bubble that invites the player to start a round after the tutorial's gifts. A tap
// on its shade, once the shade has settled, plays it out, runs onDismissed and removes it.
namespace welcome_hint {

inline constexpr const char* kText = "More Prizes are waiting for you. Why not Start Bingo now?";

engine::Node* show(engine::Node* canvas, std::function<void()> onDismissed);

}  // namespace welcome_hint

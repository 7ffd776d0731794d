#pragma once

#include <string_view>

namespace engine {

// Puts text on the desktop's clipboard; false when there is none (a run without a window).
bool copyToClipboard(std::string_view text);

}  // namespace engine

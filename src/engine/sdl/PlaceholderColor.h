#pragma once

#include <string_view>

#include "engine/base/Math.h"

namespace engine {

// The colour a sprite without a picture is drawn in: derived from its name only, so the same
// sprite looks the same everywhere and different sprites look different. Always opaque, never
// too dark or too pale to read.
Color placeholderColor(std::string_view spriteName);

}  // namespace engine

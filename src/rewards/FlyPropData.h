#pragma once

#include <cstdint>
#include <string>

#include "engine/base/Math.h"

// One icon that flies from the opened chest to its slot: a collection piece or an event item.
struct FlyPropData {
    int32_t propId = 0;  // 0 a collection piece, 1 an event item
    std::string iconPath;
    int32_t num = 0;           // count shown under the icon
    engine::Vec3 startPos{};   // local position in the screen
    engine::Vec3 targetPos{};  // world position
    float flyTime = 0.5f;
    float sizeDetail = 1;
    int32_t propIdx = -1;  // the piece slot (0 to 5) it flies to, -1 for none
};

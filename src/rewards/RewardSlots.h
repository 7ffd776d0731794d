#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "core/Parts.h"
#include "engine/base/Culture.h"
#include "engine/scene/Node.h"
#include "engine/template/Templates.h"

// The reward windows' slots: one template node a kind of reward, its "Text" the amount and its
// "icon" the picture.
namespace reward_slots {

inline constexpr const char* kText = "Text";
inline constexpr const char* kIcon = "icon";

// The parts of a slot, for the list each window keeps per slot.
inline const std::vector<std::string_view>& parts() {
    static const std::vector<std::string_view> paths{kText, kIcon};
    return paths;
}

// Shows slot reading n; slotParts is that slot's list. With repeat, a slot already shown is
// copied after itself, so that every entry of that kind has its own. Null without the slot.
inline engine::Node* show(engine::Node* slot, const PartList& slotParts, int32_t n, bool repeat) {
    if (!slot) return nullptr;
    if (repeat && slot->activeSelf()) {
        slot = engine::Templates::clone(slot, slot->parent());
        slot->setAsLastSibling();
    }
    slot->setActive(true);
    slotParts.setText(slot, kText, engine::culture::formatInt(n));
    return slot;
}

}  // namespace reward_slots

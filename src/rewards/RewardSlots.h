#pragma once

#include <cstdint>
#include <string_view>

#include "core/Nodes.h"
#include "engine/base/Culture.h"
#include "engine/scene/Node.h"
#include "engine/template/Templates.h"

// The reward windows' slots: one template node a kind of reward, its "Text" the amount.
namespace reward_slots {

// Shows the slot at path below root reading n. With repeat, a slot already shown is copied after
// itself, so that every entry of that kind has its own. Null without the slot.
inline engine::Node* show(engine::Node* root, std::string_view path, int32_t n, bool repeat) {
    engine::Node* s = path.empty() ? root : nodes::at(root, path);
    if (!s) return nullptr;
    if (repeat && s->activeSelf()) {
        s = engine::Templates::clone(s, s->parent());
        s->setAsLastSibling();
    }
    s->setActive(true);
    nodes::setText(s, "Text", engine::culture::formatInt(n));
    return s;
}

}  // namespace reward_slots

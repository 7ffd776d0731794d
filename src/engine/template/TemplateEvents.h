#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/scene/Component.h"

namespace engine {

// Events of widget types that templates can bind to a component's handler, such as a button's
// "onClick". A widget module registers its events once; templates name them as attributes.
class TemplateEvents {
  public:
    // Adds a listener to the event of source.
    using Bind = std::function<void(Component& source, std::function<void()> listener)>;
    // Drops every listener of the event (a cloned widget must not keep its original's).
    using Clear = std::function<void(Component& source)>;
    struct Event {
        std::string typeName;
        std::string name;
        Bind bind;
        Clear clear;
    };

    static void add(std::string_view typeName, std::string_view event, Bind bind, Clear clear);
    static const Event* find(std::string_view typeName, std::string_view event);
    // Every event of a type (for clearing them on a clone).
    static std::vector<const Event*> of(std::string_view typeName);
};

}  // namespace engine

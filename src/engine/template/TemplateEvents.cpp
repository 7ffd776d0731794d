/*
 * Stores how to listen to and clear each named event of a widget type, and finds entries by type
 * name and event name with a linear scan. Records sit behind unique_ptr, so the Event pointers
 * kept in parsed templates survive later additions.
 */
#include "engine/template/TemplateEvents.h"

#include <map>
#include <memory>
#include <vector>

namespace engine {

namespace {
std::vector<std::unique_ptr<TemplateEvents::Event>>& events() {
    static std::vector<std::unique_ptr<TemplateEvents::Event>> list;
    return list;
}
}  // namespace

void TemplateEvents::add(std::string_view typeName, std::string_view event, Bind bind,
                         Clear clear) {
    for (auto& e : events())
        if (e->typeName == typeName && e->name == event) {
            // Replacing the functions in place keeps existing pointers to this record valid.
            e->bind = std::move(bind);
            e->clear = std::move(clear);
            return;
        }
    events().push_back(std::make_unique<Event>(
        Event{std::string(typeName), std::string(event), std::move(bind), std::move(clear)}));
}

// Names must match exactly; a type does not take over the events of its base.
const TemplateEvents::Event* TemplateEvents::find(std::string_view typeName,
                                                  std::string_view event) {
    for (auto& e : events())
        if (e->typeName == typeName && e->name == event) return e.get();
    return nullptr;
}

std::vector<const TemplateEvents::Event*> TemplateEvents::of(std::string_view typeName) {
    std::vector<const TemplateEvents::Event*> out;
    for (auto& e : events())
        if (e->typeName == typeName) out.push_back(e.get());
    return out;
}

}  // namespace engine

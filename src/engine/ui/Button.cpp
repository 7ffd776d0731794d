/*
 * Registers the button and its click event for templates, and turns pointer calls into listener
 * calls when the primary button is used and the widget is interactable at that moment.
 */
#include "engine/ui/Button.h"

#include "engine/template/Registry.h"
#include "engine/template/TemplateEvents.h"

namespace engine {

static Registrar<Button> reg("Button",
                             [](auto& t) { t.field("interactable", &Button::interactable); });

[[maybe_unused]] static const bool events = [] {
    TemplateEvents::add(
        "Button", "onClick",
        [](Component& c, std::function<void()> fn) { static_cast<Button&>(c).onClick.add(fn); },
        [](Component& c) { static_cast<Button&>(c).onClick.clear(); });
    return true;
}();

void Button::pointerDown(PointerEventData& e) {
    if (e.button == 0 && isInteractable()) onPress.invoke();
}

// Also reached when a drag on another node takes over the press, so onRelease can come without a
// click.
void Button::pointerUp(PointerEventData& e) {
    if (e.button == 0 && isInteractable()) onRelease.invoke();
}

void Button::pointerClick(PointerEventData& e) {
    if (e.button == 0 && isInteractable()) onClick.invoke();
}

}  // namespace engine

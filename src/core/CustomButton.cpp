/*
 * Makes the button and its three events known to the template system, then raises press and
 * release events after the base button has handled them. The registration happens during static
 * initialisation.
 */
#include "core/CustomButton.h"

#include <functional>

#include "engine/template/Registry.h"
#include "engine/template/TemplateEvents.h"

static engine::Registrar<CustomButton> reg("CustomButton", [](auto& t) {
    t.field("interactable", &CustomButton::interactable);
});

namespace {

// Button's own events are members of CustomButton too.
void addEvent(const char* name, engine::UiEvent<> CustomButton::*member) {
    engine::TemplateEvents::add(
        "CustomButton", name,
        [member](engine::Component& c, std::function<void()> fn) {
            (static_cast<CustomButton&>(c).*member).add(std::move(fn));
        },
        [member](engine::Component& c) { (static_cast<CustomButton&>(c).*member).clear(); });
}

// The constant exists for its initialiser: running the lambda once is what registers the events.
[[maybe_unused]] const bool events = [] {
    addEvent("onClick", &engine::Button::onClick);
    addEvent("onPointDown", &CustomButton::onPointDown);
    addEvent("onPointUp", &CustomButton::onPointUp);
    return true;
}();

}  // namespace

void CustomButton::pointerDown(engine::PointerEventData& e) {
    // The base class goes first, so onPointDown listeners run after the button has handled the
    // press.
    engine::Button::pointerDown(e);
    onPointDown.invoke();
}

void CustomButton::pointerUp(engine::PointerEventData& e) {
    engine::Button::pointerUp(e);
    onPointUp.invoke();
}

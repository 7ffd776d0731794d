/*
 * Switches toggles on and off and lets a group hold the others off when one goes on. A toggle is
 * listed in its group while enabled and remembers which group lists it, so it can leave the right
 * one even after the group field was changed. When a setter turns a toggle on, the listeners of
 * those it replaces hear of it before its own do.
 */
#include "engine/ui/Toggle.h"

#include <algorithm>

#include "engine/template/Registry.h"
#include "engine/template/TemplateEvents.h"

namespace engine {

static Registrar<ToggleGroup> regGroup("ToggleGroup", [](auto& t) {
    t.field("allowSwitchOff", &ToggleGroup::allowSwitchOff);
});

static Registrar<Toggle> reg("Toggle", [](auto& t) {
    t.field("interactable", &Toggle::interactable);
    t.field("isOn", &Toggle::isOn);
    t.field("graphic", &Toggle::graphic);
    t.field("group", &Toggle::group);
});

[[maybe_unused]] static const bool events = [] {
    TemplateEvents::add(
        "Toggle", "onValueChanged",
        [](Component& c, std::function<void()> fn) {
            static_cast<Toggle&>(c).onValueChanged.add([fn](bool) { fn(); });
        },
        [](Component& c) { static_cast<Toggle&>(c).onValueChanged.clear(); });
    return true;
}();

void Toggle::setIsOn(bool on) {
    set(on, true);
}
void Toggle::setIsOnWithoutNotify(bool on) {
    set(on, false);
}

void Toggle::set(bool on, bool notify) {
    ToggleGroup* g = group.get();
    if (!on && g && !g->allowSwitchOff && isOn && isActiveAndEnabled()) {
        // The one that is on stays on unless another of the group takes over.
        bool another = false;
        for (Toggle* t : g->activeToggles()) another = another || t != this;
        if (!another) return;
    }
    bool changed = isOn != on;
    // Stored before the group is told, so that listeners of the toggles being switched off already
    // find this one on.
    isOn = on;
    if (on && g && isActiveAndEnabled()) g->toggledOn(this);
    showGraphic();
    if (changed && notify) onValueChanged.invoke(on);
}

void Toggle::setGroup(ToggleGroup* g) {
    if (ToggleGroup* old = joined_.get()) old->leave(this);
    joined_.reset();
    group = g;
    // A disabled toggle only records the group here; onEnable does the joining.
    if (g && isActiveAndEnabled()) {
        g->join(this);
        joined_ = g;
        if (isOn) g->toggledOn(this);
    }
}

void Toggle::pointerClick(PointerEventData& e) {
    // Going through the setter lets the group refuse to switch off its last toggle.
    if (e.button == 0 && isInteractable()) setIsOn(!isOn);
}

void Toggle::onEnable() {
    if (ToggleGroup* g = group.get()) {
        g->join(this);
        joined_ = g;
        if (isOn) g->toggledOn(this);
    }
    showGraphic();
}

void Toggle::onDisable() {
    if (ToggleGroup* old = joined_.get()) old->leave(this);
    joined_.reset();
}

void Toggle::lateUpdate(float) {
    // Catches isOn being written directly, which does not touch the graphic.
    showGraphic();
}

void Toggle::showGraphic() {
    if (Graphic* g = graphic.get()) g->setEnabled(isOn);
}

std::vector<Toggle*> ToggleGroup::activeToggles() const {
    std::vector<Toggle*> out;
    for (const auto& r : toggles_)
        if (Toggle* t = r.get(); t && t->isOn) out.push_back(t);
    return out;
}

void ToggleGroup::setAllTogglesOff() {
    bool keep = allowSwitchOff;
    // Lifts the rule for the loop; otherwise the last toggle left on would refuse to go off.
    allowSwitchOff = true;
    for (Toggle* t : activeToggles()) t->setIsOn(false);
    allowSwitchOff = keep;
}

void ToggleGroup::join(Toggle* t) {
    // Called both from setGroup and from onEnable, so a toggle already listed must not be added
    // twice.
    for (const auto& r : toggles_)
        if (r.get() == t) return;
    toggles_.push_back(t);
}

void ToggleGroup::leave(Toggle* t) {
    // Also sweeps out entries whose toggle no longer exists.
    std::erase_if(toggles_, [t](const Ref<Toggle>& r) { return !r || r.get() == t; });
}

void ToggleGroup::toggledOn(Toggle* on) {
    for (const auto& r : toggles_)
        if (Toggle* t = r.get(); t && t != on && t->isOn) {
            t->isOn = false;  // set first so that the group sees one toggle on
            // With isOn already false this passes the keep-one-on check and sees no change, so it
            // just refreshes the graphic; the listeners have to be told separately.
            t->setIsOnWithoutNotify(false);
            t->onValueChanged.invoke(false);
        }
}

void ToggleGroup::onDestroy() {
    toggles_.clear();
}

}  // namespace engine

/*
 * Handles a component's enabling and state queries and passes its routines, delayed calls and
 * destruction to the Engine with itself as the owner, so that the Engine can drop them when the
 * component goes.
 */
#include "engine/scene/Component.h"

#include "engine/scene/Engine.h"
#include "engine/template/Registry.h"

namespace engine {

// node_ and the lifecycle flags keep their defaults, so a clone starts unlisted and is due its own
// awake, onEnable and start.
Component::Component(const Component& other)
    : Object(other), kinds_(other.kinds_), enabled_(other.enabled_) {}

Component::~Component() = default;

void Component::setEnabled(bool e) {
    if (enabled_ == e) return;
    enabled_ = e;
    if (destroyed_ || !node_) return;
    if (e) {
        Engine::get().registerComponent(this);
    } else if (enabledCalled_) {
        // Cleared before the callback, so that an onDisable which enables the component again can
        // get a fresh onEnable.
        enabledCalled_ = false;
        onDisable();
    }
}

bool Component::isActiveAndEnabled() const {
    return enabled_ && !destroyed_ && node_ && node_->activeInHierarchy();
}

RoutineId Component::startRoutine(Routine routine) {
    return Engine::get().startRoutine(this, std::move(routine));
}
void Component::stopRoutine(RoutineId id) {
    Engine::get().stopRoutine(id);
}
void Component::stopAllRoutines() {
    Engine::get().stopRoutinesOf(this);
}
RoutineId Component::delayCall(double seconds, std::function<void()> fn) {
    return Engine::get().delayCall(this, seconds, std::move(fn), false);
}
void Component::invoke(std::string_view name, double seconds, std::function<void()> fn) {
    Engine::get().invoke(this, name, seconds, 0, std::move(fn));
}
void Component::invokeRepeating(std::string_view name, double first, double interval,
                                std::function<void()> fn) {
    // The Engine reads an interval of 0 as a single call, so 0 or less becomes a tiny step, which
    // fires once per frame.
    Engine::get().invoke(this, name, first, interval > 0 ? interval : 1e-6, std::move(fn));
}
void Component::cancelInvoke(std::string_view name) {
    Engine::get().cancelInvoke(this, name, false);
}
void Component::cancelInvoke() {
    Engine::get().cancelInvoke(this, {}, true);
}
bool Component::isInvoking(std::string_view name) const {
    return Engine::get().isInvoking(this, name);
}
void Component::destroy(float delaySeconds) {
    Engine::get().requestDestroy(this, delaySeconds);
}

// A delayed destroy does not count until it is carried out: requestDestroy sets the flag at once
// just for a delay of 0 or less.
bool Component::destroyPending() const {
    if (destroyRequested() || destroyed_) return true;
    for (const Node* n = node_; n; n = n->parent())
        if (n->destroyRequested()) return true;
    return false;
}
std::string_view Component::typeName() const {
    return Registry::nameOf(*this);
}

}  // namespace engine

#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "engine/scene/Node.h"
#include "engine/scene/Object.h"
#include "engine/scene/Routine.h"

namespace engine {

// The engine types that the per-frame walks (drawing, layout, fading, clipping) look for. Each
// of them marks itself in its constructor, so that finding one on a node is a bit test and a
// static cast instead of a dynamic_cast over every component.
enum ComponentKind : uint32_t {
    kKindRectTransform = 1u << 0,
    kKindCanvas = 1u << 1,
    kKindCanvasGroup = 1u << 2,
    kKindGraphic = 1u << 3,
    kKindImage = 1u << 4,
    kKindText = 1u << 5,
    kKindMask = 1u << 6,
    kKindRectMask2D = 1u << 7,
    kKindScrollRect = 1u << 8,
    kKindSkeleton = 1u << 9,
    kKindParticles = 1u << 10,
    kKindLayoutGroup = 1u << 11,
    kKindContentSizeFitter = 1u << 12,
};

// Behaviour attached to a node. The lifecycle follows the usual order: awake when the component
// first becomes active, onEnable/onDisable with its activity, start before its first update (never
// before the creator's synchronous calls are done), then update / lateUpdate / fixedUpdate each
// frame, and onDestroy once when it goes.
class Component : public Object {
  public:
    Component() = default;
    Component(const Component& other);  // copies the fields; the clone gets a node of its own
    ~Component() override;

    Node* node() const { return node_; }
    const std::string& name() const { return node_->name(); }

    bool enabled() const { return enabled_; }
    void setEnabled(bool e);
    bool isActiveAndEnabled() const;

    template <class T>
    T* getComponent() const {
        return node_->getComponent<T>();
    }
    template <class T>
    T* getComponentInChildren(bool includeInactive = false) const {
        return node_->getComponentInChildren<T>(includeInactive);
    }

    // --- routines, owned by this component ---
    RoutineId startRoutine(Routine routine);
    void stopRoutine(RoutineId id);
    void stopAllRoutines();
    // Plain callback after a delay (game time), owned like a routine.
    RoutineId delayCall(double seconds, std::function<void()> fn);
    // Named delayed calls that can be cancelled by name; not stopped by deactivation.
    void invoke(std::string_view name, double seconds, std::function<void()> fn);
    void invokeRepeating(std::string_view name, double first, double interval,
                         std::function<void()> fn);
    void cancelInvoke(std::string_view name);
    void cancelInvoke();  // all of this component's named calls
    bool isInvoking(std::string_view name) const;

    // Destroys this component (deferred to the end of the frame).
    void destroy(float delaySeconds = 0);
    // True once this component, its node or an ancestor of it is due to go at the frame's end.
    bool destroyPending() const;

    // Registered type name (empty for types unknown to the Registry).
    std::string_view typeName() const;

    // The ComponentKind bits of the engine types this component is.
    uint32_t kinds() const { return kinds_; }
    bool isKind(uint32_t kind) const { return (kinds_ & kind) != 0; }

  protected:
    // For the constructors of the types of ComponentKind (a derived type adds its own bit).
    void addKinds(uint32_t kinds) { kinds_ |= kinds; }

    virtual void awake() {}
    virtual void onEnable() {}
    virtual void onDisable() {}
    virtual void start() {}
    // The base versions only note that this type has none of its own, so that the frame loop
    // stops calling them: a type overriding one never calls the base's.
    virtual void update(float /*dt*/) { lacks_ |= kLacksUpdate; }
    virtual void lateUpdate(float /*dt*/) { lacks_ |= kLacksLateUpdate; }
    virtual void fixedUpdate(float /*dt*/) { lacks_ |= kLacksFixedUpdate; }
    virtual void onDestroy() {}

  private:
    friend class Engine;
    friend class Node;
    static constexpr uint8_t kLacksUpdate = 1, kLacksLateUpdate = 2, kLacksFixedUpdate = 4;
    Node* node_ = nullptr;
    uint32_t kinds_ = 0;
    uint8_t lacks_ = 0;  // the per-frame calls this type has none of
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool enabledCalled_ = false;  // onEnable delivered without a matching onDisable
    bool destroyed_ = false;
    bool listed_ = false;   // in the Engine's update list
    size_t listIndex_ = 0;  // its slot there
};

using ComponentRef = Ref<Component>;

}  // namespace engine

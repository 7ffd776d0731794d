#pragma once

#include <array>
#include <concepts>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/base/Math.h"
#include "engine/scene/Object.h"

namespace engine {

class Component;

// A component type that marks itself with a ComponentKind bit (kKind) and names itself as the
// type of that bit (KindType): a type derived from it is not one, and is looked up by cast.
template <class T>
concept KindedComponent = requires {
    { T::kKind } -> std::convertible_to<uint32_t>;
    typename T::KindType;
}
&&std::is_same_v<typename T::KindType, T>;

// A named object in the scene tree with a 2D transform (position, scale and a rotation about z).
// Nodes are owned by the Engine; destroy() removes a node and its subtree at the end of the frame.
class Node : public Object {
  public:
    // Creates an active node under parent, or at the top of the current scene.
    static Node* create(std::string_view name, Node* parent = nullptr);
    ~Node() override;

    const std::string& name() const { return name_; }
    void setName(std::string_view n) { name_ = n; }
    const std::string& tag() const { return tag_; }
    void setTag(std::string_view t) { tag_ = t; }
    bool compareTag(std::string_view t) const { return tag_ == t; }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void setActive(bool active);

    // --- tree ---
    Node* parent() const { return parent_; }
    // Keeps the world placement by default, as a reparent in the editor would.
    void setParent(Node* parent, bool worldPositionStays = true);
    int childCount() const { return static_cast<int>(children_.size()); }
    Node* child(int index) const;
    const std::vector<Node*>& children() const { return children_; }
    int siblingIndex() const;
    void setSiblingIndex(int index);
    void setAsFirstSibling() { setSiblingIndex(0); }
    void setAsLastSibling() { setSiblingIndex(1 << 30); }
    bool isChildOf(const Node* ancestor) const;
    Node* root();

    // "a/b/c" below this node: exact names, inactive children included, first match in sibling
    // order.
    Node* find(std::string_view path) const;
    // "Canvas/UI_Shop(Clone)/pos1" from the scene roots: active nodes only, roots first, then
    // depth.
    static Node* findInScene(std::string_view path);
    // Every node in the scene whose tag matches (active only).
    static std::vector<Node*> findAllWithTag(std::string_view tag);

    // --- transform ---
    Vec3 localPosition() const { return localPosition_; }
    void setLocalPosition(Vec3 p);
    Vec3 localScale() const { return localScale_; }
    void setLocalScale(Vec3 s);
    float localRotationZ() const { return localRotationZ_; }  // degrees, not wrapped
    void setLocalRotationZ(float degrees);

    Vec3 position() const;  // world
    void setPosition(Vec3 world);
    float rotationZ() const;  // world
    void setRotationZ(float degrees);
    Vec3 lossyScale() const;
    // The local transform as the matrix {a, b, c, d, tx, ty} of p' = [a c; b d] p + t, worked
    // out once per change of the transform.
    const std::array<float, 6>& localMatrix() const;
    // This node's space to world as {a, b, c, d, tx, ty}, in one walk up the tree; kept until
    // any transform in the scene changes.
    const std::array<float, 6>& worldMatrix() const;
    Vec3 localToWorld(Vec3 local) const;  // a point in this node's space to world
    // Several points to world in place, with one walk up the tree.
    void localToWorld(std::span<Vec3> points) const;
    Vec3 worldToLocal(Vec3 world) const;  // a world point to this node's space

    // --- components ---
    template <class T, class... Args>
    T* addComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        auto c = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = c.get();
        attach(std::move(c));
        return raw;
    }
    Component* addComponentByType(std::string_view typeName);  // through the Registry
    template <class T>
    T* getComponent() const {
        if constexpr (KindedComponent<T>) {
            if (!hasKind(T::kKind)) return nullptr;
            for (auto& c : components_)
                if ((kindsOf(c.get()) & T::kKind) && !isGone(c.get()))
                    return static_cast<T*>(c.get());
        } else {
            for (auto& c : components_)
                if (auto* t = dynamic_cast<T*>(c.get()); t && !isGone(c.get())) return t;
        }
        return nullptr;
    }
    template <class T>
    std::vector<T*> getComponents() const {
        std::vector<T*> out;
        if constexpr (KindedComponent<T>) {
            if (!hasKind(T::kKind)) return out;
            for (auto& c : components_)
                if ((kindsOf(c.get()) & T::kKind) && !isGone(c.get()))
                    out.push_back(static_cast<T*>(c.get()));
        } else {
            for (auto& c : components_)
                if (auto* t = dynamic_cast<T*>(c.get()); t && !isGone(c.get())) out.push_back(t);
        }
        return out;
    }
    // The first of this node's components of type T for which pred holds; without allocating.
    template <KindedComponent T, class Pred>
    T* findComponent(Pred&& pred) const {
        if (!hasKind(T::kKind)) return nullptr;
        for (auto& c : components_)
            if ((kindsOf(c.get()) & T::kKind) && !isGone(c.get()))
                if (T* t = static_cast<T*>(c.get()); pred(*t)) return t;
        return nullptr;
    }
    // Calls fn with each of this node's components of type T, in order; without allocating.
    template <KindedComponent T, class Fn>
    void forEachComponent(Fn&& fn) const {
        if (!hasKind(T::kKind)) return;
        for (auto& c : components_)
            if ((kindsOf(c.get()) & T::kKind) && !isGone(c.get())) fn(*static_cast<T*>(c.get()));
    }
    // Whether a component of these ComponentKind bits may be here (every one of its components
    // that is, and at times one that has just gone): a cheap test before a search.
    bool hasKind(uint32_t kind) const { return (kinds_ & kind) != 0; }
    // This node first, then its subtree depth-first in sibling order.
    template <class T>
    T* getComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy_) return nullptr;
        if (T* t = getComponent<T>()) return t;
        for (Node* ch : children_)
            if (T* t = ch->getComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> getComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        collectInChildren<T>(out, includeInactive);
        return out;
    }
    template <class T>
    T* getComponentInParent() const {
        for (const Node* n = this; n; n = n->parent_)
            if (T* t = n->getComponent<T>()) return t;
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    // Deferred to the end of the frame (after delay seconds of game time, when given).
    void destroy(float delaySeconds = 0);
    // Keeps this root node alive when another scene loads.
    void dontDestroyOnLoad();
    bool survivesSceneLoad() const { return dontDestroyOnLoad_; }

    // Bumps whenever a component is added to this node or leaves it; for caches of its list.
    uint64_t componentsVersion() const { return componentsVersion_; }
    // Bumps whenever the transform of this node changes; layout code uses it to cache.
    uint64_t transformVersion() const { return transformVersion_; }

  private:
    friend class Engine;
    friend class Component;
    explicit Node(std::string_view name);

    void attach(std::unique_ptr<Component> c);
    static bool isGone(const Component* c);
    template <class C>
    static uint32_t kindsOf(const C* c) {
        return c->kinds();
    }
    void refreshKinds();
    void refreshActive(bool parentActive);
    void detachFromParent();
    void touchTransform();
    template <class T>
    void collectInChildren(std::vector<T*>& out, bool includeInactive) const {
        if (!includeInactive && !activeInHierarchy_) return;
        for (T* t : getComponents<T>()) out.push_back(t);
        for (Node* ch : children_) ch->collectInChildren<T>(out, includeInactive);
    }

    std::string name_;
    std::string tag_ = "Untagged";
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool dontDestroyOnLoad_ = false;
    Node* parent_ = nullptr;
    std::vector<Node*> children_;
    std::vector<std::unique_ptr<Component>> components_;
    uint32_t kinds_ = 0;  // the union of the components' kinds
    uint64_t componentsVersion_ = 0;
    Vec3 localPosition_{};
    Vec3 localScale_{1, 1, 1};
    float localRotationZ_ = 0;
    uint64_t transformVersion_ = 0;
    mutable std::array<float, 6> localMatrix_{};
    mutable uint64_t localMatrixVersion_ = ~uint64_t{0};  // the transformVersion it is of
    // The world matrix and depth, as of one count of the scene's transform changes (0: none).
    struct World {
        std::array<float, 6> matrix{};
        float z = 0;
        uint64_t epoch = 0;
    };
    mutable World world_;
    const World& world() const;
    size_t ownerIndex_ = 0;  // slot in the Engine's node store
};

using NodeRef = Ref<Node>;

}  // namespace engine

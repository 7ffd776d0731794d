/*
 * Keeps the scene tree, its 2D transforms and the active state that follows from both. Local
 * values are the source of truth: every change to them goes through touchTransform, whose two
 * counters tell localMatrix and world when their cached results are stale. Reparenting updates the
 * tree links, then the transform, then the active state, which spreads down the subtree and
 * registers or disables components with the Engine. Path and tag lookups walk the same child
 * lists, starting at a node or at the Engine's roots.
 */
#include "engine/scene/Node.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Log.h"
#include "engine/scene/Component.h"
#include "engine/scene/Engine.h"
#include "engine/template/Registry.h"

namespace engine {

namespace {

// The first segment of "a/b/c" and what follows its slash; names may hold spaces and
// parentheses. Walked in place: a lookup a frame makes allocates nothing.
std::string_view firstSegment(std::string_view path, std::string_view& rest) {
    // For "a/b/c" this returns "a" and leaves "b/c" in rest. path is a by-value copy, so a caller
    // may pass the same variable for both arguments, as followPath does.
    size_t slash = path.find('/');
    if (slash == std::string_view::npos) {
        rest = {};
        return path;
    }
    rest = path.substr(slash + 1);
    return path.substr(0, slash);
}

// Commits to the first matching child at each level and never backs up: with two siblings named
// "a", a "b" that only the second one holds is not found. An empty path yields the starting node
// itself.
Node* followPath(const Node* from, std::string_view path, bool activeOnly) {
    const Node* cur = from;
    while (cur && !path.empty()) {
        std::string_view seg = firstSegment(path, path);
        if (seg.empty()) continue;  // tolerate "a//b" and a trailing "/"
        const Node* next = nullptr;
        for (Node* ch : cur->children())
            if (ch->name() == seg && (!activeOnly || ch->activeInHierarchy())) {
                next = ch;
                break;
            }
        cur = next;
    }
    return const_cast<Node*>(cur);
}

// Unlike followPath this does back up: when rest does not match below a node named first, the
// search goes on into that node's children. An inactive node cuts off its whole subtree.
Node* searchDepthFirst(Node* n, std::string_view first, std::string_view rest) {
    if (!n->activeInHierarchy()) return nullptr;
    if (n->name() == first)
        if (Node* hit = followPath(n, rest, true)) return hit;
    for (Node* ch : n->children())
        if (Node* hit = searchDepthFirst(ch, first, rest)) return hit;
    return nullptr;
}

struct Affine {  // p' = m * p + t, m = [a c; b d]
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;
    Vec2 apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    Affine then(const Affine& outer) const {  // outer * this
        Affine r;
        r.a = outer.a * a + outer.c * b;
        r.b = outer.b * a + outer.d * b;
        r.c = outer.a * c + outer.c * d;
        r.d = outer.b * c + outer.d * d;
        r.tx = outer.a * tx + outer.c * ty + outer.tx;
        r.ty = outer.b * tx + outer.d * ty + outer.ty;
        return r;
    }
    // A scale of 2 with tx 10 inverts to a scale of 0.5 with tx -5, so 14 maps back to 2. The
    // translation uses the already inverted r.a to r.d, so it must come last. A matrix that is
    // nearly singular, such as one with a zero scale, yields the identity instead of dividing by
    // zero.
    Affine inverse() const {
        float det = a * d - b * c;
        if (std::fabs(det) < 1e-12f) return {};
        Affine r;
        r.a = d / det;
        r.b = -b / det;
        r.c = -c / det;
        r.d = a / det;
        r.tx = -(r.a * tx + r.c * ty);
        r.ty = -(r.b * tx + r.d * ty);
        return r;
    }
};

Affine affineOf(const std::array<float, 6>& m) {
    return {m[0], m[1], m[2], m[3], m[4], m[5]};
}

// Counts the transform changes of the whole scene (a move, a reparenting): every world
// matrix worked out since the last change still holds, so a frame in which nothing moves walks
// up the tree for none of them.
uint64_t transformEpoch = 1;

}  // namespace

const Node::World& Node::world() const {
    // A fresh node holds epoch 0 while the counter starts at 1, so the first call always computes.
    if (world_.epoch == transformEpoch) return world_;
    Affine m = affineOf(localMatrix());
    for (const Node* p = parent_; p; p = p->parent_) m = m.then(affineOf(p->localMatrix()));
    float z = 0;
    for (const Node* p = this; p; p = p->parent_) z = z * p->localScale_.z + p->localPosition_.z;
    world_ = {{m.a, m.b, m.c, m.d, m.tx, m.ty}, z, transformEpoch};
    return world_;
}

namespace {

Affine worldAffine(const Node* n) {
    return affineOf(n->worldMatrix());
}

}  // namespace

Node::Node(std::string_view name) : name_(name) {}

// Defaulted here because destroying the unique_ptr list needs the complete Component type, which
// Node.h only forward declares.
Node::~Node() = default;

Node* Node::create(std::string_view name, Node* parent) {
    Node* n = Engine::get().registerNode(std::unique_ptr<Node>(new Node(name)));
    // Passing false keeps the new node's default local transform, so it starts at the parent's
    // origin.
    if (parent) n->setParent(parent, false);
    return n;
}

void Node::setActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    // Under an inactive parent this changes activeSelf_ only: the effective state stays false, so
    // no component is notified.
    refreshActive(parent_ ? parent_->activeInHierarchy_ : true);
}

void Node::refreshActive(bool parentActive) {
    bool now = parentActive && activeSelf_;
    // Children depend on this node only through its effective state, so an unchanged state ends
    // the walk here.
    if (now == activeInHierarchy_) return;
    activeInHierarchy_ = now;
    // Copy: callbacks may add components.
    std::vector<Component*> comps;
    for (auto& c : components_) comps.push_back(c.get());
    for (Component* c : comps) {
        // A callback of an earlier component may have destroyed this one.
        if (c->destroyed_) continue;
        if (now) {
            Engine::get().registerComponent(c);
        } else {
            Engine::get().stopRoutinesOf(c);
            if (c->enabledCalled_) {
                // Cleared before the callback, so a nested deactivation cannot call onDisable
                // twice.
                c->enabledCalled_ = false;
                c->onDisable();
            }
        }
    }
    // Copied as well, since callbacks may reparent or add children while the loop runs.
    std::vector<Node*> kids = children_;
    for (Node* ch : kids) ch->refreshActive(now);
}

Node* Node::child(int index) const {
    if (index < 0 || index >= childCount()) return nullptr;
    return children_[static_cast<size_t>(index)];
}

bool Node::isChildOf(const Node* ancestor) const {
    for (const Node* p = parent_; p; p = p->parent_)
        if (p == ancestor) return true;
    return false;
}

Node* Node::root() {
    Node* n = this;
    while (n->parent_) n = n->parent_;
    return n;
}

// Leaves the node in neither a child list nor the root list, so the caller must place it. Only the
// epoch is bumped: the local matrix still holds, but world matrices below do not.
void Node::detachFromParent() {
    ++transformEpoch;
    if (parent_) {
        auto& sib = parent_->children_;
        sib.erase(std::remove(sib.begin(), sib.end(), this), sib.end());
        parent_ = nullptr;
    } else {
        Engine::get().removeRoot(this);
    }
}

void Node::setParent(Node* parent, bool worldPositionStays) {
    if (parent == parent_) return;
    // isChildOf starts at the parent and so is false for the node itself, hence the separate test.
    // A cycle would make every walk up the tree endless.
    if (parent == this || (parent && parent->isChildOf(this))) {
        Log::error("Node::setParent: \"" + name_ + "\" cannot become a child of its own subtree");
        return;
    }
    // World values must be read before detaching, while the old ancestors are still linked.
    Vec3 wpos = position(), wscale = lossyScale();
    float wrot = rotationZ();
    detachFromParent();
    parent_ = parent;
    if (parent)
        parent->children_.push_back(this);
    else
        Engine::get().setRootIndex(this, 1 << 30);
    if (worldPositionStays) {
        Vec3 ps = parent ? parent->lossyScale() : Vec3{1, 1, 1};
        // Under a parent whose scale is zero on an axis, the world scale is kept as the local one.
        // Otherwise a world scale of 2 under a parent of 4 becomes 0.5.
        auto safeDiv = [](float a, float b) { return std::fabs(b) < 1e-12f ? a : a / b; };
        localScale_ = {safeDiv(wscale.x, ps.x), safeDiv(wscale.y, ps.y), safeDiv(wscale.z, ps.z)};
        localRotationZ_ = wrot - (parent ? parent->rotationZ() : 0.f);
        localPosition_ = parent ? parent->worldToLocal(wpos) : wpos;
    }
    // The fields above were written without their setters, so the cached matrices are invalidated
    // here, before refreshActive runs callbacks that may read them.
    touchTransform();
    refreshActive(parent ? parent->activeInHierarchy_ : true);
}

int Node::siblingIndex() const {
    const auto& list = parent_ ? parent_->children_ : Engine::get().roots();
    auto it = std::find(list.begin(), list.end(), this);
    return it == list.end() ? 0 : static_cast<int>(it - list.begin());
}

void Node::setSiblingIndex(int index) {
    if (!parent_) {
        Engine::get().setRootIndex(this, index);
        return;
    }
    auto& sib = parent_->children_;
    sib.erase(std::remove(sib.begin(), sib.end(), this), sib.end());
    // Clamped after the removal, so index is the final position: moving A to 1 in A, B, C gives B,
    // A, C, and a huge index means last.
    index = std::clamp(index, 0, static_cast<int>(sib.size()));
    sib.insert(sib.begin() + index, this);
    // The order does not affect the matrix, but caches keyed on transformVersion must notice the
    // move.
    touchTransform();
}

Node* Node::find(std::string_view path) const {
    if (path.empty()) return const_cast<Node*>(this);
    return followPath(this, path, false);
}

Node* Node::findInScene(std::string_view path) {
    if (path.empty()) return nullptr;
    if (path.front() == '/') path.remove_prefix(1);
    std::string_view rest;
    const std::string_view first = firstSegment(path, rest);
    // The first pass lets a match that starts at a root win over a deeper one; the second starts
    // the path at any active node.
    for (Node* r : Engine::get().roots())
        if (r->activeInHierarchy_ && r->name_ == first)
            if (Node* hit = followPath(r, rest, true)) return hit;
    for (Node* r : Engine::get().roots())
        if (Node* hit = searchDepthFirst(r, first, rest)) return hit;
    return nullptr;
}

std::vector<Node*> Node::findAllWithTag(std::string_view tag) {
    std::vector<Node*> out;
    std::function<void(Node*)> walk = [&](Node* n) {
        if (!n->activeInHierarchy_) return;
        if (n->tag_ == tag) out.push_back(n);
        for (Node* ch : n->children_) walk(ch);
    };
    for (Node* r : Engine::get().roots()) walk(r);
    return out;
}

// The version covers this node's own local matrix; the epoch covers all world matrices, because
// those of descendants change too.
void Node::touchTransform() {
    ++transformVersion_;
    ++transformEpoch;
}

void Node::setLocalPosition(Vec3 p) {
    localPosition_ = p;
    touchTransform();
}
void Node::setLocalScale(Vec3 s) {
    localScale_ = s;
    touchTransform();
}
void Node::setLocalRotationZ(float degrees) {
    localRotationZ_ = degrees;
    touchTransform();
}

Vec3 Node::position() const {
    Vec2 p = parent_ ? worldAffine(parent_).apply(localPosition_.xy()) : localPosition_.xy();
    return {p.x, p.y, world().z};
}

void Node::setPosition(Vec3 world) {
    Vec3 local = parent_ ? parent_->worldToLocal(world) : world;
    setLocalPosition(local);
}

float Node::rotationZ() const {
    float r = 0;
    for (const Node* n = this; n; n = n->parent_) r += n->localRotationZ_;
    return r;
}

void Node::setRotationZ(float degrees) {
    setLocalRotationZ(degrees - (parent_ ? parent_->rotationZ() : 0.f));
}

const std::array<float, 6>& Node::localMatrix() const {
    if (localMatrixVersion_ != transformVersion_) {
        float rad = localRotationZ_ * kDeg2Rad;
        float cs = std::cos(rad), sn = std::sin(rad);
        Vec3 s = localScale_, p = localPosition_;
        // Scales, then rotates, then translates: at 90 degrees with scale 2, the point (1, 0)
        // lands at about (0, 2) plus the position.
        localMatrix_ = {cs * s.x, sn * s.x, -sn * s.y, cs * s.y, p.x, p.y};
        localMatrixVersion_ = transformVersion_;
    }
    return localMatrix_;
}

// Multiplies the scales per axis and leaves rotation out, so a child turned 90 degrees under a
// parent scaled (2, 1) still reports (2, 1).
Vec3 Node::lossyScale() const {
    Vec3 s{1, 1, 1};
    for (const Node* n = this; n; n = n->parent_) s = scaleEach(s, n->localScale_);
    return s;
}

const std::array<float, 6>& Node::worldMatrix() const {
    return world().matrix;
}

Vec3 Node::localToWorld(Vec3 local) const {
    Vec2 p = worldAffine(this).apply(local.xy());
    return {p.x, p.y, local.z + world().z};
}

void Node::localToWorld(std::span<Vec3> points) const {
    const Affine w = worldAffine(this);
    const float z = world().z;
    for (Vec3& local : points) {
        Vec2 p = w.apply(local.xy());
        local = {p.x, p.y, local.z + z};
    }
}

Vec3 Node::worldToLocal(Vec3 world) const {
    Vec2 p = worldAffine(this).inverse().apply(world.xy());
    return {p.x, p.y, world.z - this->world().z};
}

void Node::attach(std::unique_ptr<Component> c) {
    Component* raw = c.get();
    raw->node_ = this;
    // Typed lookups test kinds_ first, so a component whose bits were missing here would never be
    // found. Registration comes last, once the node already lists the component.
    kinds_ |= raw->kinds();
    ++componentsVersion_;
    components_.push_back(std::move(c));
    Engine::get().registerComponent(raw);
}

Component* Node::addComponentByType(std::string_view typeName) {
    return Registry::create(typeName, *this);
}

// Rebuilt from nothing because several components may share a bit, so a leaving component's bits
// cannot simply be cleared.
void Node::refreshKinds() {
    ++componentsVersion_;
    kinds_ = 0;
    for (auto& c : components_) kinds_ |= c->kinds();
}

bool Node::isGone(const Component* c) {
    return c->destroyed_;
}

void Node::destroy(float delaySeconds) {
    Engine::get().requestDestroy(this, delaySeconds);
}

void Node::dontDestroyOnLoad() {
    // The mark goes on the root even when called on a descendant, whose own survivesSceneLoad
    // stays unchanged.
    Node* r = root();
    r->dontDestroyOnLoad_ = true;
}

}  // namespace engine

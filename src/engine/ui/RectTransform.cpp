/*
 * Works out the size and place of a user-interface rectangle from its anchors and its parent's
 * rectangle, and converts points between screen, world and local space. Sizes are pulled up the
 * tree: computeSize asks for the parent's rect, which asks for its size, until a root canvas or a
 * node without a parent rectangle ends the chain. A frozen layout keeps each size after its first
 * use. Positions go the other way, through syncUnder, which needs the parent to be synced first
 * when a walk goes down the tree.
 */
#include "engine/ui/RectTransform.h"

#include <cmath>

#include "engine/scene/Screen.h"
#include "engine/template/Registry.h"
#include "engine/ui/Canvas.h"

namespace engine {

namespace {

// The determinant of a node's local-to-world map (rotations keep areas, scales multiply them).
float worldDeterminant(const Node* n) {
    float det = 1;
    for (const Node* p = n; p; p = p->parent()) det *= p->localScale().x * p->localScale().y;
    return det;
}

bool invertible(const Node* n) {
    float det = worldDeterminant(n);
    // The finiteness test turns away infinite and NaN products, and the threshold turns away a
    // zero or nearly zero scale on this node or an ancestor.
    return std::isfinite(det) && std::fabs(det) > 1e-12f;
}

// The frozen layout in force (0: none) and the number of the last one.
uint64_t frozenLayout = 0, lastFrozenLayout = 0;
int frozenDepth = 0;

}  // namespace

RectTransform::FrozenLayout::FrozenLayout() {
    // A new number makes every size kept under an earlier scope stale at once, with no need to
    // visit the transforms. Numbers start at 1, so 0 can mean "none" both here and in a FrozenSize
    // that was never filled.
    if (frozenDepth++ == 0) frozenLayout = ++lastFrozenLayout;
}

RectTransform::FrozenLayout::~FrozenLayout() {
    if (--frozenDepth == 0) frozenLayout = 0;
}

template <>
struct FieldTraits<RectTransform::PendingPosition> {
    static constexpr bool isReference = false;
    static bool set(RectTransform::PendingPosition& v, std::string_view t, FieldResolver& r,
                    std::string* e) {
        if (!FieldTraits<Vec2>::set(v.value, t, r, e)) return false;
        // Raised only after the value has parsed, so a bad text leaves no pending position behind.
        v.set = true;
        return true;
    }
    static void remap(RectTransform::PendingPosition&, RemapFnRef) {}
};

static Registrar<RectTransform> reg("RectTransform", [](auto& t) {
    t.field("anchorMin", &RectTransform::anchorMin);
    t.field("anchorMax", &RectTransform::anchorMax);
    t.field("pivot", &RectTransform::pivot);
    t.field("sizeDelta", &RectTransform::sizeDelta);
    t.field("anchoredPosition", &RectTransform::anchoredPositionField);
});

RectTransform* RectTransform::of(const Node* n) {
    return n ? n->getComponent<RectTransform>() : nullptr;
}

RectTransform* RectTransform::parentRectTransform() const {
    Node* p = node()->parent();
    return p ? p->getComponent<RectTransform>() : nullptr;
}

Rect RectTransform::parentRect() const {
    RectTransform* p = parentRectTransform();
    return p ? p->rect() : Rect{};
}

Vec2 RectTransform::size() const {
    if (frozenLayout == 0) return computeSize();
    FrozenSize& f = frozen_.value;
    if (f.in != frozenLayout) {
        f.size = computeSize();
        f.in = frozenLayout;
    }
    return f.size;
}

// The size of a root canvas outside world space comes from the screen, so its anchors and
// sizeDelta have no effect on it. Elsewhere the anchors claim a share of the parent and sizeDelta
// is added: in a parent 800 wide, anchors 0.25 and 0.75 with a sizeDelta of 20 give 400 + 20 =
// 420.
Vec2 RectTransform::computeSize() const {
    if (const Canvas* c = node()->getComponent<Canvas>();
        c && c->isRootCanvas() && c->renderMode != RenderMode::WorldSpace)
        return Screen::canvasSize();
    Rect pr = parentRect();
    Vec2 span = anchorMax - anchorMin;
    return {pr.w * span.x + sizeDelta.x, pr.h * span.y + sizeDelta.y};
}

Rect RectTransform::rect() const {
    Vec2 s = size();
    return {-pivot.x * s.x, -pivot.y * s.y, s.x, s.y};
}

// The inverse of the anchored case in computeSize: a width of 300 with those same anchors stores
// 300 - 400 = -100.
void RectTransform::setSize(Vec2 s) {
    Rect pr = parentRect();
    Vec2 span = anchorMax - anchorMin;
    sizeDelta = {s.x - pr.w * span.x, s.y - pr.h * span.y};
}

Vec2 RectTransform::anchorReference() const {
    return anchorReference(parentRect());
}

Vec2 RectTransform::anchorReference(const Rect& pr) const {
    Vec2 lo{pr.x + anchorMin.x * pr.w, pr.y + anchorMin.y * pr.h};
    Vec2 hi{pr.x + anchorMax.x * pr.w, pr.y + anchorMax.y * pr.h};
    // The pivot picks the point between the two anchors: with anchors at -400 and 400, a pivot of
    // 0.25 gives -200.
    return {lerp(lo.x, hi.x, pivot.x), lerp(lo.y, hi.y, pivot.y)};
}

void RectTransform::sync() {
    syncUnder(parentRectTransform());
}

void RectTransform::syncUnder(const RectTransform* parent) {
    Vec2 ref = anchorReference(parent ? parent->rect() : Rect{});
    Vec3 lp = node()->localPosition();
    bool apply = false;
    // The order of the cases decides which side wins. A pending position beats the node's own; a
    // moved node beats a changed reference; only an unmoved node follows the reference. With a
    // reference of 10 and an anchored position of 5 the node is at 15. If the reference becomes
    // 30, the node goes to 35; had it also been moved to 50, it would stay there and the anchored
    // position would become 20.
    if (anchoredPositionField.set) {
        anchoredPositionField.set = false;
        anchored_ = anchoredPositionField.value;
        apply = true;
    } else if (!synced_ || lp.xy() != lastLocal_) {
        anchored_ = lp.xy() - ref;  // the node was moved: its position is the truth
    } else if (ref != lastRef_) {
        apply = true;  // the parent or the anchors changed: the anchored position is kept
    }
    if (apply) {
        Vec2 p = ref + anchored_;
        node()->setLocalPosition({p.x, p.y, lp.z});
    }
    lastRef_ = ref;
    // Read back from the node, so that the exact comparison at the next sync is with what the node
    // holds, and our own write does not count as a move.
    lastLocal_ = node()->localPosition().xy();
    synced_ = true;
}

Vec2 RectTransform::anchoredPosition() {
    sync();
    return anchored_;
}

void RectTransform::setAnchoredPosition(Vec2 p) {
    // Takes the pending route so that this value also wins over a node position changed since the
    // last sync.
    anchoredPositionField = {p, true};
    sync();
}

std::array<Vec3, 4> RectTransform::localCorners() const {
    Rect r = rect();
    return {Vec3{r.x, r.y, 0}, Vec3{r.x, r.y + r.h, 0}, Vec3{r.x + r.w, r.y + r.h, 0},
            Vec3{r.x + r.w, r.y, 0}};
}

std::array<Vec3, 4> RectTransform::worldCorners() const {
    auto c = localCorners();
    node()->localToWorld(c);
    return c;
}

Vec2 worldToScreenPoint(Vec3 world) {
    return Screen::worldToScreen(world.xy());
}

bool screenPointToWorldPointInRectangle(const RectTransform* rect, Vec2 screen, Vec3& out) {
    // Tested before out is written, which keeps it untouched on failure.
    if (!rect || !rect->node() || !invertible(rect->node())) return false;
    Vec2 w = Screen::screenToWorld(screen);
    out = {w.x, w.y, rect->node()->position().z};
    return true;
}

bool screenPointToLocalPointInRectangle(const RectTransform* rect, Vec2 screen, Vec2& out) {
    Vec3 world;
    if (!screenPointToWorldPointInRectangle(rect, screen, world)) return false;
    out = rect->node()->worldToLocal(world).xy();
    return true;
}

bool rectangleContainsScreenPoint(const RectTransform* rect, Vec2 screen) {
    Vec2 local;
    return screenPointToLocalPointInRectangle(rect, screen, local) && rect->rect().contains(local);
}

}  // namespace engine

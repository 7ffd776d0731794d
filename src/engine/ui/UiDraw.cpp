#include "engine/ui/UiDraw.h"

#include <algorithm>

#include "engine/scene/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Mask.h"
#include "engine/ui/ScrollRect.h"

namespace engine {

namespace {

void prefetchNode(const Node* n) {
    const char* at = reinterpret_cast<const char*>(n);
    for (size_t line = 0; line < sizeof(Node); line += 64) __builtin_prefetch(at + line);
}

Canvas* batchCanvas(const Node* n) {
    return n->findComponent<Canvas>(
        [](const Canvas& c) { return c.enabled() && c.sortsOnItsOwn(); });
}

// What a walk of the scene notes on the way besides syncing the rectangles: the canvases that
// draw a batch of their own, and every node for visit.
struct SceneWalk {
    std::vector<Canvas*>* batches = nullptr;
    const std::function<void(Node*)>* visit = nullptr;
};

// Parents before children, each child given its parent's rectangle transform (the one it
// would look up).
void syncTree(Node* n, const RectTransform* parent, const SceneWalk& walk) {
    if (!n->activeInHierarchy()) return;
    RectTransform* rt = RectTransform::of(n);
    if (rt) rt->syncUnder(parent);
    if (walk.batches)
        if (Canvas* c = batchCanvas(n)) walk.batches->push_back(c);
    if (walk.visit) (*walk.visit)(n);
    // The frame's drawing streams pixels through the caches: ask for the children all at once
    // rather than one miss after another.
    for (Node* ch : n->children()) prefetchNode(ch);
    for (Node* ch : n->children()) syncTree(ch, rt, walk);
}

Rect boundsOf(const std::array<Vec3, 4>& c) {
    float x0 = c[0].x, x1 = c[0].x, y0 = c[0].y, y1 = c[0].y;
    for (const Vec3& q : c) {
        x0 = std::min(x0, q.x), x1 = std::max(x1, q.x);
        y0 = std::min(y0, q.y), y1 = std::max(y1, q.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

Rect intersect(Rect a, Rect b) {
    float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    float x1 = std::min(a.x + a.w, b.x + b.w), y1 = std::min(a.y + a.h, b.y + b.h);
    return {x0, y0, std::max(0.f, x1 - x0), std::max(0.f, y1 - y0)};
}

// A scroll view clips its content to the viewport even without a mask there.
bool scrollClip(const ScrollRect& s, const Node* owner, const Node* n, Rect& r) {
    if (!s.enabled()) return false;
    const Node* view = s.viewport ? s.viewport->node() : owner;
    if (view != n && !n->isChildOf(view)) return false;
    RectTransform* rt = RectTransform::of(view);
    if (!rt) return false;
    r = boundsOf(rt->worldCorners());
    return true;
}

// The masks and scroll viewports above n, up to the node of its batch's canvas. Drawing and
// hit testing both go by this, so what is clipped away also takes no touches.
void clipFor(const Node* n, const Node* batchRoot, DrawItem& item) {
    constexpr uint32_t kClips = Mask::kKind | RectMask2D::kKind | ScrollRect::kKind;
    for (const Node* p = n->parent(); p; p = p->parent()) {
        if (p->hasKind(kClips))
            for (auto& c : p->components()) {
                Rect r;
                if (c->isKind(Mask::kKind) && c->enabled())
                    r = static_cast<const Mask&>(*c).clipRect();
                else if (c->isKind(RectMask2D::kKind) && c->enabled())
                    r = static_cast<const RectMask2D&>(*c).clipRect();
                else if (!c->isKind(ScrollRect::kKind) ||
                         !scrollClip(static_cast<const ScrollRect&>(*c), p, n, r))
                    continue;
                item.clip = item.clipped ? intersect(item.clip, r) : r;
                item.clipped = true;
            }
        if (p == batchRoot) break;
    }
}

void emit(Node* n, Canvas* canvas, int order, std::vector<DrawItem>& out) {
    n->forEachComponent<Graphic>([&](Graphic& graphic) {
        Graphic* g = &graphic;
        if (!g->enabled()) return;
        DrawItem item;
        item.node = n;
        item.graphic = g;
        item.canvas = canvas;
        item.sortingOrder = order;
        if (RectTransform* rt = g->rectTransform()) item.corners = rt->worldCorners();
        item.groupAlpha = CanvasGroup::groupAlpha(n);
        item.color = g->color;
        item.color.a *= item.groupAlpha;
        item.grey = g->grey;
        if (Mask* m = n->getComponent<Mask>(); m && m->enabled() && !m->showMaskGraphic)
            item.visible = false;
        clipFor(n, canvas->node(), item);
        out.push_back(item);
    });
}

void walk(Node* n, Canvas* canvas, int order, bool batchRoot, std::vector<DrawItem>& out) {
    if (!n->activeInHierarchy()) return;
    if (!batchRoot && batchCanvas(n)) return;  // drawn in its own batch
    emit(n, canvas, order, out);
    for (Node* ch : n->children()) walk(ch, canvas, order, false, out);
}

}  // namespace

void UiDraw::syncRects() {
    for (Node* root : Engine::get().roots()) syncTree(root, nullptr, {});
}

void UiDraw::collect(std::vector<DrawItem>& out) {
    collect(out, {});
}

void UiDraw::collect(std::vector<DrawItem>& out, const std::function<void(Node*)>& visit) {
    out.clear();
    // Kept from frame to frame, so that a steady frame allocates nothing.
    struct Batch {
        int order;
        size_t sceneIndex;  // ties keep scene order
        Canvas* canvas;
    };
    static std::vector<Canvas*> batches;
    static std::vector<Batch> sorted;
    batches.clear();
    sorted.clear();
    // One walk syncs every rectangle, parents first, and finds the batches.
    const SceneWalk scene{&batches, visit ? &visit : nullptr};
    for (Node* root : Engine::get().roots()) syncTree(root, nullptr, scene);
    RectTransform::FrozenLayout frozen;  // positions are synced: nothing moves until the end
    for (size_t i = 0; i < batches.size(); ++i)
        sorted.push_back({batches[i]->effectiveSortingOrder(), i, batches[i]});
    std::sort(sorted.begin(), sorted.end(), [](const Batch& a, const Batch& b) {
        return a.order != b.order ? a.order < b.order : a.sceneIndex < b.sceneIndex;
    });
    for (const Batch& b : sorted) walk(b.canvas->node(), b.canvas, b.order, true, out);
}

std::vector<DrawItem> UiDraw::collect() {
    std::vector<DrawItem> out;
    collect(out);
    return out;
}

}  // namespace engine

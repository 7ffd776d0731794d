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

void syncTree(Node* n) {
    if (!n->activeInHierarchy()) return;
    if (RectTransform* rt = RectTransform::of(n)) rt->sync();
    for (Node* ch : n->children()) syncTree(ch);
}

Canvas* batchCanvas(const Node* n) {
    for (Canvas* c : n->getComponents<Canvas>())
        if (c->enabled() && c->sortsOnItsOwn()) return c;
    return nullptr;
}

void findBatches(Node* n, std::vector<Canvas*>& out) {
    if (!n->activeInHierarchy()) return;
    if (Canvas* c = batchCanvas(n)) out.push_back(c);
    for (Node* ch : n->children()) findBatches(ch, out);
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
    for (const Node* p = n->parent(); p; p = p->parent()) {
        for (auto& c : p->components()) {
            Rect r;
            if (auto* m = dynamic_cast<Mask*>(c.get()); m && m->enabled())
                r = m->clipRect();
            else if (auto* m2 = dynamic_cast<RectMask2D*>(c.get()); m2 && m2->enabled())
                r = m2->clipRect();
            else if (auto* s = dynamic_cast<ScrollRect*>(c.get()); !s || !scrollClip(*s, p, n, r))
                continue;
            item.clip = item.clipped ? intersect(item.clip, r) : r;
            item.clipped = true;
        }
        if (p == batchRoot) break;
    }
}

void emit(Node* n, Canvas* canvas, int order, std::vector<DrawItem>& out) {
    for (Graphic* g : n->getComponents<Graphic>()) {
        if (!g->enabled()) continue;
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
    }
}

void walk(Node* n, Canvas* canvas, int order, bool batchRoot, std::vector<DrawItem>& out) {
    if (!n->activeInHierarchy()) return;
    if (!batchRoot && batchCanvas(n)) return;  // drawn in its own batch
    emit(n, canvas, order, out);
    for (Node* ch : n->children()) walk(ch, canvas, order, false, out);
}

}  // namespace

void UiDraw::syncRects() {
    for (Node* root : Engine::get().roots()) syncTree(root);
}

void UiDraw::collect(std::vector<DrawItem>& out) {
    out.clear();
    syncRects();
    std::vector<Canvas*> batches;
    for (Node* root : Engine::get().roots()) findBatches(root, batches);
    std::vector<std::pair<int, Canvas*>> sorted;
    sorted.reserve(batches.size());
    for (Canvas* c : batches) sorted.push_back({c->effectiveSortingOrder(), c});
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    for (auto& [order, canvas] : sorted) walk(canvas->node(), canvas, order, true, out);
}

std::vector<DrawItem> UiDraw::collect() {
    std::vector<DrawItem> out;
    collect(out);
    return out;
}

}  // namespace engine

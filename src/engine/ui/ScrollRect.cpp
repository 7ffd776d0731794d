/*
 * Moves a content rectangle within a viewport as the pointer drags it, then lets it coast or
 * spring back after release. beginDrag records where the pointer and the content started, and drag
 * works out each position from those two starts. lateUpdate measures the velocity during a drag,
 * uses it up afterwards, and reports changes through onValueChanged. Edge limits, elastic pull and
 * normalized positions all rest on bounds, which gives both boxes in the viewport's local space.
 */
#include "engine/ui/ScrollRect.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/scene/Engine.h"
#include "engine/template/Registry.h"
#include "engine/template/TemplateEvents.h"
#include "engine/ui/EventSystem.h"

namespace engine {

std::span<const std::string_view> enumNames(MovementType) {
    static constexpr std::array<std::string_view, 3> names = {"Unrestricted", "Elastic", "Clamped"};
    return names;
}

static Registrar<ScrollRect> reg("ScrollRect", [](auto& t) {
    t.field("content", &ScrollRect::content);
    t.field("viewport", &ScrollRect::viewport);
    t.field("horizontal", &ScrollRect::horizontal);
    t.field("vertical", &ScrollRect::vertical);
    t.field("movementType", &ScrollRect::movementType);
    t.field("elasticity", &ScrollRect::elasticity);
    t.field("inertia", &ScrollRect::inertia);
    t.field("decelerationRate", &ScrollRect::decelerationRate);
});

[[maybe_unused]] static const bool events = [] {
    TemplateEvents::add(
        "ScrollRect", "onValueChanged",
        [](Component& c, std::function<void()> fn) {
            // Template callbacks take no arguments, so the position is dropped here.
            static_cast<ScrollRect&>(c).onValueChanged.add([fn](Vec2) { fn(); });
        },
        [](Component& c) { static_cast<ScrollRect&>(c).onValueChanged.clear(); });
    return true;
}();

namespace {

float& axisOf(Vec2& v, int axis) {
    return axis == 0 ? v.x : v.y;
}
float minOf(const Rect& r, int axis) {
    return axis == 0 ? r.x : r.y;
}
float sizeOf(const Rect& r, int axis) {
    return axis == 0 ? r.w : r.h;
}

// How far content pulled over its edge by overStretch appears to move.
float rubberDelta(float overStretch, float viewSize) {
    if (viewSize <= 0) return 0;
    float s = overStretch < 0 ? -1.f : 1.f;
    return (1 - 1 / (std::fabs(overStretch) * 0.55f / viewSize + 1)) * viewSize * s;
}

Rect boundsOf(const std::array<Vec3, 4>& pts) {
    float x0 = pts[0].x, x1 = pts[0].x, y0 = pts[0].y, y1 = pts[0].y;
    for (const Vec3& p : pts) {
        x0 = std::min(x0, p.x);
        x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y);
        y1 = std::max(y1, p.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

}  // namespace

// A critically damped spring step: decay approximates exp(-x), which keeps the motion stable at
// long frame times. velocity is the caller's to keep between calls, since each step starts from
// the one left by the last.
float smoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
    if (dt <= 0) return current;
    smoothTime = std::max(0.0001f, smoothTime);
    float omega = 2 / smoothTime;
    float x = omega * dt;
    float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = current - target;
    float temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * decay;
    float out = target + (change + temp) * decay;
    // Moving up, a result above the target is an overshoot; moving down, one at or below it.
    // Either way the motion ends exactly on the target.
    if ((target - current > 0) == (out > target)) {  // overshot
        out = target;
        velocity = 0;
    }
    return out;
}

void ScrollRect::awake() {
    if (!RectTransform::of(node())) node()->addComponent<RectTransform>();
    EventSystem::install();
}

// Without a viewport of its own to refer to, the scroll rectangle's node serves as the view.
RectTransform* ScrollRect::viewRect() const {
    if (RectTransform* v = viewport.get()) return v;
    return RectTransform::of(node());
}

void ScrollRect::bounds(Rect& view, Rect& cb) const {
    RectTransform* v = viewRect();
    RectTransform* c = content.get();
    view = v ? v->rect() : Rect{};
    if (!v || !c) {
        // With equal boxes nothing counts as hidden or out of place, so callers need no case for
        // missing content.
        cb = view;
        return;
    }
    std::array<Vec3, 4> pts = c->worldCorners();
    for (Vec3& p : pts) p = v->node()->worldToLocal(p);
    cb = boundsOf(pts);
    Vec2 pivot = c->pivot;
    // Content smaller than the view is widened to the view's size, shared out by its pivot, so the
    // box is never smaller than the view. With a view of 300, content of 100 and a pivot of 0.5,
    // the box starts 100 earlier and is 300 wide.
    if (cb.w < view.w) {
        float excess = view.w - cb.w;
        cb.x -= excess * pivot.x;
        cb.w = view.w;
    }
    if (cb.h < view.h) {
        float excess = view.h - cb.h;
        cb.y -= excess * pivot.y;
        cb.h = view.h;
    }
}

// Returns what must be added, after moving by delta, to bring the content's edge back to the
// view's. With a view from 0 to 100 and content from 0 to 300, a delta of 20 leaves a gap at the
// low edge and gives -20. The small tolerance keeps rounding errors from counting as a gap. Axes
// that do not scroll give 0.
Vec2 ScrollRect::calculateOffset(Vec2 delta) const {
    Vec2 offset;
    if (movementType == MovementType::Unrestricted) return offset;
    Rect view, cb;
    bounds(view, cb);
    for (int axis = 0; axis < 2; ++axis) {
        if (!(axis == 0 ? horizontal : vertical)) continue;
        float lo = minOf(cb, axis) + axisOf(delta, axis);
        float hi = lo + sizeOf(cb, axis);
        float vlo = minOf(view, axis), vhi = vlo + sizeOf(view, axis);
        if (lo > vlo + 1e-4f)
            axisOf(offset, axis) = vlo - lo;
        else if (hi < vhi - 1e-4f)
            axisOf(offset, axis) = vhi - hi;
    }
    return offset;
}

void ScrollRect::setContentPosition(Vec2 p) {
    RectTransform* c = content.get();
    if (!c) return;
    Vec2 cur = c->anchoredPosition();
    if (!horizontal) p.x = cur.x;
    if (!vertical) p.y = cur.y;
    if (p != cur) c->setAnchoredPosition(p);
}

Vec2 ScrollRect::normalizedPosition() {
    Rect view, cb;
    bounds(view, cb);
    Vec2 out;
    for (int axis = 0; axis < 2; ++axis) {
        float hidden = sizeOf(cb, axis) - sizeOf(view, axis);
        float rel = minOf(view, axis) - minOf(cb, axis);
        // With content of 300 starting at -50 in a view of 100 that starts at 0, 200 is hidden and
        // the result is 50 / 200 = 0.25. With nothing hidden there is no ratio to take, so the
        // result is just 0 or 1.
        axisOf(out, axis) = hidden <= 1e-4f ? (rel > 1e-4f ? 1.f : 0.f) : rel / hidden;
    }
    return out;
}

void ScrollRect::setAxisNormalized(int axis, float value) {
    RectTransform* c = content.get();
    if (!c) return;
    Rect view, cb;
    bounds(view, cb);
    float hidden = sizeOf(cb, axis) - sizeOf(view, axis);
    // The inverse of normalizedPosition: 0.25 with 200 hidden puts the content's low edge 50 below
    // the view's. The value is not clamped, and the horizontal and vertical switches are not
    // consulted here.
    float targetMin = minOf(view, axis) - value * hidden;
    Vec2 p = c->anchoredPosition();
    axisOf(p, axis) += targetMin - minOf(cb, axis);
    if (p != c->anchoredPosition()) c->setAnchoredPosition(p);
}

void ScrollRect::setNormalizedPosition(Vec2 p) {
    setAxisNormalized(0, p.x);
    setAxisNormalized(1, p.y);
}
void ScrollRect::setHorizontalNormalizedPosition(float x) {
    setAxisNormalized(0, x);
}
void ScrollRect::setVerticalNormalizedPosition(float y) {
    setAxisNormalized(1, y);
}

void ScrollRect::beginDrag(PointerEventData& e) {
    if (e.button != 0 || !isActiveAndEnabled() || !content) return;
    Vec2 local;
    if (!screenPointToLocalPointInRectangle(viewRect(), e.position, local)) return;
    // Measured in the view and not in the content, which moves under the pointer during the drag.
    pointerStart_ = local;
    contentStart_ = content->anchoredPosition();
    velocity_ = {};
    dragging_ = true;
    onBeginDrag.invoke(e);
}

void ScrollRect::drag(PointerEventData& e) {
    if (!dragging_ || e.button != 0 || !content) return;
    Vec2 local;
    if (!screenPointToLocalPointInRectangle(viewRect(), e.position, local)) return;
    // Counted from the start of the drag and not from the last event, so that edge corrections do
    // not add up from one event to the next.
    Vec2 position = contentStart_ + (local - pointerStart_);
    Vec2 offset = calculateOffset(position - content->anchoredPosition());
    // This puts the content right at the edge; the elastic case then gives part of the pull back.
    // In a view of 100, a drag 100 past the low edge has an offset of -100, and subtracting
    // rubberDelta's -35.5 leaves the content 35.5 beyond the edge.
    position += offset;
    if (movementType == MovementType::Elastic) {
        Rect view, cb;
        bounds(view, cb);
        if (offset.x != 0) position.x -= rubberDelta(offset.x, view.w);
        if (offset.y != 0) position.y -= rubberDelta(offset.y, view.h);
    }
    setContentPosition(position);
}

void ScrollRect::endDrag(PointerEventData& e) {
    if (!dragging_ || e.button != 0) return;
    // velocity_ is kept, for lateUpdate to coast on.
    dragging_ = false;
    onEndDrag.invoke(e);
}

void ScrollRect::onDisable() {
    // Drag events that still arrive after this are ignored, as drag and endDrag check the flag
    // first.
    dragging_ = false;
    velocity_ = {};
}

void ScrollRect::lateUpdate(float) {
    RectTransform* c = content.get();
    if (!c) return;
    float dt = Engine::get().unscaledDeltaTime();
    Vec2 position = c->anchoredPosition();
    if (!dragging_ && (velocity_ != Vec2{} || calculateOffset({}) != Vec2{})) {
        Vec2 offset = calculateOffset({});
        for (int axis = 0; axis < 2; ++axis) {
            float& v = axisOf(velocity_, axis);
            float& p = axisOf(position, axis);
            // The spring takes over the coasting velocity, so content that runs past its edge
            // slows down and returns without a jump.
            if (movementType == MovementType::Elastic && axisOf(offset, axis) != 0) {
                p = smoothDamp(p, p + axisOf(offset, axis), v, elasticity, dt);
                if (std::fabs(v) < 1) v = 0;
            } else if (inertia) {
                // decelerationRate is the share of velocity left after one second, whatever the
                // frame rate: 0.1 turns 1000 into 100. Speeds below 1 are cut to 0, as the decay
                // alone would not reach it.
                v *= std::pow(decelerationRate, dt);
                if (std::fabs(v) < 1) v = 0;
                p += v * dt;
            } else {
                v = 0;
            }
        }
        if (movementType == MovementType::Clamped)
            position += calculateOffset(position - c->anchoredPosition());
        setContentPosition(position);
    }
    // The blend evens out jerky pointer movement: a frame of 0.02 s takes a fifth of the fresh
    // velocity, and frames of 0.1 s or more take all of it. The test on dt guards the division.
    if (dragging_ && inertia && dt > 0) {
        Vec2 fresh = (c->anchoredPosition() - prevPosition_) / dt;
        velocity_ = lerp(velocity_, fresh, std::min(dt * 10, 1.f));
    }
    Rect view, cb;
    bounds(view, cb);
    // Read again, since setContentPosition may have moved the content or held an axis back.
    Vec2 now = c->anchoredPosition();
    // The first pass only records values, as there is nothing to compare with yet. What is stored
    // below was read before the listeners ran, so a listener that moves the content causes another
    // call in the next frame.
    if (hasPrev_ && (now != prevPosition_ || !(view == prevView_) || !(cb == prevContent_)))
        onValueChanged.invoke(normalizedPosition());
    prevPosition_ = now;
    prevView_ = view;
    prevContent_ = cb;
    hasPrev_ = true;
}

}  // namespace engine

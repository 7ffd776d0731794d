/*
 * Keeps a slider's value inside its range and turns it into anchors for the fill and the handle.
 * Both setters share one path that clamps, stores, moves the visuals and only then notifies, so a
 * listener sees the finished state. A value written straight to the field is clamped by the next
 * visual update, without a notification.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/template/Registry.h"
#include "engine/template/TemplateEvents.h"

namespace engine {

std::span<const std::string_view> enumNames(SliderDirection) {
    static constexpr std::array<std::string_view, 4> names = {"LeftToRight", "RightToLeft",
                                                              "BottomToTop", "TopToBottom"};
    return names;
}

static Registrar<Slider> reg("Slider", [](auto& t) {
    t.field("interactable", &Slider::interactable);
    t.field("value", &Slider::value);
    t.field("minValue", &Slider::minValue);
    t.field("maxValue", &Slider::maxValue);
    t.field("wholeNumbers", &Slider::wholeNumbers);
    t.field("direction", &Slider::direction);
    t.field("fillRect", &Slider::fillRect);
    t.field("handleRect", &Slider::handleRect);
});

[[maybe_unused]] static const bool events = [] {
    TemplateEvents::add(
        "Slider", "onValueChanged",
        [](Component& c, std::function<void()> fn) {
            static_cast<Slider&>(c).onValueChanged.add([fn](float) { fn(); });
        },
        [](Component& c) { static_cast<Slider&>(c).onValueChanged.clear(); });
    return true;
}();

float Slider::clampValue(float v) const {
    // The limits may come in either order; std::clamp needs the lower one first.
    float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
    // std::clamp would let NaN through, and NaN differs from itself, so each later set would count
    // as a change.
    if (!std::isfinite(v)) v = lo;
    v = std::clamp(v, lo, hi);
    return wholeNumbers ? std::round(v) : v;
}

void Slider::set(float v, bool notify) {
    v = clampValue(v);
    // Compared after clamping: setting 5 on a 0 to 1 slider already at 1 notifies nobody.
    bool changed = v != value;
    value = v;
    updateVisuals();
    if (changed && notify) onValueChanged.invoke(v);
}

void Slider::setValue(float v) {
    set(v, true);
}
void Slider::setValueWithoutNotify(float v) {
    set(v, false);
}

float Slider::normalizedValue() const {
    // An empty range would divide by zero.
    if (std::fabs(maxValue - minValue) < 1e-9f) return 0;
    // Reversed limits work because the signs cancel: minValue 10, maxValue 0 and value 4 give -6 /
    // -10 = 0.6.
    return std::clamp((clampValue(value) - minValue) / (maxValue - minValue), 0.f, 1.f);
}

void Slider::updateVisuals() {
    value = clampValue(value);
    float n = normalizedValue();
    bool reverse =
        direction == SliderDirection::RightToLeft || direction == SliderDirection::TopToBottom;
    bool vertical =
        direction == SliderDirection::BottomToTop || direction == SliderDirection::TopToBottom;
    auto axis = [vertical](Vec2& v) -> float& { return vertical ? v.y : v.x; };
    if (RectTransform* f = fillRect.get()) {
        Vec2 lo = f->anchorMin, hi = f->anchorMax;
        // For n = 0.25 the fill spans 0 to 0.25, or 0.75 to 1 when reversed; anchors on the other
        // axis are kept.
        axis(lo) = reverse ? 1 - n : 0;
        axis(hi) = reverse ? 1 : n;
        f->anchorMin = lo;
        f->anchorMax = hi;
    }
    if (RectTransform* h = handleRect.get()) {
        Vec2 lo = h->anchorMin, hi = h->anchorMax;
        axis(lo) = axis(hi) = reverse ? 1 - n : n;
        h->anchorMin = lo;
        h->anchorMax = hi;
    }
}

}  // namespace engine

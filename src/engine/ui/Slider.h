#pragma once

#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiTypes.h"

namespace engine {

enum class SliderDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };
std::span<const std::string_view> enumNames(SliderDirection);
template <>
struct FieldTraits<SliderDirection> : NamedEnumTraits<SliderDirection> {};

// A bar showing value between minValue and maxValue: the fill rectangle's anchors span the
// filled part of its parent, the handle's anchors sit at the value. It does not take touches.
class Slider : public Selectable {
  public:
    float value = 0;
    float minValue = 0;
    float maxValue = 1;
    bool wholeNumbers = false;
    SliderDirection direction = SliderDirection::LeftToRight;
    Ref<RectTransform> fillRect;
    Ref<RectTransform> handleRect;
    UiEvent<float> onValueChanged;

    void setValue(float v);  // clamped (and rounded for whole numbers); notifies on a change
    void setValueWithoutNotify(float v);
    float normalizedValue() const;
    void setNormalizedValue(float n) { setValue(lerp(minValue, maxValue, n)); }
    // Places the fill and the handle for the current value.
    void updateVisuals();

  protected:
    void start() override { updateVisuals(); }
    void lateUpdate(float) override { updateVisuals(); }

  private:
    float clampValue(float v) const;
    void set(float v, bool notify);
};

}  // namespace engine

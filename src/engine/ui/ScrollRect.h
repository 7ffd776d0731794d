#pragma once

#include "engine/ui/PointerEvents.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTypes.h"

namespace engine {

enum class MovementType { Unrestricted, Elastic, Clamped };
std::span<const std::string_view> enumNames(MovementType);
template <>
struct FieldTraits<MovementType> : NamedEnumTraits<MovementType> {};

// A scroll view: primary-button drags on it or anything inside it move content within the
// viewport (its own rectangle unless one is set). Elastic content springs back when pulled
// past its edges, with elasticity as the time constant; after a drag it keeps moving with its
// velocity decaying by decelerationRate per second. content's parent is expected to be the
// viewport (as templates build scroll views). normalizedPosition is 0 at the left / bottom end
// and 1 at the right / top end of the content.
class ScrollRect : public Component,
                   public BeginDragHandler,
                   public DragHandler,
                   public EndDragHandler {
  public:
    static constexpr uint32_t kKind = kKindScrollRect;
    using KindType = ScrollRect;
    ScrollRect() { addKinds(kKind); }
    Ref<RectTransform> content;
    Ref<RectTransform> viewport;
    bool horizontal = true;
    bool vertical = true;
    MovementType movementType = MovementType::Elastic;
    float elasticity = 0.1f;
    bool inertia = true;
    float decelerationRate = 0.135f;

    UiEvent<Vec2> onValueChanged;  // the normalized position, after it changed (late in a frame)
    UiEvent<const PointerEventData&> onBeginDrag;
    UiEvent<const PointerEventData&> onEndDrag;

    Vec2 normalizedPosition();
    void setNormalizedPosition(Vec2 p);
    float horizontalNormalizedPosition() { return normalizedPosition().x; }
    float verticalNormalizedPosition() { return normalizedPosition().y; }
    void setHorizontalNormalizedPosition(float x);
    void setVerticalNormalizedPosition(float y);
    Vec2 velocity() const { return velocity_; }
    void setVelocity(Vec2 v) { velocity_ = v; }
    void stopMovement() { velocity_ = {}; }
    bool isDragging() const { return dragging_; }

    void beginDrag(PointerEventData& e) override;
    void drag(PointerEventData& e) override;
    void endDrag(PointerEventData& e) override;

  protected:
    void awake() override;
    void onDisable() override;
    void lateUpdate(float dt) override;

  private:
    RectTransform* viewRect() const;
    // Content and view rectangles in the view's space (content grown to the view's size when
    // smaller, about its pivot).
    void bounds(Rect& view, Rect& contentBounds) const;
    Vec2 calculateOffset(Vec2 delta) const;
    void setContentPosition(Vec2 p);
    void setAxisNormalized(int axis, float value);

    bool dragging_ = false;
    Vec2 pointerStart_, contentStart_;
    Vec2 velocity_;
    Vec2 prevPosition_;
    Rect prevView_, prevContent_;
    bool hasPrev_ = false;
};

// Moves current towards target like a critically damped spring (smoothTime about the time to
// get there); velocity is carried between calls.
float smoothDamp(float current, float target, float& velocity, float smoothTime, float dt);

}  // namespace engine

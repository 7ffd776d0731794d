#pragma once

#include <string_view>

#include "core/GuideHighlightMask.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"

// The tutorial overlay: darkens everything but one target element, points at it and lets only
// touches inside the hole through once the hole has shrunk onto the target.
class GuidView : public engine::Component {
  public:
    // The lesson mask every tutorial copies over its screen.
    static constexpr const char* kTemplate = "Prefabs/TeachPanel2";

    engine::Ref<engine::Node> mArrow;  // pointer or ring; a ring named "animationCircle" jumps
    engine::Ref<engine::Text> mDescrib;
    engine::Ref<engine::Node> mTxtPanel;
    engine::Ref<engine::Node> mClip;  // the hole object
    engine::Ref<zub::UI::GuideHighlightMask> mMaskPanel;
    engine::Ref<engine::Node> mTarget;
    engine::Ref<engine::Canvas> m_Canvas;
    bool mUpdateclip = false;  // the hole's opening animation runs
    float delatTime = 0.5f;

    // mCanvas: a component on the canvas to place things in (the scene's "Canvas" when it has
    // no canvas). hastweener: the target is moving, so the hole is set without animation.
    void setTargetObject(engine::Node* obj, engine::Component* mCanvas, bool hastweener);
    // Runs the opening animation again on the stored target (it may have moved).
    void updateClip();
    void setTouchEnable(bool enable);
    void setMaskColor(engine::Color colour);
    void clipScaleEnd();
    void setTextPanelPos(engine::Vec2 pos);
    void setDescrib(std::string_view msg, float delay);
    void setArrowAnimation(std::string_view anima);

  protected:
    void awake() override;
    void start() override;
    void update(float dt) override;

  private:
    zub::UI::GuideHighlightMask* mask();
    engine::RectTransform* holeRect() const;
    // Steps shared with updateClip: hole onto the target, shrinking from thirty times its size.
    void startHoleScale(engine::Node* obj);
    // Steps shared with updateClip: arrow and hole to the target's centre in canvas space.
    void placeOnTarget(engine::Node* obj);
};

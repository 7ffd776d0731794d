#pragma once

#include "engine/scene/Object.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiMesh.h"

namespace zub::UI {

// The dark layer of a tutorial overlay: covers its rectangle except a rectangular hole (the
// rectangle of the hole object) and decides which touches it swallows.
class GuideHighlightMask : public engine::Image, public engine::RaycastFilter {
  public:
    engine::Ref<engine::RectTransform> mrectclip;  // the hole; none: no hole
    engine::Ref<engine::Canvas> canvas;            // positions are converted through it
    bool mNeedUpdate = false;                      // rebuild every frame; stays set
    bool disTouch = false;                         // swallow every touch, the hole included

    // With update the mesh keeps following the hole every frame from now on.
    void setClip(engine::RectTransform* rectclip, bool update);
    void setUpdateClip() { mNeedUpdate = true; }

    // True: the mask takes the touch; false: it reaches whatever lies below.
    bool IsRaycastLocationValid(engine::Vec2 screenPoint) const;
    bool isRaycastLocationValid(engine::Vec2 screenPoint) override {
        return IsRaycastLocationValid(screenPoint);
    }

  protected:
    void start() override;
    void update(float dt) override;
    void populateMesh(engine::UiMesh& mesh) override;

  private:
    void fullRectangle(engine::UiMesh& mesh, engine::Color c) const;
    bool canvasPoint(engine::Vec3 world, engine::Vec2& out) const;
    engine::UiMesh lastMesh_;
};

}  // namespace zub::UI

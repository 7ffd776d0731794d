#pragma once

#include <array>

#include "engine/base/Math.h"
#include "engine/scene/Component.h"

namespace engine {
class Button;
class Image;
class Node;
class ScrollRect;
struct PointerEventData;
}  // namespace engine

// A horizontal scroll view of two pages that snaps to the page the player dragged towards,
// with page marks and a close button that plays the window out.
class ScrollPageUtils : public engine::Component {
  public:
    engine::Ref<engine::Node> mRoot;
    engine::Ref<engine::ScrollRect> mScroll;
    engine::Ref<engine::Node> mPageMark;
    engine::Ref<engine::Button> mCloseBtn;
    std::array<float, 2> mPos{0, 1};
    engine::Vec2 initPos{};
    float mTargetPos = 0;
    bool mIsDrag = false;
    int mPageIdx = 0;

    void OnBeginDrag();
    void OnEndDrag();
    void close();

  protected:
    void start() override;
    void update(float dt) override;

  private:
    void colourMarks();
};

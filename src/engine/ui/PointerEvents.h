#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Node.h"

namespace engine {

// One pointer gesture as the event system sees it. Positions are screen pixels.
struct PointerEventData {
    int button = 0;
    Vec2 position;
    Vec2 pressPosition;
    Vec2 delta;             // movement since the previous event
    NodeRef pressTarget;    // the graphic's node hit at the press
    NodeRef currentTarget;  // the graphic's node under the pointer now
    bool dragging = false;
    bool eligibleForClick = false;
};

// Interfaces a component implements to receive pointer events. The event system looks for the
// nearest node, from the hit graphic upwards, with an active, enabled component of that kind,
// and calls every such component on that node.
class PointerDownHandler {
  public:
    virtual ~PointerDownHandler() = default;
    virtual void pointerDown(PointerEventData& e) = 0;
};
class PointerUpHandler {
  public:
    virtual ~PointerUpHandler() = default;
    virtual void pointerUp(PointerEventData& e) = 0;
};
// Released over the same handler it was pressed on, without a drag in between.
class PointerClickHandler {
  public:
    virtual ~PointerClickHandler() = default;
    virtual void pointerClick(PointerEventData& e) = 0;
};
class BeginDragHandler {
  public:
    virtual ~BeginDragHandler() = default;
    virtual void beginDrag(PointerEventData& e) = 0;
};
class DragHandler {
  public:
    virtual ~DragHandler() = default;
    virtual void drag(PointerEventData& e) = 0;
};
class EndDragHandler {
  public:
    virtual ~EndDragHandler() = default;
    virtual void endDrag(PointerEventData& e) = 0;
};

}  // namespace engine

#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/UiTypes.h"

namespace engine {

enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace };
std::span<const std::string_view> enumNames(RenderMode);
template <>
struct FieldTraits<RenderMode> : NamedEnumTraits<RenderMode> {};

// The root of a drawn user interface. A root canvas (no canvas above it) covers the screen:
// its rectangle is the screen in canvas units, whatever its size fields say (except in world
// space). Canvases draw in sortingOrder; a nested canvas draws with its parent's unless it
// overrides the sorting. Every render mode maps world to screen the same way here, so a
// "camera" canvas behaves like an overlay one.
class Canvas : public Component {
  public:
    static constexpr uint32_t kKind = kKindCanvas;
    using KindType = Canvas;
    Canvas() { addKinds(kKind); }
    int sortingOrder = 0;
    bool overrideSorting = false;
    RenderMode renderMode = RenderMode::ScreenSpaceOverlay;

    // The nearest active, enabled canvas above this one (nullptr for a root canvas).
    Canvas* parentCanvas() const;
    bool isRootCanvas() const { return parentCanvas() == nullptr; }
    Canvas* rootCanvas();
    // A root canvas or one that overrides the sorting starts its own draw batch.
    bool sortsOnItsOwn() const { return isRootCanvas() || overrideSorting; }
    // The sorting order its batch draws with.
    int effectiveSortingOrder() const;
    // Pixels per canvas unit.
    float scaleFactor() const;
    bool hasCamera() const { return renderMode == RenderMode::ScreenSpaceCamera; }

    // The canvas that draws n (the nearest active, enabled one at or above it), or nullptr.
    static Canvas* of(const Node* n);

  protected:
    // Gives the node a rectangle and starts the event system (an interface can be touched).
    void awake() override;
};

}  // namespace engine

#pragma once

#include <cstdint>
#include <string_view>

#include "engine/base/Math.h"

namespace engine {

class Component;
class Node;
struct DrawItem;
struct Letterbox;

// Everything a frame shows, folded into one number: the output's layout, then every graphic
// (its placement, mesh, picture or glyphs, clip and fade) and every skeleton and effect in draw
// order. Two frames with the same signature draw the same pixels, so the renderer may keep the
// last one instead. Nothing has to announce a change: fields written directly count as well.
class FrameSignature {
  public:
    void addOutput(const Letterbox& viewport, int outputW, int outputH);
    // A graphic to draw (builds its mesh, as drawing it would).
    void addItem(const DrawItem& item);
    // Whether a skeleton or particle effect draws anything (one that does not adds nothing).
    static bool draws(const Component& component);
    // A skeleton or particle effect, drawn before the draw item numbered before.
    void addExtra(Component& component, size_t before);
    uint64_t value() const { return h_; }

  private:
    void add(uint64_t word);
    void add(float v);
    void add(Vec3 v) { add(v.x), add(v.y), add(v.z); }
    void add(Color c) { add(c.r), add(c.g), add(c.b), add(c.a); }
    void add(std::string_view s);
    void addBytes(const void* data, size_t size);
    void addPlacement(const Node& node);  // where the node's local space lands in the world

    uint64_t h_ = 0x9e3779b97f4a7c15ull;
};

}  // namespace engine

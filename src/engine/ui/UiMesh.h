#pragma once

#include <vector>

#include "engine/base/Math.h"

namespace engine {

struct UiVertex {
    Vec3 position;  // in the graphic's local space
    Color color;
    Vec2 uv;  // 0..1 over the sprite
    constexpr bool operator==(const UiVertex&) const = default;
};

// Vertices and triangles (three indices each) of one graphic.
struct UiMesh {
    std::vector<UiVertex> vertices;
    std::vector<int> indices;

    void clear() {
        vertices.clear();
        indices.clear();
    }
    bool empty() const { return vertices.empty(); }
    int addVertex(const UiVertex& v) {
        vertices.push_back(v);
        return static_cast<int>(vertices.size()) - 1;
    }
    void addTriangle(int a, int b, int c) { indices.insert(indices.end(), {a, b, c}); }
    // Four vertices as the triangles (0, 1, 2) and (2, 3, 0).
    void addQuad(const UiVertex& v0, const UiVertex& v1, const UiVertex& v2, const UiVertex& v3) {
        int b = addVertex(v0);
        addVertex(v1);
        addVertex(v2);
        addVertex(v3);
        addTriangle(b, b + 1, b + 2);
        addTriangle(b + 2, b + 3, b);
    }
    // One vertex per index: a quad gives quad vertices 0, 1, 2, 2, 3, 0.
    std::vector<UiVertex> stream() const {
        std::vector<UiVertex> out;
        out.reserve(indices.size());
        for (int i : indices) out.push_back(vertices[static_cast<size_t>(i)]);
        return out;
    }
    bool operator==(const UiMesh&) const = default;
};

// A component beside a graphic that changes its mesh after the graphic built it (text effects).
class MeshModifier {
  public:
    virtual ~MeshModifier() = default;
    virtual void modifyMesh(UiMesh& mesh) = 0;
};

// A component that decides whether a touch at a screen point may hit its node's graphics (and
// those below the node): false lets the touch through to whatever lies underneath.
class RaycastFilter {
  public:
    virtual ~RaycastFilter() = default;
    virtual bool isRaycastLocationValid(Vec2 screenPoint) = 0;
};

}  // namespace engine

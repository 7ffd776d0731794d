/*
 * Draws a dark layer with a rectangular gap and decides which touches the layer takes. setClip()
 * names the hole and requests a rebuild; populateMesh() then converts the layer and the hole to
 * canvas coordinates and builds four strips around the gap. Once mNeedUpdate is set, update()
 * requests a rebuild on each frame, which lets the gap follow a moving or shrinking hole. The last
 * mesh is kept for frames in which the conversion fails.
 */
#include "core/GuideHighlightMask.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Node.h"
#include "engine/template/Registry.h"

namespace zub::UI {

using engine::Color;
using engine::UiMesh;
using engine::UiVertex;
using engine::Vec2;
using engine::Vec3;

// The image's own fields are listed here: the base type may not be registered yet when this
// registration runs.
static engine::Registrar<GuideHighlightMask> reg("GuideHighlightMask", [](auto& t) {
    t.field("color", &GuideHighlightMask::color);
    t.field("raycastTarget", &GuideHighlightMask::raycastTarget);
    t.field("grey", &GuideHighlightMask::grey);
    t.field("sprite", &GuideHighlightMask::sprite);
    t.field("mrectclip", &GuideHighlightMask::mrectclip);
    t.field("disTouch", &GuideHighlightMask::disTouch);
});

namespace {

engine::Canvas* sceneCanvas() {
    engine::Node* n = engine::Node::findInScene("Canvas");
    return n ? n->getComponent<engine::Canvas>() : nullptr;
}

// Vertex colours are 8-bit: clamp, scale and round half to even.
float channel8(float v) {
    // For example 0.5 becomes 127.5, rounds to the even 128 and returns as 128 / 255, about 0.502.
    return std::nearbyint(std::clamp(v, 0.f, 1.f) * 255.f) / 255.f;
}
Color color8(Color c) {
    return {channel8(c.r), channel8(c.g), channel8(c.b), channel8(c.a)};
}

}  // namespace

void GuideHighlightMask::start() {
    canvas = sceneCanvas();
}

void GuideHighlightMask::update(float) {
    if (mNeedUpdate) setVerticesDirty();
}

void GuideHighlightMask::setClip(engine::RectTransform* rectclip, bool update) {
    mrectclip = rectclip;
    // Only ever switches the flag on: a later call with update false does not stop the rebuilding.
    if (update) mNeedUpdate = true;
    setVerticesDirty();
}

bool GuideHighlightMask::IsRaycastLocationValid(Vec2 screenPoint) const {
    if (disTouch) return true;
    if (engine::RectTransform* hole = mrectclip.get())
        return !engine::rectangleContainsScreenPoint(hole, screenPoint);
    // With no hole and disTouch clear, touches pass through everywhere although the layer is drawn
    // in full.
    return false;
}

bool GuideHighlightMask::canvasPoint(Vec3 world, Vec2& out) const {
    engine::Canvas* c = canvas.get();
    engine::RectTransform* area = c ? engine::RectTransform::of(c->node()) : nullptr;
    return engine::screenPointToLocalPointInRectangle(area, engine::worldToScreenPoint(world), out);
}

void GuideHighlightMask::fullRectangle(UiMesh& mesh, Color c) const {
    engine::Vec2 s = rectTransform() ? rectTransform()->size() : Vec2{};
    float w = s.x / 2, h = s.y / 2;
    // Centred on the layer's own origin; unlike the path with a hole, the node's position is not
    // added.
    mesh.addQuad({{-w, h, 0}, c, {}}, {{w, h, 0}, c, {}}, {{w, -h, 0}, c, {}},
                 {{-w, -h, 0}, c, {}});
}

// The mesh is laid out in the canvas's coordinates: the overlay sits at the canvas's origin.
void GuideHighlightMask::populateMesh(UiMesh& mesh) {
    Color c = color8(color);
    engine::RectTransform* hole = mrectclip.get();
    if (!hole || !canvas) {
        // Looks for the canvas again, so a mask built before the canvas was there draws in full
        // now and can cut its hole at the next rebuild.
        canvas = sceneCanvas();
        fullRectangle(mesh, c);
        lastMesh_ = mesh;
        return;
    }
    Vec2 p, ctr;
    if (!canvasPoint(node()->position(), p) || !canvasPoint(hole->node()->position(), ctr)) {
        mesh = lastMesh_;  // keep what was drawn
        return;
    }
    Vec2 size = rectTransform() ? rectTransform()->size() : Vec2{};
    Vec2 holeSize = hole->size();
    Vec3 holeScale = hole->node()->localScale();
    float left = p.x - size.x / 2, right = p.x + size.x / 2;
    float top = p.y + size.y / 2, bottom = p.y - size.y / 2;
    // Uses the hole's current local scale, so the opening tween shows. Centre 50, width 200 and
    // scale 0.25 give edges 25 and 75. The node's position counts as the centre, which holds for a
    // centred pivot.
    float hl = ctr.x - holeScale.x * holeSize.x / 2, hr = ctr.x + holeScale.x * holeSize.x / 2;
    float ht = ctr.y + holeScale.y * holeSize.y / 2, hb = ctr.y - holeScale.y * holeSize.y / 2;

    // The triangles below refer to these corners by index, so the order must not change. Points 2,
    // 3, 6 and 7 lie on the layer's sides level with the hole's edges; 4, 5, 10 and 11 are the
    // hole's corners. The indices start at 0 and so expect an empty mesh.
    const Vec2 corners[12] = {{left, top},     {right, top},   {right, ht}, {left, ht},
                              {hl, ht},        {hl, hb},       {left, hb},  {right, hb},
                              {right, bottom}, {left, bottom}, {hr, ht},    {hr, hb}};
    for (Vec2 v : corners) mesh.addVertex(UiVertex{{v.x, v.y, 0}, c, {}});
    // Above, left of, below and right of the hole.
    mesh.addTriangle(0, 1, 2);
    mesh.addTriangle(2, 3, 0);
    mesh.addTriangle(3, 4, 5);
    mesh.addTriangle(5, 6, 3);
    mesh.addTriangle(6, 7, 8);
    mesh.addTriangle(8, 9, 6);
    mesh.addTriangle(10, 2, 7);
    mesh.addTriangle(7, 11, 10);
    lastMesh_ = mesh;
}

}  // namespace zub::UI

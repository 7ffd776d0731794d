/*
 * Turns a graphic's fields into vertices and reports when those vertices have really changed. A
 * call to mesh() asks sameMeshInputs, brings the list of modifiers up to date, then either returns
 * the held mesh or fills scratch_, runs the enabled modifiers over it and swaps it in. The
 * rectangle and the modifier list are looked up again when the node's componentsVersion differs
 * from the one they were taken at.
 */
#include "engine/ui/Graphic.h"

#include "engine/ui/Canvas.h"

namespace engine {

void Graphic::awake() {
    if (!rectTransform()) node()->addComponent<RectTransform>();
}

RectTransform* Graphic::rectTransform() const {
    Transform& t = transform_.value;
    if (t.of != node()->componentsVersion()) {
        t.rect = RectTransform::of(node());
        t.of = node()->componentsVersion();
    }
    return t.rect;
}

Canvas* Graphic::canvas() const {
    return Canvas::of(node());
}

float Graphic::pixelsPerUnit() const {
    Canvas* c = canvas();
    return c ? c->scaleFactor() : 1.f;
}

const UiMesh& Graphic::mesh() {
    const bool sameInputs = sameMeshInputs();
    Modifiers& mods = modifiers_.value;
    if (mods.of != node()->componentsVersion()) {
        mods.list.clear();
        for (auto& c : node()->components())
            if (auto* m = dynamic_cast<MeshModifier*>(c.get())) mods.list.push_back({c.get(), m});
        mods.of = node()->componentsVersion();
    }
    // A modifier has fields of its own: a modified mesh is built every time.
    if (built_ && sameInputs && mods.list.empty()) return mesh_;
    scratch_.clear();
    populateMesh(scratch_);
    for (auto [c, m] : mods.list)
        if (c->isActiveAndEnabled()) m->modifyMesh(scratch_);
    bool changed = !built_ || !(scratch_ == mesh_);
    std::swap(scratch_, mesh_);
    if (changed) {
        // One counter serves all graphics. Versions start at 1, so 0 means that nothing was built
        // yet.
        static uint64_t lastVersion = 0;
        meshVersion_ = ++lastVersion;
    }
    // The first build raises no event, as there were no earlier vertices to differ from.
    if (changed && built_) onDirtyVertices.invoke();
    built_ = true;
    return mesh_;
}

void Graphic::setVerticesDirty() {
    onDirtyVertices.invoke();
}

void Graphic::populateMesh(UiMesh& mesh) {
    Rect r = rectTransform() ? rectTransform()->rect() : Rect{};
    mesh.addQuad({{r.x, r.y, 0}, color, {0, 0}}, {{r.x, r.y + r.h, 0}, color, {0, 1}},
                 {{r.x + r.w, r.y + r.h, 0}, color, {1, 1}}, {{r.x + r.w, r.y, 0}, color, {1, 0}});
}

}  // namespace engine

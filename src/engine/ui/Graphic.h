#pragma once

#include <memory>
#include <type_traits>
#include <typeinfo>

#include "engine/base/NotCopied.h"
#include "engine/scene/Component.h"
#include "engine/template/Registry.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiMesh.h"
#include "engine/ui/UiTypes.h"

namespace engine {

class Canvas;

// Something drawn in a rectangle: an image or a text. The mesh is built on request from the
// current fields (populateMesh, then every enabled MeshModifier on the node), so fields may be
// written directly. A graphic is drawn and hit only under a canvas.
class Graphic : public Component {
  public:
    static constexpr uint32_t kKind = kKindGraphic;
    using KindType = Graphic;
    Graphic() { addKinds(kKind); }
    Color color;
    bool raycastTarget = true;
    bool grey = false;  // drawn desaturated (the grey-out look of a used button)

    // Looked up once per change of the node's components: the drawing asks every frame.
    RectTransform* rectTransform() const;
    Canvas* canvas() const;
    // Pixels per canvas unit of the canvas it is drawn on.
    float pixelsPerUnit() const;

    // Builds the mesh now. Listeners of onDirtyVertices hear about it when the vertices differ
    // from the previous build.
    const UiMesh& mesh();
    // Changes whenever a build gives other vertices than the one before; unique among all
    // graphics, so that one number stands for the mesh's content.
    uint64_t meshVersion() const { return meshVersion_; }
    // Announces that the vertices must be rebuilt (to onDirtyVertices listeners at once).
    void setVerticesDirty();

    // What a drawing keeps of this graphic from frame to frame (its picture found by name, its
    // glyph draws), for that drawing alone: another drawing, or another kind of state, starts
    // a fresh one. Neither copied with the graphic nor shared.
    struct DrawState {
        virtual ~DrawState() = default;
        uint64_t owner = 0;
    };
    template <class S>
    S& drawState(uint64_t owner) {
        static_assert(std::is_base_of_v<DrawState, S>);
        std::unique_ptr<DrawState>& slot = drawState_.value;
        if (!slot || slot->owner != owner || typeid(*slot) != typeid(S)) {
            slot = std::make_unique<S>();
            slot->owner = owner;
        }
        return static_cast<S&>(*slot);
    }

  protected:
    void awake() override;
    // Fills mesh in the node's local space; the default is one quad over the rectangle.
    virtual void populateMesh(UiMesh& mesh);
    // Whether populateMesh would give what it gave last time, by the fields it reads, which it
    // records for the next call: true spares the build. Asked before every build, so the
    // record is that of the mesh held. By default (a graphic that does not know its inputs)
    // every call builds.
    virtual bool sameMeshInputs() { return false; }

  private:
    // What every frame reads comes first, near the colour: the drawing misses the caches on
    // each graphic it reaches, once per line.
    struct Transform {
        RectTransform* rect = nullptr;
        uint64_t of = ~uint64_t{0};  // the componentsVersion it is of
    };
    mutable NotCopied<Transform> transform_;
    NotCopied<std::unique_ptr<DrawState>> drawState_;
    bool built_ = false;
    uint64_t meshVersion_ = 0;
    UiMesh mesh_;
    // The node's mesh modifiers, as of one componentsVersion of it.
    struct Modifiers {
        std::vector<std::pair<Component*, MeshModifier*>> list;
        uint64_t of = ~uint64_t{0};
    };
    NotCopied<Modifiers> modifiers_;
    UiMesh scratch_;

  public:
    // Heard when the vertices change (declared after the fields every frame reads).
    UiEvent<> onDirtyVertices;
};

// Registers the graphic fields of T (for types derived from a graphic, whose registration may
// run before the base type's).
template <class T>
void describeGraphicFields(TypeBuilder<T>& t) {
    t.field("color", &T::color);
    t.field("raycastTarget", &T::raycastTarget);
    t.field("grey", &T::grey);
}

}  // namespace engine

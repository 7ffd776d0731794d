#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/ui/Graphic.h"

namespace engine {

enum class ImageType { Simple, Filled };
std::span<const std::string_view> enumNames(ImageType);
template <>
struct FieldTraits<ImageType> : NamedEnumTraits<ImageType> {};

enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };
std::span<const std::string_view> enumNames(FillMethod);
template <>
struct FieldTraits<FillMethod> : NamedEnumTraits<FillMethod> {};

// A sprite (or a plain colour rectangle without one) stretched over the rectangle, or only the
// filled part of it. fillOrigin per method:
//   Horizontal 0 left, 1 right; Vertical 0 bottom, 1 top;
//   Radial90 0 lower-left, 1 upper-left, 2 upper-right, 3 lower-right corner;
//   Radial180 0 bottom, 1 left, 2 top, 3 right edge; Radial360 0 bottom, 1 right, 2 top, 3 left.
// Radial fills sweep angles of the rectangle normalised to a unit square, so a quarter of a
// Radial360 fill is a quarter of the area whatever the aspect.
class Image : public Graphic {
  public:
    static constexpr uint32_t kKind = kKindImage;
    using KindType = Image;
    Image() { addKinds(kKind); }
    std::string sprite;  // "Sprite/..." without extension
    ImageType type = ImageType::Simple;
    FillMethod fillMethod = FillMethod::Radial360;
    float fillAmount = 1;
    int fillOrigin = 0;
    bool fillClockwise = true;
    bool preserveAspect = false;

    void setSprite(std::string_view path) { sprite = path; }
    // Sizes the rectangle to the sprite's picture in pixels; false (size kept) when the sprite
    // has no readable PNG.
    bool setNativeSize();

    // Width and height of a sprite's PNG, read from its header (cached per file).
    static std::optional<Vec2> spriteSize(std::string_view path);

  protected:
    void populateMesh(UiMesh& mesh) override;
    bool sameMeshInputs() override;

  private:
    // What the mesh was last built from.
    struct MeshInputs {
        Color color;
        Rect rect;
        ImageType type = ImageType::Simple;
        FillMethod fillMethod = FillMethod::Radial360;
        float fillAmount = 1;
        int fillOrigin = 0;
        bool fillClockwise = true;
        bool operator==(const MeshInputs&) const = default;
    };
    std::optional<MeshInputs> meshInputs_;
    Rect drawRect() const;
    void addFilledLinear(UiMesh& mesh, Rect r) const;
    void addFilledRadial(UiMesh& mesh, Rect r) const;
};

// Registers the graphic and image fields of T (an Image or a type derived from it).
template <class T>
void describeImageFields(TypeBuilder<T>& t) {
    describeGraphicFields(t);
    t.field("sprite", &T::sprite);
    t.field("type", &T::type);
    t.field("fillMethod", &T::fillMethod);
    t.field("fillAmount", &T::fillAmount);
    t.field("fillOrigin", &T::fillOrigin);
    t.field("fillClockwise", &T::fillClockwise);
    t.field("preserveAspect", &T::preserveAspect);
}

}  // namespace engine

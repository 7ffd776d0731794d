#pragma once

#include <string>
#include <string_view>

#include "engine/ui/Graphic.h"
#include "engine/ui/TextLayout.h"

namespace engine {

// A text in its rectangle. Sizes are canvas units (fontSize 20 is 20 units tall at a scale
// factor of 1). The outline is drawn by the renderer around each glyph; it adds no vertices.
class Text : public Graphic {
  public:
    static constexpr uint32_t kKind = kKindText;
    using KindType = Text;
    Text() { addKinds(kKind); }
    std::string text;
    std::string font;  // "display" (titles, numbers, buttons), "" (body text) or a .ttf file
    int fontSize = 14;
    TextAnchor alignment = TextAnchor::UpperLeft;
    float lineSpacing = 1;
    bool richText = true;
    HorizontalWrap horizontalOverflow = HorizontalWrap::Wrap;
    VerticalWrap verticalOverflow = VerticalWrap::Overflow;
    bool outline = false;
    Color outlineColor = Color::black();
    Vec2 outlineDistance{1, -1};

    void setText(std::string_view t) { text = t; }
    TextSettings settings() const;

    // The layout of the current text in the current rectangle (recomputed when either changed).
    const TextLayout& layout();
    // Bumps with every new layout (the same number: the same characters in the same places).
    uint64_t layoutVersion() const { return layoutVersion_; }
    // Width of the text on one line per paragraph (no wrapping).
    float preferredWidth();
    // Height of the text wrapped at the rectangle's width.
    float preferredHeight();
    // Rounds a local point to the nearest screen pixel.
    Vec2 pixelAdjustPoint(Vec2 local) const;

  protected:
    void populateMesh(UiMesh& mesh) override;
    bool sameMeshInputs() override;

  private:
    bool layoutCurrent(const Rect& area) const;

    TextLayout layout_;
    std::string layoutText_;
    TextSettings layoutSettings_;
    Rect layoutArea_;
    bool hasLayout_ = false;
    uint64_t layoutVersion_ = 0;      // bumps with every new layout
    uint64_t meshLayoutVersion_ = 0;  // the layout the mesh was last built from (0: none)
};

// Registers the graphic and text fields of T (a Text or a type derived from it).
template <class T>
void describeTextFields(TypeBuilder<T>& t) {
    describeGraphicFields(t);
    t.field("text", &T::text);
    t.field("font", &T::font);
    t.field("fontSize", &T::fontSize);
    t.field("alignment", &T::alignment);
    t.field("lineSpacing", &T::lineSpacing);
    t.field("richText", &T::richText);
    t.field("horizontalOverflow", &T::horizontalOverflow);
    t.field("verticalOverflow", &T::verticalOverflow);
    t.field("outline", &T::outline);
    t.field("outlineColor", &T::outlineColor);
    t.field("outlineDistance", &T::outlineDistance);
}

}  // namespace engine

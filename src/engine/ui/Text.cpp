/*
 * Caches the layout of a text and rebuilds it only when the text, a setting or the rectangle
 * differs from the copy kept beside it. Each rebuild raises a version number, which the mesh check
 * compares with the one it last saw. The preferred sizes run a layout of their own and leave the
 * cache alone.
 */
#include "engine/ui/Text.h"

#include <cmath>
#include <typeinfo>

#include "engine/template/Registry.h"

namespace engine {

static Registrar<Text> reg("Text", [](auto& t) { describeTextFields(t); });

TextSettings Text::settings() const {
    TextSettings s;
    s.font = font;
    s.fontSize = fontSize;
    s.lineSpacing = lineSpacing;
    s.alignment = alignment;
    s.horizontalOverflow = horizontalOverflow;
    s.verticalOverflow = verticalOverflow;
    s.richText = richText;
    s.color = color;
    return s;
}

// Field by field, so that a frame's check copies nothing.
bool Text::layoutCurrent(const Rect& area) const {
    const TextSettings& s = layoutSettings_;
    // Numbers are compared before the strings, so a resize is noticed without reading the text.
    return hasLayout_ && area == layoutArea_ && fontSize == s.fontSize &&
           lineSpacing == s.lineSpacing && alignment == s.alignment &&
           horizontalOverflow == s.horizontalOverflow && verticalOverflow == s.verticalOverflow &&
           richText == s.richText && color == s.color && font == s.font && text == layoutText_;
}

const TextLayout& Text::layout() {
    Rect area = rectTransform() ? rectTransform()->rect() : Rect{};
    if (!layoutCurrent(area)) {
        TextSettings s = settings();
        layout_ = layoutText(text, s, area);
        layoutText_ = text;
        layoutSettings_ = std::move(s);
        layoutArea_ = area;
        hasLayout_ = true;
        ++layoutVersion_;
    }
    return layout_;
}

bool Text::sameMeshInputs() {
    if (typeid(*this) != typeid(Text)) {  // a derived type may build its own mesh
        meshLayoutVersion_ = 0;
        return false;
    }
    layout();
    bool same = meshLayoutVersion_ == layoutVersion_;
    // Recorded even when the answer is false, so a new layout is reported once and the caller has
    // to rebuild the mesh then.
    meshLayoutVersion_ = layoutVersion_;
    return same;
}

float Text::preferredWidth() {
    TextSettings s = settings();
    s.horizontalOverflow = HorizontalWrap::Overflow;
    // Truncating against the empty rectangle passed below would drop all lines and give a width of
    // 0.
    s.verticalOverflow = VerticalWrap::Overflow;
    return layoutText(text, s, {}).textSize.x;
}

float Text::preferredHeight() {
    TextSettings s = settings();
    // Truncation would report only the lines that already fit, not the height the text needs.
    s.verticalOverflow = VerticalWrap::Overflow;
    Rect area = rectTransform() ? rectTransform()->rect() : Rect{};
    return layoutText(text, s, area).textSize.y;
}

Vec2 Text::pixelAdjustPoint(Vec2 local) const {
    float ppu = pixelsPerUnit();
    if (ppu <= 0) return local;
    Vec2 screen = worldToScreenPoint(node()->localToWorld(local));
    Vec2 snapped{std::round(screen.x), std::round(screen.y)};
    Vec2 out = local;
    // A snapped point that cannot be mapped back leaves the input as it was.
    if (screenPointToLocalPointInRectangle(rectTransform(), snapped, out)) return out;
    return local;
}

void Text::populateMesh(UiMesh& mesh) {
    mesh = layout().mesh;
}

}  // namespace engine

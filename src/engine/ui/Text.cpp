#include "engine/ui/Text.h"

#include <cmath>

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

const TextLayout& Text::layout() {
    TextSettings s = settings();
    Rect area = rectTransform() ? rectTransform()->rect() : Rect{};
    if (!hasLayout_ || text != layoutText_ || !(s == layoutSettings_) || !(area == layoutArea_)) {
        layout_ = layoutText(text, s, area);
        layoutText_ = text;
        layoutSettings_ = s;
        layoutArea_ = area;
        hasLayout_ = true;
    }
    return layout_;
}

float Text::preferredWidth() {
    TextSettings s = settings();
    s.horizontalOverflow = HorizontalWrap::Overflow;
    s.verticalOverflow = VerticalWrap::Overflow;
    return layoutText(text, s, {}).textSize.x;
}

float Text::preferredHeight() {
    TextSettings s = settings();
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
    if (screenPointToLocalPointInRectangle(rectTransform(), snapped, out)) return out;
    return local;
}

void Text::populateMesh(UiMesh& mesh) {
    mesh = layout().mesh;
}

}  // namespace engine

#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/RichText.h"
#include "engine/ui/UiMesh.h"
#include "engine/ui/UiTypes.h"

namespace engine {

enum class HorizontalWrap { Wrap, Overflow };
std::span<const std::string_view> enumNames(HorizontalWrap);
template <>
struct FieldTraits<HorizontalWrap> : NamedEnumTraits<HorizontalWrap> {};

enum class VerticalWrap { Truncate, Overflow };
std::span<const std::string_view> enumNames(VerticalWrap);
template <>
struct FieldTraits<VerticalWrap> : NamedEnumTraits<VerticalWrap> {};

struct TextSettings {
    std::string font;  // empty: the default font
    int fontSize = 14;
    float lineSpacing = 1;
    TextAnchor alignment = TextAnchor::UpperLeft;
    HorizontalWrap horizontalOverflow = HorizontalWrap::Wrap;
    VerticalWrap verticalOverflow = VerticalWrap::Overflow;
    bool richText = true;
    Color color;
    bool operator==(const TextSettings&) const = default;
};

// One displayed character. cursor is the pen position on the baseline; width is its advance.
struct TextCharInfo {
    char32_t ch = 0;
    Vec2 cursor;
    float width = 0;
    Color color;
    int line = 0;
};

struct TextLineInfo {
    int startChar = 0;  // index of its first character
    float topY = 0;     // top of the line box
    float height = 0;   // line box height (line spacing included)
    float baseline = 0;
    float width = 0;  // advance of its characters, trailing blanks left out
};

// The layout of a text in a rectangle, in the rectangle's local space (y up). Every displayed
// character (rich-text tags excluded, spaces and line feeds included) has one quad in mesh,
// four vertices in the order upper-left, upper-right, lower-right, lower-left with the
// triangles (0, 1, 2) and (2, 3, 0), so the triangle stream holds six vertices per character
// and character i owns vertices 4i..4i+3. Blanks have a quad of zero size at their cursor.
// Lines cut off by vertical truncation leave their characters out (characters.size() is then
// below chars.size()).
struct TextLayout {
    std::u32string chars;  // the displayed characters
    std::vector<TextRun> runs;
    std::vector<TextCharInfo> characters;
    std::vector<TextLineInfo> lines;
    UiMesh mesh;
    Vec2 textSize;  // widest line and the lines' total height
};

TextLayout layoutText(std::string_view text, const TextSettings& settings, Rect area);

}  // namespace engine

/*
 * Turns a string into placed characters, lines and a mesh. Rich text is parsed first, so character
 * indices refer to displayed characters, and glyphs, advances, line ranges and colour runs all
 * share them. Line breaking yields ranges, truncation drops ranges from the end, and the rest are
 * placed from the top down according to the alignment.
 */
#include "engine/ui/TextLayout.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/ui/FontMetrics.h"

namespace engine {

std::span<const std::string_view> enumNames(HorizontalWrap) {
    static constexpr std::array<std::string_view, 2> names = {"Wrap", "Overflow"};
    return names;
}

std::span<const std::string_view> enumNames(VerticalWrap) {
    static constexpr std::array<std::string_view, 2> names = {"Truncate", "Overflow"};
    return names;
}

namespace {

bool isBreakSpace(char32_t c) {
    return c == U' ' || c == U'\t' || c == 0x3000;
}
bool isBlank(char32_t c) {
    return isBreakSpace(c) || c == U'\n' || c == U'\r' || c == 0xA0;
}

struct LineRange {
    size_t begin, end;  // [begin, end) into the characters
};

// Greedy word wrap: a line breaks after the last space that keeps it within width, or inside a
// word that alone is too wide. A line feed ends its line and belongs to it.
std::vector<LineRange> breakLines(const std::u32string& s, const std::vector<float>& adv,
                                  float width, bool wrap) {
    std::vector<LineRange> lines;
    if (s.empty()) return lines;
    size_t start = 0, lastBreak = 0;
    float x = 0;
    for (size_t i = 0; i < s.size(); ++i) {
        char32_t c = s[i];
        if (c == U'\n') {
            lines.push_back({start, i + 1});
            start = lastBreak = i + 1;
            x = 0;
            continue;
        }
        // Spaces do not trigger a break, so they may hang past the edge. Requiring i > start
        // leaves at least one character on a line however narrow the area is, and the tolerance
        // absorbs float rounding when a line fits exactly.
        if (wrap && !isBreakSpace(c) && i > start && x + adv[i] > width + 1e-3f) {
            // With advances of 10 and a width of 45, "ab cdef" overflows at d and is cut after the
            // space, at 3; "abcdef" has no space and is cut at 4, before e.
            size_t cut = lastBreak > start ? lastBreak : i;
            lines.push_back({start, cut});
            start = lastBreak = cut;
            x = 0;
            // The characters from the cut up to i now open the new line, so their advances are
            // summed again.
            for (size_t k = cut; k < i; ++k) x += adv[k];
        }
        x += adv[i];
        if (isBreakSpace(c)) lastBreak = i + 1;
    }
    // A final line feed opens an empty last line: "a\n" gives {0, 2} and {2, 2}.
    if (start < s.size() || s.back() == U'\n') lines.push_back({start, s.size()});
    return lines;
}

// Without the trimming, the space at a wrap or the line feed would shift centred and right-aligned
// lines.
float lineWidth(const std::u32string& s, const std::vector<float>& adv, LineRange r) {
    size_t end = r.end;
    while (end > r.begin && isBlank(s[end - 1])) --end;
    float w = 0;
    for (size_t i = r.begin; i < end; ++i) w += adv[i];
    return w;
}

Color colorAt(const std::vector<TextRun>& runs, size_t i, Color base) {
    for (const TextRun& r : runs)
        if (i >= static_cast<size_t>(r.start) && i < static_cast<size_t>(r.start + r.length))
            return r.color;
    return base;
}

}  // namespace

TextLayout layoutText(std::string_view text, const TextSettings& st, Rect area) {
    TextLayout out;
    RichText rich = parseRichText(text, st.color, st.richText);
    out.chars = std::move(rich.text);
    out.runs = std::move(rich.runs);
    FontMetrics& font = Fonts::metrics(st.font, st.fontSize);

    std::vector<GlyphMetrics> glyphs;
    std::vector<float> adv;
    glyphs.reserve(out.chars.size());
    for (char32_t c : out.chars) {
        glyphs.push_back(font.glyph(c));
        adv.push_back(glyphs.back().advance);
    }
    // Wrapping to a rectangle without width would break before nearly every character.
    bool wrap = st.horizontalOverflow == HorizontalWrap::Wrap && area.w > 0;
    std::vector<LineRange> ranges = breakLines(out.chars, adv, area.w, wrap);

    float lineH = font.lineHeight() * st.lineSpacing;
    if (st.verticalOverflow == VerticalWrap::Truncate && lineH > 0) {
        // A height of 50 with lines of 20 fits two; the tolerance keeps a height of exactly three
        // lines from being floored to two.
        size_t fit = static_cast<size_t>(std::floor(area.h / lineH + 1e-4f));
        // Only lines at the end go, so the characters that stay keep their indices.
        if (ranges.size() > fit) ranges.resize(fit);
    }

    Vec2 align = anchorFraction(st.alignment);
    float total = lineH * static_cast<float>(ranges.size());
    // With area.y 0, height 100, two lines totalling 40 and align.y 0.5, top is 100 - 60 * 0.5 =
    // 70 and the block spans 70 to 30.
    float top = area.y + area.h - (area.h - total) * (1 - align.y);
    float fontH = font.ascent() + font.descent();
    float widest = 0;
    out.characters.reserve(out.chars.size());
    for (size_t li = 0; li < ranges.size(); ++li) {
        LineRange r = ranges[li];
        TextLineInfo line;
        line.startChar = static_cast<int>(r.begin);
        line.topY = top - lineH * static_cast<float>(li);
        line.height = lineH;
        // Uses the font's own line height, not lineH, so extra line spacing falls below the text
        // and does not move the first line. Line height 24, ascent 16 and descent 4 put the
        // baseline 2 + 16 = 18 below the top.
        line.baseline = line.topY - (font.lineHeight() - fontH) / 2 - font.ascent();
        line.width = lineWidth(out.chars, adv, r);
        widest = std::max(widest, line.width);
        float x = area.x + (area.w - line.width) * align.x;
        for (size_t i = r.begin; i < r.end; ++i) {
            const GlyphMetrics& g = glyphs[i];
            Color col = colorAt(out.runs, i, st.color);
            out.characters.push_back(
                {out.chars[i], {x, line.baseline}, g.advance, col, static_cast<int>(li)});
            float b = line.baseline;
            out.mesh.addQuad({{x + g.minX, b + g.maxY, 0}, col, {0, 1}},
                             {{x + g.maxX, b + g.maxY, 0}, col, {1, 1}},
                             {{x + g.maxX, b + g.minY, 0}, col, {1, 0}},
                             {{x + g.minX, b + g.minY, 0}, col, {0, 0}});
            x += g.advance;
        }
        out.lines.push_back(line);
    }
    out.textSize = {widest, total};
    return out;
}

}  // namespace engine

#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

namespace engine {

// Spaces, line breaks and no-break spaces: they advance but draw nothing.
bool isBlank(char32_t c);
// Starts SDL_ttf once; false (with one warning) when fonts cannot be used.
bool ttfReady();

// Horizontal and vertical extent of one glyph at a font size, in units relative to the pen
// position on the baseline (y up).
struct GlyphMetrics {
    float advance = 0;
    float minX = 0, maxX = 0, minY = 0, maxY = 0;
};

// What text layout needs of a font at one size.
class FontMetrics {
  public:
    virtual ~FontMetrics() = default;
    virtual float ascent() const = 0;   // above the baseline
    virtual float descent() const = 0;  // below the baseline (positive)
    virtual float lineHeight() const = 0;
    virtual GlyphMetrics glyph(char32_t c) = 0;
};

// Used when no font can be opened, so that layout is the same everywhere: every glyph advances
// 0.6 x size, ascent 0.8 x size, descent 0.2 x size, lines 1.2 x size apart.
class FixedFontMetrics : public FontMetrics {
  public:
    explicit FixedFontMetrics(float size) : size_(size) {}
    float ascent() const override { return 0.8f * size_; }
    float descent() const override { return 0.2f * size_; }
    float lineHeight() const override { return 1.2f * size_; }
    GlyphMetrics glyph(char32_t c) override;

  private:
    float size_;
};

// Metrics per (font file, size), cached for the run. A font is a .ttf path or one of the game's
// two faces: "" or "body" (DejaVu Sans, for running text) and "display" (the rounded face of
// titles, numbers and buttons). A font that cannot be opened gets the fixed metrics (logged once).
class Fonts {
  public:
    static constexpr std::string_view kBody = "body";
    static constexpr std::string_view kDisplay = "display";

    static FontMetrics& metrics(std::string_view fontPath, int size);
    static const std::string& defaultFontPath();
    // Comfortaa Bold; DejaVu Sans Bold where it is not installed.
    static const std::string& displayFontPath();
    // The file a font name stands for.
    static std::string resolve(std::string_view font);
    // True when the font file opens (the fixed metrics are used otherwise).
    static bool available(std::string_view fontPath);
    static void clearCache();
};

}  // namespace engine

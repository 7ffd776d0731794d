/*
 * Supplies glyph and line measures per font and size, read through SDL_ttf or made up from the
 * size when the font can't be opened. Fonts::metrics resolves a name to a path and looks up path
 * and size in a cache, opening the font on the first request. Failed opens are cached as well, as
 * fixed metrics, so callers get usable numbers either way.
 */
#include "engine/ui/FontMetrics.h"

#include <SDL_ttf.h>

#include <filesystem>
#include <map>
#include <set>
#include <utility>

#include "engine/base/Log.h"

namespace engine {

bool isBlank(char32_t c) {
    return c == U' ' || c == U'\n' || c == U'\r' || c == U'\t' || c == 0xA0;
}

bool ttfReady() {
    // Set up on the first call only; a failure is remembered and not tried again.
    static bool ok = [] {
        if (TTF_WasInit() || TTF_Init() == 0) return true;
        Log::warning(std::string("fonts unavailable: ") + TTF_GetError());
        return false;
    }();
    return ok;
}

namespace {

class TtfFontMetrics : public FontMetrics {
  public:
    explicit TtfFontMetrics(TTF_Font* font) : font_(font) {
        ascent_ = static_cast<float>(TTF_FontAscent(font));
        // SDL_ttf reports the descent as a negative number below the baseline; here it is kept
        // positive.
        descent_ = static_cast<float>(-TTF_FontDescent(font));
        lineHeight_ = static_cast<float>(TTF_FontLineSkip(font));
    }
    ~TtfFontMetrics() override {
        // The cache is destroyed at program exit, when SDL_ttf may already be shut down, and
        // closing a font after that is not allowed.
        if (TTF_WasInit()) TTF_CloseFont(font_);
    }
    float ascent() const override { return ascent_; }
    float descent() const override { return descent_; }
    float lineHeight() const override { return lineHeight_; }
    GlyphMetrics glyph(char32_t c) override {
        if (auto it = glyphs_.find(c); it != glyphs_.end()) return it->second;
        GlyphMetrics g;
        int minx = 0, maxx = 0, miny = 0, maxy = 0, adv = 0;
        // Line breaks, and glyphs the font fails to measure, keep the default metrics. These are
        // cached too, so the font is asked once per character.
        if (c != U'\n' && c != U'\r' &&
            TTF_GlyphMetrics32(font_, static_cast<Uint32>(c), &minx, &maxx, &miny, &maxy, &adv) ==
                0) {
            g.advance = static_cast<float>(adv);
            // Blanks keep their advance but get no box, so they take up room without counting as
            // ink.
            if (!isBlank(c)) g = {g.advance, float(minx), float(maxx), float(miny), float(maxy)};
        }
        glyphs_.emplace(c, g);
        return g;
    }

  private:
    TTF_Font* font_;
    float ascent_, descent_, lineHeight_;
    std::unordered_map<char32_t, GlyphMetrics> glyphs_;
};

std::map<std::pair<std::string, int>, std::unique_ptr<FontMetrics>>& cache() {
    static std::map<std::pair<std::string, int>, std::unique_ptr<FontMetrics>> c;
    return c;
}

std::unique_ptr<FontMetrics> open(const std::string& path, int size) {
    if (ttfReady())
        if (TTF_Font* f = TTF_OpenFont(path.c_str(), size))
            return std::make_unique<TtfFontMetrics>(f);
    static std::set<std::string> warned;
    // The set holds paths without sizes, so a font missing at five sizes is logged once.
    if (warned.insert(path).second)
        Log::warning("font \"" + path + "\" cannot be opened; using fixed metrics");
    return std::make_unique<FixedFontMetrics>(static_cast<float>(size));
}

}  // namespace

// At size 20 a visible character advances 12 and has a box 12 wide and 14 high; a blank advances
// 12 with no box, and a line break takes no room.
GlyphMetrics FixedFontMetrics::glyph(char32_t c) {
    if (c == U'\n' || c == U'\r') return {};
    float adv = 0.6f * size_;
    if (isBlank(c)) return {adv, 0, 0, 0, 0};
    return {adv, 0, adv, 0, 0.7f * size_};
}

const std::string& Fonts::defaultFontPath() {
    static const std::string path = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    return path;
}

const std::string& Fonts::displayFontPath() {
    static const std::string path = [] {
        std::string rounded = "/usr/share/fonts/truetype/comfortaa/Comfortaa-Bold.ttf";
        std::error_code ec;
        // The error_code overload makes a failed lookup count as a missing file instead of
        // throwing. The choice is made once and kept while the program runs.
        if (std::filesystem::exists(rounded, ec)) return rounded;
        Log::warning("display font " + rounded + " is not installed (fonts-comfortaa); using " +
                     "DejaVu Sans Bold");
        return std::string("/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf");
    }();
    return path;
}

std::string Fonts::resolve(std::string_view font) {
    if (font.empty() || font == kBody) return defaultFontPath();
    if (font == kDisplay) return displayFontPath();
    return std::string(font);
}

FontMetrics& Fonts::metrics(std::string_view fontPath, int size) {
    if (size < 1) size = 1;
    std::string path = resolve(fontPath);
    // The key uses the resolved path, so kBody and the default path written out share one entry.
    auto key = std::make_pair(path, size);
    auto& c = cache();
    auto it = c.find(key);
    if (it == c.end()) it = c.emplace(key, open(path, size)).first;
    // The map holds pointers, so the returned reference outlasts later insertions, but clearCache
    // ends it.
    return *it->second;
}

bool Fonts::available(std::string_view fontPath) {
    // Really opens the font at size 12, so the call leaves a cache entry and may log the warning.
    return dynamic_cast<FixedFontMetrics*>(&metrics(fontPath, 12)) == nullptr;
}

void Fonts::clearCache() {
    cache().clear();
}

}  // namespace engine

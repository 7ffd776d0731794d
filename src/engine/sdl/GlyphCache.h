#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>

struct SDL_Renderer;
struct SDL_Texture;
typedef struct _TTF_Font TTF_Font;

namespace engine {

// Rasterised glyphs as textures cropped to their ink, per (font, pixel size, character, colour).
// The colour is baked in because the software renderer blends unmodulated textures much faster;
// only a fading alpha is applied by modulation.
class GlyphCache {
  public:
    struct Glyph {
        SDL_Texture* texture = nullptr;  // nullptr: nothing to draw (blank, or no font)
        int w = 0, h = 0;
    };
    // One font file at one pixel size with the glyphs rendered from it so far.
    struct Face {
        TTF_Font* font = nullptr;                    // nullptr: the file cannot be opened
        std::unordered_map<uint64_t, Glyph> glyphs;  // by character and colour
    };
    static constexpr size_t kMaxGlyphs = 4096;  // past this every face starts over

    explicit GlyphCache(SDL_Renderer* renderer) : renderer_(renderer) {}
    ~GlyphCache();
    GlyphCache(const GlyphCache&) = delete;
    GlyphCache& operator=(const GlyphCache&) = delete;

    // A font name as Fonts::resolve takes it ("", "display" or a path). The face lives as long
    // as the cache.
    Face& face(const std::string& fontPath, int pixelSize);
    // rgb: 0xRRGGBB.
    const Glyph& glyph(Face& face, char32_t ch, uint32_t rgb = 0xFFFFFF);
    size_t size() const { return glyphCount_; }
    void clear();  // drops the glyphs, keeps the fonts
    // Bumps whenever glyphs are dropped: a texture handed out before is gone then.
    uint64_t generation() const { return generation_; }

  private:
    Glyph render(TTF_Font* font, char32_t ch, uint32_t rgb);

    SDL_Renderer* renderer_;
    std::map<std::pair<std::string, int>, std::unique_ptr<Face>> faces_;
    size_t glyphCount_ = 0;
    uint64_t generation_ = 0;
};

}  // namespace engine

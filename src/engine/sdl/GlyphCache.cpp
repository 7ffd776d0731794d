/*
 * Renders characters through SDL_ttf into textures cropped to their ink. They are cached per face,
 * a font path with a pixel size, and within it by character and colour. The glyph limit covers all
 * faces together; reaching it drops every glyph but keeps the fonts open. Each clear() raises
 * generation_, which marks textures obtained earlier as gone.
 */
#include "engine/sdl/GlyphCache.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/ui/FontMetrics.h"

namespace engine {

namespace {

// The rectangle of pixels with any ink (alpha) in a 32-bit surface; empty when none.
SDL_Rect inkBounds(SDL_Surface* s) {
    // The bounds start inside out, so the first ink pixel sets all four; maxX still at -1 means
    // there was none.
    int minX = s->w, minY = s->h, maxX = -1, maxY = -1;
    for (int y = 0; y < s->h; ++y) {
        // The pitch is in bytes and may include padding, so the row is found before the cast to
        // pixels.
        const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(s->pixels) +
                                                            y * s->pitch);
        for (int x = 0; x < s->w; ++x) {
            if ((row[x] & s->format->Amask) == 0) continue;
            minX = std::min(minX, x), maxX = std::max(maxX, x);
            minY = std::min(minY, y), maxY = std::max(maxY, y);
        }
    }
    if (maxX < 0) return {0, 0, 0, 0};
    // Both ends are inclusive: ink in columns 3 to 7 is 5 wide.
    return {minX, minY, maxX - minX + 1, maxY - minY + 1};
}
}  // namespace

GlyphCache::~GlyphCache() {
    clear();
    // Fonts may be closed only while SDL_ttf is still initialised.
    if (TTF_WasInit())
        for (auto& [key, f] : faces_)
            if (f->font) TTF_CloseFont(f->font);
}

void GlyphCache::clear() {
    for (auto& [key, f] : faces_) {
        for (auto& [ch, g] : f->glyphs)
            if (g.texture) SDL_DestroyTexture(g.texture);
        f->glyphs.clear();
    }
    glyphCount_ = 0;
    ++generation_;
}

GlyphCache::Face& GlyphCache::face(const std::string& fontPath, int pixelSize) {
    // Clamped before the key is made, so sizes 600 and 512 share one face.
    pixelSize = std::clamp(pixelSize, 1, 512);
    auto key = std::make_pair(fontPath, pixelSize);
    if (auto it = faces_.find(key); it != faces_.end()) return *it->second;
    auto f = std::make_unique<Face>();
    if (ttfReady()) {
        const std::string file = Fonts::resolve(fontPath);
        f->font = TTF_OpenFont(file.c_str(), pixelSize);
        if (!f->font) Log::warning("cannot open font \"" + file + "\": " + TTF_GetError());
    }
    // A face without an open font is stored as well, so later requests for the key neither retry
    // nor warn again.
    return *faces_.emplace(key, std::move(f)).first->second;
}

GlyphCache::Glyph GlyphCache::render(TTF_Font* f, char32_t ch, uint32_t rgb) {
    Glyph g;
    if (!f || isBlank(ch)) return g;
    SDL_Surface* s = TTF_RenderGlyph32_Blended(
        f, static_cast<Uint32>(ch),
        SDL_Color{static_cast<Uint8>(rgb >> 16), static_cast<Uint8>(rgb >> 8),
                  static_cast<Uint8>(rgb), 255});
    if (!s) return g;
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(s);
    if (!argb) return g;
    SDL_Rect ink = inkBounds(argb);
    if (ink.w > 0) {
        SDL_Surface* cropped =
            SDL_CreateRGBSurfaceWithFormat(0, ink.w, ink.h, 32, SDL_PIXELFORMAT_ARGB8888);
        if (cropped) {
            // Without blending the blit copies colour and alpha unchanged, instead of mixing soft
            // edges into the empty target.
            SDL_SetSurfaceBlendMode(argb, SDL_BLENDMODE_NONE);
            SDL_BlitSurface(argb, &ink, cropped, nullptr);
            g.texture = SDL_CreateTextureFromSurface(renderer_, cropped);
            if (g.texture) SDL_SetTextureBlendMode(g.texture, SDL_BLENDMODE_BLEND);
            g.w = ink.w, g.h = ink.h;
            SDL_FreeSurface(cropped);
        }
    }
    SDL_FreeSurface(argb);
    return g;
}

const GlyphCache::Glyph& GlyphCache::glyph(Face& face, char32_t ch, uint32_t rgb) {
    // Colour fills the low 24 bits with the character above: 'A' (0x41) in 0xFF0000 gives
    // 0x41FF0000.
    uint64_t key = (static_cast<uint64_t>(ch) << 24) | (rgb & 0xFFFFFF);
    if (auto it = face.glyphs.find(key); it != face.glyphs.end()) return it->second;
    // Done before inserting, so the new glyph survives; Glyph references returned earlier, from
    // whichever face, end here.
    if (glyphCount_ >= kMaxGlyphs) clear();
    ++glyphCount_;
    return face.glyphs.emplace(key, render(face.font, ch, rgb)).first->second;
}

}  // namespace engine

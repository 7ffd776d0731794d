#include "engine/sdl/SpriteCache.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>

#include "engine/base/Log.h"
#include "engine/base/Resources.h"

namespace engine {

namespace {
SDL_Surface* greyCopy(SDL_Surface* s) {
    SDL_Surface* g = SDL_DuplicateSurface(s);
    if (!g) return nullptr;
    SDL_LockSurface(g);
    for (int y = 0; y < g->h; ++y) {
        auto* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(g->pixels) + y * g->pitch);
        for (int x = 0; x < g->w; ++x) {
            uint32_t p = row[x];
            uint32_t r = (p >> 16) & 255, gr = (p >> 8) & 255, b = p & 255;
            uint32_t l = (r * 77 + gr * 150 + b * 29) >> 8;
            row[x] = (p & 0xFF000000u) | (l << 16) | (l << 8) | l;
        }
    }
    SDL_UnlockSurface(g);
    return g;
}

// Coverage of pixel (x, y) by a w x h rectangle with corners of radius r, and its distance
// from the edge (for the rim).
void roundedCoverage(int x, int y, int w, int h, float r, float& coverage, float& inset) {
    float px = static_cast<float>(x) + 0.5f, py = static_cast<float>(y) + 0.5f;
    float cx = std::clamp(px, r, static_cast<float>(w) - r);
    float cy = std::clamp(py, r, static_cast<float>(h) - r);
    float dx = px - cx, dy = py - cy;
    float cornerDist = std::sqrt(dx * dx + dy * dy);
    float edge = std::min({px, py, static_cast<float>(w) - px, static_cast<float>(h) - py});
    inset = (dx != 0 || dy != 0) ? r - cornerDist : edge;
    coverage = std::clamp(inset + 0.5f, 0.f, 1.f);
}
void dropAll(std::unordered_map<uint64_t, SDL_Texture*>& m) {
    for (auto& [k, t] : m)
        if (t) SDL_DestroyTexture(t);
    m.clear();
}
}  // namespace

SpriteCache::~SpriteCache() {
    clear();
}

void SpriteCache::clear() {
    for (auto& [path, p] : pictures_) {
        if (p.surface) SDL_FreeSurface(p.surface);
        if (p.greySurface) SDL_FreeSurface(p.greySurface);
        if (p.texture) SDL_DestroyTexture(p.texture);
        if (p.greyTexture) SDL_DestroyTexture(p.greyTexture);
    }
    pictures_.clear();
    for (auto& [k, t] : scaled_)
        if (t) SDL_DestroyTexture(t);
    scaled_.clear();
    dropAll(rounded_);
}

SpriteCache::Picture& SpriteCache::picture(std::string_view spritePath) {
    if (auto it = pictures_.find(spritePath); it != pictures_.end()) return it->second;
    Picture p;
    if (auto file = Resources::spritePng(spritePath)) {
        if (SDL_Surface* loaded = IMG_Load(file->string().c_str())) {
            p.surface = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
            SDL_FreeSurface(loaded);
        }
        if (!p.surface)
            Log::warning("cannot load sprite " + file->string() + ": " + IMG_GetError());
    }
    return pictures_.emplace(std::string(spritePath), p).first->second;
}

SDL_Surface* SpriteCache::surfaceOf(Picture& p, bool grey) {
    if (!p.surface || !grey) return p.surface;
    if (!p.greySurface) p.greySurface = greyCopy(p.surface);
    return p.greySurface;
}

SDL_Texture* SpriteCache::upload(SDL_Surface* s) {
    if (!s) return nullptr;
    SDL_Texture* t = SDL_CreateTextureFromSurface(renderer_, s);
    if (t) SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    return t;
}

bool SpriteCache::hasPicture(std::string_view spritePath) {
    return !spritePath.empty() && picture(spritePath).surface != nullptr;
}

SDL_Texture* SpriteCache::texture(std::string_view spritePath, bool grey) {
    if (spritePath.empty()) return nullptr;
    Picture& p = picture(spritePath);
    SDL_Surface* s = surfaceOf(p, grey);
    if (!s) return nullptr;
    SDL_Texture*& t = grey ? p.greyTexture : p.texture;
    if (!t) t = upload(s);
    return t;
}

SDL_Texture* SpriteCache::scaled(std::string_view spritePath, bool grey, int w, int h) {
    if (spritePath.empty() || w <= 0 || h <= 0) return nullptr;
    Picture& p = picture(spritePath);
    SDL_Surface* src = surfaceOf(p, grey);
    if (!src) return nullptr;
    if (src->w == w && src->h == h) return texture(spritePath, grey);
    ScaledKey key{&p, grey, w, h};  // pictures never move in their map
    if (auto it = scaled_.find(key); it != scaled_.end()) return it->second;
    if (scaled_.size() >= kMaxScaled) {
        for (auto& [k, t] : scaled_)
            if (t) SDL_DestroyTexture(t);
        scaled_.clear();
    }
    SDL_Texture* t = nullptr;
    if (SDL_Surface* dst = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888)) {
        if (SDL_SoftStretchLinear(src, nullptr, dst, nullptr) != 0)
            SDL_SoftStretch(src, nullptr, dst, nullptr);
        t = upload(dst);
        SDL_FreeSurface(dst);
    }
    scaled_.emplace(key, t);
    return t;
}

SDL_Texture* SpriteCache::roundedRect(int w, int h, uint32_t rgb) {
    w = std::clamp(w, 1, 4096), h = std::clamp(h, 1, 4096);
    uint64_t key = (static_cast<uint64_t>(rgb & 0xFFFFFF) << 26) ^
                   (static_cast<uint64_t>(w) << 13) ^ static_cast<uint64_t>(h);
    if (auto it = rounded_.find(key); it != rounded_.end()) return it->second;
    if (rounded_.size() >= kMaxRounded) dropAll(rounded_);
    SDL_Texture* t = nullptr;
    if (SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888)) {
        float r = std::clamp(std::min(w, h) * 0.18f, 1.f, 14.f);
        float rim = std::min(w, h) >= 12 ? 2.f : 0.f;
        const uint32_t cr = (rgb >> 16) & 255, cg = (rgb >> 8) & 255, cb = rgb & 255;
        SDL_LockSurface(s);
        for (int y = 0; y < h; ++y) {
            auto* row =
                reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(s->pixels) + y * s->pitch);
            for (int x = 0; x < w; ++x) {
                float coverage = 0, inset = 0;
                roundedCoverage(x, y, w, h, r, coverage, inset);
                auto a = static_cast<uint32_t>(coverage * 255.f + 0.5f);
                uint32_t l = inset < rim ? 200 : 255;
                row[x] =
                    (a << 24) | ((cr * l / 255) << 16) | ((cg * l / 255) << 8) | (cb * l / 255);
            }
        }
        SDL_UnlockSurface(s);
        t = upload(s);
        SDL_FreeSurface(s);
    }
    rounded_.emplace(key, t);
    return t;
}

}  // namespace engine

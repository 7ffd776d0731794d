/*
 * Turns sprite paths into SDL textures and builds the derived ones: grey, scaled, rounded
 * rectangles and glows. A path leads to one Picture holding the ARGB surface, from which further
 * copies are made on demand and kept in maps. The generation number ties the caller's handles to
 * this state: whenever pictures or scaled copies are dropped it changes, and each handle looks its
 * sprite up again. Textures pushed out of the full scaled and rounded maps are only retired, and
 * the caller destroys them with releaseRetired() once it has finished drawing.
 */
#include "engine/sdl/SpriteCache.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <fstream>

#include "engine/base/Log.h"
#include "engine/base/Resources.h"

namespace engine {

namespace {
// Expects 32-bit ARGB pixels and keeps their alpha. The weights add up to 256, so the shift by 8
// maps white to exactly 255, while pure red gives 255 * 77 >> 8 = 76. The caller owns the copy.
SDL_Surface* greyCopy(SDL_Surface* s) {
    SDL_Surface* g = SDL_DuplicateSurface(s);
    if (!g) return nullptr;
    SDL_LockSurface(g);
    for (int y = 0; y < g->h; ++y) {
        // pitch counts bytes and may exceed w * 4, hence the byte pointer before the cast.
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
    // (cx, cy) is the nearest point of the rectangle shrunk by r on every side. Subtracting the
    // distance to it from r gives the inset along straight edges and round corners alike; inside
    // the shrunk rectangle that distance is 0, so the plain edge distance is used.
    float cx = std::clamp(px, r, static_cast<float>(w) - r);
    float cy = std::clamp(py, r, static_cast<float>(h) - r);
    float dx = px - cx, dy = py - cy;
    float cornerDist = std::sqrt(dx * dx + dy * dy);
    float edge = std::min({px, py, static_cast<float>(w) - px, static_cast<float>(h) - py});
    inset = (dx != 0 || dy != 0) ? r - cornerDist : edge;
    // The half pixel smooths the outline: an inset of 0.5 or more is fully covered, 0 is half
    // covered, -0.5 or less is clear. With r = 10, pixel (0, 0) lies about 13.4 from its corner's
    // centre, so its inset is -3.4 and it stays clear.
    coverage = std::clamp(inset + 0.5f, 0.f, 1.f);
}
// Destroys the textures at once, where retire() defers it. Entries may be null, as failed uploads
// are stored too.
template <class Map>
void dropAll(Map& m) {
    for (auto& [k, t] : m)
        if (t) SDL_DestroyTexture(t);
    m.clear();
}

// PNG stores its numbers with the highest byte first, whatever the machine's own order.
uint32_t bigEndian(const unsigned char* p) {
    return (uint32_t{p[0]} << 24) | (uint32_t{p[1]} << 16) | (uint32_t{p[2]} << 8) | p[3];
}

// The value of a "border" text chunk: four whole numbers 0..4096 separated by commas.
std::optional<SpriteBorder> parseBorder(std::string_view v) {
    SpriteBorder b{};
    size_t pos = 0;
    for (size_t i = 0; i < b.size(); ++i) {
        // The last number takes all the remaining text, so a fifth value leaves a comma in it and
        // fails the digit check.
        size_t end = i + 1 < b.size() ? v.find(',', pos) : v.size();
        // Refuses a missing comma and empty parts such as "1,,2,3". Four digits at most keep n
        // from overflowing; 4097 to 9999 pass and are capped at 4096 below.
        if (end == std::string_view::npos || end == pos || end - pos > 4) return std::nullopt;
        int n = 0;
        for (char c : v.substr(pos, end - pos)) {
            if (c < '0' || c > '9') return std::nullopt;
            n = n * 10 + (c - '0');
        }
        b[i] = std::min(n, 4096);
        pos = end + 1;
    }
    return b;
}

// Copies src's rectangle s onto dst's rectangle d, scaling linearly; empty rectangles are skipped.
void stretchPart(SDL_Surface* src, SDL_Rect s, SDL_Surface* dst, SDL_Rect d) {
    if (s.w <= 0 || s.h <= 0 || d.w <= 0 || d.h <= 0) return;
    // If the linear stretch refuses the surfaces, the plain one is tried. Neither blends, so alpha
    // is carried over as it is.
    if (SDL_SoftStretchLinear(src, &s, dst, &d) != 0) SDL_SoftStretch(src, &s, dst, &d);
}

// The three spans (start, length) of one axis of a nine-part scale: the two edges keep their
// size times k unless the whole is too small for them, then they share it.
std::array<std::pair<int, int>, 3> spans(int size, int lo, int hi, float k) {
    float a = static_cast<float>(lo) * k, b = static_cast<float>(hi) * k;
    // Edges of 20 and 20 in a size of 30 are scaled by 0.75 to 15 and 15, leaving an empty middle.
    if (a + b > static_cast<float>(size)) {
        float f = static_cast<float>(size) / (a + b);
        a *= f, b *= f;
    }
    int l = static_cast<int>(std::lround(a)), r = static_cast<int>(std::lround(b));
    // Rounding can push the sum past size: 2.5 and 2.5 in 5 both round to 3, so the second is cut
    // to 2 and the middle never gets a negative length.
    r = std::min(r, size - l);
    return {{{0, l}, {l, size - l - r}, {size - r, r}}};
}

void nineSlice(SDL_Surface* src, const SpriteBorder& b, float k, SDL_Surface* dst) {
    // The source is cut at the border's true size and only the target's edges are multiplied by k.
    // A picture 40 wide with side borders of 10, drawn 100 wide at k = 1.5, maps spans 10, 20, 10
    // onto 15, 70, 15.
    auto sx = spans(src->w, b[0], b[2], 1), sy = spans(src->h, b[1], b[3], 1);
    auto dx = spans(dst->w, b[0], b[2], k), dy = spans(dst->h, b[1], b[3], k);
    for (size_t j = 0; j < 3; ++j)
        for (size_t i = 0; i < 3; ++i)
            stretchPart(src, {sx[i].first, sy[j].first, sx[i].second, sy[j].second}, dst,
                        {dx[i].first, dy[j].first, dx[i].second, dy[j].second});
}
}  // namespace

std::optional<SpriteBorder> readSpriteBorder(const std::filesystem::path& png) {
    std::ifstream in(png, std::ios::binary);
    unsigned char sig[8];
    static constexpr unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    if (!in.read(reinterpret_cast<char*>(sig), 8) || std::memcmp(sig, kSignature, 8) != 0)
        return std::nullopt;
    // The note comes before the picture data: read chunk headers up to the first IDAT.
    for (int chunks = 0; chunks < 64; ++chunks) {
        unsigned char head[8];
        if (!in.read(reinterpret_cast<char*>(head), 8)) return std::nullopt;
        uint32_t length = bigEndian(head);
        std::string_view type(reinterpret_cast<const char*>(head + 4), 4);
        // The length limit also bounds the string allocated below, whatever the file claims.
        if (type == "IDAT" || type == "IEND" || length > (1u << 20)) return std::nullopt;
        if (type != "tEXt") {
            // The extra 4 bytes are the checksum that follows each chunk's data.
            in.seekg(length + 4, std::ios::cur);
            continue;
        }
        std::string text(length, '\0');
        if (!in.read(text.data(), length)) return std::nullopt;
        in.seekg(4, std::ios::cur);
        // The length is given explicitly because the zero byte ending the keyword must be part of
        // the comparison; a key such as "borders" then does not match.
        static constexpr std::string_view kKey{"border\0", 7};
        if (text.compare(0, kKey.size(), kKey) == 0)
            return parseBorder(std::string_view(text).substr(kKey.size()));
    }
    return std::nullopt;
}

SpriteCache::SpriteCache(SDL_Renderer* renderer) : renderer_(renderer) {
    renew();
}

SpriteCache::~SpriteCache() {
    clear();
}

void SpriteCache::renew() {
    static uint64_t last = 0;
    // Counting starts at 1, so an empty handle, whose generation is 0, never matches a cache.
    generation_ = ++last;
}

// Unlike a full map starting over, this destroys at once every texture handed out, retired ones
// included, so none may be in use. The renderer must still exist. scaled_ has to be emptied
// together with pictures_, because its keys hold their addresses.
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
    dropAll(glows_);
    releaseRetired();
    renew();
}

// Always returns an entry: a sprite without a usable file gets an empty Picture, which is stored
// so that the disk is not searched again on each request.
SpriteCache::Picture& SpriteCache::picture(std::string_view spritePath) {
    if (auto it = pictures_.find(spritePath); it != pictures_.end()) return it->second;
    Picture p;
    if (auto file = Resources::spritePng(spritePath)) {
        if (SDL_Surface* loaded = IMG_Load(file->string().c_str())) {
            // One fixed format lets greyCopy() and opaque() read pixels as 32-bit words with alpha
            // in the top byte.
            p.surface = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
            SDL_FreeSurface(loaded);
        }
        if (p.surface) p.border = readSpriteBorder(*file);
        if (!p.surface)
            Log::warning("cannot load sprite " + file->string() + ": " + IMG_GetError());
    }
    return pictures_.emplace(std::string(spritePath), p).first->second;
}

SpriteCache::Picture& SpriteCache::picture(Handle& h, std::string_view spritePath) {
    // The generation is compared before picture_ is used, since after clear() that pointer would
    // dangle.
    if (h.generation_ != generation_ || h.path_ != spritePath) {
        h.picture_ = &picture(spritePath);  // pictures never move in their map
        if (h.path_ != spritePath) h.path_ = spritePath;
        h.generation_ = generation_;
        // The remembered copy belongs to the former picture or may have been dropped.
        h.last_ = {};
    }
    return *h.picture_;
}

SDL_Surface* SpriteCache::surfaceOf(Picture& p, bool grey) {
    if (!p.surface || !grey) return p.surface;
    // Made on the first grey request; if the copy fails, nullptr is returned and the next request
    // tries again.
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

bool SpriteCache::hasPicture(Handle& h, std::string_view spritePath) {
    return !spritePath.empty() && picture(h, spritePath).surface != nullptr;
}

bool SpriteCache::opaque(std::string_view spritePath) {
    return !spritePath.empty() && opaque(picture(spritePath));
}

bool SpriteCache::opaque(Handle& h, std::string_view spritePath) {
    return !spritePath.empty() && opaque(picture(h, spritePath));
}

// Scans the pixels once and keeps the answer in p.opaque. A surface that needs locking counts as
// not opaque, because the scan reads it without a lock.
bool SpriteCache::opaque(Picture& p) {
    if (p.opaque < 0) {
        p.opaque = p.surface && !p.border && SDL_MUSTLOCK(p.surface) == 0 ? 1 : 0;
        // The break below leaves only the row; the test of p.opaque here ends the scan.
        for (int y = 0; p.opaque && y < p.surface->h; ++y) {
            const auto* row = reinterpret_cast<const uint32_t*>(
                static_cast<const uint8_t*>(p.surface->pixels) + y * p.surface->pitch);
            for (int x = 0; x < p.surface->w; ++x)
                if ((row[x] >> 24) != 255) {
                    p.opaque = 0;
                    break;
                }
        }
    }
    return p.opaque == 1;
}

std::optional<SpriteBorder> SpriteCache::border(std::string_view spritePath) {
    if (spritePath.empty()) return std::nullopt;
    return picture(spritePath).border;
}

SDL_Texture* SpriteCache::texture(std::string_view spritePath, bool grey) {
    if (spritePath.empty()) return nullptr;
    return texture(picture(spritePath), grey);
}

SDL_Texture* SpriteCache::texture(Handle& h, std::string_view spritePath, bool grey) {
    if (spritePath.empty()) return nullptr;
    return texture(picture(h, spritePath), grey);
}

SDL_Texture* SpriteCache::texture(Picture& p, bool grey) {
    SDL_Surface* s = surfaceOf(p, grey);
    if (!s) return nullptr;
    // t refers to the slot inside p, so the upload is stored there. A failed upload leaves it null
    // and is tried again next time.
    SDL_Texture*& t = grey ? p.greyTexture : p.texture;
    if (!t) t = upload(s);
    return t;
}

int SpriteCache::borderScaleOf(const Picture& p, float borderScale) {
    return p.border ? std::clamp(static_cast<int>(std::lround(borderScale * 64)), 1, 1024) : 64;
}

SDL_Texture* SpriteCache::scaled(std::string_view spritePath, bool grey, int w, int h,
                                 float borderScale) {
    if (spritePath.empty() || w <= 0 || h <= 0) return nullptr;
    Picture& p = picture(spritePath);
    return scaled(p, grey, w, h, borderScaleOf(p, borderScale));
}

SDL_Texture* SpriteCache::scaled(Handle& handle, std::string_view spritePath, bool grey, int w,
                                 int h, float borderScale) {
    if (spritePath.empty() || w <= 0 || h <= 0) return nullptr;
    Picture& p = picture(handle, spritePath);
    const int k = borderScaleOf(p, borderScale);
    Handle::Copy& last = handle.last_;
    // set tells a remembered null texture from a handle that has no copy yet.
    if (last.set && last.grey == grey && last.w == w && last.h == h && last.borderScale == k)
        return last.texture;
    SDL_Texture* t = scaled(p, grey, w, h, k);
    // A copy made past the limit started the scaled copies over, and this handle with them.
    if (handle.generation_ != generation_) return t;
    last = {grey, w, h, k, t, true};
    return t;
}

SDL_Texture* SpriteCache::scaled(Picture& p, bool grey, int w, int h, int k) {
    SDL_Surface* src = surfaceOf(p, grey);
    if (!src) return nullptr;
    // At the picture's own size the plain texture serves, unless a border scale other than 1
    // changes how the edges are drawn.
    if (src->w == w && src->h == h && (!p.border || k == 64)) return texture(p, grey);
    ScaledKey key{&p, grey, w, h, k};  // pictures never move in their map
    if (auto it = scaled_.find(key); it != scaled_.end()) return it->second;
    // Checked only after the lookup has missed, so a hit never throws the copies away.
    if (scaled_.size() >= kMaxScaled) dropScaled();
    SDL_Texture* t = nullptr;
    if (SDL_Surface* dst = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888)) {
        if (p.border)
            nineSlice(src, *p.border, static_cast<float>(k) / 64, dst);
        else
            stretchPart(src, {0, 0, src->w, src->h}, dst, {0, 0, w, h});
        t = upload(dst);
        SDL_FreeSurface(dst);
    }
    // A null result is stored too, and that size is not tried again until the map is emptied.
    scaled_.emplace(key, t);
    return t;
}

void SpriteCache::dropScaled() {
    retire(scaled_);
    renew();  // the handles' last copies went with them
}

template <class Map>
void SpriteCache::retire(Map& m) {
    for (auto& [k, t] : m)
        if (t) retired_.push_back(t);
    m.clear();
}

void SpriteCache::releaseRetired() {
    for (SDL_Texture* t : retired_) SDL_DestroyTexture(t);
    retired_.clear();
}

SDL_Texture* SpriteCache::roundedRect(int w, int h, uint32_t rgb) {
    w = std::clamp(w, 1, 4096), h = std::clamp(h, 1, 4096);
    // After the clamp each side needs at most 13 bits (4096 is 1 << 12), so height, width and the
    // 24 colour bits from bit 26 up never overlap and each combination has its own key.
    uint64_t key = (static_cast<uint64_t>(rgb & 0xFFFFFF) << 26) ^
                   (static_cast<uint64_t>(w) << 13) ^ static_cast<uint64_t>(h);
    if (auto it = rounded_.find(key); it != rounded_.end()) return it->second;
    // No renew() is needed, as handles do not remember rounded rectangles.
    if (rounded_.size() >= kMaxRounded) retire(rounded_);
    SDL_Texture* t = nullptr;
    if (SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888)) {
        // The radius is 18% of the shorter side, from 1 to 14 pixels: a side of 50 gives 9, and
        // from 78 up it is 14.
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
                // The colour is not multiplied by alpha, which is what SDL_BLENDMODE_BLEND, set in
                // upload(), expects.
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

SDL_Texture* SpriteCache::glow(int d) {
    d = std::clamp(d, 2, 1024);
    if (auto it = glows_.find(d); it != glows_.end()) return it->second;
    if (glows_.size() >= kMaxRounded) dropAll(glows_);
    SDL_Texture* t = nullptr;
    if (SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, d, d, 32, SDL_PIXELFORMAT_ARGB8888)) {
        const float r = static_cast<float>(d) * 0.5f;
        SDL_LockSurface(s);
        for (int y = 0; y < d; ++y) {
            auto* row =
                reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(s->pixels) + y * s->pitch);
            for (int x = 0; x < d; ++x) {
                // Offsets are measured in radii, so the distance is 1 at the disc's edge for any
                // d.
                float dx = (static_cast<float>(x) + 0.5f - r) / r,
                      dy = (static_cast<float>(y) + 0.5f - r) / r;
                float f = std::clamp(1.f - std::sqrt(dx * dx + dy * dy), 0.f, 1.f);
                // Squaring makes the light fall off faster: halfway out f is 0.5 and alpha 64
                // rather than 128. Only alpha varies; the colour stays white even where the pixel
                // is clear.
                auto a = static_cast<uint32_t>(f * f * 255.f + 0.5f);
                row[x] = (a << 24) | 0xFFFFFFu;
            }
        }
        SDL_UnlockSurface(s);
        t = upload(s);
        SDL_FreeSurface(s);
    }
    glows_.emplace(d, t);
    return t;
}

}  // namespace engine

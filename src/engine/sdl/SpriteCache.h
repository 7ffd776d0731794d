#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;

namespace engine {

// The edges of a picture that keep their size when it is drawn at another size: left, top, right,
// bottom pixels, from the PNG's "border" text chunk (written by tools/art/render.py).
using SpriteBorder = std::array<int, 4>;
// nullopt when the file has no such chunk, cannot be read or is not a PNG.
std::optional<SpriteBorder> readSpriteBorder(const std::filesystem::path& png);

// Sprite pictures (PNG through SDL2_image) as textures, their copies pre-scaled to the size they
// are drawn at (a software renderer blits those much faster than it scales), their grey versions,
// and the rounded rectangles that stand in for sprites the game ships no picture for. A picture
// with a border is scaled in nine parts: its corners keep their size (times borderScale, the
// drawing's pixels per picture pixel), its edges stretch one way only.
class SpriteCache {
    struct Picture;

  public:
    static constexpr size_t kMaxScaled = 768;    // past this the scaled copies start over
    static constexpr size_t kMaxRounded = 1024;  // and the rounded rectangles

    // One sprite as a drawing keeps it from frame to frame: the picture its path found and the
    // last copy asked of it, so that an unchanged sprite is not looked up by name again. It
    // holds while the path is the same and the cache has dropped nothing since.
    class Handle {
        friend class SpriteCache;
        std::string path_;
        uint64_t generation_ = 0;  // of the cache that filled it; 0: empty
        Picture* picture_ = nullptr;
        struct Copy {
            bool grey = false;
            int w = 0, h = 0, borderScale = 0;
            SDL_Texture* texture = nullptr;
            bool set = false;
        } last_;
    };

    explicit SpriteCache(SDL_Renderer* renderer);
    ~SpriteCache();
    SpriteCache(const SpriteCache&) = delete;
    SpriteCache& operator=(const SpriteCache&) = delete;

    // The sprite's picture at its own size; nullptr when the game has none.
    SDL_Texture* texture(std::string_view spritePath, bool grey = false);
    // The picture scaled to w x h pixels; nullptr when the game has none.
    SDL_Texture* scaled(std::string_view spritePath, bool grey, int w, int h,
                        float borderScale = 1);
    // A rounded rectangle of w x h pixels in colour rgb (0xRRGGBB) with a slightly darker rim.
    // The colour is baked in: the software renderer blends untinted textures much faster.
    SDL_Texture* roundedRect(int w, int h, uint32_t rgb = 0xFFFFFF);
    // A white disc of d pixels fading from opaque at its centre to clear at its edge (glows).
    SDL_Texture* glow(int d);
    bool hasPicture(std::string_view spritePath);
    // A picture without a border whose every pixel is opaque: drawn at any size, plain or grey,
    // untinted and unfaded, it hides whatever lies below it.
    bool opaque(std::string_view spritePath);
    std::optional<SpriteBorder> border(std::string_view spritePath);
    void clear();
    // A texture handed out stays valid until this is called, even when its cache was full and
    // started over after, so that a frame may gather its textures before it draws any.
    void releaseRetired();
    // How many dropped textures wait for that.
    size_t retiredCount() const { return retired_.size(); }

    // The same through a handle the caller keeps for that sprite.
    bool hasPicture(Handle& h, std::string_view spritePath);
    bool opaque(Handle& h, std::string_view spritePath);
    SDL_Texture* texture(Handle& h, std::string_view spritePath, bool grey = false);
    SDL_Texture* scaled(Handle& handle, std::string_view spritePath, bool grey, int w, int h,
                        float borderScale = 1);

  private:
    struct Picture {
        SDL_Surface* surface = nullptr;  // ARGB8888; nullptr: no picture
        SDL_Surface* greySurface = nullptr;
        SDL_Texture* texture = nullptr;
        SDL_Texture* greyTexture = nullptr;
        std::optional<SpriteBorder> border;
        int opaque = -1;  // -1: not looked at yet
    };
    Picture& picture(std::string_view spritePath);
    Picture& picture(Handle& h, std::string_view spritePath);
    bool opaque(Picture& p);
    SDL_Texture* texture(Picture& p, bool grey);
    // A scaled copy's size in 1/64ths of a picture pixel per drawn pixel (64 without a border).
    static int borderScaleOf(const Picture& p, float borderScale);
    SDL_Texture* scaled(Picture& p, bool grey, int w, int h, int k);
    void dropScaled();
    template <class Map>
    void retire(Map& m);
    // Changes (unique among all caches) whenever a picture or a scaled copy may have gone.
    void renew();
    SDL_Surface* surfaceOf(Picture& p, bool grey);
    SDL_Texture* upload(SDL_Surface* s);

    SDL_Renderer* renderer_;
    std::map<std::string, Picture, std::less<>> pictures_;
    struct ScaledKey {
        const Picture* picture;
        bool grey;
        int w, h;
        int borderScale;  // 1/64ths
        bool operator==(const ScaledKey&) const = default;
    };
    struct ScaledHash {
        size_t operator()(const ScaledKey& k) const {
            return std::hash<const void*>()(k.picture) ^ (static_cast<size_t>(k.w) * 73856093u) ^
                   (static_cast<size_t>(k.h) * 19349663u) ^ static_cast<size_t>(k.grey) ^
                   (static_cast<size_t>(k.borderScale) << 20);
        }
    };
    std::unordered_map<ScaledKey, SDL_Texture*, ScaledHash> scaled_;
    std::unordered_map<uint64_t, SDL_Texture*> rounded_;  // by size and colour
    std::unordered_map<int, SDL_Texture*> glows_;         // by diameter
    uint64_t generation_ = 0;
    std::vector<SDL_Texture*> retired_;  // dropped from a full cache, destroyed at the next release
};

}  // namespace engine

#pragma once

#include <SDL.h>

#include <cstdint>
#include <vector>

namespace engine {

// The SDL calls of drawn frames as plain data, and the same calls issued again through SDL alone:
// what a frame costs SDL by itself, without the scene walk, layout and meshes that chose them.
// The textures are the drawing renderer's own and must outlive the recording.
class DrawRecorder {
  public:
    enum class Op : uint8_t {
        Viewport,   // rect, or the whole output when !hasRect
        ClipRect,   // rect, or none when !hasRect
        DrawColor,  // colour
        DrawBlend,  // blend
        Clear,
        FillRect,  // rect
        ColorMod,  // texture, colour (r, g, b)
        AlphaMod,  // texture, colour.a
        Copy,      // texture, rect
        CopyF,     // texture, frect
        Geometry,  // texture (or none), vertices [first, first + count), indices likewise
    };
    struct Call {
        Op op = Op::Clear;
        bool hasRect = false;
        SDL_BlendMode blend = SDL_BLENDMODE_NONE;
        SDL_Color colour{};
        SDL_Texture* texture = nullptr;
        SDL_Rect rect{};
        SDL_FRect frect{};
        uint32_t first = 0, count = 0, firstIndex = 0, indexCount = 0;
    };

    void clear();
    bool empty() const { return calls_.empty(); }
    const std::vector<Call>& calls() const { return calls_; }

    void viewport(const SDL_Rect* r) { calls_.push_back(rectCall(Op::Viewport, r)); }
    void clipRect(const SDL_Rect* r) { calls_.push_back(rectCall(Op::ClipRect, r)); }
    void drawColor(uint8_t r, uint8_t g, uint8_t b, uint8_t a);
    void drawBlend(SDL_BlendMode mode);
    void clearOutput();
    void fillRect(const SDL_Rect& r) { calls_.push_back(rectCall(Op::FillRect, &r)); }
    void colorMod(SDL_Texture* t, uint8_t r, uint8_t g, uint8_t b);
    void alphaMod(SDL_Texture* t, uint8_t a);
    void copy(SDL_Texture* t, const SDL_Rect& dst);
    void copy(SDL_Texture* t, const SDL_FRect& dst);
    void geometry(SDL_Texture* t, const SDL_Vertex* v, int count, const int* indices,
                  int indexCount);

    // Issues every recorded call, in order, to the renderer.
    void replay(SDL_Renderer* renderer) const;

  private:
    static Call rectCall(Op op, const SDL_Rect* r);

    std::vector<Call> calls_;
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
};

}  // namespace engine

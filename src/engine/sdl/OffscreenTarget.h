#pragma once

#include <memory>
#include <string>

#include "engine/sdl/Renderer.h"

struct SDL_Surface;
struct SDL_Renderer;

namespace engine {

// A picture in memory drawn by SDL's software renderer: no display, no video driver. Headless
// screenshots, tests and benchmarks render into one.
class OffscreenTarget {
  public:
    OffscreenTarget(int width, int height, std::string* error = nullptr);
    ~OffscreenTarget();
    OffscreenTarget(const OffscreenTarget&) = delete;
    OffscreenTarget& operator=(const OffscreenTarget&) = delete;

    bool ok() const { return renderer_ != nullptr; }
    int width() const { return width_; }
    int height() const { return height_; }
    SDL_Renderer* sdlRenderer() const { return sdl_; }
    Renderer& renderer() { return *renderer_; }

  private:
    int width_, height_;
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* sdl_ = nullptr;
    std::unique_ptr<Renderer> renderer_;
};

}  // namespace engine

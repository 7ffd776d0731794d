/*
 * Stacks an SDL software renderer on a 32-bit surface and the engine's Renderer on top of that; if
 * a step before the Renderer fails, ok() stays false.
 */
#include "engine/sdl/OffscreenTarget.h"

#include <SDL.h>

#include "engine/scene/Screen.h"

namespace engine {

OffscreenTarget::OffscreenTarget(int width, int height, std::string* error)
    : width_(width), height_(height) {
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (surface_) sdl_ = SDL_CreateSoftwareRenderer(surface_);
    if (!sdl_) {
        if (error) *error = std::string("cannot create the offscreen renderer: ") + SDL_GetError();
        return;
    }
    renderer_ = std::make_unique<Renderer>(sdl_);
    renderer_->setViewport(Letterbox::fit(width, height, Screen::referenceResolution()), width,
                           height);
}

OffscreenTarget::~OffscreenTarget() {
    renderer_.reset();  // its textures go before the renderer that made them
    // The SDL renderer draws into the surface, so it has to go before it.
    if (sdl_) SDL_DestroyRenderer(sdl_);
    if (surface_) SDL_FreeSurface(surface_);
}

}  // namespace engine

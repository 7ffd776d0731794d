/*
 * Hands text to SDL as a terminated copy, once its video subsystem is initialised.
 */
#include "engine/sdl/Clipboard.h"

#include <SDL.h>

#include <string>

namespace engine {

bool copyToClipboard(std::string_view text) {
    if (!SDL_WasInit(SDL_INIT_VIDEO)) return false;
    return SDL_SetClipboardText(std::string(text).c_str()) == 0;
}

}  // namespace engine

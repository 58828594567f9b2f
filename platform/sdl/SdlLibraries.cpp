/*
 * A function-local static runs the SDL_ttf and PNG start-up on the first call; later calls do
 * nothing, and a failure is logged but not tried again.
 */
#include "platform/sdl/SdlLibraries.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include "engine/core/Debug.h"

namespace platform::sdl {

void InitLibraries() {
    static const bool ready = [] {
        SDL_SetMainReady();
        if (TTF_Init() != 0) engine::Debug::LogError("SDL_ttf did not start: {0}", SDL_GetError());
        if ((IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG) == 0)
            engine::Debug::LogError("SDL_image has no PNG support: {0}", IMG_GetError());
        return true;
    }();
    (void)ready;
}

}  // namespace platform::sdl

#pragma once
// SDL_ttf and SDL_image are started once per process, on first use, and left running until it ends.
namespace platform::sdl {
void InitLibraries();
}

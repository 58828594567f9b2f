#pragma once
// Pictures saved as PNG through libpng with a fast compression: each row against the one above, then
// zlib's quickest level. A battle screenshot is written in a fifth of the library default's time or
// less, at a file a fifth to a third larger. A picture with no see-through pixel is written without its
// alpha channel.
#include <string>

struct SDL_Surface;

namespace platform::sdl {

// An ARGB8888 surface to a PNG file. False, with the reason in `error`, if it could not be written.
bool WritePng(SDL_Surface* surface, const std::string& file, std::string& error);

}  // namespace platform::sdl

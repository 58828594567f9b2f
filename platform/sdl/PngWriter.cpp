/*
 * Encodes an ARGB8888 surface into a PNG file with libpng. WritePng checks the format, opens the
 * file, creates the libpng structs and a table of row pointers, then passes them to Encode, which
 * holds the setjmp point. A libpng error there goes through OnError, which stores the message in
 * the caller's string and jumps back into Encode, so it comes out as a plain false.
 */
#include "platform/sdl/PngWriter.h"

#include <SDL.h>
#include <png.h>
#include <zlib.h>

#include <cstdio>
#include <memory>
#include <vector>

namespace platform::sdl {

namespace {

// ANDs a whole row together, so one alpha byte below 255 leaves a cleared bit at the top: 0xff &
// 0x80 is 0x80. The scan ends at the first such row.
bool Opaque(const SDL_Surface* s) {
    for (int y = 0; y < s->h; ++y) {
        const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + size_t(y) * size_t(s->pitch));
        Uint32 all = 0xff000000u;
        for (int x = 0; x < s->w; ++x) all &= row[x];
        if ((all & 0xff000000u) != 0xff000000u) return false;
    }
    return true;
}

void OnError(png_structp png, png_const_charp message) {
    *static_cast<std::string*>(png_get_error_ptr(png)) = message;
    // libpng requires that an error handler does not return.
    png_longjmp(png, 1);
}

void OnWarning(png_structp, png_const_charp) {}

// The libpng calls on their own: an error comes back by longjmp, which must cross no C++ object and
// find no local changed since setjmp.
bool Encode(png_structp png, png_infop info, FILE* out, const SDL_Surface* s, png_bytepp rows, bool opaque) {
    if (setjmp(png_jmpbuf(png)) != 0) return false;
    png_init_io(png, out);
    png_set_compression_level(png, Z_BEST_SPEED);
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_UP);
    png_set_IHDR(png, info, png_uint_32(s->w), png_uint_32(s->h), 8, opaque ? PNG_COLOR_TYPE_RGB : PNG_COLOR_TYPE_RGB_ALPHA,
                 PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_BASE, PNG_FILTER_TYPE_BASE);
    png_write_info(png, info);
    // libpng is told how ARGB8888 lies in memory instead of the rows being converted.
#if SDL_BYTEORDER == SDL_LIL_ENDIAN
    png_set_bgr(png);  // B, G, R, A
    if (opaque) png_set_filler(png, 0, PNG_FILLER_AFTER);
#else
    if (opaque) png_set_filler(png, 0, PNG_FILLER_BEFORE);  // A, R, G, B
    else png_set_swap_alpha(png);
#endif
    png_write_image(png, rows);
    png_write_end(png, nullptr);
    return true;
}

}  // namespace

bool WritePng(SDL_Surface* surface, const std::string& file, std::string& error) {
    if (!surface || surface->format->format != SDL_PIXELFORMAT_ARGB8888) {
        error = "not an ARGB8888 picture";
        return false;
    }
    std::unique_ptr<FILE, int (*)(FILE*)> out(std::fopen(file.c_str(), "wb"), &std::fclose);
    if (!out) {
        error = "cannot open the file";
        return false;
    }
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, &error, OnError, OnWarning);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!info) {
        // A null info also covers a null png, which the destroy call accepts.
        png_destroy_write_struct(&png, nullptr);
        error = "out of memory";
        return false;
    }
    if (SDL_MUSTLOCK(surface)) SDL_LockSurface(surface);
    // The row pointers point into the surface's own memory, so they are taken after the lock and
    // used before the unlock. Rows are stepped by pitch, which may exceed width * 4.
    std::vector<png_bytep> rows(size_t(surface->h));
    for (int y = 0; y < surface->h; ++y)
        rows[size_t(y)] = static_cast<png_bytep>(surface->pixels) + size_t(y) * size_t(surface->pitch);
    bool written = Encode(png, info, out.get(), surface, rows.data(), Opaque(surface));
    if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
    png_destroy_write_struct(&png, &info);
    // stdio may still hold data, and the closing fclose result is discarded, so a full disk has to
    // be noticed here. An error already reported by libpng is kept.
    if (std::fflush(out.get()) != 0 || std::ferror(out.get())) {
        if (written) error = "cannot write the file";
        written = false;
    }
    return written;
}

}  // namespace platform::sdl

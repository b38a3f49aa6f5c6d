// Sprite pixels put on a software renderer's surface by the canvas itself, a row at a time,
// giving exactly the bits SDL's own blits give on the same formats, in fewer instructions.
#pragma once

#include <cstdint>

namespace platform::sdl {

// A rectangle of 32-bit pixels in memory; `pitch` is in bytes between rows.
struct PixelRows {
    std::uint32_t* pixels = nullptr;
    int pitch = 0;
};

// Straight-alpha ARGB8888 texels over RGB888 pixels, `width` x `height`, as SDL blends them:
// a fully transparent texel leaves its pixel, a fully opaque one replaces it, and each byte of
// the others, the unused top one too (as if its texel byte were 255), becomes
// (texel * a >> 8) + (pixel * (255 - a) >> 8).
void blendRows(const std::uint32_t* source, int sourcePitch, PixelRows target, int width,
               int height);

// Texels copied as they are, all four bytes: an opaque sprite already in the target's format.
void copyRows(const std::uint32_t* source, int sourcePitch, PixelRows target, int width,
              int height);

} // namespace platform::sdl

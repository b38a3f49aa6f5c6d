#include "platform/sdl/SoftwareBlend.hpp"

#include <cstddef>
#include <cstring>

namespace platform::sdl {
namespace {

const std::uint32_t* rowAt(const std::uint32_t* first, int pitch, int row) {
    return reinterpret_cast<const std::uint32_t*>(reinterpret_cast<const unsigned char*>(first) +
                                                  static_cast<std::ptrdiff_t>(row) * pitch);
}

std::uint32_t* rowAt(std::uint32_t* first, int pitch, int row) {
    return reinterpret_cast<std::uint32_t*>(reinterpret_cast<unsigned char*>(first) +
                                            static_cast<std::ptrdiff_t>(row) * pitch);
}

// Each byte of `pixel` times `factor`, shifted down by 8, in two lanes of 16 bits: no byte's
// product (at most 255 * 255) reaches the next lane.
std::uint32_t scaledBytes(std::uint32_t pixel, std::uint32_t factor) {
    const std::uint32_t redBlue = ((pixel & 0x00FF00FFu) * factor >> 8) & 0x00FF00FFu;
    const std::uint32_t topGreen = (((pixel >> 8) & 0x00FF00FFu) * factor) & 0xFF00FF00u;
    return redBlue | topGreen;
}

} // namespace

void blendRows(const std::uint32_t* source, int sourcePitch, PixelRows target, int width,
               int height) {
    for (int row = 0; row < height; ++row) {
        const std::uint32_t* from = rowAt(source, sourcePitch, row);
        std::uint32_t* to = rowAt(target.pixels, target.pitch, row);
        for (int column = 0; column < width; ++column) {
            const std::uint32_t texel = from[column];
            const std::uint32_t alpha = texel >> 24;
            if (alpha == 0)
                continue;
            if (alpha == 255) {
                to[column] = texel;
                continue;
            }
            // The two halves never carry: their sum is below 256 in every byte.
            to[column] =
                scaledBytes(texel | 0xFF000000u, alpha) + scaledBytes(to[column], 255 - alpha);
        }
    }
}

void copyRows(const std::uint32_t* source, int sourcePitch, PixelRows target, int width,
              int height) {
    const auto bytes = static_cast<std::size_t>(width) * sizeof(std::uint32_t);
    for (int row = 0; row < height; ++row)
        std::memcpy(rowAt(target.pixels, target.pitch, row), rowAt(source, sourcePitch, row),
                    bytes);
}

} // namespace platform::sdl

#include "platform/sdl/SoftwareBlend.hpp"

#include <algorithm>
#include <cstddef>
#include <cstring>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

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

std::uint32_t blended(std::uint32_t texel, std::uint32_t pixel) {
    const std::uint32_t alpha = texel >> 24;
    // The two halves never carry: their sum is below 256 in every byte.
    return scaledBytes(texel | 0xFF000000u, alpha) + scaledBytes(pixel, 255 - alpha);
}

// `count` texels, none fully transparent nor fully opaque, blended onto `pixels`.
void blendPartial(const std::uint32_t* texels, std::uint32_t* pixels, int count) {
    int done = 0;
#ifdef __SSE2__
    // Four at a time, each byte widened to 16 bits, where no product overflows.
    const __m128i zero = _mm_setzero_si128();
    const __m128i top = _mm_set1_epi32(static_cast<int>(0xFF000000u));
    const __m128i full = _mm_set1_epi16(255);
    for (; done + 4 <= count; done += 4) {
        const __m128i loaded = _mm_loadu_si128(reinterpret_cast<const __m128i*>(texels + done));
        const __m128i texel = _mm_or_si128(loaded, top); // the top byte blends as 255
        const __m128i pixel = _mm_loadu_si128(reinterpret_cast<const __m128i*>(pixels + done));
        __m128i alpha = _mm_srli_epi32(loaded, 24);
        alpha = _mm_or_si128(alpha, _mm_slli_epi32(alpha, 16)); // in both halves of each pixel
        const auto half = [&](__m128i texels16, __m128i pixels16, __m128i alpha16) {
            const __m128i kept = _mm_sub_epi16(full, alpha16);
            return _mm_add_epi16(_mm_srli_epi16(_mm_mullo_epi16(texels16, alpha16), 8),
                                 _mm_srli_epi16(_mm_mullo_epi16(pixels16, kept), 8));
        };
        const __m128i low = half(_mm_unpacklo_epi8(texel, zero), _mm_unpacklo_epi8(pixel, zero),
                                 _mm_unpacklo_epi32(alpha, alpha));
        const __m128i high = half(_mm_unpackhi_epi8(texel, zero), _mm_unpackhi_epi8(pixel, zero),
                                  _mm_unpackhi_epi32(alpha, alpha));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(pixels + done), _mm_packus_epi16(low, high));
    }
#endif
    for (; done < count; ++done)
        pixels[done] = blended(texels[done], pixels[done]);
}

enum class TexelKind { Transparent, Opaque, Partial };

TexelKind kindOf(std::uint32_t texel) {
    const std::uint32_t alpha = texel >> 24;
    return alpha == 0     ? TexelKind::Transparent
           : alpha == 255 ? TexelKind::Opaque
                          : TexelKind::Partial;
}

// Where the run of `kind` that starts at `from` on `line` ends: the first texel past it.
int runEnd(const std::uint32_t* line, int from, int width, TexelKind kind) {
    int end = from + 1;
#ifdef __SSE2__
    // Four texels a step while all four are of the kind.
    const __m128i zero = _mm_setzero_si128();
    const __m128i full = _mm_set1_epi32(255);
    for (; end + 4 <= width; end += 4) {
        const __m128i alpha =
            _mm_srli_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i*>(line + end)), 24);
        const __m128i same =
            kind == TexelKind::Transparent ? _mm_cmpeq_epi32(alpha, zero)
            : kind == TexelKind::Opaque
                ? _mm_cmpeq_epi32(alpha, full)
                : _mm_and_si128(_mm_cmpgt_epi32(alpha, zero), _mm_cmplt_epi32(alpha, full));
        if (_mm_movemask_epi8(same) != 0xFFFF)
            break;
    }
#endif
    while (end < width && kindOf(line[end]) == kind)
        ++end;
    return end;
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
            to[column] = blended(texel, to[column]);
        }
    }
}

void fadeRows(const std::uint32_t* source, int sourcePitch, PixelRows target, int width, int height,
              std::uint32_t fade) {
    for (int row = 0; row < height; ++row) {
        const std::uint32_t* from = rowAt(source, sourcePitch, row);
        std::uint32_t* to = rowAt(target.pixels, target.pitch, row);
        for (int column = 0; column < width; ++column) {
            const std::uint32_t texel = from[column];
            const std::uint32_t alpha = (texel >> 24) * fade / 255;
            const std::uint32_t pixel = to[column];
            if (alpha == 0) {
                to[column] = pixel & 0x00FFFFFFu;
                continue;
            }
            const auto mixed = [&](int shift) {
                const std::uint32_t s = (texel >> shift) & 0xFFu;
                const std::uint32_t d = (pixel >> shift) & 0xFFu;
                return (s * alpha / 255 + (255 - alpha) * d / 255) << shift;
            };
            to[column] = mixed(16) | mixed(8) | mixed(0);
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

TexelRuns::TexelRuns(const std::uint32_t* texels, int pitch, int width, int height) {
    rows_.reserve(static_cast<std::size_t>(height) + 1);
    for (int row = 0; row < height; ++row) {
        rows_.push_back(static_cast<std::uint32_t>(runs_.size()));
        const std::uint32_t* line = rowAt(texels, pitch, row);
        int column = 0;
        while (column < width) {
            const TexelKind kind = kindOf(line[column]);
            const int end = runEnd(line, column, width, kind);
            if (kind != TexelKind::Transparent)
                runs_.push_back(Run{static_cast<std::uint32_t>(column),
                                    static_cast<std::uint32_t>(end - column) |
                                        (kind == TexelKind::Opaque ? kOpaque : 0u)});
            column = end;
        }
    }
    rows_.push_back(static_cast<std::uint32_t>(runs_.size()));
}

void TexelRuns::put(const std::uint32_t* texels, int pitch, int left, int top, int width,
                    int height, PixelRows target) const {
    const auto from = static_cast<std::uint32_t>(left);
    const auto to = static_cast<std::uint32_t>(left + width);
    for (int row = 0; row < height; ++row) {
        const auto sourceRow = static_cast<std::size_t>(top + row);
        const std::uint32_t* line = rowAt(texels, pitch, top + row);
        std::uint32_t* pixels = rowAt(target.pixels, target.pitch, row);
        // A strip's row holds the runs of every frame: the first reaching `from` is searched.
        const Run* const rowEnd = runs_.data() + rows_[sourceRow + 1];
        const Run* first =
            std::partition_point(runs_.data() + rows_[sourceRow], rowEnd, [&](const Run& run) {
                return run.start + (run.length & ~kOpaque) <= from;
            });
        for (; first != rowEnd; ++first) {
            const Run run = *first;
            const std::uint32_t start = std::max(run.start, from);
            const std::uint32_t end = std::min(run.start + (run.length & ~kOpaque), to);
            if (run.start >= to)
                break;
            if (end <= start)
                continue;
            const auto count = static_cast<int>(end - start);
            if ((run.length & kOpaque) != 0)
                std::memcpy(pixels + (start - from), line + start,
                            static_cast<std::size_t>(count) * sizeof(std::uint32_t));
            else
                blendPartial(line + start, pixels + (start - from), count);
        }
    }
}

} // namespace platform::sdl

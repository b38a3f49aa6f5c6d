#include "platform/sdl/SoftwareBlend.hpp"

#include <algorithm>
#include <cstddef>
#include <cstring>

#ifdef __SSE2__
#include <emmintrin.h>
#endif
#if defined(__GNUC__) && (defined(__x86_64__) || defined(__i386__))
#include <immintrin.h>
#define SURGE_KENO_BLEND_EIGHT 1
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

void blendOneAtATime(const std::uint32_t* texels, std::uint32_t* pixels, int count) {
    for (int done = 0; done < count; ++done)
        pixels[done] = blended(texels[done], pixels[done]);
}

void blendFourAtATime(const std::uint32_t* texels, std::uint32_t* pixels, int count) {
    int done = 0;
#ifdef __SSE2__
    // Each byte widened to 16 bits, where no product overflows.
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
    blendOneAtATime(texels + done, pixels + done, count - done);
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

#ifdef SURGE_KENO_BLEND_EIGHT
// The first `count` (1 to 8) of eight 32-bit lanes.
__attribute__((target("avx2"), always_inline)) inline __m256i firstLanes(int count) {
    alignas(32) static constexpr std::int32_t kLanes[16] = {-1, -1, -1, -1, -1, -1, -1, -1,
                                                            0,  0,  0,  0,  0,  0,  0,  0};
    return _mm256_loadu_si256(reinterpret_cast<const __m256i*>(kLanes + 8 - count));
}

// x / 255 in each 16-bit lane, exactly for every x.
__attribute__((target("avx2"), always_inline)) inline __m256i dividedBy255(__m256i x) {
    return _mm256_srli_epi16(_mm256_mulhi_epu16(x, _mm256_set1_epi16(static_cast<short>(0x8081))),
                             7);
}

// Each pixel's alpha byte into all four 16-bit lanes of its widened bytes: those of the first two
// pixels of each 128-bit half, as _mm256_unpacklo_epi8 widens them, then of the last two.
__attribute__((target("avx2"), always_inline)) inline __m256i alphasOfFirstPixels(__m256i loaded) {
    return _mm256_shuffle_epi8(
        loaded, _mm256_setr_epi8(3, -1, 3, -1, 3, -1, 3, -1, 7, -1, 7, -1, 7, -1, 7, -1, //
                                 3, -1, 3, -1, 3, -1, 3, -1, 7, -1, 7, -1, 7, -1, 7, -1));
}

__attribute__((target("avx2"), always_inline)) inline __m256i alphasOfLastPixels(__m256i loaded) {
    return _mm256_shuffle_epi8(
        loaded, _mm256_setr_epi8(11, -1, 11, -1, 11, -1, 11, -1, 15, -1, 15, -1, 15, -1, 15, -1, //
                                 11, -1, 11, -1, 11, -1, 11, -1, 15, -1, 15, -1, 15, -1, 15, -1));
}

// Eight texels blended onto eight pixels. Each byte x is widened to x * 256 in 16 bits, so that
// the high half of its product with a byte b is exactly x * b >> 8.
__attribute__((target("avx2"), always_inline)) inline __m256i blendedEight(__m256i loaded,
                                                                           __m256i pixel) {
    const __m256i zero = _mm256_setzero_si256();
    const __m256i full = _mm256_set1_epi16(255);
    // The top byte blends as 255.
    const __m256i texel = _mm256_or_si256(loaded, _mm256_set1_epi32(static_cast<int>(0xFF000000u)));
    const __m256i firstAlpha = alphasOfFirstPixels(loaded);
    const __m256i lastAlpha = alphasOfLastPixels(loaded);
    const __m256i first = _mm256_add_epi16(
        _mm256_mulhi_epu16(_mm256_unpacklo_epi8(zero, texel), firstAlpha),
        _mm256_mulhi_epu16(_mm256_unpacklo_epi8(zero, pixel), _mm256_sub_epi16(full, firstAlpha)));
    const __m256i last = _mm256_add_epi16(
        _mm256_mulhi_epu16(_mm256_unpackhi_epi8(zero, texel), lastAlpha),
        _mm256_mulhi_epu16(_mm256_unpackhi_epi8(zero, pixel), _mm256_sub_epi16(full, lastAlpha)));
    return _mm256_packus_epi16(first, last);
}

// Eight texels a step, the last step's lanes past `count` neither read nor written.
__attribute__((target("avx2"))) void blendEightAtATime(const std::uint32_t* texels,
                                                       std::uint32_t* pixels, int count) {
    if (count == 1) { // the commonest run, an edge's single texel, costs less alone
        pixels[0] = blended(texels[0], pixels[0]);
        return;
    }
    int done = 0;
    for (; done + 8 <= count; done += 8) {
        auto* const at = reinterpret_cast<__m256i*>(pixels + done);
        _mm256_storeu_si256(
            at, blendedEight(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(texels + done)),
                             _mm256_loadu_si256(at)));
    }
    if (done == count)
        return;
    const __m256i lanes = firstLanes(count - done);
    auto* const at = reinterpret_cast<int*>(pixels + done);
    _mm256_maskstore_epi32(
        at, lanes,
        blendedEight(_mm256_maskload_epi32(reinterpret_cast<const int*>(texels + done), lanes),
                     _mm256_maskload_epi32(at, lanes)));
}
#endif

void fadeOneAtATime(const std::uint32_t* texels, std::uint32_t* pixels, int count,
                    std::uint32_t fade) {
    for (int done = 0; done < count; ++done) {
        const std::uint32_t texel = texels[done];
        const std::uint32_t alpha = (texel >> 24) * fade / 255;
        const std::uint32_t pixel = pixels[done];
        if (alpha == 0) {
            pixels[done] = pixel & 0x00FFFFFFu;
            continue;
        }
        const auto mixed = [&](int shift) {
            const std::uint32_t s = (texel >> shift) & 0xFFu;
            const std::uint32_t d = (pixel >> shift) & 0xFFu;
            return (s * alpha / 255 + (255 - alpha) * d / 255) << shift;
        };
        pixels[done] = mixed(16) | mixed(8) | mixed(0);
    }
}

#ifdef SURGE_KENO_BLEND_EIGHT
// Eight texels faded by `fade16` (the fade in every 16-bit lane) onto eight pixels. A texel whose
// faded alpha is 0 gives its pixel's colour, as the mix does then; the top byte is always 0.
__attribute__((target("avx2"), always_inline)) inline __m256i
fadedEight(__m256i loaded, __m256i pixel, __m256i fade16) {
    const __m256i zero = _mm256_setzero_si256();
    const __m256i full = _mm256_set1_epi16(255);
    const __m256i firstAlpha =
        dividedBy255(_mm256_mullo_epi16(alphasOfFirstPixels(loaded), fade16));
    const __m256i lastAlpha = dividedBy255(_mm256_mullo_epi16(alphasOfLastPixels(loaded), fade16));
    const __m256i first = _mm256_add_epi16(
        dividedBy255(_mm256_mullo_epi16(_mm256_unpacklo_epi8(loaded, zero), firstAlpha)),
        dividedBy255(_mm256_mullo_epi16(_mm256_unpacklo_epi8(pixel, zero),
                                        _mm256_sub_epi16(full, firstAlpha))));
    const __m256i last = _mm256_add_epi16(
        dividedBy255(_mm256_mullo_epi16(_mm256_unpackhi_epi8(loaded, zero), lastAlpha)),
        dividedBy255(_mm256_mullo_epi16(_mm256_unpackhi_epi8(pixel, zero),
                                        _mm256_sub_epi16(full, lastAlpha))));
    return _mm256_and_si256(_mm256_packus_epi16(first, last), _mm256_set1_epi32(0x00FFFFFF));
}

__attribute__((target("avx2"))) void fadeEightAtATime(const std::uint32_t* texels,
                                                      std::uint32_t* pixels, int count,
                                                      std::uint32_t fade) {
    const __m256i fade16 = _mm256_set1_epi16(static_cast<short>(fade));
    int done = 0;
    for (; done + 8 <= count; done += 8) {
        auto* const at = reinterpret_cast<__m256i*>(pixels + done);
        _mm256_storeu_si256(
            at, fadedEight(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(texels + done)),
                           _mm256_loadu_si256(at), fade16));
    }
    if (done == count)
        return;
    const __m256i lanes = firstLanes(count - done);
    auto* const at = reinterpret_cast<int*>(pixels + done);
    _mm256_maskstore_epi32(
        at, lanes,
        fadedEight(_mm256_maskload_epi32(reinterpret_cast<const int*>(texels + done), lanes),
                   _mm256_maskload_epi32(at, lanes), fade16));
}
#endif

} // namespace

BlendPath widestBlendPath() {
#ifdef SURGE_KENO_BLEND_EIGHT
    if (__builtin_cpu_supports("avx2"))
        return BlendPath::EightAtATime;
#endif
#ifdef __SSE2__
    return BlendPath::FourAtATime;
#else
    return BlendPath::OneAtATime;
#endif
}

void blendPartial(const std::uint32_t* texels, std::uint32_t* pixels, int count, BlendPath path) {
    switch (path) {
    case BlendPath::EightAtATime:
#ifdef SURGE_KENO_BLEND_EIGHT
        blendEightAtATime(texels, pixels, count);
        return;
#else
        [[fallthrough]];
#endif
    case BlendPath::FourAtATime:
        blendFourAtATime(texels, pixels, count);
        return;
    case BlendPath::OneAtATime:
        break;
    }
    blendOneAtATime(texels, pixels, count);
}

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
              std::uint32_t fade, [[maybe_unused]] BlendPath path) {
    for (int row = 0; row < height; ++row) {
        const std::uint32_t* from = rowAt(source, sourcePitch, row);
        std::uint32_t* to = rowAt(target.pixels, target.pitch, row);
#ifdef SURGE_KENO_BLEND_EIGHT
        if (path == BlendPath::EightAtATime) {
            fadeEightAtATime(from, to, width, fade);
            continue;
        }
#endif
        fadeOneAtATime(from, to, width, fade);
    }
}

void copyRows(const std::uint32_t* source, int sourcePitch, PixelRows target, int width,
              int height) {
    const auto bytes = static_cast<std::size_t>(width) * sizeof(std::uint32_t);
    for (int row = 0; row < height; ++row)
        std::memcpy(rowAt(target.pixels, target.pitch, row), rowAt(source, sourcePitch, row),
                    bytes);
}

TexelRuns::TexelRuns(const std::uint32_t* texels, int pitch, int width, int height)
    : blocks_((width + kBlockColumns - 1) / kBlockColumns) {
    rows_.reserve(static_cast<std::size_t>(height) + 1);
    firstRuns_.reserve(static_cast<std::size_t>(height) * static_cast<std::size_t>(blocks_));
    for (int row = 0; row < height; ++row) {
        const auto rowStart = static_cast<std::uint32_t>(runs_.size());
        rows_.push_back(rowStart);
        const std::uint32_t* line = rowAt(texels, pitch, row);
        int column = 0;
        while (column < width) {
            const TexelKind kind = kindOf(line[column]);
            const int end = runEnd(line, column, width, kind);
            if (kind != TexelKind::Transparent)
                runs_.push_back(Run{static_cast<std::uint32_t>(column),
                                    static_cast<std::uint32_t>(end) |
                                        (kind == TexelKind::Opaque ? kOpaque : 0u)});
            column = end;
        }
        auto first = rowStart;
        for (int block = 0; block < blocks_; ++block) {
            const auto blockStart = static_cast<std::uint32_t>(block * kBlockColumns);
            while (first < runs_.size() && (runs_[first].end & ~kOpaque) <= blockStart)
                ++first;
            firstRuns_.push_back(first);
        }
    }
    rows_.push_back(static_cast<std::uint32_t>(runs_.size()));
}

template <typename Blend>
void TexelRuns::putWith(Blend blend, const std::uint32_t* texels, int pitch, int left, int top,
                        int width, int height, PixelRows target) const {
    const auto from = static_cast<std::uint32_t>(left);
    const auto to = static_cast<std::uint32_t>(left + width);
    const auto block = static_cast<std::size_t>(left / kBlockColumns);
    for (int row = 0; row < height; ++row) {
        const auto sourceRow = static_cast<std::size_t>(top + row);
        const std::uint32_t* line = rowAt(texels, pitch, top + row);
        std::uint32_t* pixels = rowAt(target.pixels, target.pitch, row);
        const Run* const rowEnd = runs_.data() + rows_[sourceRow + 1];
        const Run* run =
            runs_.data() + firstRuns_[sourceRow * static_cast<std::size_t>(blocks_) + block];
        while (run != rowEnd && (run->end & ~kOpaque) <= from)
            ++run;
        for (; run != rowEnd && run->start < to; ++run) {
            const std::uint32_t start = std::max(run->start, from);
            const std::uint32_t end = std::min(run->end & ~kOpaque, to);
            const auto count = static_cast<int>(end - start);
            if ((run->end & kOpaque) != 0)
                std::memcpy(pixels + (start - from), line + start,
                            static_cast<std::size_t>(count) * sizeof(std::uint32_t));
            else
                blend(line + start, pixels + (start - from), count);
        }
    }
}

void TexelRuns::put(const std::uint32_t* texels, int pitch, int left, int top, int width,
                    int height, PixelRows target) const {
    if (width <= 0 || height <= 0)
        return;
    switch (path_) {
    case BlendPath::EightAtATime:
#ifdef SURGE_KENO_BLEND_EIGHT
        putWith(blendEightAtATime, texels, pitch, left, top, width, height, target);
        return;
#else
        [[fallthrough]];
#endif
    case BlendPath::FourAtATime:
        putWith(blendFourAtATime, texels, pitch, left, top, width, height, target);
        return;
    case BlendPath::OneAtATime:
        break;
    }
    putWith(blendOneAtATime, texels, pitch, left, top, width, height, target);
}

} // namespace platform::sdl

// Sprite pixels put on a software renderer's surface by the canvas itself, a row at a time,
// giving exactly the bits SDL's own blits give on the same formats, in fewer instructions.
#pragma once

#include <cstdint>
#include <vector>

namespace platform::sdl {

// A rectangle of 32-bit pixels in memory; `pitch` is in bytes between rows.
struct PixelRows {
    std::uint32_t* pixels = nullptr;
    int pitch = 0;
};

// The ways texels are blended and faded here, all giving the same bits: one at a time (every
// machine, the browser too), or four or eight at a time where the processor has the vector
// instructions for it.
enum class BlendPath { OneAtATime, FourAtATime, EightAtATime };

// The widest path this machine runs.
BlendPath widestBlendPath();

// `count` texels, none fully transparent nor fully opaque, blended onto `pixels` as blendRows
// blends them, by `path`, which must be one this machine runs.
void blendPartial(const std::uint32_t* texels, std::uint32_t* pixels, int count, BlendPath path);

// Straight-alpha ARGB8888 texels over RGB888 pixels, `width` x `height`, as SDL blends them:
// a fully transparent texel leaves its pixel, a fully opaque one replaces it, and each byte of
// the others, the unused top one too (as if its texel byte were 255), becomes
// (texel * a >> 8) + (pixel * (255 - a) >> 8).
void blendRows(const std::uint32_t* source, int sourcePitch, PixelRows target, int width,
               int height);

// The same texels faded by `fade` (0 to 254: SDL's alpha modulation), as SDL blends them then:
// with a = texel alpha * fade / 255, each colour byte becomes
// texel * a / 255 + pixel * (255 - a) / 255, and the top byte 0, on every pixel.
// `path` must be one this machine runs.
void fadeRows(const std::uint32_t* source, int sourcePitch, PixelRows target, int width, int height,
              std::uint32_t fade, BlendPath path = widestBlendPath());

// Texels copied as they are, all four bytes: an opaque sprite already in the target's format.
void copyRows(const std::uint32_t* source, int sourcePitch, PixelRows target, int width,
              int height);

// Where a strip of straight-alpha ARGB8888 texels is fully transparent, fully opaque or in
// between, row by row: putting a part of it on a surface skips the first, copies the second and
// blends only the rest, the same bits as blendRows at a fraction of its cost.
class TexelRuns {
public:
    TexelRuns() = default;
    // Reads `width` x `height` texels; they must stay as they are while the runs are used.
    TexelRuns(const std::uint32_t* texels, int pitch, int width, int height);

    // blendRows of the texels' columns [left, left + width) and rows [top, top + height) onto
    // `target`, which holds that many pixels.
    void put(const std::uint32_t* texels, int pitch, int left, int top, int width, int height,
             PixelRows target) const;

private:
    struct Run {
        std::uint32_t start = 0;
        std::uint32_t end = 0; // past its last texel; its top bit set: all fully opaque
    };
    static constexpr std::uint32_t kOpaque = 0x80000000u;
    // Columns a row's entry in firstRuns_ covers.
    static constexpr int kBlockColumns = 64;
    template <typename Blend>
    void putWith(Blend blend, const std::uint32_t* texels, int pitch, int left, int top, int width,
                 int height, PixelRows target) const;
    BlendPath path_ = widestBlendPath();
    std::vector<Run> runs_;           // the runs that draw something, row after row
    std::vector<std::uint32_t> rows_; // where each row's runs begin in runs_, and an end
    // Row after row, for each block of kBlockColumns columns, the first run in runs_ of that row
    // ending past the block's first column: a strip's row holds the runs of all its frames.
    std::vector<std::uint32_t> firstRuns_;
    int blocks_ = 0; // a row's entries in firstRuns_
};

} // namespace platform::sdl

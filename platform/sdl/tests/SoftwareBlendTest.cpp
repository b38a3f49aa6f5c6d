#include "platform/sdl/SoftwareBlend.hpp"

#include <SDL.h>
#include <cstdint>
#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <vector>

namespace {

using platform::sdl::blendPartial;
using platform::sdl::BlendPath;
using platform::sdl::copyRows;
using platform::sdl::fadeRows;
using platform::sdl::PixelRows;
using platform::sdl::TexelRuns;

// Every (alpha, texel byte, pixel byte) over the canvas's formats: row alpha * 86 + k holds
// alpha in its texels and pixel bytes 3k, 3k + 1 and 3k + 2 (to 255) in red, green and blue;
// column s holds texel bytes s, 255 - s and s ^ 0x55. The pixels' unused top byte varies too.
constexpr int kColumns = 256;
constexpr int kRowsPerAlpha = 86;
constexpr int kRows = 256 * kRowsPerAlpha;

std::uint32_t texelAt(int column, int row) {
    const auto alpha = static_cast<std::uint32_t>(row / kRowsPerAlpha);
    const auto s = static_cast<std::uint32_t>(column);
    return alpha << 24 | s << 16 | (255 - s) << 8 | (s ^ 0x55u);
}

// Texels in runs of every kind and length, transparent, opaque and in between, starting
// anywhere: a texel's alpha is 0, 255 or its red byte (made odd), by a hash of its row and its
// column's group of 1 to 7.
std::uint32_t mixedTexelAt(int column, int row) {
    const std::uint32_t grid = texelAt(column, row) & 0x00FFFFFFu;
    const auto group = static_cast<std::uint32_t>(column / (1 + row % 7));
    const std::uint32_t kind = (group * 2654435761u + static_cast<std::uint32_t>(row)) >> 30;
    const std::uint32_t alpha = kind == 0 ? 0 : kind == 1 ? 255 : ((grid >> 16) & 0xFF) | 1;
    return alpha << 24 | grid;
}

std::uint32_t pixelAt(int column, int row) {
    const auto byte = [&](int channel) {
        const int value = 3 * (row % kRowsPerAlpha) + channel;
        return static_cast<std::uint32_t>(value > 255 ? 255 : value);
    };
    const auto top = static_cast<std::uint32_t>((column * 7 + row) & 0xFF);
    return top << 24 | byte(0) << 16 | byte(1) << 8 | byte(2);
}

struct Surfaces {
    SDL_Surface* texels = nullptr;
    SDL_Surface* pixels = nullptr;
    ~Surfaces() {
        SDL_FreeSurface(texels);
        SDL_FreeSurface(pixels);
    }
};

void fill(SDL_Surface* surface, std::uint32_t (*at)(int, int)) {
    for (int row = 0; row < surface->h; ++row) {
        auto* line = reinterpret_cast<std::uint32_t*>(static_cast<Uint8*>(surface->pixels) +
                                                      row * surface->pitch);
        for (int column = 0; column < surface->w; ++column)
            line[column] = at(column, row);
    }
}

// The whole grid, texels in `texelFormat` over RGB888 pixels.
void makeGrid(Surfaces& grid, Uint32 texelFormat, std::uint32_t (*texel)(int, int)) {
    grid.texels = SDL_CreateRGBSurfaceWithFormat(0, kColumns, kRows, 32, texelFormat);
    grid.pixels = SDL_CreateRGBSurfaceWithFormat(0, kColumns, kRows, 32, SDL_PIXELFORMAT_RGB888);
    ASSERT_NE(grid.texels, nullptr) << SDL_GetError();
    ASSERT_NE(grid.pixels, nullptr) << SDL_GetError();
    fill(grid.texels, texel);
    fill(grid.pixels, pixelAt);
}

enum class SdlDraws { RenderCopy, BlitSurface };

// `area` of the texels drawn by SDL onto the same area of the pixels, as the canvas's software
// renderer draws a sprite (a streaming texture of the texels' format, copied texel for pixel).
void drawWithSdl(Surfaces& grid, SdlDraws how, SDL_BlendMode mode, const SDL_Rect& area,
                 Uint8 fade) {
    SDL_SetSurfaceBlendMode(grid.texels, mode);
    SDL_SetSurfaceAlphaMod(grid.texels, fade);
    if (how == SdlDraws::BlitSurface) {
        SDL_Rect to = area;
        ASSERT_EQ(SDL_BlitSurface(grid.texels, &area, grid.pixels, &to), 0) << SDL_GetError();
        return;
    }
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(grid.pixels);
    ASSERT_NE(renderer, nullptr) << SDL_GetError();
    SDL_Texture* texture = SDL_CreateTexture(renderer, grid.texels->format->format,
                                             SDL_TEXTUREACCESS_STREAMING, kColumns, kRows);
    ASSERT_NE(texture, nullptr) << SDL_GetError();
    SDL_UpdateTexture(texture, nullptr, grid.texels->pixels, grid.texels->pitch);
    SDL_SetTextureBlendMode(texture, mode);
    SDL_SetTextureAlphaMod(texture, fade);
    const SDL_FRect to{static_cast<float>(area.x), static_cast<float>(area.y),
                       static_cast<float>(area.w), static_cast<float>(area.h)};
    SDL_RenderCopyF(renderer, texture, &area, &to);
    SDL_RenderPresent(renderer);
    SDL_DestroyTexture(texture);
    SDL_DestroyRenderer(renderer);
}

const std::uint32_t* at(const SDL_Surface* surface, int column, int row) {
    return reinterpret_cast<const std::uint32_t*>(static_cast<const Uint8*>(surface->pixels) +
                                                  row * surface->pitch) +
           column;
}

std::uint32_t* at(SDL_Surface* surface, int column, int row) {
    return reinterpret_cast<std::uint32_t*>(static_cast<Uint8*>(surface->pixels) +
                                            row * surface->pitch) +
           column;
}

// The first pixel where SDL and ours differ, described; empty when none does.
std::string firstDifference(const SDL_Surface* sdl, const SDL_Surface* ours,
                            const SDL_Surface* texels) {
    for (int row = 0; row < sdl->h; ++row)
        for (int column = 0; column < sdl->w; ++column)
            if (*at(sdl, column, row) != *at(ours, column, row)) {
                char text[160];
                SDL_snprintf(text, sizeof text,
                             "at (%d, %d): texel %08x over pixel %08x, SDL %08x, ours %08x", column,
                             row, *at(texels, column, row), pixelAt(column, row),
                             *at(sdl, column, row), *at(ours, column, row));
                return text;
            }
    return {};
}

struct Case {
    const char* name;
    Uint32 texelFormat;
    SDL_BlendMode mode; // blending for ARGB8888 texels, a copy for RGB888 ones
    std::uint32_t (*texel)(int column, int row);
    SdlDraws how;
    SDL_Rect area; // narrow and unaligned areas meet the blits' odd-pixel edges
    Uint8 fade;    // the texture's alpha modulation
};

void PrintTo(const Case& test, std::ostream* out) { *out << test.name; }

class SoftwareBlendTest : public ::testing::TestWithParam<Case> {
protected:
    void SetUp() override { ASSERT_EQ(SDL_Init(0), 0) << SDL_GetError(); }
    void TearDown() override { SDL_Quit(); }
};

TEST_P(SoftwareBlendTest, GivesSdlsBitsForEveryAlphaTexelAndPixel) {
    const Case& test = GetParam();
    Surfaces bySdl;
    Surfaces byUs;
    makeGrid(bySdl, test.texelFormat, test.texel);
    makeGrid(byUs, test.texelFormat, test.texel);
    drawWithSdl(bySdl, test.how, test.mode, test.area, test.fade);
    const SDL_Rect& area = test.area;
    const PixelRows target{at(byUs.pixels, area.x, area.y), byUs.pixels->pitch};
    const std::uint32_t* texels = at(byUs.texels, 0, 0);
    const int pitch = byUs.texels->pitch;
    if (test.fade < 255)
        fadeRows(at(byUs.texels, area.x, area.y), pitch, target, area.w, area.h, test.fade);
    else if (test.mode == SDL_BLENDMODE_BLEND)
        TexelRuns(texels, pitch, kColumns, kRows)
            .put(texels, pitch, area.x, area.y, area.w, area.h, target);
    else
        copyRows(at(byUs.texels, area.x, area.y), pitch, target, area.w, area.h);
    EXPECT_EQ(firstDifference(bySdl.pixels, byUs.pixels, bySdl.texels), "");
}

INSTANTIATE_TEST_SUITE_P(OnTheCanvasFormats, SoftwareBlendTest,
                         ::testing::Values(Case{"BlendedAsTheRendererCopiesIt",
                                                SDL_PIXELFORMAT_ARGB8888,
                                                SDL_BLENDMODE_BLEND,
                                                texelAt,
                                                SdlDraws::RenderCopy,
                                                {0, 0, kColumns, kRows},
                                                255},
                                           Case{"BlendedAsASurfaceBlit",
                                                SDL_PIXELFORMAT_ARGB8888,
                                                SDL_BLENDMODE_BLEND,
                                                texelAt,
                                                SdlDraws::BlitSurface,
                                                {0, 0, kColumns, kRows},
                                                255},
                                           Case{"BlendedOneOddColumnWide",
                                                SDL_PIXELFORMAT_ARGB8888,
                                                SDL_BLENDMODE_BLEND,
                                                texelAt,
                                                SdlDraws::RenderCopy,
                                                {37, 0, 1, kRows},
                                                255},
                                           Case{"BlendedInAnUnalignedOddArea",
                                                SDL_PIXELFORMAT_ARGB8888,
                                                SDL_BLENDMODE_BLEND,
                                                texelAt,
                                                SdlDraws::RenderCopy,
                                                {3, 5, 93, kRows - 11},
                                                255},
                                           Case{"MixedRunsBlended",
                                                SDL_PIXELFORMAT_ARGB8888,
                                                SDL_BLENDMODE_BLEND,
                                                mixedTexelAt,
                                                SdlDraws::RenderCopy,
                                                {0, 0, kColumns, kRows},
                                                255},
                                           Case{"MixedRunsClippedAtOddEdges",
                                                SDL_PIXELFORMAT_ARGB8888,
                                                SDL_BLENDMODE_BLEND,
                                                mixedTexelAt,
                                                SdlDraws::RenderCopy,
                                                {13, 7, 101, kRows - 20},
                                                255},
                                           Case{"MixedRunsOfAFrameFarAlongTheStrip",
                                                SDL_PIXELFORMAT_ARGB8888,
                                                SDL_BLENDMODE_BLEND,
                                                mixedTexelAt,
                                                SdlDraws::RenderCopy,
                                                {130, 9, 119, kRows - 20},
                                                255},
                                           Case{"CopiedOpaque",
                                                SDL_PIXELFORMAT_RGB888,
                                                SDL_BLENDMODE_NONE,
                                                texelAt,
                                                SdlDraws::RenderCopy,
                                                {1, 2, 201, kRows - 3},
                                                255},
                                           Case{"FadedAlmostAway",
                                                SDL_PIXELFORMAT_ARGB8888,
                                                SDL_BLENDMODE_BLEND,
                                                texelAt,
                                                SdlDraws::RenderCopy,
                                                {0, 0, kColumns, kRows},
                                                1},
                                           Case{"FadedToAThird",
                                                SDL_PIXELFORMAT_ARGB8888,
                                                SDL_BLENDMODE_BLEND,
                                                mixedTexelAt,
                                                SdlDraws::RenderCopy,
                                                {3, 5, 93, kRows - 11},
                                                85},
                                           Case{"FadedToHalf",
                                                SDL_PIXELFORMAT_ARGB8888,
                                                SDL_BLENDMODE_BLEND,
                                                texelAt,
                                                SdlDraws::BlitSurface,
                                                {0, 0, kColumns, kRows},
                                                128},
                                           Case{"FadedALittle",
                                                SDL_PIXELFORMAT_ARGB8888,
                                                SDL_BLENDMODE_BLEND,
                                                texelAt,
                                                SdlDraws::RenderCopy,
                                                {0, 0, kColumns, kRows},
                                                254}),
                         [](const ::testing::TestParamInfo<Case>& param) {
                             return std::string(param.param.name);
                         });

// The wider paths against the one-at-a-time loop, on every run length up to a few steps and at
// every start within a step, so that each step's remainder, read and written in part, is met;
// the pixels past the run must stay as they were. Blends take texels in between only, fades any.
TEST(BlendPathTest, WiderPathsGiveTheOneAtATimeBits) {
    struct Way {
        const char* name;
        std::uint32_t fade; // 255: blended, not faded
    };
    const Way ways[] = {{"blended", 255},         {"faded away", 0},      {"faded almost away", 1},
                        {"faded to a third", 85}, {"faded to half", 128}, {"faded a little", 254}};
    std::vector<BlendPath> paths{BlendPath::FourAtATime};
    if (platform::sdl::widestBlendPath() == BlendPath::EightAtATime)
        paths.push_back(BlendPath::EightAtATime);
    constexpr int kLongest = 41;
    constexpr int kSpan = kLongest + 16;
    for (const Way& way : ways) {
        std::vector<std::uint32_t> texels(kSpan);
        std::vector<std::uint32_t> pixels(kSpan);
        for (int i = 0; i < kSpan; ++i) {
            const auto alpha =
                static_cast<std::uint32_t>(way.fade == 255 ? 1 + (i * 37) % 254 : (i * 37) % 256);
            texels[static_cast<std::size_t>(i)] = alpha << 24 | texelAt((i * 71) % 256, 0);
            pixels[static_cast<std::size_t>(i)] = pixelAt(i * 13, i * 29);
        }
        const auto draw = [&](std::vector<std::uint32_t>& onto, int start, int count,
                              BlendPath path) {
            if (way.fade == 255)
                blendPartial(texels.data() + start, onto.data() + start, count, path);
            else
                fadeRows(texels.data() + start, kSpan * 4,
                         PixelRows{onto.data() + start, kSpan * 4}, count, 1, way.fade, path);
        };
        for (const BlendPath path : paths)
            for (int start = 0; start < 8; ++start)
                for (int count = 1; count <= kLongest; ++count) {
                    std::vector<std::uint32_t> expected = pixels;
                    std::vector<std::uint32_t> ours = pixels;
                    draw(expected, start, count, BlendPath::OneAtATime);
                    draw(ours, start, count, path);
                    EXPECT_EQ(ours, expected) << way.name << ", path " << static_cast<int>(path)
                                              << ", " << count << " texels from " << start;
                }
    }
}

} // namespace

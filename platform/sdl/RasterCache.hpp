// Sprites already rasterised, kept on disk between runs: a start-up reads the pixels of the
// sprites it draws instead of rasterising their SVGs again.
#pragma once

#include <SDL.h>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace platform::sdl {

// One file a raster, `<folder>/<sprite>-<width>x<height>-<key>.raster`: a short header and the
// ARGB8888 pixels as they lie in memory, row after row, so a start reads them straight into the
// texture. The key hashes the SVG's bytes with the size, so an edited sprite or another window
// size is a different file and a stale one is never used. Files are written whole under a
// temporary name and renamed; a damaged, short or foreign file reads as a miss. Nothing here is
// precious: any failure only means rasterising again.
class RasterCache {
public:
    struct Raster {
        int width = 0; // pixels
        int height = 0;
        bool opaque = false; // every pixel fully opaque
    };
    // Where a raster's rows go: the first row's address, `pitch` bytes apart; null to read none.
    using Place = std::function<void*(const Raster& raster, int& pitch)>;

    explicit RasterCache(std::string_view folder); // UTF-8

    // Reads the raster of `svg` at `width` x `height` into the memory `place` gives. Returns the
    // raster, or nothing when none is kept or it could not be read whole (then what `place` gave
    // holds no picture).
    std::optional<Raster> read(std::string_view sprite, int width, int height, std::string_view svg,
                               const Place& place);

    // The raster of `svg` at `width` x `height` as an ARGB8888 surface, or null when none is
    // kept. The caller frees it.
    SDL_Surface* load(std::string_view sprite, int width, int height, std::string_view svg);

    // Whether a raster of `svg` at `width` x `height` is kept (it may still turn out damaged).
    bool holds(std::string_view sprite, int width, int height, std::string_view svg) const;

    // Keeps `surface`, the raster of `svg` asked for at `width` x `height` (the rasteriser may
    // round its size a pixel either way; the raster is found again by the size asked for).
    void store(std::string_view sprite, int width, int height, std::string_view svg,
               SDL_Surface* surface);

    // Deletes the files used longest ago until the folder holds at most `bytes` of them.
    void trim(std::uintmax_t bytes);

    int hits() const { return hits_; }

private:
    std::filesystem::path fileFor(std::string_view sprite, int width, int height,
                                  std::string_view svg) const;

    std::filesystem::path folder_;
    bool folderReady_ = false;
    bool storeFailed_ = false; // logged once
    int hits_ = 0;
};

} // namespace platform::sdl

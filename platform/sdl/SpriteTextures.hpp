// The canvas's sprite textures: each SVG rasterised once at the output scale, on first use.
#pragma once

#include "platform/SpriteManifest.hpp"
#include "platform/sdl/LateLibraries.hpp"
#include "platform/sdl/RasterCache.hpp"

#include <SDL.h>
#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>

namespace platform::sdl {

class SpriteTextures {
public:
    struct Texture {
        SDL_Texture* texture = nullptr; // the whole strip of frames
        int width = 0;                  // output pixels
        int height = 0;
        bool opaque = false; // every pixel fully opaque: copied rather than blended when it can be
        bool clear = false;  // every pixel fully transparent (a hit area): it draws nothing
    };

    // Sprites are `<spritesDir>/<name>.svg`. `maxWidth`/`maxHeight` are the renderer's texture
    // limits (0 for none); a larger raster is made smaller to fit. Rasters are kept on disk in
    // `cacheFolder` between runs, unless it is empty. Opaque sprites are textures of
    // `opaqueFormat` (the window's, so they are copied without conversion) when it is RGB888,
    // the others ARGB8888, which a software renderer blends on its quickest path.
    SpriteTextures(SDL_Renderer* renderer, std::string spritesDir, int maxWidth, int maxHeight,
                   std::string cacheFolder = {}, Uint32 opaqueFormat = SDL_PIXELFORMAT_ARGB8888);
    ~SpriteTextures();

    SpriteTextures(const SpriteTextures&) = delete;
    SpriteTextures& operator=(const SpriteTextures&) = delete;

    // The texture of `sprite` rasterised at `scale` output pixels per logical pixel; made now if
    // needed. Null when the sprite cannot be drawn: its file missing or unreadable, empty, not an
    // SVG that can be rasterised, or drawing nothing at all. That is logged once, in one line
    // naming the file and what is wrong with it.
    const Texture* get(const SpriteInfo& sprite, double scale);

    // Rasterises `sprite` at `scale` into the disk cache, without a texture, so that its first
    // draw only reads it back. Returns whether it did: false when there is no cache, the
    // sprite is already held, kept or cannot be drawn, or the rasters made ahead would outgrow
    // what the cache keeps between runs.
    bool rasteriseAhead(const SpriteInfo& sprite, double scale);

    // The texture made earlier, or null; makes nothing.
    const Texture* find(std::string_view name) const;

    // Whether `name` is known to be undrawable (its file missing, unreadable or empty).
    bool unusable(std::string_view name) const { return missing_.find(name) != missing_.end(); }

    // The bytes of every texture held, at four a pixel.
    std::size_t bytes() const;

    // Frees every texture (a new scale, or a lost render device). Missing files stay known.
    void clear();

    // `sprite`'s strip rasterised to fit `width` x `height` output pixels; the caller frees it.
    // Null (with SDL's error set) when the file cannot be read or rasterised.
    SDL_Surface* rasterise(const SpriteInfo& sprite, int width, int height) const;

    // Rasters read from the disk cache instead of rasterised, since the start.
    int cacheHits() const { return cache_ ? cache_->hits() : 0; }

    // `sprite` at `width` x `height` as an ARGB8888 surface, read from the disk cache, else
    // rasterised and kept there; the caller frees it. Null when it cannot be rasterised.
    SDL_Surface* rasteriseKept(const SpriteInfo& sprite, int width, int height);

private:
    struct Hash {
        using is_transparent = void;
        std::size_t operator()(std::string_view name) const noexcept {
            return std::hash<std::string_view>{}(name);
        }
    };

    // The raster's size for `sprite` at `scale`: whole pixels a frame, within the texture limits.
    void rasterSize(const SpriteInfo& sprite, double scale, int& width, int& height) const;
    SDL_Texture* textureFromCache(const SpriteInfo& sprite, int width, int height,
                                  std::string_view svg, bool& opaque);
    SDL_Texture* textureFromSurface(SDL_Surface* pixels, bool opaque);
    // Null with SDL's error set when the SVG or the rasteriser's library cannot be read.
    SDL_Surface* rasteriseSvg(std::string_view svg, int width, int height) const;

    SDL_Renderer* renderer_;
    mutable ImageLibrary image_; // opened when a raster is first made rather than read back
    bool software_ = false;      // textures are the renderer's own memory, written in place
    Uint32 opaqueFormat_;
    std::string spritesDir_;
    int maxWidth_;
    int maxHeight_;
    std::unique_ptr<RasterCache> cache_;
    std::uintmax_t aheadBytes_ = 0; // rasterised ahead since the start
    std::unordered_map<std::string, Texture, Hash, std::equal_to<>> textures_;
    std::unordered_set<std::string, Hash, std::equal_to<>> missing_;
};

} // namespace platform::sdl

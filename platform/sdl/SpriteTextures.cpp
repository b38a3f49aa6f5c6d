#include "platform/sdl/SpriteTextures.hpp"

#include "platform/sdl/AssetFiles.hpp"

#include <algorithm>
#include <cmath>
#include <vector>

namespace platform::sdl {

namespace {

// Room the disk cache may take: every sprite of both looks at two raster pixels a logical pixel
// (155 MB), as a tablet draws them, so that none of them is rasterised on a screen's first entry.
constexpr std::uintmax_t kCacheBytes = 160u << 20;

// Whether every pixel of `surface` is fully opaque (a background): such a sprite is copied, not
// blended, which is several times quicker on a software renderer. False when unsure.
bool opaque(SDL_Surface* surface) {
    const SDL_PixelFormat* format = surface->format;
    if (format->BytesPerPixel != 4 || format->Amask == 0 || SDL_MUSTLOCK(surface))
        return false;
    for (int row = 0; row < surface->h; ++row) {
        const auto* pixel = reinterpret_cast<const Uint32*>(
            static_cast<const Uint8*>(surface->pixels) + row * surface->pitch);
        for (int column = 0; column < surface->w; ++column)
            if ((pixel[column] & format->Amask) != format->Amask)
                return false;
    }
    return true;
}

// Whether any pixel of `surface` shows at all. An SVG whose shapes nanosvg cannot read still
// rasterises, to nothing.
bool anyVisible(SDL_Surface* surface) {
    const SDL_PixelFormat* format = surface->format;
    if (format->BytesPerPixel != 4 || format->Amask == 0 || SDL_MUSTLOCK(surface))
        return true;
    for (int row = 0; row < surface->h; ++row) {
        const auto* pixel = reinterpret_cast<const Uint32*>(
            static_cast<const Uint8*>(surface->pixels) + row * surface->pitch);
        for (int column = 0; column < surface->w; ++column)
            if ((pixel[column] & format->Amask) != 0)
                return true;
    }
    return false;
}

// The same of a software renderer's texture, whose pixels are its own memory.
bool anyVisible(SDL_Texture* texture) {
    Uint32 format = 0;
    int width = 0;
    int height = 0;
    void* pixels = nullptr;
    int pitch = 0;
    if (SDL_QueryTexture(texture, &format, nullptr, &width, &height) != 0 ||
        format != SDL_PIXELFORMAT_ARGB8888 ||
        SDL_LockTexture(texture, nullptr, &pixels, &pitch) != 0)
        return true;
    bool visible = false;
    for (int row = 0; row < height && !visible; ++row) {
        const auto* pixel = reinterpret_cast<const Uint32*>(
            static_cast<const Uint8*>(pixels) + static_cast<std::ptrdiff_t>(row) * pitch);
        for (int column = 0; column < width && !visible; ++column)
            visible = (pixel[column] & 0xFF000000u) != 0;
    }
    SDL_UnlockTexture(texture);
    return visible;
}

std::size_t occurrences(std::string_view text, std::string_view part) {
    std::size_t count = 0;
    for (std::size_t at = text.find(part); at != std::string_view::npos;
         at = text.find(part, at + part.size()))
        ++count;
    return count;
}

// Whether an SVG is transparent on purpose (an invisible hit area): it has shapes, each made
// fully transparent with an opacity of 0. One that draws nothing otherwise lost its shapes: cut
// short, or written in what the rasteriser cannot read.
bool transparentOnPurpose(std::string_view svg) {
    std::size_t shapes = 0;
    for (const std::string_view shape :
         {"<rect", "<path", "<circle", "<ellipse", "<polygon", "<polyline", "<line"})
        shapes += occurrences(svg, shape);
    const std::size_t hidden =
        occurrences(svg, "fill-opacity=\"0\"") + occurrences(svg, " opacity=\"0\"");
    return shapes > 0 && hidden >= shapes;
}

} // namespace

SpriteTextures::SpriteTextures(SDL_Renderer* renderer, std::string spritesDir, int maxWidth,
                               int maxHeight, std::string cacheFolder, Uint32 opaqueFormat)
    : renderer_(renderer),
      opaqueFormat_(opaqueFormat == SDL_PIXELFORMAT_RGB888 ? opaqueFormat
                                                           : Uint32{SDL_PIXELFORMAT_ARGB8888}),
      spritesDir_(std::move(spritesDir)), maxWidth_(maxWidth), maxHeight_(maxHeight) {
    SDL_RendererInfo info{};
    software_ =
        SDL_GetRendererInfo(renderer_, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    if (!cacheFolder.empty()) {
        cache_ = std::make_unique<RasterCache>(std::move(cacheFolder));
        cache_->trim(kCacheBytes);
    }
}

SpriteTextures::~SpriteTextures() { clear(); }

SDL_Surface* SpriteTextures::rasteriseSvg(std::string_view svg, int width, int height) const {
    // The rasteriser's library is opened by the first sprite the cache does not hold.
    std::string error;
    if (!image_.load(error)) {
        SDL_SetError("%s", error.c_str());
        return nullptr;
    }
    SDL_RWops* bytes = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
    if (bytes == nullptr)
        return nullptr;
    SDL_Surface* surface = image_.IMG_LoadSizedSVG_RW(bytes, width, height);
    SDL_RWclose(bytes);
    return surface;
}

void SpriteTextures::clear() {
    for (auto& [name, made] : textures_)
        SDL_DestroyTexture(made.texture);
    textures_.clear();
}

std::size_t SpriteTextures::bytes() const {
    std::size_t total = 0;
    for (const auto& [name, made] : textures_)
        total += static_cast<std::size_t>(made.width) * static_cast<std::size_t>(made.height) * 4;
    return total;
}

SDL_Texture* SpriteTextures::textureFromSurface(SDL_Surface* pixels, bool opaque) {
    // ARGB8888 and RGB888 lay a pixel out alike; RGB888 ignores the alpha byte. A software
    // renderer's texture streams, so that its texels can be read where they lie.
    SDL_Texture* texture = SDL_CreateTexture(
        renderer_, opaque ? opaqueFormat_ : Uint32{SDL_PIXELFORMAT_ARGB8888},
        software_ ? SDL_TEXTUREACCESS_STREAMING : SDL_TEXTUREACCESS_STATIC, pixels->w, pixels->h);
    if (texture != nullptr &&
        SDL_UpdateTexture(texture, nullptr, pixels->pixels, pixels->pitch) != 0) {
        SDL_DestroyTexture(texture);
        texture = nullptr;
    }
    return texture;
}

SDL_Texture* SpriteTextures::textureFromCache(const SpriteInfo& sprite, int width, int height,
                                              std::string_view svg, bool& opaque) {
    SDL_Texture* texture = nullptr;
    std::vector<unsigned char> staging; // where the pixels wait for a renderer of its own memory
    const auto place = [&](const RasterCache::Raster& raster, int& pitch) -> void* {
        const Uint32 format = raster.opaque ? opaqueFormat_ : Uint32{SDL_PIXELFORMAT_ARGB8888};
        texture = SDL_CreateTexture(
            renderer_, format, software_ ? SDL_TEXTUREACCESS_STREAMING : SDL_TEXTUREACCESS_STATIC,
            raster.width, raster.height);
        if (texture == nullptr)
            return nullptr;
        void* pixels = nullptr;
        if (software_ && SDL_LockTexture(texture, nullptr, &pixels, &pitch) == 0)
            return pixels; // the software renderer's texture is its pixels: read straight in
        pitch = raster.width * 4;
        staging.resize(static_cast<std::size_t>(pitch) * static_cast<std::size_t>(raster.height));
        return staging.data();
    };
    const auto raster = cache_->read(sprite.name, width, height, svg, place);
    if (texture != nullptr && software_)
        SDL_UnlockTexture(texture);
    if (raster && !staging.empty() &&
        SDL_UpdateTexture(texture, nullptr, staging.data(), raster->width * 4) != 0) {
        SDL_DestroyTexture(texture);
        return nullptr;
    }
    if (!raster) {
        if (texture != nullptr)
            SDL_DestroyTexture(texture);
        return nullptr;
    }
    opaque = raster->opaque;
    return texture;
}

SDL_Surface* SpriteTextures::rasteriseKept(const SpriteInfo& sprite, int width, int height) {
    const auto svg = readAssetFile(joinPath(spritesDir_, sprite.name + ".svg"));
    if (!svg)
        return nullptr;
    if (cache_)
        if (SDL_Surface* kept = cache_->load(sprite.name, width, height, *svg))
            return kept;
    SDL_Surface* raster = rasteriseSvg(*svg, width, height);
    SDL_Surface* surface =
        raster != nullptr ? SDL_ConvertSurfaceFormat(raster, SDL_PIXELFORMAT_ARGB8888, 0) : nullptr;
    SDL_FreeSurface(raster);
    if (surface != nullptr && cache_)
        cache_->store(sprite.name, width, height, *svg, surface);
    return surface;
}

SDL_Surface* SpriteTextures::rasterise(const SpriteInfo& sprite, int width, int height) const {
    const auto svg = readAssetFile(joinPath(spritesDir_, sprite.name + ".svg"));
    return svg ? rasteriseSvg(*svg, width, height) : nullptr;
}

const SpriteTextures::Texture* SpriteTextures::find(std::string_view name) const {
    const auto it = textures_.find(name);
    return it == textures_.end() ? nullptr : &it->second;
}

void SpriteTextures::rasterSize(const SpriteInfo& sprite, double scale, int& width,
                                int& height) const {
    // Every frame gets the same whole number of pixels, so frames cut from the strip never
    // bleed into each other.
    const int frameWidth = std::max(1, static_cast<int>(std::lround(sprite.width * scale)));
    width = frameWidth * sprite.frames;
    height = std::max(1, static_cast<int>(std::lround(sprite.height * scale)));
    double shrink = 1.0;
    if (maxWidth_ > 0 && width > maxWidth_)
        shrink = std::min(shrink, static_cast<double>(maxWidth_) / width);
    if (maxHeight_ > 0 && height > maxHeight_)
        shrink = std::min(shrink, static_cast<double>(maxHeight_) / height);
    if (shrink < 1.0) {
        width = std::max(sprite.frames,
                         static_cast<int>(std::floor(frameWidth * shrink)) * sprite.frames);
        height = std::max(1, static_cast<int>(std::floor(height * shrink)));
    }
}

bool SpriteTextures::rasteriseAhead(const SpriteInfo& sprite, double scale) {
    if (!cache_ || textures_.find(sprite.name) != textures_.end() ||
        missing_.find(sprite.name) != missing_.end())
        return false;
    int width = 0;
    int height = 0;
    rasterSize(sprite, scale, width, height);
    // Never more ahead than the cache keeps between runs.
    const std::uintmax_t bytes =
        static_cast<std::uintmax_t>(width) * static_cast<std::uintmax_t>(height) * 4;
    if (aheadBytes_ + bytes > kCacheBytes)
        return false;
    const auto svg = readAssetFile(joinPath(spritesDir_, sprite.name + ".svg"));
    if (!svg || cache_->holds(sprite.name, width, height, *svg))
        return false;
    aheadBytes_ += bytes;
    // What cannot be drawn is left for its first draw to say so.
    SDL_Surface* raster = rasteriseSvg(*svg, width, height);
    SDL_Surface* surface =
        raster != nullptr ? SDL_ConvertSurfaceFormat(raster, SDL_PIXELFORMAT_ARGB8888, 0) : nullptr;
    SDL_FreeSurface(raster);
    if (surface != nullptr && anyVisible(surface))
        cache_->store(sprite.name, width, height, *svg, surface);
    SDL_FreeSurface(surface);
    return true;
}

const SpriteTextures::Texture* SpriteTextures::get(const SpriteInfo& sprite, double scale) {
    if (const auto it = textures_.find(sprite.name); it != textures_.end())
        return &it->second;
    if (missing_.find(sprite.name) != missing_.end())
        return nullptr;

    int width = 0;
    int height = 0;
    rasterSize(sprite, scale, width, height);

    // What is wrong with the sprite, when it cannot be drawn: said once, in one line.
    const std::string path = joinPath(spritesDir_, sprite.name + ".svg");
    std::string problem;
    SDL_Texture* texture = nullptr;
    bool solid = false;
    bool clear = false; // known to draw nothing
    const auto svg = readAssetFile(path);
    if (!svg) {
        problem = "the file is missing or cannot be read";
    } else if (svg->find_first_not_of(" \t\r\n") == std::string::npos) {
        problem = "the file is empty";
    } else if (svg->find("<svg") == std::string::npos) {
        problem = "not an SVG: it has no <svg> element";
    } else {
        if (cache_)
            texture = textureFromCache(sprite, width, height, *svg, solid);
        // Reading the texels stops at the first visible one; the SVG's text is read through
        // only for a raster with none.
        if (texture != nullptr && software_)
            clear = !anyVisible(texture) && transparentOnPurpose(*svg);
        if (texture == nullptr) {
            SDL_Surface* raster = rasteriseSvg(*svg, width, height);
            // The rasteriser's own byte order takes a software renderer's slowest blends.
            SDL_Surface* surface =
                raster != nullptr ? SDL_ConvertSurfaceFormat(raster, SDL_PIXELFORMAT_ARGB8888, 0)
                                  : nullptr;
            SDL_FreeSurface(raster);
            if (surface == nullptr)
                problem = std::string("an SVG that cannot be drawn (") + SDL_GetError() + ")";
            else if (!anyVisible(surface) && !transparentOnPurpose(*svg))
                problem = "the SVG draws nothing: every pixel of it is transparent";
            if (surface != nullptr && problem.empty()) {
                if (cache_)
                    cache_->store(sprite.name, width, height, *svg, surface);
                solid = opaque(surface);
                clear = !anyVisible(surface);
                texture = textureFromSurface(surface, solid);
                if (texture == nullptr)
                    problem = std::string("no texture for its raster: ") + SDL_GetError();
            }
            SDL_FreeSurface(surface);
        }
    }
    if (texture == nullptr) {
        SDL_LogWarn(SDL_LOG_CATEGORY_RENDER, "sprite %s: %s; it is not drawn", path.c_str(),
                    problem.c_str());
        missing_.insert(sprite.name);
        return nullptr;
    }
    SDL_SetTextureBlendMode(texture, solid ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    Texture made{};
    made.texture = texture;
    made.opaque = solid;
    made.clear = clear;
    SDL_QueryTexture(texture, &made.format, nullptr, &made.width, &made.height);
    // A software renderer's texture is a surface that stays where it is until destroyed; its
    // lock hands out that memory and its unlock changes nothing.
    void* texels = nullptr;
    if (software_ && SDL_LockTexture(texture, nullptr, &texels, &made.pitch) == 0) {
        made.texels = static_cast<const Uint32*>(texels);
        SDL_UnlockTexture(texture);
        if (made.format == SDL_PIXELFORMAT_ARGB8888 && !solid)
            made.runs = TexelRuns(made.texels, made.pitch, made.width, made.height);
    }
    return &textures_.emplace(sprite.name, made).first->second;
}

} // namespace platform::sdl

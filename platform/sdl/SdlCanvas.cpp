#include "platform/sdl/SdlCanvas.hpp"

#include "assets/AssetNames.hpp"
#include "platform/FontRoles.hpp"
#include "platform/sdl/AssetFiles.hpp"
#include "platform/sdl/SoftwareBlend.hpp"
#include "platform/sdl/SpriteTextures.hpp"
#include "platform/sdl/TextTextures.hpp"

#include <SDL.h>
#include <SDL_ttf.h>
#include <algorithm>
#include <cassert>
#include <cmath>
#include <cstring>

#ifdef __EMSCRIPTEN__
#include <GLES2/gl2.h>
#include <emscripten/html5.h>
#endif
#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace platform::sdl {
namespace {

constexpr int kIconPixels = 128;

// Puts `source` of `strip` on `target` with its corner at (`x`, `y`), texel for pixel, within
// `bounds`, faded by `alpha`, as the software renderer would blit it there: an opaque strip in
// the target's own format copied, another blended by its runs or, faded, texel by texel. False,
// having drawn nothing, for formats this does not match SDL on. What the renderer has queued is
// drawn first, so the order of drawing stays.
bool putOnSurface(SDL_Renderer* renderer, SDL_Surface* target, const SDL_Rect& bounds,
                  const SpriteTextures::Texture& strip, const SDL_Rect& source, int x, int y,
                  Uint8 alpha) {
    const bool copied = alpha == 255 && strip.opaque && strip.format == target->format->format;
    const bool blended = !strip.opaque && strip.format == SDL_PIXELFORMAT_ARGB8888;
    if (strip.texels == nullptr || !(copied || blended))
        return false;
    const SDL_Rect landing{x, y, source.w, source.h};
    SDL_Rect drawn{};
    if (!SDL_IntersectRect(&landing, &bounds, &drawn))
        return true;
    SDL_RenderFlush(renderer);
    const PixelRows pixels{
        reinterpret_cast<std::uint32_t*>(static_cast<Uint8*>(target->pixels) +
                                         static_cast<std::ptrdiff_t>(drawn.y) * target->pitch) +
            drawn.x,
        target->pitch};
    const int left = source.x + drawn.x - x; // in the strip
    const int top = source.y + drawn.y - y;
    if (blended && alpha == 255) {
        strip.runs.put(strip.texels, strip.pitch, left, top, drawn.w, drawn.h, pixels);
        return true;
    }
    const auto* texels =
        reinterpret_cast<const std::uint32_t*>(reinterpret_cast<const Uint8*>(strip.texels) +
                                               static_cast<std::ptrdiff_t>(top) * strip.pitch) +
        left;
    if (copied)
        copyRows(texels, strip.pitch, pixels, drawn.w, drawn.h);
    else
        fadeRows(texels, strip.pitch, pixels, drawn.w, drawn.h, alpha);
    return true;
}

// Frames a call must be drawn the same before the settled layer takes it: half a second, so that
// what changes every few frames (a turning wheel, a blinking light) stays out and the layer is
// not redrawn over and over.
constexpr std::uint8_t kSettledFrames = 30;

Uint8 toByte(double unit) {
    return static_cast<Uint8>(std::lround(std::clamp(unit, 0.0, 1.0) * 255.0));
}

#ifndef __EMSCRIPTEN__
bool isPhoneOrTablet() {
    const std::string_view platform = SDL_GetPlatform();
    return platform == "Android" || platform == "iOS";
}

constexpr int kMinimumWindowWidth = 320;
constexpr int kMinimumWindowHeight = 200;

// Shrinks a window that would not fit on the desktop, keeping the canvas's shape.
void fitToDesktop(int& width, int& height) {
    SDL_Rect usable{};
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0 || usable.w <= 0 || usable.h <= 0)
        return;
    const int titleBar = 48;
    const int roomHeight = std::max(1, usable.h - titleBar);
    if (width <= usable.w && height <= roomHeight)
        return;
    const double fit = 0.95 * std::min(static_cast<double>(usable.w) / width,
                                       static_cast<double>(roomHeight) / height);
    width = std::max(kMinimumWindowWidth, static_cast<int>(width * fit));
    height = std::max(kMinimumWindowHeight, static_cast<int>(height * fit));
}

// The largest the window may grow, in output pixels: an 8K screen, or the largest display when
// that is larger (no screen shows more of a window than itself), and never beyond what the
// renderer can draw on.
constexpr int kLargestOutputWidth = 7680;
constexpr int kLargestOutputHeight = 4320;

void setLargestWindowSize(SDL_Window* window, SDL_Renderer* renderer,
                          const SDL_RendererInfo& info) {
    int windowWidth = 0;
    int windowHeight = 0;
    int outputWidth = 0;
    int outputHeight = 0;
    SDL_GetWindowSize(window, &windowWidth, &windowHeight);
    SDL_GetRendererOutputSize(renderer, &outputWidth, &outputHeight);
    // Output pixels per window unit: 2 on a doubled (high-density) display.
    const double density =
        windowWidth > 0 && outputWidth > 0 ? static_cast<double>(outputWidth) / windowWidth : 1.0;
    int largestWidth = static_cast<int>(kLargestOutputWidth / density);
    int largestHeight = static_cast<int>(kLargestOutputHeight / density);
    for (int display = 0; display < SDL_GetNumVideoDisplays(); ++display) {
        SDL_Rect bounds{};
        if (SDL_GetDisplayBounds(display, &bounds) == 0) {
            largestWidth = std::max(largestWidth, bounds.w);
            largestHeight = std::max(largestHeight, bounds.h);
        }
    }
    if (info.max_texture_width > 0)
        largestWidth = std::min(largestWidth, static_cast<int>(info.max_texture_width / density));
    if (info.max_texture_height > 0)
        largestHeight =
            std::min(largestHeight, static_cast<int>(info.max_texture_height / density));
    SDL_SetWindowMaximumSize(window, std::max(largestWidth, kMinimumWindowWidth),
                             std::max(largestHeight, kMinimumWindowHeight));
}

// A window manager that ignores the window's largest size (or none at all, as on a bare X
// server) can make it larger still; it is brought back within that size before anything is
// drawn at the size it was given, which would cost gigabytes of the system's own buffers.
void holdWithinLargestSize(SDL_Window* window) {
    if ((SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN) != 0)
        return;
    int width = 0;
    int height = 0;
    int largestWidth = 0;
    int largestHeight = 0;
    SDL_GetWindowSize(window, &width, &height);
    SDL_GetWindowMaximumSize(window, &largestWidth, &largestHeight);
    if ((largestWidth > 0 && width > largestWidth) || (largestHeight > 0 && height > largestHeight))
        SDL_SetWindowSize(window, largestWidth > 0 ? std::min(width, largestWidth) : width,
                          largestHeight > 0 ? std::min(height, largestHeight) : height);
}

#else
// In a browser the window is the page's canvas, which the page's style stretches over the whole
// page: the window takes that size, in the page's pixels.
void fitToPage(int& width, int& height) {
    double pageWidth = 0;
    double pageHeight = 0;
    if (emscripten_get_element_css_size("#canvas", &pageWidth, &pageHeight) !=
            EMSCRIPTEN_RESULT_SUCCESS ||
        pageWidth < 1 || pageHeight < 1)
        return;
    width = static_cast<int>(pageWidth);
    height = static_cast<int>(pageHeight);
}
#endif

// The rasters of a larger scale, freed, are handed back to the system rather than kept by the
// allocator for later (glibc keeps freed blocks below 32 MB in its arenas).
void giveBackFreedMemory() {
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

} // namespace

std::unique_ptr<SdlCanvas> SdlCanvas::create(std::string assetDir, SpriteManifest manifest,
                                             std::string& error, CanvasOptions options) {
    std::unique_ptr<SdlCanvas> canvas(new SdlCanvas());
    canvas->assetDir_ = std::move(assetDir);
    canvas->manifest_ = std::move(manifest);

    const std::string rolesPath = joinPath(canvas->assetDir_, "fonts/roles.txt");
    const auto rolesText = readAssetFile(rolesPath);
    if (!rolesText) {
        error = "cannot read " + rolesPath;
        return nullptr;
    }
    std::string parseError;
    auto roles = FontRoles::parse(*rolesText, parseError);
    if (!roles) {
        error = rolesPath + ": " + parseError;
        return nullptr;
    }

    if (TTF_Init() != 0) {
        error = std::string("SDL_ttf could not start: ") + SDL_GetError();
        return nullptr;
    }
    canvas->ttfStarted_ = true;
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");

    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    int width = std::max(1, options.windowWidth);
    int height = std::max(1, options.windowHeight);
#ifdef __EMSCRIPTEN__
    fitToPage(width, height);
#else
    const bool fullscreen = options.mode == WindowMode::Fullscreen ||
                            (options.mode == WindowMode::Automatic && isPhoneOrTablet());
    if (fullscreen)
        flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    int x = SDL_WINDOWPOS_CENTERED;
    int y = SDL_WINDOWPOS_CENTERED;
    if (options.place) {
        x = options.place->x;
        y = options.place->y;
        width = std::max(kMinimumWindowWidth, options.place->width);
        height = std::max(kMinimumWindowHeight, options.place->height);
        if (fullscreen)
            canvas->windowedBefore_ = WindowRect{x, y, width, height};
    } else if (!fullscreen) {
        fitToDesktop(width, height);
    }
#endif
#ifdef __EMSCRIPTEN__
    const int x = SDL_WINDOWPOS_CENTERED;
    const int y = SDL_WINDOWPOS_CENTERED;
#endif
    canvas->window_ = SDL_CreateWindow(options.title.c_str(), x, y, width, height, flags);
    if (canvas->window_ == nullptr) {
        error = std::string("cannot open the window: ") + SDL_GetError();
        return nullptr;
    }
    // A desktop window keeps a usable size; a page is as small as the phone it is on.
#ifndef __EMSCRIPTEN__
    SDL_SetWindowMinimumSize(canvas->window_, kMinimumWindowWidth, kMinimumWindowHeight);
#endif

    const Uint32 vsync = options.vsync ? SDL_RENDERER_PRESENTVSYNC : 0;
    canvas->renderer_ = SDL_CreateRenderer(canvas->window_, -1, vsync | SDL_RENDERER_TARGETTEXTURE);
    if (canvas->renderer_ == nullptr)
        canvas->renderer_ = SDL_CreateRenderer(canvas->window_, -1, SDL_RENDERER_SOFTWARE);
    if (canvas->renderer_ == nullptr) {
        error = std::string("cannot create a renderer: ") + SDL_GetError();
        return nullptr;
    }
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(canvas->renderer_, &info);
    canvas->keeping_ = options.keepFrames;
    canvas->makingSeconds_ = options.makingSecondsPerFrame;
    const bool software = (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    canvas->software_ = software;
    if (canvas->keeping_ == FrameKeeping::Automatic ||
        (canvas->keeping_ == FrameKeeping::InWindow && !software))
        canvas->keeping_ = software ? FrameKeeping::InWindow : FrameKeeping::InLayer;
    SDL_RenderSetLogicalSize(canvas->renderer_, canvas->size().width, canvas->size().height);
    SDL_RenderSetIntegerScale(canvas->renderer_, SDL_FALSE);
#ifndef __EMSCRIPTEN__
    setLargestWindowSize(canvas->window_, canvas->renderer_, info);
#endif
    canvas->maxTextureWidth_ = info.max_texture_width;
    canvas->maxTextureHeight_ = info.max_texture_height;

    canvas->sprites_ = std::make_unique<SpriteTextures>(
        canvas->renderer_, joinPath(canvas->assetDir_, "sprites"), info.max_texture_width,
        info.max_texture_height, options.rasterCacheFolder,
        SDL_GetWindowPixelFormat(canvas->window_));
    canvas->texts_ =
        std::make_unique<TextTextures>(canvas->renderer_, joinPath(canvas->assetDir_, "fonts"),
                                       std::move(*roles), options.textCacheEntries);
    canvas->scale_ = 0; // forces the first measurement
    canvas->rasterScale_ = 0;
    canvas->updateScale();
    if (!canvas->texts_->checkFonts(error))
        return nullptr;
    canvas->setWindowIcon();
    SDL_AddEventWatch(&SdlCanvas::watchEvents, canvas.get());
    SDL_Log("canvas: %s renderer, %s video, output scale %.3f", info.name,
            SDL_GetCurrentVideoDriver(), canvas->scale_);
    return canvas;
}

SdlCanvas::~SdlCanvas() {
    SDL_DelEventWatch(&SdlCanvas::watchEvents, this);
    sprites_.reset();
    texts_.reset();
    if (layer_ != nullptr)
        SDL_DestroyTexture(layer_);
    if (settledLayer_ != nullptr)
        SDL_DestroyTexture(settledLayer_);
    if (renderer_ != nullptr)
        SDL_DestroyRenderer(renderer_);
    if (window_ != nullptr)
        SDL_DestroyWindow(window_);
    if (ttfStarted_)
        TTF_Quit();
}

int SdlCanvas::watchEvents(void* canvas, SDL_Event* event) {
    // Direct3D and phones can lose every texture; they are made again on the next frame.
    if (event->type == SDL_RENDER_DEVICE_RESET || event->type == SDL_RENDER_TARGETS_RESET)
        static_cast<SdlCanvas*>(canvas)->texturesLost_ = true;
    // Noted here, turned over between frames: never inside SDL's own event pump.
    if (isFullscreenKey(*event))
        ++static_cast<SdlCanvas*>(canvas)->fullscreenToggles_;
    return 1;
}

std::uint32_t SdlCanvas::windowId() const { return SDL_GetWindowID(window_); }

bool SdlCanvas::fullscreen() const {
    return (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN) != 0;
}

void SdlCanvas::setFullscreen(bool on) {
    if (on == fullscreen())
        return;
    if (on)
        if (const auto place = windowedPlace())
            windowedBefore_ = place;
    if (SDL_SetWindowFullscreen(window_, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
        SDL_LogWarn(SDL_LOG_CATEGORY_VIDEO, "the window cannot %s full screen: %s",
                    on ? "go" : "leave", SDL_GetError());
        return;
    }
#ifndef __EMSCRIPTEN__
    if (!on && windowedBefore_) {
        SDL_SetWindowSize(window_, windowedBefore_->width, windowedBefore_->height);
        SDL_SetWindowPosition(window_, windowedBefore_->x, windowedBefore_->y);
    }
#endif
    kept_ = false;
}

std::optional<WindowRect> SdlCanvas::windowedPlace() const {
#ifdef __EMSCRIPTEN__
    return std::nullopt;
#else
    const Uint32 flags = SDL_GetWindowFlags(window_);
    if ((flags & (SDL_WINDOW_FULLSCREEN | SDL_WINDOW_MAXIMIZED | SDL_WINDOW_MINIMIZED |
                  SDL_WINDOW_HIDDEN)) != 0)
        return std::nullopt;
    WindowRect place;
    SDL_GetWindowPosition(window_, &place.x, &place.y);
    SDL_GetWindowSize(window_, &place.width, &place.height);
    return place;
#endif
}

void SdlCanvas::setWindowIcon() {
    const SpriteInfo* icon = manifest_.find(assets::sprite::sIcon);
    if (icon == nullptr)
        return;
    SDL_Surface* surface = sprites_->rasteriseKept(*icon, kIconPixels * icon->frames, kIconPixels);
    if (surface == nullptr)
        return;
    SDL_SetWindowIcon(window_, surface);
    SDL_FreeSurface(surface);
}

void SdlCanvas::updateScale() {
#ifndef __EMSCRIPTEN__
    holdWithinLargestSize(window_);
#endif
    int width = 0;
    int height = 0;
    if (SDL_GetRendererOutputSize(renderer_, &width, &height) != 0 || width <= 0 || height <= 0)
        return; // minimised: keep what we have
    const CanvasSize canvas = size();
    const double scale = std::min(static_cast<double>(width) / canvas.width,
                                  static_cast<double>(height) / canvas.height);
    // The layer, at the raster scale, must fit in one texture.
    double largest = kMaxRasterScale;
    if (maxTextureWidth_ > 0)
        largest = std::min(largest, static_cast<double>(maxTextureWidth_) / canvas.width);
    if (maxTextureHeight_ > 0)
        largest = std::min(largest, static_cast<double>(maxTextureHeight_) / canvas.height);
    maxRasterScale_ = largest;
    const double rasterScale = std::min(scale, maxRasterScale_);
    const bool lost = texturesLost_.exchange(false);
    // The old scale's rasters go as soon as the scale changes, so two sets are never held.
    if (lost || std::abs(rasterScale - rasterScale_) > 1e-9) {
        sprites_->clear();
        texts_->clear();
        giveBackPending_ = rasterScale < rasterScale_;
        rasterScale_ = rasterScale;
        aheadNext_ = 0;
        aheadPass_ = 0;
        kept_ = false;
    }
    if (std::abs(scale - scale_) > 1e-9) {
        scale_ = scale;
        kept_ = false;
    }
    drawScale_ = scale_;
    if (lost && layer_ != nullptr) {
        SDL_DestroyTexture(layer_);
        layer_ = nullptr;
    }
}

Orientation SdlCanvas::fittingOrientation() const {
    int width = 0;
    int height = 0;
    if (SDL_GetRendererOutputSize(renderer_, &width, &height) != 0 || width <= 0 || height <= 0)
        return orientation(); // minimised: the canvas stays as it is
    return platform::fittingOrientation(width, height);
}

void SdlCanvas::setOrientation(Orientation orientation) {
    if (orientation == this->orientation())
        return;
    Canvas::setOrientation(orientation);
    // Nothing kept is of this canvas: the next frame is drawn whole, at the new letterbox's
    // scale, and pointer events are mapped onto the new canvas.
    SDL_RenderSetLogicalSize(renderer_, size().width, size().height);
    forgetSettledLayer();
    kept_ = false;
    updateScale();
}

void SdlCanvas::beginFrame() {
    if (const int toggles = fullscreenToggles_.exchange(0); toggles % 2 == 1)
        setFullscreen(!fullscreen());
    updateScale();
    commands_.clear();
    textArena_.clear();
    frameOpen_ = true;
}

void SdlCanvas::endFrame() {
    // A page has one thread, and a frame that makes many textures at once (a screen's first
    // entry) would hold it for a tenth of a second on a slow phone. Such a frame is made over
    // the next frames instead, makingSeconds_ of making each, and shown once everything in it
    // is made: until then the page goes on showing the last frame, the press that led here in
    // its pressed look. A frame with more strings than the text cache keeps is never all made:
    // it is shown after a few tries, whatever is missing made as it is drawn.
    constexpr int kMostFramesHeld = 30;
    const bool spreading = makingSeconds_ > 0;
    if (spreading && heldFrames_ < kMostFramesHeld && !texturesMadeWithin(makingSeconds_)) {
        ++heldFrames_;
        frameOpen_ = false;
        if (layerUnshown_) { // the frame before this one, drawn and waiting to be shown
            copyLayerToWindow();
            SDL_RenderPresent(renderer_);
            layerUnshown_ = false;
        }
        sendToGpu(); // the uploads are done while the page waits for its next frame
        return;
    }
    heldFrames_ = 0;
    bool showLater = false;
    if (keeping_ != FrameKeeping::Off && prepareTarget()) {
        bool whole = !kept_;
        if (whole) {
            reaches_.clear();
            for (const Command& command : commands_)
                reaches_.push_back(reach(command, recorded(command, textArena_)));
            ages_.assign(commands_.size(), 0);
            settled_.assign(commands_.size(), 0);
            forgetSettledLayer();
        } else {
            collectChanges();
#ifdef __EMSCRIPTEN__
            // A page whose canvas is left alone keeps showing it: a frame like the last one
            // touches nothing, and the browser composites nothing for it.
            if (changed_.count() == 0 && !layerUnshown_) {
                finishUnchangedFrame();
                return;
            }
#endif
            // Beyond half the canvas, drawing it all is as quick as drawing the parts.
            whole = changed_.size() > 0.5 * size().width * size().height;
        }
        // A frame drawn whole after frames drawn in parts, mostly a screen's first frame, is
        // drawn now and shown at the next: the GPU draws it while the page waits for that
        // frame, instead of one frame waiting for both the page's drawing and the GPU's.
        showLater = spreading && keeping_ == FrameKeeping::InLayer && whole && !lastDrawnWhole_;
        lastDrawnWhole_ = whole;
        startDrawingOnTarget();
        // After a frame drawn afresh nothing has settled; after one that changed much the
        // settled layer still follows the calls, for the frames that change little.
        const bool layered = kept_ && updateSettledLayer();
        if (whole) {
            clearTarget();
            redrawEverything();
        } else {
            redrawAreas(layered);
        }
        finishDrawingOnTarget(!showLater);
    } else {
        drawWhole();
        kept_ = false; // what the next frame would compare with was never measured
    }
    std::swap(commands_, lastCommands_);
    std::swap(textArena_, lastTextArena_);
    std::swap(reaches_, lastReaches_);
    std::swap(ages_, lastAges_);
    std::swap(settled_, lastSettled_);
    frameOpen_ = false;
    layerUnshown_ = showLater;
    if (showLater)
        sendToGpu();
    else
        SDL_RenderPresent(renderer_);
    if (giveBackPending_) {
        giveBackPending_ = false;
        giveBackFreedMemory();
    }
}

void SdlCanvas::sendToGpu() {
#ifdef __EMSCRIPTEN__
    // WebGL keeps what it was given until something waits on it, the next frame shown.
    SDL_RenderFlush(renderer_);
    glFlush();
#endif
}

bool SdlCanvas::texturesMadeWithin(double seconds) {
    const Uint64 start = SDL_GetPerformanceCounter();
    const auto budget =
        static_cast<Uint64>(seconds * static_cast<double>(SDL_GetPerformanceFrequency()));
    bool madeOne = false;
    const auto mayMakeMore = [&] {
        return !madeOne || SDL_GetPerformanceCounter() - start <= budget;
    };
    for (const Command& command : commands_) {
        const std::string_view name = recorded(command, textArena_);
        if (command.kind == Command::Kind::Sprite) {
            const SpriteInfo* info = manifest_.find(name);
            if (info == nullptr || sprites_->find(name) != nullptr || sprites_->unusable(name))
                continue;
            if (!mayMakeMore())
                return false;
            sprites_->get(*info, rasterScale_);
            madeOne = true;
        } else if (command.kind == Command::Kind::Text &&
                   !texts_->holds(name, command.role, command.colour, command.align)) {
            if (!mayMakeMore())
                return false;
            texts_->get(name, command.role, command.colour, command.align, rasterScale_);
            madeOne = true;
        }
    }
    return true;
}

void SdlCanvas::finishUnchangedFrame() {
    std::swap(commands_, lastCommands_);
    std::swap(textArena_, lastTextArena_);
    std::swap(reaches_, lastReaches_);
    frameOpen_ = false;
}

void SdlCanvas::drawWhole() {
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    for (const Command& command : commands_)
        replay(command, textArena_);
}

bool SdlCanvas::prepareTarget() {
    int outputWidth = 0;
    int outputHeight = 0;
    SDL_GetRendererOutputSize(renderer_, &outputWidth, &outputHeight);
    // The canvas in the window, in output pixels.
    const CanvasSize canvas = size();
    const int width = std::min(outputWidth, static_cast<int>(std::lround(canvas.width * scale_)));
    const int height =
        std::min(outputHeight, static_cast<int>(std::lround(canvas.height * scale_)));
    if (width <= 0 || height <= 0)
        return false;
    if (outputWidth != outputWidth_ || outputHeight != outputHeight_) {
        kept_ = false; // a new window surface, or new letterbox bars
        outputWidth_ = outputWidth;
        outputHeight_ = outputHeight;
    }
    canvasLeft_ = (outputWidth - width) / 2;
    canvasTop_ = (outputHeight - height) / 2;
    if (keeping_ == FrameKeeping::InWindow) {
        canvasWidth_ = width;
        canvasHeight_ = height;
        return true;
    }
    // The layer holds the canvas at the raster scale; beyond it the renderer stretches the layer
    // over the window's canvas.
    const bool stretched = rasterScale_ < scale_;
    const int layerWidth =
        stretched ? static_cast<int>(std::lround(canvas.width * rasterScale_)) : width;
    const int layerHeight =
        stretched ? static_cast<int>(std::lround(canvas.height * rasterScale_)) : height;
    if (layer_ == nullptr || layerWidth != canvasWidth_ || layerHeight != canvasHeight_) {
        if (layer_ != nullptr)
            SDL_DestroyTexture(layer_);
        kept_ = false;
        // The window's own format copies to it without conversion.
        for (const Uint32 format :
             {SDL_GetWindowPixelFormat(window_), Uint32{SDL_PIXELFORMAT_ARGB8888}}) {
            layer_ = SDL_CreateTexture(renderer_, format, SDL_TEXTUREACCESS_TARGET, layerWidth,
                                       layerHeight);
            if (layer_ != nullptr)
                break;
        }
        if (layer_ == nullptr) {
            SDL_LogWarn(SDL_LOG_CATEGORY_RENDER,
                        "no layer to keep frames in (%s): drawing whole frames", SDL_GetError());
            keeping_ = FrameKeeping::Off;
            return false;
        }
        SDL_SetTextureBlendMode(layer_, SDL_BLENDMODE_NONE);
        canvasWidth_ = layerWidth;
        canvasHeight_ = layerHeight;
    }
    SDL_SetTextureScaleMode(layer_, stretched ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
    return true;
}

void SdlCanvas::startDrawingOnTarget() {
    // Drawn pixel for pixel: coordinates go to SDL in the target's pixels, exactly.
    drawScale_ = keeping_ == FrameKeeping::InLayer ? rasterScale_ : scale_;
    unitsPerLogical_ = drawScale_;
    if (keeping_ == FrameKeeping::InLayer) {
        SDL_SetRenderTarget(renderer_, layer_);
        return;
    }
    // The window keeps what was drawn on it (a software renderer draws on the window's own
    // surface). SDL's letterbox is set aside while drawing, and put back for pointer events.
    SDL_RenderSetScale(renderer_, 1.0f, 1.0f);
    const SDL_Rect canvas{canvasLeft_, canvasTop_, canvasWidth_, canvasHeight_};
    SDL_RenderSetViewport(renderer_, &canvas);
    SDL_Surface* const surface = software_ ? SDL_GetWindowSurface(window_) : nullptr;
    windowPixels_ = surface != nullptr && surface->format->format == SDL_PIXELFORMAT_RGB888 &&
                            !SDL_MUSTLOCK(surface)
                        ? surface
                        : nullptr;
}

void SdlCanvas::clearTarget() {
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    if (keeping_ == FrameKeeping::InLayer) {
        SDL_RenderClear(renderer_);
        return;
    }
    SDL_RenderSetViewport(renderer_, nullptr);
    SDL_RenderClear(renderer_); // the bars too
    const SDL_Rect canvas{canvasLeft_, canvasTop_, canvasWidth_, canvasHeight_};
    SDL_RenderSetViewport(renderer_, &canvas);
}

void SdlCanvas::setClip(const SDL_Rect* clip) {
    SDL_RenderSetClipRect(renderer_, clip);
    clipped_ = clip != nullptr;
    if (clip != nullptr)
        clip_ = PixelBox{clip->x, clip->y, clip->w, clip->h};
}

void SdlCanvas::finishDrawingOnTarget(bool show) {
    setClip(nullptr);
    windowPixels_ = nullptr;
    unitsPerLogical_ = 1;
    drawScale_ = scale_;
    kept_ = true;
    if (keeping_ == FrameKeeping::InLayer) {
        SDL_SetRenderTarget(renderer_, nullptr);
        if (show)
            copyLayerToWindow();
        return;
    }
    SDL_RenderSetLogicalSize(renderer_, size().width, size().height);
}

void SdlCanvas::copyLayerToWindow() {
    if (canvasLeft_ != 0 || canvasTop_ != 0) {
        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255); // the letterbox's bars
        SDL_RenderClear(renderer_);
    }
    const SDL_Rect whole{0, 0, size().width, size().height};
    SDL_RenderCopy(renderer_, layer_, nullptr, &whole);
}

void SdlCanvas::redrawEverything() {
    for (const Command& command : commands_)
        replay(command, textArena_);
}

bool SdlCanvas::sameDrawing(const Command& a, std::string_view aText, const Command& b,
                            std::string_view bText) {
    return a.kind == b.kind && a.frame == b.frame && a.x == b.x && a.y == b.y &&
           a.width == b.width && a.height == b.height && a.style.alpha == b.style.alpha &&
           a.style.scale == b.style.scale && a.role == b.role && a.colour == b.colour &&
           a.align == b.align && aText == bText;
}

void SdlCanvas::collectChanges() {
    changed_.clear();
    settledChanges_.clear();
    reaches_.resize(commands_.size());
    touching_.reserve(commands_.size()); // grown only with the calls, never in a steady frame
    ages_.resize(commands_.size());
    settled_.resize(commands_.size());
    const auto same = [&](std::size_t now, std::size_t before) {
        return sameDrawing(commands_[now], recorded(commands_[now], textArena_),
                           lastCommands_[before], recorded(lastCommands_[before], lastTextArena_));
    };
    const auto kept = [&](std::size_t now, std::size_t before) {
        reaches_[now] = lastReaches_[before]; // the same drawing reaches the same pixels
        ages_[now] =
            static_cast<std::uint8_t>(std::min<int>(lastAges_[before] + 1, kSettledFrames));
        settled_[now] = lastSettled_[before];
    };
    const auto appeared = [&](std::size_t now) {
        reaches_[now] = reach(commands_[now], recorded(commands_[now], textArena_));
        ages_[now] = 0;
        settled_[now] = 0;
        changed_.add(reaches_[now]);
    };
    const auto ended = [&](std::size_t before) {
        changed_.add(lastReaches_[before]);
        if (lastSettled_[before] != 0)
            settledChanges_.add(lastReaches_[before]);
    };
    // The two frames' calls are walked side by side. A call made or ended this frame (an entity
    // created or destroyed) shifts every call after it, so a few calls ahead on either side are
    // looked at before a difference counts as a change in place.
    constexpr std::size_t kLookAhead = 8;
    const std::size_t nowCount = commands_.size();
    const std::size_t beforeCount = lastCommands_.size();
    std::size_t now = 0;
    std::size_t before = 0;
    while (now < nowCount && before < beforeCount) {
        if (same(now, before)) {
            kept(now++, before++);
            continue;
        }
        bool resumed = false;
        for (std::size_t skip = 1; skip <= kLookAhead && !resumed; ++skip) {
            if (now + skip < nowCount && same(now + skip, before)) {
                for (std::size_t k = 0; k < skip; ++k)
                    appeared(now++);
                resumed = true;
            } else if (before + skip < beforeCount && same(now, before + skip)) {
                for (std::size_t k = 0; k < skip; ++k)
                    ended(before++);
                resumed = true;
            }
        }
        if (!resumed) {
            appeared(now++);
            ended(before++);
        }
    }
    while (now < nowCount)
        appeared(now++);
    while (before < beforeCount)
        ended(before++);
}

void SdlCanvas::forgetSettledLayer() {
    if (settledLayer_ != nullptr)
        SDL_DestroyTexture(settledLayer_);
    settledLayer_ = nullptr;
}

bool SdlCanvas::outputRect(const Area& area, SDL_Rect& clip, Area& clipArea) const {
    // Whole output pixels, so the cleared part and the redrawn part are the same.
    const int left = std::max(0, static_cast<int>(std::floor(area.left * drawScale_)));
    const int top = std::max(0, static_cast<int>(std::floor(area.top * drawScale_)));
    const int right = std::min(canvasWidth_, static_cast<int>(std::ceil(area.right * drawScale_)));
    const int bottom =
        std::min(canvasHeight_, static_cast<int>(std::ceil(area.bottom * drawScale_)));
    if (right <= left || bottom <= top)
        return false;
    clip = SDL_Rect{left, top, right - left, bottom - top};
    clipArea = Area{left / drawScale_, top / drawScale_, right / drawScale_, bottom / drawScale_};
    return true;
}

bool SdlCanvas::updateSettledLayer() {
    for (std::size_t c = 0; c < commands_.size(); ++c) {
        if (settled_[c] == 0 && ages_[c] >= kSettledFrames) {
            settled_[c] = 1;
            settledChanges_.add(reaches_[c]);
        }
    }
    if (settledChanges_.count() == 0)
        return settledLayer_ != nullptr;
    if (settledLayer_ == nullptr && !makeSettledLayer()) {
        std::fill(settled_.begin(), settled_.end(), 0);
        return false;
    }
    const bool updated =
        keeping_ == FrameKeeping::InWindow ? composeSettledInWindow() : composeSettledInLayer();
    if (!updated) {
        forgetSettledLayer();
        std::fill(settled_.begin(), settled_.end(), 0);
    }
    return updated;
}

bool SdlCanvas::makeSettledLayer() {
    // The target's own format, so that the layer's pixels copy to it unchanged. In the window
    // the layer is written from the window's pixels, so it streams; else it is drawn on.
    const bool inWindow = keeping_ == FrameKeeping::InWindow;
    Uint32 format = SDL_GetWindowPixelFormat(window_);
    if (!inWindow)
        SDL_QueryTexture(layer_, &format, nullptr, nullptr, nullptr);
    settledLayer_ = SDL_CreateTexture(
        renderer_, format, inWindow ? SDL_TEXTUREACCESS_STREAMING : SDL_TEXTUREACCESS_TARGET,
        canvasWidth_, canvasHeight_);
    if (settledLayer_ == nullptr)
        return false;
    settledFormat_ = format;
    SDL_SetTextureBlendMode(settledLayer_, SDL_BLENDMODE_NONE);
    SDL_SetTextureScaleMode(settledLayer_, SDL_ScaleModeNearest);
    // Black where nothing has settled, as a cleared canvas.
    if (!inWindow) {
        const bool cleared = SDL_SetRenderTarget(renderer_, settledLayer_) == 0 &&
                             SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255) == 0 &&
                             SDL_RenderClear(renderer_) == 0;
        SDL_SetRenderTarget(renderer_, layer_);
        return cleared;
    }
    void* pixels = nullptr;
    int pitch = 0;
    SDL_PixelFormat* const described = SDL_AllocFormat(format);
    if (described == nullptr || SDL_LockTexture(settledLayer_, nullptr, &pixels, &pitch) != 0) {
        SDL_FreeFormat(described);
        return false;
    }
    const Uint32 black = SDL_MapRGBA(described, 0, 0, 0, 255);
    const int bytesPerPixel = described->BytesPerPixel;
    SDL_FreeFormat(described);
    for (int y = 0; y < canvasHeight_; ++y) {
        Uint8* const row = static_cast<Uint8*>(pixels) + static_cast<std::ptrdiff_t>(y) * pitch;
        for (int x = 0; x < canvasWidth_; ++x)
            std::memcpy(row + static_cast<std::ptrdiff_t>(x) * bytesPerPixel, &black,
                        static_cast<std::size_t>(bytesPerPixel));
    }
    SDL_UnlockTexture(settledLayer_);
    return true;
}

void SdlCanvas::drawSettledIn(const SDL_Rect& clip, const Area& clipArea) {
    setClip(&clip);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderFillRect(renderer_, &clip);
    for (std::size_t c = 0; c < commands_.size(); ++c) {
        if (settled_[c] != 0 && reaches_[c].overlaps(clipArea))
            replay(commands_[c], textArena_);
    }
}

bool SdlCanvas::composeSettledInWindow() {
    // The software renderer blits a texture through a map made for one destination surface and
    // makes it again, on the heap, whenever the destination changes. Drawn on the layer, every
    // settled sprite would alternate between it and the window; so the settled calls are drawn
    // on the window, where everything is drawn, and its pixels read into the layer. Those areas
    // are then drawn again with the rest.
    void* pixels = nullptr;
    int pitch = 0;
    if (SDL_LockTexture(settledLayer_, nullptr, &pixels, &pitch) != 0)
        return false;
    drawSettledChanges();
    SDL_Rect clip{};
    Area clipArea;
    // Read in the window's own pixels: the whole window as the viewport, the canvas offset by
    // its bars.
    SDL_RenderSetViewport(renderer_, nullptr);
    const int bytesPerPixel = SDL_BYTESPERPIXEL(settledFormat_);
    bool read = true;
    for (std::size_t i = 0; i < settledChanges_.count() && read; ++i) {
        if (!outputRect(settledChanges_[i], clip, clipArea))
            continue;
        const SDL_Rect inWindow{clip.x + canvasLeft_, clip.y + canvasTop_, clip.w, clip.h};
        Uint8* const at = static_cast<Uint8*>(pixels) +
                          static_cast<std::ptrdiff_t>(clip.y) * pitch +
                          static_cast<std::ptrdiff_t>(clip.x) * bytesPerPixel;
        read = SDL_RenderReadPixels(renderer_, &inWindow, settledFormat_, at, pitch) == 0;
        changed_.add(settledChanges_[i]);
    }
    SDL_UnlockTexture(settledLayer_);
    const SDL_Rect canvas{canvasLeft_, canvasTop_, canvasWidth_, canvasHeight_};
    SDL_RenderSetViewport(renderer_, &canvas);
    return read;
}

void SdlCanvas::drawSettledChanges() {
    SDL_Rect clip{};
    Area clipArea;
    for (std::size_t i = 0; i < settledChanges_.count(); ++i) {
        if (outputRect(settledChanges_[i], clip, clipArea))
            drawSettledIn(clip, clipArea);
    }
    setClip(nullptr);
}

bool SdlCanvas::composeSettledInLayer() {
    if (SDL_SetRenderTarget(renderer_, settledLayer_) != 0)
        return false;
    drawSettledChanges();
    SDL_SetRenderTarget(renderer_, layer_);
    return true;
}

bool SdlCanvas::settledLayerServes() const {
    bool unsettledBelow = false;
    for (const std::uint32_t c : touching_) {
        if (settled_[c] == 0)
            unsettledBelow = true;
        else if (unsettledBelow)
            return false;
    }
    return true;
}

void SdlCanvas::redrawAreas(bool layered) {
    SDL_Rect clip{};
    Area clipArea;
    for (std::size_t i = 0; i < changed_.count(); ++i) {
        if (!outputRect(changed_[i], clip, clipArea))
            continue;
        touching_.clear();
        for (std::size_t c = 0; c < commands_.size(); ++c)
            if (reaches_[c].overlaps(clipArea))
                touching_.push_back(static_cast<std::uint32_t>(c));
        setClip(&clip);
        // From the settled layer the area costs a copy and the calls the layer lacks.
        const bool fromLayer = layered && settledLayerServes();
        if (fromLayer) {
            SDL_RenderCopy(renderer_, settledLayer_, &clip, &clip);
        } else {
            SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
            SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
            SDL_RenderFillRect(renderer_, &clip);
        }
        for (const std::uint32_t c : touching_)
            if (!(fromLayer && settled_[c] != 0))
                replay(commands_[c], textArena_);
    }
}

Area SdlCanvas::reach(const Command& command, std::string_view text) {
    // A pixel of slack on every side for rounding and the filter's reach.
    constexpr double kSlack = 1.0;
    switch (command.kind) {
    case Command::Kind::Sprite: {
        const SpriteInfo* info = manifest_.find(text);
        if (info == nullptr || command.style.scale <= 0 || command.style.alpha <= 0)
            return {};
        // What draws no pixel changes none where it moves, comes or goes.
        if (const SpriteTextures::Texture* strip = sprites_->get(*info, rasterScale_);
            strip == nullptr || strip->clear)
            return {};
        const double width = info->width * command.style.scale;
        const double height = info->height * command.style.scale;
        const double left = command.x - info->originX * command.style.scale;
        const double top = command.y - info->originY * command.style.scale;
        return {left - kSlack, top - kSlack, left + width + kSlack, top + height + kSlack};
    }
    case Command::Kind::Text: {
        const double raster = rasterScale_;
        const TextTextures::Texture* block =
            texts_->get(text, command.role, command.colour, command.align, raster);
        if (block == nullptr || command.colour.a == 0)
            return {};
        double left = command.x * raster - block->outline;
        if (command.align == Align::Centre)
            left = command.x * raster - block->width / 2.0;
        else if (command.align == Align::Right)
            left = command.x * raster - block->blockWidth - block->outline;
        const double top = command.y * raster - block->outline;
        return {left / raster - kSlack, top / raster - kSlack,
                (left + block->width) / raster + kSlack, (top + block->height) / raster + kSlack};
    }
    case Command::Kind::Rect:
        return {command.x - kSlack, command.y - kSlack, command.x + command.width + kSlack,
                command.y + command.height + kSlack};
    }
    return {};
}

std::uint32_t SdlCanvas::record(std::string_view text) {
    const auto offset = static_cast<std::uint32_t>(textArena_.size());
    textArena_ += text;
    return offset;
}

std::string_view SdlCanvas::recorded(const Command& command, std::string_view arena) {
    return arena.substr(command.textOffset, command.textLength);
}

void SdlCanvas::drawSprite(std::string_view name, int frame, double x, double y,
                           SpriteStyle style) {
    Command command{Command::Kind::Sprite};
    command.textOffset = record(name);
    command.textLength = static_cast<std::uint32_t>(name.size());
    command.frame = frame;
    command.x = x;
    command.y = y;
    command.style = style;
    commands_.push_back(command);
}

void SdlCanvas::drawText(std::string_view text, FontRole role, Color colour, Align align, double x,
                         double y) {
    Command command{Command::Kind::Text};
    command.textOffset = record(text);
    command.textLength = static_cast<std::uint32_t>(text.size());
    command.role = role;
    command.colour = colour;
    command.align = align;
    command.x = x;
    command.y = y;
    commands_.push_back(command);
}

void SdlCanvas::fillRect(double x, double y, double width, double height, Color colour) {
    Command command{Command::Kind::Rect};
    command.x = x;
    command.y = y;
    command.width = width;
    command.height = height;
    command.colour = colour;
    commands_.push_back(command);
}

void SdlCanvas::replay(const Command& command, std::string_view arena) {
    switch (command.kind) {
    case Command::Kind::Sprite:
        renderSprite(recorded(command, arena), command.frame, command.x, command.y, command.style);
        break;
    case Command::Kind::Text:
        renderText(recorded(command, arena), command.role, command.colour, command.align, command.x,
                   command.y);
        break;
    case Command::Kind::Rect:
        renderRect(command.x, command.y, command.width, command.height, command.colour);
        break;
    }
}

void SdlCanvas::renderSprite(std::string_view name, int frame, double x, double y,
                             SpriteStyle style) {
    const SpriteInfo* info = manifest_.find(name);
    if (info == nullptr) {
        if (unknownSprites_.emplace(name).second)
            SDL_LogError(SDL_LOG_CATEGORY_RENDER, "no sprite named %.*s in the manifest",
                         static_cast<int>(name.size()), name.data());
        assert(!"drawSprite: a sprite missing from the manifest");
        return;
    }
    const SpriteTextures::Texture* strip = sprites_->get(*info, rasterScale_);
    if (strip == nullptr || strip->clear || style.scale <= 0 || style.alpha <= 0)
        return;
    const int frames = info->frames;
    const int index = ((frame % frames) + frames) % frames;
    const int left = index * strip->width / frames;
    const int right = (index + 1) * strip->width / frames;
    const SDL_Rect source{left, 0, right - left, strip->height};
    // Drawn texel for pixel when the raster is the frame's size to within the rounding, so an
    // unscaled sprite is as sharp as its raster; a raster shrunk to the renderer's texture limit,
    // or capped at the raster scale, is stretched to the frame's size instead.
    const auto outputSize = [&](int raster, int logical) {
        const double exact = logical * drawScale_;
        return std::abs(raster - exact) <= 1.0 ? static_cast<double>(raster) : exact;
    };
    const double width = outputSize(source.w, info->width) * style.scale;
    const double height = outputSize(source.h, info->height) * style.scale;
    // The corner lands on a whole output pixel.
    const double cornerX = std::round(x * drawScale_ - info->originX * width / info->width);
    const double cornerY = std::round(y * drawScale_ - info->originY * height / info->height);
    const double unit = drawScale_ / unitsPerLogical_; // target pixels per unit given to SDL
    const SDL_FRect target{static_cast<float>(cornerX / unit), static_cast<float>(cornerY / unit),
                           static_cast<float>(width / unit), static_cast<float>(height / unit)};
    const Uint8 alpha = toByte(style.alpha);
    if (windowPixels_ != nullptr && unit == 1.0 && width == source.w && height == source.h) {
        // Texel for pixel on the window's memory: clipped as the renderer clips, to the canvas
        // and the clip rectangle, both offset by the letterbox's bars.
        SDL_Rect bounds{canvasLeft_, canvasTop_, canvasWidth_, canvasHeight_};
        if (clipped_) {
            const SDL_Rect clip{canvasLeft_ + clip_.x, canvasTop_ + clip_.y, clip_.width,
                                clip_.height};
            SDL_IntersectRect(&bounds, &clip, &bounds);
        }
        const SDL_Rect surface{0, 0, windowPixels_->w, windowPixels_->h};
        SDL_IntersectRect(&bounds, &surface, &bounds);
        if (putOnSurface(renderer_, windowPixels_, bounds, *strip, source,
                         canvasLeft_ + static_cast<int>(cornerX),
                         canvasTop_ + static_cast<int>(cornerY), alpha))
            return;
    }
    if (strip->opaque) // a faded opaque sprite still blends
        SDL_SetTextureBlendMode(strip->texture,
                                alpha == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetTextureAlphaMod(strip->texture, alpha);
    SDL_RenderCopyF(renderer_, strip->texture, &source, &target);
}

void SdlCanvas::renderText(std::string_view text, FontRole role, Color colour, Align align,
                           double x, double y) {
    const TextTextures::Texture* block = texts_->get(text, role, colour, align, rasterScale_);
    if (block == nullptr || colour.a == 0)
        return;
    const double stretch = drawScale_ / rasterScale_; // 1 but beyond the raster scale
    double left = x * drawScale_ - block->outline * stretch;
    if (align == Align::Centre)
        left = x * drawScale_ - block->width * stretch / 2.0;
    else if (align == Align::Right)
        left = x * drawScale_ - (block->blockWidth + block->outline) * stretch;
    const double top = y * drawScale_ - block->outline * stretch;
    const double unit = drawScale_ / unitsPerLogical_;
    const SDL_FRect target{static_cast<float>(std::round(left) / unit),
                           static_cast<float>(std::round(top) / unit),
                           static_cast<float>(block->width * stretch / unit),
                           static_cast<float>(block->height * stretch / unit)};
    SDL_SetTextureAlphaMod(block->texture, colour.a);
    SDL_RenderCopyF(renderer_, block->texture, nullptr, &target);
}

void SdlCanvas::renderRect(double x, double y, double width, double height, Color colour) {
    const double unit = unitsPerLogical_;
    const SDL_FRect rect{static_cast<float>(x * unit), static_cast<float>(y * unit),
                         static_cast<float>(width * unit), static_cast<float>(height * unit)};
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer_, colour.r, colour.g, colour.b, colour.a);
    SDL_RenderFillRectF(renderer_, &rect);
}

void SdlCanvas::prepareSprite(std::string_view name) {
    // A canvas that spreads its frames makes their textures within each frame's budget (see
    // endFrame); made here, they would hold the frame of the press that asked, all at once.
    if (makingSeconds_ > 0)
        return;
    if (const SpriteInfo* sprite = manifest_.find(name))
        sprites_->get(*sprite, rasterScale_);
}

bool SdlCanvas::preload(std::string& error) {
    bool complete = true;
    for (const SpriteInfo& sprite : manifest_.all()) {
        if (sprites_->get(sprite, rasterScale_) == nullptr && complete) {
            error = "cannot load sprite " + joinPath(assetDir_, "sprites/" + sprite.name + ".svg");
            complete = false;
        }
    }
    return complete;
}

namespace {

bool endsWith(std::string_view name, std::string_view end) {
    return name.size() >= end.size() && name.substr(name.size() - end.size()) == end;
}

// `name` without the "Upright" that names the upright canvas's backgrounds.
std::string_view lookName(std::string_view name) {
    constexpr std::string_view kUpright = "Upright";
    return endsWith(name, kUpright) ? name.substr(0, name.size() - kUpright.size()) : name;
}

// Whether `name` is a sprite of the other theme's look than the one on screen: the Horror look's
// sprites end in "Horror", the Classic look's in "Classic" or have a "Horror" twin.
bool ofTheOtherLook(std::string_view name, bool horrorOnScreen, const SpriteManifest& manifest) {
    name = lookName(name);
    if (!horrorOnScreen)
        return endsWith(name, "Horror");
    return endsWith(name, "Classic") || manifest.find(std::string(name) + "Horror") != nullptr;
}

} // namespace

bool SdlCanvas::openFontAhead() { return texts_->openAhead(rasterScale_); }

bool SdlCanvas::rasteriseAhead() {
    // The look on screen comes first, told by its background; the other theme's only once the
    // rest is done. Within each look the backgrounds go first: they are the most work to
    // rasterise, and a screen's first entry waits longest for them.
    bool horrorOnScreen = false;
    for (const Command& command : lastCommands_) {
        const std::string_view name = recorded(command, lastTextArena_);
        if (command.kind == Command::Kind::Sprite && name.substr(0, 2) == "bg" &&
            endsWith(lookName(name), "Horror"))
            horrorOnScreen = true;
    }
    // The passes: this look's backgrounds, its other sprites, its backgrounds made textures (the
    // largest uploads a first entry would wait for), then the other look's rasters.
    enum Pass { Backgrounds, Others, BackgroundTextures, OtherBackgrounds, OtherOthers, Done };
    const auto& sprites = manifest_.all();
    for (; aheadPass_ < Done; ++aheadPass_, aheadNext_ = 0)
        while (aheadNext_ < sprites.size()) {
            const SpriteInfo& sprite = sprites[aheadNext_++];
            const bool otherLook = ofTheOtherLook(sprite.name, horrorOnScreen, manifest_);
            const bool background = sprite.name.substr(0, 2) == "bg";
            // The other canvas's backgrounds wait until the window turns: its scale differs.
            if (background &&
                (lookName(sprite.name) != sprite.name) != (orientation() == Orientation::Upright))
                continue;
            const auto pass = static_cast<Pass>(aheadPass_);
            if (otherLook != (pass >= OtherBackgrounds) ||
                background != (pass != Others && pass != OtherOthers))
                continue;
            if (pass == BackgroundTextures) {
                if (sprites_->find(sprite.name) != nullptr || sprites_->unusable(sprite.name))
                    continue;
                sprites_->get(sprite, rasterScale_);
                return true;
            }
            if (sprites_->rasteriseAhead(sprite, rasterScale_))
                return true;
        }
    return false;
}

bool SdlCanvas::saveScreenshot(const std::string& path, std::string& error) {
    SDL_Texture* target = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA8888,
                                            SDL_TEXTUREACCESS_TARGET, size().width, size().height);
    if (target == nullptr || SDL_SetRenderTarget(renderer_, target) != 0) {
        error = std::string("screenshot: no render target: ") + SDL_GetError();
        if (target != nullptr)
            SDL_DestroyTexture(target);
        return false;
    }
    // While a target is set SDL draws without the window's letterbox, one logical pixel to one
    // pixel of the target. Sprites and text are rasterised for that scale for the picture, so it
    // comes out the same, and as sharp, whatever the window's size.
    const double windowScale = scale_;
    const double windowRasterScale = rasterScale_;
    if (windowRasterScale != 1.0) {
        sprites_->clear();
        texts_->clear();
    }
    scale_ = rasterScale_ = drawScale_ = 1.0;
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    // The frame being drawn, or else the last one shown.
    for (const Command& command : frameOpen_ ? commands_ : lastCommands_)
        replay(command, frameOpen_ ? textArena_ : lastTextArena_);
    SDL_Surface* picture =
        SDL_CreateRGBSurfaceWithFormat(0, size().width, size().height, 32, SDL_PIXELFORMAT_RGBA32);
    bool saved = false;
    if (picture != nullptr && SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32,
                                                   picture->pixels, picture->pitch) == 0) {
        // The canvas is opaque whatever the target kept in its alpha channel.
        for (int row = 0; row < picture->h; ++row) {
            auto* pixel = static_cast<Uint8*>(picture->pixels) + row * picture->pitch;
            for (int col = 0; col < picture->w; ++col)
                pixel[col * 4 + 3] = 255;
        }
        // The encoder's library is opened for the screenshot only.
        ImageLibrary image;
        std::string loadError;
        if (!image.load(loadError))
            SDL_SetError("%s", loadError.c_str());
        else if ((image.pngStarted = image.IMG_Init(IMG_INIT_PNG) != 0))
            saved = image.IMG_SavePNG(picture, path.c_str()) == 0;
    }
    if (!saved)
        error = "screenshot " + path + ": " + SDL_GetError();
    SDL_FreeSurface(picture);
    SDL_SetRenderTarget(renderer_, nullptr);
    SDL_DestroyTexture(target);
    if (windowRasterScale != 1.0) {
        sprites_->clear();
        texts_->clear();
    }
    scale_ = drawScale_ = windowScale;
    rasterScale_ = windowRasterScale;
    kept_ = false; // a render target may not survive another being set, on some drivers
    return saved;
}

std::optional<SdlCanvas::PixelSize> SdlCanvas::spriteRasterSize(std::string_view sprite) const {
    const SpriteTextures::Texture* strip = sprites_->find(sprite);
    if (strip == nullptr)
        return std::nullopt;
    return PixelSize{strip->width, strip->height};
}

std::size_t SdlCanvas::cachedTextCount() const { return texts_->size(); }

std::size_t SdlCanvas::textureBytes() const {
    std::size_t bytes = sprites_->bytes() + texts_->bytes();
    const std::size_t canvasBytes =
        static_cast<std::size_t>(canvasWidth_) * static_cast<std::size_t>(canvasHeight_) * 4;
    if (layer_ != nullptr)
        bytes += canvasBytes;
    if (settledLayer_ != nullptr)
        bytes += canvasBytes;
    return bytes;
}

int SdlCanvas::rasterCacheHits() const { return sprites_->cacheHits(); }

} // namespace platform::sdl

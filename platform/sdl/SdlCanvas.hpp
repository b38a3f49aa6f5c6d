// The Canvas on SDL: a letterboxed window on the landscape or the upright canvas, SVG sprites and
// outlined text kept sharp at any window size and pixel density.
#pragma once

#include "platform/Canvas.hpp"
#include "platform/SpriteManifest.hpp"
#include "platform/sdl/DirtyRegion.hpp"
#include "platform/sdl/WindowPlacement.hpp"

#include <atomic>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Rect;
struct SDL_Surface;
union SDL_Event;

namespace platform::sdl {

class SpriteTextures;
class TextTextures;

enum class WindowMode {
    Automatic, // full screen on phones and tablets, a window elsewhere
    Windowed,
    Fullscreen, // the desktop's resolution, no mode change
};

// How a frame is kept for the next one, which then redraws only what changed.
enum class FrameKeeping {
    Automatic, // in the window with a software renderer, else in a layer
    InWindow,  // the window's own surface keeps it (software renderers only)
    InLayer,   // a texture of the canvas's size keeps it and is copied to the window
    Off,       // every frame is drawn whole
};

struct CanvasOptions {
    std::string title = "Surge Keno";
    int windowWidth = kLogicalWidth; // in the system's window units; shrunk to fit the desktop
    int windowHeight = kLogicalHeight;
    // Where a desktop window opens (its top-left and size, in window units), over windowWidth
    // and windowHeight centred; full screen (mode) still starts from it, and leaving full
    // screen comes back to it. Ignored in a browser, whose window is the page's canvas.
    std::optional<WindowRect> place = std::nullopt;
    WindowMode mode = WindowMode::Automatic;
    bool vsync = true;
    std::size_t textCacheEntries = 256; // rendered strings kept; the least recently drawn go
    FrameKeeping keepFrames = FrameKeeping::Automatic;
    // Where rasterised sprites are kept between runs; empty: nowhere, they are made each run.
    std::string rasterCacheFolder;
    // A page has one thread, so a heavy frame is spread over the next ones (see endFrame):
    // at most this much making of textures a frame, and a frame drawn whole shown at the next.
    // 0: every frame is shown as it is drawn, as a desktop window does.
#ifdef __EMSCRIPTEN__
    double makingSecondsPerFrame = 0.006;
#else
    double makingSecondsPerFrame = 0;
#endif
};

// Draws on the logical canvas, letterboxed into the window with black bars. Sprites are
// `<assetDir>/sprites/<name>.svg` (frames as a horizontal strip), rasterised on first draw at the
// output scale (output pixels per logical pixel) and again whenever that scale changes. Text uses
// `<assetDir>/fonts/roles.txt`. Create it after SdlSystem and destroy it before.
//
// Drawing calls are recorded; endFrame draws the frame. The picture is kept between frames (see
// FrameKeeping), and a frame redraws only the areas where its drawing differs from the last frame's
// (what moved, animated, appeared or went away), every recorded call that touches them in its
// order, so the result is the same as drawing everything afresh.
class SdlCanvas final : public Canvas {
public:
    // Opens the window and the renderer and checks the font table and every font file. On
    // failure returns nothing and sets `error` to one message naming what is missing.
    static std::unique_ptr<SdlCanvas> create(std::string assetDir, SpriteManifest manifest,
                                             std::string& error, CanvasOptions options = {});
    ~SdlCanvas() override;

    SdlCanvas(const SdlCanvas&) = delete;
    SdlCanvas& operator=(const SdlCanvas&) = delete;

    void beginFrame() override;
    // A sprite missing from the manifest is a programming error: it asserts in a debug build
    // and is logged once and skipped in a release build.
    void drawSprite(std::string_view name, int frame, double x, double y,
                    SpriteStyle style = {}) override;
    void drawText(std::string_view text, FontRole role, Color colour, Align align, double x,
                  double y) override;
    void fillRect(double x, double y, double width, double height, Color colour) override;
    void endFrame() override;
    // By the renderer's output: the window's pixels.
    Orientation fittingOrientation() const override;
    // The next frame is drawn whole on the new canvas, letterboxed afresh; the rasters stay
    // when the scale stays.
    void setOrientation(Orientation orientation) override;

    // Rasterises every sprite of the manifest now, at the current scale. Returns false and
    // names the first sprite file that could not be read in `error`; the others still load.
    bool preload(std::string& error);
    // Rasterises the next sprite not yet drawn at this scale into the raster cache, for a
    // screen still to come; the sprites of the theme on screen go first, each look in the
    // manifest's order, and that look's backgrounds are also made textures. Returns whether
    // one was made: false once every sprite is drawn or kept (or there is no raster cache).
    bool rasteriseAhead();
    // Opens the fonts of the next text role not yet drawn at this scale, for a screen still to
    // come: a face takes a few milliseconds to open. Returns whether it opened one.
    bool openFontAhead();

    // The sprite's texture made now, from the raster cache or its SVG; left to its first frame
    // on a canvas that spreads its frames (CanvasOptions::makingSecondsPerFrame).
    void prepareSprite(std::string_view name) override;

    // Writes the frame being drawn (between beginFrame and endFrame), or else the last frame
    // shown, as a PNG of the logical canvas (1024x640, or 640x1280 upright),
    // drawn afresh at one pixel per logical pixel: the same picture whatever the window's size.
    // Returns false with a message in `error` on failure.
    bool saveScreenshot(const std::string& path, std::string& error);

    // Output pixels per logical pixel: the letterbox's scale on this window and display.
    double outputScale() const { return scale_; }

    // The most raster pixels a logical pixel gets: the canvas filling an 8K screen (7680x4320).
    // A larger window is drawn from rasters of that scale, which the renderer stretches.
    static constexpr double kMaxRasterScale = 6.75;

    // Raster pixels per logical pixel of the sprites, the text and the layer a frame is kept in:
    // the output scale up to kMaxRasterScale (or less, where the renderer's largest texture
    // would not hold the layer).
    double rasterScale() const { return rasterScale_; }

    // The bytes of every texture the canvas holds: sprites, text and the layer.
    std::size_t textureBytes() const;

    // The window's SDL id, for events addressed to it.
    std::uint32_t windowId() const;

    // Full screen on the desktop's resolution, or a window. F11 and Alt+Enter turn it over; the
    // change takes effect at the next beginFrame. In a browser it asks the page to go full
    // screen, which the browser grants on the player's next key or click.
    bool fullscreen() const;
    void setFullscreen(bool on);
    // The window's place and size while it is an ordinary window on the desktop; none while it
    // is full screen, maximised or minimised, or in a browser.
    std::optional<WindowRect> windowedPlace() const;

    struct PixelSize {
        int width = 0;
        int height = 0;
    };
    // The size in output pixels of the strip rasterised for `sprite`, when it has been.
    std::optional<PixelSize> spriteRasterSize(std::string_view sprite) const;

    // Sprites read from the raster cache instead of rasterised, since the canvas was made.
    int rasterCacheHits() const;

    // The number of rendered strings held.
    std::size_t cachedTextCount() const;

private:
    struct Command {
        enum class Kind { Sprite, Text, Rect } kind;
        std::uint32_t textOffset = 0; // the sprite name or the text, in textArena_
        std::uint32_t textLength = 0;
        int frame = 0;
        double x = 0, y = 0, width = 0, height = 0;
        SpriteStyle style{};
        FontRole role = FontRole::Standard;
        Color colour{};
        Align align = Align::Left;
    };

    SdlCanvas() = default;
    std::uint32_t record(std::string_view text);
    static std::string_view recorded(const Command& command, std::string_view arena);
    static bool sameDrawing(const Command& a, std::string_view aText, const Command& b,
                            std::string_view bText);
    // Where `command` can touch the canvas, in logical pixels, rounded out; empty when nowhere.
    Area reach(const Command& command, std::string_view text);
    bool prepareTarget();
    void collectChanges();
    void startDrawingOnTarget();
    void clearTarget(); // black, the letterbox's bars too
    void redrawEverything();
    // `layered`: the settled layer is up to date, for the areas it serves.
    void redrawAreas(bool layered);
    // Brings the settled layer up to date: calls that settled this frame go in, calls of it that
    // changed or ended come out. Returns false when there is no layer to keep them in.
    bool updateSettledLayer();
    // Whether the area of touching_ can start from the settled layer: every call touching it
    // that the layer holds comes before every call touching it that the layer does not.
    bool settledLayerServes() const;
    // A black settled layer in the target's format, or false.
    bool makeSettledLayer();
    // The settled calls that touch `clipArea`, in their order on black, clipped to `clip`.
    void drawSettledIn(const SDL_Rect& clip, const Area& clipArea);
    // Draws the settled calls into each area of settledChanges_, clipped to it.
    void drawSettledChanges();
    // The settled changes drawn again, on the window and read back, or on the layer itself.
    bool composeSettledInWindow();
    bool composeSettledInLayer();
    void forgetSettledLayer();
    // `area` in whole pixels of the target (`clip`) and back in logical pixels (`clipArea`);
    // false when it lies outside the canvas.
    bool outputRect(const Area& area, SDL_Rect& clip, Area& clipArea) const;
    void finishDrawingOnTarget(bool show); // show: the layer is copied to the window
    void sendToGpu();                      // what was drawn and uploaded is started on
    void copyLayerToWindow();              // with the letterbox's bars
    void drawWhole();
    void finishUnchangedFrame(); // keeps the frame as the last one, presenting nothing
    // Makes the textures the frame's calls draw, in their order, until `seconds` have passed;
    // returns whether all of them are made. The first one missing is always made.
    bool texturesMadeWithin(double seconds);
    void updateScale();
    void replay(const Command& command, std::string_view arena);
    void renderSprite(std::string_view name, int frame, double x, double y, SpriteStyle style);
    // The renderer's clip rectangle, in the canvas's pixels (null: none), also kept for
    // putOnWindow.
    void setClip(const SDL_Rect* clip);
    void renderText(std::string_view text, FontRole role, Color colour, Align align, double x,
                    double y);
    void renderRect(double x, double y, double width, double height, Color colour);
    void setWindowIcon();
    static int watchEvents(void* canvas, ::SDL_Event* event);

    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    bool software_ = false; // the renderer draws in memory, the window's surface or a texture's
    // The window's surface while the frame is drawn on it by a software renderer and the canvas
    // can put sprites there itself (it is RGB888); else null.
    SDL_Surface* windowPixels_ = nullptr;
    struct PixelBox {
        int x = 0, y = 0, width = 0, height = 0;
    };
    bool clipped_ = false; // clip_ limits drawing, in the canvas's pixels
    PixelBox clip_{};
    std::string assetDir_;
    SpriteManifest manifest_;
    std::unique_ptr<SpriteTextures> sprites_;
    std::unique_ptr<TextTextures> texts_;
    double scale_ = 1.0;
    double rasterScale_ = 1.0;
    double maxRasterScale_ = kMaxRasterScale; // for the canvas in use, within the largest texture
    int maxTextureWidth_ = 0;                 // the renderer's; 0 when it names none
    int maxTextureHeight_ = 0;
    // Pixels per logical pixel of what is drawn on: the window (the output scale), or the layer
    // (the raster scale).
    double drawScale_ = 1.0;
    bool giveBackPending_ = false;          // the rasters of a larger scale were freed this frame
    std::atomic<bool> texturesLost_{false}; // set from SDL's event watch
    std::atomic<int> fullscreenToggles_{0}; // F11 and Alt+Enter seen by the watch
    // The window's place before it went full screen, given back when it leaves full screen:
    // not every window manager (nor a bare X server) restores it.
    std::optional<WindowRect> windowedBefore_;
    std::vector<Command> commands_;
    std::string textArena_;
    std::vector<Command> lastCommands_; // the frame in the layer
    std::string lastTextArena_;
    std::vector<Area> reaches_; // where each of commands_ can draw
    std::vector<Area> lastReaches_;
    // Frames each call has been drawn the same (up to kSettledFrames), and whether the settled
    // layer holds it: parallel to commands_, and to lastCommands_ for the last frame.
    std::vector<std::uint8_t> ages_;
    std::vector<std::uint8_t> lastAges_;
    std::vector<std::uint8_t> settled_;
    std::vector<std::uint8_t> lastSettled_;
    // What has stood still for kSettledFrames is drawn once more on its own, in its order, into
    // this copy of the canvas: a changed area then starts from its pixels there, copied, and
    // redraws only the calls it lacks. Made when something first settles.
    SDL_Texture* settledLayer_ = nullptr;
    std::uint32_t settledFormat_ = 0; // the settled layer's SDL pixel format
    DirtyRegion settledChanges_;
    FrameKeeping keeping_ = FrameKeeping::Automatic;
    SDL_Texture* layer_ = nullptr; // the last frame, at the output scale, when kept in a layer
    bool kept_ = false;            // the window or the layer holds lastCommands_ drawn at scale_
    int outputWidth_ = 0;          // the output the frame was kept at
    int outputHeight_ = 0;
    int canvasLeft_ = 0; // where the letterboxed canvas lies in the output, in its pixels
    int canvasTop_ = 0;
    int canvasWidth_ = 0; // the canvas's pixels where it is drawn: in the window or the layer
    int canvasHeight_ = 0;
    bool frameOpen_ = false;    // between beginFrame and endFrame
    int heldFrames_ = 0;        // frames in a row not shown while their textures were made
    double makingSeconds_ = 0;  // CanvasOptions::makingSecondsPerFrame
    bool layerUnshown_ = false; // the layer holds lastCommands_, not yet copied to the window
    bool lastDrawnWhole_ = false;
    // Where rasteriseAhead goes on at rasterScale_: the manifest's next sprite, in the first
    // pass (the look on screen) or the second (the other theme's).
    std::size_t aheadNext_ = 0;
    int aheadPass_ = 0;
    // SDL's units per logical pixel where drawing goes now: 1 on the window, whose logical size
    // SDL maps; the output scale on the layer, which is drawn pixel for pixel.
    double unitsPerLogical_ = 1;
    DirtyRegion changed_;
    std::vector<std::uint32_t> touching_; // the calls that touch the area being redrawn, in order
    std::unordered_set<std::string> unknownSprites_;
    bool ttfStarted_ = false;
};

} // namespace platform::sdl

// Drawing on the game's logical canvas, 1024x640 or, held upright, 640x1280: sprites by name and
// frame, text by font role.
#pragma once

#include <cstdint>
#include <string_view>

namespace platform {

// The landscape canvas, the one a desktop window and a phone held sideways show.
inline constexpr int kLogicalWidth = 1024;
inline constexpr int kLogicalHeight = 640;
// The upright canvas, for a phone or tablet held upright and a window taller than it is wide.
inline constexpr int kUprightWidth = 640;
inline constexpr int kUprightHeight = 1280;

enum class Orientation { Landscape, Upright };

struct CanvasSize {
    int width = kLogicalWidth;
    int height = kLogicalHeight;
};

constexpr CanvasSize canvasSize(Orientation orientation) {
    return orientation == Orientation::Upright ? CanvasSize{kUprightWidth, kUprightHeight}
                                               : CanvasSize{kLogicalWidth, kLogicalHeight};
}

// The canvas that shows the game larger, by its area letterboxed into a window of that size (in
// any unit); landscape on a tie and for a window of no size.
Orientation fittingOrientation(double windowWidth, double windowHeight);

struct Color {
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;
    std::uint8_t a = 255;
    friend bool operator==(const Color&, const Color&) = default;
};

// The game names its fonts by role; which typeface serves a role is decided in one place, the
// font role table shipped with the assets.
enum class FontRole { Standard, Large, Dialog, HudLabel, Banner, SmallBanner, Meter, Fine };

enum class Align { Left, Centre, Right };

struct SpriteStyle {
    double alpha = 1.0; // 0 transparent .. 1 opaque
    double scale = 1.0; // about the sprite's origin
};

class Canvas {
public:
    virtual ~Canvas() = default;

    // The canvas drawn on now; every coordinate below is in its logical pixels.
    Orientation orientation() const { return orientation_; }
    CanvasSize size() const { return canvasSize(orientation_); }
    // The canvas that suits the window as it is now (see fittingOrientation).
    virtual Orientation fittingOrientation() const = 0;
    // Draws on that canvas from the next frame on; the game calls it between frames only.
    virtual void setOrientation(Orientation orientation) { orientation_ = orientation; }

    // Starts a frame on a cleared canvas.
    virtual void beginFrame() = 0;

    // Draws frame `frame` (wrapped into the sprite's frame count) of sprite `name` so that the
    // sprite's origin lands on (x, y), in logical pixels.
    virtual void drawSprite(std::string_view name, int frame, double x, double y,
                            SpriteStyle style = {}) = 0;

    // Draws `text`; '#' starts a new line. x is the left edge, the centre or the right edge of
    // every line depending on `align`; y is the top of the first line.
    virtual void drawText(std::string_view text, FontRole role, Color colour, Align align, double x,
                          double y) = 0;

    // Fills a rectangle, blending by the colour's alpha.
    virtual void fillRect(double x, double y, double width, double height, Color colour) = 0;

    // Makes sprite `name` ready now, ahead of its first draw, which then waits on nothing. Where
    // that costs nothing worth saving it does nothing.
    virtual void prepareSprite(std::string_view name) { static_cast<void>(name); }

    // Ends the frame and shows it.
    virtual void endFrame() = 0;

private:
    Orientation orientation_ = Orientation::Landscape;
};

} // namespace platform

// Drawing on the game's 1024x640 logical canvas: sprites by name and frame, text by font role.
#pragma once

#include <cstdint>
#include <string_view>

namespace platform {

inline constexpr int kLogicalWidth = 1024;
inline constexpr int kLogicalHeight = 640;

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

    // Ends the frame and shows it.
    virtual void endFrame() = 0;
};

} // namespace platform

// The game's own modal message box: one text and an OK button, drawn in the game's style.
#pragma once

#include "engine/Entity.hpp"
#include "platform/Canvas.hpp"

#include <cstddef>
#include <functional>
#include <string>

namespace platform {
class Canvas;
class SpriteManifest;
} // namespace platform

namespace theme {
struct Theme;
}

namespace engine {

class ModalMessage {
public:
    // The box stands at the canvas's centre; its OK button this far under it.
    static constexpr double kButtonOffsetY = 100;
    // The longest line that fits the panel in the dialog font; longer texts are wrapped.
    static constexpr std::size_t kLineCharacters = 40;

    void show(std::string text, std::function<void()> afterOk);
    bool showing() const { return showing_; }
    const std::string& text() const { return text_; }

    // Where the OK button can be pressed.
    Box okBox(const platform::SpriteManifest& sprites, platform::CanvasSize canvas) const;

    // Closes the box; returns what its caller asked to run after OK (may be empty).
    std::function<void()> dismiss();

    // Draws the box in `look`'s panel and colours over a shade of the whole screen.
    void draw(platform::Canvas& canvas, const platform::SpriteManifest& sprites,
              const theme::Theme& look) const;

private:
    bool showing_ = false;
    std::string text_;
    std::string wrapped_; // text_ as drawn, broken into lines that fit the panel
    int lineCount_ = 1;
    std::function<void()> afterOk_;
};

} // namespace engine

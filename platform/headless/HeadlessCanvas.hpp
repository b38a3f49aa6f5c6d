// A canvas that records what is drawn, so tests read what a player would see.
#pragma once

#include "platform/Canvas.hpp"

#include <set>
#include <string>
#include <vector>

namespace platform {

struct DrawCall {
    enum class Type { Sprite, Text, Rect };
    Type type = Type::Sprite;
    std::string name; // sprite name or text
    int frame = 0;
    double x = 0, y = 0, width = 0, height = 0;
    FontRole role = FontRole::Standard;
    Color colour;
    Align align = Align::Left;
    SpriteStyle style;
};

class HeadlessCanvas final : public Canvas {
public:
    void beginFrame() override { building_.clear(); }
    void drawSprite(std::string_view name, int frame, double x, double y,
                    SpriteStyle style) override;
    void drawText(std::string_view text, FontRole role, Color colour, Align align, double x,
                  double y) override;
    void fillRect(double x, double y, double width, double height, Color colour) override;
    void endFrame() override;
    void prepareSprite(std::string_view name) override { prepared_.emplace(name); }
    // Every sprite made ready ahead of its draw.
    const std::set<std::string, std::less<>>& prepared() const { return prepared_; }

    // The window the canvas is shown in, which decides the canvas that fits (1024x640 unless
    // a test turns or resizes it).
    void setWindowSize(double width, double height) {
        windowWidth_ = width;
        windowHeight_ = height;
    }
    Orientation fittingOrientation() const override {
        return platform::fittingOrientation(windowWidth_, windowHeight_);
    }

    // What the last finished frame drew, in drawing order.
    const std::vector<DrawCall>& lastFrame() const { return lastFrame_; }
    long framesDrawn() const { return framesDrawn_; }

private:
    std::vector<DrawCall> building_;
    std::vector<DrawCall> lastFrame_;
    std::set<std::string, std::less<>> prepared_;
    long framesDrawn_ = 0;
    double windowWidth_ = kLogicalWidth;
    double windowHeight_ = kLogicalHeight;
};

} // namespace platform

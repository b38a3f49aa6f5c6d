// A canvas that draws nothing: what is left of a frame is the game's own work.
#pragma once

#include "platform/Canvas.hpp"

namespace bench {

class NullCanvas final : public platform::Canvas {
public:
    void beginFrame() override {}
    void drawSprite(std::string_view, int, double, double, platform::SpriteStyle) override {}
    void drawText(std::string_view, platform::FontRole, platform::Color, platform::Align, double,
                  double) override {}
    void fillRect(double, double, double, double, platform::Color) override {}
    void endFrame() override {}
    platform::Orientation fittingOrientation() const override { return orientation(); }
};

} // namespace bench

#include "platform/headless/HeadlessCanvas.hpp"

namespace platform {

void HeadlessCanvas::drawSprite(std::string_view name, int frame, double x, double y,
                                SpriteStyle style) {
    DrawCall call;
    call.type = DrawCall::Type::Sprite;
    call.name = std::string(name);
    call.frame = frame;
    call.x = x;
    call.y = y;
    call.style = style;
    building_.push_back(std::move(call));
}

void HeadlessCanvas::drawText(std::string_view text, FontRole role, Color colour, Align align,
                              double x, double y) {
    DrawCall call;
    call.type = DrawCall::Type::Text;
    call.name = std::string(text);
    call.x = x;
    call.y = y;
    call.role = role;
    call.colour = colour;
    call.align = align;
    building_.push_back(std::move(call));
}

void HeadlessCanvas::fillRect(double x, double y, double width, double height, Color colour) {
    DrawCall call;
    call.type = DrawCall::Type::Rect;
    call.x = x;
    call.y = y;
    call.width = width;
    call.height = height;
    call.colour = colour;
    building_.push_back(std::move(call));
}

void HeadlessCanvas::endFrame() {
    lastFrame_.swap(building_);
    ++framesDrawn_;
}

} // namespace platform

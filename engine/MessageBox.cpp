#include "engine/MessageBox.hpp"

#include "assets/AssetNames.hpp"
#include "engine/TextWrap.hpp"
#include "platform/Canvas.hpp"
#include "platform/SpriteManifest.hpp"
#include "theme/Theme.hpp"

#include <algorithm>
#include <utility>

namespace engine {
namespace {

constexpr std::string_view kButton = assets::sprite::sOkButton;

// Texts are centred, line by line, in the panel's space above the OK button's rule.
constexpr double kTextCentreOffset = -30;
constexpr double kLineHeight = 26;

} // namespace

void ModalMessage::show(std::string text, std::function<void()> afterOk) {
    showing_ = true;
    text_ = std::move(text);
    wrapped_ = wrapLines(text_, kLineCharacters);
    lineCount_ = 1 + static_cast<int>(std::count(wrapped_.begin(), wrapped_.end(), '#'));
    afterOk_ = std::move(afterOk);
}

Box ModalMessage::okBox(const platform::SpriteManifest& sprites,
                        platform::CanvasSize canvas) const {
    const platform::SpriteInfo* button = sprites.find(kButton);
    const double width = button ? button->width : 180;
    const double height = button ? button->height : 60;
    const double centreX = canvas.width / 2.0;
    const double top = canvas.height / 2.0 + kButtonOffsetY - height / 2;
    return Box{centreX - width / 2, top, centreX + width / 2, top + height};
}

std::function<void()> ModalMessage::dismiss() {
    showing_ = false;
    text_.clear();
    wrapped_.clear();
    return std::exchange(afterOk_, {});
}

void ModalMessage::draw(platform::Canvas& canvas, const platform::SpriteManifest& sprites,
                        const theme::Theme& look) const {
    const theme::DialogPalette& colours = look.palette.dialog;
    const double centreX = canvas.size().width / 2.0;
    const double centreY = canvas.size().height / 2.0;
    canvas.fillRect(0, 0, canvas.size().width, canvas.size().height, colours.messageShade);
    const std::string_view panel = sprites.find(look.panels.message) != nullptr
                                       ? look.panels.message
                                       : theme::standard().panels.message;
    canvas.drawSprite(panel, 0, centreX, centreY);
    canvas.drawText(wrapped_, platform::FontRole::Dialog, colours.messageText,
                    platform::Align::Centre, centreX,
                    centreY + kTextCentreOffset - lineCount_ * kLineHeight / 2);
    canvas.drawSprite(kButton, 0, centreX, centreY + kButtonOffsetY); // captioned "OK"
}

} // namespace engine

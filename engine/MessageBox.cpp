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

Box ModalMessage::okBox(const platform::SpriteManifest& sprites) const {
    const platform::SpriteInfo* button = sprites.find(kButton);
    const double width = button ? button->width : 180;
    const double height = button ? button->height : 60;
    const double top = kCentreY + kButtonOffsetY - height / 2;
    return Box{kCentreX - width / 2, top, kCentreX + width / 2, top + height};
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
    canvas.fillRect(0, 0, platform::kLogicalWidth, platform::kLogicalHeight, colours.messageShade);
    const std::string_view panel = sprites.find(look.panels.message) != nullptr
                                       ? look.panels.message
                                       : theme::standard().panels.message;
    canvas.drawSprite(panel, 0, kCentreX, kCentreY);
    canvas.drawText(wrapped_, platform::FontRole::Dialog, colours.messageText,
                    platform::Align::Centre, kCentreX,
                    kCentreY + kTextCentreOffset - lineCount_ * kLineHeight / 2);
    canvas.drawSprite(kButton, 0, kCentreX, kCentreY + kButtonOffsetY); // captioned "OK"
}

} // namespace engine

#include "presentation/ResultShow.hpp"

#include "assets/AssetNames.hpp"
#include "engine/Services.hpp"
#include "platform/Audio.hpp"
#include "platform/Canvas.hpp"
#include "state/GameState.hpp"
#include "theme/Theme.hpp"

#include <string_view>

namespace presentation {

void prepareResultShow(engine::Services& services) {
    const theme::Theme& look = theme::byStoredValue(services.state.theme);
    for (const std::string_view sprite :
         {look.crown.sprite, std::string_view(assets::sprite::sWinPlate),
          std::string_view(assets::sprite::sWinBurst), std::string_view(assets::sprite::sCoin),
          std::string_view(assets::sprite::sWhiteStrike),
          std::string_view(assets::sprite::sBonusFlash)})
        services.canvas.prepareSprite(sprite);
    for (const std::string_view sound :
         {std::string_view(assets::sound::Win), std::string_view(assets::sound::WinJackpot),
          look.loseSound, std::string_view(assets::sound::Lightning),
          std::string_view(assets::sound::CountTick)})
        services.audio.prepare(sound);
}

} // namespace presentation

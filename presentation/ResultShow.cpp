/*
 * Walks two short lists of names, sprites and then sounds, and asks the canvas and the audio to
 * prepare each one.
 */
#include "presentation/ResultShow.hpp"

#include "assets/AssetNames.hpp"
#include "engine/Services.hpp"
#include "platform/Audio.hpp"
#include "platform/Canvas.hpp"
#include "state/GameState.hpp"
#include "theme/Theme.hpp"

#include <initializer_list>
#include <string_view>

namespace presentation {

void prepareResultShow(engine::Services& services) {
    using Names = std::initializer_list<std::string_view>;
    // The crown's sprite and the losing sound belong to the theme stored at this moment; the other
    // names are the same for every theme. A theme chosen after this call has its own two left
    // unprepared.
    const theme::Theme& look = theme::byStoredValue(services.state.theme);
    for (const std::string_view sprite :
         Names{look.crown.sprite, assets::sprite::sWinPlate, assets::sprite::sWinBurst,
               assets::sprite::sCoin, assets::sprite::sWhiteStrike, assets::sprite::sBonusFlash})
        services.canvas.prepareSprite(sprite);
    for (const std::string_view sound :
         Names{assets::sound::Win, assets::sound::WinJackpot, look.loseSound,
               assets::sound::Lightning, assets::sound::CountTick})
        services.audio.prepare(sound);
}

} // namespace presentation

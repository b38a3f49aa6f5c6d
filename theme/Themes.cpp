// The themes. A new theme is one more entry here, and its sprites and sounds in assets/.
#include "assets/AssetNames.hpp"
#include "theme/Theme.hpp"

#include <cstddef>

namespace theme {
namespace {

// Builds the theme entries on the first call and hands out the same vector from then on. A
// function-local static is initialised once, even if several threads call at the same time, and a
// theme asked for while another file's globals are being set up still finds a complete table. The
// vector is const and lives until the program exits, so references and spans made from it stay
// valid without their holders owning anything. Keep it fixed after construction: growing it at run
// time could move the entries away from under a caller's reference.
const std::vector<Theme>& table() {
    // The order of the entries matters, as kForOtherValues picks one by position. Each storedValue
    // must be unique, because byStoredValue stops at the first match, and one must equal
    // kStandardValue, which standard() asserts. Designated initialisers have to follow the order
    // in which Theme.hpp declares the members. A sprites or decorations list that is left out is
    // empty, as Classic's decorations are. Horror's variants cover the two kinds Classic lists and
    // ten more. A decoration's speed is in sprite frames per game frame: GhostHouse at 0.1 holds
    // each picture for ten game frames, Moon at 0.2 for five.
    static const std::vector<Theme>
        themes =
            {
                {
                    // The casino lounge: gold and warm white.
                    .storedValue = 1,
                    .name = "Classic",
                    .switchSprite = assets::sprite::sClassic,
                    .title = {.background = assets::sprite::bgGameStartClassic,
                              .uprightBackground = assets::sprite::bgGameStartClassicUpright},
                    .statistics = {.background = assets::sprite::bgStatsRoomClassic,
                                   .uprightBackground = assets::sprite::bgStatsRoomClassicUpright},
                    .help = {.background = assets::sprite::bgHelpRoomClassic,
                             .uprightBackground = assets::sprite::bgHelpRoomClassicUpright},
                    .game = {.background = assets::sprite::bgClassicRoomClassic,
                             .uprightBackground = assets::sprite::bgClassicRoomClassicUpright,
                             .sprites = {{"PayoutBox", assets::sprite::sPayoutBox},
                                         {"BallDropper", assets::sprite::sBallDropper}}},
                    .titleLogo = assets::sprite::sTitleLogo,
                    .crown = {.sprite = assets::sprite::sCrown, .animationSpeed = 1},
                    .panels = {.message = assets::sprite::sMessageBox,
                               .welcome = assets::sprite::sWelcomeBox,
                               .rating = assets::sprite::sRatingBox,
                               .autoplay = assets::sprite::sAutoPanel,
                               .odds = assets::sprite::sOddsPanel},
                    .palette =
                        {
                            .hud =
                                {
                                    .label = {0xF5, 0xC5, 0x42, 0xFF},
                                    .figure = {0xFF, 0xF6, 0xE0, 0xFF},
                                    .prompt = {0xFF, 0xF6, 0xE0, 0xFF},
                                    .panelText = {0xFF, 0xF6, 0xE0, 0xFF},
                                    .bonus = {0xFF, 0xFF, 0xFF, 0xFF},
                                    .banner = {0xFF, 0xD8, 0x6B, 0xFF},
                                    .bannerSmall = {0xFF, 0xF6, 0xE0, 0xFF},
                                    .shadow = {0x1A, 0x02, 0x06, 0xFF},
                                    .denomination = {0xFF, 0xD8, 0x6B, 0xFF},
                                    .spotNumber = {0x1B, 0x15, 0x30, 0xFF},
                                },
                            .title = {.notice = {0xFF, 0xF6, 0xE0, 0xE6},
                                      .saveNotice = {0xFF, 0xB4, 0x54, 0xFF}},
                            .statistics = {.heading = {0xFF, 0xD8, 0x6B, 0xFF},
                                           .label = {0xF5, 0xC5, 0x42, 0xFF},
                                           .value = {0xFF, 0xF6, 0xE0, 0xFF}},
                            .help = {.heading = {0xFF, 0xD8, 0x6B, 0xFF},
                                     .text = {0xFF, 0xF6, 0xE0, 0xFF},
                                     .surge = {0x9F, 0xD4, 0xFF, 0xFF}},
                            .dialog = {.heading = {0xFF, 0xD8, 0x6B, 0xFF},
                                       .text = {0xFF, 0xF6, 0xE0, 0xFF},
                                       .hint = {0xFF, 0xF0, 0xB0, 0xFF},
                                       .caption = {0xFF, 0xF6, 0xE0, 0xFF},
                                       .messageText = {0xFF, 0xF6, 0xE0, 0xFF},
                                       .messageShade = {0, 0, 0, 150}},
                        },
                    .music = assets::sound::BackgroundMusic1,
                    .loseSound = assets::sound::Lose,
                },
                {
                    // The haunted night: toxic green, pumpkin orange and bone, with the haunted
                    // house and the moon over the game screen.
                    .storedValue = 2,
                    .name = "Horror",
                    .switchSprite = assets::sprite::sHorror,
                    .title = {.background = assets::sprite::bgGameStartHorror,
                              .uprightBackground = assets::sprite::bgGameStartHorrorUpright},
                    .statistics = {.background = assets::sprite::bgStatsRoomHorror,
                                   .uprightBackground = assets::sprite::bgStatsRoomHorrorUpright},
                    .help = {.background = assets::sprite::bgHelpRoomHorror,
                             .uprightBackground = assets::sprite::bgHelpRoomHorrorUpright},
                    .game = {.background = assets::sprite::bgClassicRoomHorror,
                             .uprightBackground = assets::sprite::bgClassicRoomHorrorUpright,
                             .sprites = {{"PayoutBox", assets::sprite::sPayoutBoxHorror},
                                         {"BallDropper", assets::sprite::sBallDropperHorror},
                                         {"Normal", assets::sprite::sSpotHorror},
                                         {"Erase", assets::sprite::sEraseHorror},
                                         {"QuickPick", assets::sprite::sQuickPickHorror},
                                         {"BetOne", assets::sprite::sBetOneHorror},
                                         {"BetMax", assets::sprite::sBetMaxHorror},
                                         {"StartRoll", assets::sprite::sStartRollHorror},
                                         {"SpeedPick", assets::sprite::sSpeedPickHorror},
                                         {"HomeButton", assets::sprite::sHomeButtonHorror},
                                         {"OpenButtonLong", assets::sprite::sOpenButtonLongHorror},
                                         {"AutoControl", assets::sprite::sAutoControlHorror}},
                             .decorations = {{.kind = "GhostHouse",
                                              .sprite = assets::sprite::sGhostHouse,
                                              .animationSpeed = 0.1,
                                              .x = 865,
                                              .y = 550,
                                              .uprightX = 480,
                                              .uprightY = 372},
                                             {.kind = "Moon",
                                              .sprite = assets::sprite::sMoon,
                                              .animationSpeed = 0.2,
                                              .x = 210,
                                              .y = 15,
                                              .uprightX = 516,
                                              .uprightY = 50}}},
                    .titleLogo = assets::sprite::sTitleLogoHorror,
                    .crown = {.sprite = assets::sprite::sAlien, .animationSpeed = 1},
                    .panels = {.message = assets::sprite::sMessageBoxHorror,
                               .welcome = assets::sprite::sWelcomeBoxHorror,
                               .rating = assets::sprite::sRatingBoxHorror,
                               .autoplay = assets::sprite::sAutoPanelHorror,
                               .odds = assets::sprite::sOddsPanelHorror},
                    .palette =
                        {
                            .hud =
                                {
                                    .label = {0x7C, 0xFC, 0x00, 0xFF},
                                    .figure = {0xED, 0xE6, 0xD6, 0xFF},
                                    .prompt = {0xED, 0xE6, 0xD6, 0xFF},
                                    .panelText = {0xED, 0xE6, 0xD6, 0xFF},
                                    .bonus = {0xFF, 0x75, 0x18, 0xFF},
                                    .banner = {0x7C, 0xFC, 0x00, 0xFF},
                                    .bannerSmall = {0xED, 0xE6, 0xD6, 0xFF},
                                    .shadow = {0x05, 0x01, 0x0A, 0xFF},
                                    .denomination = {0xFF, 0x75, 0x18, 0xFF},
                                    .spotNumber = {0x1B, 0x15, 0x30, 0xFF},
                                },
                            .title = {.notice = {0xED, 0xE6, 0xD6, 0xE6},
                                      .saveNotice = {0xFF, 0x75, 0x18, 0xFF}},
                            .statistics = {.heading = {0x7C, 0xFC, 0x00, 0xFF},
                                           .label = {0x7C, 0xFC, 0x00, 0xFF},
                                           .value = {0xED, 0xE6, 0xD6, 0xFF}},
                            .help = {.heading = {0x7C, 0xFC, 0x00, 0xFF},
                                     .text = {0xED, 0xE6, 0xD6, 0xFF},
                                     .surge = {0xFF, 0xB3, 0x6B, 0xFF}},
                            // The dialogs are dark slabs trimmed in slime green.
                            .dialog = {.heading = {0x7C, 0xFC, 0x00, 0xFF},
                                       .text = {0xED, 0xE6, 0xD6, 0xFF},
                                       .hint = {0xED, 0xE6, 0xD6, 0xFF},
                                       .caption = {0xED, 0xE6, 0xD6, 0xFF},
                                       .messageText = {0xED, 0xE6, 0xD6, 0xFF},
                                       .messageShade = {0, 0, 0, 150}},
                        },
                    .music = assets::sound::BackgroundMusic2,
                    .loseSound = assets::sound::Ghostly,
                },
            };
    // Returned by reference, not by value, because callers go on pointing into it: all() makes a
    // span over the elements, and forOtherValues() and byStoredValue() return references to single
    // entries. A copy made here would die at the end of the calling expression and leave each of
    // them dangling. After the first call this return is all that is left to do, so asking for the
    // table repeatedly does not build the themes again.
    return themes;
}

// A setting that is no theme's value has always read as Horror.
constexpr std::size_t kForOtherValues = 1;

} // namespace

// The vector converts to a span, which holds only a pointer and a length, so no theme is copied.
// The loops in Theme.cpp read the table through this view: byStoredValue searches it from front to
// back, and storedValues collects {1, 2} from the two entries here. A new entry therefore takes
// part in both without a change to either. The elements are const, so a caller can read a theme
// but not alter it for the others.
std::span<const Theme> all() { return table(); }

// The index is a position in the table, not a stored value: 1 is the second entry, Horror, whose
// storedValue is 2. byStoredValue(7) compares 7 with 1 and 2, finds no match and ends up here, as
// do 1.5 and a NaN, which equals nothing. Putting an entry before Horror, or reordering the table,
// has to come with a new kForOtherValues, or such values read as another theme. operator[] does
// not check its index, so the table must hold at least two entries. This fallback differs from
// standard(), which gives Classic, the entry stored as 1.
const Theme& forOtherValues() { return table()[kForOtherValues]; }

} // namespace theme

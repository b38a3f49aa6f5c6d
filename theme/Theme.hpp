// Everything a theme decides, as data: the look of every screen, the sprites that change with it,
// the colours the game draws its texts in, the dialogs' panels, the music and the lose sound. The
// themes themselves are the entries of theme/Themes.cpp; the game looks one up by the stored
// setting and never compares that setting itself.
#pragma once

#include "platform/Canvas.hpp"

#include <span>
#include <string_view>
#include <vector>

namespace theme {

// The screens a theme dresses.
enum class Screen { Title, Statistics, Help, Game };
inline constexpr Screen kScreens[] = {Screen::Title, Screen::Statistics, Screen::Help,
                                      Screen::Game};

// Every entity of `kind` on the screen wears `sprite` in this theme.
struct SpriteVariant {
    std::string_view kind;
    std::string_view sprite;
};

// A look of its own, added to a screen when it starts and drawn behind everything but the
// background. `kind` is the entity's name; one kind looks the same in every theme that has it.
struct Decoration {
    std::string_view kind;
    std::string_view sprite;
    double animationSpeed; // sprite frames per game frame, looping
    double x;              // where the sprite's origin lands, in logical pixels
    double y;
    double uprightX; // and on the upright canvas
    double uprightY;
};

// An entry leaves out only what its screen does not have: sprite variants and decorations. The
// build refuses an entry that leaves out anything else.
struct ScreenLook {
    std::string_view background;        // drawn first, over the whole canvas
    std::string_view uprightBackground; // the same, on the upright canvas
    std::vector<SpriteVariant> sprites = {};
    std::vector<Decoration> decorations = {};
};

// The end-of-game marker over the big ball: looping from its frame 0.
struct CrownLook {
    std::string_view sprite;
    double animationSpeed;
};

// The panels of the dialogs, each drawn by its centre.
struct DialogPanels {
    // The game's message box. A theme whose panel is not in the sprite manifest shows the
    // standard theme's.
    std::string_view message;
    std::string_view welcome;  // the new player's welcome on the statistics screen
    std::string_view rating;   // the title's rating prompt
    std::string_view autoplay; // the game screen's autoplay chooser
    std::string_view odds;     // the game screen's odds panel
};

// The game screen's head-up display and board.
struct HudPalette {
    platform::Color label;        // the meters' captions, HITS and WIN over the paytable
    platform::Color figure;       // the meters' figures
    platform::Color prompt;       // the line under the board
    platform::Color panelText;    // the paytable's rows
    platform::Color bonus;        // BONUS x4 after a Surge win
    platform::Color banner;       // the banner's large line
    platform::Color bannerSmall;  // its small lines
    platform::Color shadow;       // behind the banner's letters
    platform::Color denomination; // the value of a credit
    platform::Color spotNumber;   // the number on a board spot, in every state of the spot
};

struct TitlePalette {
    platform::Color notice;     // the line about play money at the top
    platform::Color saveNotice; // what start-up tells the player about the save file
};

struct StatisticsPalette {
    platform::Color heading;
    platform::Color label;
    platform::Color value;
};

struct HelpPalette {
    platform::Color heading;
    platform::Color text;
    platform::Color surge; // the paragraph about the Surge
};

struct DialogPalette {
    platform::Color heading;      // the welcome box's and the rating prompt's first line
    platform::Color text;         // their message
    platform::Color hint;         // the welcome box's TAP (or CLICK) TO CONTINUE
    platform::Color caption;      // the rating prompt's YES and NO
    platform::Color messageText;  // the message box's text
    platform::Color messageShade; // laid over the whole screen under the message box
};

struct Palette {
    HudPalette hud;
    TitlePalette title;
    StatisticsPalette statistics;
    HelpPalette help;
    DialogPalette dialog;
};

struct Theme {
    // The value of the theme setting in savedata.ini that chooses this theme.
    int storedValue;
    // Its name, which is also the kind of its switch on the title screen; in lower case it is
    // the command line's name for it.
    std::string_view name;
    std::string_view switchSprite; // the title's switch: frame 0 not chosen, 1 chosen

    ScreenLook title;
    ScreenLook statistics;
    ScreenLook help;
    ScreenLook game;

    std::string_view titleLogo;
    CrownLook crown;
    DialogPanels panels;
    Palette palette;

    std::string_view music;     // looping on every screen while the music is on
    std::string_view loseSound; // a game that pays nothing

    const ScreenLook& screen(Screen which) const;
};

// Every theme, in the order the title shows their switches.
std::span<const Theme> all();

// What start-up makes a setting it cannot use, as it does with every preference.
inline constexpr int kStandardValue = 1;

// The theme the setting `storedValue` chooses; a value that is no theme's reads as
// forOtherValues().
const Theme& byStoredValue(double storedValue);

// The theme a setting that is no theme's value reads as. Start-up replaces such values before
// play, so only a record changed while the game runs can meet it.
const Theme& forOtherValues();

// The theme stored as kStandardValue, whose message box panel stands in for a theme's missing
// one.
const Theme& standard();

// The values of the setting that choose a theme.
std::vector<double> storedValues();

} // namespace theme

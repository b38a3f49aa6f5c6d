// The help screen HelpRoom: how the game is played, in three paragraphs, and its keys.
#pragma once

#include "engine/Entity.hpp"
#include "screens/Kinds.hpp"

namespace screens {

inline constexpr const char* kHelpParagraphs[] = {
    "The game is simple; PLACE A BET from 1 to 10 Credits, MARK 2 through 10 Numbers#then press "
    "START. Cross your fingers and hope lady luck is on your side, as the goal#is to Hit as many "
    "Numbers you picked for higher payouts, just like a lottery.",
    "Surge Keno has the same odds as in the Casino with their being a SURGE#LIGHTNING BONUS if "
    "the last number hits on a Winning Game, where you will#receive a 4x multiplier with the "
    "payout being huge. It's a fun variation on Keno.",
    "Our version of Surge Keno has exciting differences while maintaining familiarity with#the "
    "Casino game. Fresh features; Background Music, cool Sound FX, sweet graphics#and a complete "
    "Statistical Database to track your lifetime play within the game.#Plus...A Horror Theme "
    "with eerie music, sound, haunted houses and full moon witches.",
};

// The keys of play/KeyControls and the window's, in two lines under the paragraphs.
inline constexpr const char* kHelpKeys =
    "KEYS:  SPACE/ENTER Start   B Bet One   X Bet Max   E Erase   Q Quick Pick   S Speed   "
    "A Autoplay#ARROWS move over the board   M Mark   ESC Back   F11 or ALT+ENTER Full Screen";

// The same keys in the shorter lines of the upright canvas.
inline constexpr const char* kHelpKeysInShortLines =
    "KEYS:  SPACE/ENTER Start   B Bet One   X Bet Max#E Erase   Q Quick Pick   S Speed   "
    "A Autoplay#ARROWS move over the board   M Mark   ESC Back#F11 or ALT+ENTER Full Screen";

class ControllerHelp final : public engine::Entity {
public:
    ControllerHelp() : engine::Entity(engine::Kind(kind::kControllerHelp)) {}

    void onScreenStart() override;
    void onDraw(platform::Canvas& canvas) override;
};

} // namespace screens

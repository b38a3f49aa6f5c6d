// The game screen's head-up display: meters, counters, denomination, prompt, paytable panel,
// bonus notice and the Surge banner, drawn from GameState every frame.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

namespace platform {
class Canvas;
}

namespace state {
struct GameState;
}

namespace presentation {
class WinShow;
}

namespace play {

inline constexpr const char* kFirstPrompt = "MAKE BET - MARK SPOTS AND TOUCH START";
inline constexpr const char* kLaterPrompt = "CHANGE BET OR TOUCH START";

enum class Phase;

// The display's figures as text, each written again only when its number changes: a frame of the
// game screen mostly shows the numbers of the last.
class HudTexts {
public:
    enum Slot : std::size_t {
        kBet,
        kPaid,
        kMarked,
        kHit,
        kCredits, // the balance in credits
        kDollars, // the balance in dollars
        kDenomination,
        kBonus,
        kFirstRowHits, // then one a paytable row, by its hits
        kFirstRowWin = kFirstRowHits + 11,
        kSlots = kFirstRowWin + 11,
    };

    // The text `write(value)` gives, kept in `slot` while `value` stays the same, bit for bit.
    template <typename Write> const std::string& text(std::size_t slot, double value, Write write) {
        Entry& entry = entries_[slot];
        std::uint64_t bits = 0; // value's bits (the browser's library has no std::bit_cast)
        static_assert(sizeof bits == sizeof value);
        std::memcpy(&bits, &value, sizeof bits);
        if (!entry.written || entry.bits != bits) {
            entry.text = write(value);
            entry.bits = bits;
            entry.written = true;
        }
        return entry.text;
    }

private:
    struct Entry {
        std::uint64_t bits = 0;
        bool written = false;
        std::string text;
    };
    std::array<Entry, kSlots> entries_{};
};

// `phase`: where the round is; the prompt shows while no game is being drawn. `win`: the show of
// the last game's win, whose count the PAID and CREDIT meters show while it runs; null when none.
// The paytable row of the hits so far is lit during a draw, and brighter on a win.
// `texts` keeps the figures' text from frame to frame.
void drawHeadUpDisplay(platform::Canvas& canvas, HudTexts& texts, const state::GameState& state,
                       Phase phase, const presentation::WinShow* win = nullptr);

} // namespace play

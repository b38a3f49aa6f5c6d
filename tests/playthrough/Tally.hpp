// The lifetime record a play-through expects in savedata.ini, added up from what it saw of each
// game. Money is kept in whole cents, so no binary fraction creeps into the expectation.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace state {
struct GameState;
class IniDocument;
} // namespace state

namespace playthrough {

// One evaluated game as GameState showed it after the evaluation.
struct GameSeen {
    int bet = 0;   // credits
    int denom = 0; // cents per credit
    int spots = 0;
    int hits = 0;
    bool lastBallHit = false; // the twentieth ball hit a marked spot
    int paid = 0;             // credits, the Surge multiplier included; 0 for a loss
};

// The 33 saved keys, in the order the file lists them.
// clang-format off
enum class Key {
    denom, music, theme, speedpick, firstlaunch,
    credit, overall, wins, losses, bonuscredits, bonuswins, bonuslosses, bonus4, bestwin, zerohits,
    ball2, ball3, ball4, ball5, ball6, ball7, ball8, ball9, ball10,
    ball10games, ball10h0, ball10h4, ball10h5, ball10h6, ball10h7, ball10h8, ball10h9, ball10h10,
};
// clang-format on
inline constexpr std::size_t kKeyCount = 33;

// One difference between the expected record and what was found.
struct Mismatch {
    std::string key; // "fakemoney/credit"
    std::string expected;
    std::string found;
};

class Tally {
public:
    // A new player before the first program start: the start writes the four preferences as 1.
    Tally();

    // The program started on this record: the launch counter runs once the statistics screen
    // has been seen.
    void programStarted();
    // The statistics screen opened for the first time: the counter starts and $100 are granted.
    void firstStatsVisit();
    void denomChosen(int cents) { set(Key::denom, cents); }
    void themeChosen(int theme) { set(Key::theme, theme); }
    void musicChosen(int music) { set(Key::music, music); }
    void speedChosen(int speed) { set(Key::speedpick, speed); }
    // START accepted at `bet` credits of `denom` cents, after the low-credit grant when
    // `granted`.
    void gameStarted(int bet, int denom, bool granted);
    // The evaluation of a game: the balance and every statistic it changes.
    void gameSettled(const GameSeen& game);

    // The balance is low enough for START to grant $100 first.
    bool grantDue() const { return get(Key::credit) < kGrantBelowCents; }
    std::int64_t get(Key key) const { return values_[static_cast<std::size_t>(key)]; }
    // The value as GameState and the file hold it: dollars for money, else the count itself.
    double expected(Key key) const;

    // Every key of the file against the record; a key the file lacks reads 0, as the game reads
    // it.
    std::vector<Mismatch> compare(const state::IniDocument& file) const;
    // The saved variables of GameState against the record.
    std::vector<Mismatch> compare(const state::GameState& state) const;

    static constexpr std::int64_t kGrantBelowCents = 600;
    static constexpr std::int64_t kGrantCents = 10000;

private:
    void set(Key key, std::int64_t value) { values_[static_cast<std::size_t>(key)] = value; }
    std::int64_t& at(Key key) { return values_[static_cast<std::size_t>(key)]; }

    std::array<std::int64_t, kKeyCount> values_{};
};

// The section and the name of a key as the file spells them.
const char* sectionOf(Key key);
const char* nameOf(Key key);

} // namespace playthrough

// history.ini: the last games played, beside savedata.ini and no part of it.
//
// Each settled game adds one line (its seed, its twenty balls in draw order, the marks, the bet,
// the pay, the Surge, the low-credit grant), and the file is replaced whole in the save file's
// own atomic commit (temporary file, flush, rename, folder flush), sealed with a CRC-32 of
// everything before its last line. Only the newest kHistoryGames are kept. A history file that
// is cut short, damaged or not the game's is set aside as history.ini.damaged-N and a new history
// starts; nothing here ever reads or writes savedata.ini, and a failed commit only costs the
// history its newest games.
#pragma once

#include "platform/Log.hpp"

#include <array>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

namespace platform {
class FileIo;
}

namespace state {

inline constexpr std::size_t kHistoryGames = 50;
inline constexpr std::string_view kHistoryFileName = "history.ini";

struct PlayedGame {
    long number = 0;             // 1 for the first game this history kept, counting on
    std::uint64_t seed = 0;      // the draw's seed; the balls follow from it alone
    std::array<int, 20> balls{}; // in draw order; balls[19] is the last ball
    std::vector<int> marks;      // the player's spots, ascending: 2 to 10 numbers
    int bet = 0;                 // credits staked, 1..10
    int denomination = 0;        // cents a credit: 1, 5, 10, 25 or 50
    double paid = 0;             // credits paid, the Surge included
    bool surge = false;          // the win was paid four times: the last ball hit
    bool granted = false;        // the $100 low-credit grant came before this game

    int spots() const { return static_cast<int>(marks.size()); }
    int hits() const;
    bool hit(int spot) const; // `spot` was marked and drawn
    bool lastBallHit() const { return hit(balls[19]); }
};

// Whether `game` could have been played: twenty distinct balls and 2..10 distinct marks on the
// board, a bet and a denomination the game offers, a pay that is a whole number of credits, a
// Surge only on a win whose last ball hit.
bool plausible(const PlayedGame& game);

// One game as its line in the file, and back; reading gives nothing for a line that is not a
// plausible game.
std::string lineOf(const PlayedGame& game);
bool readLine(std::string_view line, PlayedGame& game);

class History {
public:
    // The file lives in `folder` as history.ini; all file access goes through `io`. What was
    // wrong with the file goes to `log`, one line each.
    History(platform::FileIo& io, std::string folder, platform::Log log = {});

    // Reads the file: a missing one is an empty history, a damaged one is set aside. Removes
    // the game's own temporary files of it that a crash left behind.
    void load();

    // Adds a settled game (its number is given here) and commits the file. Returns false when
    // the commit failed; the game stays in the history in play and goes out with the next commit.
    bool add(PlayedGame game);

    // Newest last.
    const std::deque<PlayedGame>& games() const { return games_; }
    // How often each number 1..80 was drawn in the games kept; index 0 is unused.
    std::array<int, 81> drawCounts() const;

    const std::string& path() const { return path_; }

private:
    std::string fileText() const;

    platform::FileIo& io_;
    std::string folder_;
    std::string path_;
    platform::Log log_;
    std::deque<PlayedGame> games_;
    bool failing_ = false; // the last commit failed and the log has said so
};

} // namespace state

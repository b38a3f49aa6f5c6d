#include "state/History.hpp"

#include "platform/FileIo.hpp"
#include "platform/Paths.hpp"
#include "state/AtomicWrite.hpp"
#include "state/DrawSeed.hpp"
#include "state/SaveSeal.hpp"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <utility>

namespace state {
namespace {

constexpr std::string_view kHeading =
    "; Surge Keno draw history: the last 50 games, oldest first. The game checks this file.";
constexpr std::string_view kSealPrefix = "; sealed ";
// Far more than 50 lines of the longest game; anything larger is no file the game wrote.
constexpr std::size_t kMaxHistoryBytes = 64 * 1024;
constexpr std::array<int, 5> kDenominations = {1, 5, 10, 25, 50};

std::string sealLine(std::string_view before) {
    std::array<char, 16> digits{};
    std::snprintf(digits.data(), digits.size(), "%08x", static_cast<unsigned>(crc32(before)));
    return std::string(kSealPrefix) + digits.data();
}

template <typename Number> bool parseWhole(std::string_view text, Number& value) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return !text.empty() && error == std::errc{} && end == text.data() + text.size();
}

// "5,17,80" into numbers; false unless every part is a whole number.
bool parseList(std::string_view text, std::vector<int>& numbers) {
    numbers.clear();
    while (true) {
        const std::size_t comma = text.find(',');
        int number = 0;
        if (!parseWhole(text.substr(0, comma), number))
            return false;
        numbers.push_back(number);
        if (comma == std::string_view::npos)
            return true;
        text.remove_prefix(comma + 1);
    }
}

std::string listOf(const auto& numbers) {
    std::string text;
    for (const int number : numbers) {
        if (!text.empty())
            text += ',';
        text += std::to_string(number);
    }
    return text;
}

bool onBoard(int number) { return number >= 1 && number <= 80; }

template <typename Numbers> bool distinctOnBoard(const Numbers& numbers) {
    std::array<bool, 81> seen{};
    for (const int number : numbers) {
        if (!onBoard(number) || seen[static_cast<std::size_t>(number)])
            return false;
        seen[static_cast<std::size_t>(number)] = true;
    }
    return true;
}

// The temporary names a commit of history.ini leaves when it never reached its rename:
// history.ini.tmp or history.ini.<process>.tmp.
bool isTemporary(std::string_view name) {
    const std::string file(kHistoryFileName);
    if (name == file + ".tmp")
        return true;
    if (!name.starts_with(file + ".") || !name.ends_with(".tmp") || name.size() <= file.size() + 5)
        return false;
    const std::string_view middle = name.substr(file.size() + 1, name.size() - file.size() - 5);
    return std::all_of(middle.begin(), middle.end(), [](char c) { return c >= '0' && c <= '9'; });
}

} // namespace

int PlayedGame::hits() const {
    return static_cast<int>(
        std::count_if(balls.begin(), balls.end(), [this](int ball) { return hit(ball); }));
}

bool PlayedGame::hit(int spot) const {
    return std::find(marks.begin(), marks.end(), spot) != marks.end() &&
           std::find(balls.begin(), balls.end(), spot) != balls.end();
}

bool plausible(const PlayedGame& game) {
    const bool denominationOffered = std::find(kDenominations.begin(), kDenominations.end(),
                                               game.denomination) != kDenominations.end();
    return game.number >= 1 && distinctOnBoard(game.balls) && game.spots() >= 2 &&
           game.spots() <= 10 && distinctOnBoard(game.marks) &&
           std::is_sorted(game.marks.begin(), game.marks.end()) && game.bet >= 1 &&
           game.bet <= 10 && denominationOffered && std::isfinite(game.paid) && game.paid >= 0 &&
           game.paid == std::trunc(game.paid) &&
           (!game.surge || (game.paid > 0 && game.lastBallHit()));
}

std::string lineOf(const PlayedGame& game) {
    return "game=" + std::to_string(game.number) + " seed=" + seedText(game.seed) +
           " balls=" + listOf(game.balls) + " marks=" + listOf(game.marks) +
           " bet=" + std::to_string(game.bet) + " denom=" + std::to_string(game.denomination) +
           " paid=" + std::to_string(static_cast<long long>(game.paid)) +
           " surge=" + (game.surge ? "1" : "0") + " grant=" + (game.granted ? "1" : "0");
}

bool readLine(std::string_view line, PlayedGame& game) {
    constexpr std::array<std::string_view, 9> kFields = {"game",  "seed", "balls", "marks", "bet",
                                                         "denom", "paid", "surge", "grant"};
    game = PlayedGame{};
    std::vector<int> balls;
    long long paid = -1;
    int surge = -1;
    int granted = -1;
    for (const std::string_view field : kFields) {
        const std::size_t space = line.find(' ');
        const std::string_view part = line.substr(0, space);
        line = space == std::string_view::npos ? std::string_view() : line.substr(space + 1);
        if (!part.starts_with(field) || part.size() <= field.size() || part[field.size()] != '=')
            return false;
        const std::string_view value = part.substr(field.size() + 1);
        bool read = false;
        if (field == "game")
            read = parseWhole(value, game.number);
        else if (field == "seed") {
            const std::optional<std::uint64_t> seed = parseSeedText(value);
            read = seed.has_value();
            game.seed = seed.value_or(0);
        } else if (field == "balls")
            read = parseList(value, balls) && balls.size() == game.balls.size();
        else if (field == "marks")
            read = parseList(value, game.marks);
        else if (field == "bet")
            read = parseWhole(value, game.bet);
        else if (field == "denom")
            read = parseWhole(value, game.denomination);
        else if (field == "paid")
            read = parseWhole(value, paid);
        else if (field == "surge")
            read = parseWhole(value, surge) && (surge == 0 || surge == 1);
        else
            read = parseWhole(value, granted) && (granted == 0 || granted == 1);
        if (!read)
            return false;
    }
    if (!line.empty())
        return false;
    std::copy(balls.begin(), balls.end(), game.balls.begin());
    game.paid = static_cast<double>(paid);
    game.surge = surge == 1;
    game.granted = granted == 1;
    return plausible(game);
}

History::History(platform::FileIo& io, std::string folder, platform::Log log)
    : io_(io), folder_(std::move(folder)), path_(platform::joinPath(folder_, kHistoryFileName)),
      log_(std::move(log)) {}

void History::load() {
    games_.clear();
    std::vector<std::string> names;
    if (!io_.listFolder(folder_, names))
        for (const std::string& name : names)
            if (isTemporary(name))
                io_.unlink(platform::joinPath(folder_, name));

    std::string bytes;
    const std::error_code error = io_.readFile(path_, kMaxHistoryBytes, bytes);
    if (error == std::errc::no_such_file_or_directory)
        return;

    // Why the file is no history the game wrote, or empty when it is one.
    std::string damage;
    std::deque<PlayedGame> read;
    if (error) {
        damage = "cannot be read (" + error.message() + ")";
    } else {
        std::string_view rest = bytes;
        const auto nextLine = [&rest] {
            const std::size_t end = rest.find('\n');
            const std::string_view line = rest.substr(0, end);
            rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
            return line;
        };
        const std::size_t sealAt = bytes.rfind(kSealPrefix);
        if (nextLine() != kHeading) {
            damage = "is not the game's history";
        } else if (sealAt == std::string::npos || !bytes.ends_with('\n') ||
                   std::string_view(bytes).substr(sealAt) !=
                       sealLine(std::string_view(bytes).substr(0, sealAt)) + "\n") {
            damage = "is cut short or changed: its seal does not match";
        } else {
            rest = std::string_view(bytes).substr(0, sealAt);
            nextLine();
            int lineNumber = 1;
            while (!rest.empty() && damage.empty()) {
                ++lineNumber;
                PlayedGame game;
                if (!readLine(nextLine(), game))
                    damage = "line " + std::to_string(lineNumber) + " is not a game";
                else if (!read.empty() && game.number <= read.back().number)
                    damage = "line " + std::to_string(lineNumber) + " is out of order";
                read.push_back(std::move(game));
            }
        }
    }
    if (damage.empty()) {
        games_ = std::move(read);
        while (games_.size() > kHistoryGames)
            games_.pop_front();
        return;
    }
    // Set aside under a new name, never over anything; when that fails, the next commit
    // replaces the file.
    std::string keptAs;
    for (int n = 1; n <= 999; ++n) {
        const std::string aside = path_ + ".damaged-" + std::to_string(n);
        if (io_.exists(aside))
            continue;
        if (!io_.rename(path_, aside))
            keptAs = "; it is kept as " + std::string(kHistoryFileName) + ".damaged-" +
                     std::to_string(n);
        break;
    }
    if (log_)
        log_(std::string(kHistoryFileName) + " " + damage + keptAs + "; a new history starts");
}

bool History::add(PlayedGame game) {
    game.number = games_.empty() ? 1 : games_.back().number + 1;
    games_.push_back(std::move(game));
    while (games_.size() > kHistoryGames)
        games_.pop_front();
    const CommitOutcome outcome = replaceAtomically(io_, folder_, path_, fileText());
    if (!outcome.replaced && !std::exchange(failing_, true) && log_)
        log_(std::string(kHistoryFileName) + " could not be written (" + outcome.error.message() +
             "); the games stay in the history in play");
    if (outcome.replaced)
        failing_ = false;
    return outcome.replaced;
}

std::array<int, 81> History::drawCounts() const {
    std::array<int, 81> counts{};
    for (const PlayedGame& game : games_)
        for (const int ball : game.balls)
            counts[static_cast<std::size_t>(ball)] += 1;
    return counts;
}

std::string History::fileText() const {
    std::string text(kHeading);
    text += '\n';
    for (const PlayedGame& game : games_) {
        text += lineOf(game);
        text += '\n';
    }
    text += sealLine(text);
    text += '\n';
    return text;
}

} // namespace state

// A win's show is drawn, never played: the save file is written at the same frames with the same
// values as a game without it would write, and a press during the count-up finishes the count
// without touching the game.
#include "presentation/WinShow.hpp"

#include "GameHost.hpp"
#include "engine/Frames.hpp"
#include "platform/os/PosixFileIo.hpp"
#include "support/DrawPrediction.hpp"
#include "support/TempFolder.hpp"

#include <algorithm>
#include <cstring>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <set>
#include <sstream>
#include <type_traits>

namespace game_tests {
namespace {

// The same seed goes to the host and to predictDraw(), which lets a test choose marks with a known
// number of hits before the draw has run.
constexpr std::uint64_t kSeed = 7;

// One commit of savedata.ini: the frame it was made in and the lines it changed.
struct SaveWrite {
    long frame = 0;
    std::vector<std::string> changed; // "key=value" lines not in the file before, in file order
    // Compares the frame and the lines, so a right value written one frame late counts as a
    // difference.
    friend bool operator==(const SaveWrite&, const SaveWrite&) = default;
};

// Used by the test library when a comparison fails. It prints a write in nearly the same form as
// the table of expected writes, so the two can be read side by side.
std::ostream& operator<<(std::ostream& out, const SaveWrite& write) {
    out << "{" << write.frame << ", {";
    for (const std::string& line : write.changed)
        out << '"' << line << "\", ";
    return out << "}}";
}

// The disk, with every commit of savedata.ini noted as the frame the game is in.
class SaveRecorder final : public platform::FileIo {
public:
    // Set by the owner, since the recorder exists before the host whose frames it asks for. While
    // it is empty, writes are noted with frame -1.
    std::function<long()> frameNow;
    std::vector<SaveWrite> writes;

    std::error_code openWrite(const std::string& path, platform::FileHandle& file) override {
        return disk_.openWrite(path, file);
    }
    std::error_code write(platform::FileHandle file, std::span<const char> data,
                          std::size_t& written) override {
        return disk_.write(file, data, written);
    }
    std::error_code flush(platform::FileHandle file) override { return disk_.flush(file); }
    std::error_code close(platform::FileHandle file) override { return disk_.close(file); }
    std::error_code rename(const std::string& from, const std::string& to) override {
        // A save counts as committed when a file is renamed onto savedata.ini. Noting it here, and
        // only on success, leaves out the writing of other files and failed attempts, and the
        // result goes back to the game unchanged.
        const std::error_code error = disk_.rename(from, to);
        if (!error && to.ends_with("savedata.ini"))
            note(to);
        return error;
    }
    std::error_code flushFolder(const std::string& folder) override {
        return disk_.flushFolder(folder);
    }
    std::error_code unlink(const std::string& path) override { return disk_.unlink(path); }
    std::error_code readFile(const std::string& path, std::size_t maxBytes,
                             std::string& bytes) override {
        return disk_.readFile(path, maxBytes, bytes);
    }
    bool exists(const std::string& path) override { return disk_.exists(path); }
    std::error_code listFolder(const std::string& folder,
                               std::vector<std::string>& names) override {
        return disk_.listFolder(folder, names);
    }

private:
    // Reads the committed file back and notes the lines that weren't in the previous commit. If
    // credit goes from 99.95 to 100.05, the entry holds "credit=100.05"; a key that disappears
    // leaves no trace, and a commit that changes nothing still gets an entry with no lines.
    void note(const std::string& path) {
        std::string text;
        disk_.readFile(path, 1 << 20, text);
        std::set<std::string> lines;
        SaveWrite write{frameNow ? frameNow() : -1, {}};
        std::istringstream in(text);
        for (std::string line; std::getline(in, line);) {
            // The seal's CRC changes with every commit and says nothing of its values.
            if (line.find('=') == std::string::npos || line.starts_with("crc"))
                continue;
            lines.insert(line);
            // Compared with the previous commit's lines, which must stay as they are until the
            // whole file has been read; last_ is therefore replaced after the loop.
            if (!last_.contains(line))
                write.changed.push_back(line);
        }
        last_ = std::move(lines);
        writes.push_back(std::move(write));
    }

    platform::os::PosixFileIo disk_;
    std::set<std::string> last_;
};

enum class WinKind { Ordinary, Jackpot, Surge };

// What to play: how many spots to mark, how many of them the draw will hit, whether the marks are
// to bring a surge, and the speed of the draw.
struct WinCase {
    WinKind kind;
    int spots;
    int hits;
    bool surge;
    int speed;
};

// One game of `win` on a new player's record, the host's save writes noted from the start.
class PlayedWin {
public:
    explicit PlayedWin(const WinCase& win) {
        // The callback must cope with host_ being null, because host_ is assigned only after the
        // GameHost constructor has returned. It captures `this`, so a PlayedWin has to stay where
        // it was built.
        recorder_.frameNow = [this] { return host_ ? host_->runtime().frameNumber() : -1; };
        host_ = std::make_unique<GameHost>(Seed{kSeed}, folder_.string(), recorder_);
        GameHost& game = *host_;
        game.start();
        game.state().credit = 100;
        // Changed in memory only: the expected writes show speedpick=1 from start-up and no later
        // line for the speed, even in the cases played at 2 and 3.
        game.state().speedpick = win.speed;
        game.enterGameScreen();
        for (int i = 0; i < 5; ++i)
            game.press("BetOne");
        // The marks are picked around the predicted draw, so the number of hits is settled before
        // START is pressed.
        for (int k : marksFor(predictDraw(kSeed), win.spots, win.hits, win.surge))
            game.pressSpot(k);
        game.press("StartRoll");
        EXPECT_TRUE(game.finishGame());
        EXPECT_GT(game.state().paid, 0);
    }

    GameHost& game() { return *host_; }
    const std::vector<SaveWrite>& writes() const { return recorder_.writes; }

private:
    // The order of these members matters: they are destroyed from the last to the first, so the
    // host goes before the recorder and the folder it works with.
    testing_support::TempFolder folder_;
    SaveRecorder recorder_;
    std::unique_ptr<GameHost> host_;
};

TEST(WinShow, SaveWritesKeepTheirFramesAndValues) {
    struct Expected {
        WinCase win;
        std::vector<SaveWrite> writes;
    };
    // As the game writes them without a show, for this seed's first draw (each case marks
    // around the same twenty balls): the preferences at start-up, the bet at START, the
    // settlement in the frame after the twentieth ball, the next bet.
    const std::vector<SaveWrite> prefs = {
        {0, {"denom=1"}}, {0, {"music=1"}}, {0, {"theme=1"}}, {0, {"speedpick=1"}}};
    // The preferences come as four commits in frame 0, one line each, ahead of the writes of every
    // case.
    const auto withPrefs = [&prefs](std::vector<SaveWrite> game) {
        std::vector<SaveWrite> all = prefs;
        all.insert(all.end(), game.begin(), game.end());
        return all;
    };
    // The first case in figures: five credits bet take 100 to 99.95, a win of 0.1 makes it 100.05,
    // and overall is the win less the bet, 0.05. The next bet brings the credit back to 100. In
    // each case that bet is written 601 frames after the settlement, so the show neither delays
    // nor advances it.
    const std::vector<Expected> cases = {
        {{WinKind::Ordinary, 5, 3, false, 1},
         withPrefs({{13, {"credit=99.95"}},
                    {966,
                     {"credit=100.05", "wins=1", "bestwin=0.1", "overall=0.05", "bonuscredits=0",
                      "bonuswins=0", "bonus4=0", "ball5=0.05"}},
                    {1567, {"credit=100"}}})},
        {{WinKind::Jackpot, 6, 6, false, 2},
         withPrefs({{14, {"credit=99.95"}},
                    {652,
                     {"credit=124.95", "wins=1", "bestwin=25", "overall=24.95", "bonuscredits=0",
                      "bonuswins=0", "bonus4=0", "ball6=24.95"}},
                    {1253, {"credit=124.9"}}})},
        {{WinKind::Surge, 5, 4, true, 3},
         withPrefs({{13, {"credit=99.95"}},
                    {273,
                     {"credit=103.95", "wins=1", "bestwin=4", "overall=3.95", "bonuscredits=4",
                      "bonuswins=1", "bonus4=1", "ball5=3.95"}},
                    {874, {"credit=103.9"}}})},
    };
    for (const Expected& expected : cases) {
        SCOPED_TRACE(testing::Message() << expected.win.spots << " spots, " << expected.win.hits
                                        << " hits, speed " << expected.win.speed);
        PlayedWin played(expected.win);
        // Long past any count-up, and then the next game's START.
        played.game().step(600);
        played.game().press("StartRoll");
        played.game().step(2);
        // The lists are compared whole, so an additional commit fails the test just as a missing
        // or shifted one does.
        EXPECT_EQ(played.writes(), expected.writes);
    }
}

const WinCase kWins[] = {
    {WinKind::Ordinary, 5, 3, false, 1},
    {WinKind::Jackpot, 6, 6, false, 2},
    {WinKind::Surge, 5, 4, true, 3},
};

// Gives the raw bytes of the state, so that a change to any field shows without listing the
// fields. The assertion stops the build if a member is added that can't be copied as bytes, such
// as a string, whose contents this comparison would miss.
std::string bytesOf(const state::GameState& s) {
    static_assert(std::is_trivially_copyable_v<state::GameState>);
    return {reinterpret_cast<const char*>(&s), sizeof s};
}

TEST(WinShow, APressDuringTheCountFinishesItAndDoesNothingElse) {
    for (const WinCase& win : kWins)
        for (const bool backKey : {false, true}) {
            SCOPED_TRACE(testing::Message() << win.spots << " spots, " << win.hits << " hits"
                                            << (backKey ? ", back key" : ", press on START"));
            PlayedWin played(win);
            GameHost& game = played.game();
            // Three frames in, the count must have begun and not yet ended. The asserts below
            // check that, since a press after the count would be an ordinary press.
            game.step(3);
            const presentation::WinShow* show = game.round().winShow();
            ASSERT_NE(show, nullptr);
            ASSERT_TRUE(show->counting());
            ASSERT_LT(show->shownPaid(), game.state().paid);
            const std::string before = bytesOf(game.state());
            // The count is taken before the press because the marks and bets of the game may have
            // sounded the same click.
            const int selects = game.sounds().timesPlayed("MenuSelect");
            if (backKey) {
                game.pressBack();
            } else {
                // Aimed at the middle of START, where an ordinary press would place the bet and
                // begin the next game. The unchanged state and the Result phase below show that it
                // did neither.
                const auto start = game.find("StartRoll")->box();
                game.pressAt((start->left + start->right) / 2, (start->top + start->bottom) / 2);
                game.step();
            }
            EXPECT_FALSE(show->counting());
            EXPECT_EQ(show->shownPaid(), game.state().paid);
            EXPECT_EQ(bytesOf(game.state()), before) << "the press changed the game";
            EXPECT_EQ(game.sounds().timesPlayed("MenuSelect"), selects);
            EXPECT_EQ(game.phase(), play::Phase::Result);
            EXPECT_EQ(game.screen(), "ClassicRoom");
            // The finished count reaches the canvas with the next frame drawn, where the credits
            // must appear at their final value.
            game.step();
            EXPECT_TRUE(game.drewText(std::to_string(static_cast<int>(game.state().credits))));
        }
}

TEST(WinShow, MetersAndBannerCountUpWithTicksTheSurgeShownInWords) {
    for (const WinCase& win : kWins) {
        SCOPED_TRACE(testing::Message() << win.spots << " spots, " << win.hits << " hits");
        PlayedWin played(win);
        GameHost& game = played.game();
        const state::GameState& s = game.state();
        const presentation::WinShow* show = game.round().winShow();
        ASSERT_NE(show, nullptr);
        // Ticks may already have sounded while the game was being finished, so the test looks at
        // the difference.
        const int ticksBefore = game.sounds().timesPlayed("CountTick");
        std::vector<std::string> banners;
        double lastShown = -1;
        int frames = 0;
        // The limit of 600 frames keeps a count that doesn't end from hanging the test; the check
        // after the loop sets the real bound of four seconds.
        while (show->counting() && frames < 600) {
            game.step();
            ++frames;
            EXPECT_GE(show->shownPaid(), lastShown) << "the count never goes back";
            lastShown = show->shownPaid();
            // A banner stands for many frames, so a text is added only when it differs from the
            // last one kept. The list then holds the stages in the order they were shown.
            for (const std::string& text : game.textsDrawn())
                if ((text.starts_with("WIN ") || text.starts_with("SURGE")) &&
                    (banners.empty() || banners.back() != text))
                    banners.push_back(text);
        }
        EXPECT_LE(frames, engine::frames(4.0));
        EXPECT_GE(game.sounds().timesPlayed("CountTick") - ticksBefore, 1);
        EXPECT_EQ(banners.back(), "WIN " + std::to_string(static_cast<int>(s.paid)) + " CREDITS");
        // The amount paid already includes the surge. For the surge case, 400 credits, the banners
        // must show WIN 100 CREDITS, then SURGE x4, and end with WIN 400 CREDITS.
        const std::string base = "WIN " + std::to_string(static_cast<int>(s.paid / 4)) + " CREDITS";
        const auto surge = std::find(banners.begin(), banners.end(), "SURGE x4");
        EXPECT_EQ(surge != banners.end(), win.surge);
        if (win.surge) {
            // The search ends at the surge banner, so the smaller amount counts only if it was
            // shown before it.
            EXPECT_NE(std::find(banners.begin(), surge, base), surge) << "the win before the x4";
        }
    }
}

TEST(WinShow, CountTimeSuitsTheWinAndTheSpeed) {
    using presentation::timelineFor;
    // countEnd() is a number of frames; dividing by the frame rate gives seconds, so the bounds
    // below hold whatever that rate is.
    const auto seconds = [](const presentation::WinFigures& f) {
        return timelineFor(f).countEnd() / static_cast<double>(engine::kFramesPerSecond);
    };
    // The three wins span the range: the bet returned once, 500 times the bet, and 20000 times the
    // bet. The last shows that the time stays within four seconds however large the amount.
    const presentation::WinFigures small{.paid = 5, .bet = 5};
    const presentation::WinFigures jackpot{.paid = 2500, .bet = 5, .jackpot = true};
    const presentation::WinFigures largest{
        .paid = 200000, .multiplier = 4, .bet = 10, .jackpot = true};
    EXPECT_LT(seconds(small), 0.5);
    EXPECT_GT(seconds(jackpot), 2.0);
    EXPECT_LE(seconds(largest), 4.0);
    // At speed 3 each count must be strictly shorter than the same win at the default speed.
    for (const auto& figures : {small, jackpot, largest}) {
        auto fast = figures;
        fast.speed = 3;
        EXPECT_LT(seconds(fast), seconds(figures)) << figures.paid;
    }
}

TEST(WinShow, ALossStaysQuiet) {
    GameHost game(Seed{kSeed});
    game.startOnGameScreen();
    game.press("BetOne");
    // Five marks of which the predicted draw hits none, so the game is sure to be lost.
    for (int k : marksFor(predictDraw(kSeed), 5, 0, false))
        game.pressSpot(k);
    game.press("StartRoll");
    ASSERT_TRUE(game.finishGame());
    // Gives a show that started late, or a stray tick, 120 frames in which to appear before the
    // checks.
    game.step(120);
    EXPECT_EQ(game.round().winShow(), nullptr);
    EXPECT_EQ(game.sounds().timesPlayed("CountTick"), 0);
}

} // namespace
} // namespace game_tests

// Program start-up against save files a player may have: what it writes, commit by commit, and
// what GameState holds when the title screen starts.
#include "state/Startup.hpp"

#include "SaveTestSupport.hpp"
#include "platform/Random.hpp"
#include "platform/os/PosixFileIo.hpp"
#include "state/SaveFile.hpp"
#include "state/SaveSeal.hpp"
#include "support/TempFolder.hpp"

#include <algorithm>
#include <gtest/gtest.h>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

using save_tests::readText;
using save_tests::ScriptedFileIo;
using save_tests::writeText;
using state::GameState;

namespace {

std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

// The one line of the record each commit added or changed, in commit order; "?" for a commit
// that did not change exactly one line.
std::vector<std::string> changedLines(const std::optional<std::string>& start,
                                      const std::vector<std::string>& commits) {
    std::vector<std::string> out;
    std::vector<std::string> before = start ? linesOf(*start) : std::vector<std::string>{};
    for (const std::string& commit : commits) {
        std::vector<std::string> after = linesOf(state::inspect(commit).record);
        std::vector<std::string> sortedBefore = before;
        std::vector<std::string> sortedAfter = after;
        std::sort(sortedBefore.begin(), sortedBefore.end());
        std::sort(sortedAfter.begin(), sortedAfter.end());
        std::vector<std::string> added;
        std::set_difference(sortedAfter.begin(), sortedAfter.end(), sortedBefore.begin(),
                            sortedBefore.end(), std::back_inserter(added));
        // a new section brings its header and blank line along with its first key
        std::erase_if(added,
                      [](const std::string& line) { return line.empty() || line.front() == '['; });
        out.push_back(added.size() == 1 ? added.front() : "?");
        before = after;
    }
    return out;
}

struct StartupCase {
    const char* name;
    std::optional<std::string> file;  // nullopt: no save file
    std::vector<std::string> commits; // the line each commit changed, in order
    bool ratingPromptDue;
    std::optional<std::string> fileAfter; // checked when given
    double denom = 1, music = 1, theme = 1, speedpick = 1, firstlaunch = 0, credit = 0;
};

const char* const kPrefsAtOne = "[prefs]\ndenom=1\nmusic=1\ntheme=1\nspeedpick=1\n";

const StartupCase kStartupCases[] = {
    {"first start writes the four preferences at 1, each on its own",
     std::nullopt,
     {"denom=1", "music=1", "theme=1", "speedpick=1"},
     false,
     kPrefsAtOne},
    {"a file holding only credit keeps it; firstlaunch stays 0",
     "[fakemoney]\ncredit=250\n",
     {"denom=1", "music=1", "theme=1", "speedpick=1"},
     false,
     "[fakemoney]\ncredit=250\n\n[prefs]\ndenom=1\nmusic=1\ntheme=1\nspeedpick=1\n",
     1,
     1,
     1,
     1,
     0,
     250},
    {"music 2 is kept and not written",
     "[prefs]\nmusic=2\n",
     {"denom=1", "theme=1", "speedpick=1"},
     false,
     "[prefs]\nmusic=2\ndenom=1\ntheme=1\nspeedpick=1\n",
     1,
     2},
    {"a full set of good preferences writes nothing",
     "[prefs]\ndenom=25\nmusic=2\ntheme=2\nspeedpick=3\n",
     {},
     false,
     "[prefs]\ndenom=25\nmusic=2\ntheme=2\nspeedpick=3\n",
     25,
     2,
     2,
     3},
    {"firstlaunch 4 becomes 5 and the rating prompt is due",
     std::string(kPrefsAtOne) + "firstlaunch=4\n",
     {"firstlaunch=5"},
     true,
     std::string(kPrefsAtOne) + "firstlaunch=5\n",
     1,
     1,
     1,
     1,
     5},
    {"firstlaunch 5 becomes 6 without the prompt",
     std::string(kPrefsAtOne) + "firstlaunch=5\n",
     {"firstlaunch=6"},
     false,
     std::nullopt,
     1,
     1,
     1,
     1,
     6},
    {"firstlaunch 0 stays 0 and nothing is written",
     std::string(kPrefsAtOne) + "firstlaunch=0\n",
     {},
     false,
     std::string(kPrefsAtOne) + "firstlaunch=0\n"},
    {"a negative firstlaunch is neither counted nor changed",
     std::string(kPrefsAtOne) + "firstlaunch=-3\n",
     {},
     false,
     std::string(kPrefsAtOne) + "firstlaunch=-3\n",
     1,
     1,
     1,
     1,
     -3},
    {"denominations the game has none of become 1, in place",
     "[prefs]\ndenom=3\nmusic=1\ntheme=1\nspeedpick=1\n",
     {"denom=1"},
     false,
     kPrefsAtOne},
    {"a fractional or negative preference becomes 1",
     "[prefs]\ndenom=1\nmusic=-1\ntheme=1.5\nspeedpick=0.5\n",
     {"music=1", "theme=1", "speedpick=1"},
     false,
     kPrefsAtOne},
    {"preferences past their range become 1",
     "[prefs]\ndenom=100\nmusic=3\ntheme=3\nspeedpick=4\n",
     {"denom=1", "music=1", "theme=1", "speedpick=1"},
     false,
     kPrefsAtOne},
    {"unreadable preferences count as missing",
     "[prefs]\ndenom=nan\nmusic=2 ; off\ntheme=0x2\nspeedpick=1e309\n",
     {"denom=1", "music=1", "theme=1", "speedpick=1"},
     false,
     kPrefsAtOne},
    {"a denomination spelled unusually but valid is kept as written",
     "[prefs]\ndenom=1e1\nmusic=1\ntheme=1\nspeedpick=1\n",
     {},
     false,
     "[prefs]\ndenom=1e1\nmusic=1\ntheme=1\nspeedpick=1\n",
     10},
    {"odd money and counts are kept as they are",
     std::string(kPrefsAtOne) + "[fakemoney]\ncredit=-12.345\nwins=2.5\n",
     {},
     false,
     std::nullopt,
     1,
     1,
     1,
     1,
     0,
     -12.345},
    {"each valid denomination is kept",
     "[prefs]\ndenom=50\nmusic=1\ntheme=1\nspeedpick=2\n",
     {},
     false,
     std::nullopt,
     50,
     1,
     1,
     2},
};

TEST(Startup, WritesDefaultsAndCountsLaunchesAsThePlayerExpects) {
    for (const StartupCase& c : kStartupCases) {
        SCOPED_TRACE(c.name);
        testing_support::TempFolder folder;
        const std::string path = folder.string() + "/savedata.ini";
        if (c.file)
            writeText(path, *c.file);
        platform::os::PosixFileIo os;
        ScriptedFileIo io(os);
        state::SaveFile save(io, folder.string());
        GameState state;
        platform::Random random;

        const state::StartupOutcome outcome = state::runStartup(state, save, random, 1);

        EXPECT_EQ(changedLines(c.file, io.commitsTo("/savedata.ini")), c.commits);
        EXPECT_EQ(outcome.ratingPromptDue, c.ratingPromptDue);
        if (c.fileAfter) {
            EXPECT_EQ(save_tests::readRecord(path), c.fileAfter);
        }
        EXPECT_EQ(state.denom, c.denom);
        EXPECT_EQ(state.music, c.music);
        EXPECT_EQ(state.theme, c.theme);
        EXPECT_EQ(state.speedpick, c.speedpick);
        EXPECT_EQ(state.firstlaunch, c.firstlaunch);
        EXPECT_EQ(state.credit, c.credit);
    }
}

TEST(Startup, ClearsThePlayVariablesAndSeedsTheGenerator) {
    testing_support::TempFolder folder;
    writeText(folder.string() + "/savedata.ini",
              std::string(kPrefsAtOne) + "[fakemoney]\ncredit=5\n[other]\nbet=9\n");
    platform::os::PosixFileIo io;
    state::SaveFile save(io, folder.string());
    GameState state;
    state.bet = 10;
    state.paid = 40;
    state.hit = 6;
    state.gameover = 1;
    state.tempsound = 1;
    state.marked = 20;
    state.last = 80;
    platform::Random random(5);

    state::runStartup(state, save, random, 12345);

    EXPECT_EQ(state.bet, 0);
    EXPECT_EQ(state.paid, 0);
    EXPECT_EQ(state.hit, 0);
    EXPECT_EQ(state.gameover, 0);
    EXPECT_EQ(state.tempsound, 0);
    EXPECT_EQ(state.marked, 0);
    EXPECT_EQ(state.last, 0);
    platform::Random expected(12345);
    EXPECT_EQ(random.next(), expected.next());
}

TEST(Startup, RatingPromptComesAtTheFourthStartAfterTheFirstStatisticsVisit) {
    testing_support::TempFolder folder;
    platform::os::PosixFileIo io;
    std::vector<bool> prompts;
    for (int start = 0; start < 7; ++start) {
        state::SaveFile save(io, folder.string());
        GameState state;
        platform::Random random;
        prompts.push_back(state::runStartup(state, save, random, 1).ratingPromptDue);
        if (state.firstlaunch == 0) { // the statistics screen's first visit
            state.firstlaunch = 1;
            state.credit = 100;
            save.write(state, {state::SaveKey::firstlaunch, state::SaveKey::credit});
        }
    }
    EXPECT_EQ(prompts, (std::vector<bool>{false, false, false, false, true, false, false}));
}

} // namespace

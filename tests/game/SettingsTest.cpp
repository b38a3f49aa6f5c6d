// settings.ini: the effects switch and the volume on the title, kept apart from the record; a
// missing or damaged file gives the defaults and leaves savedata.ini alone.
#include "state/Settings.hpp"

#include "GameHost.hpp"
#include "platform/Audio.hpp"
#include "play/Kinds.hpp"
#include "screens/Kinds.hpp"
#include "state/SaveFile.hpp"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <string>

namespace game_tests {
namespace {

// A file that can't be opened reads as an empty string, with no error raised. That is why the
// first test asserts that the record isn't empty before using it as a baseline.
std::string readBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The stream is a temporary, so it is flushed and closed when the statement ends and a host
// started afterwards finds all the bytes. Binary mode keeps control bytes as given.
void writeBytes(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

std::string settingsPath(const GameHost& game) {
    return game.saveFolder() + "/" + std::string(state::kSettingsFileName);
}

std::string recordPath(const GameHost& game) {
    return game.saveFolder() + "/" + std::string(state::kSaveFileName);
}

TEST(Settings, TheTitlesSwitchesAreKeptInTheirOwnFileAndComeBackAtTheNextStart) {
    std::string folder;
    std::string record;
    {
        GameHost first;
        first.start();
        first.press(screens::kind::kPlay); // the first visit writes the record
        first.pressBack();
        first.step();
        // The baseline is taken once the first visit has written the record and the title is back,
        // so that any later difference can only come from the two switches.
        record = readBytes(recordPath(first));
        ASSERT_FALSE(record.empty());
        EXPECT_FALSE(std::filesystem::exists(settingsPath(first))) << "nothing changed yet";

        first.press(screens::kind::kEffects);
        EXPECT_FALSE(first.sounds().effectsOn());
        // Two presses take the volume from 1.0 to 0.5, and the control then shows frame 2. Full
        // volume is frame 0, as the damaged file test checks.
        for (int press = 0; press < 2; ++press)
            first.press(screens::kind::kVolume);
        EXPECT_DOUBLE_EQ(first.sounds().volume(), 0.5);
        first.step();
        EXPECT_EQ(first.find(screens::kind::kEffects)->frame(), 1);
        EXPECT_EQ(first.find(screens::kind::kVolume)->frame(), 2);
        EXPECT_EQ(readBytes(recordPath(first)), record) << "the switches never touch the record";
        // Held in a variable outside the block, because the second host needs the path after the
        // first host is gone.
        folder = first.saveFolder();
        // Copied out, as the host's own folder goes with it.
        std::filesystem::copy(folder, folder + "-kept");
    }
    // A second host on the copied folder stands for the next start of the program: it has nothing
    // in memory from the first, so the values must come from the file.
    GameHost next{Seed{}, folder + "-kept"};
    next.start();
    next.step();
    EXPECT_FALSE(next.sounds().effectsOn());
    EXPECT_DOUBLE_EQ(next.sounds().volume(), 0.5);
    EXPECT_EQ(next.settings().settings().volumePercent, 50);
    EXPECT_EQ(next.find(screens::kind::kEffects)->frame(), 1);
    EXPECT_EQ(readBytes(recordPath(next)).find("effects"), std::string::npos);
    // The test made this copy itself and so removes it. The checks after the copy are EXPECTs,
    // which let the test run on to this line when one fails.
    std::filesystem::remove_all(folder + "-kept");
}

TEST(Settings, AMissingOrDamagedFileGivesTheDefaultsAndLeavesTheRecordAlone) {
    // Both values differ from the defaults (effects on, volume 100), so a value taken from a
    // damaged copy of this text would show up in the checks below.
    const std::string whole = state::settingsText({.effects = false, .volumePercent = 25});
    struct Case {
        const char* name;
        std::string bytes;
    };
    // In the changed byte case the text keeps its length and 75 is itself a valid volume, so the
    // file has to be refused as a whole and not for a bad value. The case that isn't text passes
    // its length of 12, because a string built from the literal alone would end at the first zero
    // byte.
    const Case cases[] = {
        {"empty", ""},
        {"cut short", whole.substr(0, whole.size() - 20)},
        {"one byte changed", std::string(whole).replace(whole.find("volume=25"), 9, "volume=75")},
        {"not text", std::string("\0\0\x01\xff garbage", 12)},
        {"a folder in its place", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameHost game;
        // Written before start() so that the host loads it. The credit of 42 must come through
        // although the settings file beside it is unusable.
        writeBytes(recordPath(game), "[fakemoney]\ncredit=42\n");
        if (std::string(c.name) == "a folder in its place")
            std::filesystem::create_directory(settingsPath(game));
        else
            writeBytes(settingsPath(game), c.bytes);
        game.start();
        game.step();
        EXPECT_TRUE(game.sounds().effectsOn());
        EXPECT_DOUBLE_EQ(game.sounds().volume(), 1.0);
        EXPECT_EQ(game.state().credit, 42);
        EXPECT_EQ(game.find(screens::kind::kVolume)->frame(), 0);
    }
    // With no file at all the defaults hold as well, and starting up doesn't create one.
    GameHost missing;
    missing.start();
    missing.step();
    EXPECT_TRUE(missing.sounds().effectsOn());
    EXPECT_FALSE(std::filesystem::exists(settingsPath(missing)));
}

TEST(Settings, TheFileReadsBackWhatWasWrittenAndKeepsOnlySensibleValues) {
    // Each field is set away from its default, so one that is dropped in writing or reading breaks
    // the equality. The negative x checks that the sign survives too.
    const state::Settings placed{.effects = false,
                                 .volumePercent = 75,
                                 .window = state::WindowPlace{-200, 40, 1552, 970},
                                 .fullscreen = true};
    EXPECT_EQ(state::settingsFrom(state::settingsText(placed)), placed);
    EXPECT_EQ(state::settingsFrom(state::settingsText({})), state::Settings{});

    struct Case {
        const char* text; // written by hand: no first line, no seal
        state::Settings expected;
    };
    // Each refused value falls back to its default: 2 is no switch position, 150 is out of range
    // and 33.5 isn't accepted as a volume. Line ends of either kind are read, and a window place
    // needs all four numbers.
    const Case cases[] = {
        {"[sound]\neffects=0\n", {.effects = false}},
        {"[sound]\nvolume=50\r\n[window]\nfullscreen=1\r\n",
         {.volumePercent = 50, .fullscreen = true}},
        {"[sound]\neffects=2\nvolume=150\n", {}},
        {"[sound]\nvolume=33.5\n", {}},
        {"[window]\nx=10\ny=20\nwidth=800\n", {}},            // no height: no place
        {"[window]\nx=10\ny=20\nwidth=20\nheight=500\n", {}}, // too narrow to be a window
        {"[window]\nx=10\ny=20\nwidth=800\nheight=500\n",
         {.window = state::WindowPlace{10, 20, 800, 500}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(state::settingsFrom(c.text), c.expected);
    }
}

TEST(Settings, WithTheEffectsOffNoEffectIsHeardAndTheMusicKeepsToItsOwnSwitch) {
    GameHost game;
    game.start();
    game.step();
    game.press(screens::kind::kEffects);
    // Counted after the switch went off, so the sound of that press, if it had one, is already
    // included.
    const std::size_t heard = game.sounds().played().size();
    game.press(screens::kind::kVolume);
    game.press(screens::kind::kPlay);
    game.press(screens::kind::kGo);
    game.step(2);
    game.press(play::kind::kBetOne);
    for (const int k : {1, 2, 3})
        game.pressSpot(k);
    game.press(play::kind::kStartRoll);
    ASSERT_TRUE(game.finishGame());
    EXPECT_EQ(game.sounds().played().size(), heard) << "not a ball, a press or a result heard";
    // The game goes on asking for its sounds while the effects are off: asked() grows and played()
    // stands still, so the switch acts between the request and the playing.
    EXPECT_GT(game.sounds().asked().size(), heard);

    game.waitOutWinCount(); // a back key during a win's count only finishes the count
    game.pressBack();
    game.step();
    game.press(screens::kind::kEffects); // on again: its own click is heard
    EXPECT_TRUE(game.sounds().effectsOn());
    EXPECT_EQ(game.sounds().played().size(), heard + 1);
    EXPECT_EQ(game.sounds().played().back(), "MenuSelect");
}

} // namespace
} // namespace game_tests

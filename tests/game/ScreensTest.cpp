/*
 * Walks the menus around the game and checks what is shown, heard and written to the save file. A
 * test starts from a fresh folder or writes savedata.ini before building a GameHost on that
 * folder; a restart is a second GameHost on the same folder. Much turns on firstlaunch: 0 means
 * that the welcome grant is still to come, a start adds one to a positive value, and the start
 * that makes it five asks for a rating. The last test goes through title, statistics, game and
 * help in one run and compares the whole save file.
 */
#include "GameHost.hpp"
#include "screens/HelpScreen.hpp"
#include "screens/RatingPrompt.hpp"
#include "screens/StatsScreen.hpp"
#include "state/SaveSeal.hpp"
#include "support/DrawPrediction.hpp"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <iterator>

namespace game_tests {
namespace {

using ::testing::HasSubstr;

// The kinds the rating question takes off the title and its answer brings back. De has no number
// here because the number follows the chosen denomination, as in De1 or De25.
constexpr const char* kTitleButtons[] = {"De",      "Classic", "Horror", "Music",
                                         "Website", "Info",    "Play"};

void writeSave(const testing_support::TempFolder& folder, const std::string& text) {
    // The stream is a temporary, closed at the end of the statement, so the text is written out
    // before a host reads it.
    std::ofstream(folder.path() / "savedata.ini") << text;
}

TEST(Title, FirstRunShowsTheOneCentButtonClassicAndMusicPlaying) {
    GameHost game;
    game.start();
    game.step(60);
    EXPECT_TRUE(game.exists("De1"));
    EXPECT_EQ(game.find("Classic")->frame(), 1);
    EXPECT_EQ(game.find("Horror")->frame(), 0);
    EXPECT_EQ(game.find("Music")->frame(), 0);
    EXPECT_TRUE(game.sounds().isPlaying("BackgroundMusic1"));
    EXPECT_FALSE(game.sounds().isPlaying("BackgroundMusic2"));
    EXPECT_FALSE(game.exists("MessageBox2"));
}

TEST(Title, MusicGoesOnAcrossScreensWithoutRestarting) {
    GameHost game;
    game.start();
    for (const char* button : {"Play", "Return", "Info", "Return", "Play", "Go"}) {
        game.press(button);
        game.step();
    }
    game.pressBack();
    game.step();
    EXPECT_EQ(game.screen(), "GameStart");
    // isPlaying alone would also hold after a restart of the track; the count of one is what rules
    // a restart out.
    EXPECT_EQ(game.sounds().timesPlayed("BackgroundMusic1"), 1);
    EXPECT_TRUE(game.sounds().isPlaying("BackgroundMusic1"));
}

// Every sequence of presses and back keys from a fresh save folder, explored screen by screen
// until the first statistics visit: none of them reaches the game screen before it, so no new
// player can play before the welcome grant (which would then replace what they had built).
TEST(Navigation, NoWayIntoTheGameBeforeTheFirstStatisticsVisit) {
    // A position in the search is kept as the presses that lead to it, not as a running game, and
    // is reached by replaying them in a new host. The replay must therefore lead to the same
    // screen each time.
    struct Path {
        std::vector<std::string> presses; // kinds pressed in turn; "" is the back key
    };
    const auto replay = [](GameHost& game, const Path& path) {
        game.start();
        game.step();
        for (const std::string& kind : path.presses) {
            if (kind.empty())
                game.pressBack();
            else
                game.press(kind);
            game.step();
        }
    };
    // A place in the menus: the screen and what can be pressed on it.
    const auto placeOf = [](GameHost& game, std::vector<std::string>& pressable) {
        pressable.clear();
        game.runtime().forEach([&](engine::Entity& entity) {
            if (entity.handlesPresses())
                pressable.push_back(entity.kind().name());
        });
        std::sort(pressable.begin(), pressable.end());
        std::string place = game.screen();
        for (const std::string& kind : pressable)
            place += " " + kind;
        return place;
    };

    std::vector<Path> frontier{Path{}};
    std::vector<std::string> seen;
    int explored = 0;
    while (!frontier.empty()) {
        const Path path = frontier.back();
        frontier.pop_back();
        GameHost game;
        replay(game, path);
        std::string route;
        for (const std::string& kind : path.presses)
            route += (kind.empty() ? std::string("back") : kind) + " ";
        // This check comes before the two that cut a path short, so arriving at the game screen
        // fails the test even where the path would not have been followed further.
        ASSERT_NE(game.screen(), "ClassicRoom") << "reached by " << route;
        if (game.ended() || game.state().firstlaunch != 0)
            continue; // the program ended, or the welcome was given: the way on is open
        std::vector<std::string> pressable;
        const std::string place = placeOf(game, pressable);
        // Menus lead back to one another, so without this test the search would not end. A place
        // is told by its screen and its buttons, which makes a changed denomination a new place.
        if (std::find(seen.begin(), seen.end(), place) != seen.end())
            continue;
        seen.push_back(place);
        ++explored;
        // Added after the place was named, so it is tried as a press without becoming part of the
        // name.
        pressable.emplace_back(); // the back key
        for (const std::string& kind : pressable) {
            Path next = path;
            next.presses.push_back(kind);
            frontier.push_back(next);
        }
    }
    // A search that stopped too early would pass without having tried much; this demands a least
    // number of places.
    EXPECT_GE(explored, 3) << "the title, its changed looks and the help screen";
}

TEST(Title, ThemeAndMusicPressesAndWhatTheyWrite) {
    GameHost game;
    game.start();
    game.step();
    game.press("Horror");
    EXPECT_EQ(game.state().theme, 2);
    EXPECT_THAT(game.saveFileText(), HasSubstr("theme=2"));
    EXPECT_FALSE(game.sounds().isPlaying("BackgroundMusic1"));
    EXPECT_TRUE(game.sounds().isPlaying("BackgroundMusic2"));
    EXPECT_TRUE(game.drewSprite("bgGameStartHorror"));

    const int selects = game.sounds().timesPlayed("MenuSelect");
    const std::string before = game.saveFileText();
    game.press("Horror");
    EXPECT_EQ(game.sounds().timesPlayed("MenuSelect"), selects) << "the chosen theme is silent";
    EXPECT_EQ(game.saveFileText(), before);

    game.press("Music");
    EXPECT_EQ(game.state().music, 2);
    EXPECT_THAT(game.saveFileText(), HasSubstr("music=2"));
    EXPECT_FALSE(game.sounds().isPlaying("BackgroundMusic2"));
    EXPECT_EQ(game.find("Music")->frame(), 1);
    game.press("Classic");
    EXPECT_FALSE(game.sounds().isPlaying("BackgroundMusic1")) << "music off: no track";
    // The theme goes back to 2 while the music is off. Switching the music on must then start the
    // track of the theme as it is now, number 2.
    game.press("Horror");
    game.press("Music");
    EXPECT_EQ(game.state().music, 1);
    EXPECT_TRUE(game.sounds().isPlaying("BackgroundMusic2"));
    EXPECT_FALSE(game.sounds().isPlaying("BackgroundMusic1"));
}

TEST(Title, DenominationCyclesAndIsShownAfterARestart) {
    // The braces end the first host before the second opens the same folder. Inside, five presses
    // go from 1 cent through 5, 10, 25 and 50 back to 1, and three more reach 25, which differs
    // from the 1 cent of a first run.
    testing_support::TempFolder folder;
    {
        GameHost game(Seed{}, folder.string());
        game.start();
        for (const int cents : {5, 10, 25, 50, 1}) {
            game.press("De");
            EXPECT_EQ(game.state().denom, cents);
            EXPECT_TRUE(game.exists("De" + std::to_string(cents)));
            EXPECT_EQ(game.runtime().count("De"), 1);
            EXPECT_THAT(game.saveFileText(), HasSubstr("denom=" + std::to_string(cents)));
        }
        EXPECT_EQ(game.sounds().timesPlayed("MenuSelect"), 5);
        game.press("De");
        game.press("De");
        game.press("De"); // 25 cents
    }
    GameHost restarted(Seed{}, folder.string());
    restarted.start();
    restarted.step();
    EXPECT_TRUE(restarted.exists("De25"));
    EXPECT_FALSE(restarted.exists("De1"));
}

TEST(RatingPrompt, ComesOnlyAtTheStartWhereTheLaunchCountBecomesFive) {
    // A start adds one to a stored count above 0, so 3 becomes 4 and 5 becomes 6, and the question
    // is missed on both sides. A stored 4 is left out, being the one value that makes five.
    for (const int stored : {0, 1, 2, 3, 5, 8}) {
        SCOPED_TRACE(stored);
        testing_support::TempFolder folder;
        writeSave(folder, "[prefs]\nfirstlaunch=" + std::to_string(stored) + "\n");
        GameHost game(Seed{}, folder.string());
        game.start();
        game.step(120);
        EXPECT_FALSE(game.exists("MessageBox2"));
    }
}

TEST(RatingPrompt, YesOpensTheStorePageOnItsPlatformAndNoJustReturns) {
    const struct {
        const char* answer;
        platform::PlatformKind platform;
        bool opens;
    } cases[] = {{"YesButton", platform::PlatformKind::Android, true},
                 {"YesButton", platform::PlatformKind::Ios, true},
                 {"YesButton", platform::PlatformKind::WindowsPhone, true},
                 {"YesButton", platform::PlatformKind::WindowsStore, true},
                 {"YesButton", platform::PlatformKind::Linux, false},
                 {"NoButton", platform::PlatformKind::Android, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.answer << " " << static_cast<int>(c.platform));
        testing_support::TempFolder folder;
        writeSave(folder, "[prefs]\nfirstlaunch=4\n");
        GameHost game(Seed{}, folder.string());
        game.shell().setPlatformKind(c.platform);
        game.start();
        // At 60 frames a second half a second is 30 frames: after 29 the box is not there, after
        // one more it is.
        game.step(29);
        EXPECT_FALSE(game.exists("MessageBox2"));
        game.step();
        ASSERT_TRUE(game.exists("MessageBox2")) << "half a second after start-up";
        for (const char* button : kTitleButtons)
            EXPECT_FALSE(game.exists(button)) << button;
        EXPECT_TRUE(game.exists("YesButton") && game.exists("NoButton"));
        game.step();
        EXPECT_TRUE(game.drewText(screens::kRatingHeading));
        EXPECT_TRUE(game.drewText(screens::kRatingQuestion));

        game.press(c.answer);
        game.step();
        EXPECT_EQ(game.shell().openedUrls().size(), c.opens ? 1u : 0u);
        EXPECT_FALSE(game.exists("MessageBox2"));
        for (const char* button : kTitleButtons)
            EXPECT_TRUE(game.exists(button)) << button;
        game.step(120);
        EXPECT_FALSE(game.exists("MessageBox2")) << "never again in this run";
        EXPECT_THAT(game.saveFileText(), HasSubstr("firstlaunch=5"));
    }
}

TEST(RatingPrompt, BackKeyStillEndsTheProgramAndTheNextStartAsksNothing) {
    testing_support::TempFolder folder;
    writeSave(folder, "[prefs]\nfirstlaunch=4\n");
    {
        GameHost game(Seed{}, folder.string());
        game.start();
        game.step(31);
        ASSERT_TRUE(game.exists("MessageBox2"));
        game.pressBack();
        EXPECT_TRUE(game.ended());
    }
    GameHost next(Seed{}, folder.string());
    next.start();
    next.step(120);
    // The count went from 4 to 5 at the first start and was saved without an answer, so this start
    // makes it 6 and passes the question by.
    EXPECT_EQ(next.state().firstlaunch, 6);
    EXPECT_FALSE(next.exists("MessageBox2"));
}

TEST(Screens, BackKeyOnEachScreen) {
    for (const char* screen : {"StatsRoom", "HelpRoom", "ClassicRoom"}) {
        SCOPED_TRACE(screen);
        GameHost game;
        game.start();
        // Jumps straight to the screen, so the game screen is reached too without a first
        // statistics visit. bet and hit are then set by hand, to values the back key has to clear.
        game.runtime().gotoScreen(screen);
        game.step(2);
        game.state().bet = 3;
        game.state().hit = 2;
        game.pressBack();
        game.step();
        EXPECT_EQ(game.screen(), "GameStart");
        EXPECT_EQ(game.state().bet, 0);
        EXPECT_EQ(game.state().hit, 0);
        EXPECT_FALSE(game.ended());
    }
}

TEST(Stats, FirstVisitGrantsOneHundredAndWelcomesOnce) {
    GameHost game;
    game.start();
    // A balance other than the granted one: adding the grant would give 350, and skipping it would
    // leave 250.
    game.state().credit = 250;
    game.press("Play");
    game.step();
    EXPECT_EQ(game.screen(), "StatsRoom");
    ASSERT_TRUE(game.exists("MessageBox"));
    EXPECT_TRUE(game.drewText(screens::kWelcomeHeading));
    EXPECT_TRUE(game.drewText(screens::kWelcomeText));
    EXPECT_EQ(game.state().credit, 100) << "the grant replaces the balance";
    EXPECT_THAT(game.saveFileText(), HasSubstr("firstlaunch=1"));
    EXPECT_THAT(game.saveFileText(), HasSubstr("[fakemoney]\ncredit=100\n"));
    EXPECT_TRUE(game.drewText("$100"));
    for (const char* zero : {"$0", "0%"})
        EXPECT_TRUE(game.drewText(zero)) << zero;

    game.press("MessageBox");
    EXPECT_FALSE(game.exists("MessageBox"));
    EXPECT_EQ(game.state().credit, 100);
    game.press("Return");
    game.press("Play");
    game.step();
    EXPECT_FALSE(game.exists("MessageBox"));
    EXPECT_EQ(game.state().credit, 100);
}

TEST(Stats, TheWelcomeBoxSaysHowToCloseItInTheWordOfThePlayersPointer) {
    for (const auto& [pointer, hint] : {std::pair{platform::Pointer::Mouse, "CLICK TO CONTINUE"},
                                        std::pair{platform::Pointer::Touch, "TAP TO CONTINUE"}}) {
        GameHost game;
        game.usePointer(pointer);
        game.start();
        game.press("Play");
        game.step();
        ASSERT_TRUE(game.exists("MessageBox"));
        EXPECT_TRUE(game.drewText(hint)) << hint;
    }
}

TEST(Stats, ANegativeLaunchCountIsNeitherCountedNorGrantedOver) {
    testing_support::TempFolder folder;
    writeSave(folder, "[prefs]\nfirstlaunch=-1\n[fakemoney]\ncredit=5000\n");
    for (int start = 0; start < 2; ++start) {
        GameHost game(Seed{}, folder.string());
        game.start();
        game.press("Play");
        game.step();
        EXPECT_FALSE(game.exists("MessageBox"));
        EXPECT_EQ(game.state().credit, 5000);
        EXPECT_EQ(game.state().firstlaunch, -1);
    }
    std::ifstream in(folder.path() / "savedata.ini");
    // The inner parentheses are needed: without them the line would declare a function named text.
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_THAT(text, HasSubstr("firstlaunch=-1\n"));
    EXPECT_THAT(text, HasSubstr("credit=5000\n"));
}

TEST(Title, ADamagedSaveFileLoadsItsLastGoodCopyAndThePlayerIsTold) {
    // One NUL byte in a line of the file the game sealed: the backup taken at the last start
    // holds the record, and the statistics screen must not take the player for a new one.
    testing_support::TempFolder folder;
    const std::string record = "[prefs]\nfirstlaunch=2\n[fakemoney]\ncredit=1234.56\n";
    std::string damaged = state::sealed(record);
    damaged[damaged.find("[prefs]") + 3] = '\0';
    // Binary mode keeps the bytes as they were sealed, line ends included.
    std::ofstream(folder.path() / "savedata.ini", std::ios::binary) << damaged;
    std::ofstream(folder.path() / "savedata.ini.bak", std::ios::binary) << state::sealed(record);

    GameHost game(Seed{}, folder.string());
    game.start();
    game.step();
    EXPECT_EQ(game.state().credit, 1234.56);
    EXPECT_TRUE(game.drewText("Your save file was damaged, so its last good copy was loaded."));
    EXPECT_TRUE(game.logged("savedata.ini is not a save file: line 2 holds a NUL byte"));
    game.press("Play");
    game.step();
    EXPECT_FALSE(game.exists("MessageBox")) << "no welcome for a returning player";
    EXPECT_EQ(game.state().credit, 1234.56);
    EXPECT_TRUE(std::filesystem::exists(folder.path() / "savedata.ini.damaged-1"));

    GameHost later(Seed{}, folder.string());
    later.start();
    later.step();
    for (const std::string& text : later.textsDrawn())
        EXPECT_EQ(text.find("save file"), std::string::npos) << "told once: " << text;
}

TEST(Stats, FiguresForExampleRecords) {
    // Percentages are shares of wins plus losses: 1 of 3 shows as 33.33%, 11 of 20 as 55%, and one
    // game without a hit among 10 as 10%. Whole values drop their decimals, but an amount with
    // cents has two, so -2.5 becomes $-2.50.
    const struct {
        const char* record;
        std::vector<std::string> shown;
    } cases[] = {
        {"wins=3\nlosses=0\n", {"100%"}},
        {"wins=1\nlosses=2\n", {"33.33%"}},
        {"wins=2\nlosses=2\n", {"50%"}},
        {"wins=11\nlosses=9\n", {"55%"}}, // 11 / 20 * 100 is 55.00000000000001
        {"overall=-2.5\nbestwin=5000\n", {"$-2.50", "$5000"}},
        {"wins=2\nlosses=8\nzerohits=1\n", {"20%", "10%"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.record);
        testing_support::TempFolder folder;
        // The record follows the [fakemoney] line directly, so its keys belong to that section. A
        // launch count of 1 keeps the welcome box and its grant away.
        writeSave(folder, std::string("[prefs]\nfirstlaunch=1\n[fakemoney]\n") + c.record);
        GameHost game(Seed{}, folder.string());
        game.start();
        game.runtime().gotoScreen("StatsRoom");
        game.step(2);
        for (const std::string& text : c.shown)
            EXPECT_TRUE(game.drewText(text)) << text;
    }

    testing_support::TempFolder folder;
    // Ten games on ten marks: two hit 4 and one hit none. NO WIN is 10 - 2 = 8 games, 80%, so the
    // game with no hit is counted there as well as under HIT 0.
    writeSave(folder, "[prefs]\nfirstlaunch=1\n[stats]\nball10games=10\nball10h4=2\nball10h0=1\n");
    GameHost game(Seed{}, folder.string());
    game.start();
    game.runtime().gotoScreen("StatsRoom");
    game.step(2);
    const auto texts = game.textsDrawn();
    // A value is drawn just before its label, so it is the text one place earlier. A label that
    // was not drawn, or was drawn first with nothing before it, gives an empty string, which fails
    // the comparison.
    const auto valueBefore = [&](const char* label) {
        const auto at = std::find(texts.begin(), texts.end(), label);
        return at == texts.begin() || at == texts.end() ? std::string() : *(at - 1);
    };
    EXPECT_EQ(valueBefore(":MARK 10 NO WIN"), "80%");
    EXPECT_EQ(valueBefore(":MARK 10 HIT 0"), "10%");
    EXPECT_EQ(valueBefore(":MARK 10 HIT 4"), "20%");
    for (const char* other : {":MARK 10 HIT 5", ":MARK 10 HIT 9", ":MARK 10 HIT 10"})
        EXPECT_EQ(valueBefore(other), "0%") << other;
    EXPECT_EQ(game.state().ball10losses(), 8);
}

TEST(Help, ShowsItsThreeParagraphs) {
    GameHost game;
    game.start();
    game.press("Info");
    game.step();
    EXPECT_EQ(game.screen(), "HelpRoom");
    for (const char* paragraph : screens::kHelpParagraphs)
        EXPECT_TRUE(game.drewText(paragraph));
}

TEST(WholeProgram, FromAFreshSaveFolderThroughEveryScreen) {
    constexpr std::uint64_t kSeed = 11;
    GameHost game(Seed{kSeed});
    game.start();
    game.step();
    game.press("Play");
    game.step();
    ASSERT_TRUE(game.exists("MessageBox"));
    EXPECT_TRUE(game.drewText("$100"));
    game.press("MessageBox");
    game.press("Go");
    game.step();
    ASSERT_EQ(game.screen(), "ClassicRoom");

    game.press("BetOne");
    // Two marks that the draw misses, for a certain loss. With one credit bet at 1 cent the
    // balance goes from 100 to 99.99 and the overall result to -0.01, the figures looked for
    // below.
    for (int k : marksFor(predictDraw(kSeed), 2, 0, false))
        game.pressSpot(k);
    game.press("StartRoll");
    ASSERT_TRUE(game.finishGame());
    EXPECT_EQ(game.state().losses, 1);

    game.pressBack();
    game.step();
    game.press("Play");
    game.step();
    EXPECT_FALSE(game.exists("MessageBox"));
    EXPECT_TRUE(game.drewText("$99.99"));
    EXPECT_TRUE(game.drewText("$-0.01"));
    game.pressBack();
    game.step();
    game.press("Info");
    game.step();
    EXPECT_EQ(game.screen(), "HelpRoom");
    game.pressBack();
    game.step();
    EXPECT_EQ(game.screen(), "GameStart");
    game.pressBack();
    EXPECT_TRUE(game.ended());

    // Compares the whole file, so a key added, dropped or moved fails here. firstlaunch=1 comes
    // from the welcome, zerohits=1 from a game with neither mark hit, and ball2 holds the result
    // of the game on two marks.
    EXPECT_EQ(game.saveFileText(), "[prefs]\ndenom=1\nmusic=1\ntheme=1\nspeedpick=1\n"
                                   "firstlaunch=1\n\n[fakemoney]\ncredit=99.99\nlosses=1\n"
                                   "overall=-0.01\nzerohits=1\nbonuslosses=0\n\n[stats]\n"
                                   "ball2=-0.01\n");
}

} // namespace
} // namespace game_tests

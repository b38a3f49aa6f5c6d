/*
 * Builds the list of picture scenes and carries out their scripts. allScenes collects both themes'
 * scenes from themed and adds upright copies; nothing is played until a caller runs a scene's
 * script with a SceneDriver. The scripts choose their marks from the predicted draw, so they
 * depend on a fresh game with the same seed and on exact frame counts. Presses go through the
 * input and are each followed by a frame, while credit, speed and some screen changes are set on
 * the game directly.
 */
#include "visual/Scenes.hpp"

#include "play/AutoChooser.hpp"
#include "play/Round.hpp"
#include "presentation/GameScreenLayout.hpp"
#include "presentation/WinShow.hpp"
#include "support/DrawPrediction.hpp"

namespace visual_tests {
namespace {

// The game that plays a scene needs this same seed, or marks chosen from the prediction hit a
// different count than the script asked for.
constexpr std::uint64_t kSeed = 7;

// A player some way into their record, for the statistics screen.
constexpr const char* kSeasonedRecord =
    "firstlaunch=3\n"
    "[fakemoney]\ncredit=187.35\noverall=87.35\nwins=41\n"
    "losses=112\nbonuscredits=36.5\nbonuswins=3\nbonuslosses=38\n"
    "bonus4=3\nbestwin=50\nzerohits=17\n"
    "[stats]\nball2=-1.5\nball4=4.25\nball6=22.6\nball8=-3.1\n"
    "ball10=65.1\nball10games=40\nball10h0=2\nball10h4=9\n"
    "ball10h5=6\nball10h6=3\nball10h7=1\n";

// Goes straight to the board without the title, with credit and speed in place before the screen
// starts. The two frames run before the script's first press.
void enterGame(SceneDriver& driver, double credit = 100, int speed = 3) {
    driver.game().state().credit = credit;
    driver.game().state().speedpick = speed;
    driver.game().runtime().gotoScreen("ClassicRoom");
    driver.step(2);
}

// Each unit of `bet` is one BetOne press, and every press costs at least one frame. With `bet` 0
// only the spots are pressed.
void markAndBet(SceneDriver& driver, const std::vector<int>& marks, int bet) {
    for (int i = 0; i < bet; ++i)
        driver.press("BetOne");
    for (int k : marks)
        driver.pressSpot(k);
}

// Presses the autoplay chooser's choice that does `does` with `value`.
void pressChoice(SceneDriver& driver, play::AutoChooser::Target::Does does, int value = 0) {
    const auto* chooser =
        static_cast<const play::AutoChooser*>(driver.game().runtime().find("AutoChooser"));
    if (chooser == nullptr)
        throw std::runtime_error("the autoplay chooser is not open");
    const auto at = chooser->centreOf(does, value);
    driver.pressAt(at->x, at->y);
}

void untilDrawn(SceneDriver& driver) {
    // ispicking is 1 while the draw runs. The wait also ends, without an error, at stepUntil's
    // default limit of 5000 frames.
    driver.stepUntil([&] { return driver.game().state().ispicking != 1; });
}

// Four games into the visit, the last a Surge win, and the history panel open on it.
void openHistoryAfterGames(SceneDriver& driver) {
    enterGame(driver);
    // One predicted draw per game, in order. The first three games share six marks, chosen to hit
    // two of draws[0]; only the fourth is marked afresh, for five hits out of six with the Surge.
    const auto draws = game_tests::predictDraws(kSeed, 4);
    markAndBet(driver, game_tests::marksFor(draws[0], 6, 2, false), 2);
    for (std::size_t game = 0; game < draws.size(); ++game) {
        if (game == 3) {
            driver.press("BetOne"); // a bet press moves on from the result, so ERASE may clear
            driver.press("Erase");
            markAndBet(driver, game_tests::marksFor(draws[3], 6, 5, true), 0);
        }
        driver.press("StartRoll");
        untilDrawn(driver);
    }
    driver.step(20);
    driver.press("HistoryButton");
    driver.step(2);
}

std::vector<Scene> themed(int theme) {
    const std::string suffix = theme == 1 ? "-classic" : "-horror";
    // The scripts capture this draw by copy, since they run after the function has returned.
    const auto draw = game_tests::predictDraw(kSeed);
    std::vector<Scene> scenes;
    auto add = [&](const std::string& name, const std::string& save,
                   std::function<void(SceneDriver&)> script) {
        scenes.push_back({name + suffix, theme, save, std::move(script)});
    };

    add("title", "", [](SceneDriver& d) { d.step(30); });
    // The rating prompt comes up on the fifth launch; music off and a 25-cent credit show too.
    add("title-rating-prompt", "music=2\ndenom=25\nfirstlaunch=4\n",
        [](SceneDriver& d) { d.step(45); });
    add("stats-welcome", "", [](SceneDriver& d) {
        d.step(2);
        d.press("Play");
        d.step(10);
    });
    add("stats-record", kSeasonedRecord, [](SceneDriver& d) {
        d.game().runtime().gotoScreen("StatsRoom");
        d.step(10);
    });
    add("help", "", [](SceneDriver& d) {
        d.step(2);
        d.press("Info");
        d.step(10);
    });
    add("game-before-bet", "", [](SceneDriver& d) { enterGame(d); });
    add("game-marked", "", [draw](SceneDriver& d) {
        enterGame(d);
        markAndBet(d, game_tests::marksFor(draw, 7, 3, false), 3);
        d.step(2);
    });
    add("game-draw-speed1", "", [draw](SceneDriver& d) {
        enterGame(d, 100, 1);
        markAndBet(d, game_tests::marksFor(draw, 8, 4, false), 4);
        d.press("StartRoll");
        d.step(45 * 11 + 6); // eleven balls in
    });
    add("game-full-tube", "", [draw](SceneDriver& d) {
        enterGame(d);
        markAndBet(d, game_tests::marksFor(draw, 10, 3, false), 1);
        d.press("StartRoll");
        untilDrawn(d);
        d.step(120);
    });
    add("game-surge-win", "", [draw](SceneDriver& d) {
        enterGame(d);
        markAndBet(d, game_tests::marksFor(draw, 6, 5, true), 5);
        d.press("StartRoll");
        untilDrawn(d);
        d.step(20);
    });
    add("game-low-credit", "", [draw](SceneDriver& d) {
        enterGame(d, 3.5);
        markAndBet(d, game_tests::marksFor(draw, 5, 2, false), 2);
        d.press("StartRoll");
        d.step(3);
    });
    using Does = play::AutoChooser::Target::Does;
    add("game-auto-chooser", "", [draw](SceneDriver& d) {
        enterGame(d);
        markAndBet(d, game_tests::marksFor(draw, 6, 2, false), 2);
        d.press("AutoControl");
        pressChoice(d, Does::Games, 25);
        pressChoice(d, Does::StopAtWin, 50);
        pressChoice(d, Does::StopOnSurge, 1);
        d.step(8);
    });
    add("game-autoplay", "", [draw](SceneDriver& d) {
        enterGame(d);
        markAndBet(d, game_tests::marksFor(draw, 6, 2, false), 2);
        d.press("AutoControl");
        pressChoice(d, Does::Games, 10);
        pressChoice(d, Does::Go);
        d.step(12 * 8 + 4);
    });
    add("game-draw-skip", "", [draw](SceneDriver& d) {
        enterGame(d);
        markAndBet(d, game_tests::marksFor(draw, 8, 4, false), 4);
        d.press("StartRoll");
        d.step(12 * 6 + 4);
    });
    add("game-skipped", "", [draw](SceneDriver& d) {
        enterGame(d);
        markAndBet(d, game_tests::marksFor(draw, 8, 4, false), 4);
        d.press("StartRoll");
        d.step(12 * 6 + 4);
        // Pressed while the draw is still running, 12 * 6 + 4 = 76 frames in. The game-draw-skip
        // scene stops at that same point, so the two pictures show before and after the press.
        d.press("AutoControl");
        d.step(3);
    });
    add("game-odds", "", [draw](SceneDriver& d) {
        enterGame(d);
        markAndBet(d, game_tests::marksFor(draw, 8, 4, false), 3);
        d.press("PayoutBox");
        d.step(4);
    });
    add("game-odds-unmarked", "", [](SceneDriver& d) {
        enterGame(d);
        d.press("BetOne");
        d.press("PayoutBox");
        d.step(4);
    });
    add("game-history-empty", "", [](SceneDriver& d) {
        enterGame(d);
        d.press("HistoryButton");
        d.step(2);
    });
    add("game-history", "", [](SceneDriver& d) { openHistoryAfterGames(d); });
    add("game-history-numbers", "", [](SceneDriver& d) {
        openHistoryAfterGames(d);
        // The script also runs on the upright canvas, so the tab's place comes from the layout for
        // the current orientation. The press lands on the tab's centre.
        const presentation::HistoryPanelLayout& at =
            presentation::historyPanelLayout(d.game().runtime().orientation());
        d.pressAt(at.tabLefts[1] + at.tabWidth / 2, at.tabTop + at.tabHeight / 2); // NUMBERS
        d.step(2);
    });
    // Only Classic shows these two speeds. The frame count follows the speed so that each picture
    // stops about eleven balls in: 30 * 11 + 6 = 336 frames at speed 2, 12 * 11 + 6 = 138 at speed
    // 3.
    if (theme == 1) {
        for (const int speed : {2, 3}) {
            const int interval = speed == 2 ? 30 : 12;
            add("game-draw-speed" + std::to_string(speed), "",
                [draw, speed, interval](SceneDriver& d) {
                    enterGame(d, 100, speed);
                    markAndBet(d, game_tests::marksFor(draw, 8, 4, false), 4);
                    d.press("StartRoll");
                    d.step(interval * 11 + 6);
                });
        }
    }
    return scenes;
}

} // namespace

void SceneDriver::pressBox(double left, double top, double right, double bottom) {
    input_.pressAt((left + right) / 2, (top + bottom) / 2);
    step();
}

void SceneDriver::press(const std::string& kind) {
    // Like a player who wants the control, the script lets a win's count-up run out first: a
    // press during the count only finishes it (pressAt presses at once).
    stepUntil([this] {
        // Asked for afresh at every check, so no pointer to the show is kept across a frame.
        const presentation::WinShow* show = game_.round().winShow();
        return show == nullptr || !show->counting();
    });
    // Looked up after the wait, because the frames stepped there can change what is on the screen.
    // A missing entity, or one without a box, ends the script with an error instead of a picture
    // of the wrong moment.
    const engine::Entity* entity = game_.runtime().find(kind);
    if (entity == nullptr || !entity->box())
        throw std::runtime_error("nothing to press named " + kind);
    const auto box = *entity->box();
    pressBox(box.left, box.top, box.right, box.bottom);
}

void SceneDriver::pressSpot(int number) { press("Normal" + std::to_string(number)); }

// A box of no size has its centre at the point itself, so this shares pressBox and its one frame
// but not the wait in press.
void SceneDriver::pressAt(double x, double y) { pressBox(x, y, x, y); }

void SceneDriver::dismissMessage() {
    const engine::Box ok = game_.runtime().messageOkBox();
    pressBox(ok.left, ok.top, ok.right, ok.bottom);
}

void SceneDriver::step(int frames) {
    for (int i = 0; i < frames && !game_.runtime().ended(); ++i)
        game_.runtime().step();
}

void SceneDriver::stepUntil(const std::function<bool()>& done, int maxFrames) {
    // The condition is tested before each frame, so one that already holds costs none. Running out
    // of frames is silent, and a caller that needs to know must test the condition itself.
    for (int i = 0; i < maxFrames && !done(); ++i)
        step();
}

std::vector<Scene> allScenes() {
    std::vector<Scene> scenes = themed(1);
    for (Scene& scene : themed(2))
        scenes.push_back(std::move(scene));
    // The same moments held upright, for every screen and the panels over the game.
    const std::string uprightOnes[] = {
        "title",          "title-rating-prompt", "stats-welcome",       "stats-record",
        "help",           "game-before-bet",     "game-marked",         "game-draw-speed1",
        "game-full-tube", "game-surge-win",      "game-low-credit",     "game-odds",
        "game-history",   "game-auto-chooser",   "game-history-numbers"};
    // Counted before any copy is appended, so the loop covers the landscape scenes only. It goes
    // by index because push_back may move the vector's storage, which would break an iterator or
    // reference held across it.
    const std::size_t landscape = scenes.size();
    for (std::size_t i = 0; i < landscape; ++i)
        for (const std::string& name : uprightOnes)
            if (scenes[i].name == name + "-classic" || scenes[i].name == name + "-horror") {
                // Whole names are compared, so title does not match title-rating-prompt-classic.
                // Each of the 15 names matches once per theme: 42 scenes gain 30 copies, such as
                // upright-title-classic.
                Scene upright = scenes[i];
                upright.name = "upright-" + upright.name;
                upright.upright = true;
                scenes.push_back(std::move(upright));
            }
    return scenes;
}

} // namespace visual_tests

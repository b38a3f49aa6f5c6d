// A play-through on the real SDL platform: games over six program starts, every press a mouse
// click or a key pushed onto SDL's event queue, every screen and setting visited. After every
// game and every run the save file on disk must hold exactly the lifetime record that the games
// seen add up to, and each new start must load it back.
//   surge-keno-playthrough <asset folder> <seed> <games>
// Exits 0 when everything matched, 1 naming the first difference, 2 on bad arguments.
#include "engine/Runtime.hpp"
#include "platform/Random.hpp"
#include "platform/headless/HeadlessShell.hpp"
#include "platform/sdl/SdlAudio.hpp"
#include "play/AutoChooser.hpp"
#include "play/GameRules.hpp"
#include "play/Paytable.hpp"
#include "play/Round.hpp"
#include "playthrough/SdlLaunch.hpp"
#include "playthrough/Tally.hpp"
#include "screens/TitleButtons.hpp"
#include "state/IniDocument.hpp"
#include "support/TempFolder.hpp"

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace playthrough {
namespace {

using state::SpotState;

struct Failure : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// firstlaunch becomes 1 on the first statistics visit of run 1 and 5 at the start of run 5,
// which brings the rating prompt; run 6 checks that it does not come back.
constexpr int kLaunches = 6;
constexpr int kRatingDelayFrames = 30; // half a second
// A duplicate candidate delays its ball by one frame; twenty balls see a few at most.
constexpr int kRepeatAllowance = 60;
// From this many games on, the slower speeds are played to the end, not only timed.
constexpr int kFullSlowGamesFrom = 50;

struct WindowSize {
    int width;
    int height;
};
// Bars at the sides, bars above and below, shrunk and square, so SDL's mapping from the window
// back to the 1024x640 canvas is never the identity. Small, because the software renderer's
// cost grows with the window's pixels and every frame is drawn.
constexpr WindowSize kWindows[] = {{400, 250}, {320, 240}, {384, 216},
                                   {330, 330}, {512, 320}, {320, 200}};

// Frames between balls at each draw speed: 0.75 s, 0.5 s and 0.2 s at 60 frames a second.
int intervalFrames(int speed) { return speed == 1 ? 45 : speed == 2 ? 30 : 12; }

std::string number(double value) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.10g", value);
    return buffer;
}

bool contains(const std::vector<int>& numbers, int k) {
    return std::find(numbers.begin(), numbers.end(), k) != numbers.end();
}

std::string readFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

class Player {
public:
    Player(std::string assetDir, std::uint64_t seed, int games)
        : assetDir_(std::move(assetDir)), seed_(seed), gamesWanted_(games),
          choices_(seed * 0x9E3779B97F4A7C15ULL + 1) {}

    void run();
    void printSummary() const;

private:
    // The program's runs.
    void openLaunch(int launch);
    void closeLaunch();
    void checkRatingPrompt();
    void checkSaveFile(const std::string& when) const;

    // The player's hands.
    void press(const std::string& kind);
    void pressOk();
    void pressBack();
    void step(int frames = 1);

    // The menus.
    void titleVisit();
    void pressDenom();
    void pressTheme(int theme);
    void pressMusic();
    void pressWebsite();
    void checkMusic();
    void enterGame();
    void statsThenGo();
    void leaveGame();

    // The game screen.
    void playGame();
    void chooseSpeed();
    void placeBet();
    void pressBetOne();
    void pressBetMax();
    void chooseMarks();
    void markExactly(const std::vector<int>& wanted);
    void pressSpot(int k);
    void pressErase();
    void pressQuickPick(int spots);
    bool startGame();
    // Sees the game being drawn through; with `skipAt`, presses the tube once that many balls
    // are in, for the whole result at once.
    void finishGame(std::optional<int> skipAt = std::nullopt);
    void waitOutWinCount();
    bool probeDuringDraw();
    void autoplayGames();
    void clickAt(const engine::Box& target, const std::string& what);
    void abandonGame(int balls);
    void checkBalance(const std::string& when);
    std::vector<int> randomNumbers(int count);

    void check(bool ok, const std::string& what) const;
    bool chance(int percent) { return choices_.uniform(1, 100) <= percent; }
    int between(int low, int high) { return static_cast<int>(choices_.uniform(low, high)); }
    state::GameState& s() { return launch_->game().state(); }
    engine::Runtime& runtime() { return launch_->game().runtime(); }
    std::string screen() { return runtime().screenName(); }

    std::string assetDir_;
    std::uint64_t seed_;
    int gamesWanted_;
    testing_support::TempFolder saves_;
    platform::Random choices_; // the player's own choices, apart from the game's generator
    Tally tally_;
    std::unique_ptr<SdlLaunch> launch_;
    int launchNumber_ = 0;
    std::vector<std::string> urlsExpected_;

    // The board as the player set it on this visit to the game screen.
    std::vector<int> marks_;
    int bet_ = 0;
    bool resultOnShow_ = false; // a game was evaluated and no bet button pressed since
    bool burning_ = false;      // spending the balance at 50 cents until START grants more
    int burnStarts_ = 0;
    int gamesThisVisit_ = 0;
    int visitLength_ = 1; // games played before going back to the title

    // Turns taken, for the choices that come round in rotation.
    int titleVisits_ = 0;
    int entries_ = 0;
    int remarks_ = 0;
    int leaves_ = 0;
    int backPresses_ = 0;

    // What the play-through covered, checked at the end so the script cannot quietly thin out.
    int gamesPlayed_ = 0;
    std::optional<GameSeen> lastGame_;
    int abandoned_ = 0;
    int grants_ = 0;
    int quickPicks_ = 0;
    int erases_ = 0;
    int helpVisits_ = 0;
    int websitePresses_ = 0;
    int musicPresses_ = 0;
    int homePresses_ = 0;
    int surgeWins_ = 0;
    int autoplays_ = 0;
    int autoplayedGames_ = 0; // played besides the games the run asks for
    int skips_ = 0;
    int ratingAnswers_ = 0;
    std::array<int, 2> backKeys_{}; // Escape, Backspace
    std::set<int> speedsPlayed_;
    std::set<int> denomsPlayed_;
    std::set<int> themesPlayed_;
    std::set<int> spotsPlayed_;
    long frames_ = 0;
    std::chrono::steady_clock::time_point began_ = std::chrono::steady_clock::now();
};

void Player::check(bool ok, const std::string& what) const {
    if (ok)
        return;
    std::string last;
    if (lastGame_)
        last = " (the last: " + std::to_string(lastGame_->spots) + " spots, " +
               std::to_string(lastGame_->hits) + " hits, last ball " +
               (lastGame_->lastBallHit ? "hit" : "missed") + ", bet " +
               std::to_string(lastGame_->bet) + " at " + std::to_string(lastGame_->denom) +
               " cents, paid " + std::to_string(lastGame_->paid) + ")";
    throw Failure("run " + std::to_string(launchNumber_) + ", after " +
                  std::to_string(gamesPlayed_) + " games" + last + ", frame " +
                  std::to_string(frames_) + ": " + what);
}

void Player::run() {
    for (int launch = 1; launch <= kLaunches; ++launch) {
        openLaunch(launch);
        const int target = gamesWanted_ * launch / kLaunches;
        // Spells of running the balance down at 50 cents: early, from the $100 welcome grant,
        // and in a long run once more later on, when the balance has not grown too far to spend
        // quickly.
        int burnAt = -1;
        if (launch == 1)
            burnAt = std::max(1, target / 2);
        else if (launch == 4 && gamesWanted_ >= kFullSlowGamesFrom &&
                 tally_.get(Key::credit) <= 20000)
            burnAt = gamesPlayed_ + 1;
        titleVisit();
        enterGame();
        while (gamesPlayed_ - autoplayedGames_ < target) {
            if (gamesPlayed_ == burnAt && !burning_) {
                burnAt = -1;
                burning_ = true;
                leaveGame(); // the title's denomination button goes to 50 cents
                titleVisit();
                enterGame();
            }
            playGame();
            if (screen() == "ClassicRoom" && !burning_ && ++gamesThisVisit_ >= visitLength_) {
                leaveGame();
                titleVisit();
                enterGame();
            }
        }
        closeLaunch();
    }

    const auto covered = [&](bool ok, const char* what) {
        if (!ok)
            throw Failure(std::string("the play-through never ") + what);
    };
    covered(speedsPlayed_ == std::set<int>{1, 2, 3}, "played at all three speeds");
    covered(denomsPlayed_ == std::set<int>{1, 5, 10, 25, 50}, "played all five denominations");
    covered(themesPlayed_ == std::set<int>{1, 2}, "played in both themes");
    covered(spotsPlayed_ == std::set<int>{2, 3, 4, 5, 6, 7, 8, 9, 10}, "played 2 to 10 spots");
    covered(grants_ > 0, "saw the low-credit grant");
    covered(abandoned_ > 0, "left during a draw");
    covered(quickPicks_ > 0 && erases_ > 0, "used QUICK PICK and ERASE");
    covered(helpVisits_ > 0 && websitePresses_ > 0 && musicPresses_ > 0,
            "visited help, pressed the web-site button and switched the music");
    covered(homePresses_ > 0 && backKeys_[0] > 0 && backKeys_[1] > 0,
            "used HOME, Escape and Backspace");
    covered(ratingAnswers_ == 1, "answered the rating prompt exactly once");
    covered(autoplays_ > 0 && skips_ > 0, "used autoplay and the instant result");
}

void Player::printSummary() const {
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - began_).count();
    std::printf("seed %llu: %d games over %d runs (%d left during the draw, %d Surge wins, %d by "
                "autoplay, %d shown at once), %d low-credit grants, %d quick picks, %ld frames in "
                "%.1f s (%.3f ms a frame); final balance $%s\n",
                static_cast<unsigned long long>(seed_), gamesPlayed_, kLaunches, abandoned_,
                surgeWins_, autoplayedGames_, skips_, grants_, quickPicks_, frames_, seconds,
                frames_ > 0 ? seconds * 1000 / static_cast<double>(frames_) : 0.0,
                number(tally_.expected(Key::credit)).c_str());
}

void Player::openLaunch(int launch) {
    launchNumber_ = launch;
    const WindowSize window =
        kWindows[(seed_ + static_cast<std::uint64_t>(launch)) % std::size(kWindows)];
    LaunchSetup setup{
        assetDir_,    saves_.string(), seed_ * 1000 + static_cast<std::uint64_t>(launch),
        window.width, window.height,   platform::PlatformKind::Linux};
    // The prompt's YES opens the store page on a phone and nothing on a desktop; NO never does.
    if (seed_ % 3 == 0)
        setup.platform = platform::PlatformKind::Android;
    tally_.programStarted();
    launch_ = std::make_unique<SdlLaunch>(setup);
    check(launch_->videoDriver() == "dummy",
          "video runs on " + launch_->videoDriver() + ", not the dummy driver");
    check(launch_->audioDriver() == "dummy",
          "audio runs on '" + launch_->audioDriver() + "', not the dummy driver");
    const auto [width, height] = launch_->windowSize();
    check(width == window.width && height == window.height,
          "the window is " + std::to_string(width) + "x" + std::to_string(height));
    for (const Mismatch& m : tally_.compare(s()))
        check(false, "start-up loaded " + m.key + " as " + m.found + ", expected " + m.expected);
    urlsExpected_.clear();
    check(screen() == "GameStart", "the program opened on " + screen());
    checkRatingPrompt();
}

void Player::checkRatingPrompt() {
    // Half a second on the title: the prompt comes at the start that made firstlaunch 5 only.
    step(kRatingDelayFrames + 1);
    const bool due = tally_.get(Key::firstlaunch) == 5;
    check(runtime().exists("MessageBox2") == due,
          due ? "no rating prompt at the fifth start" : "a rating prompt at an ordinary start");
    if (!due)
        return;
    for (const char* kind : {"De", "Classic", "Horror", "Music", "Website", "Info", "Play"})
        check(!runtime().exists(kind), std::string(kind) + " is still up beside the prompt");
    if (seed_ % 3 == 2) {
        press("NoButton");
    } else {
        press("YesButton");
        if (launch_->shell().platformKind() == platform::PlatformKind::Android)
            urlsExpected_.push_back(launch_->links().androidStore);
    }
    step();
    ++ratingAnswers_;
    check(launch_->shell().openedUrls() == urlsExpected_,
          "the rating answer opened the wrong page");
    check(!runtime().exists("MessageBox2") && !runtime().exists("YesButton") &&
              runtime().exists("Play") && runtime().exists("De"),
          "the title did not come back after the rating prompt");
}

void Player::closeLaunch() {
    if (screen() == "ClassicRoom")
        leaveGame();
    else if (screen() != "GameStart")
        pressBack();
    check(screen() == "GameStart", "cannot get back to the title from " + screen());
    pressBack(); // on the title the back key ends the program
    check(runtime().ended(), "the back key on the title did not end the program");
    check(launch_->shell().openedUrls() == urlsExpected_,
          "the shell was asked for " + std::to_string(launch_->shell().openedUrls().size()) +
              " addresses, expected " + std::to_string(urlsExpected_.size()));
    launch_.reset();
    checkSaveFile("savedata.ini after run " + std::to_string(launchNumber_));
}

void Player::checkSaveFile(const std::string& when) const {
    const std::filesystem::path folder = saves_.path();
    check(std::filesystem::exists(folder / "savedata.ini"), when + ": no file");
    check(!std::filesystem::exists(folder / "savedata.ini.tmp"),
          when + ": a commit was left half done (savedata.ini.tmp)");
    const state::IniDocument file(readFile(folder / "savedata.ini"));
    const std::vector<Mismatch> mismatches = tally_.compare(file);
    std::string text = when + " differs from the games played:";
    for (const Mismatch& m : mismatches)
        text += "\n  " + m.key + ": expected " + m.expected + ", found " + m.found;
    check(mismatches.empty(), text);
}

void Player::step(int frames) {
    for (int i = 0; i < frames; ++i) {
        check(!runtime().ended(), "the program ended unasked");
        launch_->step();
        ++frames_;
    }
}

void Player::press(const std::string& kind) {
    waitOutWinCount();
    engine::Entity* target = runtime().find(kind);
    check(target != nullptr, "no " + kind + " on " + screen());
    const std::optional<engine::Box> box = target->box();
    check(box.has_value(), kind + " has no sprite to press");
    // A press reaches everything under it, so the point must be on the target alone.
    const auto onTargetAlone = [&](double x, double y) {
        bool alone = box->contains(x, y);
        runtime().forEach([&](engine::Entity& other) {
            if (&other != target && other.handlesPresses())
                if (const auto theirs = other.box(); theirs && theirs->contains(x, y))
                    alone = false;
        });
        return alone;
    };
    const double width = box->right - box->left;
    const double height = box->bottom - box->top;
    double x = 0;
    double y = 0;
    bool found = false;
    for (const double fy : {0.5, 0.3, 0.7, 0.15, 0.85})
        for (const double fx : {0.5, 0.3, 0.7, 0.15, 0.85})
            if (!found && onTargetAlone(box->left + fx * width, box->top + fy * height)) {
                x = box->left + fx * width;
                y = box->top + fy * height;
                found = true;
            }
    check(found, "every point of " + kind + " is covered by another control");
    const LogicalPoint at = launch_->click(x, y);
    check(onTargetAlone(at.x, at.y), "the click meant for " + kind + " at (" + number(x) + ", " +
                                         number(y) + ") landed at (" + std::to_string(at.x) + ", " +
                                         std::to_string(at.y) + ")");
    step();
}

// A press while a win counts up only finishes the count: the player lets it run out.
void Player::waitOutWinCount() {
    for (int frame = 0; frame < 600; ++frame) {
        bool counting = false;
        runtime().forEach([&](engine::Entity& e) { counting = counting || e.takesEveryPress(); });
        if (!counting)
            return;
        step();
    }
    check(false, "a win's count-up never ended");
}

void Player::pressOk() {
    const engine::Box ok = runtime().messageOkBox();
    const LogicalPoint at = launch_->click((ok.left + ok.right) / 2, (ok.top + ok.bottom) / 2);
    check(ok.contains(at.x, at.y), "the click on OK landed beside it");
    step();
}

void Player::pressBack() {
    waitOutWinCount();
    const bool escape = backPresses_++ % 2 == 0;
    ++backKeys_[escape ? 0 : 1];
    launch_->pressBackKey(escape ? BackKey::Escape : BackKey::Backspace);
    step();
}

void Player::titleVisit() {
    check(screen() == "GameStart", "expected the title, found " + screen());
    checkMusic();
    // The settings change in turns, and towards what has not been played yet, rather than by
    // chance, so every seed plays them all however short it is.
    int denom = burning_ ? 50 : screens::DenomButton::next(static_cast<int>(s().denom));
    if (!burning_)
        for (int candidate = denom, turns = 0; turns < 5;
             candidate = screens::DenomButton::next(candidate), ++turns)
            if (denomsPlayed_.count(candidate) == 0) {
                denom = candidate;
                break;
            }
    while (s().denom != denom)
        pressDenom(); // one step along 1, 5, 10, 25, 50
    const int theme = static_cast<int>(s().theme);
    if (titleVisits_ % 3 == 1 ||
        (themesPlayed_.count(theme) > 0 && themesPlayed_.count(3 - theme) == 0))
        pressTheme(3 - theme);
    else if (chance(6))
        pressTheme(static_cast<int>(s().theme)); // already chosen: nothing happens
    if (titleVisits_ % 4 == 2)
        pressMusic();
    if (titleVisits_ % 6 == 3)
        pressWebsite();
    ++titleVisits_;
    checkMusic();
    checkSaveFile("savedata.ini after the title's settings");
}

void Player::pressDenom() {
    const int after = screens::DenomButton::next(static_cast<int>(s().denom));
    press("De");
    check(s().denom == after, "the denomination button gave " + number(s().denom));
    check(runtime().exists("De" + std::to_string(after)),
          "the denomination button does not show " + std::to_string(after));
    tally_.denomChosen(after);
}

void Player::pressTheme(int theme) {
    const double before = s().theme;
    press(theme == 1 ? "Classic" : "Horror");
    check(s().theme == theme, "the theme button left theme " + number(s().theme));
    if (before != theme)
        tally_.themeChosen(theme);
    check(runtime().find("Classic")->frame() == (theme == 1 ? 1 : 0) &&
              runtime().find("Horror")->frame() == (theme == 2 ? 1 : 0),
          "the theme buttons do not show the chosen theme");
}

void Player::pressMusic() {
    const int after = s().music == 1 ? 2 : 1;
    press("Music");
    check(s().music == after, "the music button left music " + number(s().music));
    tally_.musicChosen(after);
    ++musicPresses_;
}

void Player::pressWebsite() {
    press("Website");
    urlsExpected_.push_back(launch_->links().website);
    check(launch_->shell().openedUrls() == urlsExpected_,
          "the web-site button did not open " + launch_->links().website);
    check(screen() == "GameStart", "the web-site button left the title");
    ++websitePresses_;
}

void Player::checkMusic() {
    const bool on = s().music == 1;
    const bool classic = launch_->audio().isPlaying("BackgroundMusic1");
    const bool horror = launch_->audio().isPlaying("BackgroundMusic2");
    check(classic == (on && s().theme == 1) && horror == (on && s().theme == 2),
          "music " + number(s().music) + " in theme " + number(s().theme) + " plays " +
              (classic ? "BackgroundMusic1 " : "") + (horror ? "BackgroundMusic2" : "") +
              (classic || horror ? "" : "nothing"));
}

void Player::enterGame() {
    check(screen() == "GameStart", "expected the title, found " + screen());
    if (tally_.get(Key::firstlaunch) == 0 || entries_++ % 4 != 3) {
        statsThenGo();
    } else {
        press("Info");
        check(screen() == "HelpRoom", "Info led to " + screen());
        check(!runtime().exists("Go"), "the help screen offers a way into the game");
        if (helpVisits_++ % 2 == 0)
            pressBack();
        else
            press("Return");
        check(screen() == "GameStart", "the help screen did not lead back to the title");
        statsThenGo();
    }
    check(screen() == "ClassicRoom", "Go led to " + screen());
    step();
    check(s().bet == 0 && s().numberspicked == 0 && s().ispicking == 0 && s().gameover == 0 &&
              s().session == 0 && s().hit == 0 && s().paid == 0,
          "the game screen did not start afresh");
    check(s().denom2 == s().denom / 100.0, "denom2 is " + number(s().denom2));
    bet_ = 0;
    marks_.clear();
    resultOnShow_ = false;
    gamesThisVisit_ = 0;
    visitLength_ = between(1, 4);
    checkBalance("on entering the game screen");
}

void Player::statsThenGo() {
    press("Play");
    check(screen() == "StatsRoom", "Play led to " + screen());
    if (tally_.get(Key::firstlaunch) == 0) {
        tally_.firstStatsVisit();
        check(runtime().exists("MessageBox"), "no welcome box on the first visit");
        check(s().credit == 100 && s().firstlaunch == 1, "the first visit did not grant $100");
        press("MessageBox");
        check(!runtime().exists("MessageBox") && screen() == "StatsRoom",
              "pressing the welcome box did not just close it");
    } else {
        check(!runtime().exists("MessageBox"), "a welcome box on a later visit");
    }
    if (chance(12)) {
        if (chance(50))
            pressBack();
        else
            press("Return");
        check(screen() == "GameStart", "the statistics screen did not lead back to the title");
        press("Play");
        check(!runtime().exists("MessageBox"), "the welcome box came back");
    }
    press("Go");
}

void Player::leaveGame() {
    check(screen() == "ClassicRoom", "expected the game screen, found " + screen());
    if (leaves_++ % 2 == 0) {
        press("HomeButton");
        ++homePresses_;
    } else {
        pressBack();
    }
    check(screen() == "GameStart", "leaving the game screen led to " + screen());
    check(s().bet == 0 && s().hit == 0 && s().paid == 0 && s().gameover == 0,
          "leaving for the title kept the last game's figures");
    bet_ = 0;
    marks_.clear();
    resultOnShow_ = false;
    checkBalance("after leaving the game screen");
}

void Player::playGame() {
    check(screen() == "ClassicRoom", "expected the game screen, found " + screen());
    chooseSpeed();
    placeBet();
    chooseMarks();
    if (!burning_ && chance(5)) {
        const double unit = s().showcredits;
        press("OpenButtonLong");
        check(s().showcredits == (unit == 1 ? 2 : 1), "the balance button did not switch units");
    }
    if (!burning_ && autoplays_ == 0 && launchNumber_ >= 2 && !tally_.grantDue()) {
        autoplayGames();
        return;
    }
    const int speed = static_cast<int>(s().speedpick);
    const bool granted = startGame();
    if (granted)
        finishGame(); // the grant's game is always seen through
    else if (burning_)
        abandonGame(between(0, 1));
    else if (speed != 3 && gamesWanted_ < kFullSlowGamesFrom)
        abandonGame(3); // a short run only times the slower speeds' first balls
    else if (chance(5))
        abandonGame(between(0, 19));
    else
        finishGame();
}

void Player::chooseSpeed() {
    // A new player starts at the slowest speed: one game is played at it and one at the middle
    // speed, the rest at the fastest, which keeps the play-through short.
    int wanted = 3;
    if (!burning_ && speedsPlayed_.count(1) == 0)
        wanted = 1;
    else if (!burning_ && speedsPlayed_.count(2) == 0)
        wanted = 2;
    while (s().speedpick != wanted) {
        const int after = s().speedpick >= 3 ? 1 : static_cast<int>(s().speedpick) + 1;
        press("SpeedPick");
        check(s().speedpick == after, "the speed button gave speed " + number(s().speedpick));
        check(runtime().find("SpeedPick")->frame() == after - 1,
              "the speed button does not show speed " + std::to_string(after));
        tally_.speedChosen(after);
    }
}

void Player::placeBet() {
    if (burning_) {
        if (resultOnShow_ || bet_ != 10)
            pressBetMax();
        return;
    }
    if (resultOnShow_) {
        if (chance(10)) {
            // The board stays locked while the last result is on show.
            const int k = between(1, 80);
            const double before = s().n[static_cast<std::size_t>(k)];
            press("Normal" + std::to_string(k));
            check(s().n[static_cast<std::size_t>(k)] == before &&
                      s().numberspicked == static_cast<double>(marks_.size()),
                  "a spot took a press while the result was on show");
        }
        const int way = between(1, 10);
        if (way <= 3 && spotsPlayed_.size() == 9)
            return; // START again: the same bet on the same marks
        if (way <= 7) {
            pressBetOne(); // starts the bet again from 1
            for (int extra = between(0, 9); extra > 0; --extra)
                pressBetOne();
        } else {
            pressBetMax();
        }
        return;
    }
    if (bet_ == 0) {
        if (chance(30)) {
            pressBetMax();
        } else {
            for (int presses = between(1, 10); presses > 0; --presses)
                pressBetOne();
            if (chance(10))
                pressBetMax();
        }
    } else if (chance(30)) {
        pressBetOne(); // refused at 10
    }
}

void Player::pressBetOne() {
    const bool firstAfterGame = resultOnShow_;
    check(firstAfterGame == (runtime().exists("Crown") && s().runthru == 0),
          "the bet buttons' first-press case is not what the player saw");
    const int expected = firstAfterGame ? 1 : std::min(bet_ + 1, 10);
    press("BetOne");
    check(s().bet == expected,
          "BET ONE made the bet " + number(s().bet) + ", expected " + std::to_string(expected));
    if (firstAfterGame)
        check(s().gameover == 0 && s().runthru == 1, "BET ONE did not unlock the board");
    bet_ = expected;
    resultOnShow_ = false;
}

void Player::pressBetMax() {
    const bool firstAfterGame = resultOnShow_;
    press("BetMax");
    check(s().bet == 10, "BET MAX made the bet " + number(s().bet));
    if (firstAfterGame)
        check(s().gameover == 0 && s().runthru == 1, "BET MAX did not unlock the board");
    bet_ = 10;
    resultOnShow_ = false;
}

void Player::chooseMarks() {
    if (resultOnShow_)
        return; // locked until a bet button is pressed; START replays the marks
    const int count = static_cast<int>(marks_.size());
    if (burning_) {
        if (count < 2)
            markExactly(randomNumbers(2));
        return;
    }
    const bool allCounts = spotsPlayed_.size() == 9;
    if (count >= 2 && allCounts && chance(15))
        return;
    // The counts of spots and the ways of marking come in turns, the counts not played yet
    // first, so every seed plays them all; ten spots, which keep a record of their own, come
    // up more often.
    constexpr int kSpotTurns[] = {10, 2, 3, 4, 5, 10, 6, 7, 8, 9};
    const int turn = remarks_++;
    int spots = kSpotTurns[static_cast<std::size_t>(turn) % std::size(kSpotTurns)];
    for (const int unplayed : kSpotTurns)
        if (!allCounts && spotsPlayed_.count(unplayed) == 0) {
            spots = unplayed;
            break;
        }
    if (count > 0 && (turn % 4 == 2 || erases_ == 0))
        pressErase();
    if (turn % 3 == 1) {
        // QUICK PICK places as many spots as are marked, so the count comes first.
        std::vector<int> wanted = marks_;
        while (static_cast<int>(wanted.size()) > spots)
            wanted.erase(wanted.begin() + between(0, static_cast<int>(wanted.size()) - 1));
        for (const int k : randomNumbers(80))
            if (static_cast<int>(wanted.size()) < spots && !contains(wanted, k))
                wanted.push_back(k);
        markExactly(wanted);
        pressQuickPick(spots);
    } else {
        // Keeps some of the marks there are, the last game's hits and misses included.
        std::vector<int> wanted;
        for (const int k : marks_)
            if (static_cast<int>(wanted.size()) < spots && chance(50))
                wanted.push_back(k);
        for (const int k : randomNumbers(80))
            if (static_cast<int>(wanted.size()) < spots && !contains(wanted, k))
                wanted.push_back(k);
        markExactly(wanted);
        if (erases_ == 0) {
            pressErase(); // had no marks to erase before; a short run still uses ERASE once
            markExactly(wanted);
        }
    }
    if (marks_.size() == 10 && chance(20)) {
        // An eleventh spot plays the press sound and marks nothing.
        for (int k = 1; k <= 80; ++k)
            if (!contains(marks_, k)) {
                const double before = s().n[static_cast<std::size_t>(k)];
                press("Normal" + std::to_string(k));
                check(s().n[static_cast<std::size_t>(k)] == before && s().numberspicked == 10,
                      "an eleventh spot was marked");
                break;
            }
    }
}

void Player::markExactly(const std::vector<int>& wanted) {
    const std::vector<int> current = marks_;
    for (const int k : current)
        if (!contains(wanted, k))
            pressSpot(k);
    for (const int k : wanted)
        if (!contains(marks_, k))
            pressSpot(k);
}

void Player::pressSpot(int k) {
    press("Normal" + std::to_string(k));
    const auto found = std::find(marks_.begin(), marks_.end(), k);
    if (found != marks_.end())
        marks_.erase(found);
    else
        marks_.push_back(k);
    const double spot = s().n[static_cast<std::size_t>(k)];
    const double wanted =
        static_cast<double>(contains(marks_, k) ? SpotState::Marked : SpotState::Unmarked);
    check(spot == wanted, "spot " + std::to_string(k) + " shows " + number(spot) +
                              " after its press, expected " + number(wanted));
    check(s().numberspicked == static_cast<double>(marks_.size()),
          "numberspicked is " + number(s().numberspicked) + ", the player marked " +
              std::to_string(marks_.size()));
}

void Player::pressErase() {
    press("Erase");
    marks_.clear();
    ++erases_;
    bool clear = s().numberspicked == 0 && s().egg1 == 0 && !runtime().exists("Crown") &&
                 !runtime().exists("WhiteStrike");
    for (int k = 1; k <= 80; ++k)
        clear = clear && s().n[static_cast<std::size_t>(k)] == 0;
    check(clear, "ERASE left marks or the last result behind");
}

void Player::pressQuickPick(int spots) {
    press("QuickPick");
    for (int frame = 0; frame < 400 && launch_->game().round().quickPickPlacing(); ++frame)
        step();
    check(!launch_->game().round().quickPickPlacing(), "QUICK PICK never finished placing");
    marks_.clear();
    for (int k = 1; k <= 80; ++k) {
        const double spot = s().n[static_cast<std::size_t>(k)];
        check(spot == static_cast<double>(SpotState::Marked) ||
                  spot == static_cast<double>(SpotState::Unmarked),
              "QUICK PICK left spot " + std::to_string(k) + " at " + number(spot));
        if (spot == static_cast<double>(SpotState::Marked))
            marks_.push_back(k);
    }
    check(static_cast<int>(marks_.size()) == spots && s().numberspicked == spots,
          "QUICK PICK placed " + std::to_string(marks_.size()) + " spots for " +
              std::to_string(spots));
    ++quickPicks_;
}

bool Player::startGame() {
    check(s().bet == bet_ && s().numberspicked == static_cast<double>(marks_.size()),
          "the bet or the marks are not what the player set");
    const bool grantDue = tally_.grantDue();
    check((s().credit < 6) == grantDue, "the balance $" + number(s().credit) + " is not the $" +
                                            number(tally_.expected(Key::credit)) + " expected");
    if (burning_)
        check(++burnStarts_ < 2000, "the balance never ran low");
    press("StartRoll");
    if (grantDue) {
        check(runtime().messageShowing() &&
                  runtime().messageText() == play::Round::kLowCreditMessage,
              "no low-credit message at a balance of $" + number(s().credit));
        const double before = s().credit;
        step(20);
        check(s().credit == before && s().marked == 0 && runtime().messageShowing(),
              "the game went on behind the low-credit message");
        pressOk();
        check(!runtime().messageShowing(), "OK did not close the low-credit message");
        ++grants_;
        burning_ = false;
    } else {
        check(!runtime().messageShowing(), "a message at a balance of $" + number(s().credit));
    }
    check(s().ispicking == 1, "START did not start the game");
    tally_.gameStarted(bet_, static_cast<int>(s().denom), grantDue);
    checkBalance("after START");
    return grantDue;
}

void Player::finishGame(std::optional<int> skipAt) {
    const int speed = static_cast<int>(s().speedpick);
    const int interval = intervalFrames(speed);
    const int probeAt = chance(6) ? interval * between(1, 19) + 2 : -1;
    std::array<int, 20> balls{};
    bool seenBalls = false;
    bool skipped = false;
    int elapsed = 0;
    while (s().ispicking == 1) {
        check(elapsed < 21 * interval + kRepeatAllowance + 10, "the game never ended");
        if (elapsed == probeAt && !skipped) {
            skipped = probeDuringDraw();
        } else if (skipAt && !skipped && s().marked == *skipAt && s().gameover == 0) {
            const double marks = s().numberspicked;
            press("TubeArea");
            check(s().marked == 20 && s().numberspicked == marks,
                  "a press on the tube did not put every remaining ball in at once");
            skipped = true;
        } else {
            step();
        }
        ++elapsed;
        if (!seenBalls && s().gameover == 1 && s().ispicking == 1) {
            // The frame between the last draw tick and the evaluation holds the whole draw.
            for (std::size_t i = 0; i < 20; ++i)
                balls[i] = static_cast<int>(s().z[i + 1]);
            seenBalls = true;
        }
    }
    check(seenBalls, "the evaluation came without the closing tick");
    check(runtime().exists("Crown"), "no end-of-game marker");
    const int fewest = 21 * interval + 1;
    skips_ += skipped ? 1 : 0;
    check((skipped || elapsed >= fewest) && elapsed <= fewest + kRepeatAllowance,
          "the game took " + std::to_string(elapsed) + " frames at speed " + std::to_string(speed) +
              ", expected " + std::to_string(fewest) + " and a few");

    std::set<int> distinct;
    int hits = 0;
    for (const int ball : balls) {
        check(ball >= 1 && ball <= 80, "a ball numbered " + std::to_string(ball));
        distinct.insert(ball);
        hits += contains(marks_, ball) ? 1 : 0;
    }
    check(distinct.size() == 20, "the twenty balls were not distinct");
    for (int k = 1; k <= 80; ++k) {
        const bool drawn = distinct.count(k) > 0;
        const SpotState wanted = contains(marks_, k)
                                     ? (drawn ? SpotState::Hit : SpotState::Marked)
                                     : (drawn ? SpotState::Drawn : SpotState::Unmarked);
        check(s().n[static_cast<std::size_t>(k)] == static_cast<double>(wanted),
              "spot " + std::to_string(k) + " shows " + number(s().n[static_cast<std::size_t>(k)]) +
                  " after the draw");
    }

    const GameSeen seen{static_cast<int>(s().bet),
                        static_cast<int>(s().denom),
                        static_cast<int>(s().numberspicked),
                        static_cast<int>(s().hit),
                        s().last >= 1 && s().last <= 80 &&
                            s().n[static_cast<std::size_t>(s().last)] ==
                                static_cast<double>(SpotState::Hit),
                        static_cast<int>(s().paid)};
    check(seen.bet == bet_ && seen.denom == tally_.get(Key::denom) &&
              seen.spots == static_cast<int>(marks_.size()),
          "the game was played at another bet, denomination or count of spots");
    check(seen.hits == hits,
          "hit is " + std::to_string(seen.hits) + ", the balls hit " + std::to_string(hits));
    check(s().last == balls[19] && seen.lastBallHit == contains(marks_, balls[19]),
          "last is not the twentieth ball");
    check(s().paid == seen.paid, "paid " + number(s().paid) + " is not whole credits");
    const int multiplier = seen.lastBallHit ? 4 : 1;
    const bool won = play::wins(seen.spots, seen.hits);
    const int pays = won ? seen.bet * play::pay(seen.spots, seen.hits) * multiplier : 0;
    check(seen.paid == pays, "paid " + std::to_string(seen.paid) + " credits for " +
                                 std::to_string(seen.hits) + " of " + std::to_string(seen.spots) +
                                 " at bet " + std::to_string(seen.bet) + ", the paytable says " +
                                 std::to_string(pays));
    check(s().egg1 == (won ? multiplier : 0), "the Surge multiplier is " + number(s().egg1));

    tally_.gameSettled(seen);
    lastGame_ = seen;
    checkBalance("after the evaluation");
    checkSaveFile("savedata.ini after the evaluation");
    check(s().ispicking == 0 && s().runthru == 0 && s().gameover == 1,
          "the game was not released after its evaluation");
    ++gamesPlayed_;
    surgeWins_ += won && seen.lastBallHit ? 1 : 0;
    speedsPlayed_.insert(speed);
    denomsPlayed_.insert(seen.denom);
    themesPlayed_.insert(static_cast<int>(s().theme));
    spotsPlayed_.insert(seen.spots);
    resultOnShow_ = true;
}

// A press while the balls are drawn: START again changes nothing; a spot marks nothing and shows
// the whole result at once. True when the result was shown at once.
bool Player::probeDuringDraw() {
    const double credit = s().credit;
    if (chance(50)) {
        press("StartRoll");
        check(s().credit == credit && s().ispicking == 1, "START took a press during the draw");
        return false;
    }
    press("Normal" + std::to_string(between(1, 80)));
    check(s().numberspicked == static_cast<double>(marks_.size()),
          "the marks changed during the draw");
    check(s().marked == 20 || s().gameover == 1,
          "a press on the board did not put every remaining ball in at once");
    return true;
}

void Player::clickAt(const engine::Box& target, const std::string& what) {
    const LogicalPoint landed =
        launch_->click((target.left + target.right) / 2, (target.top + target.bottom) / 2);
    check(target.contains(landed.x, landed.y), "the click on " + what + " landed at (" +
                                                   std::to_string(landed.x) + ", " +
                                                   std::to_string(landed.y) + ")");
    step();
}

// Autoplay: five games chosen in the AUTO control's chooser, each checked as a game started by
// hand is, one of them shown at once with a press on the tube.
void Player::autoplayGames() {
    using Does = play::AutoChooser::Target::Does;
    press("AutoControl");
    const auto* chooser = dynamic_cast<const play::AutoChooser*>(runtime().find("AutoChooser"));
    check(chooser != nullptr, "AUTO did not open its chooser");
    const auto choice = [&](Does does, int value, const std::string& what) {
        for (const auto& target : chooser->targets())
            if (target.does == does && target.value == value) {
                clickAt(target.box, what);
                return;
            }
        check(false, "the chooser has no " + what);
    };
    choice(Does::Games, 5, "5 games");
    choice(Does::StopAtWin, 0, "OFF for big wins");
    choice(Does::StopOnSurge, 0, "OFF for Surge wins");
    choice(Does::Go, 0, "GO");
    check(!runtime().exists("AutoChooser"), "GO left the chooser open");
    const play::Autoplay& autoplay = launch_->game().round().autoplay();
    const int skipIn = between(1, 5);
    int games = 0;
    while (true) {
        for (int waited = 0; s().ispicking != 1 && autoplay.running(); ++waited) {
            check(waited < 600, "autoplay never started its next game");
            step();
        }
        if (s().ispicking != 1)
            break;
        ++games;
        check(games <= 5, "autoplay played more than its five games");
        check(!runtime().messageShowing(), "autoplay started a game that needed the grant");
        tally_.gameStarted(bet_, static_cast<int>(s().denom), false);
        checkBalance("after autoplay's START");
        finishGame(games == skipIn ? std::optional<int>(between(0, 19)) : std::nullopt);
    }
    check(games == 5 || (tally_.grantDue() && autoplay.lastStop() == play::AutoplayStop::LowCredit),
          "autoplay stopped after " + std::to_string(games) + " games");
    ++autoplays_;
    autoplayedGames_ += games;
}

void Player::abandonGame(int balls) {
    // The first ball comes one interval after START; each later one an interval after the one
    // before, and a frame later for every candidate drawn twice.
    const int speed = static_cast<int>(s().speedpick);
    const int interval = intervalFrames(speed);
    int sinceBall = 0;
    for (int ball = 1; ball <= balls; ++ball) {
        const double before = s().marked;
        do {
            step();
            ++sinceBall;
            check(sinceBall <= interval + kRepeatAllowance,
                  "no ball came at speed " + std::to_string(speed));
        } while (s().marked == before);
        check(sinceBall >= interval && (ball > 1 || sinceBall == interval),
              "ball " + std::to_string(ball) + " came " + std::to_string(sinceBall) +
                  " frames after the one before at speed " + std::to_string(speed));
        sinceBall = 0;
    }
    check(s().ispicking == 1 && s().gameover == 0, "the draw ended before the player left");
    if (balls > 0)
        speedsPlayed_.insert(speed);
    ++abandoned_;
    leaveGame(); // the bet stays charged and nothing is counted
    titleVisit();
    enterGame();
}

void Player::checkBalance(const std::string& when) {
    const double expected = tally_.expected(Key::credit);
    check(std::abs(s().credit - expected) < 1e-6,
          "the balance " + when + " is $" + number(s().credit) + ", expected $" + number(expected));
    if (screen() != "ClassicRoom")
        return;
    // The nearest whole number of credits; an exact half, such as $97.05 at 10 cents, goes up.
    const std::int64_t cents = tally_.get(Key::credit);
    const std::int64_t denom = tally_.get(Key::denom);
    const std::int64_t nearest = cents / denom + (2 * (cents % denom) >= denom ? 1 : 0);
    check(s().credits == static_cast<double>(nearest),
          "the balance " + when + " shows " + number(s().credits) + " credits, expected " +
              std::to_string(nearest));
}

std::vector<int> Player::randomNumbers(int count) {
    std::vector<int> numbers;
    for (int k = 1; k <= 80; ++k)
        numbers.push_back(k);
    for (std::size_t i = numbers.size() - 1; i > 0; --i)
        std::swap(
            numbers[i],
            numbers[static_cast<std::size_t>(choices_.uniform(0, static_cast<std::int64_t>(i)))]);
    numbers.resize(static_cast<std::size_t>(count));
    return numbers;
}

} // namespace
} // namespace playthrough

int main(int argc, char* argv[]) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: surge-keno-playthrough <asset folder> <seed> <games>\n");
        return 2;
    }
    std::uint64_t seed = 0;
    int games = 0;
    try {
        seed = std::stoull(argv[2]);
        games = std::stoi(argv[3]);
    } catch (const std::exception&) {
        std::fprintf(stderr, "surge-keno-playthrough: the seed and the games are numbers\n");
        return 2;
    }
    if (games < 12) {
        std::fprintf(stderr, "surge-keno-playthrough: at least 12 games, two a run\n");
        return 2;
    }
    playthrough::Player player(argv[1], seed, games);
    try {
        player.run();
        player.printSummary();
        return 0;
    } catch (const std::exception& failure) {
        player.printSummary();
        std::fprintf(stderr, "play-through with seed %llu failed: %s\n",
                     static_cast<unsigned long long>(seed), failure.what());
        return 1;
    }
}

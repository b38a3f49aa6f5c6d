// The real SDL build killed with SIGKILL at random moments while it plays, and started again on
// the same save folder each time: after every kill savedata.ini loads on its own into a record
// that holds together, and that record is exactly the last commit the game confirmed or the one
// it had in flight.
//
// A child process starts the game as the program does and plays through pushed presses: the
// title's settings, the statistics screen, bets, marks, START, games run to their end at the
// fastest speed, now and then a change of speed, a departure during the draw, or a spell of
// spending the balance down to the low-credit grant. Before each press or frame that saves, it
// tells its parent what the commit is for (an intent); once the frame is over, it sends the 33
// saved values of its GameState (a confirmation). The parent adds the confirmed events up in its
// own tally, kills the child (during the start-up, at a random moment of play, or aimed at a
// commit), and checks the file: first what must hold on the file alone, then the whole record
// against the tally with and without the event in flight. The next child starts on what the
// file holds. The kills are shared among a few such chains run side by side, each on a save
// folder of its own.
// SURGE_KILLS and SURGE_KILL_SEED override the number of kills (200) and the seed.
#include "engine/Runtime.hpp"
#include "platform/Random.hpp"
#include "platform/os/PosixFileIo.hpp"
#include "play/Paytable.hpp"
#include "play/Round.hpp"
#include "playthrough/SdlLaunch.hpp"
#include "playthrough/Tally.hpp"
#include "screens/TitleButtons.hpp"
#include "state/GameState.hpp"
#include "state/SaveFile.hpp"
#include "support/TempFolder.hpp"

#include <algorithm>
#include <array>
#include <chrono>
#include <climits>
#include <cmath>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <gtest/gtest.h>
#include <initializer_list>
#include <iostream>
#include <optional>
#include <poll.h>
#include <random>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <type_traits>
#include <unistd.h>
#include <vector>

#ifdef __linux__
#include <sys/prctl.h>
#endif

namespace {

using playthrough::GameSeen;
using playthrough::Key;
using playthrough::kKeyCount;
using playthrough::Tally;
using Clock = std::chrono::steady_clock;

// ---------------------------------------------------------------------------------------------
// What the child reports.

enum class EventKind : std::uint32_t {
    Launched,   // the start-up is over; its commits are done
    Denom,      // the title's denomination button
    Theme,      // a theme button
    Music,      // the music button
    Speed,      // the speed button
    FirstStats, // the first visit to the statistics screen
    Start,      // START accepted, after the low-credit grant when `granted`
    Settled,    // a game evaluated
};

struct Event {
    EventKind kind = EventKind::Launched;
    int value = 0; // the setting chosen: cents, theme, music or speed
    int bet = 0;   // Start: credits
    int denom = 0; // Start: cents per credit
    bool granted = false;
    GameSeen game{}; // Settled
};

enum class Phase : std::uint32_t { Intent, Done };

struct Report {
    Phase phase = Phase::Intent;
    Event event{};
    std::array<double, kKeyCount> saved{}; // Done: the state's saved values, in file order
};
// One write() of a report reaches the pipe whole or not at all.
static_assert(std::is_trivially_copyable_v<Report> && sizeof(Report) <= PIPE_BUF);

const char* nameOf(EventKind kind) {
    switch (kind) {
    case EventKind::Launched:
        return "the start-up";
    case EventKind::Denom:
        return "a denomination";
    case EventKind::Theme:
        return "a theme";
    case EventKind::Music:
        return "the music";
    case EventKind::Speed:
        return "a speed";
    case EventKind::FirstStats:
        return "the first statistics visit";
    case EventKind::Start:
        return "a START";
    case EventKind::Settled:
        return "an evaluation";
    }
    return "?";
}

std::string describe(const Event& e) {
    std::string text = nameOf(e.kind);
    if (e.kind == EventKind::Start)
        text += " (bet " + std::to_string(e.bet) + " at " + std::to_string(e.denom) + " cents" +
                (e.granted ? ", after the grant)" : ")");
    if (e.kind == EventKind::Settled)
        text += " (" + std::to_string(e.game.hits) + " of " + std::to_string(e.game.spots) +
                ", bet " + std::to_string(e.game.bet) + " at " + std::to_string(e.game.denom) +
                " cents, paid " + std::to_string(e.game.paid) + ")";
    if (e.kind == EventKind::Denom || e.kind == EventKind::Theme || e.kind == EventKind::Music ||
        e.kind == EventKind::Speed)
        text += " (" + std::to_string(e.value) + ")";
    return text;
}

// The record after `e`, as the game's write point for it saves it.
void apply(Tally& tally, const Event& e) {
    switch (e.kind) {
    case EventKind::Launched:
        tally.programStarted();
        break;
    case EventKind::Denom:
        tally.denomChosen(e.value);
        break;
    case EventKind::Theme:
        tally.themeChosen(e.value);
        break;
    case EventKind::Music:
        tally.musicChosen(e.value);
        break;
    case EventKind::Speed:
        tally.speedChosen(e.value);
        break;
    case EventKind::FirstStats:
        tally.firstStatsVisit();
        break;
    case EventKind::Start:
        tally.gameStarted(e.bet, e.denom, e.granted);
        break;
    case EventKind::Settled:
        tally.gameSettled(e.game);
        break;
    }
}

// ---------------------------------------------------------------------------------------------
// The child: the game, and a player pressing through it.

// Exit codes of a child that stopped by itself.
constexpr int kChildStartFailed = 3;
constexpr int kChildLost = 4; // the game did not do what the player expected
constexpr int kChildPipeFailed = 5;
constexpr int kChildFolderInUse = 6; // a second copy found the save folder held, as it must

// Half the canvas's size: small, because the software renderer's cost grows with the window's
// pixels, and at half scale nearly every sprite rasterises to the size asked for, which the
// sprite cache needs to serve it on the next start.
constexpr int kWindowWidth = 512;
constexpr int kWindowHeight = 320;
// The frames of a game at speed 3: a ball every 12 frames, the closing tick, and a frame for
// each candidate drawn twice.
constexpr int kGameFrames = 21 * 12 + 60;

class ChildPlayer {
public:
    ChildPlayer(playthrough::SdlLaunch& launch, std::uint64_t seed, int reportFd)
        : launch_(launch), choices_(seed), reportFd_(reportFd), burning_(chance(15)) {}

    [[noreturn]] void run() {
        report(Phase::Done, Event{});
        for (;;) {
            titleVisit();
            enterGame();
            playVisit();
        }
    }

private:
    [[noreturn]] void lost(const std::string& what) {
        std::fprintf(stderr, "kill test child on %s: %s\n", screen().c_str(), what.c_str());
        _exit(kChildLost);
    }
    void expect(bool ok, const char* what) {
        if (!ok)
            lost(what);
    }

    void report(Phase phase, const Event& event) {
        Report r;
        r.phase = phase;
        r.event = event;
        for (std::size_t i = 0; i < kKeyCount; ++i)
            r.saved[i] = state::valueOf(s(), static_cast<state::SaveKey>(i));
        if (::write(reportFd_, &r, sizeof r) != static_cast<ssize_t>(sizeof r))
            _exit(kChildPipeFailed);
    }

    // Announces the commit `action` makes, does it, and confirms it once its frames are over.
    template <typename Action> void commit(const Event& event, Action action) {
        report(Phase::Intent, event);
        action();
        report(Phase::Done, event);
    }

    void step(int frames = 1) {
        for (int i = 0; i < frames; ++i)
            launch_.step();
        expect(!runtime().ended(), "the program ended unasked");
    }

    // A click on a point of `kind` that no other control covers, and the frame that takes it.
    // A press or the back key while a win counts up only finishes the count: the player lets it
    // run out.
    void waitOutWinCount() {
        for (bool counting = true; counting;) {
            counting = false;
            runtime().forEach(
                [&](engine::Entity& e) { counting = counting || e.takesEveryPress(); });
            if (counting)
                step();
        }
    }

    void press(const std::string& kind) {
        waitOutWinCount();
        engine::Entity* target = runtime().find(kind);
        if (target == nullptr)
            lost("no " + kind + " to press");
        const std::optional<engine::Box> box = target->box();
        expect(box.has_value(), "a control without a sprite");
        const auto alone = [&](double x, double y) {
            bool free = true;
            runtime().forEach([&](engine::Entity& other) {
                if (&other != target && other.handlesPresses())
                    if (const auto theirs = other.box(); theirs && theirs->contains(x, y))
                        free = false;
            });
            return free;
        };
        for (const double fy : {0.5, 0.3, 0.7})
            for (const double fx : {0.5, 0.3, 0.7}) {
                const double x = box->left + fx * (box->right - box->left);
                const double y = box->top + fy * (box->bottom - box->top);
                if (alone(x, y)) {
                    launch_.click(x, y);
                    step();
                    return;
                }
            }
        lost("every point of " + kind + " is covered");
    }

    void pressBack() {
        waitOutWinCount();
        launch_.pressBackKey(chance(50) ? playthrough::BackKey::Escape
                                        : playthrough::BackKey::Backspace);
        step();
    }

    // The prompt comes half a second into one start of the title; it is answered at once.
    void answerRatingPrompt() {
        if (runtime().exists("MessageBox2"))
            press(chance(50) ? "NoButton" : "YesButton");
    }

    void titleVisit() {
        expect(screen() == "GameStart", "expected the title");
        step(between(1, 3));
        answerRatingPrompt();
        while ((burning_ && s().denom != 50) || (!burning_ && chance(25))) {
            const int after = screens::DenomButton::next(static_cast<int>(s().denom));
            commit({EventKind::Denom, after}, [&] { press("De"); });
            expect(s().denom == after, "the denomination did not change");
            answerRatingPrompt();
        }
        answerRatingPrompt();
        if (chance(10)) {
            const int theme = s().theme == 1 ? 2 : 1;
            commit({EventKind::Theme, theme}, [&] { press(theme == 1 ? "Classic" : "Horror"); });
            expect(s().theme == theme, "the theme did not change");
        }
        answerRatingPrompt();
        if (chance(8)) {
            const int music = s().music == 1 ? 2 : 1;
            commit({EventKind::Music, music}, [&] { press("Music"); });
            expect(s().music == music, "the music did not switch");
        }
        answerRatingPrompt();
    }

    void enterGame() {
        if (s().firstlaunch == 0) {
            commit({EventKind::FirstStats}, [&] { press("Play"); });
            expect(runtime().exists("MessageBox") && s().firstlaunch == 1,
                   "no welcome on the first visit");
            press("MessageBox");
        } else {
            press("Play");
        }
        expect(screen() == "StatsRoom", "Play did not lead to the statistics");
        if (chance(15)) {
            // A look at the statistics only, then back to them.
            step(between(1, 20));
            if (chance(50))
                pressBack();
            else
                press("Return");
            expect(screen() == "GameStart", "the statistics did not lead back to the title");
            answerRatingPrompt();
            press("Play");
        }
        press("Go");
        expect(screen() == "ClassicRoom", "Go did not lead to the game screen");
        step();
    }

    void playVisit() {
        for (int games = between(1, 4); games > 0; --games) {
            chooseSpeed();
            placeBet();
            chooseMarks();
            const bool granted = startGame();
            if (burning_ && !granted)
                break; // leaves at once: the balance goes down by $5 a START
            if (chance(6)) {
                step(between(0, 21 * 12 - 2)); // the last ball is not drawn yet
                expect(s().ispicking == 1, "the draw ended early");
                break; // the bet stays charged and nothing is counted
            }
            finishGame();
        }
        if (chance(50))
            press("HomeButton");
        else
            pressBack();
        expect(screen() == "GameStart", "leaving the game screen did not lead to the title");
    }

    void chooseSpeed() {
        // Games finish at speed 3; now and then the speed goes round once.
        if (s().speedpick == 3 && !chance(8))
            return;
        do {
            const int after = s().speedpick >= 3 ? 1 : static_cast<int>(s().speedpick) + 1;
            commit({EventKind::Speed, after}, [&] { press("SpeedPick"); });
            expect(s().speedpick == after, "the speed did not change");
        } while (s().speedpick != 3);
    }

    void placeBet() {
        // After a game the first bet press starts the bet again from 1 and unlocks the board.
        if (burning_ || chance(25)) {
            press("BetMax");
        } else {
            for (int presses = between(1, 10); presses > 0; --presses)
                press("BetOne");
        }
        expect(s().bet >= 1 && s().bet <= 10, "no bet");
    }

    void chooseMarks() {
        if (s().numberspicked >= 2 && chance(50))
            return; // the same marks again
        press("Erase");
        std::vector<int> spots;
        for (int k = 1; k <= 80; ++k)
            spots.push_back(k);
        for (int wanted = between(2, 10); wanted > 0; --wanted) {
            const auto at =
                static_cast<std::size_t>(between(0, static_cast<int>(spots.size()) - 1));
            press("Normal" + std::to_string(spots[at]));
            spots.erase(spots.begin() + static_cast<std::ptrdiff_t>(at));
        }
        if (chance(15)) {
            press("QuickPick");
            for (int frame = 0; frame < 400 && launch_.game().round().quickPickPlacing(); ++frame)
                step();
        }
        expect(s().numberspicked >= 2 && s().numberspicked <= 10, "the marks did not take");
    }

    // Returns whether the low-credit grant came first.
    bool startGame() {
        Event start{EventKind::Start};
        start.bet = static_cast<int>(s().bet);
        start.denom = static_cast<int>(s().denom);
        start.granted = s().credit < 6;
        if (start.granted) {
            // The grant and the charge are saved together when the player has read the message.
            press("StartRoll");
            expect(runtime().messageShowing(), "no low-credit message");
            commit(start, [&] {
                const engine::Box ok = runtime().messageOkBox();
                launch_.click((ok.left + ok.right) / 2, (ok.top + ok.bottom) / 2);
                step();
            });
            expect(!runtime().messageShowing(), "OK did not close the message");
        } else {
            commit(start, [&] { press("StartRoll"); });
        }
        expect(s().ispicking == 1, "START did not start the game");
        if (start.granted)
            burning_ = false;
        return start.granted;
    }

    void finishGame() {
        // The frame between the closing tick and the evaluation holds the whole draw.
        for (int frame = 0; !(s().gameover == 1 && s().ispicking == 1); ++frame) {
            expect(frame < kGameFrames, "the draw never ended");
            step();
        }
        GameSeen seen;
        seen.bet = static_cast<int>(s().bet);
        seen.denom = static_cast<int>(s().denom);
        seen.spots = static_cast<int>(s().numberspicked);
        seen.hits = static_cast<int>(s().hit);
        seen.lastBallHit =
            s().last >= 1 && s().last <= 80 &&
            s().n[static_cast<std::size_t>(s().last)] == static_cast<double>(state::SpotState::Hit);
        seen.paid = play::wins(seen.spots, seen.hits)
                        ? seen.bet * play::pay(seen.spots, seen.hits) * (seen.lastBallHit ? 4 : 1)
                        : 0;
        Event settled{EventKind::Settled};
        settled.game = seen;
        commit(settled, [&] { step(); });
        expect(s().ispicking == 0, "the game was not evaluated");
    }

    bool chance(int percent) { return choices_.uniform(1, 100) <= percent; }
    int between(int low, int high) { return static_cast<int>(choices_.uniform(low, high)); }
    state::GameState& s() { return launch_.game().state(); }
    engine::Runtime& runtime() { return launch_.game().runtime(); }
    std::string screen() { return runtime().screenName(); }

    playthrough::SdlLaunch& launch_;
    platform::Random choices_;
    int reportFd_;
    // Spending the balance at 50 cents a credit until START grants more; the spell goes on
    // across kills, since the balance is saved.
    bool burning_;
};

[[noreturn]] void runChild(const playthrough::LaunchSetup& setup, std::uint64_t choices,
                           int reportFd) {
#ifdef __linux__
    prctl(PR_SET_PDEATHSIG, SIGKILL); // never outlive a test that stopped early
#endif
    try {
        playthrough::SdlLaunch launch(setup);
        ChildPlayer(launch, choices, reportFd).run();
    } catch (const playthrough::FolderInUse&) {
        _exit(kChildFolderInUse);
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "kill test child: %s\n", failure.what());
    }
    _exit(kChildStartFailed);
}

// ---------------------------------------------------------------------------------------------
// The parent: what the file may hold, and the kills.

std::uint64_t settingFromEnvironment(const char* name, std::uint64_t fallback) {
    const char* const text = std::getenv(name);
    return text != nullptr && *text != '\0' ? std::strtoull(text, nullptr, 10) : fallback;
}

std::string differences(const Tally& expected, const state::GameState& found) {
    std::string text;
    for (const playthrough::Mismatch& m : expected.compare(found))
        text += "\n  " + m.key + ": expected " + m.expected + ", found " + m.found;
    return text;
}

// A player before the first start: no file, every key reads 0.
Tally emptyRecord() {
    Tally tally;
    tally.denomChosen(0);
    tally.musicChosen(0);
    tally.themeChosen(0);
    tally.speedChosen(0);
    return tally;
}

// The records a start-up commits one after the other from `file`: each preference the game
// cannot use becomes 1 on its own commit, then the launch counter moves on once it has started.
// The first entry is `file` itself.
std::vector<Tally> startupCommits(const Tally& file) {
    std::vector<Tally> records{file};
    Tally t = file;
    const auto settle = [&](Key key, std::initializer_list<int> allowed, void (Tally::*set)(int)) {
        if (std::find(allowed.begin(), allowed.end(), t.get(key)) == allowed.end()) {
            (t.*set)(1);
            records.push_back(t);
        }
    };
    settle(Key::denom, {1, 5, 10, 25, 50}, &Tally::denomChosen);
    settle(Key::music, {1, 2}, &Tally::musicChosen);
    settle(Key::theme, {1, 2}, &Tally::themeChosen);
    settle(Key::speedpick, {1, 2, 3}, &Tally::speedChosen);
    if (t.get(Key::firstlaunch) > 0) {
        t.programStarted();
        records.push_back(t);
    }
    return records;
}

bool wholeCents(double dollars) {
    return std::abs(dollars * 100 - std::round(dollars * 100)) < 1e-6;
}
std::int64_t cents(double dollars) { return std::llround(dollars * 100); }

// What must hold on the loaded file alone, whatever the game was doing when it died; `games` are
// the evaluations confirmed before the kill. Empty when all holds.
std::string recordFaults(const state::GameState& f, std::int64_t games) {
    std::string faults;
    const auto fault = [&](bool ok, const std::string& what) {
        if (!ok)
            faults += "\n  " + what;
    };
    for (int i = 0; i < state::kSaveKeyCount; ++i) {
        const auto key = static_cast<state::SaveKey>(i);
        const double value = state::valueOf(f, key);
        fault(std::isfinite(value), std::string(state::nameOf(key)) + " is not finite");
    }
    for (const double money : {f.credit, f.overall, f.bonuscredits, f.bestwin, f.ball2, f.ball3,
                               f.ball4, f.ball5, f.ball6, f.ball7, f.ball8, f.ball9, f.ball10})
        fault(wholeCents(money), "a sum of money in parts of a cent: " + std::to_string(money));
    if (!faults.empty())
        return faults;
    fault(f.credit >= 0, "credit is " + std::to_string(f.credit));
    fault(f.bonus4 == f.bonuswins, "bonus4 " + std::to_string(f.bonus4) + " is not bonuswins " +
                                       std::to_string(f.bonuswins));
    std::int64_t byspots = 0;
    for (int spots = 2; spots <= 10; ++spots)
        byspots += cents(f.ballNet(spots));
    fault(cents(f.overall) == byspots, "overall " + std::to_string(f.overall) +
                                           " is not the sum of ball2..ball10, " +
                                           std::to_string(static_cast<double>(byspots) / 100));
    double tenSpotCounts = f.ball10h0;
    for (int hits = 4; hits <= 10; ++hits)
        tenSpotCounts += f.ball10Hits(hits);
    fault(f.ball10games >= tenSpotCounts, "ball10games " + std::to_string(f.ball10games) +
                                              " is below the 10-spot counts " +
                                              std::to_string(tenSpotCounts));
    const double played = f.wins + f.losses;
    fault(played == static_cast<double>(games) || played == static_cast<double>(games + 1),
          "wins + losses is " + std::to_string(played) + " after " + std::to_string(games) +
              " confirmed evaluations");
    return faults;
}

// One child's reports, read as they come.
class ReportReader {
public:
    ReportReader(int fd, std::vector<Tally> startup)
        : fd_(fd), startup_(std::move(startup)), confirmed_(startup_.back()) {}

    // Reads what has arrived, waiting up to `waitMs` for something when there is nothing.
    void pump(int waitMs = 0) {
        pollfd ready{fd_, POLLIN, 0};
        for (int timeout = waitMs; poll(&ready, 1, timeout) > 0; timeout = 0) {
            char buffer[8192];
            const ssize_t got = read(fd_, buffer, sizeof buffer);
            if (got <= 0) {
                closed_ = true;
                return;
            }
            pending_.append(buffer, static_cast<std::size_t>(got));
            while (pending_.size() >= sizeof(Report)) {
                Report r;
                std::memcpy(&r, pending_.data(), sizeof r);
                pending_.erase(0, sizeof r);
                take(r);
            }
        }
    }

    bool launched() const { return launched_; }
    bool closed() const { return closed_; }
    int intents() const { return intents_; }
    int evaluations() const { return evaluations_; } // announced
    int grants() const { return grants_; }           // STARTs confirmed after the low-credit grant
    bool inFlight() const { return inFlight_.has_value(); }
    std::optional<EventKind> inFlightKind() const {
        return inFlight_ ? std::optional(inFlight_->kind) : std::nullopt;
    }
    // The first report that broke the protocol or disagreed with the tally; empty when none.
    const std::string& fault() const { return fault_; }
    const Tally& confirmed() const { return confirmed_; }

    // Each record the file may hold now, with the event that made it (nothing: no new commit).
    std::vector<std::pair<Tally, std::optional<Event>>> candidates() const {
        std::vector<std::pair<Tally, std::optional<Event>>> records;
        if (!launched_) {
            for (const Tally& t : startup_)
                records.push_back({t, Event{}});
            records.front().second.reset();
            return records;
        }
        records.push_back({confirmed_, std::nullopt});
        if (inFlight_) {
            Tally next = confirmed_;
            apply(next, *inFlight_);
            records.push_back({next, inFlight_});
        }
        return records;
    }

private:
    void take(const Report& r) {
        if (!fault_.empty())
            return;
        if (!launched_) {
            if (r.phase != Phase::Done || r.event.kind != EventKind::Launched) {
                fault_ = "the first report is not the end of the start-up";
                return;
            }
            launched_ = true;
            check(r, "the state after the start-up");
            return;
        }
        if (r.phase == Phase::Intent) {
            if (inFlight_)
                fault_ = "two commits announced at once";
            inFlight_ = r.event;
            ++intents_;
            evaluations_ += r.event.kind == EventKind::Settled ? 1 : 0;
            return;
        }
        if (!inFlight_ || inFlight_->kind != r.event.kind) {
            fault_ = std::string("a confirmation of ") + nameOf(r.event.kind) + " unannounced";
            return;
        }
        apply(confirmed_, *inFlight_);
        grants_ += inFlight_->kind == EventKind::Start && inFlight_->granted ? 1 : 0;
        check(r, "the state after " + describe(*inFlight_));
        inFlight_.reset();
    }

    void check(const Report& r, const std::string& when) {
        state::GameState seen;
        for (std::size_t i = 0; i < kKeyCount; ++i)
            state::valueOf(seen, static_cast<state::SaveKey>(i)) = r.saved[i];
        const std::string found = differences(confirmed_, seen);
        if (!found.empty())
            fault_ = when + " is not the record the events add up to:" + found;
    }

    int fd_;
    std::vector<Tally> startup_;
    Tally confirmed_;
    std::optional<Event> inFlight_;
    bool launched_ = false;
    bool closed_ = false;
    int intents_ = 0;
    int evaluations_ = 0;
    int grants_ = 0;
    std::string pending_;
    std::string fault_;
};

// Kills and reaps a child when a check ends a chain early.
struct ChildGuard {
    pid_t pid = -1;
    ~ChildGuard() {
        if (pid > 0) {
            ::kill(pid, SIGKILL);
            waitpid(pid, nullptr, 0);
        }
    }
};

const char* nameOf(state::LoadSource source) {
    switch (source) {
    case state::LoadSource::MainFile:
        return "the main file";
    case state::LoadSource::BackupFile:
        return "the backup (the main file was damaged)";
    case state::LoadSource::NoFile:
        return "no file";
    case state::LoadSource::Damaged:
        return "nothing (damaged, no backup)";
    }
    return "?";
}

bool exists(const std::string& path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0;
}

// Where in the child's life the kill is meant to land.
enum class Aim {
    StartUp,  // before the start-up is confirmed, often before the game is up at all
    Anywhere, // a random moment of play
    Commit,   // a commit announced a few commits ahead: as it lands, or within its frame
};
constexpr std::size_t kAimCount = 3;
constexpr const char* kAimNames[kAimCount] = {"during start-up", "anywhere", "at a commit"};
constexpr std::size_t kEventKindCount = 8;

// How far random moments of play reach: the first frames, the title's settings, the statistics
// screen and the first START; the evaluations are reached by the kills aimed at commits.
constexpr int kAnywhereMaxMs = 250;
// A frame of the sanitized build, within which a commit is aimed at by the delay after its intent.
constexpr int kFrameMaxUs = 3000;
constexpr auto kPatience = std::chrono::seconds(30);
// The kills are shared among chains run side by side, each on its own save folder, since most
// of a kill's time is spent waiting on one child.
constexpr std::uint64_t kChains = 4;

// What a chain of kills counted, sent whole through a pipe.
struct Figures {
    std::uint64_t kills = 0;
    std::array<std::uint64_t, kAimCount> aims{};
    std::uint64_t midCommit = 0;     // savedata.ini.tmp was left: the kill landed inside a commit
    std::uint64_t inFlightFound = 0; // the file held a commit the child had not confirmed
    std::array<std::uint64_t, kEventKindCount> inFlightByKind{};
    std::uint64_t games = 0; // on the record at the end
    std::uint64_t grants = 0;
    std::uint64_t starts = 0;
    double startSeconds = 0;        // from the fork to the start-up's confirmation, summed
    std::uint64_t secondCopies = 0; // started while a game held the folder, and refused
};
static_assert(std::is_trivially_copyable_v<Figures>);

struct ChainFailure : std::runtime_error {
    using std::runtime_error::runtime_error;
};

void require(bool ok, const std::string& what) {
    if (!ok)
        throw ChainFailure(what);
}

// `kills` kills of a game playing on the save folder `saves`, which starts empty. Throws
// ChainFailure naming the kill and what the file held.
void runChain(const std::string& saves, std::uint64_t seed, std::uint64_t kills, Figures& figures) {
    const std::string main = saves + "/savedata.ini";
    playthrough::LaunchSetup setup{
        SURGE_KENO_ASSET_DIR, saves, 0, kWindowWidth, kWindowHeight, platform::PlatformKind::Linux};
    // As the program keeps it, beside the save file.
    setup.rasterCacheFolder = saves + "/sprite-cache";

    platform::Random timing(seed);
    Tally record = emptyRecord(); // what the file holds
    bool committed = false;       // the file exists
    for (std::uint64_t kill = 0; kill < kills; ++kill, ++figures.kills) {
        const std::string at = "kill " + std::to_string(kill) + " after " +
                               std::to_string(record.get(Key::wins) + record.get(Key::losses)) +
                               " games: ";
        const auto roll = timing.uniform(1, 100);
        // Each chain's first kill falls among a new player's first commits.
        const Aim aim = kill == 0    ? Aim::StartUp
                        : roll <= 12 ? Aim::StartUp
                        : roll <= 50 ? Aim::Anywhere
                                     : Aim::Commit;
        ++figures.aims[static_cast<std::size_t>(aim)];
        setup.seed = seed * 1000 + kill;

        int ends[2];
        require(pipe(ends) == 0, "no pipe");
        std::fflush(nullptr);
        ChildGuard child;
        const auto forked = Clock::now();
        child.pid = fork();
        require(child.pid >= 0, "no fork");
        if (child.pid == 0) {
            close(ends[0]);
            runChild(setup, seed ^ (kill * 0x9E3779B97F4A7C15ULL), ends[1]);
        }
        close(ends[1]);
        // The child's commits write under a temporary name of its own process.
        const std::string temporary = main + "." + std::to_string(child.pid) + ".tmp";
        ReportReader reports(ends[0], startupCommits(record));
        std::string missed; // what the child failed to report in time

        const auto waitFor = [&](auto done) {
            const auto deadline = Clock::now() + kPatience;
            while (!done() && !reports.closed() && reports.fault().empty() &&
                   Clock::now() < deadline)
                reports.pump(5);
            return done();
        };
        // Reads the reports meanwhile; the last two milliseconds are spun, for precision.
        const auto sleepUs = [&](std::int64_t us) {
            const auto until = Clock::now() + std::chrono::microseconds(us);
            for (auto now = Clock::now(); now < until; now = Clock::now())
                reports.pump(until - now > std::chrono::milliseconds(2) ? 1 : 0);
        };
        if (aim == Aim::StartUp && (kill == 0 || timing.uniform(0, 1) == 0)) {
            // At the start-up's own commits: once the temporary file shows, or a little after.
            while (!exists(temporary) && !reports.launched() && !reports.closed())
                reports.pump(0);
            sleepUs(timing.uniform(0, 2000));
        } else if (aim == Aim::StartUp) {
            const double typical = figures.starts > 0
                                       ? figures.startSeconds / static_cast<double>(figures.starts)
                                       : 0.05;
            sleepUs(timing.uniform(0, static_cast<std::int64_t>(typical * 1.2e6)));
        } else {
            if (!waitFor([&] { return reports.launched(); }))
                missed = "the child confirmed no start-up";
            figures.startSeconds += std::chrono::duration<double>(Clock::now() - forked).count();
            ++figures.starts;
            // Now and then a second copy of the game on the same folder, while the first plays:
            // it must find the folder held and leave without writing anything.
            if (missed.empty() && timing.uniform(1, 4) == 1) {
                std::fflush(nullptr);
                const pid_t second = fork();
                require(second >= 0, "no fork");
                if (second == 0)
                    runChild(setup, 0, -1);
                int secondStatus = 0;
                require(waitpid(second, &secondStatus, 0) == second, "the second copy was lost");
                require(WIFEXITED(secondStatus) && WEXITSTATUS(secondStatus) == kChildFolderInUse,
                        at + "a second copy on the same folder did not find it in use");
                require(!exists(main + "." + std::to_string(second) + ".tmp"),
                        at + "the second copy wrote");
                ++figures.secondCopies;
            }
            if (!missed.empty()) {
                // Killed at once; the checks below tell what became of the child.
            } else if (aim == Aim::Anywhere) {
                sleepUs(timing.uniform(0, kAnywhereMaxMs * 1000));
            } else {
                // A third of them at the next evaluation, the commit of most keys.
                const bool evaluation = timing.uniform(1, 3) == 1;
                const int target = reports.intents() + static_cast<int>(timing.uniform(1, 4));
                if (!waitFor([&] {
                        return evaluation ? reports.evaluations() > 0 : reports.intents() >= target;
                    }))
                    missed = "the child announced no commit";
                if (timing.uniform(0, 1) == 0) {
                    // As soon as the temporary file shows, or a little after.
                    while (!exists(temporary) && reports.inFlight() && !reports.closed())
                        reports.pump(0);
                    sleepUs(timing.uniform(0, 300));
                } else {
                    sleepUs(timing.uniform(0, kFrameMaxUs));
                }
            }
        }
        ::kill(child.pid, SIGKILL);
        int status = 0;
        require(waitpid(child.pid, &status, 0) == child.pid, "the child was lost");
        child.pid = -1;
        reports.pump(0);
        close(ends[0]);
        require(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL,
                at + "the child stopped by itself: " +
                    (WIFEXITED(status) ? "exit code " + std::to_string(WEXITSTATUS(status))
                                       : "signal " + std::to_string(WTERMSIG(status))) +
                    " (" + std::to_string(kChildStartFailed) + ": it did not start, " +
                    std::to_string(kChildLost) + ": the game went astray, " +
                    std::to_string(kChildPipeFailed) + ": the pipe failed)");
        require(reports.fault().empty(), at + reports.fault());
        require(missed.empty(), at + missed + " in " + std::to_string(kPatience.count()) + " s");

        figures.grants += static_cast<std::uint64_t>(reports.grants());
        if (exists(temporary))
            ++figures.midCommit;
        platform::os::PosixFileIo io;
        state::SaveFile file(io, saves);
        state::GameState found;
        const state::LoadSource source = file.loadAll(found);
        require(source == state::LoadSource::MainFile ||
                    (!committed && source == state::LoadSource::NoFile),
                at + "savedata.ini did not load as the main file but " + nameOf(source));
        committed = committed || source == state::LoadSource::MainFile;

        const std::int64_t games =
            reports.confirmed().get(Key::wins) + reports.confirmed().get(Key::losses);
        const std::string faults = recordFaults(found, games);
        require(faults.empty(), at + "the loaded record does not hold together:" + faults);

        std::string tried;
        bool matched = false;
        for (const auto& [candidate, made] : reports.candidates()) {
            const std::string diff = differences(candidate, found);
            if (diff.empty()) {
                matched = true;
                record = candidate;
                if (made) {
                    ++figures.inFlightFound;
                    ++figures.inFlightByKind[static_cast<std::size_t>(made->kind)];
                }
                break;
            }
            tried += "\n against the record " +
                     (made ? "after " + describe(*made) : std::string("confirmed last")) + ":" +
                     diff;
        }
        const std::optional<EventKind> flying = reports.inFlightKind();
        require(matched, at + "the file holds neither the last confirmed commit nor the one in " +
                             "flight (" + (flying ? nameOf(*flying) : "none") + ")" + tried);
    }
    figures.games = static_cast<std::uint64_t>(record.get(Key::wins) + record.get(Key::losses));
}

// Runs a chain in a process of its own and sends its figures, then its failure text, if any.
[[noreturn]] void runChainProcess(const std::string& saves, std::uint64_t seed, std::uint64_t kills,
                                  int resultFd) {
#ifdef __linux__
    prctl(PR_SET_PDEATHSIG, SIGKILL);
#endif
    Figures figures;
    std::string failure;
    try {
        runChain(saves, seed, kills, figures);
    } catch (const std::exception& e) {
        failure = e.what();
    }
    std::string bytes(reinterpret_cast<const char*>(&figures), sizeof figures);
    bytes += failure;
    for (std::size_t sent = 0; sent < bytes.size();) {
        const ssize_t put = ::write(resultFd, bytes.data() + sent, bytes.size() - sent);
        if (put <= 0)
            _exit(1);
        sent += static_cast<std::size_t>(put);
    }
    _exit(0);
}

std::string readAll(int fd) {
    std::string bytes;
    char buffer[4096];
    for (ssize_t got; (got = read(fd, buffer, sizeof buffer)) > 0;)
        bytes.append(buffer, static_cast<std::size_t>(got));
    return bytes;
}

TEST(KillTest, KilledAtRandomMomentsTheGameLeavesTheLastOrTheInFlightCommit) {
    const std::uint64_t seed = settingFromEnvironment("SURGE_KILL_SEED", std::random_device{}());
    const std::uint64_t kills = settingFromEnvironment("SURGE_KILLS", 200);
    SCOPED_TRACE("SURGE_KILL_SEED=" + std::to_string(seed));
    testing_support::TempFolder root;
    const auto began = Clock::now();

    struct Chain {
        pid_t pid = -1;
        int fd = -1;
    };
    // Ends the chains still running when a check stops the test early.
    struct Chains : std::vector<Chain> {
        ~Chains() {
            for (Chain& chain : *this)
                if (chain.pid > 0) {
                    ::kill(chain.pid, SIGKILL);
                    waitpid(chain.pid, nullptr, 0);
                }
        }
    } chains;
    for (std::uint64_t c = 0; c < kChains; ++c) {
        const std::uint64_t share = kills / kChains + (c < kills % kChains ? 1 : 0);
        if (share == 0)
            continue;
        const std::string saves = (root.path() / ("saves" + std::to_string(c))).string();
        std::filesystem::create_directory(saves);
        int ends[2];
        ASSERT_EQ(pipe(ends), 0);
        std::fflush(nullptr);
        std::cout.flush();
        const std::uint64_t chainSeed = seed + c * 0x632BE59BD9B4E019ULL;
        const pid_t pid = fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            close(ends[0]);
            runChainProcess(saves, chainSeed, share, ends[1]);
        }
        close(ends[1]);
        chains.push_back({pid, ends[0]});
    }

    Figures total;
    for (std::size_t c = 0; c < chains.size(); ++c) {
        const std::string bytes = readAll(chains[c].fd);
        close(chains[c].fd);
        int status = 0;
        waitpid(chains[c].pid, &status, 0);
        chains[c].pid = -1;
        ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0 && bytes.size() >= sizeof total)
            << "chain " << c << " ended without its figures";
        Figures figures;
        std::memcpy(&figures, bytes.data(), sizeof figures);
        EXPECT_EQ(bytes.substr(sizeof figures), "") << "chain " << c;
        total.kills += figures.kills;
        for (std::size_t a = 0; a < kAimCount; ++a)
            total.aims[a] += figures.aims[a];
        total.midCommit += figures.midCommit;
        total.inFlightFound += figures.inFlightFound;
        for (std::size_t k = 0; k < kEventKindCount; ++k)
            total.inFlightByKind[k] += figures.inFlightByKind[k];
        total.games += figures.games;
        total.grants += figures.grants;
        total.starts += figures.starts;
        total.startSeconds += figures.startSeconds;
        total.secondCopies += figures.secondCopies;
    }

    const double seconds = std::chrono::duration<double>(Clock::now() - began).count();
    std::cout << "[ figures  ] " << total.kills << " kills in " << chains.size() << " chains, "
              << seconds << " s (";
    for (std::size_t a = 0; a < kAimCount; ++a)
        std::cout << (a > 0 ? ", " : "") << total.aims[a] << " " << kAimNames[a];
    std::cout << "); " << total.midCommit << " mid-commit; " << total.inFlightFound
              << " found the unconfirmed commit (";
    for (std::size_t k = 0; k < kEventKindCount; ++k)
        std::cout << (k > 0 ? ", " : "") << total.inFlightByKind[k] << " "
                  << nameOf(static_cast<EventKind>(k));
    std::cout << "); " << total.games << " games on the records; " << total.grants
              << " low-credit grants; " << total.secondCopies << " second copies refused; start-up "
              << (total.starts > 0 ? total.startSeconds / static_cast<double>(total.starts) * 1000
                                   : 0.0)
              << " ms; seed " << seed << "\n";
    RecordProperty("kills", std::to_string(total.kills));
    RecordProperty("midCommit", std::to_string(total.midCommit));
    EXPECT_GE(total.midCommit * 10, total.kills)
        << "fewer than a tenth of the kills landed inside a commit: the run proves too little";
    EXPECT_GT(total.secondCopies, 0u) << "no second copy was started beside a game";
}

} // namespace

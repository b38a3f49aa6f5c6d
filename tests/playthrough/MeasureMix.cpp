// Records what the real SDL build sends to its sound device over minutes of play and prints
// whether the mix clipped. The game is played on SDL's disk audio driver, which writes the mix
// to a file as fast as a sound card would take it, so the frames are paced at 60 a second of
// real time and the sounds overlap as a player hears them: back-to-back games at the fastest
// draw with the Classic music on, START pressed a tenth of a second after each result, and
// every fourth game a Surge win (a jackpot and a plain win in turn) whose marks also catch the
// next game's first ball, so its Ding lands over the win's fanfare and the thunder.
//   surge-keno-measure-mix <asset folder> <recording file> [--seconds N] [--seed S]
//   surge-keno-measure-mix <asset folder> <recording file> --effects
// The second form plays each effect alone instead, each recorded beside the file named, and
// prints their figures beside the files' (SoundsAlone.hpp).
// Prints the figures of the recording; exits 0 when the play went as planned, 1 when it did not
// (the device was not the disk driver, or a game did not draw what was foreseen), 2 on bad
// arguments.
#include "engine/Runtime.hpp"
#include "platform/sdl/SdlAudio.hpp"
#include "play/Paytable.hpp"
#include "playthrough/MixFigures.hpp"
#include "playthrough/SdlLaunch.hpp"
#include "playthrough/SoundsAlone.hpp"
#include "state/GameState.hpp"
#include "support/DrawPrediction.hpp"
#include "support/TempFolder.hpp"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace playthrough {
namespace {

using Clock = std::chrono::steady_clock;

constexpr int kFramesPerSecond = 60;
// A quick player's hands: a press every tenth of a second, START a tenth after the result.
constexpr int kFramesPerPress = 6;
constexpr int kReactionFrames = 6;
// Small, because the software renderer draws every frame and must keep up with real time.
constexpr int kWindowWidth = 320;
constexpr int kWindowHeight = 200;
constexpr int kGamesPerCycle = 4;
// Twenty balls and the closing tick, at the fastest draw: no game is shorter.
constexpr long kShortestGameFrames = 21 * 12;

struct Failure : std::runtime_error {
    using std::runtime_error::runtime_error;
};

enum class Plan { Replay, SurgeJackpot, SurgeWin };

struct Played {
    int games = 0;
    int surgeJackpots = 0;
    int surgeWins = 0;
    int otherWins = 0;
    int losses = 0;
    int surgesFollowedByAHit = 0; // Surge wins whose next game's first ball hit: a Ding over them
    long lateFrames = 0;          // frames that began more than a frame behind the schedule
};

class Recorder {
public:
    Recorder(std::string assetDir, std::uint64_t seed, long frames)
        : assetDir_(std::move(assetDir)), seed_(seed), framesWanted_(frames),
          draws_(
              game_tests::predictDraws(seed, static_cast<int>(frames / kShortestGameFrames) + 2)) {}

    // Plays until the frames wanted have been shown; the recording is complete on return.
    Played play();
    platform::sdl::AudioSpec spec() const { return spec_; }

private:
    void step(int frames = 1);
    bool timeIsUp() const { return frames_ >= framesWanted_; }
    void press(const std::string& kind);
    void enterGame();
    void markExactly(const std::vector<int>& marks);
    void playGame(int index);
    std::vector<int> marksFor(Plan plan, const game_tests::PredictedDraw& draw,
                              const game_tests::PredictedDraw& next) const;
    const game_tests::PredictedDraw& drawOf(int game) const;

    state::GameState& s() { return launch_->game().state(); }
    engine::Runtime& runtime() { return launch_->game().runtime(); }
    void check(bool ok, const std::string& what) const {
        if (!ok)
            throw Failure("frame " + std::to_string(frames_) + ": " + what);
    }

    std::string assetDir_;
    std::uint64_t seed_;
    long framesWanted_;
    testing_support::TempFolder saves_;
    std::unique_ptr<SdlLaunch> launch_;
    platform::sdl::AudioSpec spec_;
    std::vector<game_tests::PredictedDraw> draws_; // of every game the time can hold
    std::vector<int> marks_;
    bool resultOnShow_ = false;
    bool followsASurge_ = false; // the game before was a Surge win
    long frames_ = 0;
    Clock::time_point nextFrame_;
    Played played_;
};

Played Recorder::play() {
    LaunchSetup setup{assetDir_, saves_.string(), seed_, kWindowWidth, kWindowHeight};
    setup.audioDriver = "disk";
    launch_ = std::make_unique<SdlLaunch>(setup);
    check(launch_->audioDriver() == "disk",
          "the sound went to the '" + launch_->audioDriver() + "' driver, not to the disk");
    spec_ = launch_->audio().spec();
    nextFrame_ = Clock::now();
    try {
        enterGame();
        for (int index = 0; !timeIsUp(); ++index)
            playGame(index);
    } catch (const Failure&) {
        launch_.reset();
        throw;
    }
    launch_.reset(); // closes the device, and with it the recording
    return played_;
}

void Recorder::step(int frames) {
    const auto period =
        std::chrono::duration_cast<Clock::duration>(std::chrono::seconds(1)) / kFramesPerSecond;
    for (int i = 0; i < frames && !timeIsUp(); ++i) {
        std::this_thread::sleep_until(nextFrame_);
        if (Clock::now() > nextFrame_ + period)
            ++played_.lateFrames;
        nextFrame_ += period;
        check(!runtime().ended(), "the program ended unasked");
        launch_->step();
        ++frames_;
    }
}

void Recorder::press(const std::string& kind) {
    engine::Entity* target = runtime().find(kind);
    check(target != nullptr, "no " + kind + " on " + runtime().screenName());
    const std::optional<engine::Box> box = target->box();
    check(box.has_value(), kind + " has no sprite to press");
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
                launch_->click(x, y);
                step(kFramesPerPress);
                return;
            }
        }
    check(false, "every point of " + kind + " is covered by another control");
}

void Recorder::enterGame() {
    step(kFramesPerSecond); // the title, with the music starting
    check(launch_->audio().isPlaying("BackgroundMusic1"), "the Classic music is not playing");
    press("Play");
    check(runtime().exists("MessageBox"), "no welcome box on the first visit");
    press("MessageBox");
    press("Go");
    check(runtime().screenName() == "ClassicRoom", "Go led to " + runtime().screenName());
    while (s().speedpick != 3)
        press("SpeedPick");
    press("BetOne");
    check(s().bet == 1, "BET ONE did not place a bet");
}

const game_tests::PredictedDraw& Recorder::drawOf(int game) const {
    check(game < static_cast<int>(draws_.size()), "more games than the time can hold");
    return draws_[static_cast<std::size_t>(game)];
}

// A Surge jackpot marks ten: the last ball, the first eight and the next game's first ball (nine
// hits at least). A Surge win marks five: the last ball, the first two and the next game's first
// ball (three or four hits, which pay without reaching a jackpot). Numbers neither game draws
// fill what is left.
std::vector<int> Recorder::marksFor(Plan plan, const game_tests::PredictedDraw& draw,
                                    const game_tests::PredictedDraw& next) const {
    const bool jackpot = plan == Plan::SurgeJackpot;
    const int spots = jackpot ? 10 : 5;
    std::vector<int> marks{draw.balls[19]};
    for (int i = 0; i < (jackpot ? 8 : 2); ++i)
        marks.push_back(draw.balls[static_cast<std::size_t>(i)]);
    const auto add = [&](int number) {
        if (static_cast<int>(marks.size()) < spots &&
            std::find(marks.begin(), marks.end(), number) == marks.end())
            marks.push_back(number);
    };
    add(next.balls[0]);
    for (int number = 1; number <= 80; ++number)
        if (!draw.drawn(number) && !next.drawn(number))
            add(number);
    return marks;
}

void Recorder::markExactly(const std::vector<int>& marks) {
    if (resultOnShow_) {
        press("BetOne"); // unlocks the board, at a bet of one
        resultOnShow_ = false;
    }
    if (!marks_.empty())
        press("Erase");
    for (const int k : marks)
        press("Normal" + std::to_string(k));
    marks_ = marks;
    check(timeIsUp() || s().numberspicked == static_cast<double>(marks.size()),
          "the marks did not all take");
}

void Recorder::playGame(int index) {
    const Plan plan = index % kGamesPerCycle != 0         ? Plan::Replay
                      : (index / kGamesPerCycle) % 2 == 0 ? Plan::SurgeJackpot
                                                          : Plan::SurgeWin;
    const game_tests::PredictedDraw& draw = drawOf(index);
    if (plan != Plan::Replay)
        markExactly(marksFor(plan, draw, drawOf(index + 1)));
    if (timeIsUp())
        return;
    press("StartRoll");
    check(s().ispicking == 1, "START did not start a game");
    std::vector<int> balls;
    while (s().ispicking == 1 && !timeIsUp()) {
        step();
        if (s().gameover == 1 && s().ispicking == 1 && balls.empty())
            for (std::size_t i = 1; i <= 20; ++i)
                balls.push_back(static_cast<int>(s().z[i]));
    }
    if (s().ispicking == 1)
        return; // the time ran out in the middle of the draw
    check(balls == std::vector<int>(draw.balls.begin(), draw.balls.end()),
          "game " + std::to_string(index + 1) + " did not draw the balls foreseen");
    resultOnShow_ = true;

    const bool won = s().paid > 0;
    const bool surge = won && s().egg1 == 4;
    ++played_.games;
    if (plan == Plan::SurgeJackpot) {
        check(surge && s().hit >= play::jackpotHits(10), "the planned Surge jackpot did not come");
        ++played_.surgeJackpots;
    } else if (plan == Plan::SurgeWin) {
        check(surge && s().hit < 5, "the planned Surge win did not come");
        ++played_.surgeWins;
    } else {
        ++(won ? played_.otherWins : played_.losses);
    }
    if (followsASurge_ && std::find(marks_.begin(), marks_.end(), balls[0]) != marks_.end())
        ++played_.surgesFollowedByAHit;
    followsASurge_ = surge;
    step(kReactionFrames);
}

int run(int argc, char* argv[]) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: surge-keno-measure-mix <asset folder> <recording file> "
                             "[--seconds N] [--seed S] [--effects]\n");
        return 2;
    }
    double seconds = 300;
    std::uint64_t seed = 7;
    bool effects = false;
    try {
        for (int i = 3; i < argc; ++i) {
            const std::string option = argv[i];
            if (option == "--effects")
                effects = true;
            else if (option == "--seconds" && i + 1 < argc)
                seconds = std::stod(argv[++i]);
            else if (option == "--seed" && i + 1 < argc)
                seed = std::stoull(argv[++i]);
            else
                throw std::invalid_argument(option);
        }
    } catch (const std::exception&) {
        std::fprintf(stderr, "surge-keno-measure-mix: --seconds and --seed take numbers, "
                             "--effects none\n");
        return 2;
    }
    const std::string recording = argv[2];
    unsetenv("SDL_DISKAUDIODELAY");
    if (effects) {
        const std::string folder = std::filesystem::path(recording).parent_path().string();
        return measureSoundsAlone(argv[1], folder.empty() ? "." : folder) ? 0 : 1;
    }
    // The disk driver writes where the environment says; the file is started afresh.
    setenv("SDL_DISKAUDIOFILE", recording.c_str(), 1);

    Recorder recorder(argv[1], seed, static_cast<long>(seconds * kFramesPerSecond));
    Played played;
    try {
        played = recorder.play();
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "surge-keno-measure-mix: %s\n", failure.what());
        return 1;
    }
    const platform::sdl::AudioSpec spec = recorder.spec();
    const bool floating = spec.format == platform::sdl::AudioSpec::Format::Float32;
    if (!floating && spec.format != platform::sdl::AudioSpec::Format::Int16) {
        std::fprintf(stderr, "surge-keno-measure-mix: the device took neither 16-bit nor float\n");
        return 1;
    }
    const auto samples =
        readRawRecording(recording, floating ? RawFormat::Float32 : RawFormat::Int16);
    if (!samples) {
        std::fprintf(stderr, "surge-keno-measure-mix: cannot read %s\n", recording.c_str());
        return 1;
    }
    const MixFigures figures = measureMix(*samples, spec.channels, spec.sampleRate);

    std::printf("seed %llu: %d games at speed 3 with the Classic music: %d Surge jackpots and %d "
                "Surge wins (%d of them followed by a game whose first ball hit), %d other wins, "
                "%d losses; %ld of %ld frames late\n",
                static_cast<unsigned long long>(seed), played.games, played.surgeJackpots,
                played.surgeWins, played.surgesFollowedByAHit, played.otherWins, played.losses,
                played.lateFrames, static_cast<long>(seconds * kFramesPerSecond));
    std::printf("recording: %s, %.1f s, %d Hz, %d channels, %s\n", recording.c_str(),
                figures.seconds, spec.sampleRate, spec.channels,
                floating ? "32-bit float (counted as a 16-bit device gets it)" : "16-bit");
    std::printf("samples at full scale:      %lld\n",
                static_cast<long long>(figures.fullScaleSamples));
    std::printf("peak:                       %.2f dBFS\n", figures.peakDbfs);
    std::printf("loudest 400 ms RMS:         %.2f dBFS (from %.1f s)\n", figures.loudestRmsDbfs,
                figures.loudestAtSeconds);
    std::printf("seconds with full scale:    %d\n", figures.secondsAtFullScale);
    std::printf("to listen: sox -t raw -r %d -e %s -b %d -c %d %s mix.wav\n", spec.sampleRate,
                floating ? "floating-point" : "signed-integer", floating ? 32 : 16, spec.channels,
                recording.c_str());
    return 0;
}

} // namespace
} // namespace playthrough

int main(int argc, char* argv[]) { return playthrough::run(argc, argv); }

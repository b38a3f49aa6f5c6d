// Random play across every screen and dialog, through many program starts on one save folder:
// after every frame the lifetime record, the board and the save file must still agree with each
// other, whatever was pressed.
//
// A frame is the unit of a completed event: every write point runs inside one handler of one
// frame, together with the change it saves (START charges and saves in the same handler, the
// evaluation settles and saves in the same timer), so at the end of each frame the file on disk
// must hold exactly the saved variables of GameState.
//
// SURGE_SOAK_FRAMES sets the number of frames (the default suite runs a short soak);
// SURGE_SOAK_SEED replays another seed. A failure names the seed and the frame.
#include "GameHost.hpp"
#include "platform/Canvas.hpp"
#include "play/GameScreen.hpp"
#include "play/Round.hpp"
#include "state/IniDocument.hpp"
#include "state/SaveFile.hpp"
#include "state/SaveSeal.hpp"

#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <gtest/gtest.h>
#include <iostream>
#include <iterator>
#include <map>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace game_tests {
namespace {

using state::SaveKey;

constexpr std::uint64_t kDefaultSeed = 14;
constexpr long kDefaultFrames = 12'000;

// The monkey's habits, per frame. It presses about four times a second, but mostly watches a
// draw it has started (a player who pressed that often during every draw would abandon nearly
// every game with HOME); the back key is rare, since on the title it ends the program.
constexpr int kPressOneIn = 15;
constexpr int kPressOneInWhileDrawing = 240;
constexpr int kBackOneIn = 300;
constexpr int kBackOneInWhileDrawing = 4000;
// The controls a player heading for a game presses most.
constexpr const char* kFavouredKinds[] = {"Play", "Go", "BetOne", "BetMax", "Normal", "StartRoll"};
constexpr int kFavouredWeight = 3;
// Between two runs the player sometimes edits the file: one start in two finds the fourth launch
// counted, so that this start shows the rating prompt, and one in two a balance under the $6
// that START tops up, so that the low-credit message comes soon.
constexpr int kPromptStartOneIn = 2;
constexpr int kLowBalanceStartOneIn = 2;

std::optional<long long> environmentNumber(const char* name) {
    const char* text = std::getenv(name);
    if (text == nullptr || *text == '\0')
        return std::nullopt;
    char* end = nullptr;
    const long long value = std::strtoll(text, &end, 0);
    if (*end != '\0')
        return std::nullopt;
    return value;
}

using SavedValues = std::array<double, state::kSaveKeyCount>;

SavedValues savedValuesOf(const state::GameState& s) {
    SavedValues values{};
    for (int i = 0; i < state::kSaveKeyCount; ++i)
        values[static_cast<std::size_t>(i)] = state::valueOf(s, static_cast<SaveKey>(i));
    return values;
}

std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The 33 values as a fresh start-up would read them from the file, without touching the folder
// (loadAll would also rewrite the backup).
SavedValues savedValuesOnDisk(const std::string& folder) {
    const state::IniDocument file(readFile(folder + "/" + std::string(state::kSaveFileName)));
    SavedValues values{};
    for (int i = 0; i < state::kSaveKeyCount; ++i) {
        const auto key = static_cast<SaveKey>(i);
        values[static_cast<std::size_t>(i)] =
            file.number(state::sectionOf(key), state::nameOf(key)).value_or(0.0);
    }
    return values;
}

bool sameBits(double a, double b) {
    return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
}

long long cents(double dollars) { return std::llround(dollars * 100); }

class Monkey {
public:
    explicit Monkey(std::uint64_t seed) : seed_(seed), dice_(seed) {}

    // Plays `frames` frames; a failure stops the run and is reported with the seed and frame.
    void run(long frames) {
        // A new player, who has only set the fastest draw by hand: more games fit in the run.
        std::ofstream(folder_.path() / std::string(state::kSaveFileName))
            << "[prefs]\nspeedpick=3\n";
        startProgram(false);
        for (frame_ = 0; frame_ < frames && !failed_; ++frame_) {
            if (game_->ended()) {
                restartProgram();
                continue;
            }
            playOneFrame();
            countWhatHappened();
            checkRecord();
        }
    }

    // How widely the run went, for the report and for the check that it went anywhere.
    std::map<std::string, long> coverage;
    long evaluated = 0; // games evaluated, counted by their result sounds

private:
    bool oneIn(int n) { return dice_.uniform(1, n) == 1; }
    double anywhere(double size) {
        return static_cast<double>(dice_.uniform(0, static_cast<std::int64_t>(size) - 1)) + 0.5;
    }

    void fail(const std::string& what) {
        failed_ = true;
        ADD_FAILURE() << "seed " << seed_ << ", frame " << frame_ << " (program start " << starts_
                      << ", screen " << game_->screen() << "): " << what;
    }

    void startProgram(bool promptDue) {
        game_ = std::make_unique<GameHost>(Seed{seed_ + static_cast<std::uint64_t>(starts_)},
                                           folder_.string());
        ++starts_;
        ++coverage["program starts"];
        soundsSeen_ = 0;
        game_->start();
        if (promptDue)
            ++coverage["starts due a rating prompt"];
        checkRecord();
    }

    // The program has ended (the back key on the title): the player starts it again, on the
    // file the last run left. Everything it saved must come back, the launch counted.
    void restartProgram() {
        SavedValues expected = savedValuesOf(game_->state());
        double& launches = expected[static_cast<std::size_t>(SaveKey::firstlaunch)];
        editedBeforeStart_ = false;
        const bool promptDue = launches > 0 && oneIn(kPromptStartOneIn);
        if (promptDue)
            editFile(SaveKey::firstlaunch, launches = 4);
        if (oneIn(kLowBalanceStartOneIn)) {
            const double balance = static_cast<double>(dice_.uniform(0, 599)) / 100;
            editFile(SaveKey::credit,
                     expected[static_cast<std::size_t>(SaveKey::credit)] = balance);
        }
        if (launches > 0)
            launches += 1;
        game_.reset();
        startProgram(promptDue);
        const SavedValues loaded = savedValuesOf(game_->state());
        for (int i = 0; i < state::kSaveKeyCount && !failed_; ++i)
            if (!sameBits(loaded[static_cast<std::size_t>(i)],
                          expected[static_cast<std::size_t>(i)]))
                fail("after the restart " + std::string(state::nameOf(static_cast<SaveKey>(i))) +
                     " is " + state::formatNumber(loaded[static_cast<std::size_t>(i)]) +
                     ", the last run left " +
                     state::formatNumber(expected[static_cast<std::size_t>(i)]));
    }

    // The player edits one value of savedata.ini between two runs.
    // A hand edit between two runs.
    void editFile(SaveKey key, double value) {
        editedBeforeStart_ = true;
        const std::string path = folder_.string() + "/" + std::string(state::kSaveFileName);
        const std::string bytes = readFile(path);
        const state::Inspection found = state::inspect(bytes);
        // A player edits the record between the game's first and last lines: a section the
        // game has not written yet goes above the seal, not after it, which would cut it off.
        const bool sealed = found.condition == state::FileCondition::Whole ||
                            found.condition == state::FileCondition::Edited;
        state::IniDocument file(sealed ? found.record : bytes);
        file.setNumber(state::sectionOf(key), state::nameOf(key), value);
        std::ofstream(path, std::ios::binary | std::ios::trunc)
            << (sealed ? state::sealed(file.text()) : file.text());
    }

    void playOneFrame() {
        const bool drawing = game_->state().ispicking == 1 && !game_->runtime().messageShowing();
        if (oneIn(drawing ? kBackOneInWhileDrawing : kBackOneIn)) {
            ++coverage["back keys"];
            game_->pressBack();
            return;
        }
        if (oneIn(drawing ? kPressOneInWhileDrawing : kPressOneIn)) {
            const auto [x, y] = pressPoint();
            ++coverage["presses"];
            game_->pressAt(x, y);
        }
        game_->step();
    }

    // Half the presses go to the middle of something that takes presses (the message box's OK
    // while it is up), half anywhere on the canvas.
    std::pair<double, double> pressPoint() {
        if (oneIn(2))
            return {anywhere(platform::kLogicalWidth), anywhere(platform::kLogicalHeight)};
        engine::Runtime& runtime = game_->runtime();
        if (runtime.messageShowing()) {
            const engine::Box ok = runtime.messageOkBox();
            return {(ok.left + ok.right) / 2, (ok.top + ok.bottom) / 2};
        }
        // A kind is picked first, then one of its entities, so that the eighty spots do not
        // crowd out the game screen's buttons; the ones that lead on to a game count thrice.
        std::map<std::string, std::vector<engine::Box>, std::less<>> byKind;
        runtime.forEach([&](engine::Entity& entity) {
            if (!entity.handlesPresses())
                return;
            if (const auto box = entity.box())
                byKind[std::string(entity.kind().base())].push_back(*box);
        });
        if (byKind.empty())
            return {anywhere(platform::kLogicalWidth), anywhere(platform::kLogicalHeight)};
        const auto weightOf = [](const std::string& kind) {
            for (const char* favoured : kFavouredKinds)
                if (kind == favoured)
                    return kFavouredWeight;
            return 1;
        };
        int total = 0;
        for (const auto& entry : byKind)
            total += weightOf(entry.first);
        auto kind = byKind.begin();
        for (auto pick = dice_.uniform(1, total); pick > weightOf(kind->first); ++kind)
            pick -= weightOf(kind->first);
        const std::vector<engine::Box>& boxes = kind->second;
        const engine::Box& box = boxes[static_cast<std::size_t>(
            dice_.uniform(0, static_cast<std::int64_t>(boxes.size()) - 1))];
        return {(box.left + box.right) / 2, (box.top + box.bottom) / 2};
    }

    void countWhatHappened() {
        // Asked for, not heard: the monkey may have switched the effects off.
        const std::vector<std::string>& played = game_->sounds().asked();
        for (; soundsSeen_ < played.size(); ++soundsSeen_) {
            const std::string& sound = played[soundsSeen_];
            if (sound == "Win" || sound == "WinJackpot" || sound == "Lose" || sound == "Ghostly") {
                ++evaluated;
                ++coverage["games evaluated"];
            }
        }
        ++coverage["frames on " + game_->screen()];
        engine::Runtime& runtime = game_->runtime();
        const auto seen = [&](const char* what, bool now, bool& before) {
            if (now && !before)
                ++coverage[what];
            before = now;
        };
        seen("games started", game_->state().ispicking == 1, drawingSeen_);
        seen("low-credit messages", runtime.messageShowing(), messageUp_);
        seen("welcome boxes", game_->exists("MessageBox"), welcomeUp_);
        seen("rating prompts", game_->exists("MessageBox2"), promptUp_);
    }

    void checkRecord() {
        // Healthy play on a healthy disk has nothing to report.
        for (const std::string& line : game_->logLines())
            // The player's own edit, which the game reads as it stands and says so.
            if (!(editedBeforeStart_ && line.find("was changed outside the game") != line.npos))
                return fail("the game logged: " + line);
        const state::GameState& s = game_->state();
        if (!(s.credit >= 0))
            return fail("credit is " + state::formatNumber(s.credit));
        if (s.bonus4 != s.bonuswins)
            return fail("bonus4 " + state::formatNumber(s.bonus4) + " but bonuswins " +
                        state::formatNumber(s.bonuswins));
        if (s.wins + s.losses != static_cast<double>(evaluated))
            return fail("wins + losses is " + state::formatNumber(s.wins + s.losses) + " after " +
                        std::to_string(evaluated) + " games evaluated");
        for (int i = 0; i < state::kSaveKeyCount; ++i)
            if (!std::isfinite(state::valueOf(s, static_cast<SaveKey>(i))))
                return fail(std::string(state::nameOf(static_cast<SaveKey>(i))) + " is not finite");
        double tenSpotCounted = s.ball10h0;
        for (int hits = 4; hits <= 10; ++hits)
            tenSpotCounted += s.ball10Hits(hits);
        if (s.ball10games < tenSpotCounted)
            return fail("ball10games is " + state::formatNumber(s.ball10games) + " but " +
                        state::formatNumber(tenSpotCounted) + " 10-spot games are counted by hits");
        long long byGame = 0;
        for (int spots = 2; spots <= 10; ++spots)
            byGame += cents(s.ballNet(spots));
        if (cents(s.overall) != byGame)
            return fail("overall is " + state::formatNumber(s.overall) +
                        " but ball2 to ball10 add up to " + std::to_string(byGame) + " cents");
        if (game_->screen() == play::kGameScreen)
            checkBoard();
        if (!failed_)
            checkFile();
    }

    // The spots marked are the spots counted, except while Quick Pick places its new spots one
    // a frame (it clears the board first and keeps the count it is placing).
    void checkBoard() {
        const state::GameState& s = game_->state();
        engine::Runtime& runtime = game_->runtime();
        if (runtime.count("Crown") > 1)
            return fail(std::to_string(runtime.count("Crown")) + " crowns");
        if (game_->round().quickPickPlacing())
            return;
        int marked = 0;
        for (int k = 1; k <= 80; ++k) {
            const double spot = s.n[static_cast<std::size_t>(k)];
            marked += spot == static_cast<double>(state::SpotState::Marked) ||
                              spot == static_cast<double>(state::SpotState::Hit)
                          ? 1
                          : 0;
        }
        if (s.numberspicked != marked)
            return fail("numberspicked is " + state::formatNumber(s.numberspicked) + " but " +
                        std::to_string(marked) + " spots are marked");
    }

    void checkFile() {
        const SavedValues inPlay = savedValuesOf(game_->state());
        const SavedValues onDisk = savedValuesOnDisk(folder_.string());
        for (int i = 0; i < state::kSaveKeyCount; ++i) {
            const auto at = static_cast<std::size_t>(i);
            if (!sameBits(inPlay[at], onDisk[at]))
                return fail(std::string(state::nameOf(static_cast<SaveKey>(i))) + " is " +
                            state::formatNumber(inPlay[at]) + " in play but " +
                            state::formatNumber(onDisk[at]) + " in savedata.ini");
        }
    }

    testing_support::TempFolder folder_;
    std::uint64_t seed_;
    platform::Random dice_;
    std::unique_ptr<GameHost> game_;
    long frame_ = 0;
    int starts_ = 0;
    std::size_t soundsSeen_ = 0;
    bool failed_ = false;
    bool editedBeforeStart_ = false; // the file was edited by hand before this program start
    bool messageUp_ = false;
    bool drawingSeen_ = false;
    bool welcomeUp_ = false;
    bool promptUp_ = false;
};

TEST(MonkeySoak, RandomPlayKeepsTheRecordTheBoardAndTheSaveFileInStep) {
    const auto seed = static_cast<std::uint64_t>(
        environmentNumber("SURGE_SOAK_SEED").value_or(static_cast<long long>(kDefaultSeed)));
    const long frames =
        static_cast<long>(environmentNumber("SURGE_SOAK_FRAMES").value_or(kDefaultFrames));
    Monkey monkey(seed);
    monkey.run(frames);

    std::ostringstream report;
    report << "seed " << seed << ", " << frames << " frames:";
    for (const auto& [what, count] : monkey.coverage)
        report << "\n  " << what << ": " << count;
    std::cout << report.str() << '\n';

    // The soak proves something only if it went everywhere: with the default length or more,
    // every screen and every dialog was reached and games were played to the end.
    if (frames < kDefaultFrames || ::testing::Test::HasFailure())
        return;
    for (const char* where : {"frames on GameStart", "frames on StatsRoom", "frames on HelpRoom",
                              "frames on ClassicRoom", "low-credit messages", "welcome boxes",
                              "rating prompts", "starts due a rating prompt", "back keys"})
        EXPECT_GT(monkey.coverage[where], 0) << where << "\n" << report.str();
    EXPECT_GE(monkey.evaluated, 3) << report.str();
}

} // namespace
} // namespace game_tests

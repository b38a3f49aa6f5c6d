// The whole game on the headless platform, with a temporary save folder and a seeded generator.
// Game tests drive it as a player would and read what a player would see and hear.
#pragma once

#include "app/Game.hpp"
#include "app/GameAssets.hpp"
#include "platform/headless/HeadlessAudio.hpp"
#include "platform/headless/HeadlessCanvas.hpp"
#include "platform/headless/HeadlessInput.hpp"
#include "platform/headless/HeadlessShell.hpp"
#include "platform/os/PosixFileIo.hpp"
#include "support/TempFolder.hpp"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace game_tests {

struct Seed {
    std::uint64_t value = 7;
};

class GameHost {
public:
    // A new player: an empty save folder of the host's own.
    explicit GameHost(Seed seed = {});
    // A new player on `assets` instead of the build's asset folder as it is (another links.txt).
    GameHost(Seed seed, app::LoadedAssets assets);
    // A program start on an existing save folder, as a restart would find it.
    GameHost(Seed seed, std::string saveFolder);
    // The same, with every file call going through `files` (which outlives the host), for a
    // disk that fails in ways a test arranges.
    GameHost(Seed seed, std::string saveFolder, platform::FileIo& files);
    // The game holds on to the host's parts.
    GameHost(const GameHost&) = delete;
    GameHost& operator=(const GameHost&) = delete;

    // Runs start-up and opens the title screen.
    void start();
    // Start-up, then straight onto the game screen with `credit` dollars.
    void startOnGameScreen(double credit = 100);
    void enterGameScreen();
    void pressSpot(int number);
    // Steps until the game that is running has been evaluated.
    bool finishGame(int maxFrames = 5000);

    // Presses the middle of the first entity of `kind`; the test fails if there is none. Like a
    // player who wants the control, it lets a win's count-up run out first: a press during the
    // count only finishes it (pressAt presses at once).
    void press(std::string_view kind);
    // The same, with the pointer kept down until release().
    void hold(std::string_view kind);
    void release() { input_.release(); }
    // A press at (x, y) kept down, and a frame stepped; then the held pointer moving to (x, y),
    // and a frame stepped.
    void holdAt(double x, double y);
    void dragTo(double x, double y);
    void usePointer(platform::Pointer pointer) { input_.usePointer(pointer); }
    // Steps until no win's count-up runs.
    void waitOutWinCount();
    void pressAt(double x, double y);
    void pressBack();
    // One key of the game's going down, and a frame stepped.
    void pressKey(platform::Key key);
    void dismissMessage();

    // The window the game is shown in takes this shape (a phone turned, a window resized): the
    // canvas that fits it is used from the next frame.
    void shapeWindow(double width, double height) { canvas_.setWindowSize(width, height); }
    void step(int frames = 1);
    // Steps until `done` holds, at most `maxFrames` frames; true when it held.
    bool stepUntil(const std::function<bool()>& done, int maxFrames);

    bool exists(std::string_view kind) const { return game_->runtime().exists(kind); }
    engine::Entity* find(std::string_view kind) const { return game_->runtime().find(kind); }
    state::GameState& state() { return game_->state(); }
    state::SettingsFile& settings() { return game_->settings(); }
    const play::Round& round() const { return game_->round(); }
    play::Round& round() { return game_->round(); }
    const state::History& history() const { return game_->history(); }
    play::Phase phase() const { return game_->round().phase(); }
    engine::Runtime& runtime() { return game_->runtime(); }
    bool ended() const { return game_->runtime().ended(); }
    std::string screen() const { return game_->runtime().screenName(); }

    const platform::HeadlessAudio& sounds() const { return audio_; }
    const platform::HeadlessCanvas& canvas() const { return canvas_; }
    platform::HeadlessShell& shell() { return shell_; }
    // The texts of the last drawn frame, in drawing order.
    std::vector<std::string> textsDrawn() const;
    bool drewText(std::string_view text) const;
    bool drewSprite(std::string_view sprite) const;
    const std::vector<platform::DrawCall>& lastFrame() const { return canvas_.lastFrame(); }

    std::string saveFolder() const { return saveFolder_; }
    // The record in savedata.ini: the file without the game's first line and its seal.
    std::string saveFileText() const;
    // The file as it is on disk, every byte.
    std::string rawSaveFileText() const;

    // The build's asset folder as the game loads it, read once per test program.
    static const app::LoadedAssets& buildAssets();

    // The lines the game wrote to its log, in order.
    const std::vector<std::string>& logLines() const { return log_; }
    // Whether a logged line contains `text`.
    bool logged(std::string_view text) const;

private:
    void makeGame(Seed seed, platform::FileIo& files);

    app::LoadedAssets assets_;
    std::unique_ptr<testing_support::TempFolder> ownFolder_;
    std::string saveFolder_;
    platform::HeadlessCanvas canvas_;
    platform::HeadlessAudio audio_;
    platform::HeadlessInput input_;
    platform::HeadlessShell shell_;
    platform::os::PosixFileIo files_;
    std::vector<std::string> log_;
    std::unique_ptr<app::Game> game_;
};

} // namespace game_tests

// Every screen and dialog worth a reference picture, each played from a fresh save folder on the
// real SDL canvas: what a player sees at that moment, in one theme.
#pragma once

#include "app/Game.hpp"
#include "platform/headless/HeadlessInput.hpp"

#include <functional>
#include <string>
#include <vector>

namespace visual_tests {

// Presses and frames for a scene's script, through the game's own input.
class SceneDriver {
public:
    SceneDriver(app::Game& game, platform::HeadlessInput& input) : game_(game), input_(input) {}

    void press(const std::string& kind);
    void pressSpot(int number);
    // A press at a point of the canvas in use, then a frame.
    void pressAt(double x, double y);
    void dismissMessage();
    void step(int frames = 1);
    // Steps until `done` holds, for at most `maxFrames` frames.
    void stepUntil(const std::function<bool()>& done, int maxFrames = 5000);
    app::Game& game() { return game_; }

private:
    void pressBox(double left, double top, double right, double bottom);

    app::Game& game_;
    platform::HeadlessInput& input_;
};

struct Scene {
    std::string name;     // the picture's file name without ".png"
    int theme = 1;        // 1 Classic, 2 Horror
    std::string saveFile; // savedata.ini lines besides the theme, in place before start-up
    std::function<void(SceneDriver&)> script;
    bool upright = false; // drawn on the upright canvas, in a window of its shape
};

std::vector<Scene> allScenes();

} // namespace visual_tests

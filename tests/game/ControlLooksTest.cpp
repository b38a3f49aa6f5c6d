// What every control shows: START's chase and disabled look, the greyed bet row, and the pressed
// frame a press shows when, and only when, the control accepts it. The sprites carry their full
// set of frames here, as the art lays them out; without a pressed frame a control shows none
// (PressLookTest).
#include "GameHost.hpp"
#include "engine/Runtime.hpp"
#include "play/Kinds.hpp"
#include "play/Round.hpp"
#include "screens/Kinds.hpp"

#include <functional>
#include <gtest/gtest.h>
#include <set>
#include <string>

namespace game_tests {
namespace {

// The build's assets with every button sprite at its full count of frames.
app::LoadedAssets withPressedFrames() {
    app::LoadedAssets assets = GameHost::buildAssets();
    const struct {
        const char* sprite;
        int frames;
    } full[] = {
        {"sErase", 3},     {"sQuickPick", 3}, {"sBetOne", 3},     {"sBetMax", 3},
        {"sStartRoll", 6}, {"sSpeedPick", 6}, {"sHomeButton", 2}, {"sOpenButtonLong", 2},
        {"sPlay", 5},      {"sGo", 5},        {"sDe1", 2},        {"sDe5", 2},
        {"sClassic", 4},   {"sHorror", 4},    {"sMusic", 4},      {"sInfo", 2},
        {"sWebsite", 2},   {"sReturn", 2},
    };
    for (const auto& [sprite, frames] : full) {
        platform::SpriteInfo info = *assets.sprites.find(sprite);
        info.frames = frames;
        assets.sprites.add(info);
    }
    return assets;
}

struct Drawn {
    std::string sprite;
    double x = 0, y = 0;
};

// The frame the last frame drew at `control`'s place, -1 if none. The place, not the sprite: the
// denomination button turns into the next one's as it takes the press.
int frameDrawn(const GameHost& game, const Drawn& control) {
    for (const platform::DrawCall& call : game.lastFrame())
        if (call.type == platform::DrawCall::Type::Sprite && call.x == control.x &&
            call.y == control.y && !call.name.starts_with("bg"))
            return call.frame;
    return -1;
}

Drawn placeOf(const GameHost& game, const char* kind) {
    const engine::Entity* entity = game.find(kind);
    if (entity == nullptr)
        return {};
    return {std::string(entity->sprite()), entity->x(), entity->y()};
}

void onBoardReady(GameHost& game) {
    game.startOnGameScreen();
    game.press(play::kind::kBetOne);
    game.pressSpot(1);
    game.pressSpot(2);
}

void drawing(GameHost& game) {
    onBoardReady(game);
    game.press(play::kind::kStartRoll);
    game.step(engine::Runtime::kPressLookFrames);
}

// Ten marks replaced one a frame: the placing runs for ten frames.
void quickPicking(GameHost& game) {
    onBoardReady(game);
    for (int k = 3; k <= 10; ++k)
        game.pressSpot(k);
    game.press(play::kind::kQuickPick);
}

void onGameScreen(GameHost& game) { game.startOnGameScreen(); }
void onTitle(GameHost& game) { game.start(); }
void onStats(GameHost& game) {
    game.start();
    game.press(screens::kind::kPlay);
    game.step();
    if (game.exists(screens::kind::kMessageBox))
        game.press(screens::kind::kMessageBox); // the welcome box
}

constexpr int kGone = -1; // the press left the screen

TEST(ControlLooks, EachControlShowsItsPressedFrameOnlyForAPressItAccepts) {
    const struct {
        const char* what;
        std::function<void(GameHost&)> arrange;
        const char* control;
        int before;  // the frame shown before the press
        int pressed; // the frame in the press's frame
        int after;   // once the press look is over
    } cases[] = {
        {"START with a bet and two marks", onBoardReady, play::kind::kStartRoll, -2, 5, 4},
        {"START before a bet: refused", onGameScreen, play::kind::kStartRoll, 4, 4, 4},
        {"START during a draw: refused", drawing, play::kind::kStartRoll, 4, 4, 4},
        {"ERASE with marks", onBoardReady, play::kind::kErase, 0, 2, 1},
        {"ERASE during a draw: refused", drawing, play::kind::kErase, 1, 1, 1},
        {"QUICK PICK with two marks, placed by then", onBoardReady, play::kind::kQuickPick, 0, 2,
         0},
        {"BET ONE", onGameScreen, play::kind::kBetOne, 0, 2, 0},
        {"BET MAX, which greys it", onGameScreen, play::kind::kBetMax, 0, 2, 1},
        {"BET ONE during a draw: refused", drawing, play::kind::kBetOne, 1, 1, 1},
        {"SPEED 1 to 2", onGameScreen, play::kind::kSpeedPick, 0, 4, 1},
        {"SPEED during a Quick Pick: refused", quickPicking, play::kind::kSpeedPick, 0, 0, 0},
        {"CREDIT", onGameScreen, play::kind::kOpenButtonLong, 0, 1, 0},
        {"CREDIT during a draw: refused", drawing, play::kind::kOpenButtonLong, 0, 0, 0},
        {"HOME", onGameScreen, play::kind::kHomeButton, 0, 1, kGone},
        {"PLAY", onTitle, screens::kind::kPlay, -2, 4, kGone},
        {"the denomination, 1 to 5", onTitle, "De1", 0, 1, 0}, // De5 takes its place
        {"the theme not chosen", onTitle, "Horror", 0, 3, 1},
        {"the theme chosen: refused", onTitle, "Classic", 1, 1, 1},
        {"music off", onTitle, screens::kind::kMusic, 0, 3, 1},
        {"WEB", onTitle, screens::kind::kWebsite, 0, 1, 0},
        {"INFO", onTitle, screens::kind::kInfo, 0, 1, kGone},
        {"GO", onStats, screens::kind::kGo, -2, 4, kGone},
        {"BACK", onStats, screens::kind::kReturn, 0, 1, kGone},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        GameHost game(Seed{}, withPressedFrames());
        c.arrange(game);
        const Drawn control = placeOf(game, c.control);
        ASSERT_FALSE(control.sprite.empty()) << "no " << c.control;
        game.step();
        const int before = frameDrawn(game, control);
        if (c.before == -2) // an animated chase over its looks
            EXPECT_TRUE(before >= 0 && before <= 3) << before;
        else
            EXPECT_EQ(before, c.before);
        const std::size_t soundsBefore = game.sounds().played().size();
        game.press(c.control);
        EXPECT_EQ(frameDrawn(game, control), c.pressed);
        // A refused press is silent too; an accepted one plays its sound.
        EXPECT_EQ(game.sounds().played().size() > soundsBefore, c.pressed != c.before);
        game.step(engine::Runtime::kPressLookFrames);
        if (c.after != kGone) {
            EXPECT_EQ(frameDrawn(game, control), c.after);
        }
    }
}

TEST(ControlLooks, StartChasesWhileAGameCanStartAndIsDisabledOtherwise) {
    const struct {
        const char* what;
        std::function<void(GameHost&)> arrange;
        int frames; // the chase turns once in 80 frames
        std::set<int> shown;
    } cases[] = {
        {"no bet", onGameScreen, 90, {4}},
        {"a bet and one mark",
         [](GameHost& game) {
             game.startOnGameScreen();
             game.press(play::kind::kBetOne);
             game.pressSpot(1);
         },
         90,
         {4}},
        {"a Quick Pick placing", quickPicking, 6, {4}},
        {"a draw running", drawing, 90, {4}},
        {"a bet and two marks", onBoardReady, 90, {0, 1, 2, 3}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        GameHost game(Seed{}, withPressedFrames());
        c.arrange(game);
        const Drawn start = placeOf(game, play::kind::kStartRoll);
        std::set<int> shown;
        const bool drawingAtFirst = game.phase() == play::Phase::Drawing;
        for (int frame = 0; frame < c.frames; ++frame) {
            game.step();
            shown.insert(frameDrawn(game, start));
        }
        EXPECT_EQ(shown, c.shown);
        // The state held all along.
        EXPECT_EQ(game.phase() == play::Phase::Drawing, drawingAtFirst);
    }
}

TEST(ControlLooks, AHeldPressShowsUntilLetGo) {
    GameHost game(Seed{}, withPressedFrames());
    onBoardReady(game);
    const Drawn start = placeOf(game, play::kind::kStartRoll);
    game.hold(play::kind::kStartRoll);
    for (int frame = 0; frame < 30; ++frame) {
        EXPECT_EQ(frameDrawn(game, start), 5) << frame;
        game.step();
    }
    game.release();
    game.step();
    EXPECT_EQ(frameDrawn(game, start), 4); // the draw it started is running
}

} // namespace
} // namespace game_tests

#include "presentation/Tube.hpp"

#include "assets/AssetNames.hpp"
#include "engine/Runtime.hpp"
#include "platform/Canvas.hpp"
#include "presentation/GameScreenLayout.hpp"
#include "presentation/Kinds.hpp"
#include "state/GameState.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace presentation {
namespace {

constexpr platform::Color kBallNumber{0x1B, 0x15, 0x30, 0xFF};
constexpr double kBallNumberCentreX = 22;
constexpr double kBallNumberTop = 8.5;
constexpr double kBigNumberCentreX = 45;
constexpr double kBigNumberTop = 26;
constexpr double kBigBallRadius = 45;

// The 19th ball is the last that falls; the 20th is the big ball.
constexpr int kLastFallingBall = 19;

// Balls are coloured by decade: 1..10 take the first colour, 71..80 the last.
int colourFrame(int number) { return (number - 1) / 10; }

} // namespace

FallingBall::FallingBall(int number)
    : engine::Entity(engine::Kind(kind::kBs, number)), number_(number),
      label_(std::to_string(number)) {
    setSprite(assets::sprite::sBall);
    setAnimationSpeed(0);
    setFrame(colourFrame(number));
}

void FallingBall::onCreate() {
    setMotion(0, kFallPerFrame);
    watchOverlap(kind::kFalseTop);
}

void FallingBall::onOverlap(engine::Entity&) {
    double& landed = state().hitball[static_cast<std::size_t>(number_)];
    if (landed != 0)
        return;      // a ball that goes on touching the stack top was counted when it landed
    setMotion(0, 0); // it rests where it touched, not moved back onto the surface
    landed = 1;
    state().falldown += 1;
}

void FallingBall::onDraw(platform::Canvas& canvas) {
    engine::Entity::onDraw(canvas);
    canvas.drawText(label_, platform::FontRole::Standard, kBallNumber, platform::Align::Centre,
                    x() + kBallNumberCentreX, y() + kBallNumberTop);
}

BigBall::BigBall(int number)
    : engine::Entity(engine::Kind(kind::kBB, number)), label_(std::to_string(number)) {
    setSprite(assets::sprite::sBigBall);
    setAnimationSpeed(0);
    setFrame(colourFrame(number));
}

double BigBall::scale() const {
    if (age_ >= kPopFrames)
        return 1;
    const double t = age_ / static_cast<double>(kPopFrames);
    return 1 + 0.35 * (1 - t) * std::cos(std::numbers::pi * 1.5 * t);
}

void BigBall::onDraw(platform::Canvas& canvas) {
    const double centreX = x() + kBigBallRadius;
    const double centreY = y() + kBigBallRadius;
    if (age_ < kLightFrames) {
        const double light = 1 - age_ / static_cast<double>(kLightFrames);
        canvas.drawSprite(assets::sprite::sWinBurst, 0, centreX, centreY,
                          {0.9 * light, 0.35 + 0.25 * (1 - light)});
    }
    const double size = scale();
    canvas.drawSprite(sprite(), static_cast<int>(frame()), centreX - kBigBallRadius * size,
                      centreY - kBigBallRadius * size, {1.0, size});
    canvas.drawText(label_, platform::FontRole::Large, kBallNumber, platform::Align::Centre,
                    x() + kBigNumberCentreX, y() + kBigNumberTop);
}

StackTop::StackTop() : engine::Entity(engine::Kind(kind::kFalseTop)) {
    setSprite(assets::sprite::sFalseTop);
    setAnimationSpeed(0);
}

void StackTop::onUpdate() {
    // Runs before the frame's overlap tests, so the surface rises on the frame after the
    // landing that completed a row.
    const double landed = state().falldown;
    const bool rowComplete = landed >= 2 && landed <= 18 && static_cast<int>(landed) % 2 == 0 &&
                             landed == static_cast<int>(landed);
    if (rowComplete)
        setPosition(kStackTopRest.x, kStackTopRest.y - kRowHeight / 2 * landed);
}

void placeBall(engine::Runtime& runtime, int number, int ordinal, double leftside) {
    if (ordinal == 19)
        runtime.create(engine::Kind(kind::kBs, number), kMiddleX, kBallEntryY);
    else if (ordinal == 20)
        runtime.create(engine::Kind(kind::kBB, number), kBigBall.x, kBigBall.y);
    else
        runtime.create(engine::Kind(kind::kBs, number),
                       leftside == 1 ? kLeftColumnX : kRightColumnX, kBallEntryY);
}

void settleTube(engine::Runtime& runtime) {
    state::GameState& s = runtime.services().state;
    int landed = 0;
    for (int ordinal = 1; ordinal <= kLastFallingBall; ++ordinal) {
        const double number = s.z[static_cast<std::size_t>(ordinal)];
        if (number < 1 || number > 80)
            break;
        engine::Entity* ball =
            runtime.find(std::string(kind::kBs) + std::to_string(static_cast<int>(number)));
        if (ball == nullptr)
            break;
        const std::optional<engine::Box> box = ball->box();
        const double height = box ? box->bottom - box->top : 0;
        // Two balls to a row; a ball stops on the first step of its fall that reaches the top
        // of the row under it.
        const double surface = kStackTopRest.y - kRowHeight * ((ordinal - 1) / 2);
        const double steps = std::floor((surface - height - kBallEntryY) / kFallPerFrame) + 1;
        ball->setPosition(ball->x(), kBallEntryY + steps * kFallPerFrame);
        ball->setMotion(0, 0);
        s.hitball[static_cast<std::size_t>(number)] = 1;
        ++landed;
    }
    s.falldown = landed;
    const int rowsComplete = std::min(landed, kLastFallingBall - 1) / 2;
    if (engine::Entity* top = runtime.find(kind::kFalseTop))
        top->setPosition(kStackTopRest.x, kStackTopRest.y - kRowHeight * rowsComplete);
}

void emptyTube(engine::Runtime& runtime) {
    runtime.destroyAll(kind::kBs);
    resetTube(runtime.services().state);
    if (engine::Entity* top = runtime.find(kind::kFalseTop))
        top->setPosition(kStackTopRest.x, kStackTopRest.y);
}

void resetTube(state::GameState& state) {
    state.hitball.fill(0);
    state.falldown = 0;
}

void removeBigBall(engine::Runtime& runtime) { runtime.destroyAll(kind::kBB); }

} // namespace presentation

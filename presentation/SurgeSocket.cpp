/*
 * Draws the empty place of the twentieth ball and lights it up as the draw goes on. The light is
 * worked out afresh from the game state at each drawing, and one value drives both the glow
 * sprite's opacity and the colour of the lettering. The entity's own age serves the breathing
 * alone.
 */
#include "presentation/SurgeSocket.hpp"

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

constexpr double kIdleGlow = 0.12;
constexpr double kTextCentreX = 45;
constexpr double kFirstLineTop = 18;
constexpr double kSecondLineTop = 46;
constexpr platform::Color kDimInk{0x9F, 0xC4, 0xE8, 0xFF};
constexpr platform::Color kLitInk{0xFF, 0xFF, 0xFF, 0xFF};
constexpr platform::Color kInkShadow{0x05, 0x08, 0x1A, 0xFF};

// Blends each channel by `t`, which must stay within 0..1 or the result may not fit a byte. At
// 0.12 a red of 159 going to 255 becomes 170.52, rounded to 171. The result is opaque whatever the
// inputs' alpha.
platform::Color mix(platform::Color from, platform::Color to, double t) {
    const auto channel = [t](std::uint8_t a, std::uint8_t b) {
        return static_cast<std::uint8_t>(std::lround(a + (b - a) * t));
    };
    return {channel(from.r, to.r), channel(from.g, to.g), channel(from.b, to.b), 0xFF};
}

} // namespace

SurgeSocket::SurgeSocket() : engine::Entity(engine::Kind(kind::kSurgeSocket)) {
    setSprite(assets::sprite::sSurgeSocket);
    setAnimationSpeed(0);
    setDepth(kDepth);
}

void SurgeSocket::onUpdate() { ++age_; }

void SurgeSocket::onReorient() {
    const Point at = showLayout(runtime().orientation()).bigBall;
    setPosition(at.x, at.y);
}

double SurgeSocket::glow() const {
    const state::GameState& s = state();
    if (s.ispicking != 1)
        return kIdleGlow;
    const double drawn = std::clamp(s.marked, 0.0, 19.0);
    // Squared, so that the light gathers late in the draw: about 0.36 at 10 balls, 1 at 19.
    const double lit = kIdleGlow + (1 - kIdleGlow) * (drawn / 19) * (drawn / 19);
    if (drawn < 19)
        return lit;
    // One breath takes 60 updates and swings between 0.6 and 1 of the light.
    return lit * (0.8 + 0.2 * std::cos(2 * std::numbers::pi * age_ / 60.0));
}

void SurgeSocket::onDraw(platform::Canvas& canvas) {
    if (runtime().exists(kind::kBB))
        return; // the ball sits in it
    engine::Entity::onDraw(canvas);
    const double lit = glow();
    canvas.drawSprite(assets::sprite::sSurgeSocketGlow, 0, x(), y(), {lit, 1.0});
    const platform::Color ink = mix(kDimInk, kLitInk, lit);
    for (const auto& [text, top] : {std::pair{"SURGE", kFirstLineTop}, {"BALL", kSecondLineTop}}) {
        // The shadow goes first, one pixel right and down, so the ink lies over it.
        canvas.drawText(text, platform::FontRole::SmallBanner, kInkShadow, platform::Align::Centre,
                        x() + kTextCentreX + 1, y() + top + 1);
        canvas.drawText(text, platform::FontRole::SmallBanner, ink, platform::Align::Centre,
                        x() + kTextCentreX, y() + top);
    }
}

void placeSurgeSocket(engine::Runtime& runtime) {
    // A second call leaves the socket already there alone, its age included.
    if (!runtime.exists(kind::kSurgeSocket))
        runtime.create(kind::kSurgeSocket, showLayout(runtime.orientation()).bigBall.x,
                       showLayout(runtime.orientation()).bigBall.y);
}

} // namespace presentation

/*
 * Moves the drawn balls into the tube and keeps the state's count of them. placeBall creates the
 * 20th ball at its own place and any other at its lane's entry, from where it goes a fixed step a
 * frame until it overlaps the stack top. The landing sets that number's `hitball` and adds to
 * `falldown`, from which the stack top works out its next place. settleTube reaches the same end
 * at once by arithmetic, so restingWay has to agree with the stepwise motion.
 */
#include "presentation/Tube.hpp"

#include "assets/AssetNames.hpp"
#include "engine/Runtime.hpp"
#include "platform/Canvas.hpp"
#include "platform/SpriteManifest.hpp"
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

platform::Orientation otherThan(platform::Orientation orientation) {
    return orientation == platform::Orientation::Upright ? platform::Orientation::Landscape
                                                         : platform::Orientation::Upright;
}

Point entryOf(const TubeLayout& tube, FallingBall::Lane lane) {
    switch (lane) {
    case FallingBall::Lane::Right:
        return tube.rightLane;
    case FallingBall::Lane::Middle:
        return tube.middleLane;
    default:
        return tube.leftLane;
    }
}

std::string_view stackSprite(platform::Orientation orientation) {
    return orientation == platform::Orientation::Upright ? assets::sprite::sFalseTopUpright
                                                         : assets::sprite::sFalseTop;
}

// Rows of two balls complete after `landed` landings: the 19th ball lands on the ninth.
int rowsComplete(double landed) {
    // Capping at 18 before the integer division keeps the 19th ball from counting towards a tenth
    // row: 17 gives 8, 18 and 19 both give 9.
    return std::min(static_cast<int>(landed), kLastFallingBall - 1) / 2;
}

// With two rows complete the landscape surface stands at (760, 460), the upright one at (106,
// 150).
Point stackTopAt(const TubeLayout& tube, int rows) {
    return {tube.stackRest.x + tube.rowStep.x * rows, tube.stackRest.y + tube.rowStep.y * rows};
}

// The pixels a ball of `ballSize` entering at `entry` goes before it would touch the stack top
// standing at `stack` (of `stackSize`): it comes to rest on the first step that passes them.
double wayToStack(const TubeLayout& tube, Point entry, platform::CanvasSize ballSize, Point stack,
                  const platform::SpriteInfo& stackSprite) {
    // `fall` lies along one axis, and its sign picks the edges that meet: the ball's leading edge
    // and the stack top's edge facing it. In an empty landscape tube a ball 44 pixels high would
    // have 540 - 44 = 496 pixels to go.
    if (tube.fall.y > 0)
        return stack.y - (entry.y + ballSize.height);
    if (tube.fall.y < 0)
        return entry.y - (stack.y + stackSprite.height);
    if (tube.fall.x > 0)
        return stack.x - (entry.x + ballSize.width);
    return entry.x - (stack.x + stackSprite.width);
}

// How far along its way the ball of draw place `ordinal` comes to rest, in whole steps.
double restingWay(engine::Runtime& runtime, platform::Orientation orientation, Point entry,
                  platform::CanvasSize ballSize, int ordinal) {
    const TubeLayout& tube = tubeLayout(orientation);
    const platform::SpriteInfo* stack = runtime.services().sprites.find(stackSprite(orientation));
    // Without the sprite's size there is no surface to measure to, so the ball is given no way at
    // all and stays at its entry.
    if (stack == nullptr)
        return 0;
    // Balls 1 and 2 meet the surface at row 0, balls 3 and 4 at row 1, and the 19th at row 9.
    const double way =
        wayToStack(tube, entry, ballSize, stackTopAt(tube, (ordinal - 1) / 2), *stack);
    // Edges that merely meet don't count as touching, hence one step past the floor even when the
    // way divides evenly: 496 and 500 pixels both give 504.
    return (std::floor(way / kFallPerFrame) + 1) * kFallPerFrame;
}

Point along(Point entry, Point fall, double way) {
    return {entry.x + fall.x * way, entry.y + fall.y * way};
}

platform::CanvasSize sizeOf(const engine::Entity& entity) {
    const std::optional<engine::Box> box = entity.box();
    if (!box)
        return {0, 0};
    return {static_cast<int>(box->right - box->left), static_cast<int>(box->bottom - box->top)};
}

} // namespace

FallingBall::FallingBall(int number)
    : engine::Entity(engine::Kind(kind::kBs, number)), number_(number),
      label_(std::to_string(number)) {
    setSprite(assets::sprite::sBall);
    setAnimationSpeed(0);
    setFrame(colourFrame(number));
}

// placeBall calls this once the runtime has returned the new ball. Turning the canvas and settling
// the tube both need the lane, and turning it needs the ordinal too.
void FallingBall::enter(Lane lane, int ordinal) {
    lane_ = lane;
    ordinal_ = ordinal;
}

void FallingBall::onCreate() {
    const TubeLayout& tube = tubeLayout(runtime().orientation());
    setMotion(tube.fall.x * kFallPerFrame, tube.fall.y * kFallPerFrame);
    watchOverlap(kind::kFalseTop);
}

void FallingBall::onReorient() {
    const platform::Orientation now = runtime().orientation();
    const TubeLayout& before = tubeLayout(otherThan(now));
    const TubeLayout& tube = tubeLayout(now);
    const Point from = entryOf(before, lane_);
    // The distance covered so far, as the offset from the old entry projected on the old
    // direction. A ball of the right lane at (915, 80) in landscape has gone 80 pixels, and so
    // continues upright from (480, 198).
    const double gone = (x() - from.x) * before.fall.x + (y() - from.y) * before.fall.y;
    const Point entry = entryOf(tube, lane_);
    const double rest = restingWay(runtime(), now, entry, sizeOf(*this), ordinal_);
    const bool landed = state().hitball[static_cast<std::size_t>(number_)] != 0;
    // A landed ball goes to its computed rest. One still moving keeps its distance, but no more
    // than the rest, since the way may be shorter on the other canvas and it would start beyond
    // the surface.
    const Point at = along(entry, tube.fall, landed ? rest : std::min(gone, rest));
    setPosition(at.x, at.y);
    if (!landed)
        setMotion(tube.fall.x * kFallPerFrame, tube.fall.y * kFallPerFrame);
}

void FallingBall::onOverlap(engine::Entity&) {
    double& landed = state().hitball[static_cast<std::size_t>(number_)];
    if (landed != 0)
        return;      // a ball that goes on touching the stack top was counted when it landed
    setMotion(0, 0); // it rests where it touched, not moved back onto the surface
    landed = 1;
    // The stack top's onUpdate reads this count, so each ball must add to it just once; the flag
    // above sees to that.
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
    // A damped swing about full size: 1.35 at the start, 1 a third of the way, about 0.88 at two
    // thirds, and 1 again at the end.
    return 1 + 0.35 * (1 - t) * std::cos(std::numbers::pi * 1.5 * t);
}

void BigBall::onDraw(platform::Canvas& canvas) {
    const double centreX = x() + kBigBallRadius;
    const double centreY = y() + kBigBallRadius;
    if (age_ < kLightFrames) {
        // Falls from 1 to 0 over the light's frames, so the burst fades from 0.9 opacity while it
        // grows from 0.35 to 0.6 of its size.
        const double light = 1 - age_ / static_cast<double>(kLightFrames);
        canvas.drawSprite(assets::sprite::sWinBurst, 0, centreX, centreY,
                          {0.9 * light, 0.35 + 0.25 * (1 - light)});
    }
    const double size = scale();
    // The origin shifts with the size so that the ball swells about its centre and not from its
    // top-left corner. The number is drawn at a fixed size and place throughout.
    canvas.drawSprite(sprite(), static_cast<int>(frame()), centreX - kBigBallRadius * size,
                      centreY - kBigBallRadius * size, {1.0, size});
    canvas.drawText(label_, platform::FontRole::Large, kBallNumber, platform::Align::Centre,
                    x() + kBigNumberCentreX, y() + kBigNumberTop);
}

void BigBall::onReorient() {
    const Point at = showLayout(runtime().orientation()).bigBall;
    setPosition(at.x, at.y);
}

StackTop::StackTop() : engine::Entity(engine::Kind(kind::kFalseTop)) {
    setSprite(assets::sprite::sFalseTop);
    setAnimationSpeed(0);
}

// Replaces the constructor's landscape sprite with the one for the canvas in use.
void StackTop::onCreate() { setSprite(stackSprite(runtime().orientation())); }

void StackTop::onUpdate() {
    // Runs before the frame's overlap tests, so the surface rises on the frame after the
    // landing that completed a row.
    const double landed = state().falldown;
    // Only an even count from 2 to 18 moves the surface; on an odd one it waits for the row's
    // second ball. A count of 0 doesn't bring it back to the start, so emptyTube does that itself.
    const bool rowComplete = landed >= 2 && landed <= 18 && static_cast<int>(landed) % 2 == 0 &&
                             landed == static_cast<int>(landed);
    if (rowComplete) {
        const Point at = stackTopAt(tubeLayout(runtime().orientation()), rowsComplete(landed));
        setPosition(at.x, at.y);
    }
}

void StackTop::onReorient() {
    setSprite(stackSprite(runtime().orientation()));
    const Point at =
        stackTopAt(tubeLayout(runtime().orientation()), rowsComplete(state().falldown));
    setPosition(at.x, at.y);
}

void placeBall(engine::Runtime& runtime, int number, int ordinal, double leftside) {
    const platform::Orientation orientation = runtime.orientation();
    // The 20th ball doesn't travel: it appears in its place and touches neither `hitball` nor
    // `falldown`.
    if (ordinal == 20) {
        const Point at = showLayout(orientation).bigBall;
        runtime.create(engine::Kind(kind::kBB, number), at.x, at.y);
        return;
    }
    const FallingBall::Lane lane = ordinal == 19   ? FallingBall::Lane::Middle
                                   : leftside == 1 ? FallingBall::Lane::Left
                                                   : FallingBall::Lane::Right;
    const Point entry = entryOf(tubeLayout(orientation), lane);
    engine::Entity& ball = runtime.create(engine::Kind(kind::kBs, number), entry.x, entry.y);
    if (auto* falling = dynamic_cast<FallingBall*>(&ball))
        falling->enter(lane, ordinal);
}

// Puts the balls drawn so far at rest without waiting for their fall. It follows the draw order in
// `z` and stops at the first place that holds no number or whose ball doesn't exist, so it also
// serves a draw that is only partly shown.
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
        // Two balls to a row; a ball stops on the first step of its way that reaches the row
        // before it.
        const TubeLayout& tube = tubeLayout(runtime.orientation());
        const auto* falling = dynamic_cast<const FallingBall*>(ball);
        const Point entry =
            entryOf(tube, falling != nullptr ? falling->lane() : FallingBall::Lane::Left);
        const double way =
            restingWay(runtime, runtime.orientation(), entry, sizeOf(*ball), ordinal);
        const Point at = along(entry, tube.fall, way);
        ball->setPosition(at.x, at.y);
        ball->setMotion(0, 0);
        // Marked as landed, or the ball's overlap with the stack top would count it a second time.
        s.hitball[static_cast<std::size_t>(number)] = 1;
        ++landed;
    }
    // Set, not added to: the loop also counted the balls that had landed by themselves.
    s.falldown = landed;
    if (engine::Entity* top = runtime.find(kind::kFalseTop)) {
        // Moved here for any count, odd ones included: after five balls the surface stands two
        // rows on.
        const Point at = stackTopAt(tubeLayout(runtime.orientation()), rowsComplete(landed));
        top->setPosition(at.x, at.y);
    }
}

void emptyTube(engine::Runtime& runtime) {
    runtime.destroyAll(kind::kBs);
    resetTube(runtime.services().state);
    if (engine::Entity* top = runtime.find(kind::kFalseTop)) {
        const Point at = tubeLayout(runtime.orientation()).stackRest;
        top->setPosition(at.x, at.y);
    }
}

// The flags and the count go together. A flag left set would make onOverlap return early, and that
// number's next ball would run on through the stack top.
void resetTube(state::GameState& state) {
    state.hitball.fill(0);
    state.falldown = 0;
}

// With no big ball left, the socket draws itself again.
void removeBigBall(engine::Runtime& runtime) { runtime.destroyAll(kind::kBB); }

} // namespace presentation

// The ball tube: the falling balls Bs1..Bs80, the big last ball BB1..BB80 and the stack top.
#pragma once

#include "engine/Entity.hpp"

#include <string>

namespace engine {
class Runtime;
}

namespace state {
struct GameState;
}

namespace presentation {

// Falls from the top of the tube (rolls along the rail, upright) at kFallPerFrame pixels a frame
// and stops on the first frame it overlaps the stack top, counting its landing once.
class FallingBall final : public engine::Entity {
public:
    enum class Lane { Left, Right, Middle };

    explicit FallingBall(int number);

    // Its lane and its place in the draw (1..19), which decide where it enters and rests.
    void enter(Lane lane, int ordinal);
    Lane lane() const { return lane_; }
    void onCreate() override;
    void onOverlap(engine::Entity& stackTop) override;
    void onDraw(platform::Canvas& canvas) override;
    // As far along its way as it was, or at its rest once landed: the same ball in the tube of
    // the new canvas.
    void onReorient() override;

private:
    int number_;
    std::string label_;
    Lane lane_ = Lane::Left;
    int ordinal_ = 1;
};

// The twentieth ball, shown big at the top of the tube; it never moves and never counts. It
// arrives with a pop: it lands larger than its place and settles into it in kPopFrames, in a
// burst of light that fades over kLightFrames.
class BigBall final : public engine::Entity {
public:
    static constexpr int kPopFrames = 14;
    static constexpr int kLightFrames = 30;

    explicit BigBall(int number);

    void onUpdate() override { ++age_; }
    void onDraw(platform::Canvas& canvas) override;
    void onReorient() override;
    // Its size against its place: 1 once it has settled.
    double scale() const;

private:
    std::string label_;
    int age_ = 0;
};

// The surface the next ball lands on: it rises one row once both balls of a row have landed.
class StackTop final : public engine::Entity {
public:
    StackTop();

    void onCreate() override;
    void onUpdate() override;
    // Where the balls landed so far leave it in the tube of the new canvas.
    void onReorient() override;
};

// Puts the ball of the accepted draw `number` into the tube: the 19th falls down the middle, the
// 20th shows at once as the big ball, the others fall in the column `leftside` names.
void placeBall(engine::Runtime& runtime, int number, int ordinal, double leftside);

// Brings every ball drawn so far (z[1..]) to where it comes to rest, as if each had fallen and
// landed in turn: the balls still falling and the ones just placed stop on their rows, their
// landings are counted and the stack top stands where the last landing leaves it. The big ball
// is not moved.
void settleTube(engine::Runtime& runtime);

// Empties the tube before a new game: every falling ball goes, and the landing record and the
// stack top are reset.
void emptyTube(engine::Runtime& runtime);

// The tube's own record of its balls (`hitball`, `falldown`), which only the tube reads: empty,
// as on entering the game screen.
void resetTube(state::GameState& state);

// Removes the last game's big ball.
void removeBigBall(engine::Runtime& runtime);

} // namespace presentation

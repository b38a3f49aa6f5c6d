// The base of every entity kind: position, sprite, animation, motion, twelve frame timers, and
// do-nothing handlers for the events a kind reacts to.
#pragma once

#include "engine/Kind.hpp"

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace platform {
enum class Key;
class Audio;
class Canvas;
class Random;
class Shell;
struct SpriteInfo;
} // namespace platform

namespace state {
struct GameState;
class SaveFile;
} // namespace state

namespace engine {

class Runtime;

struct Box {
    double left = 0, top = 0, right = 0, bottom = 0; // right and bottom excluded

    bool contains(double x, double y) const {
        return x >= left && x < right && y >= top && y < bottom;
    }
    bool overlaps(const Box& other) const {
        return left < other.right && other.left < right && top < other.bottom && other.top < bottom;
    }
};

inline constexpr int kTimerCount = 12;

class Entity {
public:
    explicit Entity(Kind kind) : kind_(kind) {}
    virtual ~Entity() = default;
    Entity(const Entity&) = delete;
    Entity& operator=(const Entity&) = delete;

    // Handlers. Creation runs when the entity is made, destruction when it is destroyed on its
    // own (not when its screen ends, and neither when it changes kind).
    virtual void onCreate() {}
    virtual void onDestroy() {}
    virtual void onScreenStart() {}
    // The canvas turned (platform::Orientation) between two frames: the entity places itself for
    // the new canvas, keeping whatever it shows and does. An entity of the screen's layout has
    // already been moved to its place there.
    virtual void onReorient() {}
    virtual void onTimer(int /*timer*/) {}
    virtual void onUpdate() {}
    virtual void onPress() {}
    virtual void onOverlap(Entity& /*other*/) {}
    // Draws the entity; the default draws its sprite at its frame.
    virtual void onDraw(platform::Canvas& canvas);
    // Presses inside the sprite box reach onPress only for kinds that answer true.
    virtual bool handlesPresses() const { return false; }
    // A key the game reads (platform::Key), given to every living entity on the screen while no
    // message box is up.
    virtual void onKey(platform::Key /*key*/) {}
    // The sprite frame that shows this entity pushed in at the frame it shows now; none for an
    // entity without a pressed look.
    virtual std::optional<int> pressedFrame() const { return std::nullopt; }
    // While a kind answers true, every press anywhere on the canvas and the back key reach its
    // onPress and nothing else: no other entity is pressed and the screen's way back is not taken.
    virtual bool takesEveryPress() const { return false; }
    // While the entity holds the screen (Runtime::hold), every press reaches it here, at the
    // point it landed, and no other entity; the back key reaches onBack instead of the screen.
    virtual void onHeldPress(double /*x*/, double /*y*/) {}
    virtual void onBack() {}
    // Drags: a press that reaches an entity of a kind answering true starts one. Until the
    // pointer is let go, each other entity answering true whose press area the pointer enters
    // gets onDragOver once, with the entity the drag started on; the press itself was the
    // origin's onPress.
    virtual bool takesDrags() const { return false; }
    virtual void onDragOver(Entity& /*origin*/) {}

    Kind kind() const { return kind_; }
    bool alive() const { return alive_; }

    double x() const { return x_; }
    double y() const { return y_; }
    void setPosition(double x, double y) {
        x_ = x;
        y_ = y;
    }

    // The sprite must be listed in the sprite manifest; an empty name means no sprite.
    void setSprite(std::string_view name);
    std::string_view sprite() const;
    const platform::SpriteInfo* spriteInfo() const { return sprite_; }
    double frame() const { return frame_; }
    void setFrame(double frame) { frame_ = frame; }
    // Sprite frames advanced per game frame, after drawing; the animation loops over the first
    // `loopFrames` frames of the sprite (all of them when 0 or more than it has).
    double animationSpeed() const { return animationSpeed_; }
    void setAnimationSpeed(double framesPerFrame, int loopFrames = 0) {
        animationSpeed_ = framesPerFrame;
        loopFrames_ = loopFrames;
    }
    // Whether the sprite has frame `frame`.
    bool hasFrame(int frame) const;
    // The frame drawn: the pressed frame while the press look is on and the sprite has that
    // frame, else the current frame.
    int shownFrame() const;
    // Whether this entity shows a press it accepted: see Runtime::showPress.
    bool pressLookOn() const;

    // Straight-line motion, pixels per frame.
    void setMotion(double dx, double dy) {
        dx_ = dx;
        dy_ = dy;
    }
    double motionX() const { return dx_; }
    double motionY() const { return dy_; }
    bool moving() const { return dx_ != 0 || dy_ != 0; }

    bool visible() const { return visible_; }
    void setVisible(bool visible) { visible_ = visible; }
    // Entities of greater depth are drawn first, behind the others.
    int depth() const { return depth_; }
    void setDepth(int depth) { depth_ = depth; }

    // Arms timer `timer` (0..11) to fire after `frames` frames: 1 fires on the next frame.
    // Zero or fewer frames switch it off.
    void setTimer(int timer, int frames);
    // Frames left until timer `timer` fires, 0 when it is off.
    int timerFrames(int timer) const;

    // The sprite box in screen pixels, none without a sprite.
    std::optional<Box> box() const;
    // Where presses reach the entity, relative to its position, in place of the share of the
    // gaps around its sprite that the runtime gives it otherwise (engine/PressAreas.hpp).
    void setPressArea(const Box& area) { pressArea_ = area; }
    // The press area set, in screen pixels; none when the entity set none.
    std::optional<Box> pressArea() const;

    // Asks the runtime to overlap-test this entity against every entity of a kind or family.
    void watchOverlap(std::string_view familyOrKind);

protected:
    Runtime& runtime() const;
    state::GameState& state() const;
    state::SaveFile& save() const;
    platform::Audio& audio() const;
    platform::Shell& shell() const;
    platform::Random& random() const;
    void destroy();
    // Called by a control as it accepts a press, never for one it refuses.
    void showPress();

private:
    friend class Runtime;
    void resolveSprite();

    Kind kind_;
    Runtime* runtime_ = nullptr;
    bool alive_ = true;
    long serial_ = 0; // creation order, to keep the drawing order of equal depths stable
    double x_ = 0, y_ = 0;
    const platform::SpriteInfo* sprite_ = nullptr;
    std::string pendingSprite_; // named before the entity joined a runtime
    int layoutSlot_ = -1;       // the screen layout's item that made it, if one did
    double frame_ = 0;
    double animationSpeed_ = 1;
    int loopFrames_ = 0;
    double dx_ = 0, dy_ = 0;
    std::optional<Box> pressArea_;
    bool visible_ = true;
    int depth_ = 0;
    std::array<long, kTimerCount> timerDue_{}; // the frame a timer fires in, 0 when off
    std::array<std::string_view, 4> overlapWatches_{};
    int overlapWatchCount_ = 0;
};

} // namespace engine

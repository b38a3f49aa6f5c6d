/*
 * Gives an entity its sprite, press look, timers and boxes, and passes the rest on to the runtime
 * it belongs to. An entity exists before it has a runtime: until then a sprite name is only kept,
 * and the timers and service accessors may not be used. Once it is attached, names are looked up
 * in the runtime's sprite manifest and timers are counted on the runtime's clock.
 */
#include "engine/Entity.hpp"

#include "engine/Runtime.hpp"
#include "platform/Canvas.hpp"
#include "platform/SpriteManifest.hpp"

#include <cassert>
#include <cmath>

namespace engine {

void Entity::onDraw(platform::Canvas& canvas) {
    if (sprite_ != nullptr)
        canvas.drawSprite(sprite_->name, shownFrame(), x_, y_);
}

bool Entity::hasFrame(int frame) const {
    return sprite_ != nullptr && frame >= 0 && frame < sprite_->frames;
}

int Entity::shownFrame() const {
    if (pressLookOn()) {
        // A sprite drawn before its pressed frame existed simply shows no press.
        const std::optional<int> pressed = pressedFrame();
        if (pressed && hasFrame(*pressed))
            return *pressed;
    }
    // Animation speeds may be fractions, so the frame is too: 2.7 draws frame 2.
    return static_cast<int>(std::floor(frame_));
}

// May be asked before the entity has a runtime and then answers false, whereas showPress needs
// one.
bool Entity::pressLookOn() const { return runtime_ != nullptr && runtime_->showsPress(*this); }

void Entity::showPress() { runtime().showPress(*this); }

void Entity::setSprite(std::string_view name) {
    if (runtime_ == nullptr) {
        pendingSprite_ = std::string(name);
        return;
    }
    if (name.empty()) {
        sprite_ = nullptr;
        return;
    }
    // The manifest's entry is pointed to, not copied, so it must outlive the entity's use of it.
    // An unknown name throws and leaves the entity without a sprite.
    sprite_ = runtime_->services().sprites.find(name);
    if (sprite_ == nullptr)
        throw UnknownName("sprite", name);
}

// Needs the runtime set first, or setSprite would just put the name back. The name is moved out
// and the member cleared, so sprite() no longer finds a pending name once it is resolved.
void Entity::resolveSprite() {
    if (!pendingSprite_.empty()) {
        const std::string name = std::move(pendingSprite_);
        pendingSprite_.clear();
        setSprite(name);
    }
}

std::string_view Entity::sprite() const {
    if (sprite_ != nullptr)
        return sprite_->name;
    return pendingSprite_;
}

void Entity::setTimer(int timer, int frames) {
    assert(timer >= 0 && timer < kTimerCount);
    assert(runtime_ != nullptr && "arm timers from onCreate or later");
    // Stores the frame the timer falls due, not a countdown: 30 frames armed at clock 100 gives
    // 130, and at clock 110 timerFrames answers 20. Zero is kept for "off".
    timerDue_[static_cast<std::size_t>(timer)] = frames > 0 ? runtime_->clock() + frames : 0;
}

int Entity::timerFrames(int timer) const {
    assert(timer >= 0 && timer < kTimerCount);
    const long due = timerDue_[static_cast<std::size_t>(timer)];
    if (due == 0 || runtime_ == nullptr)
        return 0;
    return static_cast<int>(due - runtime_->clock());
}

std::optional<Box> Entity::box() const {
    if (sprite_ == nullptr)
        return std::nullopt;
    // The position marks the sprite's origin, not its corner: at x 100 with origin 20 and width 50
    // the box runs from 80 to 130.
    const double left = x_ - sprite_->originX;
    const double top = y_ - sprite_->originY;
    return Box{left, top, left + sprite_->width, top + sprite_->height};
}

std::optional<Box> Entity::pressArea() const {
    if (!pressArea_)
        return std::nullopt;
    return Box{x_ + pressArea_->left, y_ + pressArea_->top, x_ + pressArea_->right,
               y_ + pressArea_->bottom};
}

void Entity::watchOverlap(std::string_view familyOrKind) {
    assert(overlapWatchCount_ < static_cast<int>(overlapWatches_.size()));
    if (runtime_ != nullptr)
        runtime_->requireKnown(familyOrKind);
    // Only a view is stored, so the text must outlive the entity, as a literal does. There is room
    // for four.
    overlapWatches_[static_cast<std::size_t>(overlapWatchCount_++)] = familyOrKind;
}

Runtime& Entity::runtime() const {
    assert(runtime_ != nullptr);
    return *runtime_;
}

state::GameState& Entity::state() const { return runtime().services().state; }

state::SaveFile& Entity::save() const { return runtime().services().save; }

platform::Audio& Entity::audio() const { return runtime().services().audio; }

platform::Shell& Entity::shell() const { return runtime().services().shell; }

platform::Random& Entity::random() const { return runtime().services().random; }

void Entity::destroy() { runtime().destroy(*this); }

} // namespace engine

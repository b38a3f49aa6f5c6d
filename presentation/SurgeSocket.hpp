// The Surge ball's socket at the big ball's place: it says what the twentieth ball is before it
// arrives, and its light grows as the draw nears it.
#pragma once

#include "engine/Entity.hpp"

namespace presentation {

class SurgeSocket final : public engine::Entity {
public:
    static constexpr int kDepth = 1; // behind the big ball that lands in it

    SurgeSocket();

    void onUpdate() override;
    void onDraw(platform::Canvas& canvas) override;
    void onReorient() override;

    // How lit it is, 0..1: faint between games, rising through the draw, breathing (about once
    // a second, never a flash) while the twentieth ball is next.
    double glow() const;

private:
    int age_ = 0;
};

// Puts the socket in its place on the game screen.
void placeSurgeSocket(engine::Runtime& runtime);

} // namespace presentation

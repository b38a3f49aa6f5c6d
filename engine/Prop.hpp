// A kind with a look and no behaviour of its own, such as the paytable's frame, the ball dropper,
// the Surge flash and the Horror decorations.
#pragma once

#include "engine/Entity.hpp"

namespace engine {

class Prop final : public Entity {
public:
    // `sprite` may be empty for a marker that is not drawn; `depth` above 0 puts it behind.
    Prop(const char* kind, const char* sprite, double animationSpeed, int depth)
        : Entity(Kind(kind)) {
        if (*sprite != '\0')
            setSprite(sprite);
        setAnimationSpeed(animationSpeed);
        setDepth(depth);
    }
};

} // namespace engine

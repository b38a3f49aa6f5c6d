/*
 * Registers the themes' decorations as entity kinds and dresses a screen in the look of the stored
 * theme. registerDecorations has to run before dressScreen, which creates decorations by kind.
 * Mismatches in the theme data end in a logic_error rather than a wrongly drawn screen.
 */
#include "presentation/Decorations.hpp"

#include "engine/Runtime.hpp"
#include "state/GameState.hpp"

#include <map>
#include <memory>
#include <stdexcept>
#include <string>

namespace presentation {

Decoration::Decoration(const theme::Decoration& look)
    : engine::Entity(engine::Kind(look.kind)), look_(look) {
    setSprite(look.sprite);
    setAnimationSpeed(look.animationSpeed);
    setDepth(kDepth);
}

void Decoration::onReorient() {
    if (runtime().orientation() == platform::Orientation::Upright)
        setPosition(look_.uprightX, look_.uprightY);
    else
        setPosition(look_.x, look_.y);
}

void registerDecorations(engine::Runtime& runtime) {
    // A kind has one look: two themes that share a decoration must describe it alike.
    std::map<std::string_view, const theme::Decoration*> registered;
    for (const theme::Theme& look : theme::all())
        for (const theme::Screen screen : theme::kScreens)
            for (const theme::Decoration& decoration : look.screen(screen).decorations) {
                // emplace keeps an existing entry and reports false, so a kind met again is
                // compared with its first description.
                const auto [it, first] = registered.emplace(decoration.kind, &decoration);
                if (!first && (it->second->sprite != decoration.sprite ||
                               it->second->animationSpeed != decoration.animationSpeed ||
                               it->second->x != decoration.x || it->second->y != decoration.y ||
                               it->second->uprightX != decoration.uprightX ||
                               it->second->uprightY != decoration.uprightY))
                    throw std::logic_error("the decoration " + std::string(decoration.kind) +
                                           " has two looks in the themes");
                // Registered once for each kind, however many themes share it. The factory holds a
                // reference into the theme data, which must therefore outlive its use.
                if (first)
                    runtime.registerKind(std::string(decoration.kind), [&decoration] {
                        return std::make_unique<Decoration>(decoration);
                    });
            }
}

void dressScreen(engine::Runtime& runtime, theme::Screen screen) {
    const theme::ScreenLook& look =
        theme::byStoredValue(runtime.services().state.theme).screen(screen);
    for (const theme::SpriteVariant& variant : look.sprites) {
        runtime.requireKnown(variant.kind);
        // A variant must match at least one entity, so the screen's own entities have to exist
        // before this function is called. One match is enough, and further entities of that kind
        // get the sprite too.
        bool worn = false;
        runtime.forEach([&](engine::Entity& entity) {
            if (entity.kind().is(variant.kind)) {
                entity.setSprite(variant.sprite);
                worn = true;
            }
        });
        if (!worn)
            throw std::logic_error("the theme dresses " + std::string(variant.kind) +
                                   ", which is not on its screen");
    }
    // Created at the position for the non-upright layout; onReorient moves a decoration to its
    // upright place.
    for (const theme::Decoration& decoration : look.decorations)
        runtime.create(decoration.kind, decoration.x, decoration.y);
}

} // namespace presentation

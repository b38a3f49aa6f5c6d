// A theme's dressing of a screen: the sprites its entities wear and the decorations added to it.
#pragma once

#include "engine/Entity.hpp"
#include "theme/Theme.hpp"

namespace engine {
class Runtime;
}

namespace presentation {

// One of a theme's decorations: its look, behind everything but the background.
class Decoration final : public engine::Entity {
public:
    static constexpr int kDepth = 20;

    explicit Decoration(const theme::Decoration& look);

    // At its place on the canvas in use.
    void onCreate() override { onReorient(); }
    void onReorient() override;

private:
    const theme::Decoration& look_;
};

// Registers the kind of every decoration of every theme; two themes that share a decoration
// must describe it alike, its places included (std::logic_error otherwise).
void registerDecorations(engine::Runtime& runtime);

// Dresses the screen that is starting as the chosen theme dresses `screen`: every entity of a
// kind the theme gives a sprite wears it, and the theme's decorations are added at their places.
// Called first by each screen's controller when the screen starts.
void dressScreen(engine::Runtime& runtime, theme::Screen screen);

} // namespace presentation

// The draw presentation's kinds: the tube, the highlights and the theme's decorations.
#pragma once

namespace engine {
class Runtime;
}

namespace presentation {

void registerPresentation(engine::Runtime& runtime);

} // namespace presentation

// Renders a recipe into 16-bit samples at 44.1 kHz.
#pragma once

#include "tools/synth/Recipe.hpp"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace synth {

// Interleaved samples (recipe.channels of them per frame, recipe.frameCount() frames), scaled
// so the loudest sample sits at recipe.peakDb; never at full scale. Nothing, with `error` set,
// when the recipe renders to silence.
std::optional<std::vector<std::int16_t>> render(const Recipe& recipe, std::string& error);

} // namespace synth

// Word wrapping for the game's texts, whose line breaks are '#'.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

// `text` with each line broken at spaces into as few lines of at most `maxCharacters` characters
// (counted in UTF-8 code points) as it needs, of even lengths; a word longer than that keeps a
// line of its own. Breaks already in the text stay where they are.
std::string wrapLines(std::string_view text, std::size_t maxCharacters);

} // namespace engine

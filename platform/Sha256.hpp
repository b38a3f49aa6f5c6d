// SHA-256, for the fingerprint of a game's seed that the game screen shows before its draw.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <tuple>

namespace platform {

using Sha256Digest = std::array<std::uint8_t, 32>;

Sha256Digest sha256(std::string_view bytes);

// The digest as 64 lowercase hexadecimal digits.
std::string hexOf(const Sha256Digest& digest);

} // namespace platform

// How a game's draw seed is written and proved: its text, and the fingerprint shown before the
// draw.
//
// The seed is fixed before the player presses START and its fingerprint is on the game screen;
// after the game the history shows the seed itself. Anyone can then hash the seed's text (for
// example `printf %s SEED | sha256sum`) and compare it with the fingerprint they saw, and replay
// the seed's twenty balls with `surge-keno-sim --replay SEED`.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace state {

// The seed as the history and the simulator write it: 16 lowercase hexadecimal digits.
std::string seedText(std::uint64_t seed);

// A seed written as seedText writes it (either case, with or without a leading 0x); none for any
// other text.
std::optional<std::uint64_t> parseSeedText(std::string_view text);

// The fingerprint of a seed: SHA-256 of its seedText, as 64 lowercase hexadecimal digits.
std::string fingerprintOf(std::uint64_t seed);

// The fingerprint's short form on the game screen: its first 16 digits.
inline constexpr std::size_t kShortFingerprintDigits = 16;

} // namespace state

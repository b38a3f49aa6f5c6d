#include "state/DrawSeed.hpp"

#include "platform/Sha256.hpp"

#include <charconv>

namespace state {

std::string seedText(std::uint64_t seed) {
    constexpr char kHex[] = "0123456789abcdef";
    std::string text(16, '0');
    for (int i = 15; i >= 0; --i, seed >>= 4)
        text[static_cast<std::size_t>(i)] = kHex[seed & 0xF];
    return text;
}

std::optional<std::uint64_t> parseSeedText(std::string_view text) {
    if (text.starts_with("0x") || text.starts_with("0X"))
        text.remove_prefix(2);
    if (text.size() != 16)
        return std::nullopt;
    std::uint64_t seed = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), seed, 16);
    if (error != std::errc{} || end != text.data() + text.size())
        return std::nullopt;
    return seed;
}

std::string fingerprintOf(std::uint64_t seed) {
    return platform::hexOf(platform::sha256(seedText(seed)));
}

} // namespace state

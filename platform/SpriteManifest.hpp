// The list of the game's sprites: how many frames each has, its frame size and its origin.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace platform {

struct SpriteInfo {
    std::string name;
    int frames = 1;
    int width = 0; // of one frame, logical pixels
    int height = 0;
    int originX = 0; // the point of the frame that lands on an entity's position
    int originY = 0;
};

// Lets the index be searched with a string_view, without building a string.
struct NameHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view name) const noexcept {
        return std::hash<std::string_view>{}(name);
    }
};

class SpriteManifest {
public:
    // Reads the manifest text: one sprite a line, "name frames width height originX originY";
    // blank lines and lines starting with '#' are skipped. On a malformed line returns nothing
    // and sets `error` to a message naming the line.
    static std::optional<SpriteManifest> parse(std::string_view text, std::string& error);

    const SpriteInfo* find(std::string_view name) const;
    const std::vector<SpriteInfo>& all() const { return sprites_; }

    void add(SpriteInfo info);

private:
    std::vector<SpriteInfo> sprites_;
    std::unordered_map<std::string, std::size_t, NameHash, std::equal_to<>> index_;
};

} // namespace platform

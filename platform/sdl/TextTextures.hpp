// The canvas's text: fonts by role at the output scale, and rendered strings kept in an LRU cache.
#pragma once

#include "platform/Canvas.hpp"
#include "platform/FontRoles.hpp"

#include <SDL.h>
#include <SDL_ttf.h>
#include <array>
#include <list>
#include <string>
#include <unordered_map>

namespace platform::sdl {

class TextTextures {
public:
    struct Texture {
        SDL_Texture* texture = nullptr; // the fill in its colour on an outline of a darker tone
        int width = 0;                  // output pixels, outline included
        int height = 0;
        int outline = 0;    // output pixels of outline on each side
        int blockWidth = 0; // the widest line's fill, without outline
    };

    // Fonts are `<fontsDir>/<file>` as `roles` names them. At most `capacity` strings are kept;
    // the one drawn longest ago goes first.
    TextTextures(SDL_Renderer* renderer, std::string fontsDir, FontRoles roles,
                 std::size_t capacity);
    ~TextTextures();

    TextTextures(const TextTextures&) = delete;
    TextTextures& operator=(const TextTextures&) = delete;

    // `text` ('#' breaks lines, each line placed by `align` within the block) in `role` and in
    // `colour` (its alpha left to the draw) at `scale` output pixels per logical pixel. Each
    // colour of a string is a texture of its own, drawn without modulation, which a software
    // renderer blends several times quicker. Null for text with nothing to draw or that cannot
    // be rendered.
    const Texture* get(std::string_view text, FontRole role, Color colour, Align align,
                       double scale);

    // Whether `get` with these would find the string made already (or known to draw nothing).
    bool holds(std::string_view text, FontRole role, Color colour, Align align) const;

    // Frees every string and closes every font (a new scale, or a lost render device).
    void clear();

    std::size_t size() const { return entries_.size(); }
    // The bytes of every string's texture, at four a pixel.
    std::size_t bytes() const;

    // Checks that every role's font file can be read and is a font; on failure names the file
    // in `error`. The fonts themselves open at their roles' first texts.
    bool checkFonts(std::string& error) const;

    // Opens the next role's fonts not yet open at `scale`, for texts still to come; false once
    // every role's are open (or cannot be).
    bool openAhead(double scale);

private:
    struct Fonts {
        TTF_Font* fill = nullptr;
        TTF_Font* outline = nullptr; // null when the role has no outline
        int outlinePixels = 0;
    };
    struct Entry {
        std::string key;
        Texture texture;
    };
    struct Hash {
        using is_transparent = void;
        std::size_t operator()(std::string_view key) const noexcept {
            return std::hash<std::string_view>{}(key);
        }
    };

    // Sets key_ to the cache's key of a string.
    void makeKey(std::string_view text, FontRole role, Color colour, Align align) const;
    const Fonts* fonts(FontRole role, double scale);
    // Opens `role`'s fill (and outline, if it has one) into `slot`; false when the fill fails.
    bool openRole(FontRole role, double scale, Fonts& slot) const;
    TTF_Font* openFont(const RoleFont& face, double scale) const;
    Texture render(std::string_view text, const Fonts& fonts, Color colour, Align align);

    SDL_Renderer* renderer_;
    std::string fontsDir_;
    FontRoles roles_;
    std::size_t capacity_;
    std::array<Fonts, kFontRoleCount> fonts_{};
    std::array<bool, kFontRoleCount> fontFailed_{};
    std::list<Entry> entries_; // most recently drawn first
    std::unordered_map<std::string_view, std::list<Entry>::iterator, Hash> index_;
    mutable std::string key_; // reused for lookups, so a cached draw allocates nothing
};

} // namespace platform::sdl

/*
 * Turns strings into textures ready to draw and keeps them in a least-recently-drawn cache. A
 * request builds a key and looks it up; on a miss it opens the role's fonts if needed, drops the
 * oldest entry when full, then renders, composes, tints and uploads the block. entries_ owns the
 * textures and key strings, while index_ holds only views and iterators into it, so the two must
 * change together. The scale is in neither the key nor the open fonts' record, so clear() has to
 * come between draws at different scales.
 */
#include "platform/sdl/TextTextures.hpp"

#include "platform/sdl/AssetFiles.hpp"

#include <algorithm>
#include <cmath>
#include <vector>

namespace platform::sdl {
namespace {

// The outline is drawn in this grey under a white fill; tinting the block with the text's colour
// then makes it a darker tone of that colour.
constexpr Uint8 kOutlineTone = 64;

// Multiplies every pixel's colour by `colour`, as the renderer's colour modulation does (each
// channel times the colour's, over 255, rounded down), so the block drawn unmodulated shows what
// the white block modulated showed. `block` is ARGB8888.
void tint(SDL_Surface* block, Color colour) {
    // White leaves every channel as it was, since c * 255 / 255 is c, so the pass is skipped.
    if (colour.r == 255 && colour.g == 255 && colour.b == 255)
        return;
    for (int row = 0; row < block->h; ++row) {
        auto* pixel =
            reinterpret_cast<Uint32*>(static_cast<Uint8*>(block->pixels) + row * block->pitch);
        for (int col = 0; col < block->w; ++col) {
            const Uint32 p = pixel[col];
            // Under a red of 200 the outline's 64 becomes 64 * 200 / 255 = 50 and the fill's 255
            // becomes 200. Alpha is carried over untouched, so antialiased edges keep their
            // coverage.
            const Uint32 r = ((p >> 16) & 0xFF) * colour.r / 255;
            const Uint32 g = ((p >> 8) & 0xFF) * colour.g / 255;
            const Uint32 b = (p & 0xFF) * colour.b / 255;
            pixel[col] = (p & 0xFF000000u) | (r << 16) | (g << 8) | b;
        }
    }
}

// Straight-alpha "over" of `src` onto `dst` at (x, y); both surfaces ARGB8888.
void blendOver(SDL_Surface* dst, SDL_Surface* src, int x, int y) {
    // The loops run over the part of `src` that lands inside `dst`: a negative x skips its first
    // -x columns, and the upper bounds cut what would pass the right and bottom edges. With no
    // overlap the ranges are empty and nothing is written.
    const int x0 = std::max(0, -x);
    const int y0 = std::max(0, -y);
    const int x1 = std::min(src->w, dst->w - x);
    const int y1 = std::min(src->h, dst->h - y);
    for (int row = y0; row < y1; ++row) {
        const auto* from = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(src->pixels) +
                                                           row * src->pitch);
        auto* to =
            reinterpret_cast<Uint32*>(static_cast<Uint8*>(dst->pixels) + (row + y) * dst->pitch);
        for (int col = x0; col < x1; ++col) {
            const Uint32 s = from[col];
            const Uint32 sa = s >> 24;
            if (sa == 0)
                continue;
            Uint32& d = to[col + x];
            const Uint32 da = d >> 24;
            // An opaque source hides what is below, and a fully transparent destination has no
            // colour to contribute, so the source pixel is the exact result in both cases.
            if (sa == 255 || da == 0) {
                d = s;
                continue;
            }
            // The weighted sum is divided by the combined alpha because the colours are stored
            // straight, not premultiplied. White at alpha 128 over an opaque 64 gives fa = 0.502,
            // ba = 0.498 and outA = 1, so the channel becomes 160 and stays opaque. outA cannot be
            // zero, as sa is not zero here.
            const double fa = sa / 255.0;
            const double ba = da / 255.0 * (1.0 - fa);
            const double outA = fa + ba;
            const auto channel = [&](int shift) {
                const double sc = static_cast<double>((s >> shift) & 0xFF);
                const double dc = static_cast<double>((d >> shift) & 0xFF);
                return static_cast<Uint32>(std::lround((sc * fa + dc * ba) / outA)) << shift;
            };
            d = (static_cast<Uint32>(std::lround(outA * 255.0)) << 24) | channel(16) | channel(8) |
                channel(0);
        }
    }
}

// Whether `path` reads as an OpenType or TrueType font: its first four bytes are a font's tag.
bool looksLikeAFont(const std::string& path, std::string& why) {
    SDL_RWops* file = SDL_RWFromFile(path.c_str(), "rb");
    if (file == nullptr) {
        why = SDL_GetError();
        return false;
    }
    char tag[4] = {};
    // A file shorter than four bytes fails here and gets the same message as one with the wrong
    // tag.
    const bool read = SDL_RWread(file, tag, 1, sizeof tag) == sizeof tag;
    SDL_RWclose(file);
    // The length is given explicitly, here and for the first tag below, because a tag may contain
    // zero bytes that would otherwise end the string early.
    const std::string_view start(tag, sizeof tag);
    if (read && (start == std::string_view("\0\1\0\0", 4) || start == "OTTO" || start == "true" ||
                 start == "ttcf"))
        return true;
    why = "not an OpenType or TrueType font";
    return false;
}

// Yields one more piece than there are '#' marks, keeping empty ones: "a##b" gives "a", "" and
// "b", and an empty text gives one empty line. For the last piece the count passed to substr is
// far too large, which substr cuts to the end of the text.
std::vector<std::string> splitLines(std::string_view text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (;;) {
        const std::size_t hash = text.find('#', start);
        lines.emplace_back(text.substr(start, hash - start));
        if (hash == std::string_view::npos)
            break;
        start = hash + 1;
    }
    return lines;
}

} // namespace

// A capacity of 0 is raised to 1, because get() evicts the last entry once the size reaches the
// capacity and would otherwise do so on an empty list.
TextTextures::TextTextures(SDL_Renderer* renderer, std::string fontsDir, FontRoles roles,
                           std::size_t capacity)
    : renderer_(renderer), fontsDir_(std::move(fontsDir)), roles_(std::move(roles)),
      capacity_(std::max<std::size_t>(capacity, 1)) {}

TextTextures::~TextTextures() { clear(); }

// index_ goes before entries_ because its keys are views of the entries' strings. The font slots
// are reset to null so that the next text reopens them at its own scale, but fontFailed_ is kept:
// a role that failed once is not tried again.
void TextTextures::clear() {
    for (Entry& entry : entries_) {
        if (entry.texture.texture != nullptr)
            SDL_DestroyTexture(entry.texture.texture);
    }
    index_.clear();
    entries_.clear();
    for (Fonts& role : fonts_) {
        if (role.fill != nullptr)
            TTF_CloseFont(role.fill);
        if (role.outline != nullptr)
            TTF_CloseFont(role.outline);
        role = Fonts{};
    }
}

std::size_t TextTextures::bytes() const {
    std::size_t total = 0;
    for (const Entry& entry : entries_)
        if (entry.texture.texture != nullptr)
            total += static_cast<std::size_t>(entry.texture.width) *
                     static_cast<std::size_t>(entry.texture.height) * 4;
    return total;
}

// Only whole point sizes can be asked for, so the remainder goes into the DPI. A size of 22.5 at
// scale 2 becomes 23 points at 141 DPI (72 * 2 * 22.5 / 23, rounded), which is 23 * 141 / 72,
// about 45 pixels.
TTF_Font* TextTextures::openFont(const RoleFont& face, double scale) const {
    const std::string path = joinPath(fontsDir_, face.file);
    SDL_RWops* file = SDL_RWFromFile(path.c_str(), "rb");
    if (file == nullptr)
        return nullptr;
    // At 72 DPI a point is a pixel; the DPI carries the scale and any fraction of the size.
    const int points = std::max(1, static_cast<int>(std::lround(face.pointSize)));
    const auto dpi =
        static_cast<unsigned>(std::max(1L, std::lround(72.0 * scale * face.pointSize / points)));
    // The 1 hands `file` over to SDL_ttf, which closes it with the font, or at once if opening
    // fails.
    return TTF_OpenFontDPIRW(file, 1, points, dpi, dpi);
}

// The outline needs a font handle of its own because the outline width is a setting of the handle,
// and the fill must be rendered without it. A failed outline is tolerated: its width returns to 0,
// so render() adds no margin and the role is drawn plain.
bool TextTextures::openRole(FontRole role, double scale, Fonts& slot) const {
    const RoleFont& face = roles_.font(role);
    slot.fill = openFont(face, scale);
    if (slot.fill == nullptr)
        return false;
    if (face.outlinePixels > 0) {
        // At least one pixel, so an outline does not vanish at small scales: 1 at scale 0.3 would
        // round to 0.
        slot.outlinePixels = std::max(1, static_cast<int>(std::lround(face.outlinePixels * scale)));
        slot.outline = openFont(face, scale);
        if (slot.outline != nullptr)
            TTF_SetFontOutline(slot.outline, slot.outlinePixels);
        else
            slot.outlinePixels = 0;
    }
    return true;
}

bool TextTextures::checkFonts(std::string& error) const {
    // Each file read once, however many roles share it; a face is opened, which takes longer,
    // at its role's first text.
    std::vector<std::string> checked;
    for (std::size_t i = 0; i < kFontRoleCount; ++i) {
        const auto role = static_cast<FontRole>(i);
        const std::string& file = roles_.font(role).file;
        if (std::find(checked.begin(), checked.end(), file) != checked.end())
            continue;
        const std::string path = joinPath(fontsDir_, file);
        std::string why;
        if (!looksLikeAFont(path, why)) {
            error = "cannot open font " + path + " for role " + std::string(fontRoleName(role)) +
                    ": " + why;
            return false;
        }
        checked.push_back(file);
    }
    return true;
}

// Opens one role a call, so the cost can be spread. A failed attempt also returns true, but it
// sets fontFailed_, so the next call moves on and repeated calls do come to an end.
bool TextTextures::openAhead(double scale) {
    for (std::size_t i = 0; i < kFontRoleCount; ++i)
        if (fonts_[i].fill == nullptr && !fontFailed_[i]) {
            fonts(static_cast<FontRole>(i), scale);
            return true;
        }
    return false;
}

// `scale` matters only when the role is first opened; after that the open fonts are returned
// whatever it is, until clear(). A failure is recorded, so it is logged once and later calls
// return null without touching the disk.
const TextTextures::Fonts* TextTextures::fonts(FontRole role, double scale) {
    const auto index = static_cast<std::size_t>(role);
    Fonts& slot = fonts_[index];
    if (slot.fill != nullptr)
        return &slot;
    if (fontFailed_[index])
        return nullptr;
    if (!openRole(role, scale, slot)) {
        SDL_LogError(SDL_LOG_CATEGORY_RENDER, "font %s: cannot be opened for %s text (%s)",
                     joinPath(fontsDir_, roles_.font(role).file).c_str(),
                     std::string(fontRoleName(role)).c_str(), SDL_GetError());
        fontFailed_[index] = true;
        return nullptr;
    }
    return &slot;
}

// Renders each line in white over grey, lays the lines out on one transparent block, tints that
// block and uploads it. A result without a texture means there was nothing to draw or something
// failed.
TextTextures::Texture TextTextures::render(std::string_view text, const Fonts& roleFonts,
                                           Color colour, Align align) {
    struct Line {
        SDL_Surface* fill = nullptr;
        SDL_Surface* outline = nullptr;
    };
    const SDL_Color white{255, 255, 255, 255};
    const SDL_Color dark{kOutlineTone, kOutlineTone, kOutlineTone, 255};
    const std::vector<std::string> texts = splitLines(text);
    std::vector<Line> lines(texts.size());
    int blockWidth = 0;
    // Empty lines get no surface but still count in the block's height, so a double '#' leaves a
    // gap. A line whose fill fails to render is left blank in the same way.
    for (std::size_t i = 0; i < texts.size(); ++i) {
        if (texts[i].empty())
            continue;
        lines[i].fill = TTF_RenderUTF8_Blended(roleFonts.fill, texts[i].c_str(), white);
        if (roleFonts.outline != nullptr)
            lines[i].outline = TTF_RenderUTF8_Blended(roleFonts.outline, texts[i].c_str(), dark);
        if (lines[i].fill != nullptr)
            blockWidth = std::max(blockWidth, lines[i].fill->w);
    }

    Texture made;
    const int o = roleFonts.outlinePixels;
    const int lineSkip = TTF_FontLineSkip(roleFonts.fill);
    const int lineCount = static_cast<int>(lines.size());
    if (blockWidth > 0) {
        made.width = blockWidth + 2 * o;
        // The last line takes the font's height rather than a full skip. Two lines with a skip of
        // 24, a height of 22 and an outline of 3 need 24 + 22 + 6 = 52 pixels.
        made.height = (lineCount - 1) * lineSkip + TTF_FontHeight(roleFonts.fill) + 2 * o;
        made.outline = o;
        made.blockWidth = blockWidth;
    }
    SDL_Surface* block = blockWidth > 0
                             ? SDL_CreateRGBSurfaceWithFormat(0, made.width, made.height, 32,
                                                              SDL_PIXELFORMAT_ARGB8888)
                             : nullptr;
    if (block != nullptr) {
        SDL_FillRect(block, nullptr, 0);
        for (int i = 0; i < lineCount; ++i) {
            const Line& line = lines[static_cast<std::size_t>(i)];
            if (line.fill == nullptr)
                continue;
            // Placement goes by the fill's width alone. In a block 100 wide, a fill of 61 starts
            // at 19 when centred and at 39 when set right.
            int x = 0;
            if (align == Align::Centre)
                x = (blockWidth - line.fill->w) / 2;
            else if (align == Align::Right)
                x = blockWidth - line.fill->w;
            const int y = i * lineSkip;
            // The outline's surface is the fill's grown by the outline on every side.
            if (line.outline != nullptr)
                blendOver(block, line.outline, x, y);
            // The fill comes after its outline, to cover the middle of it, and is shifted by `o`
            // to sit inside the margin.
            blendOver(block, line.fill, x + o, y + o);
        }
        tint(block, colour);
        made.texture = SDL_CreateTextureFromSurface(renderer_, block);
        SDL_FreeSurface(block);
    }
    // Lines without a fill or an outline hold null here, which SDL_FreeSurface ignores.
    for (Line& line : lines) {
        SDL_FreeSurface(line.fill);
        SDL_FreeSurface(line.outline);
    }
    if (made.texture != nullptr) {
        SDL_SetTextureBlendMode(made.texture, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(made.texture, SDL_ScaleModeLinear);
    } else if (blockWidth > 0) {
        // The precision bounds the print because a string_view need not end in a zero byte.
        SDL_LogError(SDL_LOG_CATEGORY_RENDER, "text \"%.*s\": %s", static_cast<int>(text.size()),
                     text.data(), SDL_GetError());
    }
    return made;
}

// The role, the three colour channels and the alignment take one byte each, so the text starts at
// a fixed place and two different requests cannot run together into one key. A text without '#'
// gets '-' in place of its alignment, so "Score" set left and "Score" centred share an entry.
// Overwrites key_, even when called from a const method.
void TextTextures::makeKey(std::string_view text, FontRole role, Color colour, Align align) const {
    key_.clear();
    key_ += static_cast<char>('0' + static_cast<int>(role));
    key_ += static_cast<char>(colour.r);
    key_ += static_cast<char>(colour.g);
    key_ += static_cast<char>(colour.b);
    // Alignment only changes the layout of a text of several lines.
    key_ += text.find('#') == std::string_view::npos
                ? '-'
                : static_cast<char>('0' + static_cast<int>(align));
    key_ += text;
}

// Looks without moving the entry to the front, so asking does not protect a string from eviction.
bool TextTextures::holds(std::string_view text, FontRole role, Color colour, Align align) const {
    if (text.empty())
        return true;
    makeKey(text, role, colour, align);
    return index_.find(std::string_view(key_)) != index_.end();
}

// The returned pointer refers into the cache and holds only until the entry is evicted or clear()
// is called.
const TextTextures::Texture* TextTextures::get(std::string_view text, FontRole role, Color colour,
                                               Align align, double scale) {
    if (text.empty())
        return nullptr;
    makeKey(text, role, colour, align);
    if (const auto it = index_.find(std::string_view(key_)); it != index_.end()) {
        // Splicing moves the list node itself, so the iterator in index_ and its view of the key
        // stay valid.
        entries_.splice(entries_.begin(), entries_, it->second);
        return it->second->texture.texture != nullptr ? &it->second->texture : nullptr;
    }
    // Fonts are settled before anything is evicted, so a role that cannot be opened costs no
    // cached string and adds no entry.
    const Fonts* roleFonts = fonts(role, scale);
    if (roleFonts == nullptr)
        return nullptr;
    if (entries_.size() >= capacity_) {
        Entry& oldest = entries_.back();
        if (oldest.texture.texture != nullptr)
            SDL_DestroyTexture(oldest.texture.texture);
        // The index entry must go first, as its key is a view of the string that pop_back
        // destroys.
        index_.erase(std::string_view(oldest.key));
        entries_.pop_back();
    }
    // A result without a texture is stored too, so a string that draws nothing or fails is not
    // rendered and logged again at each draw.
    entries_.push_front(Entry{key_, render(text, *roleFonts, colour, align)});
    // The view is taken from the string inside the list node, which stays put, and not from key_,
    // which the next lookup overwrites.
    index_.emplace(std::string_view(entries_.front().key), entries_.begin());
    return entries_.front().texture.texture != nullptr ? &entries_.front().texture : nullptr;
}

} // namespace platform::sdl

#include "platform/sdl/RasterCache.hpp"

#include "platform/Utf8Path.hpp"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <vector>

namespace platform::sdl {
namespace {

namespace fs = std::filesystem;

constexpr std::array<char, 4> kMagic{'S', 'K', 'R', '2'};
constexpr const char* kExtension = ".raster";
constexpr std::uint32_t kOpaque = 1; // Header::flags

struct Header {
    std::array<char, 4> magic;
    std::uint32_t width;
    std::uint32_t height;
    std::uint32_t flags;
};

bool everyPixelOpaque(const SDL_Surface* pixels) {
    for (int row = 0; row < pixels->h; ++row) {
        const auto* pixel = reinterpret_cast<const Uint32*>(
            static_cast<const Uint8*>(pixels->pixels) + row * pixels->pitch);
        for (int column = 0; column < pixels->w; ++column)
            if ((pixel[column] >> 24) != 0xFF)
                return false;
    }
    return true;
}

constexpr std::uint64_t rotateLeft(std::uint64_t value, int bits) {
    return (value << bits) | (value >> (64 - bits));
}

// 64 bits, enough to tell one sprite's versions apart, taken eight bytes a step (little-endian,
// so every platform names a raster alike): an SVG is hashed at each start-up to find its raster,
// and the largest are most of a megabyte.
std::uint64_t hashOf(std::string_view bytes, std::uint64_t hash = 0xcbf29ce484222325ULL) {
    const auto mixIn = [&hash](std::uint64_t word) {
        word *= 0x87c37b91114253d5ULL;
        word = rotateLeft(word, 31) * 0x4cf5ad432745937fULL;
        hash = rotateLeft(hash ^ word, 27) * 5 + 0x52dce729U;
    };
    std::size_t at = 0;
    for (; at + 8 <= bytes.size(); at += 8) {
        std::uint64_t word = 0;
        std::memcpy(&word, bytes.data() + at, sizeof word);
        if constexpr (std::endian::native == std::endian::big)
            word = __builtin_bswap64(word);
        mixIn(word);
    }
    // The last few bytes, with the length in the top byte, so "ab" and "ab\0" differ.
    std::uint64_t tail = static_cast<std::uint64_t>(bytes.size()) << 56;
    for (std::size_t byte = 0; at < bytes.size(); ++at, ++byte)
        tail ^= static_cast<std::uint64_t>(static_cast<unsigned char>(bytes[at])) << (8 * byte);
    mixIn(tail);
    hash ^= hash >> 33;
    hash *= 0xff51afd7ed558ccdULL;
    return hash ^ (hash >> 33);
}

} // namespace

RasterCache::RasterCache(std::string_view folder) : folder_(pathFromUtf8(folder)) {}

std::filesystem::path RasterCache::fileFor(std::string_view sprite, int width, int height,
                                           std::string_view svg) const {
    const std::string size = std::to_string(width) + "x" + std::to_string(height);
    char key[17];
    std::snprintf(key, sizeof key, "%016llx",
                  static_cast<unsigned long long>(hashOf(size, hashOf(svg))));
    return folder_ / pathFromUtf8(std::string(sprite) + "-" + size + "-" + key + kExtension);
}

bool RasterCache::holds(std::string_view sprite, int width, int height,
                        std::string_view svg) const {
    std::error_code notThere;
    return fs::is_regular_file(fileFor(sprite, width, height, svg), notThere);
}

std::optional<RasterCache::Raster> RasterCache::read(std::string_view sprite, int width, int height,
                                                     std::string_view svg, const Place& place) {
    const fs::path path = fileFor(sprite, width, height, svg);
    // Only a regular file is opened: opening a pipe left under the name would wait for ever.
    std::error_code notThere;
    if (!fs::is_regular_file(path, notThere))
        return std::nullopt;
    std::ifstream file(path, std::ios::binary);
    if (!file)
        return std::nullopt;
    Header header{};
    // The rasteriser keeps the SVG's proportions, so a raster can be well short of the size asked
    // for on one side (a strip of frames whose drawing is a little narrower than its cells), but
    // never more than a pixel or two past it.
    const auto fits = [](std::uint32_t made, int asked) {
        return made > 0 && made <= static_cast<std::uint32_t>(asked) + 8;
    };
    if (!file.read(reinterpret_cast<char*>(&header), sizeof header) || header.magic != kMagic ||
        !fits(header.width, width) || !fits(header.height, height))
        return std::nullopt;
    const Raster raster{static_cast<int>(header.width), static_cast<int>(header.height),
                        (header.flags & kOpaque) != 0};
    int pitch = 0;
    auto* rows = static_cast<char*>(place(raster, pitch));
    if (rows == nullptr)
        return std::nullopt;
    const auto rowBytes = static_cast<std::streamsize>(raster.width) * 4;
    if (pitch == rowBytes) {
        if (!file.read(rows, rowBytes * raster.height))
            return std::nullopt;
    } else {
        for (int row = 0; row < raster.height; ++row)
            if (!file.read(rows + static_cast<std::ptrdiff_t>(row) * pitch, rowBytes))
                return std::nullopt;
    }
    if (file.peek() != std::char_traits<char>::eof()) // longer than its header says: foreign
        return std::nullopt;
    std::error_code ignored;
    fs::last_write_time(path, fs::file_time_type::clock::now(), ignored); // used just now
    ++hits_;
    return raster;
}

SDL_Surface* RasterCache::load(std::string_view sprite, int width, int height,
                               std::string_view svg) {
    SDL_Surface* surface = nullptr;
    const auto raster = read(sprite, width, height, svg, [&](const Raster& found, int& pitch) {
        surface = SDL_CreateRGBSurfaceWithFormat(0, found.width, found.height, 32,
                                                 SDL_PIXELFORMAT_ARGB8888);
        if (surface == nullptr)
            return static_cast<void*>(nullptr);
        pitch = surface->pitch;
        return surface->pixels;
    });
    if (!raster) {
        SDL_FreeSurface(surface);
        return nullptr;
    }
    return surface;
}

void RasterCache::store(std::string_view sprite, int width, int height, std::string_view svg,
                        SDL_Surface* surface) {
    if (storeFailed_ || surface == nullptr)
        return;
    const std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> converted(
        SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0), SDL_FreeSurface);
    const SDL_Surface* pixels = converted.get();
    if (pixels == nullptr)
        return;
    std::error_code error;
    if (!folderReady_) {
        fs::create_directories(folder_, error);
        folderReady_ = !error;
    }
    const Header header{kMagic, static_cast<std::uint32_t>(pixels->w),
                        static_cast<std::uint32_t>(pixels->h),
                        everyPixelOpaque(pixels) ? kOpaque : 0};
    const fs::path path = fileFor(sprite, width, height, svg);
    const auto fail = [&](const char* what) {
        SDL_LogWarn(SDL_LOG_CATEGORY_RENDER, "sprite cache %s: %s; sprites are rasterised anew",
                    utf8FromPath(folder_).c_str(), what);
        storeFailed_ = true;
    };
    if (!folderReady_)
        return fail("cannot make the folder");
    fs::path temporary = path;
    temporary += ".tmp";
    {
        std::ofstream file(temporary, std::ios::binary | std::ios::trunc);
        file.write(reinterpret_cast<const char*>(&header), sizeof header);
        for (int row = 0; row < pixels->h; ++row)
            file.write(static_cast<const char*>(pixels->pixels) +
                           static_cast<std::ptrdiff_t>(row) * pixels->pitch,
                       static_cast<std::streamsize>(pixels->w) * 4);
        if (!file.flush()) {
            file.close();
            fs::remove(temporary, error);
            return fail("cannot write");
        }
    }
    fs::rename(temporary, path, error);
    if (error) {
        fs::remove(temporary, error);
        fail("cannot rename");
    }
}

void RasterCache::trim(std::uintmax_t bytes) {
    struct Kept {
        fs::path path;
        fs::file_time_type used;
        std::uintmax_t size;
    };
    std::vector<Kept> files;
    std::uintmax_t total = 0;
    std::error_code error;
    for (fs::directory_iterator it(folder_, error), end; !error && it != end; it.increment(error)) {
        const fs::path& path = it->path();
        std::error_code ignored;
        if (path.extension() == ".tmp") { // left by a run that stopped while writing
            fs::remove(path, ignored);
            continue;
        }
        if (path.extension() != kExtension)
            continue;
        if (!it->is_regular_file(ignored)) { // a pipe or a folder under a raster's name
            fs::remove(path, ignored);
            continue;
        }
        const std::uintmax_t size = fs::file_size(path, ignored);
        if (ignored)
            continue;
        files.push_back({path, fs::last_write_time(path, ignored), size});
        total += size;
    }
    std::sort(files.begin(), files.end(),
              [](const Kept& a, const Kept& b) { return a.used < b.used; });
    for (const Kept& file : files) {
        if (total <= bytes)
            break;
        std::error_code ignored;
        if (fs::remove(file.path, ignored))
            total -= file.size;
    }
}

} // namespace platform::sdl

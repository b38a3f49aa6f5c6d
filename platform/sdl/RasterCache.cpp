#include "platform/sdl/RasterCache.hpp"

#include "platform/Utf8Path.hpp"

#include <algorithm>
#include <array>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <vector>
#include <zlib.h>

namespace platform::sdl {
namespace {

namespace fs = std::filesystem;

constexpr std::array<char, 4> kMagic{'S', 'K', 'R', '1'};
constexpr const char* kExtension = ".raster";

struct Header {
    std::array<char, 4> magic;
    std::uint32_t width;
    std::uint32_t height;
    std::uint32_t packedBytes;
};

// FNV-1a, 64 bits: enough to tell one sprite's versions apart.
std::uint64_t hashOf(std::string_view bytes, std::uint64_t hash = 0xcbf29ce484222325ULL) {
    for (const char byte : bytes) {
        hash ^= static_cast<unsigned char>(byte);
        hash *= 0x100000001b3ULL;
    }
    return hash;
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

SDL_Surface* RasterCache::load(std::string_view sprite, int width, int height,
                               std::string_view svg) {
    const fs::path path = fileFor(sprite, width, height, svg);
    // Only a regular file is opened: opening a pipe left under the name would wait for ever.
    std::error_code notThere;
    if (!fs::is_regular_file(path, notThere))
        return nullptr;
    std::ifstream file(path, std::ios::binary);
    if (!file)
        return nullptr;
    Header header{};
    // The raster's own size is within a few pixels of the size asked for.
    const auto near = [](std::uint32_t made, int asked) {
        return made > 0 && made <= static_cast<std::uint32_t>(asked) + 8 &&
               made + 8 >= static_cast<std::uint32_t>(asked);
    };
    if (!file.read(reinterpret_cast<char*>(&header), sizeof header) || header.magic != kMagic ||
        !near(header.width, width) || !near(header.height, height) ||
        header.packedBytes > 4u * header.width * header.height + 1024)
        return nullptr;
    std::vector<unsigned char> packed(header.packedBytes);
    if (!file.read(reinterpret_cast<char*>(packed.data()),
                   static_cast<std::streamsize>(packed.size())))
        return nullptr;
    const int madeWidth = static_cast<int>(header.width);
    const int madeHeight = static_cast<int>(header.height);
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormat(0, madeWidth, madeHeight, 32, SDL_PIXELFORMAT_ARGB8888);
    if (surface == nullptr)
        return nullptr;
    const uLongf expected = static_cast<uLongf>(surface->pitch) * static_cast<uLongf>(madeHeight);
    uLongf unpacked = expected;
    if (surface->pitch != madeWidth * 4 ||
        uncompress(static_cast<Bytef*>(surface->pixels), &unpacked, packed.data(),
                   static_cast<uLong>(packed.size())) != Z_OK ||
        unpacked != expected) {
        SDL_FreeSurface(surface);
        return nullptr;
    }
    std::error_code ignored;
    fs::last_write_time(path, fs::file_time_type::clock::now(), ignored); // used just now
    ++hits_;
    return surface;
}

void RasterCache::store(std::string_view sprite, int width, int height, std::string_view svg,
                        SDL_Surface* surface) {
    if (storeFailed_ || surface == nullptr)
        return;
    SDL_Surface* pixels = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
    if (pixels == nullptr)
        return;
    const auto fail = [&](const char* what) {
        SDL_LogWarn(SDL_LOG_CATEGORY_RENDER, "sprite cache %s: %s; sprites are rasterised anew",
                    utf8FromPath(folder_).c_str(), what);
        storeFailed_ = true;
    };
    std::error_code error;
    if (!folderReady_) {
        fs::create_directories(folder_, error);
        folderReady_ = !error;
    }
    const uLong rawBytes = static_cast<uLong>(pixels->pitch) * static_cast<uLong>(pixels->h);
    std::vector<unsigned char> packed(compressBound(rawBytes));
    uLongf packedBytes = static_cast<uLongf>(packed.size());
    const bool compressed =
        pixels->pitch == pixels->w * 4 &&
        compress2(packed.data(), &packedBytes, static_cast<const Bytef*>(pixels->pixels), rawBytes,
                  Z_BEST_SPEED) == Z_OK;
    const Header header{kMagic, static_cast<std::uint32_t>(pixels->w),
                        static_cast<std::uint32_t>(pixels->h),
                        static_cast<std::uint32_t>(packedBytes)};
    const fs::path path = fileFor(sprite, width, height, svg);
    SDL_FreeSurface(pixels);
    if (!folderReady_)
        return fail("cannot make the folder");
    if (!compressed)
        return;
    fs::path temporary = path;
    temporary += ".tmp";
    {
        std::ofstream file(temporary, std::ios::binary | std::ios::trunc);
        file.write(reinterpret_cast<const char*>(&header), sizeof header);
        file.write(reinterpret_cast<const char*>(packed.data()),
                   static_cast<std::streamsize>(packedBytes));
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

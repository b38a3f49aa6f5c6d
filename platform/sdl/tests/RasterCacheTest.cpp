#include "platform/sdl/RasterCache.hpp"

#include "SdlTestSupport.hpp"

#include <algorithm>
#include <chrono>
#include <cstring>
#include <fstream>
#include <tuple>
#include <vector>

namespace {

namespace fs = std::filesystem;
using platform::sdl::RasterCache;

class RasterCacheTest : public sdl_test::SdlTest {
protected:
    std::string folder() const { return (tempPath() / "cache").string(); }

    static SDL_Surface* picture(int width, int height, Uint32 colour) {
        SDL_Surface* surface =
            SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
        SDL_FillRect(surface, nullptr, colour);
        static_cast<Uint32*>(surface->pixels)[width + 1] = 0x80123456; // one odd pixel
        return surface;
    }
    static bool samePixels(SDL_Surface* a, SDL_Surface* b) {
        return a->w == b->w && a->h == b->h &&
               std::memcmp(a->pixels, b->pixels, static_cast<std::size_t>(a->pitch * a->h)) == 0;
    }
};

TEST_F(RasterCacheTest, GivesBackTheSamePixelsOnlyForTheSameSvgAndSize) {
    SDL_Surface* stored = picture(40, 30, 0xFF00FF00);
    {
        RasterCache cache(folder());
        EXPECT_EQ(cache.load("sBall", 40, 30, "<svg a/>"), nullptr);
        cache.store("sBall", 40, 30, "<svg a/>", stored);
    }
    RasterCache later(folder()); // the next run
    SDL_Surface* loaded = later.load("sBall", 40, 30, "<svg a/>");
    ASSERT_NE(loaded, nullptr);
    EXPECT_TRUE(samePixels(stored, loaded));
    // The rasteriser may make a raster a pixel off the size asked for, or well short of it on one
    // side when it keeps the SVG's proportions (a strip of twelve frames 15 pixels narrower than
    // its cells); either is found by the size asked for.
    const struct {
        const char* svg;
        int width;
        int height;
    } made[] = {{"<svg c/>", 41, 30}, {"<svg d/>", 25, 30}, {"<svg e/>", 40, 12}};
    for (const auto& raster : made) {
        SDL_Surface* kept = picture(raster.width, raster.height, 0xFF0000FF);
        later.store("sRounded", 40, 30, raster.svg, kept);
        SDL_Surface* found = later.load("sRounded", 40, 30, raster.svg);
        ASSERT_NE(found, nullptr) << raster.width << "x" << raster.height;
        EXPECT_TRUE(samePixels(kept, found)) << raster.width << "x" << raster.height;
        SDL_FreeSurface(found);
        SDL_FreeSurface(kept);
    }
    EXPECT_EQ(later.hits(), 4);
    EXPECT_EQ(later.load("sBall", 40, 30, "<svg b/>"), nullptr) << "an edited sprite";
    EXPECT_EQ(later.load("sBall", 80, 60, "<svg a/>"), nullptr) << "another size";
    EXPECT_EQ(later.load("sSpot", 40, 30, "<svg a/>"), nullptr) << "another sprite";
    SDL_FreeSurface(loaded);
    SDL_FreeSurface(stored);
}

TEST_F(RasterCacheTest, ADamagedFileIsAMissAndAFullFolderLosesItsOldestFiles) {
    SDL_Surface* stored = picture(64, 64, 0xFFFF0000);
    RasterCache cache(folder());
    for (const char* sprite : {"sOld", "sMiddle", "sNew"})
        cache.store(sprite, 64, 64, "<svg/>", stored);
    for (const auto& entry : fs::directory_iterator(folder())) {
        const std::string name = entry.path().filename().string();
        if (name.starts_with("sMiddle")) { // cut short, as a crash mid-write could not leave it
            fs::resize_file(entry.path(), fs::file_size(entry.path()) / 2);
        } else if (name.starts_with("sOld")) {
            fs::last_write_time(entry.path(),
                                fs::file_time_type::clock::now() - std::chrono::hours(48));
        }
    }
    EXPECT_EQ(cache.load("sMiddle", 64, 64, "<svg/>"), nullptr);
    std::ofstream(fs::path(folder()) / "sNew-1x1-0.raster.tmp") << "left by a crash";

    std::uintmax_t size = 0;
    for (const auto& entry : fs::directory_iterator(folder()))
        if (entry.path().filename().string().starts_with("sNew-64"))
            size = fs::file_size(entry.path());
    ASSERT_GT(size, 0u);
    cache.trim(2 * size); // room for the two newest
    std::vector<std::string> left;
    for (const auto& entry : fs::directory_iterator(folder()))
        left.push_back(entry.path().filename().string().substr(0, 4));
    EXPECT_EQ(left.size(), 2u);
    EXPECT_EQ(std::count(left.begin(), left.end(), "sOld"), 0) << "the oldest goes first";
    SDL_Surface* kept = cache.load("sNew", 64, 64, "<svg/>");
    ASSERT_NE(kept, nullptr);
    SDL_FreeSurface(kept);
    SDL_FreeSurface(stored);
}

TEST_F(RasterCacheTest, APipeUnderARastersNameIsAMissAtOnceAndIsTrimmed) {
    SDL_Surface* stored = picture(8, 8, 0xFF00FF00);
    RasterCache cache(folder());
    cache.store("sPipe", 8, 8, "<svg/>", stored);
    SDL_FreeSurface(stored);
    fs::path pipe;
    for (const auto& entry : fs::directory_iterator(folder()))
        pipe = entry.path();
    ASSERT_FALSE(pipe.empty());
    fs::remove(pipe);
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    EXPECT_EQ(cache.load("sPipe", 8, 8, "<svg/>"), nullptr) << "returns: nothing waits on a writer";
    cache.trim(1 << 20);
    EXPECT_FALSE(fs::exists(fs::symlink_status(pipe)));
}

} // namespace

// A start reads a raster straight into the memory it is given, rows at that memory's own pitch,
// and learns from the file alone whether the sprite is opaque, so it can be copied, not blended.
TEST_F(RasterCacheTest, ReadsStraightIntoTheMemoryGivenAndKnowsWhatIsOpaque) {
    SDL_Surface* solid = SDL_CreateRGBSurfaceWithFormat(0, 5, 3, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_FillRect(solid, nullptr, 0xFF204060);
    SDL_Surface* seeThrough = picture(5, 3, 0xFF204060); // one pixel half transparent
    RasterCache cache(folder());
    cache.store("sSolid", 5, 3, "<svg/>", solid);
    cache.store("sSeeThrough", 5, 3, "<svg/>", seeThrough);
    for (const auto& [sprite, stored, opaque] :
         {std::tuple{"sSolid", solid, true}, std::tuple{"sSeeThrough", seeThrough, false}}) {
        constexpr int kPitch = 5 * 4 + 12; // wider rows than the raster's
        std::vector<Uint32> memory(kPitch / 4 * 3, 0);
        const auto raster =
            cache.read(sprite, 5, 3, "<svg/>", [&](const RasterCache::Raster&, int& pitch) {
                pitch = kPitch;
                return static_cast<void*>(memory.data());
            });
        ASSERT_TRUE(raster) << sprite;
        EXPECT_EQ(raster->opaque, opaque) << sprite;
        for (int row = 0; row < 3; ++row)
            for (int col = 0; col < 5; ++col)
                EXPECT_EQ(memory[static_cast<std::size_t>(row * kPitch / 4 + col)],
                          static_cast<const Uint32*>(stored->pixels)[row * 5 + col])
                    << sprite << " at " << col << "," << row;
    }
    SDL_FreeSurface(seeThrough);
    SDL_FreeSurface(solid);
}

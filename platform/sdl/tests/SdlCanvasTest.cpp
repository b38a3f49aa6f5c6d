#include "platform/sdl/SdlCanvas.hpp"

#include "SdlTestSupport.hpp"
#include "platform/FontRoles.hpp"
#include "platform/sdl/AssetFiles.hpp"

#include <SDL_image.h>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <utility>
#include <vector>

namespace {

using platform::Align;
using platform::Color;
using platform::FontRole;
using platform::sdl::SdlCanvas;

class SdlCanvasTest : public sdl_test::SdlTest {
protected:
    void SetUp() override {
        SdlTest::SetUp();
        std::string error;
        auto manifest = platform::sdl::loadSpriteManifest(assetDir(), error);
        ASSERT_TRUE(manifest) << error;
        platform::sdl::CanvasOptions options;
        options.vsync = false;
        options.textCacheEntries = 16;
        canvas_ = SdlCanvas::create(assetDir(), *manifest, error, options);
        ASSERT_NE(canvas_, nullptr) << error;
    }
    void TearDown() override {
        canvas_.reset();
        SdlTest::TearDown();
    }

    void resizeWindow(int width, int height) {
        SDL_SetWindowSize(SDL_GetWindowFromID(canvas_->windowId()), width, height);
    }

    // Saves the frame and reads it back as RGBA.
    SDL_Surface* screenshot() {
        const std::string path = (tempPath() / "shot.png").string();
        std::string error;
        EXPECT_TRUE(canvas_->saveScreenshot(path, error)) << error;
        SDL_Surface* loaded = IMG_Load(path.c_str());
        EXPECT_NE(loaded, nullptr) << IMG_GetError();
        if (loaded == nullptr)
            return nullptr;
        SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(loaded);
        return rgba;
    }

    // Another canvas, with no vsync, keeping its frames as `keeping` says (Off: every frame
    // drawn whole, the reference a kept frame is compared with).
    std::unique_ptr<SdlCanvas> canvasKeeping(platform::sdl::FrameKeeping keeping) {
        std::string error;
        auto manifest = platform::sdl::loadSpriteManifest(assetDir(), error);
        EXPECT_TRUE(manifest) << error;
        if (!manifest)
            return nullptr;
        platform::sdl::CanvasOptions options;
        options.vsync = false;
        options.keepFrames = keeping;
        auto canvas = SdlCanvas::create(assetDir(), *manifest, error, options);
        EXPECT_NE(canvas, nullptr) << error;
        return canvas;
    }

    std::unique_ptr<SdlCanvas> canvas_;
};

bool near(int actual, int expected, int tolerance = 24) {
    return actual >= expected - tolerance && actual <= expected + tolerance;
}

::testing::AssertionResult colourNear(SDL_Color actual, SDL_Color expected) {
    if (near(actual.r, expected.r) && near(actual.g, expected.g) && near(actual.b, expected.b))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "got " << int(actual.r) << "," << int(actual.g) << "," << int(actual.b)
           << " expected " << int(expected.r) << "," << int(expected.g) << "," << int(expected.b);
}

// The columns of row band [top, bottom) holding text brighter than `threshold`.
struct Span {
    int first = -1;
    int last = -1;
};
Span brightColumns(SDL_Surface* picture, int left, int right, int top, int bottom,
                   int threshold = 128) {
    Span span;
    for (int x = left; x < right; ++x) {
        for (int y = top; y < bottom; ++y) {
            if (sdl_test::pixelAt(picture, x, y).g > threshold) {
                if (span.first < 0)
                    span.first = x;
                span.last = x;
                break;
            }
        }
    }
    return span;
}

constexpr SDL_Color kRed{255, 0, 0, 255};
constexpr SDL_Color kGreen{0, 255, 0, 255};
constexpr SDL_Color kBlack{0, 0, 0, 255};

TEST_F(SdlCanvasTest, ScreenshotIsTheLogicalCanvasWithSpritesTextAndRectsWhereDrawn) {
    resizeWindow(1280, 720); // letterboxed: the picture must still be the bare 1024x640 canvas
    canvas_->beginFrame();
    canvas_->drawSprite("sRed", 0, 100, 100);
    canvas_->fillRect(400, 400, 100, 100, Color{0, 0, 255, 128});
    canvas_->drawText("HELLO", FontRole::Standard, Color{255, 255, 255, 255}, Align::Left, 600,
                      300);
    canvas_->endFrame();
    SDL_Surface* picture = screenshot();
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->w, 1024);
    EXPECT_EQ(picture->h, 640);
    EXPECT_TRUE(colourNear(sdl_test::pixelAt(picture, 150, 150), kRed));
    EXPECT_TRUE(colourNear(sdl_test::pixelAt(picture, 101, 101), kRed));
    EXPECT_TRUE(colourNear(sdl_test::pixelAt(picture, 98, 150), kBlack));
    EXPECT_TRUE(colourNear(sdl_test::pixelAt(picture, 202, 150), kBlack));
    EXPECT_TRUE(colourNear(sdl_test::pixelAt(picture, 450, 450), SDL_Color{0, 0, 128, 255}));
    const Span text = brightColumns(picture, 560, 760, 300, 325);
    EXPECT_TRUE(near(text.first, 601, 3)) << text.first;
    EXPECT_GT(text.last, text.first + 40);                           // five letters at 20 pt
    EXPECT_EQ(brightColumns(picture, 560, 760, 270, 298).first, -1); // nothing above its top
    SDL_FreeSurface(picture);
}

TEST_F(SdlCanvasTest, ScreenshotIsTheSamePictureAtAnyWindowSize) {
    const auto drawFrame = [&] {
        canvas_->beginFrame();
        canvas_->drawSprite("sStrip", 1, 333.3, 222.2);
        canvas_->drawText("25\xC2\xA2#CREDIT", FontRole::Large, Color{255, 200, 0, 255},
                          Align::Centre, 512, 300);
        canvas_->endFrame();
    };
    drawFrame();
    SDL_Surface* reference = screenshot();
    ASSERT_NE(reference, nullptr);
    for (const SDL_Point size : {SDL_Point{800, 800}, SDL_Point{2048, 1280}}) {
        SCOPED_TRACE(std::to_string(size.x) + "x" + std::to_string(size.y));
        resizeWindow(size.x, size.y);
        drawFrame();
        SDL_Surface* picture = screenshot();
        ASSERT_NE(picture, nullptr);
        int different = 0;
        for (int y = 0; y < 640; ++y) {
            for (int x = 0; x < 1024; ++x) {
                const SDL_Color a = sdl_test::pixelAt(reference, x, y);
                const SDL_Color b = sdl_test::pixelAt(picture, x, y);
                different += (a.r != b.r || a.g != b.g || a.b != b.b) ? 1 : 0;
            }
        }
        EXPECT_EQ(different, 0);
        EXPECT_DOUBLE_EQ(canvas_->outputScale(), size.x == 800 ? 0.78125 : 2.0)
            << "the window's own scale is back after the picture";
        SDL_FreeSurface(picture);
    }
    SDL_FreeSurface(reference);
}

TEST_F(SdlCanvasTest, SpriteFramesWrapAndStyleAppliesAboutTheOrigin) {
    struct Case {
        const char* what;
        int frame;
        platform::SpriteStyle style;
        SDL_Point probe; // relative to the position drawn at
        SDL_Color expected;
    };
    const Case cases[] = {
        {"frame 0 is the strip's first", 0, {}, {0, 0}, kRed},
        {"frame 1 is the second", 1, {}, {0, 0}, kGreen},
        {"frame 3 wraps to 1", 3, {}, {0, 0}, kGreen},
        {"frame -1 wraps to 1", -1, {}, {0, 0}, kGreen},
        {"frame -2 wraps to 0", -2, {}, {0, 0}, kRed},
        {"the origin is the centre", 0, {}, {-30, 0}, kBlack},
        {"scale 2 grows about the origin", 0, {1.0, 2.0}, {-45, 40}, kRed},
        {"half alpha blends", 1, {0.5, 1.0}, {0, 0}, SDL_Color{0, 128, 0, 255}},
        {"zero alpha draws nothing", 0, {0.0, 1.0}, {0, 0}, kBlack},
    };
    canvas_->beginFrame();
    for (std::size_t i = 0; i < std::size(cases); ++i)
        canvas_->drawSprite("sStrip", cases[i].frame, 100 + 110.0 * static_cast<double>(i), 300,
                            cases[i].style);
    canvas_->endFrame();
    SDL_Surface* picture = screenshot();
    ASSERT_NE(picture, nullptr);
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].what);
        const int x = 100 + 110 * static_cast<int>(i) + cases[i].probe.x;
        EXPECT_TRUE(
            colourNear(sdl_test::pixelAt(picture, x, 300 + cases[i].probe.y), cases[i].expected));
    }
    SDL_FreeSurface(picture);
}

TEST_F(SdlCanvasTest, TextAlignsEachLineAndBreaksAtHash) {
    canvas_->beginFrame();
    canvas_->drawText("WWW", FontRole::Standard, Color{255, 255, 255, 255}, Align::Left, 100, 50);
    canvas_->drawText("WWW", FontRole::Standard, Color{255, 255, 255, 255}, Align::Centre, 500, 50);
    canvas_->drawText("WWW", FontRole::Standard, Color{255, 255, 255, 255}, Align::Right, 900, 50);
    canvas_->drawText("W#WWWWWW", FontRole::Standard, Color{255, 255, 255, 255}, Align::Right, 900,
                      200);
    canvas_->endFrame();
    SDL_Surface* picture = screenshot();
    ASSERT_NE(picture, nullptr);
    const Span left = brightColumns(picture, 0, 300, 50, 75);
    const Span centre = brightColumns(picture, 300, 700, 50, 75);
    const Span right = brightColumns(picture, 700, 1024, 50, 75);
    EXPECT_TRUE(near(left.first, 100, 3)) << left.first;
    EXPECT_TRUE(near((centre.first + centre.last) / 2, 500, 3))
        << centre.first << ".." << centre.last;
    EXPECT_TRUE(near(right.last, 900, 3)) << right.last;
    // Both lines of the right-aligned text end at x = 900; the second starts one line lower.
    const Span first = brightColumns(picture, 700, 1024, 200, 222);
    const Span second = brightColumns(picture, 700, 1024, 225, 250);
    EXPECT_TRUE(near(first.last, 900, 3)) << first.last;
    EXPECT_TRUE(near(second.last, 900, 3)) << second.last;
    EXPECT_LT(second.first, first.first - 60); // the long line reaches much further left
    SDL_FreeSurface(picture);
}

TEST_F(SdlCanvasTest, FontsOpenedAheadAreEachRoleOnceLessThoseDrawnAlready) {
    canvas_->beginFrame();
    canvas_->drawText("WWW", FontRole::Standard, Color{255, 255, 255, 255}, Align::Left, 100, 50);
    canvas_->endFrame();
    std::size_t opened = 0;
    while (canvas_->openFontAhead())
        ++opened;
    EXPECT_EQ(opened, platform::kFontRoleCount - 1) << "every role but the one drawn";
    EXPECT_FALSE(canvas_->openFontAhead());
}

TEST_F(SdlCanvasTest, OutlineIsADarkerToneOfTheTextColourBehindTheFill) {
    canvas_->beginFrame();
    canvas_->drawText("O", FontRole::Large, Color{255, 200, 0, 255}, Align::Left, 100, 100);
    canvas_->endFrame();
    SDL_Surface* picture = screenshot();
    ASSERT_NE(picture, nullptr);
    int fill = 0;
    int outline = 0;
    for (int y = 90; y < 160; ++y) {
        for (int x = 90; x < 150; ++x) {
            const SDL_Color c = sdl_test::pixelAt(picture, x, y);
            if (c.r > 230 && c.g > 170)
                ++fill;
            else if (near(c.r, 64, 12) && near(c.g, 50, 12) && c.b < 8)
                ++outline;
        }
    }
    EXPECT_GT(fill, 100);
    EXPECT_GT(outline, 100);
    SDL_FreeSurface(picture);
}

TEST_F(SdlCanvasTest, SpritesAndTextAreRasterisedAgainAtANewOutputScale) {
    struct Case {
        int windowWidth, windowHeight;
        double scale;
        int rasterSide; // sRed is 100 logical pixels square
    };
    const Case cases[] = {{1024, 640, 1.0, 100},
                          {2048, 1280, 2.0, 200},
                          {800, 800, 0.78125, 78},
                          {3840, 2160, 3.375, 338}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.windowWidth) + "x" + std::to_string(c.windowHeight));
        resizeWindow(c.windowWidth, c.windowHeight);
        canvas_->beginFrame();
        canvas_->drawSprite("sRed", 0, 0, 0);
        canvas_->drawText("7", FontRole::Standard, Color{}, Align::Left, 0, 0);
        canvas_->endFrame();
        EXPECT_DOUBLE_EQ(canvas_->outputScale(), c.scale);
        const auto size = canvas_->spriteRasterSize("sRed");
        ASSERT_TRUE(size);
        EXPECT_EQ(size->width, c.rasterSide);
        EXPECT_EQ(size->height, c.rasterSide);
        EXPECT_FALSE(canvas_->spriteRasterSize("sStrip")) << "made before it was drawn";
        EXPECT_EQ(canvas_->cachedTextCount(), 1u) << "the old scale's text is gone";
    }
}

// The colour of one pixel of the window, in output pixels, as the last frame left it.
SDL_Color windowPixel(const SdlCanvas& canvas, int x, int y) {
    SDL_Renderer* renderer = SDL_GetRenderer(SDL_GetWindowFromID(canvas.windowId()));
    Uint32 pixel = 0;
    const SDL_Rect one{x, y, 1, 1};
    SDL_Color colour{};
    if (SDL_RenderReadPixels(renderer, &one, SDL_PIXELFORMAT_RGBA32, &pixel, 4) == 0)
        std::memcpy(&colour, &pixel, sizeof colour);
    return colour;
}

// However large the window is made, it is held to an 8K screen's size (on the dummy driver's
// small display), and rasters are made for at most an 8K screen: on a larger screen (here, the
// window's largest size lifted as a display larger than 8K would have it) they are stretched.
// A window made small again holds exactly what a new canvas of that size holds.
TEST_F(SdlCanvasTest, HugeWindowsDrawFromRastersOfAnEightKScreenAndGiveThemBack) {
    const auto drawFrame = [](SdlCanvas& canvas) {
        canvas.beginFrame();
        canvas.drawSprite("sRed", 0, 0, 0);
        canvas.drawSprite("sStrip", 1, 512, 320);
        canvas.drawText("CREDIT 25", FontRole::Large, Color{255, 255, 255, 255}, Align::Left, 600,
                        500);
        canvas.endFrame();
    };
    struct Size {
        int width, height;         // asked for
        int heldWidth, heldHeight; // what the window becomes
        double outputScale, rasterScale;
        bool largerScreen; // the window's largest size lifted beyond 8K
    };
    const Size sizes[] = {
        {1024, 640, 1024, 640, 1.0, 1.0, false},
        {3840, 2160, 3840, 2160, 3.375, 3.375, false},
        {16384, 10240, 7680, 4320, 6.75, 6.75, false},
        {32767, 32767, 7680, 4320, 6.75, 6.75, false},
        {16384, 10240, 16384, 10240, 16.0, SdlCanvas::kMaxRasterScale, true},
        {1024, 640, 1024, 640, 1.0, 1.0, false},
    };
    for (const auto keeping :
         {platform::sdl::FrameKeeping::InWindow, platform::sdl::FrameKeeping::InLayer}) {
        SCOPED_TRACE(keeping == platform::sdl::FrameKeeping::InWindow ? "kept in the window"
                                                                      : "kept in a layer");
        std::string error;
        auto manifest = platform::sdl::loadSpriteManifest(assetDir(), error);
        ASSERT_TRUE(manifest) << error;
        platform::sdl::CanvasOptions options;
        options.vsync = false;
        options.keepFrames = keeping;
        canvas_.reset();
        canvas_ = SdlCanvas::create(assetDir(), *manifest, error, options);
        ASSERT_NE(canvas_, nullptr) << error;
        SDL_Window* window = SDL_GetWindowFromID(canvas_->windowId());
        int largestWidth = 0;
        int largestHeight = 0;
        SDL_GetWindowMaximumSize(window, &largestWidth, &largestHeight);
        EXPECT_EQ(largestWidth, 7680);
        EXPECT_EQ(largestHeight, 4320);
        drawFrame(*canvas_);
        const std::size_t freshBytes = canvas_->textureBytes();
        for (const Size& size : sizes) {
            SCOPED_TRACE(std::to_string(size.width) + "x" + std::to_string(size.height) +
                         (size.largerScreen ? " on a screen larger than 8K" : ""));
            SDL_SetWindowMaximumSize(window, size.largerScreen ? 32767 : largestWidth,
                                     size.largerScreen ? 32767 : largestHeight);
            resizeWindow(size.width, size.height);
            drawFrame(*canvas_);
            drawFrame(*canvas_); // kept: only what changed is drawn again
            int width = 0;
            int height = 0;
            SDL_GetWindowSize(window, &width, &height);
            EXPECT_EQ(width, size.heldWidth);
            EXPECT_EQ(height, size.heldHeight);
            EXPECT_DOUBLE_EQ(canvas_->outputScale(), size.outputScale);
            EXPECT_DOUBLE_EQ(canvas_->rasterScale(), size.rasterScale);
            const auto red = canvas_->spriteRasterSize("sRed");
            ASSERT_TRUE(red);
            EXPECT_EQ(red->width, std::lround(100 * size.rasterScale));
            // sRed covers logical 0..100 whatever the raster: stretched, not cut or shifted.
            const int barLeft = (width - static_cast<int>(1024 * size.outputScale)) / 2;
            const int barTop = (height - static_cast<int>(640 * size.outputScale)) / 2;
            const int edge = static_cast<int>(100 * size.outputScale);
            EXPECT_TRUE(
                colourNear(windowPixel(*canvas_, barLeft + edge - 3, barTop + edge / 2), kRed));
            EXPECT_TRUE(
                colourNear(windowPixel(*canvas_, barLeft + edge + 3, barTop + edge / 2), kBlack));
            const double pixels = 1024.0 * 640.0 * size.rasterScale * size.rasterScale;
            EXPECT_LT(canvas_->textureBytes(), 4 * pixels * 1.5) << "a frame's worth and a bit";
        }
        EXPECT_EQ(canvas_->textureBytes(), freshBytes) << "the huge rasters are given back";
    }
}

TEST_F(SdlCanvasTest, ChangingTextStaysWithinTheCacheBound) {
    for (int value = 0; value < 200; ++value) {
        canvas_->beginFrame();
        canvas_->drawText("CREDIT", FontRole::HudLabel, Color{}, Align::Left, 10, 10);
        const std::string credit = std::to_string(value) + " credits";
        canvas_->drawText(credit, FontRole::Standard, Color{}, Align::Right, 300, 10);
        canvas_->endFrame();
    }
    EXPECT_LE(canvas_->cachedTextCount(), 16u);
    EXPECT_GE(canvas_->cachedTextCount(), 2u);
}

TEST_F(SdlCanvasTest, AMissingSpriteFileIsReportedAndDrawsNothing) {
    std::string error;
    EXPECT_FALSE(canvas_->preload(error));
    EXPECT_NE(error.find("sprites/sMissing.svg"), std::string::npos) << error;
    EXPECT_TRUE(canvas_->spriteRasterSize("sRed")) << "the others still load";
    EXPECT_TRUE(canvas_->spriteRasterSize("sStrip"));
    canvas_->beginFrame();
    canvas_->drawSprite("sMissing", 0, 0, 0);
    canvas_->drawSprite("sMissing", 0, 0, 0);
    canvas_->endFrame();
    SDL_Surface* picture = screenshot();
    ASSERT_NE(picture, nullptr);
    EXPECT_TRUE(colourNear(sdl_test::pixelAt(picture, 5, 5), kBlack));
    SDL_FreeSurface(picture);
}

// A sprite that cannot be drawn is named once, in one warning with its file and what is wrong,
// however often it is drawn and at however many scales.
TEST_F(SdlCanvasTest, ADamagedSpriteIsNamedOnceWithWhatIsWrong) {
    struct Case {
        const char* sprite;
        const char* svg; // null: no file
        const char* problem;
    };
    const Case cases[] = {
        {"sEmpty", "", "the file is empty"},
        {"sBlank", "  \n\n", "the file is empty"},
        {"sNotSvg", "PNG\x89 this is no drawing", "not an SVG: it has no <svg> element"},
        {"sCutShort",
         "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"40\" height=\"40\" "
         "viewBox=\"0 0 40 40\"><rect width=\"4",
         "draws nothing"},
        {"sUnfilled",
         "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"40\" height=\"40\">"
         "<rect width=\"40\" height=\"40\" fill=\"none\"/></svg>",
         "draws nothing"},
        {"sGone", nullptr, "the file is missing or cannot be read"},
    };
    // An invisible hit area is transparent on purpose, and says so.
    const char* hitArea =
        "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"40\" height=\"8\">"
        "<rect width=\"40\" height=\"8\" fill=\"#000\" fill-opacity=\"0\"/></svg>";
    std::ofstream(tempPath() / "assets/sprites/sHitArea.svg", std::ios::binary) << hitArea;
    std::string manifestText = "sRed 1 100 100 0 0\nsHitArea 1 40 8 0 0\n";
    for (const Case& c : cases) {
        manifestText += std::string(c.sprite) + " 1 40 40 0 0\n";
        if (c.svg != nullptr)
            std::ofstream(tempPath() / "assets/sprites" / (std::string(c.sprite) + ".svg"),
                          std::ios::binary)
                << c.svg;
    }
    std::string error;
    auto manifest = platform::SpriteManifest::parse(manifestText, error);
    ASSERT_TRUE(manifest) << error;
    canvas_.reset();
    platform::sdl::CanvasOptions options;
    options.rasterCacheFolder = (tempPath() / "sprite-cache").string();
    canvas_ = SdlCanvas::create(assetDir(), *manifest, error, options);
    ASSERT_NE(canvas_, nullptr) << error;

    sdl_test::LogCapture log;
    for (const auto& [width, height] : {std::pair{1024, 640}, {2048, 1280}, {1024, 640}}) {
        resizeWindow(width, height);
        for (int frame = 0; frame < 2; ++frame) {
            canvas_->beginFrame();
            canvas_->drawSprite("sRed", 0, 0, 0);
            canvas_->drawSprite("sHitArea", 0, 0, 0);
            for (const Case& c : cases)
                canvas_->drawSprite(c.sprite, 0, 200, 200);
            canvas_->endFrame();
        }
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sprite);
        const std::string file = "sprites/" + std::string(c.sprite) + ".svg";
        const auto named = log.mentioning({file});
        ASSERT_EQ(named.size(), 1u) << log.all();
        EXPECT_EQ(named[0].message.find('\n'), std::string::npos);
        EXPECT_GE(named[0].priority, SDL_LOG_PRIORITY_WARN);
        EXPECT_NE(named[0].message.find(c.problem), std::string::npos) << named[0].message;
    }
    EXPECT_TRUE(log.mentioning({"sRed"}).empty()) << "a sound sprite is not mentioned";
    EXPECT_TRUE(log.mentioning({"sHitArea"}).empty()) << "nor one transparent on purpose";
    EXPECT_EQ(log.warnings().size(), std::size(cases)) << log.all();
}

TEST_F(SdlCanvasTest, BrokenFontTablesAreOneMessageNamingTheFile) {
    struct Case {
        const char* what;
        const char* roles; // null: no roles.txt at all
        const char* mentions;
    };
    const Case cases[] = {
        {"no table", nullptr, "fonts/roles.txt"},
        {"a role missing", "Standard DejaVuSans.ttf 20 0\n", "no line for role Large"},
        {"a bad size", "Standard DejaVuSans.ttf big 0\n", "line 1"},
        {"a missing font file",
         "Standard Nope.ttf 20 0\nLarge DejaVuSans.ttf 40 3\nDialog DejaVuSans.ttf 22 0\n"
         "HudLabel DejaVuSans.ttf 16 1\nBanner DejaVuSans.ttf 30 2\n"
         "SmallBanner DejaVuSans.ttf 18 1\nMeter DejaVuSans.ttf 28 1\nFine DejaVuSans.ttf 12 0\n",
         "fonts/Nope.ttf"},
        {"a file that is no font",
         "Standard roles.txt 20 0\nLarge DejaVuSans.ttf 40 3\nDialog DejaVuSans.ttf 22 0\n"
         "HudLabel DejaVuSans.ttf 16 1\nBanner DejaVuSans.ttf 30 2\n"
         "SmallBanner DejaVuSans.ttf 18 1\nMeter DejaVuSans.ttf 28 1\nFine DejaVuSans.ttf 12 0\n",
         "fonts/roles.txt for role Standard: not an OpenType or TrueType font"},
    };
    canvas_.reset();
    const auto roles = std::filesystem::path(assetDir()) / "fonts/roles.txt";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::filesystem::remove(roles);
        if (c.roles != nullptr)
            std::ofstream(roles) << c.roles;
        std::string error;
        EXPECT_EQ(SdlCanvas::create(assetDir(), {}, error), nullptr);
        EXPECT_NE(error.find(c.mentions), std::string::npos) << error;
    }
}

} // namespace

namespace {

// What the window shows, read back from the renderer after the frame was presented.
std::vector<Uint32> shownPixels(SdlCanvas& canvas) {
    SDL_Renderer* renderer = SDL_GetRenderer(SDL_GetWindowFromID(canvas.windowId()));
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(renderer, &width, &height);
    std::vector<Uint32> pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, pixels.data(), width * 4);
    return pixels;
}

// The pixels whose colour differs between what `keeper` shows and `whole`, alpha aside; every
// pixel when the two are not the same size.
std::size_t pixelsDifferingFrom(SdlCanvas& keeper, const std::vector<Uint32>& whole) {
    const std::vector<Uint32> kept = shownPixels(keeper);
    if (kept.size() != whole.size())
        return std::max(kept.size(), whole.size());
    std::size_t different = 0;
    for (std::size_t i = 0; i < kept.size(); ++i)
        different += (kept[i] & 0xFFFFFF) != (whole[i] & 0xFFFFFF) ? 1u : 0u;
    return different;
}

} // namespace

// A hit area shows no pixel, so it is left out of the drawing wherever it moves; a sprite whose
// shapes are all unfilled but outlined looks like one in its SVG and is still drawn. Both are
// drawn rasterised afresh and read back from the raster cache.
TEST_F(SdlCanvasTest, OnlyASpriteShowingNoPixelIsLeftOut) {
    const char* const svgs[][2] = {
        {"sHitArea", "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"40\" height=\"40\">"
                     "<rect width=\"40\" height=\"40\" fill=\"#000\" fill-opacity=\"0\"/></svg>"},
        {"sOutlined", "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"40\" height=\"40\">"
                      "<rect width=\"40\" height=\"40\" fill=\"#000\" fill-opacity=\"0\" "
                      "stroke=\"#00FF00\" stroke-width=\"12\"/></svg>"},
    };
    for (const auto& [name, svg] : svgs)
        std::ofstream(tempPath() / "assets/sprites" / (std::string(name) + ".svg"),
                      std::ios::binary)
            << svg;
    std::string error;
    auto manifest = platform::SpriteManifest::parse(
        "sRed 1 100 100 0 0\nsHitArea 1 40 40 0 0\nsOutlined 1 40 40 0 0\n", error);
    ASSERT_TRUE(manifest) << error;
    platform::sdl::CanvasOptions options;
    options.vsync = false;
    options.rasterCacheFolder = (tempPath() / "sprite-cache").string();
    for (const char* run : {"rasterised", "read from the cache"}) {
        SCOPED_TRACE(run);
        canvas_.reset();
        canvas_ = SdlCanvas::create(assetDir(), *manifest, error, options);
        ASSERT_NE(canvas_, nullptr) << error;
        for (int frame = 0; frame < 3; ++frame) {
            canvas_->beginFrame();
            canvas_->drawSprite("sRed", 0, 0, 0);
            canvas_->drawSprite("sOutlined", 0, 200, 200);
            canvas_->drawSprite("sHitArea", 0, 20.0 + 10 * frame, 20); // over the red square
            canvas_->endFrame();
        }
        const std::vector<Uint32> shown = shownPixels(*canvas_);
        const auto at = [&](std::size_t x, std::size_t y) { return shown[y * 1024 + x]; };
        EXPECT_EQ(at(202, 220) & 0xFFFFFF, 0x00FF00u) << "the outline is drawn";
        EXPECT_EQ(at(220, 220) & 0xFFFFFF, 0u) << "inside the outline the black shows";
        EXPECT_EQ(at(45, 35) & 0xFFFFFF, at(5, 5) & 0xFFFFFF) << "the hit area leaves no mark";
    }
    EXPECT_GE(canvas_->rasterCacheHits(), 2);
}

TEST_F(SdlCanvasTest, KeptFramesShowWhatDrawingEveryFrameWholeShows) {
    // A second canvas that draws every frame afresh is the reference.
    auto reference = canvasKeeping(platform::sdl::FrameKeeping::Off);
    ASSERT_NE(reference, nullptr);
    // The fixture's canvas keeps frames in its window (a software renderer); this one in a layer.
    auto layered = canvasKeeping(platform::sdl::FrameKeeping::InLayer);
    ASSERT_NE(layered, nullptr);
    SdlCanvas* const canvases[] = {canvas_.get(), layered.get(), reference.get()};

    // Sprites that move, animate, fade, appear and go away over a fixed backdrop, with text
    // that changes and a translucent veil now and then; at a whole and at a fractional scale,
    // and letterboxed.
    struct Thing {
        double x, y;
        int frame;
        double alpha;
        bool shown;
    };
    std::vector<Thing> things;
    for (int i = 0; i < 14; ++i)
        things.push_back({40.0 + 70 * i, 80.0 + 30 * (i % 5), i % 2, i % 3 == 0 ? 0.5 : 1.0, true});
    std::uint32_t chance = 12345;
    const auto next = [&](std::uint32_t below) {
        chance = chance * 1664525u + 1013904223u;
        return (chance >> 8) % below;
    };
    for (const SDL_Point size :
         {SDL_Point{1024, 640}, SDL_Point{1280, 800}, SDL_Point{1200, 700}}) {
        SCOPED_TRACE(std::to_string(size.x) + "x" + std::to_string(size.y));
        for (SdlCanvas* canvas : canvases)
            SDL_SetWindowSize(SDL_GetWindowFromID(canvas->windowId()), size.x, size.y);
        for (int frame = 0; frame < 60; ++frame) {
            Thing& thing = things[next(static_cast<std::uint32_t>(things.size()))];
            switch (next(5)) {
            case 0:
                thing.x += static_cast<double>(next(9)) - 4.3;
                break;
            case 1:
                thing.frame += 1;
                break;
            case 2:
                thing.shown = !thing.shown;
                break;
            case 3:
                thing.alpha = thing.alpha == 1.0 ? 0.4 : 1.0;
                break;
            default:
                break;
            }
            const bool veil = frame % 17 == 5;
            for (SdlCanvas* canvas : canvases) {
                canvas->beginFrame();
                canvas->drawSprite("sRed", 0, 0, 0, {1.0, 6.0}); // the backdrop
                for (const Thing& t : things)
                    if (t.shown)
                        canvas->drawSprite("sStrip", t.frame, t.x, t.y, {t.alpha, 1.0});
                canvas->drawText("FRAME " + std::to_string(frame / 7), FontRole::Standard,
                                 Color{255, 255, 255, 255}, Align::Right, 900, 500);
                if (veil)
                    canvas->fillRect(0, 0, 1024, 640, Color{0, 0, 0, 150});
                canvas->endFrame();
            }
            const std::vector<Uint32> whole = shownPixels(*reference);
            for (SdlCanvas* keeper : {canvas_.get(), layered.get()})
                ASSERT_EQ(pixelsDifferingFrom(*keeper, whole), 0u)
                    << "frame " << frame
                    << (keeper == layered.get() ? ", in a layer" : ", in the window");
        }
    }
}

TEST_F(SdlCanvasTest, AHeavyFrameIsSpreadOverTheNextFramesAndShownWhole) {
    // As in a browser: each frame makes at most one texture (the least making there can be),
    // holding the frame until all of its textures are made, and a frame drawn whole after
    // frames drawn in parts is shown at the next frame. What shows must always be a whole
    // frame as the reference drew it: the last one shown, or this one.
    auto reference = canvasKeeping(platform::sdl::FrameKeeping::Off);
    ASSERT_NE(reference, nullptr);
    std::string error;
    auto manifest = platform::sdl::loadSpriteManifest(assetDir(), error);
    ASSERT_TRUE(manifest) << error;
    platform::sdl::CanvasOptions options;
    options.vsync = false;
    options.keepFrames = platform::sdl::FrameKeeping::InLayer;
    options.makingSecondsPerFrame = 1e-12;
    auto spread = SdlCanvas::create(assetDir(), *manifest, error, options);
    ASSERT_NE(spread, nullptr) << error;
    for (SdlCanvas* canvas : {reference.get(), spread.get()})
        SDL_SetWindowSize(SDL_GetWindowFromID(canvas->windowId()), 1200, 700); // with bars

    struct Frame {
        double stripX = 100;
        bool icons = false; // a sprite and two texts not yet made
        int veil = 0;       // a veil this opaque over the canvas: the frame is drawn whole
        int shows;          // the frame whose picture the window then shows; -1: none yet
    };
    const Frame frames[] = {
        {.shows = -1},                              // held, its strip not yet made
        {.shows = -1},                              // drawn whole, shown at the next frame
        {.shows = 2},                               // the same frame: the one before it shows
        {.stripX = 130, .shows = 3},                // a small change shows at once
        {.stripX = 130, .icons = true, .shows = 3}, // held: the sprite made
        {.stripX = 130, .icons = true, .shows = 3}, // held: a text made
        {.stripX = 130, .icons = true, .shows = 6}, // the other text made, and shown
        {.stripX = 130, .icons = true, .veil = 100, .shows = 6}, // whole: shown at the next
        {.stripX = 130, .icons = true, .veil = 140, .shows = 8}, // whole again: at once
        {.stripX = 130, .icons = true, .veil = 180, .shows = 9},
        {.stripX = 160, .icons = true, .veil = 180, .shows = 10}, // in parts
        {.stripX = 160, .icons = true, .shows = 10},              // whole after parts
        {.stripX = 190, .icons = true, .shows = 12},
    };
    std::vector<std::vector<Uint32>> drawn;
    std::vector<Uint32> before = shownPixels(*spread);
    for (std::size_t f = 0; f < std::size(frames); ++f) {
        SCOPED_TRACE("frame " + std::to_string(f));
        const Frame& frame = frames[f];
        for (SdlCanvas* canvas : {reference.get(), spread.get()}) {
            canvas->beginFrame();
            canvas->drawSprite("sRed", 0, 0, 0, {1.0, 6.0});
            canvas->drawSprite("sStrip", 1, frame.stripX, 300);
            if (frame.icons) {
                canvas->drawSprite("sIcon", 0, 700, 100);
                canvas->drawSprite("sStrip", 0, 800, 100, {0.5, 2.0});
                for (const char* text : {"HELD", "MADE"})
                    canvas->drawText(text, FontRole::Standard, Color{255, 255, 255, 255},
                                     Align::Left, 600, text[0] == 'H' ? 450 : 500);
            }
            if (frame.veil > 0)
                canvas->fillRect(0, 0, 1024, 640,
                                 Color{0, 0, 80, static_cast<std::uint8_t>(frame.veil)});
            canvas->endFrame();
        }
        drawn.push_back(shownPixels(*reference));
        if (frame.shows < 0)
            EXPECT_EQ(pixelsDifferingFrom(*spread, before), 0u) << "nothing new is shown";
        else
            EXPECT_EQ(pixelsDifferingFrom(*spread, drawn[static_cast<std::size_t>(frame.shows)]),
                      0u)
                << "shows frame " << frame.shows;
    }
}

TEST_F(SdlCanvasTest, KeptFramesStayTrueAsTheWindowTurnsBetweenTheTwoCanvases) {
    auto reference = canvasKeeping(platform::sdl::FrameKeeping::Off);
    ASSERT_NE(reference, nullptr);
    auto layered = canvasKeeping(platform::sdl::FrameKeeping::InLayer);
    ASSERT_NE(layered, nullptr);
    SdlCanvas* const canvases[] = {canvas_.get(), layered.get(), reference.get()};
    const struct {
        SDL_Point window;
        platform::Orientation fits;
    } turns[] = {{{1024, 640}, platform::Orientation::Landscape},
                 {{700, 1200}, platform::Orientation::Upright},
                 {{1200, 700}, platform::Orientation::Landscape},
                 {{800, 1280}, platform::Orientation::Upright}};
    for (const auto& turn : turns) {
        SCOPED_TRACE(std::to_string(turn.window.x) + "x" + std::to_string(turn.window.y));
        for (SdlCanvas* canvas : canvases)
            SDL_SetWindowSize(SDL_GetWindowFromID(canvas->windowId()), turn.window.x,
                              turn.window.y);
        // Long enough for what stands still to settle on each canvas.
        for (int frame = 0; frame < 12; ++frame) {
            for (SdlCanvas* canvas : canvases) {
                // As the game does between two frames.
                canvas->setOrientation(canvas->fittingOrientation());
                ASSERT_EQ(canvas->orientation(), turn.fits);
                canvas->beginFrame();
                canvas->drawSprite("sRed", 0, 0, 0, {1.0, 6.0});
                canvas->drawSprite("sStrip", frame % 2, 40.0 + 8 * frame, 300, {1.0, 1.0});
                canvas->drawSprite("sStrip", 0, 500, 600);
                canvas->fillRect(0, canvas->size().height - 40, canvas->size().width, 40,
                                 Color{0, 0, 255, 255});
                canvas->endFrame();
            }
            const std::vector<Uint32> whole = shownPixels(*reference);
            for (SdlCanvas* keeper : {canvas_.get(), layered.get()})
                ASSERT_EQ(pixelsDifferingFrom(*keeper, whole), 0u)
                    << "frame " << frame
                    << (keeper == layered.get() ? ", in a layer" : ", in the window");
        }
    }
    std::string saved;
    ASSERT_TRUE(canvas_->saveScreenshot((tempPath() / "upright.png").string(), saved)) << saved;
    SDL_Surface* picture = IMG_Load((tempPath() / "upright.png").string().c_str());
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->w, platform::kUprightWidth);
    EXPECT_EQ(picture->h, platform::kUprightHeight);
    SDL_FreeSurface(picture);
}

TEST_F(SdlCanvasTest, WhatHasSettledIsCopiedBackAsItWouldBeDrawn) {
    // What stands still for a while is kept apart and copied into the areas that change. Here a
    // glow pulses under a label that never changes, a ball falls under a lid, a mark changes
    // once and then settles, and a settled sign goes away and comes back: every frame must show
    // what drawing it whole shows, kept in the window and in a layer, in a window the canvas
    // fills and in one with bars beside it.
    const auto open = [&](platform::sdl::FrameKeeping keeping, int width, int height) {
        auto canvas = canvasKeeping(keeping);
        if (canvas != nullptr)
            SDL_SetWindowSize(SDL_GetWindowFromID(canvas->windowId()), width, height);
        return canvas;
    };
    const struct { int width, height; } windows[] = {{1024, 640}, {1200, 640}};
    for (const auto& window : windows) {
        SCOPED_TRACE(std::to_string(window.width) + "x" + std::to_string(window.height));
        canvas_.reset(); // one window at a time besides the two compared with it
        auto inWindow = open(platform::sdl::FrameKeeping::InWindow, window.width, window.height);
        ASSERT_NE(inWindow, nullptr);
        auto layered = open(platform::sdl::FrameKeeping::InLayer, window.width, window.height);
        ASSERT_NE(layered, nullptr);
        auto reference = open(platform::sdl::FrameKeeping::Off, window.width, window.height);
        ASSERT_NE(reference, nullptr);
        SdlCanvas* const canvases[] = {inWindow.get(), layered.get(), reference.get()};
        std::size_t plainBytes = 0; // once every sprite and text is rasterised, before any settles

        for (int frame = 0; frame < 240; ++frame) {
            const bool signShown = frame < 90 || frame >= 150;
            const int mark = frame < 40 ? 0 : 1;
            for (SdlCanvas* canvas : canvases) {
                canvas->beginFrame();
                canvas->drawSprite("sRed", 0, 0, 0, {1.0, 6.0}); // the backdrop
                canvas->drawSprite("sStrip", frame % 2, 300, 300, {0.3 + 0.05 * (frame % 8), 1.5});
                canvas->drawText("SURGE", FontRole::Large, Color{255, 255, 255, 255}, Align::Centre,
                                 300, 290);
                canvas->drawSprite("sStrip", 0, 600, 40.0 + (frame * 3) % 400, {0.7, 1.0});
                canvas->drawSprite("sStrip", 1, 600, 200, {1.0, 2.0}); // the lid
                canvas->drawSprite("sStrip", mark, 100, 500);
                canvas->drawText("MARK", FontRole::Standard, Color{0, 0, 0, 255}, Align::Left, 90,
                                 500);
                if (signShown)
                    canvas->drawSprite("sStrip", 0, 800, 500, {0.6, 2.0});
                canvas->endFrame();
            }
            if (frame == 0)
                plainBytes = inWindow->textureBytes();
            const std::vector<Uint32> whole = shownPixels(*reference);
            for (SdlCanvas* keeper : {inWindow.get(), layered.get()})
                ASSERT_EQ(pixelsDifferingFrom(*keeper, whole), 0u)
                    << "frame " << frame
                    << (keeper == layered.get() ? ", in a layer" : ", in the window");
        }
        EXPECT_EQ(inWindow->textureBytes(), plainBytes + 1024u * 640u * 4u)
            << "the settled calls are held in one copy of the canvas";
    }
}

// Rasterised ahead, a sprite's first draw reads its raster back instead of rasterising it, in
// this run and the next; once every sprite is kept, there is nothing left to do ahead.
TEST_F(SdlCanvasTest, SpritesRasterisedAheadAreReadBackAtTheirFirstDraw) {
    std::string error;
    auto manifest = platform::sdl::loadSpriteManifest(assetDir(), error);
    ASSERT_TRUE(manifest) << error;
    platform::sdl::CanvasOptions options;
    options.vsync = false;
    options.rasterCacheFolder = (tempPath() / "rasters").string();
    const auto drawEverySprite = [&](SdlCanvas& canvas) {
        canvas.beginFrame();
        for (const platform::SpriteInfo& sprite : manifest->all())
            canvas.drawSprite(sprite.name, 0, 100, 100);
        canvas.endFrame();
    };
    canvas_.reset();
    canvas_ = SdlCanvas::create(assetDir(), *manifest, error, options);
    ASSERT_NE(canvas_, nullptr) << error;
    const auto filesKept = [&] {
        return static_cast<int>(
            std::distance(std::filesystem::directory_iterator(tempPath() / "rasters"), {}));
    };
    const int beforehand = filesKept(); // the window's icon
    int made = 0;
    while (canvas_->rasteriseAhead())
        ++made;
    const int keptFiles = filesKept() - beforehand;
    // A sprite transparent on purpose is rasterised, but nothing of it is worth keeping.
    EXPECT_GT(keptFiles, 0);
    EXPECT_LE(keptFiles, made);
    drawEverySprite(*canvas_);
    EXPECT_EQ(canvas_->rasterCacheHits(), keptFiles);

    canvas_.reset();
    canvas_ = SdlCanvas::create(assetDir(), *manifest, error, options);
    ASSERT_NE(canvas_, nullptr) << error;
    EXPECT_FALSE(canvas_->rasteriseAhead()) << "the next run finds every sprite kept";
    drawEverySprite(*canvas_);
    EXPECT_EQ(canvas_->rasterCacheHits(), keptFiles + beforehand) << "the icon is read back too";
}

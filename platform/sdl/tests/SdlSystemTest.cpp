#include "SdlTestSupport.hpp"
#include "platform/sdl/AssetFiles.hpp"
#include "platform/sdl/SdlShell.hpp"

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <vector>

namespace {

using platform::PlatformKind;
using platform::sdl::platformKindFromName;

class SdlSystemTest : public sdl_test::SdlTest {};

TEST_F(SdlSystemTest, SaveFolderIsMadeWhereTheSystemKeepsAppData) {
    const std::string folder = platform::sdl::prefPath();
    ASSERT_FALSE(folder.empty());
    // XDG_DATA_HOME points into the test's temporary folder.
    EXPECT_EQ(folder.rfind((tempPath() / "data").string(), 0), 0u) << folder;
    EXPECT_NE(folder.find("SurgeKeno"), std::string::npos) << folder;
    EXPECT_EQ(folder.back(), '/');
    EXPECT_TRUE(std::filesystem::is_directory(folder));
    const std::string base = platform::sdl::basePath();
    ASSERT_FALSE(base.empty());
    EXPECT_TRUE(std::filesystem::is_directory(base));
}

TEST_F(SdlSystemTest, TheDummyDriverIsKnownToShowNothing) {
    EXPECT_EQ(system_->videoDriver(), "dummy");
    EXPECT_TRUE(platform::sdl::videoIsHeadless());
    platform::sdl::reportFatal("test: a fatal report under the dummy driver shows no dialog");
}

TEST_F(SdlSystemTest, EveryCategoryPrintsItsWarningsAndOnlyTheGamesOwnInformation) {
    struct Case {
        const char* name;
        int category;
        bool infoPrinted; // debug and verbose lines are never printed
    };
    const Case cases[] = {
        {"application", SDL_LOG_CATEGORY_APPLICATION, true},
        {"error", SDL_LOG_CATEGORY_ERROR, false},
        {"assert", SDL_LOG_CATEGORY_ASSERT, false},
        {"system", SDL_LOG_CATEGORY_SYSTEM, false},
        {"audio", SDL_LOG_CATEGORY_AUDIO, false},
        {"video", SDL_LOG_CATEGORY_VIDEO, false},
        {"render", SDL_LOG_CATEGORY_RENDER, false},
        {"input", SDL_LOG_CATEGORY_INPUT, false},
        {"test", SDL_LOG_CATEGORY_TEST, false},
        {"custom", SDL_LOG_CATEGORY_CUSTOM, false},
        {"a later custom one", SDL_LOG_CATEGORY_CUSTOM + 7, false},
    };
    const SDL_LogPriority priorities[] = {SDL_LOG_PRIORITY_VERBOSE, SDL_LOG_PRIORITY_DEBUG,
                                          SDL_LOG_PRIORITY_INFO,    SDL_LOG_PRIORITY_WARN,
                                          SDL_LOG_PRIORITY_ERROR,   SDL_LOG_PRIORITY_CRITICAL};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        sdl_test::LogCapture log;
        for (const SDL_LogPriority priority : priorities)
            SDL_LogMessage(c.category, priority, "line at %d", static_cast<int>(priority));
        std::vector<SDL_LogPriority> printed;
        for (const auto& line : log.lines())
            printed.push_back(line.priority);
        std::vector<SDL_LogPriority> expected;
        if (c.infoPrinted)
            expected.push_back(SDL_LOG_PRIORITY_INFO);
        for (const SDL_LogPriority priority :
             {SDL_LOG_PRIORITY_WARN, SDL_LOG_PRIORITY_ERROR, SDL_LOG_PRIORITY_CRITICAL})
            expected.push_back(priority);
        EXPECT_EQ(printed, expected) << log.all();
    }
}

TEST_F(SdlSystemTest, NoDisplayIsFoundOnlyWhenSdlChoseADriverThatShowsNothing) {
    const char* inherited = std::getenv("SDL_VIDEODRIVER");
    const std::optional<std::string> environment =
        inherited ? std::optional<std::string>(inherited) : std::nullopt;
    struct Case {
        const char* name;
        const char* hint;        // null: none
        const char* environment; // null: unset
        bool videoUp;
        bool noDisplay;
    };
    const Case cases[] = {
        {"dummy asked for by hint", "dummy", nullptr, true, false},
        {"dummy asked for by the environment", nullptr, "dummy", true, false},
        {"dummy asked for, video not started", "dummy", nullptr, false, false},
        {"nothing asked for, SDL on dummy", nullptr, nullptr, true, true},
        {"an empty SDL_VIDEODRIVER asks for nothing", nullptr, "", true, true},
        {"nothing asked for, video not started", nullptr, nullptr, false, true},
    };
    system_.reset(); // each case starts SDL's video itself, or leaves it down
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        unsetenv("SDL_VIDEODRIVER");
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "dummy", SDL_HINT_OVERRIDE);
        if (c.videoUp) {
            ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
        }
        SDL_ResetHint(SDL_HINT_VIDEODRIVER);
        if (c.hint != nullptr)
            SDL_SetHint(SDL_HINT_VIDEODRIVER, c.hint);
        if (c.environment != nullptr)
            setenv("SDL_VIDEODRIVER", c.environment, 1);
        EXPECT_EQ(platform::sdl::noDisplayFound(), c.noDisplay);
        if (c.videoUp)
            SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "dummy", SDL_HINT_OVERRIDE);
    if (environment)
        setenv("SDL_VIDEODRIVER", environment->c_str(), 1);
    else
        unsetenv("SDL_VIDEODRIVER");
}

TEST_F(SdlSystemTest, AssetFilesAreReadWholeAndMissingOnesAreNamed) {
    const auto manifestText =
        platform::sdl::readAssetFile(platform::sdl::joinPath(assetDir(), "sprites/manifest.txt"));
    ASSERT_TRUE(manifestText);
    EXPECT_EQ(manifestText->rfind("# name", 0), 0u);
    const auto font =
        platform::sdl::readAssetFile(platform::sdl::joinPath(assetDir(), "fonts/DejaVuSans.ttf"));
    ASSERT_TRUE(font);
    EXPECT_EQ(font->size(), std::filesystem::file_size(tempPath() / "assets/fonts/DejaVuSans.ttf"));
    EXPECT_FALSE(platform::sdl::readAssetFile(assetDir() + "/nothing.txt"));

    std::string error;
    const std::string empty = (tempPath() / "empty").string();
    EXPECT_FALSE(platform::sdl::loadSpriteManifest(empty, error));
    EXPECT_NE(error.find(empty + "/sprites/manifest.txt"), std::string::npos) << error;
}

TEST(AssetPaths, JoinWithOneSeparator) {
    EXPECT_EQ(platform::sdl::joinPath("assets", "sounds/Ding.wav"), "assets/sounds/Ding.wav");
    EXPECT_EQ(platform::sdl::joinPath("/opt/game/", "assets"), "/opt/game/assets");
    EXPECT_EQ(platform::sdl::joinPath("C:\\Game\\", "assets"), "C:\\Game\\assets");
    EXPECT_EQ(platform::sdl::joinPath("", "assets"), "assets");
}

TEST(SdlShell, PlatformNamesMapToTheGamesKinds) {
    struct Case {
        const char* name;
        bool winRtMobile;
        PlatformKind kind;
    };
    const Case cases[] = {
        {"Android", false, PlatformKind::Android},   {"iOS", false, PlatformKind::Ios},
        {"WinRT", true, PlatformKind::WindowsPhone}, {"WinRT", false, PlatformKind::WindowsStore},
        {"Windows", false, PlatformKind::Windows},   {"Linux", false, PlatformKind::Linux},
        {"Mac OS X", false, PlatformKind::MacOs},    {"Emscripten", false, PlatformKind::Web},
        {"FreeBSD", false, PlatformKind::Other},     {"Unknown", false, PlatformKind::Other},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(platformKindFromName(c.name, c.winRtMobile), c.kind);
    }
#if defined(__linux__) && !defined(__ANDROID__)
    EXPECT_EQ(platform::sdl::SdlShell().platformKind(), PlatformKind::Linux);
#endif
}

} // namespace

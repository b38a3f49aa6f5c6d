#include "platform/sdl/ProbeLogs.hpp"

#include "SdlTestSupport.hpp"
#include "platform/sdl/SdlAudio.hpp"

#include <SDL.h>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

// Everything written to file descriptor 2 while one lives, kept in `file`.
class StderrCapture {
public:
    explicit StderrCapture(std::filesystem::path file) : file_(std::move(file)) {
        std::fflush(stderr);
        saved_ = dup(2);
        const int capture = open(file_.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        dup2(capture, 2);
        close(capture);
    }
    ~StderrCapture() { finish(); }
    StderrCapture(const StderrCapture&) = delete;
    StderrCapture& operator=(const StderrCapture&) = delete;

    // Puts stderr back and returns what was written to it.
    std::string finish() {
        if (saved_ >= 0) {
            std::fflush(stderr);
            dup2(saved_, 2);
            close(saved_);
            saved_ = -1;
        }
        std::ostringstream text;
        text << std::ifstream(file_).rdbuf();
        return text.str();
    }

private:
    std::filesystem::path file_;
    int saved_ = -1;
};

// SDL's log lines of `category` at every priority, while one lives; the other categories' lines
// go where they went before.
class SdlLogCapture {
public:
    explicit SdlLogCapture(int category) : category_(category) {
        SDL_LogGetOutputFunction(&previous_, &previousData_);
        previousPriority_ = SDL_LogGetPriority(category);
        SDL_LogSetPriority(category, SDL_LOG_PRIORITY_VERBOSE);
        SDL_LogSetOutputFunction(
            [](void* self, int lineCategory, SDL_LogPriority priority, const char* message) {
                auto& capture = *static_cast<SdlLogCapture*>(self);
                if (lineCategory == capture.category_)
                    capture.lines_ += std::string(message) + "\n";
                else if (capture.previous_ != nullptr)
                    capture.previous_(capture.previousData_, lineCategory, priority, message);
            },
            this);
    }
    ~SdlLogCapture() {
        SDL_LogSetOutputFunction(previous_, previousData_);
        SDL_LogSetPriority(category_, previousPriority_);
    }
    SdlLogCapture(const SdlLogCapture&) = delete;
    SdlLogCapture& operator=(const SdlLogCapture&) = delete;

    const std::string& lines() const { return lines_; }

private:
    int category_;
    SDL_LogOutputFunction previous_ = nullptr;
    void* previousData_ = nullptr;
    SDL_LogPriority previousPriority_ = SDL_LOG_PRIORITY_CRITICAL;
    std::string lines_;
};

bool sdlHasDriver(int (*count)(), const char* (*name)(int), std::string_view wanted) {
    for (int i = 0; i < count(); ++i) {
        if (wanted == name(i))
            return true;
    }
    return false;
}

// The variables a test sets, put back as they were.
class ScopedEnvironment {
public:
    void set(const char* name, const std::string& value) {
        remember(name);
        setenv(name, value.c_str(), 1);
    }
    void unset(const char* name) {
        remember(name);
        unsetenv(name);
    }
    ~ScopedEnvironment() {
        for (auto it = saved_.rbegin(); it != saved_.rend(); ++it) {
            if (it->second)
                setenv(it->first.c_str(), it->second->c_str(), 1);
            else
                unsetenv(it->first.c_str());
        }
    }

private:
    void remember(const char* name) {
        const char* value = std::getenv(name);
        saved_.emplace_back(name, value ? std::optional<std::string>(value) : std::nullopt);
    }
    std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
};

class ProbeLogsTest : public sdl_test::SdlTest {
protected:
    std::filesystem::path file(const char* name) const { return tempPath() / name; }
    ScopedEnvironment environment_;
};

TEST_F(ProbeLogsTest, AlsaLinesFromLookingForASoundDeviceGoToTheLogOnly) {
    if (!sdlHasDriver(SDL_GetNumAudioDrivers, SDL_GetAudioDriver, "alsa"))
        GTEST_SKIP() << "SDL has no ALSA driver here";
    // alsa-lib's whole configuration: a default device on a card that is not there.
    std::ofstream(file("asound.conf")) << "pcm.!default {\n"
                                          "    type hw\n"
                                          "    card { @func card_inum card \"NoSuchCard\" }\n"
                                          "}\n";
    environment_.set("ALSA_CONFIG_PATH", file("asound.conf").string());
    environment_.set("SDL_AUDIODRIVER", "alsa");

    std::string printed;
    std::string logged;
    {
        StderrCapture stderrCapture(file("probe.txt"));
        SdlLogCapture log(SDL_LOG_CATEGORY_AUDIO);
        platform::sdl::SdlAudio audio((tempPath() / "assets/sounds").string());
        EXPECT_EQ(audio.driver(), "dummy");
        printed = stderrCapture.finish();
        logged = log.lines();
    }
    EXPECT_EQ(printed.find("ALSA lib"), std::string::npos) << printed;
    EXPECT_NE(printed.find("no sound device could be opened"), std::string::npos) << printed;
    EXPECT_NE(logged.find("alsa: confmisc.c:"), std::string::npos) << logged;
    EXPECT_NE(logged.find("cannot find card 'NoSuchCard'"), std::string::npos) << logged;

    // Outside the search alsa-lib reports as it always does.
    StderrCapture stderrCapture(file("after.txt"));
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_AUDIO), 0) << SDL_GetError();
    SDL_AudioSpec wanted{};
    wanted.freq = 44100;
    wanted.format = AUDIO_S16SYS;
    wanted.channels = 2;
    wanted.samples = 1024;
    EXPECT_EQ(SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0), 0u);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    printed = stderrCapture.finish();
    EXPECT_NE(printed.find("ALSA lib confmisc.c:"), std::string::npos) << printed;
}

TEST_F(ProbeLogsTest, WaylandLinesFromLookingForADisplayGoToTheLogOnly) {
    if (!sdlHasDriver(SDL_GetNumVideoDrivers, SDL_GetVideoDriver, "wayland"))
        GTEST_SKIP() << "SDL has no Wayland driver here";
    // Without XDG_RUNTIME_DIR libwayland-client finds no display and says so in a line.
    environment_.unset("XDG_RUNTIME_DIR");
    environment_.unset("WAYLAND_DISPLAY");
    system_.reset();
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "wayland", SDL_HINT_OVERRIDE);

    std::string printed;
    std::string logged;
    {
        StderrCapture stderrCapture(file("probe.txt"));
        SdlLogCapture log(SDL_LOG_CATEGORY_VIDEO);
        std::string error;
        EXPECT_EQ(platform::sdl::SdlSystem::start(error), nullptr);
        printed = stderrCapture.finish();
        logged = log.lines();
    }
    EXPECT_EQ(printed, "");
    EXPECT_NE(logged.find("wayland: error: XDG_RUNTIME_DIR is invalid or not set"),
              std::string::npos)
        << logged;

    // Outside the search libwayland-client's lines are printed as before.
    StderrCapture stderrCapture(file("after.txt"));
    EXPECT_NE(SDL_VideoInit("wayland"), 0);
    printed = stderrCapture.finish();
    EXPECT_EQ(printed, "error: XDG_RUNTIME_DIR is invalid or not set in the environment.\n");
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "dummy", SDL_HINT_OVERRIDE);
}

} // namespace

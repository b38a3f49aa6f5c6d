#include "playthrough/SdlLaunch.hpp"

#include "app/SdlProgram.hpp"
#include "platform/headless/HeadlessShell.hpp"
#include "platform/sdl/Automation.hpp"
#include "platform/sdl/SdlAudio.hpp"
#include "state/ScreenNames.hpp"

#include <stdexcept>

namespace playthrough {

struct SdlLaunch::Parts {
    platform::HeadlessShell shell;
    std::unique_ptr<app::SdlProgram> program;
};

SdlLaunch::SdlLaunch(const LaunchSetup& setup) : parts_(std::make_unique<Parts>()) {
    Parts& p = *parts_;
    p.shell.setPlatformKind(setup.platform);
    app::SdlProgramSetup program;
    // The play-through never opens a window on a real display or sound on a real card.
    program.chooseDrivers = [] { platform::sdl::forceHeadlessDrivers(); };
    program.assetDir = setup.assetDir;
    program.saveDir = setup.saveFolder;
    program.rasterCacheFolder = setup.rasterCacheFolder;
    program.audioDriver = setup.audioDriver;
    program.shell = &p.shell;
    program.seed = setup.seed;
    p.program = std::make_unique<app::SdlProgram>(program);
    switch (p.program->failure()) {
    case app::SdlProgram::Failure::None:
        break;
    case app::SdlProgram::Failure::FolderInUse:
        throw FolderInUse(p.program->failureMessage());
    default:
        throw std::runtime_error(p.program->failureMessage());
    }
    if (setup.windowWidth > 0 && setup.windowHeight > 0) {
        // The renderer's letterbox follows at once, through SDL's own event watch; the window
        // events left queued are the game's input to read, and it passes over them.
        platform::sdl::resizeWindow(p.program->canvas(), setup.windowWidth, setup.windowHeight);
    }
    p.program->game().start(state::kTitleScreen);
}

SdlLaunch::~SdlLaunch() = default;

app::Game& SdlLaunch::game() { return parts_->program->game(); }
platform::HeadlessShell& SdlLaunch::shell() { return parts_->shell; }
platform::sdl::SdlAudio& SdlLaunch::audio() { return parts_->program->audio(); }
const screens::Links& SdlLaunch::links() const { return parts_->program->assets().links; }
std::string SdlLaunch::videoDriver() const { return parts_->program->videoDriver(); }
std::string SdlLaunch::audioDriver() const { return parts_->program->audio().driver(); }

void SdlLaunch::step() { game().runtime().step(); }

LogicalPoint SdlLaunch::click(double x, double y) {
    const platform::sdl::CanvasPoint landed =
        platform::sdl::pushClick(parts_->program->canvas(), x, y);
    return {landed.x, landed.y};
}

void SdlLaunch::pressBackKey(BackKey key) {
    platform::sdl::pushKey(parts_->program->canvas(), key == BackKey::Escape
                                                          ? platform::sdl::Key::Escape
                                                          : platform::sdl::Key::Backspace);
}

std::pair<int, int> SdlLaunch::windowSize() const {
    int width = 0;
    int height = 0;
    platform::sdl::windowSize(parts_->program->canvas(), width, height);
    return {width, height};
}

} // namespace playthrough

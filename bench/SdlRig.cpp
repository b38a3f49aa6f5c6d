#include "bench/SdlRig.hpp"

#include "app/SdlProgram.hpp"
#include "platform/headless/HeadlessShell.hpp"
#include "platform/sdl/Automation.hpp"
#include "platform/sdl/SdlCanvas.hpp"

#include <stdexcept>

namespace bench {

struct SdlRig::Parts {
    platform::HeadlessShell shell;
    std::unique_ptr<app::SdlProgram> program;
};

SdlRig::SdlRig(const std::string& assetDir, const std::string& saveFolder, platform::FileIo& files,
               std::uint64_t seed, const std::string& spriteCache)
    : parts_(std::make_unique<Parts>()) {
    Parts& p = *parts_;
    app::SdlProgramSetup setup;
    setup.chooseDrivers = [] { platform::sdl::forceHeadlessDrivers("software"); };
    setup.assetDir = assetDir;
    setup.saveDir = saveFolder;
    setup.lockSaveFolder = false;
    setup.rasterCacheFolder = spriteCache;
    setup.files = &files;
    setup.shell = &p.shell;
    setup.seed = seed;
    p.program = std::make_unique<app::SdlProgram>(setup);
    if (!p.program->started())
        throw std::runtime_error(p.program->failureMessage());
    int width = 0;
    int height = 0;
    platform::sdl::windowSize(p.program->canvas(), width, height);
    if (width != platform::kLogicalWidth || height != platform::kLogicalHeight)
        throw std::runtime_error("the window opened at " + std::to_string(width) + "x" +
                                 std::to_string(height));
}

SdlRig::~SdlRig() = default;

app::Game& SdlRig::game() { return parts_->program->game(); }

void SdlRig::click(double x, double y) {
    platform::sdl::pushClick(parts_->program->canvas(), x, y);
}

void SdlRig::backKey() {
    platform::sdl::pushKey(parts_->program->canvas(), platform::sdl::Key::Escape);
}

void SdlRig::endAsTheProgramDoes() { parts_->program->endProcess(); }

void SdlRig::emptyFrame() { platform::sdl::presentEmptyFrame(parts_->program->canvas()); }

void SdlRig::preloadSprites() {
    std::string error;
    if (!parts_->program->canvas().preload(error))
        throw std::runtime_error(error);
}

std::string SdlRig::describe() const {
    return platform::sdl::describeRenderer(parts_->program->canvas());
}

} // namespace bench

// A runtime on the headless platform with a small sprite set, for testing the runtime itself.
#pragma once

#include "engine/Runtime.hpp"
#include "platform/Random.hpp"
#include "platform/SpriteManifest.hpp"
#include "platform/headless/HeadlessAudio.hpp"
#include "platform/headless/HeadlessCanvas.hpp"
#include "platform/headless/HeadlessInput.hpp"
#include "platform/headless/HeadlessShell.hpp"
#include "platform/os/PosixFileIo.hpp"
#include "state/GameState.hpp"
#include "state/SaveFile.hpp"
#include "state/Settings.hpp"
#include "support/TempFolder.hpp"

#include <memory>

namespace engine_tests {

// Sprites: "sScreen" covers the whole canvas from (0, 0); "sDot" is 10x10 with its origin at
// its centre and 4 frames.
inline platform::SpriteManifest testSprites() {
    platform::SpriteManifest sprites;
    sprites.add({"sScreen", 1, 1024, 640, 0, 0});
    sprites.add({"sDot", 4, 10, 10, 5, 5});
    sprites.add({"sPanel", 1, 600, 300, 300, 150});
    sprites.add({"sMessageBox", 1, 600, 300, 300, 150});
    sprites.add({"sOkButton", 2, 180, 60, 90, 30});
    return sprites;
}

struct RuntimeHarness {
    testing_support::TempFolder folder;
    platform::os::PosixFileIo files;
    state::GameState gameState;
    state::SaveFile save{files, folder.string()};
    state::SettingsFile settings{files, folder.string()};
    platform::HeadlessCanvas canvas;
    platform::HeadlessAudio audio;
    platform::HeadlessInput input;
    platform::HeadlessShell shell;
    platform::Random random{1};
    platform::SpriteManifest sprites = testSprites();
    engine::Runtime runtime{
        engine::Services{gameState, save, settings, canvas, audio, input, shell, random, sprites}};

    void step(int frames = 1) {
        for (int i = 0; i < frames; ++i)
            runtime.step();
    }
};

} // namespace engine_tests

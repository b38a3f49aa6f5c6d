// The operating system's own file calls, for the save file of the running game.
#pragma once

#include "platform/FileIo.hpp"

#include <memory>

namespace platform::os {

// PosixFileIo on Linux, Android, macOS and iOS; WindowsFileIo on Windows; BrowserFileIo in a
// web browser.
std::unique_ptr<FileIo> makeSystemFileIo();

} // namespace platform::os

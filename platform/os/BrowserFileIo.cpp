#include "platform/os/BrowserFileIo.hpp"

#include "platform/os/SystemFileIo.hpp"

#include <emscripten.h>

namespace platform::os {

std::error_code BrowserFileIo::flushFolder(const std::string&) {
    // Memory has nothing to flush; storage.js answers whether the last copy to IndexedDB failed.
    const int lastCopyFailed = EM_ASM_INT({ return Module.surgeKenoStorage.persist() ? 1 : 0; });
    if (lastCopyFailed != 0)
        return std::make_error_code(std::errc::io_error);
    return {};
}

std::unique_ptr<FileIo> makeSystemFileIo() { return std::make_unique<BrowserFileIo>(); }

} // namespace platform::os

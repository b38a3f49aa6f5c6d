// FileIo in a web browser: files in the page's memory, copied to the browser's storage.
#pragma once

#include "platform/os/PosixFileIo.hpp"

namespace platform::os {

// The page's file system lives in memory; the save folder is a copy of what the browser keeps in
// IndexedDB, loaded before the game starts (see platform/web/storage.js). flushFolder() is the
// moment a commit is final, so it starts copying the folder's changes to IndexedDB. The copy runs
// while the game goes on; a commit made during one is copied right after it. A copy that failed is
// reported by the next flushFolder(), and that one tries again.
class BrowserFileIo final : public PosixFileIo {
public:
    std::error_code flushFolder(const std::string& folder) override;
};

} // namespace platform::os

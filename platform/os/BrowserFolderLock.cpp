#include "platform/os/FolderLock.hpp"

namespace platform::os {
namespace {

class BrowserFolderLock final : public FolderLock {};

} // namespace

// In a browser every tab of the page shares the one save folder in IndexedDB; the page takes a
// Web Lock across its tabs before the game starts (platform/web/storage.js), so the game itself
// always holds the folder.
std::unique_ptr<FolderLock> FolderLock::acquire(const std::string&, Outcome& outcome,
                                                std::error_code& error) {
    error.clear();
    outcome = Outcome::Held;
    return std::make_unique<BrowserFolderLock>();
}

} // namespace platform::os

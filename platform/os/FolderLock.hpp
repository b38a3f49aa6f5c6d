// One game per save folder: a lock on the folder, held for as long as the object lives and let
// go by the system when the process ends in any way (a crash or a kill included).
#pragma once

#include <memory>
#include <string>
#include <system_error>

namespace platform::os {

class FolderLock {
public:
    enum class Outcome {
        Held,  // this process has the folder
        InUse, // another process holds it: a second copy must not play over the first
        Failed // the lock could not be taken (a read-only folder, a file system without locks)
    };

    // Takes the lock on `folder` (UTF-8) through the file savedata.ini.lock in it, which is
    // made when missing and never removed. On Failed, `error` says why and nothing is held.
    static std::unique_ptr<FolderLock> acquire(const std::string& folder, Outcome& outcome,
                                               std::error_code& error);

    virtual ~FolderLock() = default;
};

inline constexpr const char* kFolderLockName = "savedata.ini.lock";

} // namespace platform::os

// Replacing a whole file in one atomic commit: a crash at any moment leaves the old file or the
// new one under its name, never a mix, an empty file or neither.
#pragma once

#include "platform/FileIo.hpp"

#include <string>
#include <string_view>
#include <system_error>

namespace state {

struct CommitOutcome {
    // The new content is in place under the file's name. Only a failure to flush the folder
    // afterwards can come with it, in `error`.
    bool replaced = false;
    std::error_code error;
};

// Writes `bytes` to io.temporaryPathFor(path), in the same folder, flushes it to the device,
// closes it, renames it over `path` and flushes `folder` (the folder that holds `path`). When any
// step before the rename fails, or the rename itself, the temporary file is removed and `path` is
// left exactly as it was.
CommitOutcome replaceAtomically(platform::FileIo& io, const std::string& folder,
                                const std::string& path, std::string_view bytes);

} // namespace state

#include "state/AtomicWrite.hpp"

namespace state {

CommitOutcome replaceAtomically(platform::FileIo& io, const std::string& folder,
                                const std::string& path, std::string_view bytes) {
    const std::string temporary = io.temporaryPathFor(path);
    const auto abandon = [&](std::error_code error) {
        // Best effort: a temporary file left behind is removed at the next load anyway.
        io.unlink(temporary);
        return CommitOutcome{false, error};
    };

    platform::FileHandle file;
    if (const std::error_code error = io.openWrite(temporary, file))
        return abandon(error);

    std::size_t done = 0;
    while (done < bytes.size()) {
        std::size_t written = 0;
        std::error_code error = io.write(
            file, std::span<const char>(bytes.data() + done, bytes.size() - done), written);
        if (!error && (written == 0 || written > bytes.size() - done))
            error = std::make_error_code(std::errc::io_error); // a write that cannot be trusted
        if (error) {
            io.close(file);
            return abandon(error);
        }
        done += written;
    }

    // A failed flush is never retried on the same file: the system may have dropped the unwritten
    // pages and a second flush would report success without them. The next commit writes afresh.
    if (const std::error_code error = io.flush(file)) {
        io.close(file);
        return abandon(error);
    }
    if (const std::error_code error = io.close(file))
        return abandon(error);
    if (const std::error_code error = io.rename(temporary, path))
        return abandon(error);
    return CommitOutcome{true, io.flushFolder(folder)};
}

} // namespace state

#include "platform/os/FolderLock.hpp"

#include <limits>

#ifndef NOMINMAX
#define NOMINMAX
#endif
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>

namespace platform::os {
namespace {

// A byte-range lock on the whole lock file; Windows lets it go when the handle closes, and
// when the process ends however it ends.
class WindowsFolderLock final : public FolderLock {
public:
    explicit WindowsFolderLock(HANDLE file) : file_(file) {}
    ~WindowsFolderLock() override { CloseHandle(file_); }
    WindowsFolderLock(const WindowsFolderLock&) = delete;
    WindowsFolderLock& operator=(const WindowsFolderLock&) = delete;

private:
    HANDLE file_;
};

std::wstring widened(const std::string& utf8) {
    if (utf8.empty() || utf8.size() > static_cast<std::size_t>(std::numeric_limits<int>::max()))
        return {};
    const int length = MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, utf8.data(),
                                           static_cast<int>(utf8.size()), nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(length > 0 ? length : 0), L'\0');
    if (length > 0)
        MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, utf8.data(),
                            static_cast<int>(utf8.size()), wide.data(), length);
    return wide;
}

} // namespace

std::unique_ptr<FolderLock> FolderLock::acquire(const std::string& folder, Outcome& outcome,
                                                std::error_code& error) {
    error.clear();
    const std::wstring path =
        widened((folder.empty() ? std::string(".") : folder) + "\\" + kFolderLockName);
    const HANDLE file =
        CreateFileW(path.c_str(), GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                    nullptr, OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        error = {static_cast<int>(GetLastError()), std::system_category()};
        outcome = Outcome::Failed;
        return nullptr;
    }
    OVERLAPPED whole{};
    if (!LockFileEx(file, LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, MAXDWORD,
                    MAXDWORD, &whole)) {
        const DWORD why = GetLastError();
        CloseHandle(file);
        outcome = why == ERROR_LOCK_VIOLATION ? Outcome::InUse : Outcome::Failed;
        if (outcome == Outcome::Failed)
            error = {static_cast<int>(why), std::system_category()};
        return nullptr;
    }
    outcome = Outcome::Held;
    return std::make_unique<WindowsFolderLock>(file);
}

} // namespace platform::os

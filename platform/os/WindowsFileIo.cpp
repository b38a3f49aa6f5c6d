#include "platform/os/WindowsFileIo.hpp"

#include "platform/os/SystemFileIo.hpp"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string_view>

#ifndef NOMINMAX
#define NOMINMAX
#endif
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>

namespace platform::os {

namespace {

std::error_code fromWin32(DWORD error) {
    switch (error) {
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
        return std::make_error_code(std::errc::no_such_file_or_directory);
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL:
        return std::make_error_code(std::errc::no_space_on_device);
    default:
        return {static_cast<int>(error), std::system_category()};
    }
}

std::error_code lastError() { return fromWin32(GetLastError()); }

HANDLE handleOf(FileHandle file) { return reinterpret_cast<HANDLE>(file.value); }

// UTF-8 to UTF-16; false for text that is not valid UTF-8.
bool widen(const std::string& utf8, std::wstring& wide) {
    wide.clear();
    if (utf8.empty())
        return true;
    if (utf8.size() > static_cast<std::size_t>(std::numeric_limits<int>::max()))
        return false;
    const int inLength = static_cast<int>(utf8.size());
    const int outLength =
        MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, utf8.data(), inLength, nullptr, 0);
    if (outLength <= 0)
        return false;
    wide.resize(static_cast<std::size_t>(outLength));
    return MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, utf8.data(), inLength, wide.data(),
                               outLength) == outLength;
}

std::error_code badName() { return std::make_error_code(std::errc::invalid_argument); }

} // namespace

std::error_code WindowsFileIo::openWrite(const std::string& path, FileHandle& file) {
    std::wstring wide;
    if (!widen(path, wide))
        return badName();
    const HANDLE handle = CreateFileW(wide.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                                      FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle == INVALID_HANDLE_VALUE)
        return lastError();
    file.value = reinterpret_cast<std::intptr_t>(handle);
    return {};
}

std::error_code WindowsFileIo::write(FileHandle file, std::span<const char> data,
                                     std::size_t& written) {
    written = 0;
    while (written < data.size()) {
        const DWORD chunk =
            static_cast<DWORD>(std::min<std::size_t>(data.size() - written, 1u << 30));
        DWORD done = 0;
        if (!WriteFile(handleOf(file), data.data() + written, chunk, &done, nullptr))
            return lastError();
        if (done == 0)
            return std::make_error_code(std::errc::io_error);
        written += done;
    }
    return {};
}

std::error_code WindowsFileIo::flush(FileHandle file) {
    if (!FlushFileBuffers(handleOf(file)))
        return lastError();
    return {};
}

std::error_code WindowsFileIo::close(FileHandle file) {
    if (!CloseHandle(handleOf(file)))
        return lastError();
    return {};
}

std::error_code WindowsFileIo::rename(const std::string& from, const std::string& to) {
    std::wstring wideFrom;
    std::wstring wideTo;
    if (!widen(from, wideFrom) || !widen(to, wideTo))
        return badName();
    // A virus scanner or the search indexer may hold the old file open for a moment; that shows
    // as a sharing or access error that clears by itself, so a few short retries are worth it.
    constexpr int kAttempts = 5;
    for (int attempt = 1;; ++attempt) {
        if (MoveFileExW(wideFrom.c_str(), wideTo.c_str(),
                        MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
            return {};
        const DWORD error = GetLastError();
        const bool passing = error == ERROR_ACCESS_DENIED || error == ERROR_SHARING_VIOLATION;
        if (!passing || attempt == kAttempts)
            return fromWin32(error);
        Sleep(2);
    }
}

std::error_code WindowsFileIo::flushFolder(const std::string&) { return {}; }

std::error_code WindowsFileIo::unlink(const std::string& path) {
    std::wstring wide;
    if (!widen(path, wide))
        return badName();
    if (!DeleteFileW(wide.c_str()))
        return lastError();
    return {};
}

std::error_code WindowsFileIo::readFile(const std::string& path, std::size_t maxBytes,
                                        std::string& bytes) {
    bytes.clear();
    std::wstring wide;
    if (!widen(path, wide))
        return badName();
    const HANDLE handle = CreateFileW(wide.c_str(), GENERIC_READ,
                                      FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                      nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle == INVALID_HANDLE_VALUE)
        return lastError();
    if (GetFileType(handle) != FILE_TYPE_DISK) { // a pipe or a device: never read
        CloseHandle(handle);
        return notARegularFile();
    }
    LARGE_INTEGER size{};
    if (!GetFileSizeEx(handle, &size)) {
        const std::error_code failed = lastError();
        CloseHandle(handle);
        return failed;
    }
    if (size.QuadPart < 0 || static_cast<std::uint64_t>(size.QuadPart) > maxBytes) {
        CloseHandle(handle);
        return std::make_error_code(std::errc::file_too_large);
    }
    bytes.reserve(static_cast<std::size_t>(size.QuadPart));
    char buffer[64 * 1024];
    for (;;) {
        DWORD done = 0;
        if (!ReadFile(handle, buffer, sizeof buffer, &done, nullptr)) {
            const std::error_code failed = lastError();
            CloseHandle(handle);
            bytes.clear();
            return failed;
        }
        if (done == 0)
            break;
        if (bytes.size() + done > maxBytes) {
            CloseHandle(handle);
            bytes.clear();
            return std::make_error_code(std::errc::file_too_large);
        }
        bytes.append(buffer, done);
    }
    CloseHandle(handle);
    return {};
}

bool WindowsFileIo::exists(const std::string& path) {
    std::wstring wide;
    return widen(path, wide) && GetFileAttributesW(wide.c_str()) != INVALID_FILE_ATTRIBUTES;
}

std::error_code WindowsFileIo::listFolder(const std::string& folder,
                                          std::vector<std::string>& names) {
    names.clear();
    std::wstring pattern;
    if (!widen(folder.empty() ? std::string(".") : folder, pattern))
        return badName();
    pattern += L"\\*";
    WIN32_FIND_DATAW found{};
    const HANDLE search = FindFirstFileW(pattern.c_str(), &found);
    if (search == INVALID_HANDLE_VALUE)
        return lastError();
    do {
        const std::wstring_view wide = found.cFileName;
        if (wide == L"." || wide == L"..")
            continue;
        const int length = WideCharToMultiByte(
            CP_UTF8, 0, wide.data(), static_cast<int>(wide.size()), nullptr, 0, nullptr, nullptr);
        std::string name(static_cast<std::size_t>(length > 0 ? length : 0), '\0');
        if (length > 0)
            WideCharToMultiByte(CP_UTF8, 0, wide.data(), static_cast<int>(wide.size()), name.data(),
                                length, nullptr, nullptr);
        names.push_back(std::move(name));
    } while (FindNextFileW(search, &found));
    FindClose(search);
    return {};
}

std::string WindowsFileIo::temporaryPathFor(const std::string& path) {
    return path + "." + std::to_string(GetCurrentProcessId()) + ".tmp";
}

std::unique_ptr<FileIo> makeSystemFileIo() { return std::make_unique<WindowsFileIo>(); }

} // namespace platform::os

#include "bench/MemoryFiles.hpp"

namespace bench {

std::error_code MemoryFiles::openWrite(const std::string& path, platform::FileHandle& file) {
    files_[path].clear();
    file.value = nextHandle_++;
    open_[file.value] = path;
    return {};
}

std::error_code MemoryFiles::write(platform::FileHandle file, std::span<const char> data,
                                   std::size_t& written) {
    const auto open = open_.find(file.value);
    if (open == open_.end())
        return std::make_error_code(std::errc::bad_file_descriptor);
    files_[open->second].append(data.data(), data.size());
    written = data.size();
    return {};
}

std::error_code MemoryFiles::close(platform::FileHandle file) {
    return open_.erase(file.value) == 1 ? std::error_code{}
                                        : std::make_error_code(std::errc::bad_file_descriptor);
}

std::error_code MemoryFiles::rename(const std::string& from, const std::string& to) {
    const auto found = files_.find(from);
    if (found == files_.end())
        return std::make_error_code(std::errc::no_such_file_or_directory);
    files_[to] = std::move(found->second);
    files_.erase(from);
    return {};
}

std::error_code MemoryFiles::unlink(const std::string& path) {
    return files_.erase(path) == 1 ? std::error_code{}
                                   : std::make_error_code(std::errc::no_such_file_or_directory);
}

std::error_code MemoryFiles::readFile(const std::string& path, std::size_t maxBytes,
                                      std::string& bytes) {
    bytes.clear();
    const auto found = files_.find(path);
    if (found == files_.end())
        return std::make_error_code(std::errc::no_such_file_or_directory);
    if (found->second.size() > maxBytes)
        return std::make_error_code(std::errc::file_too_large);
    bytes = found->second;
    return {};
}

} // namespace bench

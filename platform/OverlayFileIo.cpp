#include "platform/OverlayFileIo.hpp"

#include <limits>

namespace platform {

std::error_code OverlayFileIo::openWrite(const std::string& path, FileHandle& file) {
    files_[path] = std::string();
    file.value = nextHandle_++;
    open_[file.value] = path;
    return {};
}

std::error_code OverlayFileIo::write(FileHandle file, std::span<const char> data,
                                     std::size_t& written) {
    written = 0;
    const auto it = open_.find(file.value);
    if (it == open_.end())
        return std::make_error_code(std::errc::bad_file_descriptor);
    std::optional<std::string>& content = files_[it->second];
    if (!content)
        content.emplace(); // removed while open: writing brings the name back, as on POSIX
    content->append(data.data(), data.size());
    written = data.size();
    return {};
}

std::error_code OverlayFileIo::flush(FileHandle file) {
    return open_.count(file.value) != 0 ? std::error_code{}
                                        : std::make_error_code(std::errc::bad_file_descriptor);
}

std::error_code OverlayFileIo::close(FileHandle file) {
    return open_.erase(file.value) != 0 ? std::error_code{}
                                        : std::make_error_code(std::errc::bad_file_descriptor);
}

std::error_code OverlayFileIo::rename(const std::string& from, const std::string& to) {
    std::string content;
    if (const std::error_code error =
            readFile(from, std::numeric_limits<std::size_t>::max(), content))
        return error;
    files_[to] = std::move(content);
    files_[from] = std::nullopt;
    return {};
}

std::error_code OverlayFileIo::flushFolder(const std::string& /*folder*/) { return {}; }

std::error_code OverlayFileIo::unlink(const std::string& path) {
    if (!exists(path))
        return std::make_error_code(std::errc::no_such_file_or_directory);
    files_[path] = std::nullopt;
    return {};
}

std::error_code OverlayFileIo::readFile(const std::string& path, std::size_t maxBytes,
                                        std::string& bytes) {
    const auto it = files_.find(path);
    if (it == files_.end())
        return base_.readFile(path, maxBytes, bytes);
    bytes.clear();
    if (!it->second)
        return std::make_error_code(std::errc::no_such_file_or_directory);
    if (it->second->size() > maxBytes)
        return std::make_error_code(std::errc::file_too_large);
    bytes = *it->second;
    return {};
}

bool OverlayFileIo::exists(const std::string& path) {
    const auto it = files_.find(path);
    return it == files_.end() ? base_.exists(path) : it->second.has_value();
}

} // namespace platform

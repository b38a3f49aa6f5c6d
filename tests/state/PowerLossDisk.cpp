#include "PowerLossDisk.hpp"

#include <algorithm>
#include <set>

namespace save_tests {

namespace {

std::string folderOf(const std::string& path) {
    const std::size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash);
}

std::error_code missing() { return std::make_error_code(std::errc::no_such_file_or_directory); }

// Steps `pick` to the next combination of choices (pick[i] < counts[i]); false after the last.
bool nextCombination(std::vector<std::size_t>& pick, const std::vector<std::size_t>& counts) {
    for (std::size_t i = 0; i < pick.size(); ++i) {
        if (++pick[i] < counts[i])
            return true;
        pick[i] = 0;
    }
    return false;
}

template <typename T> void addOnce(std::vector<T>& values, const T& value) {
    if (std::find(values.begin(), values.end(), value) == values.end())
        values.push_back(value);
}

} // namespace

PowerLossDisk::PowerLossDisk(const DiskImage& start) {
    for (const auto& [path, bytes] : start) {
        files_.push_back(File{bytes, bytes, true});
        const Entry entry = files_.size() - 1;
        names_[path] = Name{entry, {entry}};
    }
}

DiskImage PowerLossDisk::current() const {
    DiskImage image;
    for (const auto& [path, name] : names_) {
        if (name.now)
            image[path] = files_[*name.now].bytes;
    }
    return image;
}

std::vector<DiskImage> PowerLossDisk::crashImages() const {
    std::vector<const std::string*> paths;
    std::vector<const std::vector<Entry>*> entries;
    std::vector<std::size_t> entryCounts;
    for (const auto& [path, name] : names_) {
        paths.push_back(&path);
        entries.push_back(&name.since);
        entryCounts.push_back(name.since.size());
    }

    std::set<DiskImage> images;
    std::vector<std::size_t> entryPick(paths.size(), 0);
    do {
        // The files these names lead to that were written since their last flush, with what
        // each may hold.
        std::vector<std::size_t> unflushed;
        for (std::size_t i = 0; i < paths.size(); ++i) {
            const Entry entry = (*entries[i])[entryPick[i]];
            if (entry && !files_[*entry].flushed)
                addOnce(unflushed, *entry);
        }
        std::vector<std::vector<std::string>> contents;
        std::vector<std::size_t> contentCounts;
        for (const std::size_t number : unflushed) {
            const File& file = files_[number];
            const std::size_t size = file.bytes.size();
            std::vector<std::string> options;
            for (std::string option : {file.durable, std::string(), file.bytes.substr(0, size / 2),
                                       file.bytes.substr(0, size > 0 ? size - 1 : 0),
                                       std::string(size, '\0'), file.bytes})
                addOnce(options, option);
            contentCounts.push_back(options.size());
            contents.push_back(std::move(options));
        }

        std::vector<std::size_t> contentPick(unflushed.size(), 0);
        do {
            DiskImage image;
            for (std::size_t i = 0; i < paths.size(); ++i) {
                const Entry entry = (*entries[i])[entryPick[i]];
                if (!entry)
                    continue;
                const auto at = std::find(unflushed.begin(), unflushed.end(), *entry);
                image[*paths[i]] =
                    at == unflushed.end()
                        ? files_[*entry].durable
                        : contents[static_cast<std::size_t>(at - unflushed.begin())]
                                  [contentPick[static_cast<std::size_t>(at - unflushed.begin())]];
            }
            images.insert(std::move(image));
        } while (nextCombination(contentPick, contentCounts));
    } while (nextCombination(entryPick, entryCounts));
    return {images.begin(), images.end()};
}

void PowerLossDisk::record(Op op, std::string path, std::string to, std::size_t bytes) {
    calls_.push_back(DiskCall{op, std::move(path), std::move(to), bytes});
}

void PowerLossDisk::setName(const std::string& path, Entry entry) {
    // A name the disk never held was durably absent.
    Name& name = names_.try_emplace(path, Name{std::nullopt, {std::nullopt}}).first->second;
    name.now = entry;
    addOnce(name.since, entry);
}

std::optional<std::size_t> PowerLossDisk::fileAt(const std::string& path) const {
    const auto it = names_.find(path);
    return it == names_.end() ? std::nullopt : it->second.now;
}

std::error_code PowerLossDisk::openWrite(const std::string& path, platform::FileHandle& file) {
    record(Op::OpenWrite, path);
    std::optional<std::size_t> number = fileAt(path);
    if (number) {
        // Emptied in place: the truncation is as fragile as a write until the next flush.
        files_[*number].bytes.clear();
        files_[*number].flushed = false;
    } else {
        files_.push_back(File{});
        number = files_.size() - 1;
        setName(path, number);
    }
    file.value = nextHandle_++;
    open_[file.value] = *number;
    return {};
}

std::error_code PowerLossDisk::write(platform::FileHandle file, std::span<const char> data,
                                     std::size_t& written) {
    written = 0;
    const auto it = open_.find(file.value);
    record(Op::Write, {}, {}, data.size());
    if (it == open_.end())
        return std::make_error_code(std::errc::bad_file_descriptor);
    File& target = files_[it->second];
    target.bytes.append(data.data(), data.size());
    target.flushed = false;
    written = data.size();
    return {};
}

std::error_code PowerLossDisk::flush(platform::FileHandle file) {
    record(Op::Flush);
    const auto it = open_.find(file.value);
    if (it == open_.end())
        return std::make_error_code(std::errc::bad_file_descriptor);
    File& target = files_[it->second];
    target.durable = target.bytes;
    target.flushed = true;
    return {};
}

std::error_code PowerLossDisk::close(platform::FileHandle file) {
    record(Op::Close);
    return open_.erase(file.value) == 1 ? std::error_code()
                                        : std::make_error_code(std::errc::bad_file_descriptor);
}

std::error_code PowerLossDisk::rename(const std::string& from, const std::string& to) {
    record(Op::Rename, from, to);
    const std::optional<std::size_t> number = fileAt(from);
    if (!number)
        return missing();
    setName(to, number);
    setName(from, std::nullopt);
    return {};
}

std::error_code PowerLossDisk::flushFolder(const std::string& folder) {
    record(Op::FlushFolder, folder);
    std::string wanted = folder;
    while (wanted.size() > 1 && wanted.back() == '/')
        wanted.pop_back();
    for (auto it = names_.begin(); it != names_.end();) {
        if (folderOf(it->first) != wanted) {
            ++it;
        } else if (!it->second.now) {
            it = names_.erase(it);
        } else {
            it->second.since = {it->second.now};
            ++it;
        }
    }
    return {};
}

std::error_code PowerLossDisk::unlink(const std::string& path) {
    record(Op::Unlink, path);
    if (!fileAt(path))
        return missing();
    setName(path, std::nullopt);
    return {};
}

std::error_code PowerLossDisk::readFile(const std::string& path, std::size_t maxBytes,
                                        std::string& bytes) {
    record(Op::ReadFile, path);
    bytes.clear();
    const std::optional<std::size_t> number = fileAt(path);
    if (!number)
        return missing();
    if (files_[*number].bytes.size() > maxBytes)
        return std::make_error_code(std::errc::file_too_large);
    bytes = files_[*number].bytes;
    return {};
}

bool PowerLossDisk::exists(const std::string& path) {
    record(Op::Exists, path);
    return fileAt(path).has_value();
}

} // namespace save_tests

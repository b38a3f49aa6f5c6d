// A folder of its own under the benchmarks' work folder, removed with everything in it at the end.
#pragma once

#include <string>

namespace bench {

class ScratchFolder {
public:
    // Makes `<parent>/<prefix>XXXXXX` (and `parent` when missing). Throws std::runtime_error
    // when the folder cannot be made.
    ScratchFolder(const std::string& parent, const std::string& prefix);
    ~ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const std::string& path() const { return path_; }

private:
    std::string path_;
};

} // namespace bench

// A shell that records the addresses the game asked to open, on a platform a test chooses.
#pragma once

#include "platform/Shell.hpp"

#include <string>
#include <vector>

namespace platform {

class HeadlessShell final : public Shell {
public:
    void openUrl(std::string_view url) override { opened_.emplace_back(url); }
    PlatformKind platformKind() const override { return kind_; }

    void setPlatformKind(PlatformKind kind) { kind_ = kind; }
    const std::vector<std::string>& openedUrls() const { return opened_; }

private:
    PlatformKind kind_ = PlatformKind::Linux;
    std::vector<std::string> opened_;
};

} // namespace platform

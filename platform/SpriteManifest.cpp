#include "platform/SpriteManifest.hpp"

#include "platform/TableText.hpp"

#include <charconv>

namespace platform {
namespace {

bool toInt(std::string_view text, int& value) {
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    return ec == std::errc{} && end == text.data() + text.size();
}

} // namespace

std::optional<SpriteManifest> SpriteManifest::parse(std::string_view text, std::string& error) {
    SpriteManifest manifest;
    for (const TableRow& row : tableRows(text)) {
        const auto& parts = row.words;
        SpriteInfo info;
        info.name = std::string(parts[0]);
        if (parts.size() != 6 || !toInt(parts[1], info.frames) || !toInt(parts[2], info.width) ||
            !toInt(parts[3], info.height) || !toInt(parts[4], info.originX) ||
            !toInt(parts[5], info.originY) || info.frames < 1 || info.width < 1 ||
            info.height < 1) {
            error = "sprite manifest line " + std::to_string(row.lineNumber) +
                    ": expected \"name frames width height originX originY\"";
            return std::nullopt;
        }
        manifest.add(std::move(info));
    }
    return manifest;
}

const SpriteInfo* SpriteManifest::find(std::string_view name) const {
    const auto it = index_.find(name);
    return it == index_.end() ? nullptr : &sprites_[it->second];
}

void SpriteManifest::add(SpriteInfo info) {
    const auto it = index_.find(info.name);
    if (it != index_.end()) {
        sprites_[it->second] = std::move(info);
        return;
    }
    index_.emplace(info.name, sprites_.size());
    sprites_.push_back(std::move(info));
}

} // namespace platform

#include "state/Settings.hpp"

#include "platform/FileIo.hpp"
#include "platform/Paths.hpp"
#include "state/AtomicWrite.hpp"
#include "state/IniDocument.hpp"
#include "state/SaveSeal.hpp"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <utility>

namespace state {
namespace {

constexpr std::string_view kHeading =
    "; Surge Keno settings: sound and window. The record of play is in savedata.ini.";
constexpr std::string_view kSealPrefix = "; seal ";
// A settings file is a few hundred bytes; anything much larger is not one the game wrote.
constexpr std::size_t kMaxSettingsBytes = 64 * 1024;
// Window sides the game accepts back: a usable window, and no larger than any screen made.
constexpr int kSmallestSide = 100;
constexpr int kLargestSide = 32768;
constexpr int kFarthestCorner = 1 << 20;

std::string sealFor(std::string_view body) {
    char line[32];
    std::snprintf(line, sizeof line, "%08x", static_cast<unsigned>(crc32(body)));
    return std::string(kSealPrefix) + line;
}

// A whole number in [low, high] at `key`, else none.
std::optional<int> whole(const IniDocument& file, std::string_view section, std::string_view key,
                         int low, int high) {
    const std::optional<double> value = file.number(section, key);
    if (!value || *value != std::floor(*value) || *value < low || *value > high)
        return std::nullopt;
    return static_cast<int>(*value);
}

// The body of a file the game wrote, or the whole of one made by hand; none for a file that
// opens with the game's line and lost its seal, or whose seal does not match.
std::optional<std::string_view> readableBody(std::string_view bytes) {
    if (!bytes.starts_with(kHeading))
        return bytes;
    std::string_view content = bytes;
    while (!content.empty() && (content.back() == '\n' || content.back() == '\r'))
        content.remove_suffix(1);
    const std::size_t lastLine = content.find_last_of("\r\n");
    if (lastLine == std::string_view::npos)
        return std::nullopt;
    const std::string_view seal = content.substr(lastLine + 1);
    const std::string_view body = bytes.substr(0, lastLine + 1);
    if (seal != sealFor(body))
        return std::nullopt;
    return body;
}

} // namespace

std::string settingsText(const Settings& settings) {
    std::string body(kHeading);
    body += "\n[sound]\n";
    body += "effects=" + std::string(settings.effects ? "1" : "0") + "\n";
    body += "volume=" + std::to_string(settings.volumePercent) + "\n";
    body += "\n[window]\n";
    if (settings.window) {
        const WindowPlace& at = *settings.window;
        body += "x=" + std::to_string(at.x) + "\ny=" + std::to_string(at.y) + "\n";
        body +=
            "width=" + std::to_string(at.width) + "\nheight=" + std::to_string(at.height) + "\n";
    }
    body += "fullscreen=" + std::string(settings.fullscreen ? "1" : "0") + "\n";
    return body + sealFor(body) + "\n";
}

Settings settingsFrom(std::string_view bytes) {
    Settings settings;
    const std::optional<std::string_view> body = readableBody(bytes);
    if (!body)
        return settings;
    const IniDocument file(*body);
    if (const auto effects = whole(file, "sound", "effects", 0, 1))
        settings.effects = *effects == 1;
    if (const auto volume = whole(file, "sound", "volume", 0, 100))
        settings.volumePercent = *volume;
    const auto x = whole(file, "window", "x", -kFarthestCorner, kFarthestCorner);
    const auto y = whole(file, "window", "y", -kFarthestCorner, kFarthestCorner);
    const auto width = whole(file, "window", "width", kSmallestSide, kLargestSide);
    const auto height = whole(file, "window", "height", kSmallestSide, kLargestSide);
    if (x && y && width && height)
        settings.window = WindowPlace{*x, *y, *width, *height};
    if (const auto fullscreen = whole(file, "window", "fullscreen", 0, 1))
        settings.fullscreen = *fullscreen == 1;
    return settings;
}

SettingsFile::SettingsFile(platform::FileIo& io, std::string folder, platform::Log log)
    : io_(io), folder_(std::move(folder)), path_(platform::joinPath(folder_, kSettingsFileName)),
      log_(std::move(log)) {}

const Settings& SettingsFile::load() {
    std::string bytes;
    const std::error_code error = io_.readFile(path_, kMaxSettingsBytes, bytes);
    settings_ = error ? Settings{} : settingsFrom(bytes);
    // Only a file that reads back as it was written is left alone by an unchanged save.
    if (!error && bytes == settingsText(settings_))
        written_ = settings_;
    else
        written_.reset();
    return settings_;
}

bool SettingsFile::save(const Settings& settings) {
    settings_ = settings;
    if (written_ && *written_ == settings)
        return true;
    const CommitOutcome outcome = replaceAtomically(io_, folder_, path_, settingsText(settings));
    if (!outcome.replaced) {
        if (!std::exchange(failing_, true) && log_)
            log_(std::string(kSettingsFileName) + " cannot be saved in " + folder_ + " (" +
                 outcome.error.message() + "); the settings stay as they are for this run");
        return false;
    }
    failing_ = false;
    written_ = settings;
    return true;
}

} // namespace state

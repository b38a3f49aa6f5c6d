// settings.ini: the player's choices that are no part of the record, kept beside savedata.ini:
// the sound effects switch, the master volume and the window's place, size and full screen.
//
// The file is read once at start-up and replaced whole at every change, with the save file's
// durable commit (state/AtomicWrite). Its first line names it and its last line seals what comes
// before with a CRC-32, so a file cut short is told from a whole one. A missing, unreadable,
// cut-short or damaged file reads as the defaults; a value that cannot be read or lies outside
// its range reads as its default. Nothing here ever reads or writes savedata.ini.
#pragma once

#include "platform/Log.hpp"

#include <optional>
#include <string>
#include <string_view>

namespace platform {
class FileIo;
}

namespace state {

inline constexpr std::string_view kSettingsFileName = "settings.ini";

// A window on the desktop, in the system's window units; x and y are its top-left corner.
struct WindowPlace {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    bool operator==(const WindowPlace&) const = default;
};

struct Settings {
    bool effects = true;
    int volumePercent = 100; // the master volume the effects and the music follow, 0 to 100
    // Where the window last stood when it was not full screen; none until it has been placed.
    std::optional<WindowPlace> window = std::nullopt;
    bool fullscreen = false;
    bool operator==(const Settings&) const = default;
};

// The file's text for `settings`, sealed.
std::string settingsText(const Settings& settings);
// The settings a file's bytes hold; the defaults where it holds none that can be read.
Settings settingsFrom(std::string_view bytes);

class SettingsFile {
public:
    // The file is settings.ini in `folder` (which must exist), read and written through `io`;
    // a commit that fails is reported to `log` once, until one succeeds again.
    SettingsFile(platform::FileIo& io, std::string folder, platform::Log log = {});

    // Reads settings.ini now; what it holds becomes settings().
    const Settings& load();
    const Settings& settings() const { return settings_; }

    // Makes `settings` the current ones and, when they differ from the file's, replaces the
    // file in one durable commit. False when the commit failed: the old file is left as it was,
    // and the next change writes them all.
    bool save(const Settings& settings);

    const std::string& path() const { return path_; }

private:
    platform::FileIo& io_;
    std::string folder_;
    std::string path_;
    platform::Log log_;
    Settings settings_;
    std::optional<Settings> written_; // what the file holds, when known
    bool failing_ = false;
};

} // namespace state

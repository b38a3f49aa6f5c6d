// A save file on the overlay reads the player's real record and keeps every commit in memory:
// the folder on disk comes out exactly as it went in.
#include "platform/OverlayFileIo.hpp"

#include "SaveTestSupport.hpp"
#include "platform/os/PosixFileIo.hpp"
#include "state/SaveFile.hpp"
#include "state/SaveSeal.hpp"
#include "support/TempFolder.hpp"

#include <filesystem>
#include <gtest/gtest.h>
#include <map>
#include <string>

namespace {

using save_tests::readText;
using save_tests::writeText;

// Every file below `folder` with its content.
std::map<std::string, std::string> snapshot(const std::filesystem::path& folder) {
    std::map<std::string, std::string> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
        files[entry.path().string()] =
            entry.is_regular_file() ? readText(entry.path().string()).value_or("") : "";
    return files;
}

TEST(OverlayFileIo, TheSaveFileReadsTheRecordAndWritesNothingToDisk) {
    testing_support::TempFolder folder;
    const std::string main = folder.string() + "/savedata.ini";
    writeText(main, state::sealed("[prefs]\nfirstlaunch=2\n[fakemoney]\ncredit=1234.5\n"));
    const auto before = snapshot(folder.path());

    platform::os::PosixFileIo disk;
    platform::OverlayFileIo overlay(disk);
    state::SaveFile save(overlay, folder.string());
    state::GameState state;
    EXPECT_EQ(save.loadAll(state), state::LoadSource::MainFile);
    EXPECT_EQ(state.credit, 1234.5);
    state.credit = 99;
    EXPECT_TRUE(save.write(state, {state::SaveKey::credit}));

    std::string seen;
    ASSERT_FALSE(overlay.readFile(main, 1 << 20, seen));
    EXPECT_EQ(state::inspect(seen).record, "[prefs]\nfirstlaunch=2\n[fakemoney]\ncredit=99\n")
        << "the run sees its own";
    EXPECT_TRUE(overlay.exists(folder.string() + "/savedata.ini.bak"));
    EXPECT_EQ(snapshot(folder.path()), before) << "nothing reached the disk";

    ASSERT_FALSE(overlay.unlink(main));
    EXPECT_FALSE(overlay.exists(main));
    EXPECT_EQ(overlay.readFile(main, 1 << 20, seen), std::errc::no_such_file_or_directory);
    EXPECT_TRUE(std::filesystem::exists(main));
}

} // namespace

// Power cuts at every step of two program runs, on a disk that keeps only what was flushed: every
// disk a cut can leave loads, from savedata.ini itself, the last finished commit or the one in
// flight, with every line that is not the game's intact.
//
// The backup is not an acceptable answer after a cut: it is the copy taken at the last start,
// so loading it would lose every game played since. The commit's flushes are what make the main
// file survive every cut, and the second test proves the model notices when one is missing.
#include "CrashPointScenario.hpp"
#include "PowerLossDisk.hpp"
#include "SaveTestSupport.hpp"
#include "state/SaveFile.hpp"

#include <cstddef>
#include <cstdint>
#include <gtest/gtest.h>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

using save_tests::CommitTracker;
using save_tests::DiskImage;
using save_tests::Op;
using save_tests::PowerLossDisk;
using save_tests::ScenarioStart;

namespace {

const std::string kFolder = "/save";

// Passes every call on, except that one kind of call reports success and does nothing: a commit
// that forgot a step.
class SkippingFileIo final : public platform::FileIo {
public:
    SkippingFileIo(platform::FileIo& inner, std::optional<Op> skipped)
        : inner_(inner), skipped_(skipped) {}

    std::error_code openWrite(const std::string& path, platform::FileHandle& file) override {
        return inner_.openWrite(path, file);
    }
    std::error_code write(platform::FileHandle file, std::span<const char> data,
                          std::size_t& written) override {
        return inner_.write(file, data, written);
    }
    std::error_code flush(platform::FileHandle file) override {
        return skipped_ == Op::Flush ? std::error_code() : inner_.flush(file);
    }
    std::error_code close(platform::FileHandle file) override { return inner_.close(file); }
    std::error_code rename(const std::string& from, const std::string& to) override {
        return inner_.rename(from, to);
    }
    std::error_code flushFolder(const std::string& folder) override {
        return skipped_ == Op::FlushFolder ? std::error_code() : inner_.flushFolder(folder);
    }
    std::error_code unlink(const std::string& path) override { return inner_.unlink(path); }
    std::error_code readFile(const std::string& path, std::size_t maxBytes,
                             std::string& bytes) override {
        return inner_.readFile(path, maxBytes, bytes);
    }
    bool exists(const std::string& path) override { return inner_.exists(path); }

private:
    platform::FileIo& inner_;
    std::optional<Op> skipped_;
};

std::string describe(const DiskImage& image) {
    std::string out = "{";
    for (const auto& [path, bytes] : image) {
        out += ' ';
        out += std::string_view(path).substr(kFolder.size() + 1);
        out += ": ";
        out += std::to_string(bytes.size());
        out += " B";
    }
    return out + " }";
}

struct PowerCutReport {
    std::size_t points = 0; // moments the power was cut
    std::size_t images = 0; // disks those cuts can leave, each loaded
    std::size_t bad = 0;    // of those, the ones that fail the check
    std::size_t commits = 0;
    std::string firstProblem;
    std::vector<std::optional<std::string>> texts; // what each commit wrote
};

// Plays the scenario from `start`, with `skipped` calls turned into no-ops, and cuts the power
// after every call that can change the disk. A cut's images are checked once the commit in
// flight then has finished, when what it wrote is known; with `untilFirstProblem` the run stops
// cutting at the first bad image.
PowerCutReport cutEverywhere(const ScenarioStart& start, std::optional<Op> skipped,
                             bool untilFirstProblem) {
    DiskImage files;
    for (const auto& [name, bytes] : start.files)
        files[kFolder + "/" + name] = bytes;
    PowerLossDisk disk(files);
    SkippingFileIo io(disk, skipped);
    CommitTracker run(io, kFolder, start.files);

    struct Point {
        std::size_t calls;
        std::size_t committed;
        std::vector<DiskImage> images;
    };
    PowerCutReport report;
    std::vector<Point> waiting;
    const auto check = [&](const Point& point) {
        ++report.points;
        for (const DiskImage& image : point.images) {
            if (untilFirstProblem && report.bad > 0)
                return;
            ++report.images;
            PowerLossDisk after(image);
            const std::optional<std::string> problem =
                save_tests::problemAfterCrash(after, kFolder, run, point.committed);
            if (problem && report.bad++ == 0) {
                report.firstProblem =
                    "cut after call " + std::to_string(point.calls) + " (" +
                    (point.calls == 0 ? "none" : save_tests::opName(run.calls()[point.calls - 1])) +
                    "), disk " + describe(image) + ": " + *problem;
            }
        }
    };
    const auto checkSettled = [&](std::size_t committed) {
        std::erase_if(waiting, [&](const Point& point) {
            if (point.committed >= committed)
                return false;
            check(point);
            return true;
        });
    };

    waiting.push_back({0, 0, disk.crashImages()});
    run.afterEachCall = [&] {
        const Op op = run.calls().back();
        if (op == Op::ReadFile || op == Op::Exists) // a read leaves the disk as it was
            return;
        if (untilFirstProblem && report.bad > 0)
            return;
        waiting.push_back({run.calls().size(), run.commitsDone(), disk.crashImages()});
        checkSettled(run.commitsDone());
    };
    save_tests::runScenario(run, kFolder);
    run.afterEachCall = nullptr;
    checkSettled(SIZE_MAX);

    report.commits = run.commitsDone();
    report.texts = run.texts();
    return report;
}

TEST(SaveFilePowerLoss, EveryDiskAPowerCutLeavesLoadsTheLastOrInFlightCommitFromTheFile) {
    for (const ScenarioStart& start : save_tests::scenarioStarts()) {
        SCOPED_TRACE(start.name);
        const PowerCutReport report = cutEverywhere(start, std::nullopt, false);
        std::cout << "[ figures  ] " << start.name << ": " << report.commits << " commits, "
                  << report.points << " power cuts, " << report.images << " disk images\n";
        EXPECT_EQ(report.bad, 0u) << report.bad
                                  << " bad images; the first: " << report.firstProblem;
        EXPECT_EQ(report.texts.size(), report.commits + 1) << "a commit did not finish";

        // The lines of the older version survive every commit, so surviving the cut is enough.
        const auto file = start.files.find(std::string(state::kSaveFileName));
        if (file == start.files.end())
            continue;
        const std::vector<std::string> before = save_tests::foreignLines(file->second);
        std::vector<std::string> withStats = before;
        withStats.insert(withStats.end(), {"\r\n", "[stats]\r\n"});
        for (std::size_t commit = 1; commit < report.texts.size(); ++commit) {
            const std::vector<std::string> kept = save_tests::foreignLines(*report.texts[commit]);
            EXPECT_TRUE(kept == before || kept == withStats)
                << "commit " << commit << " changed a line that is not the game's:\n"
                << *report.texts[commit];
        }
    }
}

struct Sabotage {
    const char* name;
    Op skipped;
};

const Sabotage kSabotages[] = {
    {"no flush of the temporary file before the rename", Op::Flush},
    {"no flush of the folder after the rename", Op::FlushFolder},
};

TEST(SaveFilePowerLoss, ACommitMissingAFlushIsCaught) {
    for (const Sabotage& sabotage : kSabotages) {
        for (const ScenarioStart& start : save_tests::scenarioStarts()) {
            SCOPED_TRACE(std::string(sabotage.name) + ", " + start.name);
            const PowerCutReport report = cutEverywhere(start, sabotage.skipped, true);
            std::cout << "[ figures  ] " << sabotage.name << ", " << start.name
                      << ": caught at disk image " << report.images << ", " << report.firstProblem
                      << "\n";
            EXPECT_GT(report.bad, 0u) << "the model missed a commit without its flush";
        }
    }
}

} // namespace

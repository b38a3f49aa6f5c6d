// A commit that fails at any step, with any of the errors a full, broken or read-only disk gives,
// leaves the old file and no temporary file; the next commit that succeeds writes all that is
// current. Short writes are legal and must produce the same file.
#include "SaveTestSupport.hpp"
#include "platform/os/PosixFileIo.hpp"
#include "state/SaveFile.hpp"
#include "support/TempFolder.hpp"

#include <cerrno>
#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

using save_tests::Fault;
using save_tests::foreignLines;
using save_tests::Op;
using save_tests::readText;
using save_tests::ScriptedFileIo;
using save_tests::writeText;
using state::GameState;
using state::SaveKey;

namespace {

const std::string kStart = "; kept as it is\n"
                           "[prefs]\ndenom=25\nmusic=2\nfuture=yes\n"
                           "[fakemoney]\ncredit=10\n";

struct Scenario {
    testing_support::TempFolder folder;
    platform::os::PosixFileIo os;
    ScriptedFileIo io{os};
    state::SaveFile save{io, folder.string()};
    GameState state;
    std::string main = folder.string() + "/savedata.ini";
    std::string temporary = main + ".tmp";

    Scenario() {
        writeText(main, kStart);
        save.loadAll(state);
        state.credit = 50.25; // a first event, committed on a healthy disk
        EXPECT_TRUE(save.write(state, {SaveKey::credit}));
    }

    // The failing event: a lost 10-spot game, whose keys go partly into a new section.
    bool failingEvent() {
        state.losses += 1;
        state.overall -= 0.75;
        state.zerohits += 1;
        state.ball10 -= 0.75;
        state.ball10h0 += 1;
        state.ball10games += 1;
        return save.write(state,
                          {SaveKey::losses, SaveKey::overall, SaveKey::zerohits, SaveKey::ball10,
                           SaveKey::ball10h0, SaveKey::ball10games, SaveKey::bonuslosses});
    }

    // After the disk heals: the next event's commit carries the failed event's keys too.
    void expectNextCommitWritesEverything() {
        io.disarm();
        io.limitWritesTo(SIZE_MAX);
        state.music = 1;
        ASSERT_TRUE(save.write(state, {SaveKey::music}));
        EXPECT_FALSE(io.exists(temporary));
        state::SaveFile reread(os, folder.string());
        GameState found;
        reread.loadAll(found);
        EXPECT_TRUE(save_tests::sameSavedValues(found, state))
            << save_tests::savedDifferences(found, state);
        std::vector<std::string> foreign = foreignLines(kStart);
        foreign.insert(foreign.end(), {"\n", "[stats]\n"});
        EXPECT_EQ(foreignLines(*readText(main)), foreign);
    }
};

struct FaultParam {
    Op op;
    std::errc error;
    const char* errorName;
};

void PrintTo(const FaultParam& param, std::ostream* out) {
    *out << save_tests::opName(param.op) << " fails with " << param.errorName;
}

std::vector<FaultParam> everyStepEveryError() {
    const std::pair<std::errc, const char*> errors[] = {
        {std::errc::no_space_on_device, "ENOSPC"},   {std::errc::io_error, "EIO"},
        {std::errc::read_only_file_system, "EROFS"}, {std::errc::permission_denied, "EACCES"},
        {static_cast<std::errc>(EDQUOT), "EDQUOT"},
    };
    std::vector<FaultParam> params;
    for (const Op op :
         {Op::OpenWrite, Op::Write, Op::Flush, Op::Close, Op::Rename, Op::FlushFolder})
        for (const auto& [error, name] : errors)
            params.push_back({op, error, name});
    return params;
}

class CommitFault : public testing::TestWithParam<FaultParam> {};

TEST_P(CommitFault, FailedStepLeavesTheOldFileAndNoTemporary) {
    const FaultParam param = GetParam();
    Scenario s;
    const std::string before = *readText(s.main);
    s.io.arm({param.op, 0, std::make_error_code(param.error), false});

    const bool committed = s.failingEvent();

    EXPECT_EQ(s.save.lastError(), std::make_error_code(param.error));
    EXPECT_FALSE(s.io.exists(s.temporary));
    if (param.op == Op::FlushFolder) {
        // the rename is done: the new file is in place, only its name may not be durable yet
        EXPECT_TRUE(committed);
        EXPECT_NE(readText(s.main), before);
    } else {
        EXPECT_FALSE(committed);
        EXPECT_EQ(readText(s.main), before);
    }
    s.expectNextCommitWritesEverything();
}

std::string faultName(const testing::TestParamInfo<FaultParam>& param) {
    return std::string(save_tests::opName(param.param.op)) + "_" + param.param.errorName;
}

INSTANTIATE_TEST_SUITE_P(EveryStepEveryError, CommitFault, testing::ValuesIn(everyStepEveryError()),
                         faultName);

struct WriteCase {
    const char* name;
    std::size_t chunk; // bytes each write call passes on
    std::optional<Fault> fault;
};

const WriteCase kWriteCases[] = {
    {"disk fills up halfway through a write", SIZE_MAX,
     Fault{Op::Write, 0, std::make_error_code(std::errc::no_space_on_device), true}},
    {"disk fills up after a few short writes", 7,
     Fault{Op::Write, 3, std::make_error_code(std::errc::no_space_on_device), true}},
    {"I/O error on a later short write", 5,
     Fault{Op::Write, 9, std::make_error_code(std::errc::io_error), false}},
    {"a write that reports success without progress", 11, Fault{Op::Write, 2, {}, true}},
    {"one byte per write", 1, std::nullopt},
    {"seven bytes per write", 7, std::nullopt},
};

TEST(CommitFault, ShortWritesAreContinuedAndFailuresAmongThemAreClean) {
    for (const WriteCase& c : kWriteCases) {
        SCOPED_TRACE(c.name);
        Scenario s;
        const std::string before = *readText(s.main);
        s.io.limitWritesTo(c.chunk);
        if (c.fault)
            s.io.arm(*c.fault);
        const int writesBefore = s.io.calls(Op::Write);

        const bool committed = s.failingEvent();

        EXPECT_EQ(committed, !c.fault);
        EXPECT_FALSE(s.io.exists(s.temporary));
        if (c.fault) {
            EXPECT_EQ(readText(s.main), before);
            EXPECT_TRUE(s.save.lastError());
        } else {
            EXPECT_GT(s.io.calls(Op::Write) - writesBefore, 1) << "the writes were not short";
            EXPECT_EQ(readText(s.main), s.io.commitsTo("/savedata.ini").back());
        }
        s.expectNextCommitWritesEverything();
    }
}

TEST(CommitFault, TemporaryFileThatCouldNotBeRemovedIsDroppedAtTheNextStart) {
    Scenario s;
    const std::string before = *readText(s.main);
    s.io.arm({Op::Flush, 0, std::make_error_code(std::errc::io_error), false});
    s.io.arm({Op::Unlink, 0, std::make_error_code(std::errc::permission_denied), false});
    EXPECT_FALSE(s.failingEvent());
    EXPECT_TRUE(s.io.exists(s.temporary));

    state::SaveFile next(s.os, s.folder.string());
    GameState found;
    EXPECT_EQ(next.loadAll(found), state::LoadSource::MainFile);
    EXPECT_FALSE(s.io.exists(s.temporary));
    EXPECT_EQ(found.credit, 50.25);
    EXPECT_EQ(found.losses, 0) << "the torn commit's values were read";
    EXPECT_EQ(readText(s.main), before);
}

} // namespace

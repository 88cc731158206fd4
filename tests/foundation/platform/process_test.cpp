/*
 * Starts small system programs and judges each by its exit status, its process id and what the
 * kernel still knows of it. Most checks go through RunToEnd, which folds start, wait and failure
 * into one number. The rest hold the process object themselves to try time-outs, killing and
 * dropping the handle while the program runs. The tests need /usr/bin/test, true, false and sleep,
 * and IsZombie reads /proc, so they are tied to Linux.
 */
#include "svgeom/foundation/platform/named_mutex.h"
#include "svgeom/foundation/platform/process.h"

#include "scratch_environment.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace svgeom {
namespace {

/// The exit status of a program that ran to its end.
int RunToEnd(const std::string& program, const std::vector<std::string>& arguments, const std::string& folder = {})
{
    // Two negative results keep failures apart: -1 when nothing started, -2 when the wait gave no
    // status. A real exit status lies in 0 to 255, so neither can pass for one.
    auto process = StartProgram(program, arguments, folder);
    if (!process) {
        return -1;
    }
    return process->Wait(kInfinite).value_or(-2);
}

TEST(StartProgram, PassesEachArgumentWholeWithoutAShell)
{
    // `test` compares its arguments: a shell would split the blanks, expand the star and run the `;`.
    EXPECT_EQ(RunToEnd("/usr/bin/test", {"test", "a b *", "=", "a b *"}), 0);
    EXPECT_EQ(RunToEnd("/usr/bin/test", {"test", "x; exit 3", "=", "x; exit 3"}), 0);
    // Had the blank split the argument, `test` would see four operands and end with 2 for a usage
    // error. The 1 therefore proves a proper comparison that came out unequal.
    EXPECT_EQ(RunToEnd("/usr/bin/test", {"test", "a b", "=", "a"}), 1);
    EXPECT_EQ(RunToEnd("/usr/bin/true", {}), 0);
    EXPECT_EQ(RunToEnd("/usr/bin/false", {"false", "/Dbg"}), 1);
}

TEST(StartProgram, StartsInTheGivenFolderAndLeavesOursAlone)
{
    testing::ScratchFolder folder;
    std::ofstream(folder / "viewer.marker") << "here";
    const std::string before = std::filesystem::current_path().string();
    EXPECT_EQ(RunToEnd("/usr/bin/test", {"test", "-f", "viewer.marker"}, folder.Path()), 0);
    EXPECT_EQ(std::filesystem::current_path().string(), before);
    // The marker's name is relative, so without the folder argument it is looked up in our own
    // current folder, where it does not exist. This shows that the 0 above came from the folder
    // given.
    EXPECT_EQ(RunToEnd("/usr/bin/test", {"test", "-f", "viewer.marker"}), 1);
}

TEST(StartProgram, RefusesWhatItCannotStartByItsFullPath)
{
    const struct
    {
        const char* name;
        std::string program;
        std::string folder;
        int error;
    } kCases[] = {
        {"a bare name is not searched for", "true", "", EINVAL},
        {"a relative path", "bin/true", "", EINVAL},
        {"no such program", "/no/such/3DProbe", "", ENOENT},
        {"no such folder", "/usr/bin/true", "/no/such/folder", ENOENT},
    };
    for (const auto& [name, program, folder, expected] : kCases) {
        SCOPED_TRACE(name);
        // Declared afresh for each case, so an error number left by the case before cannot satisfy
        // the check.
        int error = 0;
        EXPECT_FALSE(StartProgram(program, {program}, folder, &error));
        EXPECT_EQ(error, expected);
    }
}

TEST(Process, WaitsWithATimeOutAndKills)
{
    auto sleeper = StartProgram("/usr/bin/sleep", {"sleep", "30"});
    ASSERT_TRUE(sleeper);
    EXPECT_GT(sleeper->GetId(), 0);
    // The program sleeps 30 seconds, far beyond this wait, so the wait must come back empty and
    // leave the process running for Kill.
    EXPECT_FALSE(sleeper->Wait(20));
    sleeper->Kill();
    // A program ended by a signal reports 128 plus the signal's number, as shells do: SIGKILL is
    // 9, which gives 137. Wait(0) grants no time, so the status has to be ready once Kill has
    // returned.
    EXPECT_EQ(sleeper->Wait(0), 128 + SIGKILL);
    sleeper->Kill(); // ended already: nothing happens
    EXPECT_EQ(sleeper->Wait(kInfinite), 128 + SIGKILL);
}

/// Whether process `id` has ended and waits to be collected.
bool IsZombie(pid_t id)
{
    std::ifstream stat("/proc/" + std::to_string(id) + "/stat");
    std::string pid;
    std::string name;
    std::string state;
    // The line begins with the id, the name in parentheses and the state letter. Splitting at
    // blanks works because "(sleep)" has none. If the file is gone, `state` stays empty and the
    // answer is false.
    stat >> pid >> name >> state;
    return state == "Z";
}

TEST(Process, AProgramWhoseHandleWentRunsOnAndIsCollectedWhenItEnds)
{
    pid_t id = -1;
    {
        auto sleeper = StartProgram("/usr/bin/sleep", {"sleep", "0.1"});
        ASSERT_TRUE(sleeper);
        id = sleeper->GetId();
    }
    // Signal 0 delivers nothing and merely asks whether the process exists. The handle went with
    // the scope above, so this must run within the sleeper's 0.1 seconds.
    EXPECT_EQ(::kill(id, 0), 0) << "still running";
    // A zombie still answers kill; a collected program is gone. Nothing else is started meanwhile.
    bool gone = false;
    // Polls for up to 1000 times 10 ms, about 10 seconds, but stops as soon as the id is unknown.
    for (int i = 0; i < 1000 && !gone; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        gone = ::kill(id, 0) == -1 && errno == ESRCH;
    }
    EXPECT_TRUE(gone) << (IsZombie(id) ? "left a zombie" : "still running");
    // The id is no longer a child of ours to wait for, hence -1 with ECHILD. A zombie would have
    // been collected here and its id returned.
    EXPECT_EQ(::waitpid(id, nullptr, WNOHANG), -1) << "collected by the library";
    EXPECT_EQ(errno, ECHILD);
}

TEST(ProcessorCount, IsTheMachines)
{
    EXPECT_EQ(GetProcessorCount(), static_cast<UINT>(::sysconf(_SC_NPROCESSORS_ONLN)));
    EXPECT_GE(GetProcessorCount(), 1u);
}

} // namespace
} // namespace svgeom

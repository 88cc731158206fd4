/*
 * Tests events that threads and processes share by name. A signal is a single token: it stays
 * until one wait takes it, a reset drops it or the last object of that name closes. The tests
 * signal through one object and wait through another, first within a thread, then across threads
 * and forked processes. The fixture gives each test its own object folder, so leftovers cannot
 * leak between them.
 */
#include "svgeom/foundation/platform/clock.h"
#include "svgeom/foundation/platform/named_event.h"

#include "named_objects_fixture.h"

#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <thread>

namespace svgeom {
namespace {

using NamedEventTest = testing::NamedObjectsTest;

TEST_F(NamedEventTest, EachSignalReleasesExactlyOneWait)
{
    NamedEvent ready(UniqueName("SVEventDbgServReady"));
    ASSERT_TRUE(ready.IsValid());
    EXPECT_FALSE(ready.Wait(0));
    EXPECT_TRUE(ready.Set());
    EXPECT_TRUE(ready.Set()); // a second signal before a wait changes nothing
    // Another object of the same name sees the signal and consumes it, which leaves nothing for
    // the first.
    NamedEvent sameName(UniqueName("SVEventDbgServReady"));
    EXPECT_TRUE(sameName.Wait(0));
    EXPECT_FALSE(ready.Wait(0));

    ready.Set();
    ready.Reset();
    EXPECT_FALSE(ready.Wait(0));

    std::atomic<int> released{0};
    std::vector<std::thread> waiters;
    for (int i = 0; i < 3; ++i) {
        waiters.emplace_back([&] {
            NamedEvent mine(UniqueName("SVEventDbgServReady"));
            released += mine.Wait(300) ? 1 : 0;
        });
    }
    // This may run before a waiter has opened the event. The signal still lasts, because ready
    // holds the event open, so one waiter takes it and the other two give up after 300 ms.
    ready.Set();
    for (auto& waiter : waiters) {
        waiter.join();
    }
    EXPECT_EQ(released, 1);
}

TEST_F(NamedEventTest, AWaitEndsAfterItsTimeOut)
{
    NamedEvent never(UniqueName("never"));
    for (const DWORD timeout : {0u, 25u, 120u}) {
        const UINT64 start = GetTickCount();
        EXPECT_FALSE(never.Wait(timeout));
        // Only the lower bound is checked, since a busy machine may wake the thread late.
        EXPECT_GE(GetTickCount() - start, timeout);
    }
}

TEST_F(NamedEventTest, SignalsTravelBetweenProcesses)
{
    const std::string start = UniqueName("SVEventDbgCLientStart");
    const std::string answer = UniqueName("SVEventDbgServReady");
    NamedEvent started(start);
    NamedEvent ready(answer);
    // The child opens its own objects by name, and its exit code tells which step failed: 1 if the
    // start never came, 2 if one signal released two waits.
    const pid_t viewer = testing::RunInChild([&] {
        NamedEvent clientStart(start);
        NamedEvent serverReady(answer);
        if (!clientStart.Wait(10000)) {
            return 1;
        }
        serverReady.Set();
        return clientStart.Wait(50) ? 2 : 0; // the one signal has been consumed
    });
    ASSERT_GT(viewer, 0);
    // The child cannot answer yet, because it is still waiting for the start signal.
    EXPECT_FALSE(ready.Wait(30));
    started.Set();
    EXPECT_TRUE(ready.Wait(10000));
    EXPECT_EQ(testing::WaitForChild(viewer), 0);
}

TEST_F(NamedEventTest, ASignalLastsWhileTheEventIsOpenSomewhere)
{
    const std::string name = UniqueName("model_DbgDump");
    {
        NamedEvent dump(name);
        dump.Set();
    }
    EXPECT_TRUE(std::filesystem::is_empty(ObjectFolder())) << "the last object removes its files";
    NamedEvent fresh(name);
    EXPECT_FALSE(fresh.Wait(0)) << "a signal of a closed event is gone";

    // A process that signals and ends leaves the signal to those who still hold the event.
    const pid_t sender = testing::RunInChild([&] { return NamedEvent(name).Set() ? 0 : 1; });
    // The child has ended before the wait below, which does not block, so the signal must already
    // be stored outside the sender.
    EXPECT_EQ(testing::WaitForChild(sender), 0);
    EXPECT_TRUE(fresh.Wait(0));
}

TEST_F(NamedEventTest, RefusesAFolderThatOthersCouldEnter)
{
    std::filesystem::create_directory(ObjectFolder());
    // One extra permission for others is enough to have the folder refused. The object then exists
    // but is invalid, and its calls return false at once.
    std::filesystem::permissions(ObjectFolder(), std::filesystem::perms::others_exec,
                                 std::filesystem::perm_options::add);
    NamedEvent event(UniqueName("open"));
    EXPECT_FALSE(event.IsValid());
    EXPECT_FALSE(event.Set());
    EXPECT_FALSE(event.Wait(0));
}

} // namespace
} // namespace svgeom

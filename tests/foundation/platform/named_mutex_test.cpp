/*
 * Tests mutexes that are shared by name between threads and processes. A hold belongs to a thread
 * and is counted, so the same thread may lock again through any object of that name, and others
 * get in only after as many unlocks. The process tests use forked children that report by exit
 * code or through a pipe, including one killed while it holds the lock. The rest covers how names
 * become files, unnamed mutexes and folders that are refused.
 */
#include "svgeom/foundation/platform/named_mutex.h"

#include "named_objects_fixture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sys/stat.h>
#include <thread>

namespace svgeom {
namespace {

using NamedMutexTest = testing::NamedObjectsTest;

TEST_F(NamedMutexTest, IsReentrantForItsThreadAndExcludesOthers)
{
    const std::string name = UniqueName("Solvane3DProbePersist");
    NamedMutex outer(name);
    NamedMutex inner(name); // the same mutex, as a nested dump opens it again
    ASSERT_TRUE(outer.IsValid());
    ASSERT_TRUE(outer.Lock(0));
    ASSERT_TRUE(inner.Lock(0));
    // The third hold of this thread, counted over both objects; it returns at once although the
    // time-out is infinite.
    EXPECT_TRUE(outer.Lock(kInfinite));

    bool otherTook = true;
    // Joining right away makes the plain bool readable without a race, and the 30 ms limit keeps a
    // refused lock from hanging the test.
    std::thread([&] { otherTook = NamedMutex(name).Lock(30); }).join();
    EXPECT_FALSE(otherTook);

    // Three holds less two unlocks leave one, so the next thread is still kept out. After the
    // third unlock a further one has nothing to release and returns false.
    EXPECT_TRUE(outer.Unlock());
    EXPECT_TRUE(inner.Unlock());
    std::thread([&] { otherTook = NamedMutex(name).Lock(30); }).join();
    EXPECT_FALSE(otherTook) << "one hold is left";
    EXPECT_TRUE(outer.Unlock());
    EXPECT_FALSE(outer.Unlock());

    std::thread([&] {
        NamedMutex mine(name);
        otherTook = mine.Lock(0);
        // The thread that locked must also unlock, so this happens before it ends.
        EXPECT_TRUE(mine.Unlock());
    }).join();
    EXPECT_TRUE(otherTook);
}

TEST_F(NamedMutexTest, ExcludesASecondProcessAndIsFreedWhenItsHolderIsKilled)
{
    const std::string name = UniqueName("SVMutexDbgWorking_");
    // Made before the fork, so that both processes share the pipe.
    testing::Signal holding;
    const pid_t holder = testing::RunInChild([&] {
        NamedMutex mutex(name);
        holding.Send(mutex.Lock(kInfinite) ? 'y' : 'n');
        // The child keeps the lock until it is killed. SIGKILL runs no destructor, so nothing in
        // the child releases the mutex by itself.
        for (;;) {
            ::pause();
        }
        // Never reached, but it gives the lambda the int result that RunInChild passes on as the
        // exit code.
        return 0;
    });
    ASSERT_GT(holder, 0);
    // Blocks until the child reports that it has the lock; without this the time-out below could
    // pass for the wrong reason.
    ASSERT_EQ(holding.Receive(), 'y');

    NamedMutex mutex(name);
    EXPECT_FALSE(mutex.Lock(50));
    // The holder dies while this process waits without a time-out.
    std::thread killer([holder] {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        ::kill(holder, SIGKILL);
    });
    EXPECT_TRUE(mutex.Lock(kInfinite));
    killer.join();
    EXPECT_EQ(testing::WaitForChild(holder), 128 + SIGKILL);

    // Now held here, it excludes another process in turn.
    const pid_t other = testing::RunInChild([&] { return NamedMutex(name).Lock(50) ? 1 : 0; });
    // The child returns 1 if it gets the lock, so 0 means that it was kept out.
    EXPECT_EQ(testing::WaitForChild(other), 0);
    EXPECT_TRUE(mutex.Unlock());
    const pid_t after = testing::RunInChild([&] { return NamedMutex(name).Lock(1000) ? 0 : 1; });
    EXPECT_EQ(testing::WaitForChild(after), 0);
}

TEST_F(NamedMutexTest, AnyNameStaysInsideThePrivateFolder)
{
    // The names try path separators, dots and lengths beyond a usual file name. "a/b" and "a%2Fb"
    // must not meet after escaping, and the two long names differ only in their last character, so
    // plain cutting would merge them.
    const std::string names[] = {
        "../escape", "a/b", "a%2Fb", ".", "..", std::string(600, 'x'), std::string(600, 'x') + "y"};
    // Keeps all the mutexes open together while the files are counted.
    std::vector<std::unique_ptr<NamedMutex>> mutexes;
    for (const std::string& name : names) {
        mutexes.push_back(std::make_unique<NamedMutex>(name));
        EXPECT_TRUE(mutexes.back()->IsValid());
    }
    std::size_t files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(ObjectFolder())) {
        EXPECT_LE(entry.path().filename().string().size(), 255u);
        ++files;
    }
    // One file for each name shows that no two names collided.
    EXPECT_EQ(files, std::size(names));
    EXPECT_FALSE(std::filesystem::exists(m_runtime / "escape"));
}

TEST_F(NamedMutexTest, AnUnnamedMutexBelongsToItsObjectAlone)
{
    NamedMutex guard("");
    NamedMutex another("");
    ASSERT_TRUE(guard.Lock(kInfinite));
    EXPECT_TRUE(guard.Lock(kInfinite));
    bool tookAnother = false;
    bool tookGuard = true;
    std::thread([&] {
        // The lock and unlock of the free mutex stay on this thread; the other is held by the
        // test's thread and times out.
        tookAnother = another.Lock(0) && another.Unlock();
        tookGuard = guard.Lock(30);
    }).join();
    EXPECT_TRUE(tookAnother);
    EXPECT_FALSE(tookGuard);
    const pid_t child = testing::RunInChild([] { return NamedMutex("").Lock(0) ? 0 : 1; });
    EXPECT_EQ(testing::WaitForChild(child), 0) << "another process is not excluded";
    EXPECT_TRUE(guard.Unlock());
    EXPECT_TRUE(guard.Unlock());
    // Unnamed mutexes leave no file in the shared folder, whether or not the folder exists.
    EXPECT_FALSE(std::filesystem::exists(ObjectFolder()) && !std::filesystem::is_empty(ObjectFolder()));
}

TEST_F(NamedMutexTest, RefusesAFolderThatOthersCouldEnter)
{
    ASSERT_EQ(::mkdir(ObjectFolder().c_str(), 0755), 0);
    // The umask can narrow the mode given to mkdir, so it is set again exactly.
    ASSERT_EQ(::chmod(ObjectFolder().c_str(), 0755), 0);
    NamedMutex open(UniqueName("open"));
    EXPECT_FALSE(open.IsValid());
    EXPECT_FALSE(open.Lock(0));
    EXPECT_FALSE(open.Unlock());

    // This removes the folder only if it is empty, so the refused mutex must not have left a file
    // in it.
    std::filesystem::remove(ObjectFolder());
    testing::ScratchFolder elsewhere;
    // A symbolic link in place of the folder is refused as well.
    std::filesystem::create_directory_symlink(elsewhere.Path(), ObjectFolder());
    EXPECT_FALSE(NamedMutex(UniqueName("linked")).IsValid());
}

} // namespace
} // namespace svgeom

/*
 * Checks the folders derived from the environment, the life of a temporary file from creation to
 * removal, and the clearing of files left by processes that are gone. The fixture sends TMPDIR to
 * a scratch folder, so counting that folder's entries shows which files exist. The clearing tests
 * write files whose names carry a process id, run the removal and compare what is left with a
 * table. Ids of ended processes come from GonePid.
 */
#include "svgeom/foundation/platform/folders.h"
#include "svgeom/foundation/platform/temp_file.h"

#include "scratch_environment.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace svgeom {
namespace {

namespace fs = std::filesystem;

TEST(Folders, TemporaryFolderComesFromTmpdir)
{
    {
        testing::ScopedVariable tmp("TMPDIR", "/var/scratch");
        // The temporary folder ends in a slash whether or not the variable does, so a file name
        // can be appended directly.
        EXPECT_EQ(GetTempFolder(), "/var/scratch/");
    }
    testing::ScopedVariable tmp("TMPDIR", std::nullopt);
    EXPECT_EQ(GetTempFolder(), "/tmp/");
}

TEST(Folders, UserDataFolderFollowsXdg)
{
    testing::ScopedVariable home("HOME", "/home/modeller");
    {
        testing::ScopedVariable data("XDG_DATA_HOME", "/data/modeller/");
        // Here the trailing slash is dropped, the opposite of the temporary folder, so callers
        // must add their own separator.
        EXPECT_EQ(GetUserDataFolder(), "/data/modeller");
    }
    // The XDG rules ask for absolute paths, so a relative value counts as unset and the folder
    // under HOME is used.
    testing::ScopedVariable relative("XDG_DATA_HOME", "not/absolute");
    EXPECT_EQ(GetUserDataFolder(), "/home/modeller/.local/share");
}

/// Temporary files go to a scratch folder named by `TMPDIR`.
class TempFileTest : public ::testing::Test
{
protected:
    std::size_t FilesInFolder() const
    {
        return static_cast<std::size_t>(std::distance(fs::directory_iterator(m_folder.Path()), {}));
    }

    testing::ScratchFolder m_folder;
    // Must follow m_folder, whose path it uses. Being destroyed first, it restores TMPDIR while
    // the folder still exists.
    testing::ScopedVariable m_tmpdir{"TMPDIR", m_folder.Path()};
};

TEST_F(TempFileTest, IsPrivateEmptyAndGoneWithItsObject)
{
    std::string path;
    {
        auto file = TempFile::Create("mfctmp", ".glm");
        ASSERT_TRUE(file);
        path = file->GetPath();
        EXPECT_EQ(fs::path(path).parent_path(), fs::path(m_folder.Path()));
        const std::string name = fs::path(path).filename().string();
        // Searching backwards from position 0 can match only at the very start, so this tests for
        // a prefix.
        EXPECT_EQ(name.rfind("mfctmp", 0), 0u);
        EXPECT_EQ(fs::path(path).extension(), ".glm");
        struct stat info
        {};
        ASSERT_EQ(::stat(path.c_str(), &info), 0);
        EXPECT_TRUE(S_ISREG(info.st_mode));
        // The mask drops the file type and keeps the permission bits, including set-id and sticky.
        // Only the owner may read and write.
        EXPECT_EQ(info.st_mode & 07777, 0600u);
        EXPECT_EQ(info.st_size, 0);
    }
    EXPECT_FALSE(fs::exists(path));
    EXPECT_EQ(FilesInFolder(), 0u);
}

TEST_F(TempFileTest, NamesNeverRepeatAndMovesKeepOneOwner)
{
    std::vector<TempFile> files;
    std::set<std::string> names;
    for (int i = 0; i < 200; ++i) {
        auto file = TempFile::Create("svxl");
        ASSERT_TRUE(file);
        names.insert(file->GetPath());
        // The vector moves its elements each time it grows. If a moved-from object still removed
        // its file, fewer than 200 would be left below.
        files.push_back(std::move(*file));
    }
    // The set merges equal names, so 200 entries mean that no name came twice.
    EXPECT_EQ(names.size(), 200u);
    EXPECT_EQ(FilesInFolder(), 200u);
    TempFile first = std::move(files.front());
    files.front() = std::move(files.back()); // the moved-from slot takes another file; the old one stays with `first`
    files.pop_back();
    // No file has gone: `first` holds one and the vector 199, since the slot popped off had
    // already given its file away.
    EXPECT_EQ(FilesInFolder(), 200u);
    files.clear();
    // Clearing the vector removes its 199 files and leaves the one that `first` owns.
    EXPECT_EQ(FilesInFolder(), 1u);
    EXPECT_TRUE(first.Remove());
    // The first call gave the file up, so the second has nothing to remove and says so.
    EXPECT_FALSE(first.Remove());
    EXPECT_EQ(FilesInFolder(), 0u);
}

TEST_F(TempFileTest, ReleasedFileStaysForTheCaller)
{
    std::string path;
    {
        auto file = TempFile::Create("ogk", ".std", m_folder.Path());
        ASSERT_TRUE(file);
        // Release hands the path and the duty of removal to the caller. The object keeps no path,
        // so its destructor leaves the file alone.
        path = file->Release();
        EXPECT_TRUE(file->GetPath().empty());
    }
    EXPECT_TRUE(fs::exists(path));
    fs::remove(path);
}

TEST_F(TempFileTest, FailsInAFolderThatCannotTakeIt)
{
    int error = 0;
    EXPECT_FALSE(TempFile::Create("x", "", m_folder / "missing", &error));
    EXPECT_EQ(error, ENOENT);
    // The slash in the prefix makes the name point into a folder that does not exist, so creation
    // fails although TMPDIR itself is good.
    EXPECT_FALSE(TempFile::Create("no/such/", "", {}, &error));
    EXPECT_EQ(error, ENOENT);
}

/// The id of a process that has ended.
std::string GonePid()
{
    // The child leaves by _exit, which skips the exit handlers and stream buffers it shares with
    // the test program. The parent then collects it, because a zombie would still count as an
    // existing process.
    const pid_t child = ::fork();
    if (child == 0) {
        ::_exit(0);
    }
    ::waitpid(child, nullptr, 0);
    return std::to_string(child);
}

TEST_F(TempFileTest, OnlyTheUnlockedFilesOfGoneProcessesAreStale)
{
    const std::string gone = GonePid();
    const std::string random(16, 'a');
    // A file of a process that looks gone but holds its lock runs in another process-id namespace.
    struct Case
    {
        const char* what;
        std::string name;
        bool locked;
        bool removed;
    };
    // A name is the target's prefix, a process id, a dash, 16 characters and the suffix. The
    // locked row swaps its last character for `b`, which keeps the length at 16 but makes the name
    // differ from the first row's.
    const std::vector<Case> cases = {
        {"a gone process's", ".m.glm." + gone + "-" + random + ".saving", false, true},
        {"a gone-looking process's, locked", ".m.glm." + gone + "-" + random.substr(1) + "b.saving", true, false},
        {"this process's", ".m.glm." + std::to_string(::getpid()) + "-" + random + ".saving", false, false},
        {"no mark", ".m.glm.x-" + random + ".saving", false, false},
        {"another target's", ".n.glm." + gone + "-" + random + ".saving", false, false},
    };
    std::vector<OwnFileLock> locks;
    for (const Case& c : cases) {
        const fs::path path = m_folder / c.name;
        std::ofstream(path).put('x');
        if (c.locked) {
            const int fd = ::open(path.c_str(), O_RDONLY);
            locks.emplace_back();
            // The caller's descriptor is closed right after this, so the lock must hold without it
            // until `locks` is cleared.
            ASSERT_TRUE(locks.back().Take(fd));
            ::close(fd);
        }
    }
    // Just the first row qualifies: its process is gone, nobody holds its lock, and the mark
    // follows the prefix directly.
    EXPECT_EQ(RemoveStaleMarkedFiles(m_folder.Path(), ".m.glm.", ".saving"), 1);
    for (const Case& c : cases) {
        EXPECT_EQ(fs::exists(m_folder / c.name), !c.removed) << c.what;
    }
    locks.clear();
    // With the lock released, the second row becomes stale too and is the one file removed now.
    EXPECT_EQ(RemoveStaleMarkedFiles(m_folder.Path(), ".m.glm.", ".saving"), 1) << "the lock went with its holder";
}

TEST_F(TempFileTest, TheMarkMayEndANameOfAnyTarget)
{
    const std::string gone = GonePid();
    const std::string random(16, 'c');
    const std::string own = std::to_string(::getpid());
    struct Case
    {
        std::string name;
        bool removed;
    };
    // Between the leading dot and the closing mark any text may stand, even an earlier mark as in
    // the first row. The others stay because their process lives, the mark is missing, or the dot
    // is.
    const std::vector<Case> cases = {
        {".tmp" + gone + "-" + random + ".glm." + gone + "-" + random + ".saving", true},
        {".any.glm." + gone + "-" + random + ".saving", true},
        {".any.glm." + own + "-" + random + ".saving", false},
        {".any.glm.saving", false},
        {"any.glm." + gone + "-" + random + ".saving", false},
    };
    for (const Case& c : cases) {
        std::ofstream(m_folder / c.name).put('x');
    }
    EXPECT_EQ(RemoveStaleFilesEndingInMark(m_folder.Path(), ".", ".saving"), 2);
    for (const Case& c : cases) {
        EXPECT_EQ(fs::exists(m_folder / c.name), !c.removed) << c.name;
    }
}

} // namespace
} // namespace svgeom

/*
 * Checks that a blob survives the trip through an archive, a file and a temporary file, and that a
 * failed read leaves it as it was. Counting supplies contents that can be compared byte by byte,
 * and Archived supplies the stored form, which is then read back whole or cut short. The file
 * tests run in a folder of their own and use FileFaults to make a chosen write or flush fail.
 * Those on temporary files point TMPDIR at that folder, so that its contents show what was left
 * behind.
 */
#include "svgeom/foundation/base/blob/tw_blob.h"

#include "svgeom/foundation/platform/archive.h"
#include "svgeom/foundation/platform/file.h"
#include "svgeom/foundation/platform/temp_file.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace svgeom {
namespace {

TWBlob Counting(std::size_t size)
{
    TWBlob blob;
    blob.SetSize(size);
    for (std::size_t i = 0; i < size; ++i) {
        // The period of 251 does not divide a power of two, so data shifted by a whole block shows
        // up: byte 0 is 0, but byte 256 is 5.
        blob.GetData()[i] = static_cast<BYTE>(i % 251);
    }
    return blob;
}

std::vector<BYTE> Archived(TWBlob& blob)
{
    CMemFile file;
    CArchive ar(&file, CArchive::store);
    blob.Serialize(ar);
    // Closed before Detach, so that bytes still held by the archive reach the file first.
    ar.Close();
    return file.Detach();
}

TEST(BlobStorage, ArchiveRoundTripAndCutArchives)
{
    // The sizes cover an empty blob, a small one, and one above 65535, whose count does not fit in
    // 16 bits.
    for (const std::size_t size : {std::size_t{0}, std::size_t{5}, std::size_t{70000}}) {
        SCOPED_TRACE(size);
        TWBlob blob = Counting(size);
        const std::vector<BYTE> bytes = Archived(blob);
        CMemFile file(bytes.data(), bytes.size());
        CArchive ar(&file, CArchive::load);
        TWBlob read;
        read.Serialize(ar);
        EXPECT_TRUE(std::ranges::equal(read.GetBytes(), blob.GetBytes()));
    }

    TWBlob blob = Counting(300);
    const std::vector<BYTE> bytes = Archived(blob);
    // Tries each proper prefix, from no bytes to one byte short; the full length is left out
    // because it reads well.
    for (std::size_t cut = 0; cut < bytes.size(); ++cut) {
        SCOPED_TRACE(cut);
        CMemFile file(bytes.data(), cut);
        CArchive ar(&file, CArchive::load);
        // Starts with three bytes, so that an untouched blob can be told from one that was
        // emptied.
        TWBlob read = Counting(3);
        EXPECT_THROW(read.Serialize(ar), CArchiveException);
        EXPECT_EQ(read.GetSize(), 3u) << "a failed read changes nothing";
    }
}

TEST(BlobStorage, AHugeCountAllocatesNothing)
{
    const BYTE hostile[] = {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F, 1, 2, 3};
    CMemFile file(hostile, sizeof hostile);
    CArchive ar(&file, CArchive::load);
    TWBlob read;
    // The exception type matters: a std::bad_alloc from trying to reserve the memory would fail
    // the test.
    EXPECT_THROW(read.Serialize(ar), CArchiveException);
}

/// A folder of the test's own, removed afterwards.
class BlobFiles : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The test's name is part of the folder, so tests of one run do not share it.
        m_folder = std::filesystem::temp_directory_path() /
                   ("svgeom-blob-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                    ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(m_folder);
        if (const char* tmpdir = std::getenv("TMPDIR")) {
            m_previousTmpdir = tmpdir;
        }
    }
    void TearDown() override
    {
        if (m_previousTmpdir) {
            ::setenv("TMPDIR", m_previousTmpdir->c_str(), 1);
        } else {
            ::unsetenv("TMPDIR");
        }
        // A failed assertion can leave a test early with a fault still armed, which would then
        // strike the next one.
        FileFaults::Reset();
        std::filesystem::remove_all(m_folder);
    }
    std::string PathOf(std::string_view name) const { return (m_folder / name).string(); }

    std::filesystem::path m_folder;
    std::optional<std::string> m_previousTmpdir;
};

TEST_F(BlobFiles, WritesAndReadsFilesWholeOrInPart)
{
    const TWBlob blob = Counting(200000);
    const std::string path = PathOf("data.bin");
    ASSERT_TRUE(blob.Write(path));
    EXPECT_EQ(std::filesystem::file_size(path), 200000u);

    TWBlob whole;
    ASSERT_TRUE(whole.Read(path));
    EXPECT_TRUE(std::ranges::equal(whole.GetBytes(), blob.GetBytes()));

    TWBlob head;
    // The arguments after the path are the offset and the greatest number of bytes to read.
    ASSERT_TRUE(head.ReadNonVirt(path, 0, 121));
    EXPECT_TRUE(std::ranges::equal(head.GetBytes(), blob.GetBytes().first(121)));
    TWBlob tail;
    // Only 10 bytes lie between 199990 and the end at 200000, so a shorter read is a success. An
    // offset past the end succeeds too and gives an empty blob, whereas a missing file fails and
    // leaves the blob alone.
    ASSERT_TRUE(tail.ReadNonVirt(path, 199990, 121));
    EXPECT_TRUE(std::ranges::equal(tail.GetBytes(), blob.GetBytes().last(10)));
    ASSERT_TRUE(tail.ReadNonVirt(path, 300000, 121));
    EXPECT_TRUE(tail.IsEmpty());

    ASSERT_TRUE(Counting(3).Write(path));
    EXPECT_EQ(std::filesystem::file_size(path), 3u) << "writing replaces the old content";

    TWBlob missing = Counting(4);
    EXPECT_FALSE(missing.Read(PathOf("missing.bin")));
    EXPECT_EQ(missing.GetSize(), 4u);
}

TEST_F(BlobFiles, AFailingWriteOrFlushIsReported)
{
    const TWBlob blob = Counting(100);
    for (const auto operation : {FileFaults::Operation::Write, FileFaults::Operation::Flush}) {
        // Arms the first operation of this kind to fail. The reset after each round keeps the
        // write fault from carrying over into the flush round.
        FileFaults::FailNth(operation, 1);
        EXPECT_FALSE(blob.Write(PathOf("data.bin")));
        FileFaults::Reset();
    }
    // Write does not create a missing parent folder.
    EXPECT_FALSE(blob.Write(PathOf("no-folder/data.bin")));
}

TEST_F(BlobFiles, ATemporaryFileGoesWithItsOwner)
{
    ::setenv("TMPDIR", m_folder.c_str(), 1); // restored by the fixture
    const TWBlob blob = Counting(1000);
    std::string path;
    {
        std::optional<TempFile> file = blob.WriteToTempFile("glm");
        ASSERT_TRUE(file);
        // Copied out, because the owner and its file are gone when the block ends and the path is
        // still needed.
        path = file->GetPath();
        EXPECT_TRUE(path.ends_with(".glm")) << path;
        EXPECT_EQ((std::filesystem::status(path).permissions() & std::filesystem::perms::all),
                  std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
        TWBlob read;
        ASSERT_TRUE(read.Read(path));
        EXPECT_TRUE(std::ranges::equal(read.GetBytes(), blob.GetBytes()));
    }
    EXPECT_FALSE(std::filesystem::exists(path));

    FileFaults::FailNth(FileFaults::Operation::Write, 1);
    // The failure is reported by an empty optional, which leaves no owner to remove the file
    // later.
    EXPECT_FALSE(blob.WriteToTempFile("glm"));
    EXPECT_TRUE(std::filesystem::is_empty(m_folder)) << "a file that could not be written is removed";
}

TEST_F(BlobFiles, APipeOrADeviceIsNoFileToRead)
{
    const std::string pipe = PathOf("pipe");
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    for (const std::string& path : {pipe, std::string("/dev/zero"), m_folder.string()}) {
        SCOPED_TRACE(path);
        TWBlob blob = Counting(4);
        EXPECT_FALSE(blob.Read(path)); // before: a pipe without a writer blocked, /dev/zero never ended
        EXPECT_FALSE(blob.ReadNonVirt(path, 0, 121));
        EXPECT_EQ(blob.GetSize(), 4u);
    }
}

TEST_F(BlobFiles, ATemporaryFileOfAGoneProcessGoesWithTheNextOne)
{
    ::setenv("TMPDIR", m_folder.c_str(), 1); // restored by the fixture
    // Yields a process id that was just in use and now has no process. The child leaves by _exit,
    // so it does not run the test program's exit handlers, and it is waited for because an
    // unreaped child would still hold its id.
    const pid_t child = ::fork();
    if (child == 0) {
        ::_exit(0);
    }
    ::waitpid(child, nullptr, 0);
    std::string left;
    {
        // The owner lives only in this block, so its own file goes at the end and just the copy
        // under the other id stays.
        std::optional<TempFile> file = Counting(10).WriteToTempFile("glm");
        ASSERT_TRUE(file);
        // The file as a killed process of that id would have left it.
        const std::string name = std::filesystem::path(file->GetPath()).filename().string();
        const std::string mark = std::to_string(::getpid()) + "-";
        ASSERT_NE(name.find(mark), std::string::npos);
        // Swaps the process id in the name: with ids 4711 and 4712, 4711- becomes 4712- and the
        // rest is kept.
        left = PathOf(std::string(name).replace(name.find(mark), mark.size(), std::to_string(child) + "-"));
        std::filesystem::copy_file(file->GetPath(), left);
    }
    ASSERT_TRUE(std::filesystem::exists(left));
    // Making another temporary file is what clears the leftover. It is kept in a variable so that
    // its own file is the single entry counted below.
    std::optional<TempFile> next = Counting(10).WriteToTempFile("glm");
    ASSERT_TRUE(next);
    EXPECT_FALSE(std::filesystem::exists(left));
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(m_folder), {}), 1);
}

} // namespace
} // namespace svgeom

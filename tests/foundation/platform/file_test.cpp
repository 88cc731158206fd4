/*
 * Tests files on disk and in memory, the archive that writes through them, and the exceptions that
 * carry their failures. The disk tests work in a fresh folder made for each of them and use a
 * process-wide fault seam, which is armed with an operation and a count and then makes that call
 * fail. Because the seam outlives a single test, the fixture resets it before and after. Failures
 * are checked both as thrown exceptions and, for opening and renaming, as a false result with an
 * errno value.
 */
#include "svgeom/foundation/platform/archive.h"
#include "svgeom/foundation/platform/exceptions.h"
#include "svgeom/foundation/platform/file.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <sys/stat.h>

namespace svgeom {
namespace {

using Bytes = std::vector<BYTE>;
using Operation = FileFaults::Operation;

/// A fresh folder under the temporary folder, removed with its content; the fault seam is
/// disarmed on both ends.
class DiskFileTest : public ::testing::Test
{
protected:
    DiskFileTest()
    {
        // An unset or empty TMPDIR falls back to /tmp.
        const char* base = std::getenv("TMPDIR");
        std::string pattern = std::string(base && *base ? base : "/tmp") + "/svgeom-file-XXXXXX";
        // mkdtemp writes the chosen name over the six X characters, so the pattern has to be a
        // mutable buffer.
        if (!::mkdtemp(pattern.data())) {
            throw std::runtime_error("no temporary folder");
        }
        m_folder = pattern;
        FileFaults::Reset();
    }
    ~DiskFileTest() override
    {
        // A test that stopped early may leave a fault armed, which would otherwise hit the next
        // test. Files local to the test body are already closed when the folder is removed.
        FileFaults::Reset();
        std::filesystem::remove_all(m_folder);
    }
    std::string PathOf(const std::string& name) const { return (m_folder / name).string(); }
    static Bytes ReadAll(const std::string& path)
    {
        CDiskFile file(path, CFile::modeRead);
        Bytes bytes(static_cast<std::size_t>(file.GetLength()));
        // One read must deliver the whole length; a short one is reported here and not passed on
        // silently.
        EXPECT_EQ(file.Read(bytes.data(), static_cast<UINT>(bytes.size())), bytes.size());
        return bytes;
    }

    std::filesystem::path m_folder;
};

TEST_F(DiskFileTest, WritesSeeksAndReadsBack)
{
    const std::string path = PathOf("a file with spaces: 12:30.glm");
    {
        CDiskFile file(path, CFile::modeCreate | CFile::modeReadWrite);
        file.Write("hello world", 11);
        EXPECT_EQ(file.GetLength(), 11u);
        // Five back from the end of 11 bytes is 6, the start of "world", which the next write
        // replaces without changing the length.
        EXPECT_EQ(file.Seek(-5, CFile::end), 6u);
        file.Write("there", 5);
        file.Flush();
        file.Seek(0, CFile::begin);
        // The buffer is zeroed and larger than the content, so the 11 bytes read are terminated
        // for the string comparison.
        char text[16] = {};
        EXPECT_EQ(file.Read(text, sizeof text), 11u);
        EXPECT_STREQ(text, "hello there");
        // At the end of the file a read returns 0 and does not throw.
        EXPECT_EQ(file.Read(text, sizeof text), 0u);
        EXPECT_THROW(file.Seek(-1, CFile::begin), CFileException);
        file.Close();
    }
    // Opening for creation without `modeNoTruncate` empties the file; with it the content stays.
    CDiskFile kept(path, CFile::modeCreate | CFile::modeNoTruncate | CFile::modeWrite);
    // This must be checked before the next open, which empties the same file while this object
    // still has it open.
    EXPECT_EQ(kept.GetLength(), 11u);
    CDiskFile emptied(path, CFile::modeCreate | CFile::modeWrite);
    EXPECT_EQ(emptied.GetLength(), 0u);
}

TEST_F(DiskFileTest, OpeningFailuresCarryTheirCause)
{
    CDiskFile file;
    int error = 0;
    // Open reports a failure by its result and an errno value; the constructor below reports the
    // same failure by throwing.
    EXPECT_FALSE(file.Open(PathOf("missing"), CFile::modeRead, &error));
    EXPECT_EQ(error, ENOENT);
    try {
        CDiskFile missing(PathOf("missing"), CFile::modeRead);
        ADD_FAILURE() << "a missing file was opened";
    } catch (const CFileException& failure) {
        EXPECT_EQ(failure.m_cause, CFileException::fileNotFound);
        EXPECT_EQ(failure.m_strFileName, PathOf("missing"));
        EXPECT_NE(std::string(failure.what()).find("missing"), std::string::npos);
    }
    const std::string path = PathOf("private");
    CDiskFile created(path, CFile::modeCreateNew | CFile::modePrivate | CFile::modeWrite);
    // The word struct is needed because the function stat has the same name.
    struct stat status = {};
    ASSERT_EQ(::stat(path.c_str(), &status), 0);
    EXPECT_EQ(status.st_mode & 0777, 0600u);
    // modeCreateNew insists on making the file itself, so an existing one is an error and is left
    // alone.
    EXPECT_FALSE(file.Open(path, CFile::modeCreateNew | CFile::modeWrite, &error));
    EXPECT_EQ(error, EEXIST);
}

TEST_F(DiskFileTest, TheSeamFailsExactlyTheNthOperation)
{
    const std::string path = PathOf("faults");
    CDiskFile file(path, CFile::modeCreate | CFile::modeWrite);
    // Counting starts when the fault is armed: write 1 passes, write 2 fails with ENOSPC, write 3
    // passes again. The failed call is counted too, which gives 3 below.
    FileFaults::FailNth(Operation::Write, 2, ENOSPC);
    EXPECT_NO_THROW(file.Write("a", 1));
    try {
        file.Write("b", 1);
        ADD_FAILURE() << "the second write went through";
    } catch (const CFileException& failure) {
        EXPECT_EQ(failure.m_cause, CFileException::diskFull);
        EXPECT_EQ(failure.m_osError, ENOSPC);
    }
    EXPECT_NO_THROW(file.Write("c", 1));
    EXPECT_EQ(FileFaults::GetCount(Operation::Write), 3);

    FileFaults::FailNth(Operation::Flush, 1);
    EXPECT_THROW(file.Flush(), CFileException);
    EXPECT_NO_THROW(file.Flush());
    file.Close();
    // The failed write of "b" left neither a byte nor a gap, so "c" follows "a" directly.
    EXPECT_EQ(ReadAll(path), (Bytes{'a', 'c'}));

    const std::string moved = PathOf("moved");
    FileFaults::FailNth(Operation::Rename, 1, EXDEV);
    // Renaming throws nothing; the cause is left in errno, which has to be read before another
    // call can change it. A failed rename leaves the source where it was.
    EXPECT_FALSE(RenameFile(path, moved));
    EXPECT_EQ(errno, EXDEV);
    EXPECT_TRUE(std::filesystem::exists(path));
    EXPECT_TRUE(RenameFile(path, moved));
    EXPECT_FALSE(std::filesystem::exists(path));
    EXPECT_EQ(ReadAll(moved), (Bytes{'a', 'c'}));
    EXPECT_FALSE(RenameFile(path, moved)); // the source is gone
    EXPECT_EQ(errno, ENOENT);
}

TEST_F(DiskFileTest, AnArchiveReportsAFailedWriteWhenClosed)
{
    CDiskFile file(PathOf("archive"), CFile::modeCreate | CFile::modeWrite);
    CArchive ar(&file, CArchive::store);
    ar << std::int32_t{1};
    // Armed only after the value was stored: the archive still holds it in its buffer, and the
    // write happens in Close, which has to pass the failure on.
    FileFaults::FailNth(Operation::Write, 1);
    EXPECT_THROW(ar.Close(), CFileException);
}

TEST(MemFile, GrowsAndFillsGapsWithZeros)
{
    CMemFile file;
    file.Write("ab", 2);
    // Seeking past the end moves only the position, 2 + 2 = 4. The write that follows grows the
    // file to 5 bytes and fills bytes 2 and 3 with zeros.
    EXPECT_EQ(file.Seek(2, CFile::current), 4u);
    file.Write("c", 1);
    EXPECT_EQ(file.GetLength(), 5u);
    EXPECT_EQ((Bytes{file.GetBytes().begin(), file.GetBytes().end()}), (Bytes{'a', 'b', 0, 0, 'c'}));
    file.Seek(1, CFile::begin);
    // Writing inside the content replaces bytes and keeps the length at 5.
    file.Write("XY", 2);
    char text[8] = {};
    file.Seek(0, CFile::begin);
    EXPECT_EQ(file.Read(text, sizeof text), 5u);
    EXPECT_EQ(std::string(text, 5), std::string("aXY\0c", 5));
    // Six back from the end of 5 bytes would be -1.
    EXPECT_THROW(file.Seek(-6, CFile::end), CFileException);
    // Detach hands the bytes over and leaves the file empty.
    EXPECT_EQ(file.Detach(), (Bytes{'a', 'X', 'Y', 0, 'c'}));
    EXPECT_EQ(file.GetLength(), 0u);
}

TEST(MemFile, ACallersBlockIsWrittenInPlaceAndDoesNotGrow)
{
    BYTE block[4] = {};
    // The block's size is a capacity, not a length: the file starts empty and may hold 4 bytes.
    CMemFile file = CMemFile::OverBlock(block, sizeof block);
    file.Write("abc", 3);
    EXPECT_EQ(file.GetLength(), 3u);
    EXPECT_EQ(block[2], 'c');
    try {
        // 3 + 2 = 5 bytes exceed the 4 available, so the write fails as a full disk would and the
        // length stays at 3.
        file.Write("de", 2);
        ADD_FAILURE() << "the block grew";
    } catch (const CFileException& failure) {
        EXPECT_EQ(failure.m_cause, CFileException::diskFull);
    }
    EXPECT_EQ(file.GetLength(), 3u);

    const char data[] = "view";
    // A file over constant data has its full length at once, here 4 without the terminator, and
    // refuses writes.
    CMemFile view(data, 4);
    char text[4] = {};
    EXPECT_EQ(view.Read(text, 4), 4u);
    EXPECT_THROW(view.Write("x", 1), CFileException);
}

TEST(Exceptions, ClonesKeepTheirKind)
{
    const CArchiveException archive(CArchiveException::badCount);
    const std::unique_ptr<Exception> clone = archive.Clone();
    // The clone is known only by its base type, so the cast shows that the derived kind was kept.
    // Rethrow must likewise throw the derived type, or handlers for it would not match.
    const auto* kept = dynamic_cast<const CArchiveException*>(clone.get());
    ASSERT_NE(kept, nullptr);
    EXPECT_EQ(kept->m_cause, CArchiveException::badCount);
    EXPECT_STRNE(kept->what(), "");
    EXPECT_THROW(clone->Rethrow(), CArchiveException);
    EXPECT_EQ(CFileException::FromError(EACCES, "x").m_cause, CFileException::accessDenied);
}

} // namespace
} // namespace svgeom

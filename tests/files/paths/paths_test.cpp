/*
 * Pins down how path text is normalised, resolved, split and classified, and how folder chains and
 * temporary files are made from it. The text tests are mostly tables of input and expected result
 * and touch no disk. Drive and server paths use backslashes, while in other paths a backslash is
 * an ordinary character, and many cases probe that border. The FolderChain tests work below a root
 * that the fixture clears before and after each of them.
 */
#include "svgeom/files/paths/file_folders.h"
#include "svgeom/files/paths/paths.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace svgeom {
namespace {

namespace fs = std::filesystem;

// In these cases an absolute path whose last component has no extension is taken for a folder and
// gains a final separator, as /home/u/.local/share does; a relative one such as folder stays as it
// is.
TEST(TWPath, NormalizesBothSpellings)
{
    // In the first case the outer blanks and quotes go, the drive turns slashes into backslashes,
    // the doubled one collapses, and Models is cancelled by the .. after it, leaving
    // C:\Data\x.glm. In a/../../b.glm the first .. cancels a; the second has nothing left to
    // cancel and is kept. A name that merely begins with dots, like ..c, cancels nothing.
    const struct
    {
        const char* text;
        const char* normalised;
    } kCases[] = {
        {"  \"C:/Data//Models/../x.glm\" ", "C:\\Data\\x.glm"},
        {"C:\\Data\\Sub", "C:\\Data\\Sub\\"},
        {"\\\\server\\share", "\\\\server\\share\\"},
        {"model.glm", "model.glm"},
        {" \"folder\"", "folder"},
        {"/a/b/..c/m.glm", "/a/b/..c/m.glm"},
        {"/home/u//x/./y/../m.glm", "/home/u/x/m.glm"},
        {"/home/u/.local/share", "/home/u/.local/share/"},
        {"a/../../b.glm", "../b.glm"},
        {"/../x.glm", "/../x.glm"},
        {"./", "./"},
        {"", ""},
        // A backslash is part of a name here: only a drive or a leading pair makes a drive path.
        {"/tmp/dir/../we\\ird.glm", "/tmp/we\\ird.glm"},
        {"a\\b/c.glm", "a\\b/c.glm"},
        {"\\\\server/share", "\\\\server\\share\\"},
    };
    for (const auto& [text, normalised] : kCases) {
        SCOPED_TRACE(text);
        EXPECT_EQ(TWPath(text), CString(normalised));
    }
}

TEST(TWPath, ResolvesAgainstABase)
{
    const struct
    {
        const char* base;
        const char* relative;
        const char* resolved;
    } kCases[] = {
        {"C:\\a\\x\\y\\", "..\\..\\b.glm", "C:\\a\\b.glm"},
        {"C:\\a\\", "D:\\m.glm", "D:\\m.glm"},
        {"/opt/suite/", "models/m.glm", "/opt/suite/models/m.glm"},
        {"/opt/suite", "../m.glm", "/opt/m.glm"},
        {"/opt/suite/", "/etc/m.glm", "/etc/m.glm"},
        {"", "m.glm", "m.glm"},
        // A single leading backslash is rooted on the drive: below a folder it goes on from the
        // folder, below a file it replaces the rest of the path.
        {"C:\\a\\", "\\b.glm", "C:\\a\\b.glm"},
        {"C:\\a\\x.glm", "\\b.glm", "C:\\b.glm"},
        {"C:\\a\\", "\\\\srv\\s\\m.glm", "\\\\srv\\s\\m.glm"},
        {"/opt/suite/", "\\b.glm", "/opt/suite/\\b.glm"},
    };
    for (const auto& [base, relative, resolved] : kCases) {
        SCOPED_TRACE(std::string(base) + " + " + relative);
        TWPath path(base);
        path.Resolve(relative);
        EXPECT_EQ(path, CString(resolved));
    }
}

TEST(PathText, ExtensionsLiveInTheLastComponent)
{
    // The dot in the folder a.b must not count as the start of an extension.
    EXPECT_EQ(twGetFileExtension("/x/a.b/model"), "");
    EXPECT_EQ(twGetFileExtension("/x/a.b/model.GLM"), "GLM");
    EXPECT_FALSE(twHasExtension("/x/a.b/model"));
    EXPECT_EQ(twGetFileTitle("/x/run 12:30.glm"), "run 12:30");
    EXPECT_EQ(twGetFileName("/x/we\\ird.glm"), "we\\ird.glm");
    EXPECT_EQ(twGetFileName("C:\\x\\m.glm"), "m.glm");

    // A null extension removes the dot along with the old extension. Where there is none to
    // replace, the answer is false and the text stays untouched.
    const struct
    {
        const char* path;
        const char* extension;
        const char* result;
        bool replaced;
    } kCases[] = {
        {"a.tmp", "glm", "a.glm", true},
        {"a.tmp", nullptr, "a", true},
        {"a", "glm", "a", false},
        {"/x/a.b/model", "glm", "/x/a.b/model", false},
    };
    for (const auto& [path, extension, result, replaced] : kCases) {
        SCOPED_TRACE(path);
        CString text = path;
        EXPECT_EQ(twReplaceExtension(text, extension), replaced);
        EXPECT_EQ(text, result);
    }
}

TEST(PathText, AbsolutePathsAndTheirFolders)
{
    EXPECT_TRUE(twIsAbsolutePath("/x/m.glm"));
    EXPECT_TRUE(twIsAbsolutePath("C:\\m.glm"));
    // A colon makes a drive only after a single leading letter; here it is part of a file name.
    EXPECT_FALSE(twIsAbsolutePath("run 12:30.glm"));
    EXPECT_FALSE(twIsAbsolutePath(""));
    EXPECT_FALSE(twIsAbsolutePath("\\m.glm"));
    EXPECT_TRUE(twIsAbsolutePath("\\\\server\\m.glm"));
    EXPECT_EQ(twGetFolderOfPath("/x/y/m.glm"), "/x/y");
    // The root keeps its separator, unlike /x/y above, since without it the result would be empty,
    // which is the answer for the relative path below.
    EXPECT_EQ(twGetFolderOfPath("/m.glm"), "/");
    EXPECT_EQ(twGetFolderOfPath("C:\\m.glm"), "C:\\");
    EXPECT_EQ(twGetFolderOfPath("run 12:30/m.glm"), "");
    EXPECT_EQ(twGetFolderOfPath("/x/we\\ird.glm"), "/x");

    CString first;
    CString rest;
    // The result is the index of the first backslash, and the forward slash does not split.
    // Without a backslash it is the length of the text, 3 for abc.
    EXPECT_EQ(twSplitAtFirstBackslash("a\\b/c", first, rest), 1);
    EXPECT_EQ(first, "a");
    EXPECT_EQ(rest, "b/c");
    EXPECT_EQ(twSplitAtFirstBackslash("abc", first, rest), 3);
    // A final backslash is not the place of the split: b goes with it, and C:\a remains.
    EXPECT_EQ(twSplitAtLastBackslash("C:\\a\\b\\"), "C:\\a");
    EXPECT_EQ(twSplitAtLastBackslash("abc"), "");

    CString drive;
    CString folder;
    CString name;
    twSplitPath(TWPath("C:\\Data\\x.glm"), drive, folder, name);
    // Compared joined, so the test does not fix where the drive ends and the folder begins.
    EXPECT_EQ(drive + folder, "C:\\Data\\");
    EXPECT_EQ(name, "x.glm");
    twSplitPath(TWPath("/usr/lib/libsvgeom.so"), drive, folder, name);
    EXPECT_EQ(drive + folder, "/usr/lib/");
    EXPECT_EQ(name, "libsvgeom.so");
}

class FolderChain : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The root is only cleared, not created, so twCreateFolderChain has to make it as well.
        m_root =
            twGetTempFolder() + "svgeom-chain-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed());
        fs::remove_all(m_root);
    }
    void TearDown() override { fs::remove_all(m_root); }

    CString m_root;
};

TEST_F(FolderChain, CreatesFoldersButNotTheFile)
{
    ASSERT_TRUE(twCreateFolderChain(m_root + "/.local/share/a.b/model.glm"));
    EXPECT_TRUE(fs::is_directory(m_root + "/.local/share/a.b"));
    EXPECT_FALSE(fs::exists(m_root + "/.local/share/a.b/model.glm"));

    // A dot alone does not make the last component a file: model.glm above is left out, while v1.2
    // becomes a folder.
    ASSERT_TRUE(twCreateFolderChain(m_root + "/v1.2"));
    EXPECT_TRUE(fs::is_directory(m_root + "/v1.2"));
    // An empty path has nothing to create and counts as success.
    EXPECT_TRUE(twCreateFolderChain(""));
}

TEST_F(FolderChain, AFinalSeparatorMakesEveryComponentAFolder)
{
    // A colon is part of a name here, and a dotted name before a final separator is a folder.
    for (const char* folder : {"/a:b/c/", "/my.folder/", "/x/run.2024/"}) {
        SCOPED_TRACE(folder);
        EXPECT_TRUE(twCreateFolderChain(m_root + folder));
        EXPECT_TRUE(fs::is_directory(m_root + folder));
    }
    ASSERT_TRUE(twCreateFolderChain(m_root + "/y/file.glm"));
    EXPECT_TRUE(fs::is_directory(m_root + "/y"));
    EXPECT_FALSE(fs::exists(m_root + "/y/file.glm"));
}

TEST_F(FolderChain, FailsWhereAFileStands)
{
    fs::create_directories(m_root);
    // A regular file cannot hold a subfolder, so the chain cannot get past this component.
    std::ofstream(m_root + "/blocker") << "x";
    EXPECT_FALSE(twCreateFolderChain(m_root + "/blocker/sub/"));
}

TEST(ExternTempFile, IsCreatedUnderItsFinalName)
{
    // The caller may give the extension with or without its dot.
    for (const char* extension : {"xml", ".xml"}) {
        const CString path = twMakeExternTempFile(extension);
        EXPECT_TRUE(path.ends_with(".xml")) << path;
        EXPECT_TRUE(twGetFileName(path).starts_with(kExternTempPrefix)) << path;
        // The file already exists when the name is returned, which reserves the name; removing it
        // is left to the caller.
        EXPECT_TRUE(fs::is_regular_file(path));
        fs::remove(path);
    }
    const CString plain = twMakeExternTempFile();
    EXPECT_TRUE(plain.ends_with(".tmp")) << plain;
    EXPECT_NE(plain, twMakeExternTempFile());
    fs::remove(plain);
}

} // namespace
} // namespace svgeom

/*
 * Tests saving and loading of models through paths, memory files, memory blocks and streams, with
 * and without a password. Most tests build a small model with `Fill`, persist it and compare the
 * result by `Shape` or byte for byte. The fixture records messages, redirects `TMPDIR` into its
 * own folder and afterwards undoes the process-wide settings for password and injected faults.
 * Failing saves must leave the old file, the modified mark and the folders as they were, except
 * where the fault comes after the new file is in place. The last test searches for the format
 * marker directly.
 */
#include "svgeom/files/archive/persist_manager.h"
#include "svgeom/files/modelfile/model_crypt.h"
#include "svgeom/files/modelfile/replacing_file.h"
#include "svgeom/files/paths/file_folders.h"
#include "svgeom/files/paths/paths.h"
#include "svgeom/foundation/base/blob/tw_blob.h"
#include "svgeom/foundation/base/pc.h"
#include "svgeom/foundation/platform/archive.h"
#include "svgeom/foundation/platform/file.h"
#include "svgeom/foundation/platform/messages.h"
#include "svgeom/foundation/platform/stream.h"
#include "svgeom/foundation/platform/temp_file.h"
#include "svgeom/model/model.h"
#include "svgeom/sections/persistence/xml_writer.h"
#include "svgeom/sections/section.h"
#include "svgeom/sectiontypes/meshsect/mesh_section.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <typeinfo>
#include <utility>
#include <vector>

#include <sys/stat.h>

namespace svgeom {
namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<BYTE>;

Bytes ReadAll(const fs::path& path)
{
    // A file that cannot be opened reads as empty, so a comparison with non-empty bytes also
    // proves that the file exists.
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

void WriteAll(const fs::path& path, const Bytes& bytes)
{
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
}

/// Builds a model of two plain sections around a mesh section, the mesh section current.
void Fill(Model& model)
{
    model.AddSection(new Section, -1, false);
    model.AddSection(new MeshSection, -1, false);
    model.AddSection(new Section, -1, false);
    // The current section is neither the first nor the last, so a current index that is lost or
    // reset on the way shows up in `Shape`.
    model.SetCurrentSection(1);
}

/// The classes of the top-level sections, and the index of the current one.
std::vector<std::string> Shape(const Model& model)
{
    std::vector<std::string> shape;
    for (int i = 0; i < model.GetSectCount(false); ++i) {
        const Section* section = model.GetSection(i);
        // `typeid` of the dereferenced pointer gives the class of the object itself. The spelling
        // of the name depends on the compiler, so shapes are compared only with one another. After
        // `Fill` there are three entries, the middle one ending in "*".
        shape.push_back(section ? typeid(*section).name() : "-");
        if (section && section == model.GetCurSection()) {
            shape.back() += "*";
        }
    }
    return shape;
}

Bytes SaveToMemory(Model& model)
{
    CMemFile file;
    // An ASSERT cannot be used in a function that returns a value, so after a failed save the
    // caller still gets whatever bytes were written.
    EXPECT_TRUE(model.Persist(file, true, nullptr));
    return file.Detach();
}

/// Keeps the messages of the model-file layer, instead of showing them, for the test's life.
class ModelFile : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The handler captures `this` and must be replaced before the fixture is destroyed.
        // Returning `IDOK` answers each message at once, so no test waits for a user.
        m_previous = SetMessageHandler([this](std::string_view text, std::string_view, UINT) {
            m_messages.emplace_back(text);
            return IDOK;
        });
        // The name has no test name in it, so the tests of a run share it one after another and
        // rely on `TearDown` to remove the folder.
        m_folder =
            twGetTempFolder() + "svgeom-files-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed());
        fs::create_directories(m_folder + "/tmp");
        // The value is copied because the `setenv` below may invalidate the pointer that `getenv`
        // returned.
        if (const char* previous = std::getenv("TMPDIR")) {
            m_previousTemp = previous;
        }
        // Set only after `m_folder` has been worked out, so that the folder itself lies in the
        // normal temporary folder and not inside its own "tmp".
        setenv("TMPDIR", (m_folder + "/tmp").c_str(), 1);
    }
    void TearDown() override
    {
        SetMessageHandler(m_previous);
        if (m_previousTemp) {
            setenv("TMPDIR", m_previousTemp->c_str(), 1);
        } else {
            unsetenv("TMPDIR");
        }
        // The password and the planned faults belong to the process, not to the fixture. Clearing
        // them here also covers a test that an ASSERT ended early, which would otherwise pass them
        // on to the next one.
        BaseModel::SetStrW("");
        FileFaults::Reset();
        fs::remove_all(m_folder);
    }
    /// What the library left in its temporary folder.
    std::vector<std::string> TemporaryFiles() const
    {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(m_folder + "/tmp")) {
            names.push_back(entry.path().filename().string());
        }
        return names;
    }

    std::string m_folder;
    std::vector<std::string> m_messages;
    MessageHandler m_previous;
    // Empty if `TMPDIR` was not set, which `TearDown` must tell apart from a variable set to an
    // empty text.
    std::optional<std::string> m_previousTemp;
};

TEST_F(ModelFile, EmptyModelHasTheLayoutWorkedOutByHand)
{
    Model model;
    Bytes expected = {0x00, 0x00, 0x00, 0x00, 0x01, 0x00}; // no sections, no current one, axes drawn
    // The view ends before the marker's NUL, which is why the tail begins with one.
    for (const char c : std::string_view(PersistManager::kMarker)) {
        expected.push_back(static_cast<BYTE>(c));
    }
    const Bytes tail = {
        0x00,                   // the marker's NUL
        0x18, 0x00, 0x00, 0x00, // file version 24
        0x00, 0x00, 0x00, 0x00, // no late sections
        0x00, 0x00,             // and no current one among them
        0x00, 0x00,             // no record set
        0x00, 0x00,             // no items
        0x00, 0x00,             // no view points
        0xFF, 0xFF, 0xFF, 0xFF, // and none of them the default
    };
    for (const BYTE b : tail) {
        expected.push_back(b);
    }
    // The XML block: its length as a 16-bit count, then the document of an empty model.
    const std::string document = "<?xml version=\"1.0\"?>\n<D Sh=\"23\">\n\t<M />\n</D>\n";
    // The document has 46 characters, so the count is written as 0x2E 0x00. The fixed high byte
    // holds only while the document stays below 256 characters.
    expected.push_back(static_cast<BYTE>(document.size()));
    expected.push_back(0x00);
    for (const char c : document) {
        expected.push_back(static_cast<BYTE>(c));
    }
    EXPECT_EQ(SaveToMemory(model), expected);
    EXPECT_TRUE(Model::IsGlmFormat(TWBlob(expected)));
}

TEST_F(ModelFile, RoundTripsByPathMemoryBlockAndStream)
{
    Model source;
    Fill(source);
    const std::vector<std::string> shape = Shape(source);
    ASSERT_EQ(shape.size(), 3u);

    const std::string path = m_folder + "/model.glm";
    ASSERT_TRUE(source.Persist(path, true, nullptr));
    EXPECT_EQ(Model::IsGlmFormat(path), eTriTrue);
    Model byPath;
    ASSERT_TRUE(byPath.Load(path, true));
    EXPECT_EQ(Shape(byPath), shape);
    // `Shape` sees only classes and the current section. Saving the loaded model again and
    // comparing the bytes also catches a loss in anything else that is stored.
    ASSERT_TRUE(byPath.Persist(m_folder + "/again.glm", true, nullptr));
    EXPECT_EQ(ReadAll(m_folder + "/again.glm"), ReadAll(path));

    // The block is larger than the model, and its full size is passed to the load as well, so the
    // zero bytes after the model must not disturb reading.
    Bytes block(4096);
    ASSERT_TRUE(source.Persist(block.data(), block.size(), true));
    Model byBlock;
    ASSERT_TRUE(byBlock.Persist(block.data(), block.size(), false));
    EXPECT_EQ(Shape(byBlock), shape);

    ComPtr<IStream> stream = MemoryStream::Create();
    ASSERT_TRUE(source.Persist(stream.Get(), true));
    EXPECT_EQ(*MemoryStream::BytesOf(stream.Get()), SaveToMemory(source));
    // The file's bytes go into a new stream, which starts at its beginning and shows that a model
    // saved by path can be read from a stream.
    ComPtr<IStream> readBack = MemoryStream::Create(ReadAll(path));
    Model byStream;
    ASSERT_TRUE(byStream.Persist(readBack.Get(), false));
    EXPECT_EQ(Shape(byStream), shape);
    EXPECT_TRUE(m_messages.empty());
}

TEST_F(ModelFile, CutFilesFailAndKeepTheModel)
{
    Model source;
    Fill(source);
    const Bytes bytes = SaveToMemory(source);
    // Tries each cut from zero bytes to one byte short of the whole.
    for (std::size_t length = 0; length < bytes.size(); ++length) {
        SCOPED_TRACE(length);
        Model target;
        // The target starts with a single mesh section, which cannot be mistaken for the three
        // sections of the source if a failed load had replaced it.
        target.AddSection(new MeshSection, -1, false);
        const std::vector<std::string> before = Shape(target);
        CMemFile cut(bytes.data(), length);
        // A cut that still loads is accepted; the rule tested is that a load reporting failure has
        // changed nothing.
        if (!target.Persist(cut, false, nullptr)) {
            EXPECT_EQ(Shape(target), before);
        }
    }
    // At least one of the cuts must have failed with a message, so the loop cannot pass by loading
    // everything in silence.
    EXPECT_FALSE(m_messages.empty());
}

TEST_F(ModelFile, CorruptedBytesFailOrLoadButNeverHarmTheModel)
{
    Model source;
    Fill(source);
    const Bytes bytes = SaveToMemory(source);
    // Numbers are stored with the low byte first. As the top byte of a 32-bit count, 0xFF makes it
    // negative if signed and 0x7F makes it at least 2,130,706,432, while 0x01 in the lowest byte
    // gives a small but wrong count.
    for (const BYTE value : {BYTE{0xFF}, BYTE{0x7F}, BYTE{0x01}}) {
        for (std::size_t at = 0; at < bytes.size(); ++at) {
            SCOPED_TRACE(testing::Message() << "byte " << at << " set to " << int(value));
            Bytes damaged = bytes;
            damaged[at] = value;
            Model target;
            target.AddSection(new MeshSection, -1, false);
            const std::vector<std::string> before = Shape(target);
            CMemFile file(damaged.data(), damaged.size());
            // Success is no error here: the byte may already have had this value, or the damage
            // may still give a readable model.
            if (!target.Persist(file, false, nullptr)) {
                EXPECT_EQ(Shape(target), before);
            }
        }
    }
}

TEST_F(ModelFile, AFileThatCannotBeHadIsNamedInItsMessage)
{
    // A per cent sign in the path is a character of the name, never a place for a value.
    const std::string missing = m_folder + "/100%s done/model.glm";
    Model model;
    // The folder in the path is never created, so the load finds no file and the save that follows
    // cannot create one. Each adds its own message, in this order.
    EXPECT_FALSE(model.Persist(missing, false, nullptr));
    EXPECT_FALSE(model.Persist(missing, true, nullptr));
    const std::vector<std::string> expected = {" Could not read model\n" + missing + "\nThe file does not exist",
                                               " Could not open file \n" + missing};
    EXPECT_EQ(m_messages, expected);
}

TEST_F(ModelFile, AFailingSaveKeepsTheOldFileAndTheModifiedMark)
{
    const std::string path = m_folder + "/kept.glm";
    Model old;
    ASSERT_TRUE(old.Persist(path, true, nullptr));
    const Bytes oldBytes = ReadAll(path);

    for (const FileFaults::Operation operation :
         {FileFaults::Operation::Write, FileFaults::Operation::Flush, FileFaults::Operation::Rename}) {
        SCOPED_TRACE(static_cast<int>(operation));
        Model model;
        Fill(model);
        // Sets the mark that a successful save could clear, so that the check below means
        // something.
        model.SetPersistModifiedFlag(true);
        // The first operation of this kind fails, and `Reset` follows straight after the save so
        // that the fault cannot reach a later step.
        FileFaults::FailNth(operation, 1);
        EXPECT_FALSE(model.Persist(path, true, nullptr));
        FileFaults::Reset();
        EXPECT_EQ(ReadAll(path), oldBytes);
        EXPECT_TRUE(model.IsModified());
        // Only the "tmp" folder and the old file may be here; anything else would be a
        // half-finished file left beside the target.
        for (const auto& entry : fs::directory_iterator(m_folder)) {
            EXPECT_TRUE(entry.is_directory() || entry.path() == path) << entry.path();
        }
        EXPECT_EQ(TemporaryFiles(), std::vector<std::string>());
    }
}

TEST_F(ModelFile, AFailingCommitSaysWhichStepFailed)
{
    struct Case
    {
        FileFaults::Operation operation; ///< its first one in the save fails
        const char* step;
        // True only for the folder sync, which comes after the rename: the save reports failure
        // although the new content is already under its name.
        bool replaced; ///< the new file is in place all the same
    };
    const Case cases[] = {
        {FileFaults::Operation::Mode, "giving the new file the old file's mode", false},
        {FileFaults::Operation::Flush, "making the new content durable", false},
        {FileFaults::Operation::Close, "closing the new file", false},
        {FileFaults::Operation::Rename, "putting the new file in place of the old one", false},
        {FileFaults::Operation::SyncFolder, "making the folder's new entry durable", true},
    };
    const std::string path = m_folder + "/kept.glm";
    // Each step is tried for a plain and for an encrypted save, which must fail with the same
    // message and leave equally little behind.
    for (const char* password : {"", "hello"}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << c.step << " / " << password);
            BaseModel::SetStrW(password);
            Model old;
            // The old file is written anew in each round, because the folder sync case leaves the
            // new content at this path.
            ASSERT_TRUE(old.Persist(path, true, nullptr));
            const Bytes oldBytes = ReadAll(path);
            Model model;
            Fill(model);
            model.SetPersistModifiedFlag(true);
            m_messages.clear();
            FileFaults::FailNth(c.operation, 1);
            EXPECT_FALSE(model.Persist(path, true, nullptr));
            FileFaults::Reset();
            const std::vector<std::string> expected = {" Could not save file \n" + path + "\n" + c.step + ": " +
                                                       std::strerror(FileFaults::kDefaultError)};
            EXPECT_EQ(m_messages, expected);
            // The old model is empty and the new one has three sections, so equal bytes mean that
            // the file was not replaced. For the folder sync case they must differ.
            EXPECT_EQ(ReadAll(path) == oldBytes, !c.replaced);
            EXPECT_TRUE(model.IsModified());
            for (const auto& entry : fs::directory_iterator(m_folder)) {
                EXPECT_TRUE(entry.is_directory() || entry.path() == path) << entry.path();
            }
            EXPECT_EQ(TemporaryFiles(), std::vector<std::string>());
        }
    }
}

TEST_F(ModelFile, AFullDiskKeepsTheOldFileInEveryForm)
{
    const std::string path = m_folder + "/full.glm";
    Model old;
    ASSERT_TRUE(old.Persist(path, true, nullptr));
    const Bytes oldBytes = ReadAll(path);
    Model model;
    Fill(model);
    XMLWriter writer(&model);
    PC pc(XMLWriter::kDocumentVersion, eSchema2XML);
    pc.m_eDirection = PC::eDirectionWriting;
    // The functions hold references to the model, writer and `pc` above and are run while these
    // still exist. One path serves all four, since each failed save must leave the same old bytes
    // for the next.
    const std::vector<std::pair<std::string, std::function<bool()>>> saves = {
        {"binary", [&] { return model.Persist(path, true, nullptr); }},
        {"with a password",
         [&] {
             // The password is set for this save alone; left in place, it would also apply to the
             // cases after it.
             BaseModel::SetStrW("hello");
             const bool saved = model.Persist(path, true, nullptr);
             BaseModel::SetStrW("");
             return saved;
         }},
        {"XML", [&] { return writer.WriteModel(pc, path); }},
        {"encrypted in place", [&] { return CryptFileWithPassword(path, eCryptEncrypt, "hello") == eCryptSuccess; }},
    };
    for (const auto& [name, save] : saves) {
        SCOPED_TRACE(name);
        FileFaults::FailNth(FileFaults::Operation::Write, 1, ENOSPC);
        EXPECT_FALSE(save());
        FileFaults::Reset();
        EXPECT_EQ(ReadAll(path), oldBytes);
        EXPECT_EQ(TemporaryFiles(), std::vector<std::string>());
        for (const auto& entry : fs::directory_iterator(m_folder)) {
            EXPECT_TRUE(entry.is_directory() || entry.path() == path) << entry.path();
        }
    }
}

TEST_F(ModelFile, PipesDevicesAndDanglingLinksAreRefused)
{
    const std::string pipe = m_folder + "/pipe.glm";
    // Opening a pipe for reading normally blocks until someone writes, and `/dev/zero` never ends,
    // so both must be refused before any attempt to read their content.
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    for (const std::string& path : {pipe, std::string("/dev/zero")}) {
        SCOPED_TRACE(path);
        Model model;
        model.AddSection(new Section, -1, false);
        m_messages.clear();
        EXPECT_FALSE(model.Load(path, true));
        EXPECT_EQ(m_messages, std::vector<std::string>{" Could not read model\n" + path + "\nIt is no regular file"});
        EXPECT_EQ(model.GetSectCount(false), 1);
        // The format cannot be told at all, which is a different answer from a file that was read
        // and found to be of another kind.
        EXPECT_EQ(Model::IsGlmFormat(path), eTriUndef);
    }

    // A link to a file that does not exist would make the save create it wherever the link points.
    const std::string elsewhere = m_folder + "/elsewhere";
    fs::create_directories(elsewhere);
    const std::string link = m_folder + "/link.glm";
    fs::create_symlink(elsewhere + "/target.glm", link);
    Model model;
    Fill(model);
    m_messages.clear();
    EXPECT_FALSE(model.Persist(link, true, nullptr));
    EXPECT_EQ(m_messages, std::vector<std::string>{" Could not open file \n" + link});
    // Proves that the refused save did not create the target through the link.
    EXPECT_TRUE(fs::is_empty(elsewhere));
    // A link to a file that exists still has its target replaced.
    ASSERT_TRUE(model.Persist(elsewhere + "/target.glm", true, nullptr));
    EXPECT_TRUE(model.Persist(link, true, nullptr));
    // The new file must take the place of the target and not of the link, or the link would have
    // become a regular file.
    EXPECT_TRUE(fs::is_symlink(link));
}

TEST_F(ModelFile, NewFilesArePrivateAndOldFilesKeepTheirMode)
{
    const std::string path = m_folder + "/mode.glm";
    Model model;
    Fill(model);
    // With the mask at zero nothing is taken away from a new file's mode, so the private mode
    // found below must come from the save itself. The mask belongs to the process and is restored
    // before the ASSERT can leave the test.
    const mode_t previous = ::umask(0);
    const bool saved = model.Persist(path, true, nullptr);
    ::umask(previous);
    ASSERT_TRUE(saved);
    EXPECT_EQ(fs::status(path).permissions(), fs::perms::owner_read | fs::perms::owner_write);
    // Adding read access for the group gives 0640, which differs from the 0600 of a new file, so
    // its survival shows that the old mode is carried over.
    fs::permissions(path, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    ASSERT_TRUE(model.Persist(path, true, nullptr));
    EXPECT_EQ(fs::status(path).permissions(), fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
}

TEST_F(ModelFile, AnUnfinishedSaveHoldsItsLockUntilItsFileIsInPlace)
{
    const std::string path = m_folder + "/locked.glm";
    std::unique_ptr<ReplacingFile> file = ReplacingFile::Open(path);
    ASSERT_TRUE(file);
    std::vector<fs::path> beside;
    for (const auto& entry : fs::directory_iterator(m_folder)) {
        // The new content is collected in a hidden file in the same folder, whose name starts with
        // a dot and the target's name.
        if (entry.path().filename().string().starts_with(".locked.glm.")) {
            beside.push_back(entry.path());
        }
    }
    ASSERT_EQ(beside.size(), 1u);
    EXPECT_TRUE(MayBeLockedByOwner(beside[0].string())) << "another save's clean-up must leave it";
    file->GetFile().Write("x", 1);
    ASSERT_TRUE(file->Commit());
    // The commit renames the file, so the name beside the target is gone without a separate
    // removal.
    EXPECT_FALSE(fs::exists(beside[0]));
    // The lock is tested only once the object is gone, so nothing is said about the time between
    // the commit and this line.
    file.reset();
    EXPECT_FALSE(MayBeLockedByOwner(path));
}

TEST_F(ModelFile, PasswordProtectedFiles)
{
    const std::string plainPath = m_folder + "/plain.glm";
    const std::string path = m_folder + "/protected.glm";
    Model source;
    Fill(source);
    ASSERT_TRUE(source.Persist(plainPath, true, nullptr));

    // The password is static, so it applies to `source` and to the models created later, for
    // saving as well as for loading.
    BaseModel::SetStrW("hello");
    ASSERT_TRUE(source.Persist(path, true, nullptr));
    // Encryption covers the marker too, so the file is no longer recognised as a model by its
    // content.
    EXPECT_EQ(Model::IsGlmFormat(path), eTriFalse);
    const std::string copy = m_folder + "/decrypted.glm";
    // Decryption works in place, so it is done on a copy and the protected file stays as it is for
    // the loads below.
    fs::copy_file(path, copy);
    ASSERT_EQ(CryptFileWithPassword(copy, eCryptDecrypt, "hello"), eCryptSuccess);
    // Equal bytes show that the protected file is simply the whole plain file encrypted, with
    // nothing added.
    EXPECT_EQ(ReadAll(copy), ReadAll(plainPath));

    Model loaded;
    ASSERT_TRUE(loaded.Load(path, true));
    EXPECT_EQ(Shape(loaded), Shape(source));
    Model plain;
    // The password is still set here, and a file without encryption must load all the same.
    ASSERT_TRUE(plain.Load(plainPath, true));
    EXPECT_EQ(Shape(plain), Shape(source));

    BaseModel::SetStrW("wrong password");
    Model kept;
    kept.AddSection(new Section, -1, false);
    const std::vector<std::string> before = Shape(kept);
    EXPECT_FALSE(kept.Load(path, true));
    EXPECT_EQ(Shape(kept), before);
    EXPECT_EQ(TemporaryFiles(), std::vector<std::string>());
}

TEST_F(ModelFile, AwkwardNamesNameExactlyTheirFile)
{
    const std::string deep = std::string(100, 'd') + "/" + std::string(100, 'e') + "/";
    // Fills the name up so that the whole path has 300 characters. With a folder of 30 characters,
    // 300 - 30 - 1 - 202 - 4 leaves 63 times "n". The folder may have at most 93 characters, or
    // the unsigned subtraction wraps round. Each single part stays below the 255 bytes that common
    // file systems allow.
    const std::string longName = deep + std::string(300 - m_folder.size() - 1 - deep.size() - 4, 'n') + ".glm";
    const std::vector<std::string> names = {".local/share/a.b/model.glm", "..c/m.glm", "run 12:30.glm",
                                            "mod\xC3\xA8le \xE2\x82\xAC.glm", longName};
    for (const std::string& relative : names) {
        for (const char* password : {"", "hello"}) {
            SCOPED_TRACE(relative + " / " + password);
            BaseModel::SetStrW(password);
            const std::string path = m_folder + "/" + relative;
            if (relative == longName) {
                EXPECT_EQ(path.size(), 300u);
            }
            ASSERT_TRUE(twCreateFolderChain(path));
            Model model;
            Fill(model);
            ASSERT_TRUE(model.Persist(path, true, nullptr));
            const fs::path file(path);
            std::vector<fs::path> present;
            for (const auto& entry : fs::directory_iterator(file.parent_path())) {
                // Folders are skipped because "tmp", and those made for other names, lie beside
                // the files that are saved directly in `m_folder`.
                if (!entry.is_directory()) {
                    present.push_back(entry.path().filename());
                }
            }
            // Exactly one file with exactly this name: a changed character, a shortened name or a
            // leftover would each fail here.
            EXPECT_EQ(present, std::vector<fs::path>{file.filename()});
            Model loaded;
            EXPECT_TRUE(loaded.Load(path, true));
            EXPECT_EQ(Shape(loaded), Shape(model));
            // Removed so that the next round, which may use the same folder, again finds only its
            // own file.
            fs::remove(path);
        }
    }
    EXPECT_EQ(TemporaryFiles(), std::vector<std::string>());
}

TEST_F(ModelFile, AModelOpensAtThePathAsTheSystemResolvesIt)
{
    // link/.. is the parent of the folder that the link names, not the folder that holds the link.
    fs::create_directories(m_folder + "/real/sub");
    fs::create_directory_symlink(m_folder + "/real/sub", m_folder + "/link");
    Model near;
    // One section here against three in `beside`, so that `Shape` tells which of the two files was
    // opened.
    near.AddSection(new Section, -1, false);
    ASSERT_TRUE(near.Persist(m_folder + "/real/m.glm", true, nullptr));
    Model beside;
    Fill(beside);
    ASSERT_TRUE(beside.Persist(m_folder + "/m.glm", true, nullptr));
    Model loaded;
    // The system follows the link to "real/sub" and then goes up to "real". Folding "link/.." away
    // as text would open the other "m.glm", in `m_folder`.
    ASSERT_TRUE(loaded.Load(m_folder + "/link/../m.glm", true));
    EXPECT_EQ(Shape(loaded), Shape(near));

    // A backslash is a character of the name.
    const std::string odd = m_folder + "/dir/../we\\ird.glm";
    // The folder must exist although the path leaves it at once, since the system looks up "dir"
    // before it applies "..".
    fs::create_directory(m_folder + "/dir");
    ASSERT_TRUE(beside.Persist(odd, true, nullptr));
    EXPECT_TRUE(fs::is_regular_file(m_folder + "/we\\ird.glm"));
    Model again;
    ASSERT_TRUE(again.Load(odd, true));
    EXPECT_EQ(Shape(again), Shape(beside));
}

TEST_F(ModelFile, RecognitionByExtensionAndMarker)
{
    // Case does not matter, but the extension must end the last part of the path: neither
    // ".glm.bak" nor a folder called "a.glm" counts.
    EXPECT_TRUE(Model::IsDefaultExtension("MODEL.GLM"));
    EXPECT_FALSE(Model::IsDefaultExtension("model.glm.bak"));
    EXPECT_FALSE(Model::IsDefaultExtension("/x/a.glm/model"));
    EXPECT_EQ(Model::IsGlmFormat(m_folder + "/missing.glm"), eTriUndef);

    Model model;
    // The sections are stored before the marker. In an empty model it begins at byte 6, while a
    // hundred sections push it much further in, so recognition has to search for it.
    for (int i = 0; i < 100; ++i) {
        model.AddSection(new Section, -1, false);
    }
    const std::string path = m_folder + "/model.xyz";
    ASSERT_TRUE(model.Persist(path, true, nullptr));
    EXPECT_GT(ReadAll(path).size(), 121u);
    // The extension is a foreign one, so the answer can come only from the content; the next case
    // has the right extension and the wrong content.
    EXPECT_EQ(Model::IsGlmFormat(path), eTriTrue);
    WriteAll(m_folder + "/other.glm", Bytes(500, 'P'));
    EXPECT_EQ(Model::IsGlmFormat(m_folder + "/other.glm"), eTriFalse);
}

TEST(PersistManager, FindsTheMarkerAnywhere)
{
    const auto* marker = reinterpret_cast<const BYTE*>(PersistManager::kMarker);
    Bytes bytes = {'x'};
    bytes.insert(bytes.end(), marker, marker + PersistManager::kMarkerLength);
    bytes.push_back(0);
    EXPECT_EQ(PersistManager::Find(bytes.data(), bytes.size(), marker, PersistManager::kMarkerLength),
              bytes.data() + 1);
    EXPECT_EQ(PersistManager::Find(bytes.data(), bytes.size(), marker, 0), nullptr);
    // Only "x" and the first four characters of the marker are within the given size, and a marker
    // that is cut off is no match.
    EXPECT_EQ(PersistManager::Find(bytes.data(), 5, marker, PersistManager::kMarkerLength), nullptr);
    const Bytes letters(300, 'P');
    EXPECT_EQ(PersistManager::Find(letters.data(), letters.size(), marker, PersistManager::kMarkerLength), nullptr);

    // The marker starts 10 bytes before the end of a search chunk and runs across the boundary,
    // where a search of each chunk on its own would miss it.
    Bytes straddling(PersistManager::kSearchChunk - 10, 'y');
    straddling.insert(straddling.end(), marker, marker + PersistManager::kMarkerLength);
    straddling.resize(straddling.size() + 300, 'z');
    CMemFile file(straddling.data(), straddling.size());
    CArchive ar(&file, CArchive::load);
    // One byte is read first, so that the search starts from an archive that is already in use and
    // not at its beginning.
    BYTE first = 0;
    ar >> first;
    EXPECT_TRUE(PersistManager::IsStored(ar));
    BYTE second = 0;
    ar >> second;
    // Everything before the marker is "y" and everything after it "z", so this byte shows that the
    // search did not leave the archive at or behind the marker.
    EXPECT_EQ(second, 'y');
}

} // namespace
} // namespace svgeom

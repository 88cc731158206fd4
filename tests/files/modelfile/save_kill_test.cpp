// Saves killed at each of their system calls and at random moments, over an old file, in the
// binary and the XML form, with and without a password, and a file encrypted in place: the old or
// the new file is left whole, every file the save made has mode 0600, no plaintext of a protected
// model reaches a file, and the next save removes what the killed one left.

#include "svgeom/axial/profile/pr_line_strip.h"
#include "svgeom/files/archive/persist_manager.h"
#include "svgeom/files/paths/file_folders.h"
#include "svgeom/foundation/base/pc.h"
#include "svgeom/foundation/platform/com.h"
#include "svgeom/foundation/platform/file.h"
#include "svgeom/foundation/platform/messages.h"
#include "svgeom/foundation/platform/safe_array.h"
#include "svgeom/foundation/platform/status.h"
#include "svgeom/model/model.h"
#include "svgeom/model/model_ex_interface.h"
#include "svgeom/model/std_shape_interface.h"
#include "svgeom/sections/persistence/xml_writer.h"
#include "svgeom/sections/section.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <random>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace svgeom {
namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<BYTE>;

constexpr const char* kPassword = "hello";
constexpr mode_t kPrivate = 0600;
/// Kills at random moments of each kind of save.
constexpr int kRandomKills = 24;
/// More system calls than any of these saves makes: a save that still runs past it is a fault.
constexpr int kMostOperations = 200;

Bytes ReadAll(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

bool HoldsPlainModel(const Bytes& bytes)
{
    const std::string_view marker = PersistManager::kMarker;
    return std::search(bytes.begin(), bytes.end(), marker.begin(), marker.end()) != bytes.end();
}

/// A model of one box, and a larger one of a box, a sphere and a torus.
void FillOld(Model& model)
{
    ComPtr<ISection> out;
    Query<IStdShape>(&model)->Box(1, 2, 3, out.Put());
}

void FillNew(Model& model)
{
    ComPtr<IStdShape> shapes = Query<IStdShape>(&model);
    ComPtr<ISection> out;
    shapes->Box(2, 2, 2, out.Put());
    shapes->Sphere(1, out.Put());
    shapes->Torus(3, 1, out.Put());
}

PC XmlStage(PC::EDirection direction)
{
    PC pc(XMLWriter::kDocumentVersion, eSchema2XML);
    pc.m_eDirection = direction;
    return pc;
}

/// One way of saving a model over a file, and of reading back which model it holds.
struct SaveForm
{
    std::string name;
    bool password;
    bool encrypted; ///< the file is put through the password's cipher: no plaintext may reach a file
    std::function<bool(Model&, const std::string&)> save;
    std::function<std::string(const std::string&)> identify;
};

/// The model's name and how many sections it holds; empty when the file does not load.
std::string Identify(const Model& model)
{
    return model.GetName() + " of " + std::to_string(model.GetSectCount(false));
}

std::string IdentifyBinary(const std::string& path)
{
    Model model;
    return model.Persist(path, /*storing=*/false, nullptr) ? Identify(model) : std::string();
}

/// The XML form names the sections of a model that holds them already: only the name tells.
std::string IdentifyXml(const std::string& path)
{
    Model model;
    XMLWriter reader(&model);
    PC pc = XmlStage(PC::eDirectionReading);
    return reader.ReadModel(pc, path) ? model.GetName() : std::string();
}

bool SaveBinary(Model& model, const std::string& path)
{
    return model.Persist(path, /*storing=*/true, nullptr);
}

bool SaveXml(Model& model, const std::string& path)
{
    XMLWriter writer(&model);
    PC pc = XmlStage(PC::eDirectionWriting);
    return writer.WriteModel(pc, path);
}

void PrintTo(const SaveForm& form, std::ostream* out)
{
    *out << form.name;
}

std::vector<SaveForm> Forms()
{
    return {
        {"binary", false, false, SaveBinary, IdentifyBinary},
        {"binary with a password", true, true, SaveBinary, IdentifyBinary},
        {"XML", false, false, SaveXml, IdentifyXml},
        // The password protects model files; the XML form stays plain text.
        {"XML with a password set", true, false, SaveXml, IdentifyXml},
    };
}

class KilledSave : public ::testing::TestWithParam<SaveForm>
{
protected:
    void SetUp() override
    {
        m_previous = SetMessageHandler([](std::string_view, std::string_view, UINT) { return IDOK; });
        m_folder = twGetTempFolder() + "svgeom-kill-" + std::to_string(::getpid());
        fs::create_directories(m_folder + "/tmp");
        fs::permissions(m_folder, fs::perms::owner_all);
        if (const char* previous = std::getenv("TMPDIR")) {
            m_previousTemp = previous;
        }
        setenv("TMPDIR", (m_folder + "/tmp").c_str(), 1);
        m_path = m_folder + "/model.glm";
        PrLineStrip::InitClass();
        FillOld(m_old);
        FillNew(m_new);
        m_old.SetName("old");
        m_new.SetName("new");
        if (GetParam().password) {
            BaseModel::SetStrW(kPassword);
        }
    }
    void TearDown() override
    {
        SetMessageHandler(m_previous);
        if (m_previousTemp) {
            setenv("TMPDIR", m_previousTemp->c_str(), 1);
        } else {
            unsetenv("TMPDIR");
        }
        BaseModel::SetStrW("");
        FileFaults::Reset();
        fs::remove_all(m_folder);
    }

    /// Every file in the folder and the temporary folder, the target included.
    std::vector<fs::path> Files() const
    {
        std::vector<fs::path> files;
        for (const std::string& folder : {m_folder, m_folder + "/tmp"}) {
            for (const auto& entry : fs::directory_iterator(folder)) {
                if (!entry.is_directory()) {
                    files.push_back(entry.path());
                }
            }
        }
        return files;
    }

    /// Runs the save of the new model in a child that `kill` stops; answers whether it was killed.
    bool RunChild(const std::function<void(pid_t)>& kill, int killAt)
    {
        const pid_t child = ::fork();
        if (child == 0) {
            FileFaults::KillAtNth(killAt);
            const bool saved = GetParam().save(m_new, m_path);
            ::_exit(saved ? 0 : 1);
        }
        kill(child);
        int status = 0;
        ::waitpid(child, &status, 0);
        if (WIFSIGNALED(status)) {
            EXPECT_EQ(WTERMSIG(status), SIGKILL);
            return true;
        }
        EXPECT_EQ(WEXITSTATUS(status), 0);
        return false;
    }

    /// After a save that may have been killed: the target holds the old or the new model whole, every
    /// file has mode 0600, no file shows a protected model's plaintext, and the next save leaves the
    /// target alone in the folder.
    void ExpectOldOrNewThenClean()
    {
        const std::string found = GetParam().identify(m_path);
        EXPECT_TRUE(found == m_oldIdentity || found == m_newIdentity) << found;
        for (const fs::path& file : Files()) {
            struct stat status = {};
            ASSERT_EQ(::stat(file.c_str(), &status), 0);
            EXPECT_EQ(status.st_mode & 0777, kPrivate) << file;
            if (GetParam().encrypted) {
                EXPECT_FALSE(HoldsPlainModel(ReadAll(file))) << file;
            }
        }
        ASSERT_TRUE(GetParam().save(m_old, m_path));
        EXPECT_EQ(Files(), std::vector<fs::path>{m_path});
    }
    /// What the old and the new model read back as.
    void KeepIdentities()
    {
        ASSERT_TRUE(GetParam().save(m_new, m_path));
        m_newIdentity = GetParam().identify(m_path);
        ASSERT_TRUE(GetParam().save(m_old, m_path));
        m_oldIdentity = GetParam().identify(m_path);
        ASSERT_NE(m_oldIdentity, m_newIdentity);
        ASSERT_FALSE(m_oldIdentity.empty());
    }

    std::string m_folder;
    std::string m_path;
    Model m_old;
    Model m_new;
    std::string m_oldIdentity;
    std::string m_newIdentity;
    MessageHandler m_previous;
    std::optional<std::string> m_previousTemp;
};

TEST_P(KilledSave, AtEachSystemCallLeavesTheOldOrTheNewFileAndNoDebris)
{
    KeepIdentities();
    int killed = 0;
    for (int n = 1; n <= kMostOperations; ++n) {
        SCOPED_TRACE(testing::Message() << "killed at system call " << n);
        if (!RunChild([](pid_t) {}, n)) {
            break;
        }
        ++killed;
        ExpectOldOrNewThenClean();
    }
    EXPECT_GT(killed, 5);
    EXPECT_LT(killed, kMostOperations);
}

TEST_P(KilledSave, AtRandomMomentsLeavesTheOldOrTheNewFileAndNoDebris)
{
    KeepIdentities();
    const auto start = std::chrono::steady_clock::now();
    ASSERT_TRUE(GetParam().save(m_new, m_path));
    const auto took = std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - start);
    ASSERT_TRUE(GetParam().save(m_old, m_path));
    std::mt19937 random(GetParam().name.size());
    std::uniform_int_distribution<long> delay(0, 2 * took.count());
    for (int i = 0; i < kRandomKills; ++i) {
        const long after = delay(random);
        SCOPED_TRACE(testing::Message() << "killed after " << after << " us");
        RunChild(
            [after](pid_t child) {
                std::this_thread::sleep_for(std::chrono::microseconds(after));
                ::kill(child, SIGKILL);
            },
            0);
        ExpectOldOrNewThenClean();
    }
}

/// A save to a host's buffer goes through a temporary model file of the data-exchange module.
TEST(KilledBufferSave, AtEachSystemCallLeavesNothingAfterTheNextSave)
{
    const MessageHandler previous = SetMessageHandler([](std::string_view, std::string_view, UINT) { return IDOK; });
    const std::string folder = twGetTempFolder() + "svgeom-kill-buffer-" + std::to_string(::getpid());
    fs::create_directories(folder);
    const std::optional<std::string> previousTemp =
        std::getenv("TMPDIR") ? std::optional<std::string>(std::getenv("TMPDIR")) : std::nullopt;
    setenv("TMPDIR", folder.c_str(), 1);
    PrLineStrip::InitClass();
    Model model;
    FillNew(model);
    ComPtr<IModelEx> host = Query<IModelEx>(&model);
    int killed = 0;
    for (int n = 1; n <= kMostOperations; ++n) {
        SCOPED_TRACE(testing::Message() << "killed at system call " << n);
        const pid_t child = ::fork();
        if (child == 0) {
            FileFaults::KillAtNth(n);
            SAFEARRAY* array = nullptr;
            ::_exit(host->SaveToBuffer(&array, 0) == status::kOk ? 0 : 1);
        }
        int status = 0;
        ::waitpid(child, &status, 0);
        if (!WIFSIGNALED(status)) {
            break;
        }
        ++killed;
        SAFEARRAY* array = nullptr;
        ASSERT_EQ(host->SaveToBuffer(&array, 0), status::kOk);
        SafeArrayDestroy(array);
        EXPECT_TRUE(fs::is_empty(folder)); // before: the model file and its beside file of each kill stayed
    }
    EXPECT_GT(killed, 5);
    if (previousTemp) {
        setenv("TMPDIR", previousTemp->c_str(), 1);
    } else {
        unsetenv("TMPDIR");
    }
    SetMessageHandler(previous);
    fs::remove_all(folder);
}

INSTANTIATE_TEST_SUITE_P(Forms, KilledSave, ::testing::ValuesIn(Forms()), [](const auto& info) {
    std::string name;
    for (const char c : info.param.name) {
        name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
    }
    return name;
});

} // namespace
} // namespace svgeom

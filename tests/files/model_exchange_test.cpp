/*
 * Saves and loads models through blobs, memory buffers and files, and checks the answer codes when
 * something is wrong. The fixture gives each test a source model of three sections and points
 * TMPDIR at a folder of its own, where leftovers of a buffer save can be seen. Failures are
 * provoked in three ways: file opens made to fail by number, malformed arrays, and the
 * data-exchange module taken off the bus. Arrays received from SaveToBuffer are destroyed by the
 * caller, also after LoadFromBuffer has read them.
 */
#include "support/mesh_audit.h"
#include "support/mesh_corners.h"
#include "support/unit_cube_section.h"
#include "svgeom/files/paths/file_folders.h"
#include "svgeom/foundation/base/blob/tw_blob.h"
#include "svgeom/foundation/base/dyna_module.h"
#include "svgeom/foundation/base/module_ids.h"
#include "svgeom/foundation/base/qc_codes.h"
#include "svgeom/foundation/platform/file.h"
#include "svgeom/foundation/platform/messages.h"
#include "svgeom/foundation/platform/safe_array.h"
#include "svgeom/foundation/platform/status.h"
#include "svgeom/mesh/mesh.h"
#include "svgeom/model/model.h"
#include "svgeom/model/model_ex_interface.h"
#include "svgeom/sections/section.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace svgeom {
namespace {

namespace fs = std::filesystem;

/// More opens than a save to a buffer makes.
constexpr int kMostOpens = 20;

test::MeshAudit AuditMesh(const Mesh& mesh)
{
    return test::Audit(test::TrianglesOf(mesh));
}

/// A private temporary folder and silenced messages for the test's life.
class ModelExchange : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Answers IDOK at once in place of the usual handler, which is kept so that TearDown can
        // put it back.
        m_previous = SetMessageHandler([](std::string_view, std::string_view, UINT) { return IDOK; });
        // The path is worked out before TMPDIR is changed below. Tests in one pass share the seed
        // and so the folder name, which is why TearDown has to remove the folder for the next test
        // to start with an empty one.
        m_folder =
            twGetTempFolder() + "svgeom-exchange-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed());
        fs::create_directories(m_folder + "/tmp");
        // The value is copied into a string because setenv may invalidate the pointer from getenv.
        // An empty optional records that the variable was not set, and TearDown then unsets it
        // instead of leaving it empty.
        if (const char* previous = std::getenv("TMPDIR")) {
            m_previousTemp = previous;
        }
        setenv("TMPDIR", (m_folder + "/tmp").c_str(), 1);
        for (int i = 0; i < 3; ++i) {
            m_source.AddSection(new Section, -1, false);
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
        fs::remove_all(m_folder);
    }
    bool TempFolderIsEmpty() const { return fs::is_empty(m_folder + "/tmp"); }

    Model m_source;
    std::string m_folder;
    MessageHandler m_previous;
    std::optional<std::string> m_previousTemp;
};

TEST_F(ModelExchange, BlobsAndBuffersRoundTrip)
{
    TWBlob blob;
    // The flag gives the direction: true writes the model into the blob, false reads it back.
    ASSERT_TRUE(m_source.Persist(blob, true, 0));
    EXPECT_TRUE(Model::IsGlmFormat(blob));
    Model byBlob;
    ASSERT_TRUE(byBlob.Persist(blob, false, 0));
    EXPECT_EQ(byBlob.GetSectCount(false), 3);
    EXPECT_FALSE(byBlob.Persist(blob, false, 7)); // no module loads foreign formats

    ComPtr<IModelEx> source = Query<IModelEx>(&m_source);
    ASSERT_TRUE(source);
    SAFEARRAY* array = nullptr;
    ASSERT_EQ(source->SaveToBuffer(&array, 0), status::kOk);
    ASSERT_NE(array, nullptr);
    Model byBuffer;
    ComPtr<IModelEx> target = Query<IModelEx>(&byBuffer);
    EXPECT_EQ(target->LoadFromBuffer(&array, 0), status::kOk);
    EXPECT_EQ(byBuffer.GetSectCount(false), 3);
    SafeArrayDestroy(array);
    EXPECT_TRUE(TempFolderIsEmpty());
}

TEST_F(ModelExchange, ASaveToABufferThatFailsAnywhereAnswersAFailureWithoutAnArray)
{
    ComPtr<IModelEx> source = Query<IModelEx>(&m_source);
    // Each open of the save in turn fails, the read of the saved file last: the answer is an array
    // and success, or a failure and no array.
    int failures = 0;
    // The loop normally ends at the first n beyond the opens of a save; the limit stops it should
    // that never happen.
    for (int n = 1; n <= kMostOpens; ++n) {
        SCOPED_TRACE(n);
        SAFEARRAY* array = reinterpret_cast<SAFEARRAY*>(&failures); // what a careless host leaves there
        FileFaults::FailNth(FileFaults::Operation::Open, n);
        const HRESULT answer = source->SaveToBuffer(&array, 0);
        // The count has to be read before Reset. If fewer than n opens took place, no fault struck
        // and the save ran undisturbed, so there is nothing left to try.
        const bool reached = FileFaults::GetCount(FileFaults::Operation::Open) >= n;
        FileFaults::Reset();
        if (answer == status::kOk) {
            // This stops the test if the made-up pointer is still there, before SafeArrayDestroy
            // could be called on it.
            ASSERT_NE(array, reinterpret_cast<SAFEARRAY*>(&failures));
            EXPECT_NE(array, nullptr);
            SafeArrayDestroy(array);
        } else {
            ++failures;
            EXPECT_EQ(answer, status::kFail);
            EXPECT_EQ(array, nullptr);
        }
        if (!reached) {
            break;
        }
    }
    EXPECT_GE(failures, 2) << "the save's own open and the read of its file";
    EXPECT_TRUE(TempFolderIsEmpty());
}

TEST_F(ModelExchange, MalformedBuffersAreRefused)
{
    ComPtr<IModelEx> model = Query<IModelEx>(&m_source);
    // Three arrays, each off in another way: two dimensions, 16-bit elements instead of bytes, and
    // a byte vector of just nine elements.
    SAFEARRAYBOUND square[2] = {{10, 0}, {10, 0}};
    SAFEARRAY* arrays[] = {SafeArrayCreate(VT_UI1, 2, square), SafeArrayCreateVector(VT_I2, 0, 10),
                           SafeArrayCreateVector(VT_UI1, 0, 9)};
    for (SAFEARRAY* array : arrays) {
        ASSERT_NE(array, nullptr);
        EXPECT_EQ(model->LoadFromBuffer(&array, 0), status::kBadArgument);
        SafeArrayDestroy(array);
    }
    EXPECT_EQ(model->LoadFromBuffer(nullptr, 0), status::kBadArgument);
    EXPECT_EQ(model->SaveToBuffer(nullptr, 0), status::kBadArgument);
    // A refused load must leave the model as it was, with its three sections.
    EXPECT_EQ(m_source.GetSectCount(false), 3);
}

TEST_F(ModelExchange, FilesThroughTheDataExchangeModule)
{
    ComPtr<IModelEx> source = Query<IModelEx>(&m_source);
    std::string path = m_folder + "/model.glm";
    EXPECT_EQ(source->Save(path.data()), status::kOk);
    Model loaded;
    ComPtr<IModelEx> target = Query<IModelEx>(&loaded);
    EXPECT_EQ(target->Load(path.data()), status::kOk);
    EXPECT_EQ(loaded.GetSectCount(false), 3);
    EXPECT_EQ(target->LoadEx(path.data(), 0), status::kOk);
    EXPECT_EQ(source->SaveEx(path.data(), nullptr), status::kOk);
    EXPECT_EQ(source->Load(nullptr), status::kBadArgument);

    // The extension decides here: the same model that was saved as .glm is refused as .stl, and
    // the refused save must not leave a file behind.
    std::string foreign = m_folder + "/model.stl";
    EXPECT_EQ(source->Save(foreign.data()), status::kModuleSaveFailed);
    EXPECT_EQ(target->Load(foreign.data()), status::kFail);
    EXPECT_FALSE(fs::exists(foreign));
}

TEST_F(ModelExchange, AMeshTravelsAloneAndKeepsItsTriangles)
{
    const std::string path = m_folder + "/cube.glm";
    Mesh cube;
    test::AddUnitCube(cube);
    Model::PersistMesh(path.c_str(), true, cube);
    EXPECT_EQ(cube.GetCount(), 12) << "the caller's mesh is left as it was";
    EXPECT_EQ(Model::IsGlmFormat(path), eTriTrue);

    Mesh loaded;
    Model::PersistMesh(path.c_str(), false, loaded);
    ASSERT_EQ(loaded.GetCount(), 12);
    const test::MeshAudit audit = AuditMesh(loaded);
    EXPECT_TRUE(audit.closed);
    // A closed surface with a signed volume of +1 also proves the winding, since triangles turned
    // inside out would give -1.
    EXPECT_NEAR(audit.signedVolume, 1.0, 1e-12);
}

TEST_F(ModelExchange, WithoutAModuleNothingSucceeds)
{
    /// Takes the data-exchange module off the bus for the scope.
    struct Absent
    {
        // Looked up while the module is still registered, because member initialisers run before
        // the constructor body. The destructor needs the pointer to put the same module back for
        // later tests.
        DynaModule* module = DynaModule::Find(DMID_DATAEXC);
        Absent() { module->Unregister(); }
        ~Absent() { module->Register(DynaModule::ERegistration::KeepExisting); }
    } absent;
    ComPtr<IModelEx> model = Query<IModelEx>(&m_source);
    std::string path = m_folder + "/model.glm";
    // Save has a code of its own for a missing module, while the other calls answer with the
    // general failure.
    EXPECT_EQ(model->Save(path.data()), status::kModuleSaveFailed);
    EXPECT_EQ(model->Load(path.data()), status::kFail);
    EXPECT_EQ(model->LoadEx(path.data(), 0), status::kFail);
    EXPECT_EQ(model->SaveEx(path.data(), nullptr), status::kFail);
    SAFEARRAY* array = nullptr;
    EXPECT_EQ(model->SaveToBuffer(&array, 0), status::kFail);
    EXPECT_EQ(array, nullptr);
    // A temporary save reports failure by an empty path, as it has no answer code to return.
    EXPECT_EQ(m_source.SaveToTempFile(0), "");
}

} // namespace
} // namespace svgeom

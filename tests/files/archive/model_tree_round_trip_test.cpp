// A model of turned mesh sections under a plain group, with what users give them, through every road
// of the model-file layer; and the XML block that the last stage adds, cut, damaged or unwritable.

#include "support/unit_cube_section.h"

#include "svgeom/files/archive/persist_manager.h"
#include "svgeom/files/paths/file_folders.h"
#include "svgeom/foundation/base/blob/tw_blob.h"
#include "svgeom/foundation/base/pc.h"
#include "svgeom/foundation/platform/archive.h"
#include "svgeom/foundation/platform/file.h"
#include "svgeom/foundation/platform/messages.h"
#include "svgeom/foundation/platform/safe_array.h"
#include "svgeom/foundation/platform/status.h"
#include "svgeom/foundation/platform/stream.h"
#include "svgeom/model/items/label3d.h"
#include "svgeom/model/items/view_point.h"
#include "svgeom/model/model.h"
#include "svgeom/model/model_ex_interface.h"
#include "svgeom/sections/appearance/material_base.h"
#include "svgeom/sections/clipping/clip_plane.h"
#include "svgeom/sections/section.h"
#include "svgeom/sections/symmetry/symmetries.h"
#include "svgeom/sections/symmetry/symmetry.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace svgeom {
namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<BYTE>;

// Absolute bound for each origin coordinate and axis component. Names, colours and counts are
// compared exactly.
constexpr double kFrameTolerance = 1e-12;

Bytes ReadAll(const fs::path& path)
{
    // A file that cannot be opened reads as empty, so the callers assert first that the save
    // succeeded.
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

Bytes SaveToMemory(Model& model)
{
    CMemFile file;
    EXPECT_TRUE(model.Persist(file, true, nullptr));
    return file.Detach();
}

Section* Named(Section* section, const char* name)
{
    // Returns its argument, so that a section can be created, named and added in one expression.
    section->SetName(name);
    return section;
}

/// A unit cube turned by `angle` about z and moved to `x` along the group's x axis.
MeshSection* TurnedCube(const char* name, double angle, double x)
{
    MeshSection* cube = test::NewUnitCubeSection();
    cube->SetName(name);
    cube->GetFrame().Rotate(angle, 2);
    cube->GetFrame().TranslateGlob(SMat(x, 0.5, -0.25));
    return cube;
}

/// The group "hall", turned, holding three turned cubes; the second cube holds the current section.
/// A plane of the group is shared by two cubes; the first cube has symmetries, the second a label.
void BuildTree(Model& model)
{
    // View lists this tree as six sections: the hall at 0, its cubes at 0/0, 0/1 and 0/2, the
    // nested cube at 0/1/0 and the spare group at 1.
    model.SetName("workshop");
    Section* group = Named(new Section, "hall");
    group->GetFrame().Rotate(0.3, 0);
    group->GetFrame().TranslateGlob(SMat(10, -4, 2.5));
    group->SetMaterialColor(0.9F, 0.5F, 0.25F, 1.0F);
    MeshSection* first = TurnedCube("first", 0.1, 1);
    MeshSection* second = TurnedCube("second", -2.2, 3);
    // A turn of 0.001 leaves the cosine at about 1 - 5e-7. That difference is far above the frame
    // tolerance, so a frame written with too few digits is noticed.
    MeshSection* third = TurnedCube("third", 1e-3, 5);
    first->SetMaterialColor(0.2F, 0.4F, 0.6F, 0.5F);
    first->SetTransparent(true);
    third->SetMaterialColor(0.0F, 1.0F, 0.0F, 1.0F);
    first->GetSymmetries().AddNew(eSymmAxial, -1)->SetRepeat(3);
    first->GetSymmetries().AddNew(eSymmMirror, -1);
    group->AddChild(first);
    group->AddChild(second);
    group->AddChild(third);
    MeshSection* nested = TurnedCube("nested", 0.7, 0.5);
    second->AddChild(nested);
    // The plane x = 0.25 of the group, whose normal the group's turn about x keeps exact: a plane
    // travels as its equation, and a general normal would come back an ulp away.
    ClipPlane& plane = group->GetClipArray()[0];
    plane.SetOrigin(SMat(0.25, 0, 0));
    plane.SetDirection(SMat(1, 0, 0));
    // Sharing makes the group's own slot 0 a holder of the plane as well. With slot 2 of the first
    // and third cubes that gives three holders, the count that the reference test expects.
    ClipPlane* shared = plane.Share();
    // The cubes use another slot than the group, so a plane that comes back in the wrong slot
    // shows up in sharedSlots.
    first->GetClipArray()[2].AttachShared(shared);
    third->GetClipArray()[2].AttachShared(shared);
    group->AddItem(new Label3D("entrance"));
    second->AddItem(new Label3D("pillar"));
    model.AddSection(group, -1, false);
    model.AddSection(Named(new Section, "spare"), -1, false);

    auto* overview = new ViewPoint;
    overview->SetName("overview");
    // The turn is given to the first view point because View records the frame of that one only.
    overview->GetFrame().Rotate(0.25, 1);
    auto* detail = new ViewPoint;
    detail->SetName("detail");
    model.GetViewPoints().Add(overview);
    model.GetViewPoints().Add(detail);
    model.SetSelected(detail, true);
    // The current section sits at the third level, so restoring it takes more than an index into
    // the top-level sections.
    model.SetCurSection(nested);
}

/// What a user sees of one section: its place, kind, name, frame, colour, symmetries, items,
/// triangles and which of its clip slots share a plane with others.
struct SectionView
{
    // Child indexes from the top, joined by slashes: "0/1/0" is the first child of the second
    // child of the first top-level section.
    std::string path;
    std::string kind;
    CString name;
    MFrame frame;
    // Empty when the section has no material, which is different from having a black one.
    std::optional<GLColor> diffuse;
    bool transparent = false;
    int symmetries = 0;
    std::vector<CString> labels;
    // Stays -1 for a section that is no mesh section or has no mesh; 0 means a mesh without
    // triangles.
    int triangles = -1;
    std::vector<int> sharedSlots; // the index of each slot's shared plane among all of them, or -1
};

struct ModelView
{
    CString name;
    std::vector<SectionView> sections;
    std::vector<CString> viewPoints;
    MFrame firstViewPointFrame;
    int defaultViewPoint = -1;
    // The path of the current section, empty if the walk does not meet it.
    std::string current;
};

// Appends the section and then its children, depth first, so a parent stands before its
// descendants. The list of planes is passed through the whole walk, because a plane's number is
// its place in the order of first meeting.
void ViewSection(Section& section, const std::string& path, std::vector<ClipPlane*>& planes, ModelView& view)
{
    SectionView entry;
    entry.path = path;
    // The runtime class name shows when a mesh section comes back as a plain section, even if all
    // its other values agree.
    entry.kind = section.GetRuntimeClass()->m_lpszClassName;
    entry.name = section.GetNameString();
    entry.frame = section.GetFrame();
    if (const MaterialBase* material = section.GetMaterial()) {
        entry.diffuse = material->GetComponent(MaterialBase::eDiffuse);
    }
    entry.transparent = section.IsTransparent();
    entry.symmetries = section.GetSymmetries().GetCount(eTriAny, eTriAny);
    for (int i = 0; i < section.GetItems().GetSize(); ++i) {
        const auto* label = dynamic_cast<const Label3D*>(section.GetItems().GetAt(i));
        // An item of another kind is kept as "?", so the number and order of items still count in
        // the comparison.
        entry.labels.push_back(label ? label->GetText() : CString("?"));
    }
    if (auto* mesh = dynamic_cast<MeshSection*>(&section); mesh && mesh->GetMeshPtr()) {
        entry.triangles = mesh->GetMeshPtr()->GetCount();
    }
    for (int slot = 0; slot < Section::kClipPlaneCount; ++slot) {
        ClipPlane* shared = section.GetClipArray()[slot].GetShared();
        int index = -1;
        if (shared) {
            // Addresses differ between two models, so planes are compared by number. In the built
            // tree the group's slot 0 searches an empty list and gets 0; slot 2 of the first cube
            // then finds the same plane and gets 0 too.
            const auto found = std::find(planes.begin(), planes.end(), shared);
            index = static_cast<int>(found - planes.begin());
            // The index is taken before push_back, which may invalidate the iterator. For a new
            // plane it equals the old size of the list, which is where the plane is then stored.
            if (found == planes.end()) {
                planes.push_back(shared);
            }
        }
        entry.sharedSlots.push_back(index);
    }
    // Compared by address, so two sections with equal contents are not confused. The section must
    // belong to a model here.
    if (&section == static_cast<Model*>(section.GetModel())->GetCurSection()) {
        view.current = path;
    }
    view.sections.push_back(entry);
    for (int i = 0; i < section.GetChildren().GetSize(); ++i) {
        // An empty child slot is skipped but still uses up its index, so the paths of later
        // children keep their true positions.
        if (Section* child = section.GetChild(i)) {
            ViewSection(*child, path + "/" + std::to_string(i), planes, view);
        }
    }
}

ModelView View(Model& model)
{
    ModelView view;
    view.name = model.GetName();
    // One list for the whole model, so that sharing between different top-level sections is seen
    // as well.
    std::vector<ClipPlane*> planes;
    for (int i = 0; i < model.GetSectCount(false); ++i) {
        ViewSection(*model.GetSection(i), std::to_string(i), planes, view);
    }
    for (int i = 0; i < model.GetViewPoints().GetSize(); ++i) {
        view.viewPoints.push_back(model.GetViewPoints().GetAt(i)->GetNameString());
    }
    // Without view points the frame stays as constructed, and two such models still compare equal.
    if (!view.viewPoints.empty()) {
        view.firstViewPointFrame = model.GetViewPoints().GetAt(0)->GetFrame();
    }
    view.defaultViewPoint = model.GetDefaultViewPoint();
    return view;
}

void ExpectSameFrame(const MFrame& actual, const MFrame& expected)
{
    for (int i = 0; i < 3; ++i) {
        EXPECT_NEAR(actual.GetOrigin()[i], expected.GetOrigin()[i], kFrameTolerance);
        for (int axis = 0; axis < 3; ++axis) {
            EXPECT_NEAR(actual.GetAxis(axis)[i], expected.GetAxis(axis)[i], kFrameTolerance);
        }
    }
}

void ExpectSameView(const ModelView& actual, const ModelView& expected)
{
    EXPECT_EQ(actual.name, expected.name);
    EXPECT_EQ(actual.current, expected.current);
    EXPECT_EQ(actual.viewPoints, expected.viewPoints);
    EXPECT_EQ(actual.defaultViewPoint, expected.defaultViewPoint);
    ExpectSameFrame(actual.firstViewPointFrame, expected.firstViewPointFrame);
    // The loop reads both lists with one index, so a difference in length has to stop it. The
    // assertion leaves only this function; the calling test goes on.
    ASSERT_EQ(actual.sections.size(), expected.sections.size());
    for (std::size_t i = 0; i < actual.sections.size(); ++i) {
        const SectionView& a = actual.sections[i];
        const SectionView& e = expected.sections[i];
        // Names the section's path in the failure messages of the checks that follow, including
        // those inside ExpectSameFrame.
        SCOPED_TRACE(e.path);
        EXPECT_EQ(a.path, e.path);
        EXPECT_EQ(a.kind, e.kind);
        EXPECT_EQ(a.name, e.name);
        ExpectSameFrame(a.frame, e.frame);
        EXPECT_EQ(a.diffuse, e.diffuse);
        EXPECT_EQ(a.transparent, e.transparent);
        EXPECT_EQ(a.symmetries, e.symmetries);
        EXPECT_EQ(a.labels, e.labels);
        EXPECT_EQ(a.triangles, e.triangles);
        EXPECT_EQ(a.sharedSlots, e.sharedSlots);
    }
}

/// A private temporary folder and the messages of the model-file layer, kept for the test's life.
class ModelTreeFile : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Messages are collected and answered with IDOK, so that tests can check what was
        // reported. The handler captures this and must be taken out again before the fixture goes.
        m_previous = SetMessageHandler([this](std::string_view text, std::string_view, UINT) {
            m_messages.emplace_back(text);
            return IDOK;
        });
        // The folder name is worked out before TMPDIR is changed, so the test folder does not end
        // up inside its own tmp folder.
        m_folder =
            twGetTempFolder() + "svgeom-tree-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed());
        fs::create_directories(m_folder + "/tmp");
        if (const char* previous = std::getenv("TMPDIR")) {
            // Copied into a string, because the pointer from getenv may not stay valid after the
            // setenv below.
            m_previousTemp = previous;
        }
        // Gives the tests a temporary folder of their own, which they can expect to be empty after
        // a save, whether it succeeded or failed.
        setenv("TMPDIR", (m_folder + "/tmp").c_str(), 1);
        BuildTree(m_source);
        // Taken from the model in memory before any save, so the expectation does not depend on
        // the code under test having read a file.
        m_expected = View(m_source);
    }
    void TearDown() override
    {
        SetMessageHandler(m_previous);
        if (m_previousTemp) {
            setenv("TMPDIR", m_previousTemp->c_str(), 1);
        } else {
            // A variable that was not set is removed again, since an empty value would not be the
            // same state.
            unsetenv("TMPDIR");
        }
        fs::remove_all(m_folder);
    }
    bool HasMessage(const std::string& text) const
    {
        // Compares whole texts, so the two spaces in "Could not open  XML block" matter.
        return std::find(m_messages.begin(), m_messages.end(), text) != m_messages.end();
    }

    Model m_source;
    ModelView m_expected;
    std::string m_folder;
    std::vector<std::string> m_messages;
    MessageHandler m_previous;
    // Empty if TMPDIR was not set before the test.
    std::optional<std::string> m_previousTemp;
};

TEST_F(ModelTreeFile, TheTreeComesBackTheSameByEveryRoad)
{
    // Guards the comparison itself: a View that missed sections would miss them on both sides and
    // still report equal models.
    ASSERT_EQ(m_expected.sections.size(), 6u);
    ASSERT_EQ(m_expected.current, "0/1/0");
    const Bytes saved = SaveToMemory(m_source);
    const std::string path = m_folder + "/tree.glm";
    ASSERT_TRUE(m_source.Persist(path, true, nullptr));
    ComPtr<IModelEx> sourceEx = Query<IModelEx>(&m_source);
    ASSERT_TRUE(sourceEx);

    struct Road
    {
        const char* name;
        std::function<bool(Model&)> load;
    };
    TWBlob blob;
    ASSERT_TRUE(m_source.Persist(blob, true, 0));
    // The block is 64 bytes longer than the model, so loading from it has to find the model's end
    // without relying on the block's size.
    Bytes block(saved.size() + 64);
    ASSERT_TRUE(m_source.Persist(block.data(), block.size(), true));
    ComPtr<IStream> stream = MemoryStream::Create();
    ASSERT_TRUE(m_source.Persist(stream.Get(), true));
    SAFEARRAY* buffer = nullptr;
    ASSERT_EQ(sourceEx->SaveToBuffer(&buffer, 0), status::kOk);
    const std::string exPath = m_folder + "/tree-ex.glm";
    ASSERT_EQ(sourceEx->Save(const_cast<char*>(exPath.c_str())), status::kOk);

    const Road roads[] = {
        {"path", [&](Model& m) { return m.Load(path, true); }},
        {"blob", [&](Model& m) { return m.Persist(blob, false, 0); }},
        {"memory block", [&](Model& m) { return m.Persist(block.data(), block.size(), false); }},
        {"stream",
         [&](Model& m) {
             // A new stream over the written bytes starts at their beginning, while the written
             // stream is positioned after them.
             ComPtr<IStream> readBack = MemoryStream::Create(*MemoryStream::BytesOf(stream.Get()));
             return m.Persist(readBack.Get(), false);
         }},
        {"IModelEx buffer", [&](Model& m) { return Query<IModelEx>(&m)->LoadFromBuffer(&buffer, 0) == status::kOk; }},
        {"IModelEx file",
         [&](Model& m) { return Query<IModelEx>(&m)->Load(const_cast<char*>(exPath.c_str())) == status::kOk; }},
    };
    for (const Road& road : roads) {
        SCOPED_TRACE(road.name);
        // A fresh model for each road, so nothing loaded by the previous one can hide a loss.
        Model loaded;
        // A load may fail without a message, so the list is checked before its last entry is
        // taken.
        ASSERT_TRUE(road.load(loaded)) << (m_messages.empty() ? "" : m_messages.back());
        ExpectSameView(View(loaded), m_expected);
        // Saving what was loaded gives the same bytes.
        EXPECT_EQ(SaveToMemory(loaded), saved);
    }
    SafeArrayDestroy(buffer);

    // The loop compares bytes saved to memory; this compares two files, the second written from a
    // model that was loaded from the first.
    Model byPath;
    ASSERT_TRUE(byPath.Load(path, true));
    const std::string again = m_folder + "/again.glm";
    ASSERT_TRUE(byPath.Persist(again, true, nullptr));
    EXPECT_EQ(ReadAll(again), ReadAll(path));
    EXPECT_TRUE(m_messages.empty());
    // The saves to a path must have removed or moved away whatever they put in the temporary
    // folder.
    EXPECT_TRUE(fs::is_empty(m_folder + "/tmp"));
}

TEST_F(ModelTreeFile, TheSharedPlaneIsOnePlaneWithOneReferenceForEachSharer)
{
    Model loaded;
    // Both temporary vectors live until the end of the full expression, so the pointer stays valid
    // during the load. The size comes from a second save, which relies on repeated saves having
    // the same length.
    ASSERT_TRUE(loaded.Persist(SaveToMemory(m_source).data(), SaveToMemory(m_source).size(), false));
    Section* group = loaded.GetSection(0);
    ClipPlane* shared = group->GetClipArray()[0].GetShared();
    ASSERT_NE(shared, nullptr);
    // Equal addresses are required, since an equal copy of the plane would no longer follow
    // changes made through another holder.
    EXPECT_EQ(group->GetChild(0)->GetClipArray()[2].GetShared(), shared);
    EXPECT_EQ(group->GetChild(2)->GetClipArray()[2].GetShared(), shared);
    // The holders are the group and its first and third cubes. A higher count would mean that
    // loading had kept a reference of its own.
    EXPECT_EQ(shared->GetRefCount(), 3u);
}

/// Where the XML block of a saved model starts: its 16-bit length, before the document.
std::size_t XmlBlockStart(const Bytes& bytes)
{
    const std::string text(bytes.begin(), bytes.end());
    // Searches from the end, because the block closes the file and the same characters might also
    // occur in the data before it.
    const std::size_t document = text.rfind("<?xml");
    // An ASSERT cannot be used in a function that returns a value, so the check is an EXPECT.
    EXPECT_NE(document, std::string::npos);
    // Steps back over the two length bytes: a document found at offset 5000 gives 4998.
    return document - sizeof(WORD);
}

TEST_F(ModelTreeFile, ACutEmptyOrDamagedXmlBlockFailsTheLoadAndKeepsTheModel)
{
    const Bytes saved = SaveToMemory(m_source);
    const std::size_t start = XmlBlockStart(saved);
    struct Case
    {
        const char* name;
        std::function<Bytes()> make;
        const char* message; // the message of the XML block, or null for the archive's own
    };
    const Case cases[] = {
        {"no block", [&] { return Bytes(saved.begin(), saved.begin() + static_cast<long>(start)); }, nullptr},
        {"cut in the document", [&] { return Bytes(saved.begin(), saved.end() - 10); }, nullptr},
        {"empty block",
         [&] {
             Bytes bytes(saved.begin(), saved.begin() + static_cast<long>(start));
             // A length word of zero with no document after it.
             bytes.insert(bytes.end(), {0, 0});
             return bytes;
         },
         "Could not open  XML block"},
        {"malformed document",
         [&] {
             Bytes bytes = saved;
             // One byte is replaced and the size stays the same, so the length word still fits and
             // it is the document itself that gets refused.
             bytes[bytes.size() - 3] = '<';
             return bytes;
         },
         "Could not load  XML block"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Without this, a message from the previous case could satisfy the checks of this one.
        m_messages.clear();
        Bytes bytes = c.make();
        Model target;
        // The target holds the same tree as the source, so m_expected describes it too and can
        // show that the failed load left it unchanged.
        BuildTree(target);
        CMemFile file(bytes.data(), bytes.size());
        EXPECT_FALSE(target.Persist(file, false, nullptr));
        EXPECT_FALSE(m_messages.empty());
        // When the archive runs out of bytes, some message is required but its wording is left
        // open.
        if (c.message) {
            EXPECT_TRUE(HasMessage(c.message)) << (m_messages.empty() ? "" : m_messages.front());
        }
        ExpectSameView(View(target), m_expected);
    }
}

/// A section whose XML form cannot be written.
class UnwritableSection : public Section
{
public:
    // Only the XML form fails; the rest of the section is written like a plain one, so the save
    // gets as far as the XML block.
    void PersistXMLDerived(PCEx& /*pc*/) override { throw std::runtime_error("no XML form"); }
};

TEST_F(ModelTreeFile, AnXmlBlockThatCannotBeWrittenFailsTheSaveAndKeepsTheOldFile)
{
    const std::string path = m_folder + "/kept.glm";
    ASSERT_TRUE(m_source.Persist(path, true, nullptr));
    const Bytes old = ReadAll(path);
    m_source.AddSection(new UnwritableSection, -1, false);
    // Set before the save, so that the check below shows whether a failed save wrongly clears the
    // flag.
    m_source.SetPersistModifiedFlag(true);
    EXPECT_FALSE(m_source.Persist(path, true, nullptr));
    EXPECT_TRUE(HasMessage("Could not save  XML block"));
    // The path already holds a good file, and a failed save must leave it byte for byte as it was.
    EXPECT_EQ(ReadAll(path), old);
    EXPECT_TRUE(m_source.IsModified());
    TWBlob blob;
    // The failure must also be reported when the target is a blob and no file is involved.
    EXPECT_FALSE(m_source.Persist(blob, true, 0));
    EXPECT_TRUE(fs::is_empty(m_folder + "/tmp"));
}

/// The object part of a file as older writers left it: the top-level sections, no current one and
/// the draw-axes word.
Bytes ObjectPart(const std::vector<Section*>& sections)
{
    CMemFile file;
    CArchive ar(&file, CArchive::store);
    ar.WriteCount(sections.size());
    for (Section* section : sections) {
        ar.WriteObject(section);
    }
    ar.WriteObject(nullptr);
    ar << WORD{1};
    // Close flushes what the archive still buffers; detaching the memory before that could lose
    // the last bytes.
    ar.Close();
    return file.Detach();
}

TEST_F(ModelTreeFile, OldFilesWithoutXmlLoad)
{
    // These sections are in no model, so the test keeps them alive itself until the Release calls
    // at the end. The stage loop and the final frame comparison both use them.
    Section* group = Named(new Section, "group");
    group->GetFrame().Rotate(0.5, 2);
    group->GetFrame().TranslateGlob(SMat(1, 2, 3));
    group->AddChild(Named(new Section, "child"));
    Section* single = Named(new Section, "single");
    const std::vector<Section*> tops = {group, single};
    const Bytes objectPart = ObjectPart(tops);

    // A file of version 13: the marker, then stages 5 to 13 and nothing later.
    constexpr UINT kVersion13 = 13;
    CMemFile file;
    {
        CArchive ar(&file, CArchive::store);
        // The finished object part is copied in as raw bytes, so both files tested below start
        // with identical data.
        ar.Write(objectPart.data(), objectPart.size());
        ar.Write(PersistManager::kMarker, PersistManager::kMarkerLength);
        ar << BYTE{0} << kVersion13;
        PC pc(kVersion13, eSchema2ClipPlanes);
        for (const ESchema2 stage : {eSchema2ClipPlanes, eSchema2Material, eSchema2Textures, eSchema2Visibility,
                                     eSchema2Shininess, eSchema2LateSections, eSchema2UserData}) {
            // The same sections are serialized once per stage and the stage in pc tells them
            // apart, so it has to be set before anything is written for it.
            pc.SetStage(stage);
            // These entries stand before the sections' own data: this stage still goes on to the
            // Serialize loop below, as the user data stage does.
            if (stage == eSchema2LateSections) {
                ar << std::int32_t{0}; // no late sections
                ar.WriteObject(nullptr);
            }
            if (stage == eSchema2UserData) {
                ar.WriteObject(nullptr); // no record set
            }
            if (stage == eSchema2Material) {
                // Before version 24 the material blocks stand bare (the default materials write
                // none): each of the three sections holds only its constraint, none.
                for (int section = 0; section < 3; ++section) {
                    // The three are the group, its child and the single section, although tops
                    // lists only two of them.
                    ar.WriteObject(nullptr);
                }
                // The stage is complete as written by hand, so the Serialize loop must not add to
                // it.
                continue;
            }
            for (Section* top : tops) {
                top->Serialize(pc, ar);
            }
        }
        ar.Close();
    }
    const Bytes version13 = file.Detach();

    // The bare object part has neither marker nor version, yet it has to give the same names, tree
    // and frame as the version 13 file.
    for (const Bytes& bytes : {version13, objectPart}) {
        SCOPED_TRACE(bytes.size());
        Model loaded;
        CMemFile in(bytes.data(), bytes.size());
        ASSERT_TRUE(loaded.Persist(in, false, nullptr));
        ASSERT_EQ(loaded.GetSectCount(false), 2);
        EXPECT_EQ(loaded.GetSection(0)->GetNameString(), "group");
        EXPECT_EQ(loaded.GetSection(0)->GetChild(0)->GetNameString(), "child");
        EXPECT_EQ(loaded.GetSection(1)->GetNameString(), "single");
        ExpectSameFrame(loaded.GetSection(0)->GetFrame(), group->GetFrame());
        // Both files store a null object in the place of the current section.
        EXPECT_EQ(loaded.GetCurSection(), nullptr);
    }
    // The streamed text is evaluated only when the check fails, and then the list has a first
    // entry.
    EXPECT_TRUE(m_messages.empty()) << m_messages.front();
    group->Release();
    single->Release();
}

} // namespace
} // namespace svgeom

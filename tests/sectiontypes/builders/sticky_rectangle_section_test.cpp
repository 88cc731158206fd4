/*
 * Exercises rectangles that can be stuck onto another section: attaching and detaching, turning
 * while free, and saving in binary and XML form. Projecting first moves the rectangle under its
 * target and then asks an extension module to do the geometry; the rectangle counts as projected
 * only if that request is handled. ProjectingModule answers such requests and records them, so it
 * must be registered before anything is projected. The image-oriented kind adds a width and a
 * height to the same behaviour. The persistence tests check that a sticky rectangle can be read as
 * a plain mesh section unless full elements are asked for.
 */
#include "support/unit_cube_section.h"
#include "svgeom/core/object_context.h"
#include "svgeom/core/pcex.h"
#include "svgeom/foundation/base/dyna_module.h"
#include "svgeom/foundation/base/module_ids.h"
#include "svgeom/foundation/base/object_ex.h"
#include "svgeom/foundation/base/pc.h"
#include "svgeom/foundation/base/qc.h"
#include "svgeom/foundation/base/qc_codes.h"
#include "svgeom/foundation/base/xml/xml_document.h"
#include "svgeom/foundation/geo2d/mesh2df.h"
#include "svgeom/foundation/math/movement.h"
#include "svgeom/foundation/platform/status.h"
#include "svgeom/foundation/shapes/rectangle3d.h"
#include "svgeom/mesh/mesh.h"
#include "svgeom/meshelem/simplex/simplex.h"
#include "svgeom/meshelem/vertex/vertex.h"
#include "svgeom/model/model.h"
#include "svgeom/sections/persistence/xml_writer.h"
#include "svgeom/sectiontypes/meshsect/image_oriented_section.h"
#include "svgeom/sectiontypes/meshsect/sticky_rectangle_section.h"
#include "svgeom/sectiontypes/points/point_array_section.h"

#include <gtest/gtest.h>

#include <cmath>
#include <typeinfo>
#include <vector>

namespace svgeom {
namespace {

/// The geometry extension module of a host that projects rectangles: it notes each projection
/// request and reports it handled.
class ProjectingModule : public DynaModule
{
public:
    // Receives the records sent to the module. Its two lists grow in step, one entry per
    // projection request, so tests can check how often the module was asked as well as with what.
    class Extension : public ObjectEx
    {
    public:
        bool Execute(QC& record) override
        {
            // The casts below hold only for a projection record, whose object is the rectangle and
            // whose first argument is the section. Any other kind must be turned down before they
            // run.
            if (record.m_eKind != eQcProject) {
                return false;
            }
            const auto* rectangle = static_cast<const Rectangle3D*>(record.m_pObject);
            widths.push_back(rectangle->GetRange(0).GetLength());
            // The pointer is only noted for comparison. The section stays owned by its model and
            // may be gone while the entry remains.
            projected.push_back(static_cast<Section*>(record.m_pArg[0]));
            return true;
        }
        std::vector<double> widths;
        std::vector<Section*> projected;
    };

    ProjectingModule() : DynaModule(DMID_GEOMEX)
    {
        // The lookup has to come before Register, or it could return this very module. Whatever
        // held the id is taken out first and remembered for the destructor.
        if ((m_pDefault = DynaModule::Find(DMID_GEOMEX)) != nullptr) {
            m_pDefault->Unregister();
        }
        Register(ERegistration::Replace);
    }
    ~ProjectingModule() override
    {
        // The reverse of the constructor: this module leaves before the earlier one returns. Since
        // that one registers with KeepExisting, it would not take the id back while this module
        // still held it.
        Unregister();
        if (m_pDefault) {
            m_pDefault->Register(ERegistration::KeepExisting);
        }
    }
    // A copy would unregister and put the earlier module back a second time when destroyed.
    ProjectingModule(const ProjectingModule&) = delete;
    ProjectingModule& operator=(const ProjectingModule&) = delete;

    Extension m_extension;

protected:
    // Every object and record gets the same extension, so requests from all sections in a test end
    // up in one pair of lists.
    ObjectEx* GetObjectEx(CObject* /*object*/, QC& /*record*/) override { return &m_extension; }

private:
    // Not owned. It stays null if no module held the id, and then the destructor has nothing to
    // put back.
    DynaModule* m_pDefault = nullptr;
};

bool IsAttached(StickyRectangleSection& section)
{
    ISticky_SV* sticky = nullptr;
    EXPECT_EQ(section.QueryInterface(ISticky_SV::kIid, reinterpret_cast<void**>(&sticky)), status::kOk);
    // 7 is neither of the two COM boolean values, so a call that failed to write its answer cannot
    // pass for attached.
    VARIANT_BOOL attached = 7;
    sticky->IsAttached(&attached);
    EXPECT_EQ(sticky->IsAttached(nullptr), status::kOk);
    sticky->Release();
    return attached == kVariantTrue;
}

TEST(StickyRectangleSection, ANewRectangleIsFreeStickyAndEmpty)
{
    StickyRectangleSection section;
    EXPECT_FALSE(IsAttached(section));
    ObjectContext sticky(ObjectContext::eParamIsSticky);
    section.GetContext(sticky);
    // GetContext answers in the same object that asked: m_nResult holds the value, and m_bAnswered
    // tells a real answer from an untouched default.
    EXPECT_EQ(sticky.m_nResult, 1);
    EXPECT_TRUE(sticky.m_bAnswered);
    EXPECT_EQ(section.GetMeshPtr()->GetCount(), 0);
    EXPECT_EQ(section.GetSectUnder(), nullptr);
    EXPECT_EQ(section.GetTexture(/*create=*/false), nullptr);
    // The class shares the runtime class of MeshSection, which fits the binary load further down,
    // where such a section comes back as a plain MeshSection.
    EXPECT_EQ(section.GetRuntimeClass(), MeshSection().GetRuntimeClass());
    void* none = nullptr;
    EXPECT_EQ(section.QueryInterface(ISticky_SV::kIid, nullptr), status::kBadArgument);
    EXPECT_EQ(section.QueryInterface(IImageOriented_SV::kIid, &none), status::kNoInterface);
}

TEST(StickyRectangleSection, IsProjectedByTheModuleAndPeeledOffAgain)
{
    // Declared before the model, so it is destroyed after it and stays registered for the whole
    // life of the sections.
    ProjectingModule module;
    Model model;
    MeshSection* cube = test::NewUnitCubeSection();
    model.AddSection(cube, -1, /*makeCurrent=*/false);
    auto* rectangle = new StickyRectangleSection;
    model.AddSection(rectangle, -1, /*makeCurrent=*/false);
    rectangle->InitEx();

    ISticky_SV* sticky = nullptr;
    ASSERT_EQ(rectangle->QueryInterface(ISticky_SV::kIid, reinterpret_cast<void**>(&sticky)), status::kOk);
    IUnknown* target = nullptr;
    ASSERT_EQ(cube->QueryInterface(IUnknown::kIid, reinterpret_cast<void**>(&target)), status::kOk);
    EXPECT_EQ(sticky->Attach(target), status::kOk);
    target->Release();
    EXPECT_TRUE(IsAttached(*rectangle));
    EXPECT_EQ(rectangle->GetParent(), cube);
    // Only the cube is left at the top level, because attaching moved the rectangle from the
    // model's own list to the cube's children.
    EXPECT_EQ(model.GetSectCount(false), 1);
    ASSERT_EQ(module.m_extension.projected.size(), 1u);
    EXPECT_EQ(module.m_extension.projected[0], rectangle);
    EXPECT_DOUBLE_EQ(module.m_extension.widths[0], 1.0);

    EXPECT_EQ(sticky->Detach(), status::kOk);
    EXPECT_FALSE(IsAttached(*rectangle));
    EXPECT_EQ(rectangle->GetParent(), nullptr);
    // Detaching puts the rectangle back at the top level, after the cube, so the model counts two
    // sections again.
    ASSERT_EQ(model.GetSectCount(false), 2);
    EXPECT_EQ(model.GetSection(1), rectangle);

    // The free rectangle: two triangles over the four corners, facing +z, on the unit texture.
    Mesh& mesh = *rectangle->GetMeshPtr();
    ASSERT_EQ(mesh.GetCount(), 2);
    const double corners[4][2] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    // Both triangles start at corner 0 and share the diagonal from 0 to 2. Their corners run
    // counter-clockwise seen from +z, which agrees with the normal checked below.
    const int order[2][3] = {{0, 1, 2}, {0, 2, 3}};
    int t = 0;
    // GetNext returns the triangle at pos and moves pos on, so the loop header only has to advance
    // t.
    for (POSITION pos = mesh.GetHeadPosition(); pos; ++t) {
        const Simplex* s = mesh.GetNext(pos);
        for (int i = 0; i < 3; ++i) {
            const Vertex* v = s->GetVtx(i);
            EXPECT_DOUBLE_EQ(v->GetPoint()[0], corners[order[t][i]][0]);
            EXPECT_DOUBLE_EQ(v->GetPoint()[1], corners[order[t][i]][1]);
            EXPECT_DOUBLE_EQ(v->GetPoint()[2], 0.0);
            SMat normal;
            v->GetNormal(0, normal);
            EXPECT_DOUBLE_EQ(normal[2], 1.0);
        }
    }
    ASSERT_NE(mesh.GetTexMesh(), nullptr);
    sticky->Release();
}

TEST(StickyRectangleSection, ProjectingOntoItselfOrADescendantChangesNothing)
{
    ProjectingModule module;
    Model model;
    auto* rectangle = new StickyRectangleSection;
    model.AddSection(rectangle, -1, /*makeCurrent=*/false);
    rectangle->InitEx();
    auto* child = new StickyRectangleSection;
    rectangle->AddChild(child, -1);
    // Putting a section under itself or under its own child would turn the tree into a cycle. Both
    // calls must stop before the move and before the module is asked.
    rectangle->Project(rectangle);
    rectangle->Project(child);
    EXPECT_EQ(rectangle->GetParent(), nullptr);
    EXPECT_EQ(model.GetSection(0), rectangle);
    EXPECT_FALSE(rectangle->IsProjected());
    EXPECT_TRUE(module.m_extension.projected.empty());

    // An object that is no section is a null target: the rectangle is projected where it lies.
    child->InitEx();
    ISticky_SV* sticky = nullptr;
    child->QueryInterface(ISticky_SV::kIid, reinterpret_cast<void**>(&sticky));
    // A model answers IUnknown but is not a section, so Attach finds no target in it. It still
    // returns kOk and projects the child onto the parent it already has.
    Model stranger;
    IUnknown* notASection = nullptr;
    ASSERT_EQ(stranger.QueryInterface(IUnknown::kIid, reinterpret_cast<void**>(&notASection)), status::kOk);
    EXPECT_EQ(sticky->Attach(notASection), status::kOk);
    notASection->Release();
    EXPECT_EQ(child->GetParent(), rectangle);
    EXPECT_TRUE(child->IsProjected());
    sticky->Release();

    // Projecting onto the parent it has moves nothing and asks the module again.
    child->Project(rectangle);
    EXPECT_EQ(child->GetParent(), rectangle);
    // One request came from Attach and one from the last Project call. The two refused calls at
    // the start added none.
    EXPECT_EQ(module.m_extension.projected.size(), 2u);
}

TEST(StickyRectangleSection, WithoutTheModuleTheRectangleMovesButStaysUnprojected)
{
    Model model;
    MeshSection* cube = test::NewUnitCubeSection();
    model.AddSection(cube, -1, /*makeCurrent=*/false);
    auto* rectangle = new StickyRectangleSection;
    model.AddSection(rectangle, -1, /*makeCurrent=*/false);
    rectangle->InitEx();
    // No handler for the request is installed here. The move under the cube happens all the same,
    // but the projected flag needs a handled request and stays false.
    rectangle->Project(cube);
    EXPECT_EQ(rectangle->GetParent(), cube);
    EXPECT_FALSE(rectangle->IsProjected());
}

TEST(StickyRectangleSection, AFreeRectangleTurnsOnlyInItsPlane)
{
    StickyRectangleSection section;
    // The axis lies in the rectangle's own plane, so a plain rotation about it would tip the
    // rectangle out of that plane.
    const Lineal tilted(SMat(), SMat(1.0, 1.0, 0.0));
    Movement tiny = Movement::Rotation(tilted, 1e-11);
    section.MoveFrame(tiny);
    EXPECT_TRUE(section.GetFrame().IsUnitary());

    Movement turn = Movement::Rotation(tilted, 0.5);
    section.MoveFrame(turn);
    const MFrame& frame = section.GetFrame();
    // The z axis must not move, and the whole angle of 0.5 goes into a turn about it. The x axis
    // becomes (cos 0.5, sin 0.5), about (0.878, 0.479).
    EXPECT_NEAR(frame.GetAxis(2)[2], 1.0, 1e-12);
    EXPECT_NEAR(frame.GetAxis(0)[0], std::cos(0.5), 1e-12);
    EXPECT_NEAR(frame.GetAxis(0)[1], std::sin(0.5), 1e-12);

    Movement shift = Movement::Translation(SMat(1.0, 2.0, 3.0));
    section.MoveFrame(shift);
    // Only turning is bound to the plane. A shift is applied in full, including its part along the
    // normal.
    EXPECT_DOUBLE_EQ(section.GetFrame().GetOrigin()[2], 3.0);
}

TEST(ImageOrientedSection, WidthAndHeightAreSetThroughItsInterface)
{
    ImageOrientedSection section;
    IImageOriented_SV* image = nullptr;
    ASSERT_EQ(section.QueryInterface(IImageOriented_SV::kIid, reinterpret_cast<void**>(&image)), status::kOk);
    EXPECT_EQ(image->SetWidth(4.0, kVariantFalse), status::kOk);
    // 0.00005 is positive but below the smallest width allowed. The refused call must leave the
    // earlier 4.0 in place, which the read below confirms.
    EXPECT_EQ(image->SetWidth(0.5 * 0.0001, kVariantFalse), status::kBadArgument);
    double width = 0.0;
    image->GetWidth(&width);
    EXPECT_DOUBLE_EQ(width, 4.0);
    EXPECT_EQ(image->GetHeight(nullptr), status::kOk);
    EXPECT_EQ(image->SetHeight(2.0, kVariantFalse), status::kOk);
    double height = 0.0;
    image->GetHeight(&height);
    EXPECT_DOUBLE_EQ(height, 2.0);
    EXPECT_EQ(image->Reserved1(), status::kNotImplemented);

    // The sticky part answers through the image part too.
    ISticky_SV* sticky = nullptr;
    EXPECT_EQ(image->QueryInterface(ISticky_SV::kIid, reinterpret_cast<void**>(&sticky)), status::kOk);
    sticky->Release();
    image->Release();

    std::unique_ptr<SceneItem> made(Section::CreateItem(eObjTypeImageOrientedSection));
    EXPECT_NE(dynamic_cast<ImageOrientedSection*>(made.get()), nullptr);
}

TEST(StickyRectangleSection, LaterSiblingsKeepTheirDataThroughASaveAndALoad)
{
    Model model;
    auto* image = new ImageOrientedSection;
    model.AddSection(image, -1, /*makeCurrent=*/false);
    image->InitEx();
    image->PeelOff();
    model.AddSection(test::NewUnitCubeSection(), -1, /*makeCurrent=*/false);
    auto* points = new PointArraySection;
    points->SetPointCount(3);
    points->SetPoint(2, 7.0, 8.0, 9.0);
    model.AddSection(points, -1, /*makeCurrent=*/false);

    std::vector<BYTE> block(1 << 20);
    // One buffer of 1 << 20 = 1,048,576 bytes serves both directions: the first model writes it
    // and the second reads it back.
    ASSERT_TRUE(model.Persist(block.data(), block.size(), /*storing=*/true));
    Model loaded;
    ASSERT_TRUE(loaded.Persist(block.data(), block.size(), /*storing=*/false));
    ASSERT_EQ(loaded.GetSectCount(false), 3);
    auto* rectangle = loaded.GetSection(0);
    // typeid is compared because a dynamic_cast to MeshSection would also accept a class derived
    // from it.
    EXPECT_EQ(typeid(*rectangle), typeid(MeshSection));
    EXPECT_EQ(rectangle->GetMesh()->GetCount(), 2);
    // The cube has 6 faces of 2 triangles each. If the first section stored more than a mesh
    // section reads, this one and the points after it would be read from the wrong place.
    EXPECT_EQ(loaded.GetSection(1)->GetMesh()->GetCount(), 12);
    auto* loadedPoints = dynamic_cast<PointArraySection*>(loaded.GetSection(2));
    ASSERT_NE(loadedPoints, nullptr);
    ASSERT_EQ(loadedPoints->GetPointCount(), 3);
    EXPECT_DOUBLE_EQ((*loadedPoints->GetPointRef(2))[1], 8.0);
}

/// Writes the section under a root element in the late-sections round.
void Store(StickyRectangleSection& section, XmlDocument& document, PC& stage, bool full)
{
    // The stage is shared by several calls and is later switched to reading, so the direction is
    // set afresh for each write.
    stage.m_eDirection = PC::eDirectionWriting;
    PCEx writing(&stage, &document, nullptr);
    writing.PushElement("Root");
    writing.SetFullElements(full);
    section.PersistXML(writing);
    EXPECT_EQ(writing.IsFullElements(), full) << "the flag is restored";
}

TEST(StickyRectangleSection, OnlyAFullElementCarriesTheStickyState)
{
    ProjectingModule module;
    Model model;
    auto* rectangle = new ImageOrientedSection;
    model.AddSection(rectangle, -1, /*makeCurrent=*/false);
    rectangle->InitEx();
    rectangle->PeelOff();
    // A length of 3 differs from the initial 1, so finding it after the read proves that it came
    // from the document.
    rectangle->GetTWRectangle().SetLength(0, 3.0, RangeR12D::eAnchorMin, /*keepAspect=*/false);
    rectangle->Project(nullptr); // no parent: nothing to project onto
    EXPECT_FALSE(rectangle->IsProjected());
    MeshSection* cube = test::NewUnitCubeSection();
    model.AddSection(cube, -1, /*makeCurrent=*/false);
    rectangle->Project(cube);
    ASSERT_TRUE(rectangle->IsProjected());

    PC stage(23, eSchema2LateSections);
    XmlDocument plain;
    Store(*rectangle, plain, stage, /*full=*/false);
    EXPECT_FALSE(plain.GetRoot().GetChild(StickyRectangleSection::kXmlElement));
    // Any reader takes it as a mesh section: it is written as one.
    XmlDocument mesh;
    {
        stage.m_eDirection = PC::eDirectionWriting;
        PCEx writing(&stage, &mesh, nullptr);
        writing.PushElement("Root");
        cube->PersistXML(writing);
    }
    ASSERT_TRUE(mesh.GetRoot().GetFirstChild());
    ASSERT_TRUE(plain.GetRoot().GetFirstChild());
    // The name is compared with what a real mesh section writes, so the check still holds if the
    // element is renamed.
    EXPECT_EQ(plain.GetRoot().GetFirstChild().GetName(), mesh.GetRoot().GetFirstChild().GetName());

    XmlDocument full;
    Store(*rectangle, full, stage, /*full=*/true);
    const XmlElement sticky = full.GetRoot().GetChild(StickyRectangleSection::kXmlElement);
    ASSERT_TRUE(sticky);
    // In full form the mesh element sits inside the sticky one, so the sticky state wraps the mesh
    // data.
    EXPECT_TRUE(sticky.GetChild(MeshSection::kXmlElement));

    stage.m_eDirection = PC::eDirectionReading;
    PCEx reading(&stage, &full, nullptr);
    ASSERT_TRUE(reading.Push(full.GetRoot()));
    // Reading needs the same flag as writing, since the sticky element is used only in full form.
    reading.SetFullElements(true);
    StickyRectangleSection read;
    read.PersistXML(reading);
    EXPECT_TRUE(read.IsProjected());
    EXPECT_DOUBLE_EQ(read.GetTWRectangle().GetRange(0).GetLength(), 3.0);
    ASSERT_NE(read.GetMeshPtr(), nullptr);
    EXPECT_EQ(read.GetMeshPtr()->GetCount(), 2);
    // The root pushed by the test is the only level left. A missed pop would leave later reads
    // inside the wrong element.
    EXPECT_EQ(reading.GetDepth(), 1u) << "every element pushed is popped";
}

TEST(StickyRectangleSection, TheModelReaderCountsItsElementAsTheSectionInItsPlace)
{
    Model model;
    model.AddSection(new MeshSection, -1, /*makeCurrent=*/false);
    model.AddSection(new Section, -1, /*makeCurrent=*/false);
    XMLWriter writer(&model);
    ASSERT_TRUE(writer.CreateDocument());
    // Elements are matched to sections by position: SRS belongs to section 0 and S to section 1.
    // If the reader passed over SRS without counting it, S would select section 0 and both checks
    // below would fail.
    ASSERT_TRUE(writer.GetDocument()->Load(R"(<D><M><SRS Pr="1"><SM/></SRS><S><I Sel="1"/></S></M></D>)"));
    PC pc(XMLWriter::kDocumentVersion, eSchema2XML);
    pc.m_eDirection = PC::eDirectionReading;
    ASSERT_TRUE(writer.ReadDocument(pc));
    ASSERT_EQ(model.GetSectCount(false), 2);
    EXPECT_FALSE(model.GetSection(0)->IsSelected());
    EXPECT_TRUE(model.GetSection(1)->IsSelected()) << "the sibling after a sticky rectangle gets its own data";
}

} // namespace
} // namespace svgeom

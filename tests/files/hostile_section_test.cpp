// The interfaces of the section kinds under a hostile host: the lofted section's mesh and strip
// editing, the surface of revolution's profile editing, the line section's curve, the children
// and texture arrays, the pipe and the boundary. Each call answers a status, and the model still
// saves and loads afterwards.

#include "hostile_host.h"
#include "svgeom/axial/profile/profile_strip_interfaces.h"
#include "svgeom/axial/profile/strip_interfaces.h"
#include "svgeom/foundation/containers/list_interfaces.h"
#include "svgeom/foundation/geo2d/c2d_point.h"
#include "svgeom/foundation/math/smat.h"
#include "svgeom/mesh/interfaces/mesh_interfaces.h"
#include "svgeom/mesh/interfaces/mesh_mods_interface.h"
#include "svgeom/mesh/mesh.h"
#include "svgeom/sectiontypes/line/line_section_interface.h"
#include "svgeom/sectiontypes/lofted/boundary_interface.h"
#include "svgeom/sectiontypes/lofted/c3d_section.h"
#include "svgeom/sectiontypes/lofted/geom_modif_interface.h"
#include "svgeom/sectiontypes/meshsect/mesh_section.h"
#include "svgeom/sectiontypes/pipe/pipe_section.h"
#include "svgeom/sectiontypes/pipe/pipe_section_interface.h"
#include "svgeom/sectiontypes/revolution/sor_section.h"
#include "svgeom/sectiontypes/revolution/sor_section_interfaces.h"
#include "svgeom/sectiontypes/revolution/stack_sor.h"

#include <cmath>

namespace svgeom::test {
namespace {

/// The head position of a mesh's vertex or triangle list, through its iterator.
POSITION HeadOf(IMesh& mesh, bool vertices)
{
    // The iterator is released on return while the position goes on being used, so the callers
    // rely on the position belonging to the mesh's list and not to the iterator.
    ComPtr<IIterator> iterator;
    const HRESULT hr = vertices ? mesh.GetVertexIterator(iterator.Put()) : mesh.GetSimplexIterator(iterator.Put());
    // The status of GetHeadPosition is not looked at. Null stays in place if nothing is written,
    // and the callers assert that the result is not null before they use it.
    POSITION head = nullptr;
    if (hr == status::kOk && iterator) {
        iterator->GetHeadPosition(&head);
    }
    return head;
}

/// Every vertex of the mesh has finite coordinates.
void ExpectFiniteVertices(IMesh& mesh)
{
    // A failed ASSERT here leaves this helper but not the test that called it. A mesh without
    // vertices passes, since the loop body does not run.
    ComPtr<IIterator> iterator;
    ASSERT_EQ(mesh.GetVertexIterator(iterator.Put()), status::kOk);
    POSITION pos = nullptr;
    iterator->GetHeadPosition(&pos);
    while (pos) {
        double x = 0;
        double y = 0;
        double z = 0;
        ASSERT_EQ(mesh.GetVertexCoords(pos, &x, &y, &z), status::kOk);
        EXPECT_TRUE(std::isfinite(x) && std::isfinite(y) && std::isfinite(z));
        // The position moves on only through this call. Leaving on any status but success keeps
        // the loop from reading the same vertex for ever when the position was not advanced.
        if (iterator->GetNext(&pos) != status::kOk) {
            break;
        }
    }
}

/// The texture array that a section hands out under its property name.
ComPtr<IArray> TexturesOf(IUnknown* section, const char* property)
{
    ComPtr<IUnknown> textures;
    // Anything that is no section, or that lacks the property, ends in an empty pointer instead of
    // a test failure, so the caller has to assert the result.
    auto* object = HostileHost::SectionBehind<Section>(section);
    if (!object || object->GetProperty(property, textures.Put()) != status::kOk) {
        return {};
    }
    return Query<IArray>(textures.Get());
}

TEST_F(HostileHost, LoftedMeshRefusesNullOutputsForeignPositionsAndNonFiniteCoordinates)
{
    ComPtr<IMesh> mesh = Query<IMesh>(m_box.Get());
    ComPtr<IMeshEx> meshEx = Query<IMeshEx>(m_box.Get());
    ComPtr<IMeshMods> mods = Query<IMeshMods>(m_box.Get());
    ASSERT_TRUE(mesh && meshEx && mods);
    // Vertex and triangle positions share the type POSITION, so the compiler accepts one in place
    // of the other. The calls below swap them on purpose, and the mesh itself has to tell that a
    // position comes from its other list.
    const POSITION vertex = HeadOf(*mesh.Get(), /*vertices=*/true);
    const POSITION simplex = HeadOf(*mesh.Get(), /*vertices=*/false);
    ASSERT_TRUE(vertex && simplex);
    double x = 0;
    double y = 0;
    double z = 0;
    POSITION p0 = nullptr;
    ComPtr<IVertex> vertexOut;
    ComPtr<ISimplex> simplexOut;
    // Of the two normals with finite parts, (0, 0, 1) is refused for its triangle position,
    // whereas (0, 0, 0) comes with a good vertex and is refused for its value: a zero vector has
    // no direction and cannot be scaled to length 1.
    ExpectEachFails({
        {"GetVertexIterator null", [&] { return mesh->GetVertexIterator(nullptr); }},
        {"GetSimplexIterator null", [&] { return mesh->GetSimplexIterator(nullptr); }},
        {"GetVertexCoords none", [&] { return mesh->GetVertexCoords(nullptr, &x, &y, &z); }},
        {"GetVertexCoords null", [&] { return mesh->GetVertexCoords(vertex, nullptr, &y, &z); }},
        {"GetVertexCoords of a triangle", [&] { return mesh->GetVertexCoords(simplex, &x, &y, &z); }},
        {"GetNormal of a triangle", [&] { return mesh->GetNormal(simplex, &x, &y, &z); }},
        {"GetNormal null", [&] { return mesh->GetNormal(vertex, &x, nullptr, &z); }},
        {"GetSimplexVertexes null", [&] { return mesh->GetSimplexVertexes(simplex, &p0, nullptr, &p0); }},
        {"GetSimplexVertexes of a vertex", [&] { return mesh->GetSimplexVertexes(vertex, &p0, &p0, &p0); }},
        {"GetVertex none", [&] { return meshEx->GetVertex(nullptr, vertexOut.Put()); }},
        {"GetVertex of a triangle", [&] { return meshEx->GetVertex(simplex, vertexOut.Put()); }},
        {"GetVertex null", [&] { return meshEx->GetVertex(vertex, nullptr); }},
        {"GetSimplex of a vertex", [&] { return meshEx->GetSimplex(vertex, simplexOut.Put()); }},
        {"GetSimplex null", [&] { return meshEx->GetSimplex(simplex, nullptr); }},
        {"SetVertexCoords none", [&] { return mods->SetVertexCoords(nullptr, 1, 2, 3); }},
        {"SetVertexCoords of a triangle", [&] { return mods->SetVertexCoords(simplex, 1, 2, 3); }},
        {"SetVertexCoords NaN", [&] { return mods->SetVertexCoords(vertex, kNaN, 0, 0); }},
        {"SetVertexCoords infinite", [&] { return mods->SetVertexCoords(vertex, 0, -kInf, 0); }},
        {"SetNormal of a triangle", [&] { return mods->SetNormal(simplex, 0, 0, 1); }},
        {"SetNormal NaN", [&] { return mods->SetNormal(vertex, 0, kNaN, 1); }},
        {"SetNormal zero", [&] { return mods->SetNormal(vertex, 0, 0, 0); }},
        {"ToLocal null", [&] { return mods->ToLocal(nullptr); }},
    });
    EXPECT_FALSE(vertexOut);
    EXPECT_FALSE(simplexOut);
    // A refusal must also leave nothing behind. Had SetVertexCoords stored NaN or minus infinity
    // before answering, the walk over the vertices would find it, although the status looked
    // right.
    ExpectFiniteVertices(*mesh.Get());
    ExpectSavesAndLoads();
}

TEST_F(HostileHost, PlainMeshRefusesNullPositionsAndOutputsAndNonFiniteCoordinates)
{
    TWPoint a{0, 0, 0};
    TWPoint b{1, 0, 0};
    TWPoint c{0, 1, 0};
    ComPtr<ISection> triangle;
    // A triangle is used because it comes as a MeshSection, whose mesh is a Mesh object of its
    // own. The interfaces below are asked of that object and not of the section, so these calls
    // reach other code than those on the box.
    ASSERT_EQ(m_shapes->Triangle(&a, &b, &c, triangle.Put()), status::kOk);
    auto* section = SectionBehind<MeshSection>(triangle.Get());
    ASSERT_TRUE(section && section->GetMesh());
    // This is a plain reference that holds no count of its own. It is good for as long as the
    // section behind triangle lives and keeps this mesh.
    Mesh& plain = *section->GetMesh();
    ComPtr<IMesh> mesh = Query<IMesh>(&plain);
    ComPtr<IMeshEx> meshEx = Query<IMeshEx>(&plain);
    ComPtr<IMeshMods> mods = Query<IMeshMods>(&plain);
    ASSERT_TRUE(mesh && meshEx && mods);
    const POSITION vertex = HeadOf(*mesh.Get(), /*vertices=*/true);
    ASSERT_TRUE(vertex);
    double x = 0;
    POSITION p0 = nullptr;
    ComPtr<IVertex> vertexOut;
    // The same variable serves for several outputs, which does no harm because the calls are
    // expected to refuse and the value is not read afterwards.
    ExpectEachFails({
        {"GetVertexCoords none", [&] { return mesh->GetVertexCoords(nullptr, &x, &x, &x); }},
        {"GetVertexCoords null", [&] { return mesh->GetVertexCoords(vertex, &x, nullptr, &x); }},
        {"GetNormal none", [&] { return mesh->GetNormal(nullptr, &x, &x, &x); }},
        {"GetSimplexVertexes none", [&] { return mesh->GetSimplexVertexes(nullptr, &p0, &p0, &p0); }},
        {"GetVertex none", [&] { return meshEx->GetVertex(nullptr, vertexOut.Put()); }},
        {"GetVertex null", [&] { return meshEx->GetVertex(vertex, nullptr); }},
        {"SetVertexCoords none", [&] { return mods->SetVertexCoords(nullptr, 1, 2, 3); }},
        {"SetVertexCoords NaN", [&] { return mods->SetVertexCoords(vertex, kNaN, 0, 0); }},
        {"SetNormal infinite", [&] { return mods->SetNormal(vertex, kInf, 0, 0); }},
        {"ToLocal null", [&] { return mods->ToLocal(nullptr); }},
        {"ToGlobal stranger", [&] { return mods->ToGlobal(m_shapes.Get()); }},
    });
    EXPECT_FALSE(vertexOut);
    ExpectFiniteVertices(*mesh.Get());
    ExpectSavesAndLoads();
}

TEST_F(HostileHost, LoftedStripEditsRefuseFarIndicesNonFinitePointsAndStrangers)
{
    // Both interfaces edit the same strip of the box but name its parts differently: IStripTopol
    // by index, IGeomModif by object pointer. The first is therefore tried with far and negative
    // indices, the second with null and with objects that do not belong.
    ComPtr<IStripTopol> topology = Query<IStripTopol>(m_box.Get());
    ComPtr<IGeomModif> geometry = Query<IGeomModif>(m_box.Get());
    auto* box = SectionBehind<C3DSection>(m_box.Get());
    ASSERT_TRUE(topology && geometry && box);
    ComPtr<ISection> other;
    ASSERT_EQ(m_shapes->Box(2, 2, 2, other.Put()), status::kOk);
    auto* otherBox = SectionBehind<C3DSection>(other.Get());
    ASSERT_TRUE(otherBox);
    // This element has the right class but the wrong owner, so a class check alone does not refuse
    // it; the geometry has to look for it among its own elements. The stranger below is the
    // opposite case, a CObject that is a section and no strip element.
    CPrLine* foreign = otherBox->GetGeometry().GetElement(0);
    ASSERT_TRUE(foreign);
    CObject* stranger = SectionBehind<Section>(m_sphere.Get());
    C2DPoint at(0.5, 0.5);
    // One coordinate is bad in each of the two vectors, and not the same one: x is NaN here, y is
    // infinite in the next. A check that looks at a single coordinate would miss one of them.
    SMat nanPoint(kNaN, 0, 1);
    SMat endless(0, kInf, 0);
    // The count is taken before the batch, since a Break or an Add that went through would raise
    // it and a Delete would lower it.
    const int elements = box->GetGeometry().GetCount();
    ExpectEachFails({
        {"Break far", [&] { return topology->Break(kFarIndex); }},
        {"Break negative", [&] { return topology->Break(-1); }},
        {"Delete far element", [&] { return topology->Delete(kFarIndex, 1); }},
        {"Delete negative knot", [&] { return topology->Delete(-3, 0); }},
        {"SetType far", [&] { return topology->SetType(kFarIndex, 1); }},
        {"SetType unknown", [&] { return topology->SetType(0, 77); }},
        {"Add NaN", [&] { return topology->Add(kNaN, 0, 1); }},
        {"Add infinite", [&] { return topology->Add(0, kInf, 0); }},
        {"Break null", [&] { return geometry->Break(nullptr, &at); }},
        {"Break stranger", [&] { return geometry->Break(stranger, &at); }},
        {"Break no point", [&] { return geometry->Break(box->GetGeometry().GetElement(0), nullptr); }},
        {"InsertKnot null", [&] { return geometry->InsertKnot(nullptr); }},
        {"InsertKnot NaN", [&] { return geometry->InsertKnot(&nanPoint); }},
        {"Delete null", [&] { return geometry->Delete(nullptr); }},
        {"Delete stranger", [&] { return geometry->Delete(stranger); }},
        {"Delete another section's element", [&] { return geometry->Delete(foreign); }},
        {"Replace null", [&] { return geometry->Replace(nullptr, foreign); }},
        {"Replace stranger", [&] { return geometry->Replace(box->GetGeometry().GetElement(0), stranger); }},
        {"TranslateOrigin null", [&] { return geometry->TranslateOrigin(nullptr); }},
        {"TranslateOrigin infinite", [&] { return geometry->TranslateOrigin(&endless); }},
        {"TranslateGeometry NaN", [&] { return geometry->TranslateGeometry(&nanPoint); }},
    });
    EXPECT_EQ(box->GetGeometry().GetCount(), elements);
    // Comparing the pointer shows more than a count would: the other box must still hold this very
    // element in first place, so neither Delete nor Replace on the first box has taken it away.
    EXPECT_EQ(otherBox->GetGeometry().GetElement(0), foreign);
    // The helper compares the loaded count with what the model holds now, not with the fixture's
    // 5, so the second box made in this test is counted on both sides.
    ExpectSavesAndLoads();
}

TEST_F(HostileHost, RevolutionProfileEditsRefuseFarIndicesNonFinitePointsAndStrangers)
{
    ComPtr<IStripModifIntern> modif = Query<IStripModifIntern>(m_sphere.Get());
    ComPtr<IStrip> strip = Query<IStrip>(m_sphere.Get());
    ComPtr<IStripTopol> topology = Query<IStripTopol>(m_sphere.Get());
    ComPtr<IGeomModif> geometry = Query<IGeomModif>(m_sphere.Get());
    // The class pointer gives direct access to the strip, so its length can be read without going
    // through the interfaces under test. It holds no reference; m_sphere keeps the section.
    auto* sphere = SectionBehind<CSectSOR>(m_sphere.Get());
    ASSERT_TRUE(modif && strip && topology && geometry && sphere);
    auto* stranger = SectionBehind<Section>(m_box.Get());
    ComPtr<IUnknown> out;
    C2DPoint at(kNaN, kNaN);
    SMat nanVector(0, 0, kNaN);
    const int stacks = sphere->GetStrip().GetCount();
    // SetType is tried once with a bad index and a usable type, and once with index 0 and type 77,
    // so the index check and the type check are each exercised alone.
    ExpectEachFails({
        {"Break null", [&] { return modif->Break(nullptr, at); }},
        {"Delete null", [&] { return modif->Delete(nullptr); }},
        {"Delete stranger", [&] { return modif->Delete(stranger); }},
        {"Replace null", [&] { return modif->Replace(nullptr, nullptr); }},
        {"Replace stranger", [&] { return modif->Replace(stranger, stranger); }},
        {"GetKnotCount null", [&] { return strip->GetKnotCount(nullptr); }},
        {"GetElement far", [&] { return strip->GetElement(kFarIndex, 1, out.Put()); }},
        {"GetElement negative", [&] { return strip->GetElement(-1, 0, out.Put()); }},
        {"GetElement null", [&] { return strip->GetElement(0, 1, nullptr); }},
        {"IsClosed null", [&] { return strip->IsClosed(nullptr); }},
        {"Break far", [&] { return topology->Break(kFarIndex); }},
        {"Delete far", [&] { return topology->Delete(kFarIndex, 0); }},
        {"SetType negative", [&] { return topology->SetType(-1, 1); }},
        {"SetType unknown", [&] { return topology->SetType(0, 77); }},
        {"Add NaN", [&] { return topology->Add(kNaN, 1, 1); }},
        {"Add infinite", [&] { return topology->Add(1, -kInf, 0); }},
        {"TranslateOrigin null", [&] { return geometry->TranslateOrigin(nullptr); }},
        {"TranslateGeometry NaN", [&] { return geometry->TranslateGeometry(&nanVector); }},
        {"TranslateOrigin NaN", [&] { return geometry->TranslateOrigin(&nanVector); }},
    });
    // FindStack answers with a pointer and not a status, so it does not fit into the batch and is
    // checked by itself: null in must give null out.
    EXPECT_EQ(modif->FindStack(nullptr), nullptr);
    EXPECT_EQ(sphere->GetStrip().GetCount(), stacks);
    ExpectSavesAndLoads();
}

TEST_F(HostileHost, ArraysOfSectionsRefuseFarIndicesNullsStrangersAndCycles)
{
    ComPtr<ISection> group;
    // A sphere of its own serves as the parent, so the child added below does not alter the
    // fixture's sections, and the group can be offered to its own children as a cycle.
    ASSERT_EQ(m_shapes->Sphere(3, group.Put()), status::kOk);
    ComPtr<IArray> children = Query<IArray>(group.Get());
    ComPtr<IArray> loftTextures = TexturesOf(m_box.Get(), C3DSection::kTextureArrayProperty);
    ComPtr<IArray> sorTextures = TexturesOf(m_sphere.Get(), CSectSOR::kTextureArrayProperty);
    ASSERT_TRUE(children && loftTextures && sorTextures);
    auto* free = new Section;
    ComPtr<IUnknown> child;
    ASSERT_EQ(free->QueryInterface(kIidISectionStd, child.PutVoid()), status::kOk);
    // QueryInterface has given child a reference, so the one held since creation can be dropped.
    // The order matters: releasing first would destroy the section before child could hold it.
    // From here on the code goes through child and leaves the raw pointer alone.
    free->Release();
    ASSERT_EQ(children->Add(child.Get()), status::kOk);
    ComPtr<IUnknown> out;
    IUnknown* stranger = m_shapes.Get();
    // The three Add calls stand for three ways to spoil the tree: a section below itself, the same
    // child listed twice, and a section that already has its place in the model given a second
    // parent.
    std::vector<HostileCall> calls = {
        {"InsertAt far", [&] { return children->InsertAt(kFarIndex, m_box.Get()); }},
        {"InsertAt negative", [&] { return children->InsertAt(-1, m_box.Get()); }},
        {"InsertAt null", [&] { return children->InsertAt(0, nullptr); }},
        {"InsertAt stranger", [&] { return children->InsertAt(0, stranger); }},
        {"Add itself", [&] { return children->Add(group.Get()); }},
        {"Add twice", [&] { return children->Add(child.Get()); }},
        {"Add a section of the model", [&] { return children->Add(m_sphere.Get()); }},
        {"GetAt far", [&] { return children->GetAt(kFarIndex, out.Put()); }},
        {"GetAt null", [&] { return children->GetAt(0, nullptr); }},
        {"RemoveAt negative", [&] { return children->RemoveAt(-1); }},
        {"Find null", [&] { return children->Find(nullptr, nullptr); }},
        {"Count null", [&] { return children->GetCount(nullptr); }},
    };
    // Box and sphere keep their textures in arrays reached through different properties, so both
    // get the same six calls; with the twelve above that makes 24. The array pointer is captured
    // by copy because the loop variable is gone when the calls run.
    for (IArray* textures : {loftTextures.Get(), sorTextures.Get()}) {
        calls.push_back({"texture GetAt far", [textures, &out] { return textures->GetAt(kFarIndex, out.Put()); }});
        calls.push_back({"texture GetAt negative", [textures, &out] { return textures->GetAt(-1, out.Put()); }});
        calls.push_back({"texture GetAt null", [textures] { return textures->GetAt(0, nullptr); }});
        calls.push_back({"texture Count null", [textures] { return textures->GetCount(nullptr); }});
        calls.push_back({"texture Find null", [textures] { return textures->Find(nullptr, nullptr); }});
        calls.push_back({"texture RemoveAt far", [textures] { return textures->RemoveAt(kFarIndex); }});
    }
    ExpectEachFails(calls);
    // The model lists the child already, below the sphere: adding it once more changes nothing.
    ExpectEachIgnores({{"model Add of a child", [&] { return m_iModel2->Add(child.Get()); }}});
    // One child was added before the batch, so 1 means that no refused InsertAt or Add slipped in
    // a second one and that RemoveAt(-1) did not take the first.
    int count = 0;
    ASSERT_EQ(children->GetCount(&count), status::kOk);
    EXPECT_EQ(count, 1);
    ExpectSavesAndLoads();
}

TEST_F(HostileHost, LineSectionRefusesStrangersAndSavesWithoutALine)
{
    ComPtr<ILineSection_SV> line = Query<ILineSection_SV>(m_line.Get());
    ASSERT_TRUE(line);
    ExpectEachFails({
        {"SetCurve stranger", [&] { return line->SetCurve(m_shapes.Get()); }},
        {"SetCurve section", [&] { return line->SetCurve(m_box.Get()); }},
    });
    ExpectEachIgnores({{"GetCurve null", [&] { return line->GetCurve(nullptr); }}});
    // The curve is read after the refused calls and before the clearing one: it must still be
    // there, so a wrong object has not replaced or dropped it.
    ComPtr<ICurve> curve;
    ASSERT_EQ(line->GetCurve(curve.Put()), status::kOk);
    EXPECT_TRUE(curve);
    // Null is a valid argument here, unlike the strangers above, and takes the curve away.
    // GetCurve then still answers success but hands out null, so callers must test the pointer as
    // well as the status.
    EXPECT_EQ(line->SetCurve(nullptr), status::kOk);
    ASSERT_EQ(line->GetCurve(curve.Put()), status::kOk);
    EXPECT_FALSE(curve);
    ExpectSavesAndLoads();
}

TEST_F(HostileHost, PipeKeepsFiniteDiametersAndBoundariesTheirEdges)
{
    auto* pipe = new PipeSection;
    // Any result from 0 up counts as added; a negative one ends the test before the pipe is used
    // further.
    ASSERT_GE(m_model.AddSection(pipe, -1, false), 0);
    ComPtr<IPipeSection> iPipe = Query<IPipeSection>(pipe);
    ASSERT_TRUE(iPipe);
    // Known diameters, 2 outside and 1 inside, are set first so that the checks after the refused
    // calls have something to compare with.
    ASSERT_EQ(iPipe->SetDiameter(2), status::kOk);
    ASSERT_EQ(iPipe->SetInnerDiameter(1), status::kOk);
    ExpectEachFails({
        {"SetDiameter NaN", [&] { return iPipe->SetDiameter(kNaN); }},
        {"SetDiameter negative", [&] { return iPipe->SetDiameter(-2); }},
        {"SetDiameter infinite", [&] { return iPipe->SetDiameter(kInf); }},
        {"SetInnerDiameter infinite", [&] { return iPipe->SetInnerDiameter(kInf); }},
        {"SetInnerDiameter NaN", [&] { return iPipe->SetInnerDiameter(kNaN); }},
        {"SetAxis stranger", [&] { return iPipe->SetAxis(m_shapes.Get()); }},
        {"GetAxis null", [&] { return iPipe->GetAxis(nullptr); }},
    });
    // A render mode out of range is answered with success, so it belongs in this list and not
    // among the refusals; a host cannot tell from the status that the mode was odd.
    ExpectEachIgnores({
        {"SetRenderMode far", [&] { return iPipe->SetRenderMode(kFarIndex); }},
    });
    // Both start at 0, so a getter that answers success without writing fails the comparison.
    // Comparing doubles with EXPECT_EQ is sound here, as 2 and 1 are exact and nothing is
    // calculated from them.
    double outer = 0;
    double inner = 0;
    ASSERT_EQ(iPipe->GetDiameter(&outer), status::kOk);
    ASSERT_EQ(iPipe->GetInnerDiameter(&inner), status::kOk);
    EXPECT_EQ(outer, 2);
    EXPECT_EQ(inner, 1);

    VARIANT_BOOL cover = kVariantFalse;
    double position = 0.0;
    // The sphere is a surface of revolution and the box a lofted section, two classes that both
    // offer IBoundary, so the list runs once for each. A failed assertion inside the loop ends the
    // test, and the second section is then not tried.
    for (IUnknown* section : {m_sphere.Get(), m_box.Get()}) {
        ComPtr<IBoundary> boundary = Query<IBoundary>(section);
        ASSERT_TRUE(boundary);
        ExpectEachFails({
            {"GetEdgeCount null", [&] { return boundary->GetEdgeCount(nullptr); }},
            {"GetCoverEdgeFlag null", [&] { return boundary->GetCoverEdgeFlag(0, nullptr); }},
            {"GetCoverEdgeFlag far", [&] { return boundary->GetCoverEdgeFlag(kFarIndex, &cover); }},
            {"GetEdgePosition null", [&] { return boundary->GetEdgePosition(0, nullptr); }},
            {"GetEdgePosition negative", [&] { return boundary->GetEdgePosition(-1, &position); }},
            {"CoverEdge negative", [&] { return boundary->CoverEdge(-1, kVariantTrue); }},
            {"CoverEdge far", [&] { return boundary->CoverEdge(kFarIndex, kVariantTrue); }},
        });
    }
    ExpectSavesAndLoads();
}

TEST_F(HostileHost, ShapesRefuseNonFinitePointsAndDirections)
{
    TWPoint a{0, 0, 0};
    TWPoint b{1, 0, 0};
    // The bad points move through the argument positions: first in "Line infinite", second in
    // "Line NaN", third for Triangle and Polygon. A check of the first point alone would not pass
    // this test.
    TWPoint lost{kNaN, 0, 0};
    TWPoint far{0, kInf, 0};
    TWVect up{0, 0, 1};
    // Scaling to unit length does not repair this direction: its length is NaN, and dividing by it
    // turns the good 1 into NaN too. It has to be refused before it is used.
    TWVect wild{kNaN, 0, 1};
    ComPtr<ISection> out;
    ExpectEachFails({
        {"Line NaN", [&] { return m_shapes->Line(&a, &lost, out.Put()); }},
        {"Line infinite", [&] { return m_shapes->Line(&far, &b, out.Put()); }},
        {"Triangle NaN", [&] { return m_shapes->Triangle(&a, &b, &lost, out.Put()); }},
        {"Polygon null", [&] { return m_shapes->Polygon(&a, &b, nullptr, &a, out.Put()); }},
        {"Polygon infinite", [&] { return m_shapes->Polygon(&a, &b, &far, &a, out.Put()); }},
        {"LineInf null", [&] { return m_shapes->LineInf(nullptr, &up, 0, out.Put()); }},
        {"LineInf NaN point", [&] { return m_shapes->LineInf(&lost, &up, 1, out.Put()); }},
        {"LineInf NaN direction", [&] { return m_shapes->LineInf(&a, &wild, 0, out.Put()); }},
        {"Cylinder NaN", [&] { return m_shapes->Cylinder(kNaN, 1, 2, out.Put()); }},
        {"Disk NaN", [&] { return m_shapes->Disk(1, kNaN, out.Put()); }},
    });
    EXPECT_FALSE(out);
    // This test makes no valid shape of its own, so the fixture's count still applies and a line
    // or polygon added in spite of a refusal would show.
    EXPECT_EQ(m_model.GetSectCount(false), m_sectionCount);
    ExpectSavesAndLoads();
}

} // namespace
} // namespace svgeom::test

// A host that hands one object another object's parts: another model's section, another mesh's
// positions, a triangle's position where a vertex's belongs, wrappers that outlive their section or mesh,
// values that are no numbers and a resolution at the end of the integers. Every such call is
// refused, and both objects stay whole: they save, load and free without a sanitizer report.

#include "hostile_host.h"
#include "mesh/mesh_fixture.h"
#include "svgeom/core/state/state_geom.h"
#include "svgeom/foundation/math/frame_interfaces.h"
#include "svgeom/mesh/interfaces/mesh_interfaces.h"
#include "svgeom/mesh/interfaces/mesh_mods_interface.h"
#include "svgeom/mesh/interfaces/mesh_topol_interface.h"
#include "svgeom/mesh/mesh.h"
#include "svgeom/meshelem/element_interfaces.h"
#include "svgeom/meshelem/segment/edge_interface.h"
#include "svgeom/meshelem/simplex/simplex.h"
#include "svgeom/meshelem/simplex/simplex_ex_interface.h"
#include "svgeom/meshelem/simplex/simplex_interface.h"
#include "svgeom/sectiontypes/meshsect/mesh_section.h"
#include "svgeom/sectiontypes/points/point_array_section.h"
#include "svgeom/sectiontypes/points/point_set_interfaces.h"
#include "svgeom/sectiontypes/revolution/sor_strip.h"
#include "svgeom/sectiontypes/revolution/stack_sor.h"

#include <climits>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

namespace svgeom::test {
namespace {

/// The first vertex and triangle positions of a plain mesh, through its iterators.
struct Heads
{
    // Both stay null when the iterator could not be obtained, so a caller has to check them before
    // use.
    POSITION vertex = nullptr;
    POSITION simplex = nullptr;
};

// The iterators are released on return, but the positions belong to the mesh's own lists and are
// used afterwards. They stay meaningful only while the mesh lives and the element they name is not
// removed.
Heads HeadsOf(IMesh& mesh)
{
    Heads heads;
    ComPtr<IIterator> vertices;
    ComPtr<IIterator> simplexes;
    if (mesh.GetVertexIterator(vertices.Put()) == status::kOk) {
        vertices->GetHeadPosition(&heads.vertex);
    }
    if (mesh.GetSimplexIterator(simplexes.Put()) == status::kOk) {
        simplexes->GetHeadPosition(&heads.simplex);
    }
    return heads;
}

/// A triangle of the standard shapes, as a mesh section of `shapes`' model.
Mesh& TriangleMesh(IStdShape& shapes, ComPtr<ISection>& section)
{
    // The returned reference does not keep the mesh alive; the section does, so the caller has to
    // hold on to it. Each call also adds one top-level section to the model behind the shapes,
    // which a test must allow for when it compares counts.
    TWPoint a{0, 0, 0};
    TWPoint b{1, 0, 0};
    TWPoint c{0, 1, 0};
    EXPECT_EQ(shapes.Triangle(&a, &b, &c, section.Put()), status::kOk);
    return *HostileHost::SectionBehind<MeshSection>(section.Get())->GetMesh();
}

// Adds a second, independent model with one box of its own. The tests pass parts of one model or
// mesh to the other, then check that neither changed.
class ForeignParts : public HostileHost
{
protected:
    ForeignParts()
    {
        EXPECT_EQ(m_otherShapes->Box(2, 2, 2, m_foreign.Put()), status::kOk);
        m_otherCount = m_other.GetSectCount(false);
    }
    // Compares with the stored counts, so a test that adds a section on purpose has to raise
    // m_sectionCount or m_otherCount first. The second model is only saved, while the first is
    // also loaded back.
    void ExpectBothWhole()
    {
        EXPECT_EQ(m_model.GetSectCount(false), m_sectionCount);
        EXPECT_EQ(m_other.GetSectCount(false), m_otherCount);
        // A refused insertion must not leave the foreign section pointing at a parent in the first
        // model, which would give it a link into a tree that does not own it.
        EXPECT_EQ(SectionBehind<Section>(m_foreign.Get())->GetParent(), nullptr);
        ExpectSavesAndLoads();
        CMemFile file;
        EXPECT_TRUE(m_other.Persist(file, true, nullptr));
    }

    // Declared before the pointers queried from it, so it is constructed before them and destroyed
    // after they are released.
    Model m_other;
    ComPtr<IStdShape> m_otherShapes = Query<IStdShape>(&m_other);
    ComPtr<ISection> m_foreign;
    int m_otherCount = 0;
};

TEST_F(ForeignParts, TheModelRefusesAnotherModelsSection)
{
    // The joining calls work on the current section. With the box made current, a refusal is not
    // owed to there being none, and the check after the table can show that no call replaced it.
    ASSERT_EQ(m_iModel2->SetCurSection(m_box.Get()), status::kOk);
    IUnknown* foreign = m_foreign.Get();
    ExpectEachFails({
        {"JoinToCur", [&] { return m_iModel2->JoinToCur(foreign, kVariantFalse); }},
        {"JoinToCur keeping", [&] { return m_iModel2->JoinToCur(foreign, kVariantTrue); }},
        {"SetCurSection", [&] { return m_iModel2->SetCurSection(foreign); }},
        {"Add", [&] { return m_iModel2->Add(foreign); }},
        {"JoinCurSection", [&] { return m_iModel2->JoinCurSection(foreign, kVariantFalse); }},
        {"Detach", [&] { return m_iModel2->Detach(foreign); }},
        {"Remove", [&] { return m_iModel2->Remove(foreign); }},
        {"a section's children Add", [&] { return Query<IArray>(m_sphere.Get())->Add(foreign); }},
        {"a section's children InsertAt", [&] { return Query<IArray>(m_sphere.Get())->InsertAt(0, foreign); }},
    });
    EXPECT_EQ(m_model.GetCurSection(), SectionBehind<Section>(m_box.Get()));
    // Starts at 0, which is a valid index, so the negative result below must have been written by
    // the call.
    LONG index = 0;
    // Searching for a foreign section is a legitimate question, not an error: the call succeeds
    // and answers with a negative index.
    EXPECT_EQ(m_iModel2->FindSection(foreign, kVariantTrue, &index), status::kOk);
    EXPECT_LT(index, 0);
    ExpectBothWhole();
}

TEST_F(ForeignParts, AMeshRefusesAnotherMeshsAndTheWrongListsPositions)
{
    ComPtr<ISection> mine;
    ComPtr<ISection> theirs;
    Mesh& own = TriangleMesh(*m_shapes.Get(), mine);
    Mesh& other = TriangleMesh(*m_otherShapes.Get(), theirs);
    ComPtr<IMesh> mesh = Query<IMesh>(&own);
    ComPtr<IMeshEx> meshEx = Query<IMeshEx>(&own);
    ComPtr<IMeshMods> mods = Query<IMeshMods>(&own);
    ComPtr<IMeshTopol> topology = Query<IMeshTopol>(&own);
    ASSERT_TRUE(mesh && meshEx && mods && topology);
    const Heads ownHeads = HeadsOf(*mesh.Get());
    const Heads otherHeads = HeadsOf(*Query<IMesh>(&other).Get());
    ASSERT_TRUE(ownHeads.vertex && ownHeads.simplex && otherHeads.vertex && otherHeads.simplex);
    // Taken before anything is changed. The first mesh is compared by its triangles, because the
    // two vertices added below change its vertex count; the other mesh is compared by its
    // vertices.
    const int ownTriangles = own.GetCount();
    const int otherVertices = other.m_listVtx.GetCount();
    // Two genuine vertices of the first mesh serve as the first two corners in AddSimplex, so the
    // third corner is the only wrong argument.
    POSITION added[2] = {};
    ASSERT_EQ(topology->AddVertex(&added[0]), status::kOk);
    ASSERT_EQ(topology->AddVertex(&added[1]), status::kOk);
    double x = 0;
    POSITION p = nullptr;
    ComPtr<IVertex> vertexOut;
    ComPtr<ISimplex> simplexOut;
    // These 7 entries are joined by 3 positions times 5 vertex calls and 3 positions times 2
    // triangle calls, 28 in all. They run on the same two meshes, so a refused call that did
    // damage can also show in a later one.
    std::vector<HostileCall> calls = {
        {"AddSimplex on another mesh's vertex",
         [&] { return topology->AddSimplex(added[0], added[1], otherHeads.vertex, 0); }},
        {"AddSimplex on a triangle's position",
         [&] { return topology->AddSimplex(added[0], added[1], ownHeads.simplex, 0); }},
        {"RemoveVertex of another mesh", [&] { return topology->RemoveVertex(otherHeads.vertex); }},
        {"RemoveVertex of a triangle", [&] { return topology->RemoveVertex(ownHeads.simplex); }},
        {"RemoveVertex null", [&] { return topology->RemoveVertex(nullptr); }},
        {"RemoveSimplex of another mesh", [&] { return topology->RemoveSimplex(otherHeads.simplex); }},
        {"RemoveSimplex of a vertex", [&] { return topology->RemoveSimplex(ownHeads.vertex); }},
    };
    // Positions carry no type of their own, so a triangle's position can be passed where a
    // vertex's is expected. The mesh's own triangle is tried next to the foreign positions:
    // belonging to the right mesh is not enough, it must be the right list.
    for (const auto& [name, where] :
         {std::pair{"another mesh's vertex", otherHeads.vertex},
          std::pair{"another mesh's triangle", otherHeads.simplex}, std::pair{"a triangle", ownHeads.simplex}}) {
        const std::string of = std::string(" of ") + name;
        const POSITION pos = where; // a lambda may capture this copy, not the structured binding (clang)
        calls.push_back({"GetVertexCoords" + of, [&, pos] { return mesh->GetVertexCoords(pos, &x, &x, &x); }});
        calls.push_back({"GetNormal" + of, [&, pos] { return mesh->GetNormal(pos, &x, &x, &x); }});
        calls.push_back({"GetVertex" + of, [&, pos] { return meshEx->GetVertex(pos, vertexOut.Put()); }});
        calls.push_back({"SetVertexCoords" + of, [&, pos] { return mods->SetVertexCoords(pos, 1, 2, 3); }});
        calls.push_back({"SetNormal" + of, [&, pos] { return mods->SetNormal(pos, 0, 0, 1); }});
    }
    // The mirror of the loop above: for the triangle calls the mesh's own vertex is now the
    // position from the wrong list.
    for (const auto& [name, where] :
         {std::pair{"another mesh's triangle", otherHeads.simplex},
          std::pair{"another mesh's vertex", otherHeads.vertex}, std::pair{"a vertex", ownHeads.vertex}}) {
        const std::string of = std::string(" of ") + name;
        const POSITION pos = where;
        calls.push_back({"GetSimplexVertexes" + of, [&, pos] { return mesh->GetSimplexVertexes(pos, &p, &p, &p); }});
        calls.push_back({"GetSimplex" + of, [&, pos] { return meshEx->GetSimplex(pos, simplexOut.Put()); }});
    }
    ExpectEachFails(calls);
    // The wrapper outputs are shared by all the calls, and must still be empty after the last.
    EXPECT_FALSE(vertexOut);
    EXPECT_FALSE(simplexOut);
    EXPECT_EQ(own.GetCount(), ownTriangles);
    EXPECT_EQ(other.m_listVtx.GetCount(), otherVertices);
    // Each triangle built at the start added one section to its model, so both expected counts
    // rise by one before the comparison.
    ++m_sectionCount;
    ++m_otherCount;
    ExpectBothWhole();
}

TEST_F(ForeignParts, ALoftedMeshRefusesAnotherLoftsPositions)
{
    // The same interfaces are asked of the box section itself, not of a separately fetched mesh,
    // so the position checks are tried on a lofted mesh as well.
    ComPtr<IMesh> mesh = Query<IMesh>(m_box.Get());
    ComPtr<IMeshEx> meshEx = Query<IMeshEx>(m_box.Get());
    ComPtr<IMeshMods> mods = Query<IMeshMods>(m_box.Get());
    ComPtr<IMeshTopol> topology = Query<IMeshTopol>(m_box.Get());
    ComPtr<IMesh> foreignMesh = Query<IMesh>(m_foreign.Get());
    ASSERT_TRUE(mesh && meshEx && mods && topology && foreignMesh);
    const Heads own = HeadsOf(*mesh.Get());
    const Heads foreign = HeadsOf(*foreignMesh.Get());
    ASSERT_TRUE(own.vertex && own.simplex && foreign.vertex && foreign.simplex);
    POSITION added[2] = {};
    ASSERT_EQ(topology->AddVertex(&added[0]), status::kOk);
    ASSERT_EQ(topology->AddVertex(&added[1]), status::kOk);
    ComPtr<IIterator> vertices;
    ASSERT_EQ(mesh->GetVertexIterator(vertices.Put()), status::kOk);
    double x = 0;
    POSITION p = nullptr;
    // GetNext reads and writes through its argument, so it gets a copy; the foreign heads are
    // constant and are used by the other entries.
    POSITION step = foreign.vertex;
    ComPtr<IVertex> vertexOut;
    ExpectEachFails({
        {"AddSimplex on another loft's vertex",
         [&] { return topology->AddSimplex(added[0], added[1], foreign.vertex, 0); }},
        {"RemoveVertex of another loft", [&] { return topology->RemoveVertex(foreign.vertex); }},
        {"RemoveSimplex of another loft", [&] { return topology->RemoveSimplex(foreign.simplex); }},
        {"GetVertexCoords of another loft", [&] { return mesh->GetVertexCoords(foreign.vertex, &x, &x, &x); }},
        {"GetSimplexVertexes of another loft", [&] { return mesh->GetSimplexVertexes(foreign.simplex, &p, &p, &p); }},
        {"GetVertex of another loft", [&] { return meshEx->GetVertex(foreign.vertex, vertexOut.Put()); }},
        {"SetVertexCoords of another loft", [&] { return mods->SetVertexCoords(foreign.vertex, 1, 2, 3); }},
        {"iterator GetNext from another loft", [&] { return vertices->GetNext(&step); }},
    });
    EXPECT_FALSE(vertexOut);
    // No count is raised here: the added vertices go into the box, which is already counted.
    ExpectBothWhole();
}

TEST_F(ForeignParts, AMeshNamesNoPositionForAnotherMeshsElements)
{
    // Both meshes keep their topological layer, whose triangles know their own list's positions.
    Mesh own;
    Mesh other;
    // The two meshes are built in exactly the same way, so they differ only in identity. An answer
    // that matched elements by their coordinates would wrongly find them in both.
    for (Mesh* mesh : {&own, &other}) {
        BuildCubeThroughInterfaces(*mesh, IMeshMods::eModeCrease);
        ASSERT_EQ(mesh->GetMeshEx()->Upgrade(), status::kOk);
    }
    ComPtr<IVertex> vertex;
    ComPtr<ISimplex> simplex;
    ASSERT_EQ(other.GetMeshEx()->GetVertex(other.m_listVtx.GetHeadPosition(), vertex.Put()), status::kOk);
    ASSERT_EQ(other.GetMeshEx()->GetSimplex(other.GetHeadPosition(), simplex.Put()), status::kOk);
    // Preset to the other mesh's positions, so the nulls expected below prove that the calls
    // cleared their outputs and did not just leave them alone.
    POSITION vertexAt = other.m_listVtx.GetHeadPosition();
    POSITION simplexAt = other.GetHeadPosition();
    // As with a search for a foreign section, the question is allowed: the status is success and
    // the null position says that the element is not in this mesh.
    EXPECT_EQ(own.GetMeshEx()->GetVertexPosition(vertex.Get(), &vertexAt), status::kOk);
    EXPECT_EQ(own.GetMeshEx()->GetSimplexPosition(simplex.Get(), &simplexAt), status::kOk);
    EXPECT_EQ(vertexAt, nullptr);
    EXPECT_EQ(simplexAt, nullptr); // before: the other mesh's position
    // The counter-check: the mesh that owns the triangle still finds it, so the null above comes
    // from ownership and not from a wrapper that has no position at all.
    EXPECT_EQ(other.GetMeshEx()->GetSimplexPosition(simplex.Get(), &simplexAt), status::kOk);
    EXPECT_EQ(simplexAt, other.GetHeadPosition());
}

TEST_F(ForeignParts, AVertexWrapperOutlivesItsSection)
{
    ComPtr<ISection> triangle;
    Mesh& mesh = TriangleMesh(*m_shapes.Get(), triangle);
    ComPtr<IVertex> vertex;
    ASSERT_EQ(Query<IMeshEx>(&mesh)->GetVertex(HeadsOf(*Query<IMesh>(&mesh).Get()).vertex, vertex.Put()), status::kOk);
    // Removing takes the section out of the model and the Reset below drops the test's own
    // reference. From there on the mesh reference must not be used; only the vertex wrapper is.
    ASSERT_EQ(m_iModel2->Remove(triangle.Get()), status::kOk);
    triangle.Reset();
    // NaN equals nothing, so the comparison with 0 below can pass only if GetPoint really wrote
    // the coordinate.
    double x = kNaN;
    double y = kNaN;
    double z = kNaN;
    EXPECT_EQ(vertex->GetPoint(&x, &y, &z), status::kOk);
    // The triangle's corners are (0,0,0), (1,0,0) and (0,1,0), so the first vertex has x = 0
    // unless the list starts with the second corner.
    EXPECT_EQ(x, 0);
    // Writing has to work too, on storage that the wrapper itself keeps valid.
    EXPECT_EQ(vertex->SetPoint(1, 2, 3), status::kOk);
    // The expected count needs no change, since the triangle was added and removed again.
    ExpectBothWhole();
}

TEST_F(ForeignParts, TriangleAndEdgeWrappersOutliveTheirMesh)
{
    // Made on the heap and not in a model, so the test holds the reference itself and can end the
    // mesh's life at a chosen point.
    auto* mesh = new Mesh();
    BuildCubeThroughInterfaces(*mesh, IMeshMods::eModeCrease);
    IMeshEx* meshEx = mesh->GetMeshEx();
    // Comes before the wrapper is fetched, because the edge and neighbour queries below need the
    // topological layer.
    ASSERT_EQ(meshEx->Upgrade(), status::kOk);
    ComPtr<ISimplex> simplex;
    ASSERT_EQ(meshEx->GetSimplex(mesh->GetHeadPosition(), simplex.Put()), status::kOk);
    ComPtr<ISimplexEx_SV> topological = Query<ISimplexEx_SV>(simplex.Get());
    ASSERT_TRUE(topological);
    ComPtr<IUnknown> edgeUnknown;
    ComPtr<IUnknown> neighbour;
    // The edge and the neighbour are both taken at side 0, so the edge must lie between the
    // wrapped triangle and this neighbour. The loop at the end relies on that.
    ASSERT_EQ(topological->GetEdge(0, edgeUnknown.Put()), status::kOk);
    ASSERT_EQ(topological->GetAdjacent(0, neighbour.Put()), status::kOk);
    ComPtr<IEdge_SV> edge = Query<IEdge_SV>(edgeUnknown.Get());
    ASSERT_TRUE(edge && neighbour);
    // The expected normal has to be read while the mesh exists. It is compared without a
    // tolerance, so the wrapper must return exactly the same values.
    SMat expected;
    mesh->GetHead()->GetFaceNormal(expected);
    // Gives up the test's reference. Neither mesh nor meshEx may be touched after this; everything
    // below goes through the wrappers.
    mesh->Release();

    double x = kNaN;
    double y = kNaN;
    double z = kNaN;
    EXPECT_EQ(simplex->GetFaceNormal(&x, &y, &z), status::kOk);
    EXPECT_EQ(x, expected[0]);
    EXPECT_EQ(y, expected[1]);
    EXPECT_EQ(z, expected[2]);
    POSITION corner = nullptr;
    EXPECT_EQ(simplex->GetVertexPosition(0, &corner), status::kOk);
    EXPECT_TRUE(corner);
    VARIANT_BOOL internal = 0;
    EXPECT_EQ(topological->IsInternal(&internal), status::kOk);
    EXPECT_EQ(internal, kVariantTrue) << "a closed cube has no border";
    EXPECT_EQ(edge->IsInternal(&internal), status::kOk);
    EXPECT_EQ(internal, kVariantTrue);
    // The edge's two triangles are the wrapped one and its neighbour across side 0.
    int matches = 0;
    // The order of the two sides is not fixed. If side 0 is the wrapped triangle it adds 1 + 0 and
    // side 1 adds 0 + 1, and the reverse order gives the same sum of 2. Identity is asked through
    // IsEqual and not by comparing pointers, so it does not matter whether each call hands out a
    // new wrapper.
    for (int side = 0; side < 2; ++side) {
        ComPtr<IUnknown> beside;
        ASSERT_EQ(edge->GetAdjacent(side, beside.Put()), status::kOk);
        VARIANT_BOOL isFirst = 0;
        VARIANT_BOOL isNeighbour = 0;
        EXPECT_EQ(Query<IObject_SV>(simplex.Get())->IsEqual(beside.Get(), &isFirst), status::kOk);
        EXPECT_EQ(Query<IObject_SV>(neighbour.Get())->IsEqual(beside.Get(), &isNeighbour), status::kOk);
        matches += (isFirst == kVariantTrue) + (isNeighbour == kVariantTrue);
    }
    EXPECT_EQ(matches, 2);
}

TEST_F(ForeignParts, SettersRefuseValuesThatAreNoNumbers)
{
    ComPtr<I3DObject> frame = Query<I3DObject>(m_box.Get());
    ComPtr<IFrame2> frame2 = Query<IFrame2>(m_box.Get());
    ComPtr<ISection> triangle;
    Mesh& mesh = TriangleMesh(*m_shapes.Get(), triangle);
    ++m_sectionCount;
    ComPtr<IVertex> vertex;
    ASSERT_EQ(Query<IMeshEx>(&mesh)->GetVertex(HeadsOf(*Query<IMesh>(&mesh).Get()).vertex, vertex.Put()), status::kOk);
    ComPtr<IMeshMods> mods = Query<IMeshMods>(&mesh);
    auto* cloud = new PointArraySection;
    // Two points make the indices 0 and 1 used below valid, so SetTriple and Set can be refused
    // only for their values.
    cloud->SetPointCount(2);
    ASSERT_GE(m_model.AddSection(cloud, -1, false), 0);
    ++m_sectionCount;
    ComPtr<IMatrixData> points = Query<IMatrixData>(cloud);
    ASSERT_TRUE(frame && frame2 && vertex && mods && points);
    // Each call carries a single bad number among valid ones, placed in a different argument from
    // call to call: angle, centre and axis are tried separately for Rotate. A check of the first
    // argument alone would not pass.
    ExpectEachFails({
        {"SetOrigin NaN", [&] { return frame->SetOrigin(kNaN, 0, 0); }},
        {"SetOrigin infinite", [&] { return frame->SetOrigin(0, kInf, 0); }},
        {"Translate NaN", [&] { return frame->Translate(0, 0, kNaN); }},
        {"Rotate NaN angle", [&] { return frame->Rotate(kNaN, 0, 0, 0, 0, 0, 1); }},
        {"Rotate infinite centre", [&] { return frame->Rotate(1, kInf, 0, 0, 0, 0, 1); }},
        {"Rotate NaN axis", [&] { return frame->Rotate(1, 0, 0, 0, kNaN, 0, 1); }},
        {"local Translate infinite", [&] { return frame2->Translate(kInf, 0, 0); }},
        {"local Rotate NaN", [&] { return frame2->Rotate(kNaN, 0, 0, 1); }},
        {"vertex SetPoint NaN", [&] { return vertex->SetPoint(kNaN, 0, 0); }},
        {"vertex SetNormal infinite", [&] { return vertex->SetNormal(0, 0, kInf, 0); }},
        {"SetTriple NaN", [&] { return points->SetTriple(0, 0, kNaN, 0); }},
        {"Set infinite", [&] { return points->Set(1, 2, -kInf); }},
        {"Offset NaN", [&] { return mods->Offset(kNaN); }},
        {"Offset infinite", [&] { return mods->Offset(kInf); }},
    });
    double x = 0;
    double y = 0;
    double z = 0;
    // Reads back what the refused frame calls left. A NaN that slipped into the origin would
    // survive any later translation, because adding to NaN gives NaN again.
    ASSERT_EQ(frame->GetOrigin(&x, &y, &z), status::kOk);
    EXPECT_TRUE(std::isfinite(x) && std::isfinite(y) && std::isfinite(z));
    ExpectSavesAndLoads();
}

TEST_F(ForeignParts, NullOutputsAreRefused)
{
    ComPtr<ISection> triangle;
    Mesh& mesh = TriangleMesh(*m_shapes.Get(), triangle);
    ComPtr<IVertex> vertex;
    ASSERT_EQ(Query<IMeshEx>(&mesh)->GetVertex(HeadsOf(*Query<IMesh>(&mesh).Get()).vertex, vertex.Put()), status::kOk);
    ComPtr<IError_SV> errors = Query<IError_SV>(&m_model);
    ASSERT_TRUE(errors);
    // The objects passed for comparison are valid, the vertex even being compared with itself, so
    // the null output is the only ground for refusal.
    ExpectEachFails({
        {"IMesh IsValid", [&] { return Query<IMesh>(&mesh)->IsValid(nullptr); }},
        {"IError_SV GetCount", [&] { return errors->GetCount(nullptr); }},
        {"section IsEqual", [&] { return Query<IObject_SV>(m_box.Get())->IsEqual(m_box.Get(), nullptr); }},
        {"mesh IsEqual", [&] { return Query<IObject_SV>(&mesh)->IsEqual(m_box.Get(), nullptr); }},
        {"vertex IsEqual", [&] { return Query<IObject_SV>(vertex.Get())->IsEqual(vertex.Get(), nullptr); }},
    });
}

TEST_F(ForeignParts, ABoxOfTheLargestSizesIsRefusedAndNothingEscapes)
{
    ComPtr<ISection> out;
    // The sizes themselves are finite, so a test for NaN or infinity lets them through. Their
    // products are not: 1e300 times 1e300 would be 1e600, beyond the largest double of about
    // 1.8e308, and becomes infinite.
    EXPECT_TRUE(Refused(m_shapes->Box(1e300, 1e300, 1e300, out.Put())));
    EXPECT_FALSE(out);
    ExpectBothWhole();
}

TEST_F(ForeignParts, TheLargestResolutionKeepsARevolutionBounded)
{
    ComPtr<ISection> torus;
    ASSERT_EQ(m_shapes->Torus(2, 0.5, torus.Put()), status::kOk);
    ++m_sectionCount;
    ComPtr<ISectionStd> section = Query<ISectionStd>(torus.Get());
    ASSERT_TRUE(section);
    // The status is not checked, so the setter may refuse or limit the value. It is the mesh built
    // by InitEx afterwards that must stay small.
    section->SetGeomResolution(INT_MAX);
    Section* revolution = SectionBehind<Section>(torus.Get());
    revolution->InitEx();
    Mesh* mesh = revolution->GetMesh();
    ASSERT_TRUE(mesh);
    // The limit comes from the constant alone and does not grow with the resolution. Without such
    // a cap, a grid of INT_MAX steps in even one direction would exhaust memory or overflow the
    // int arithmetic on its size.
    EXPECT_LE(mesh->GetCount(), 2 * 2 * StackSOR::kMaxBandQuads);
    ExpectSavesAndLoads();
}

} // namespace
} // namespace svgeom::test

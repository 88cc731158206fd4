// A host that keeps the wrappers of mesh elements after the elements went: a triangle removed from
// its mesh, the segments of a dropped topological layer, the patches of a lofted section that was
// rebuilt or freed. Each wrapper answers a failure from then on and reads no freed memory; a vertex
// wrapper keeps its vertex.

#include "hostile_host.h"
#include "mesh/mesh_fixture.h"
#include "svgeom/mesh/interfaces/mesh_interfaces.h"
#include "svgeom/mesh/interfaces/mesh_topol_interface.h"
#include "svgeom/mesh/mesh.h"
#include "svgeom/meshelem/element_interfaces.h"
#include "svgeom/meshelem/segment/edge_interface.h"
#include "svgeom/meshelem/simplex/simplex.h"
#include "svgeom/meshelem/simplex/simplex_ex_interface.h"
#include "svgeom/meshelem/simplex/simplex_interface.h"
#include "svgeom/sections/section.h"

#include <vector>

namespace svgeom::test {
namespace {

/// Every call of a triangle wrapper that needs its triangle, by name.
std::vector<HostileCall> TriangleCalls(ISimplex& simplex, IUnknown& other)
{
    auto* s = &simplex;
    auto* o = &other;
    return {
        {"GetFaceNormal",
         [s] {
             double x = 0;
             return s->GetFaceNormal(&x, &x, &x);
         }},
        {"GetNormal",
         [s] {
             double x = 0;
             return s->GetNormal(0, &x, &x, &x);
         }},
        {"GetVertexPosition",
         [s] {
             POSITION p = nullptr;
             return s->GetVertexPosition(0, &p);
         }},
        {"GetNormalIndex",
         [s] {
             int n = 0;
             return s->GetNormalIndex(0, &n);
         }},
        {"SetNormalIndex", [s] { return s->SetNormalIndex(0, 0); }},
        {"IsEqual",
         [s, o] {
             VARIANT_BOOL same = 0;
             return Query<IObject_SV>(s)->IsEqual(o, &same);
         }},
        {"another's IsEqual to it",
         [s, o] {
             VARIANT_BOOL same = 0;
             return Query<IObject_SV>(o)->IsEqual(s, &same);
         }},
        {"GetHandle",
         [s] {
             DWORD_PTR handle = 0;
             return Query<IObject_SV>(s)->GetHandle(&handle);
         }},
        {"Copy", [s, o] { return Query<IObject_SV>(s)->Copy(o); }},
    };
}

/// A triangle wrapper's status of its face normal.
HRESULT FaceNormalOf(ISimplex& simplex)
{
    double x = 0;
    return simplex.GetFaceNormal(&x, &x, &x);
}

/// A cube mesh of its own with its topological layer, the wrappers of its first and last triangles,
/// an edge of the last one and that edge's end vertex.
class DroppedElements : public HostileHost
{
protected:
    DroppedElements()
    {
        BuildCubeThroughInterfaces(*m_mesh, IMeshMods::eModeCrease);
        IMeshEx* meshEx = m_mesh->GetMeshEx();
        EXPECT_EQ(meshEx->Upgrade(), status::kOk);
        EXPECT_EQ(meshEx->GetSimplex(m_mesh->GetHeadPosition(), m_first.Put()), status::kOk);
        EXPECT_EQ(meshEx->GetSimplex(m_mesh->GetTailPosition(), m_last.Put()), status::kOk);
        ComPtr<IUnknown> edge;
        EXPECT_EQ(Query<ISimplexEx_SV>(m_last.Get())->GetEdge(0, edge.Put()), status::kOk);
        m_edge = Query<IEdge_SV>(edge.Get());
        ComPtr<IUnknown> end;
        EXPECT_EQ(m_edge->GetEndVertex(0, end.Put()), status::kOk);
        m_end = Query<IVertex>(end.Get());
        EXPECT_EQ(m_end->GetPoint(&m_endPoint[0], &m_endPoint[1], &m_endPoint[2]), status::kOk);
    }
    ~DroppedElements() override { m_mesh->Release(); }

    Mesh* m_mesh = new Mesh();
    ComPtr<ISimplex> m_first;
    ComPtr<ISimplex> m_last;
    ComPtr<IEdge_SV> m_edge;
    ComPtr<IVertex> m_end;
    double m_endPoint[3] = {};
};

TEST_F(DroppedElements, ARemovedTriangleFailsAndTheOthersStay)
{
    ASSERT_EQ(m_mesh->GetMeshTopol()->RemoveSimplex(m_mesh->GetHeadPosition()), status::kOk);
    for (const HostileCall& c : TriangleCalls(*m_first.Get(), *m_last.Get())) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.call(), status::kUnexpected);
    }
    EXPECT_EQ(Query<ISimplexEx_SV>(m_first.Get())->GetEdge(0, ComPtr<IUnknown>().Put()), status::kUnexpected);
    EXPECT_EQ(FaceNormalOf(*m_last.Get()), status::kOk);
    VARIANT_BOOL internal = 0;
    EXPECT_EQ(m_edge->IsInternal(&internal), status::kOk);
}

TEST_F(DroppedElements, AnEdgeOfADroppedLayerFailsAndItsVertexStays)
{
    ASSERT_EQ(m_mesh->GetMeshEx()->Downgrade(), status::kOk);
    VARIANT_BOOL internal = 0;
    DWORD_PTR handle = 0;
    VARIANT_BOOL same = 0;
    ComPtr<IUnknown> out;
    const std::vector<HostileCall> calls = {
        {"IsInternal", [&] { return m_edge->IsInternal(&internal); }},
        {"GetAdjacent", [&] { return m_edge->GetAdjacent(0, out.Put()); }},
        {"GetEndVertex", [&] { return m_edge->GetEndVertex(1, out.Put()); }},
        {"GetHandle", [&] { return Query<IObject_SV>(m_edge.Get())->GetHandle(&handle); }},
        {"IsEqual", [&] { return Query<IObject_SV>(m_edge.Get())->IsEqual(m_edge.Get(), &same); }},
    };
    for (const HostileCall& c : calls) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.call(), status::kUnexpected);
    }
    EXPECT_FALSE(out);
    // The end vertex is the mesh's still, held by its wrapper.
    double point[3] = {};
    EXPECT_EQ(m_end->GetPoint(&point[0], &point[1], &point[2]), status::kOk);
    EXPECT_EQ(point[0], m_endPoint[0]);
    EXPECT_EQ(point[2], m_endPoint[2]);
    EXPECT_EQ(FaceNormalOf(*m_last.Get()), status::kOk);
}

/// A wrapper of the first patch triangle and of the first patch vertex of the model's lofted box.
struct LoftWrappers
{
    ComPtr<ISimplex> simplex;
    ComPtr<IVertex> vertex;
};

LoftWrappers WrapFirstPatchElements(ISection& box)
{
    LoftWrappers wrappers;
    ComPtr<IMesh> mesh = Query<IMesh>(&box);
    ComPtr<IMeshEx> meshEx = Query<IMeshEx>(&box);
    ComPtr<IIterator> simplexes;
    ComPtr<IIterator> vertices;
    POSITION simplex = nullptr;
    POSITION vertex = nullptr;
    EXPECT_EQ(mesh->GetSimplexIterator(simplexes.Put()), status::kOk);
    EXPECT_EQ(mesh->GetVertexIterator(vertices.Put()), status::kOk);
    EXPECT_EQ(simplexes->GetHeadPosition(&simplex), status::kOk);
    EXPECT_EQ(vertices->GetHeadPosition(&vertex), status::kOk);
    EXPECT_EQ(meshEx->GetSimplex(simplex, wrappers.simplex.Put()), status::kOk);
    EXPECT_EQ(meshEx->GetVertex(vertex, wrappers.vertex.Put()), status::kOk);
    return wrappers;
}

TEST_F(HostileHost, LoftedPatchWrappersFailOnceTheSectionIsRebuiltOrFreed)
{
    LoftWrappers before = WrapFirstPatchElements(*m_box.Get());
    ASSERT_TRUE(before.simplex && before.vertex);
    ASSERT_EQ(FaceNormalOf(*before.simplex.Get()), status::kOk);
    double point[3] = {};
    ASSERT_EQ(before.vertex->GetPoint(&point[0], &point[1], &point[2]), status::kOk);

    // A new resolution remeshes the patches: the old triangles go, the vertex wrapper keeps its vertex.
    ComPtr<ISectionStd> std = Query<ISectionStd>(m_box.Get());
    LONG resolution = 0;
    ASSERT_EQ(std->GetGeomResolution(&resolution), status::kOk);
    ASSERT_EQ(std->SetGeomResolution(2 * resolution), status::kOk);
    ASSERT_TRUE(SectionBehind<Section>(m_box.Get())->GetMesh());
    EXPECT_EQ(FaceNormalOf(*before.simplex.Get()), status::kUnexpected);
    double again[3] = {};
    EXPECT_EQ(before.vertex->GetPoint(&again[0], &again[1], &again[2]), status::kOk);
    EXPECT_EQ(again[0], point[0]);

    // The model lets go of the section: its patches go with it.
    LoftWrappers after = WrapFirstPatchElements(*m_box.Get());
    ASSERT_EQ(FaceNormalOf(*after.simplex.Get()), status::kOk);
    std.Reset();
    ASSERT_EQ(m_iModel2->Remove(m_box.Get()), status::kOk);
    m_box.Reset();
    for (const HostileCall& c : TriangleCalls(*after.simplex.Get(), *before.simplex.Get())) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.call(), status::kUnexpected);
    }
    EXPECT_EQ(after.vertex->SetPoint(1, 2, 3), status::kOk) << "the wrapper holds its vertex";
    --m_sectionCount;
    ExpectSavesAndLoads();
}

} // namespace
} // namespace svgeom::test

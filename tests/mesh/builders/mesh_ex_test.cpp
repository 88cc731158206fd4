/*
 * Exercises MeshEx, a layer that adds shared edges, fans around a corner and an ordered edge list
 * to a working mesh. The CubeLayer tests take a cube's twelve triangles into such a layer; the
 * others insert bare edges or attach a recording subclass to a mesh to see which hooks it calls.
 * Edge order rests on a key measured from a plane, with the largest key first. A layer built with
 * true brings its own mesh, which the test has to delete.
 */
#include "mesh/mesh_fixture.h"

#include "svgeom/foundation/math/mframe.h"
#include "svgeom/foundation/math/plane.h"
#include "svgeom/mesh/builders/mesh_ex.h"
#include "svgeom/meshelem/segment/vertex_segment.h"
#include "svgeom/meshelem/simplex/simplex.h"
#include "svgeom/meshelem/simplex/simplex_ex.h"
#include "svgeom/meshelem/simplex/simplex_list.h"
#include "svgeom/meshelem/simplex/triangle_ex.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

namespace svgeom {
namespace {

/// The cube's triangles taken into a layer over a mesh of its own.
class CubeLayer : public ::testing::Test
{
protected:
    CubeLayer()
    {
        m_corners = test::AddCube(m_source);
        for (POSITION pos = m_source.GetHeadPosition(); pos;) {
            m_layer.AddUpdate(m_source.GetNext(pos));
        }
    }
    // The working mesh shares its triangles and vertices with m_source, so its lists are emptied
    // before it is deleted. The edges belong to the layer and go first; GetNext moves pos on
    // before each delete. Last, every source triangle gives up its topological layer, and m_source
    // then disposes of the triangles themselves.
    ~CubeLayer() override
    {
        Mesh* work = m_layer.GetMesh();
        for (POSITION pos = work->m_listSegm.GetHeadPosition(); pos;) {
            delete work->m_listSegm.GetNext(pos);
        }
        work->EmptyLists(Mesh::kListAll);
        delete work;
        for (POSITION pos = m_source.GetHeadPosition(); pos;) {
            delete m_source.GetNext(pos)->DetachEx();
        }
    }
    /// The layer of the triangle that has the cube's corner 0 at its own corner 0.
    TriangleEx* FirstAtCorner0() const { return static_cast<TriangleEx*>(m_layer.GetMesh()->GetHead()->GetEx()); }

    Mesh m_source;
    std::array<Vertex*, 8> m_corners{};
    MeshEx m_layer{true};
};

TEST_F(CubeLayer, TakesEveryTriangleWithEighteenSharedEdges)
{
    Mesh* work = m_layer.GetMesh();
    EXPECT_EQ(work->GetCount(), 12);
    // Twelve triangles have 36 sides, and on a closed surface two triangles share each edge: 36 /
    // 2 = 18. For the same reason every edge below is internal.
    EXPECT_EQ(work->m_listSegm.GetCount(), 18);
    EXPECT_EQ(work->m_listVtx.GetCount(), 8);
    EXPECT_TRUE(m_layer.IsValidEx());
    for (POSITION pos = work->m_listSegm.GetHeadPosition(); pos;) {
        EXPECT_TRUE(work->m_listSegm.GetNext(pos)->GetEx()->IsInternal());
    }
    // Found in either direction.
    VertexSegment* edge = m_layer.AddSegmentEx(m_corners[3], m_corners[0], true);
    EXPECT_EQ(edge, m_layer.AddSegmentEx(m_corners[0], m_corners[3], true));
    EXPECT_EQ(work->m_listSegm.GetCount(), 18);
}

TEST_F(CubeLayer, ListsAClosedFanOnce)
{
    SimplexList fan;
    // Three faces meet at the corner and each gives two triangles, hence six. The walk around a
    // closed fan comes back to its start, and listing that twice would make the two counts below
    // differ.
    m_layer.ListStar(FirstAtCorner0(), 0, true, fan);
    std::set<const Simplex*> distinct;
    for (POSITION pos = fan.GetHeadPosition(); pos;) {
        const Simplex* s = fan.GetNext(pos);
        distinct.insert(s);
        EXPECT_TRUE(s->FindVertex(m_corners[0], eInitStatusFull) >= 0);
    }
    EXPECT_EQ(fan.GetCount(), 6);
    EXPECT_EQ(distinct.size(), 6U);
}

TEST_F(CubeLayer, RemovingAFanLeavesItsStart)
{
    Mesh* work = m_layer.GetMesh();
    TriangleEx* start = FirstAtCorner0();
    POSITION cur = work->GetHeadPosition();
    work->GetNext(cur);
    const POSITION second = cur;
    // cur stands on the second node and is moved on if that triangle goes. Five of the fan's six
    // triangles are removed, since the start stays.
    m_layer.RemoveStar(start, 0, cur, true);
    EXPECT_EQ(work->GetCount(), 12 - 5);
    EXPECT_EQ(work->GetHead(), start->GetSimplex());
    EXPECT_NE(cur, second); // the cursor moved off a node that went
    for (POSITION pos = work->GetHeadPosition(); pos;) {
        const Simplex* s = work->GetNext(pos);
        EXPECT_TRUE(s == start->GetSimplex() || s->FindVertex(m_corners[0], eInitStatusFull) < 0);
    }
    m_layer.RemoveAtEx(nullptr);
    EXPECT_EQ(work->GetCount(), 7);
}

TEST_F(CubeLayer, SortsEdgesFromTheFarthestInFront)
{
    Mesh* work = m_layer.GetMesh();
    // Top corners at z = 1 have key 0.5 and bottom ones at z = 0 have -0.5. An edge takes the key
    // of its higher end, so 13 edges share 0.5 and the five in the bottom face have -0.5.
    const Plane pl(SMat(0, 0, 0.5), SMat(0, 0, 1));
    m_layer.SortSegmentsByDistance(pl);
    std::vector<float> keys;
    for (POSITION pos = work->m_listSegm.GetHeadPosition(); pos;) {
        keys.push_back(m_layer.GetKey(work->m_listSegm.GetNext(pos)->GetEx()));
    }
    ASSERT_EQ(keys.size(), 18U);
    // Edges touching the top lead (key 0.5); the bottom face's five edges trail (key −0.5).
    EXPECT_TRUE(std::is_sorted(keys.begin(), keys.end(), [](float a, float b) { return a > b; }));
    EXPECT_FLOAT_EQ(keys.front(), 0.5F);
    EXPECT_FLOAT_EQ(keys.back(), -0.5F);
}

TEST_F(CubeLayer, InsertingIntoASortedListKeepsTheOrderOfASearchFromTheHead)
{
    Mesh* work = m_layer.GetMesh();
    const Plane pl(SMat(0, 0, 0.25), SMat(0, 0, 1));
    m_layer.SortSegmentsByDistance(pl);
    // The order that a search from the head for the first smaller key gives.
    std::vector<std::pair<float, const VertexSegment*>> expected;
    for (POSITION pos = work->m_listSegm.GetHeadPosition(); pos;) {
        const VertexSegment* seg = work->m_listSegm.GetNext(pos)->GetEx();
        expected.emplace_back(m_layer.GetKey(seg), seg);
    }
    std::vector<VertexSegment*> added;
    // With the plane at 0.25 the list starts as 13 keys of 0.75 and five of -0.25. It ends as 2.0,
    // sixteen times 0.75, 0.25, 0.1, 0.0, five times -0.25, -0.5, -3.0.
    for (const double key : {0.75, 0.75, -0.5, 0.0, 2.0, -3.0, 0.25, 0.75, 0.1}) {
        added.push_back(new VertexSegment(m_corners[0], m_corners[7]));
        const VertexSegment* seg = added.back();
        m_layer.Insert(added.back(), key);
        // Keys are compared as floats, so the double is narrowed before the search. A negative key
        // skips the search and goes to the end.
        const float k = static_cast<float>(key);
        auto at = expected.end();
        if (k >= 0.0F) {
            at = std::find_if(expected.begin(), expected.end(), [k](const auto& e) { return e.first < k; });
        }
        expected.insert(at, {k, seg});
    }
    std::vector<const VertexSegment*> order;
    for (POSITION pos = work->m_listSegm.GetHeadPosition(); pos;) {
        order.push_back(work->m_listSegm.GetNext(pos)->GetEx());
    }
    ASSERT_EQ(order.size(), expected.size());
    for (std::size_t i = 0; i < order.size(); ++i) {
        EXPECT_EQ(order[i], expected[i].second) << i;
    }
    // Each added edge leaves the list before it is deleted; otherwise the fixture's destructor
    // would delete it a second time.
    for (VertexSegment* seg : added) {
        work->m_listSegm.RemoveAt(seg->GetListPosn());
        delete seg->GetBase(); // with its layer
    }
}

TEST(MeshEx, InsertPutsNegativeKeysLastAndEqualKeysInArrivalOrder)
{
    MeshEx layer(true);
    Mesh* work = layer.GetMesh();
    std::vector<Vertex*> vertices;
    std::vector<VertexSegment*> segs;
    for (int i = 0; i < 5; ++i) {
        vertices.push_back(work->CreateTempVertex());
        vertices.push_back(work->CreateTempVertex());
        segs.push_back(new VertexSegment(vertices[2 * i], vertices[2 * i + 1]));
    }
    const double keys[] = {1.0, -2.0, 3.0, 1.0, -1.0};
    for (int i = 0; i < 5; ++i) {
        layer.Insert(segs[static_cast<std::size_t>(i)], keys[i]);
    }
    // Keys in this order are 3, 1, 1, -2, -1. The last two are not sorted: -2 arrived before -1,
    // and negative keys are simply appended.
    const std::vector<VertexSegment*> expected = {segs[2], segs[0], segs[3], segs[1], segs[4]};
    std::vector<VertexSegment*> order;
    for (POSITION pos = work->m_listSegm.GetHeadPosition(); pos;) {
        order.push_back(work->m_listSegm.GetNext(pos)->GetEx());
    }
    EXPECT_EQ(order, expected);
    for (VertexSegment* s : segs) {
        delete s->GetBase();
    }
    work->m_listSegm.RemoveAll();
    for (Vertex* v : vertices) {
        v->Release();
    }
    delete work;
}

/// A layer of another module, as far as the mesh's hooks reach it.
class RecordingLayer : public MeshEx
{
public:
    explicit RecordingLayer(Mesh* m, int* destroyed) : MeshEx(m), m_pDestroyed(destroyed) {}
    ~RecordingLayer() override { ++*m_pDestroyed; }
    Simplex* AddSimplexVirt(Vertex* a, Vertex* b, Vertex* c, unsigned long data) override
    {
        ++m_nOffered;
        m_lastData = data;
        // Null declines the offer. The triangle is made through the mesh's four-argument
        // AddTriangle, which does not offer it to the layer again: the test counts one offer.
        return m_bMake ? GetMesh()->AddTriangle(a, b, c, nullptr) : nullptr;
    }
    void RemoveSimplex3(SimplexEx*, bool) override { ++m_nRemoved; }
    void SetExModified(bool on) override { m_bExModified = on; }
    void OnModified(MMC*) override { ++m_nModified; }

    int* m_pDestroyed;
    bool m_bMake = false;
    int m_nOffered = 0;
    unsigned long m_lastData = 0;
    int m_nRemoved = 0;
    bool m_bExModified = false;
    int m_nModified = 0;
};

TEST(MeshEx, TheMeshCallsItsLayersHooks)
{
    // Declared outside the block because the layer's destructor writes to it when the mesh goes.
    int destroyed = 0;
    {
        Mesh mesh;
        auto* layer = new RecordingLayer(&mesh, &destroyed);
        mesh.AttachExLayer(layer, true);
        std::array<Vertex*, 3> v{};
        for (Vertex*& p : v) {
            p = mesh.CreateTempVertex();
        }
        v[1]->SetPoint(SMat(1, 0, 0));
        v[2]->SetPoint(SMat(0, 1, 0));
        // An empty mesh counts as populated: the layer is offered the triangle and may make it.
        layer->m_bMake = true;
        Simplex* s = mesh.AddTriangle(v[0], v[1], v[2]);
        EXPECT_EQ(layer->m_nOffered, 1);
        EXPECT_EQ(layer->m_lastData, MeshEx::kNoSimplexData);
        ASSERT_EQ(mesh.GetCount(), 1);
        EXPECT_EQ(mesh.GetHead(), s);

        mesh.NotifyEdit(eAspectMesh);
        EXPECT_EQ(layer->m_nModified, 1);
        MFrame f;
        f.SetOrigin(SMat(1, 2, 3));
        mesh.ToGlobal(f);
        EXPECT_TRUE(layer->m_bExModified);

        // A triangle with a topological layer: the layer hears of its removal, the mesh removes it.
        auto* x = new SimplexEx(s, false);
        // The triangle's layer is told its list node, which is the head because s is the only
        // triangle.
        SimplexEx::SetPosition(s, mesh.GetHeadPosition());
        mesh.RemoveSimplexAt(mesh.GetHeadPosition(), true);
        static_cast<void>(x);
        EXPECT_EQ(layer->m_nRemoved, 1);
        EXPECT_TRUE(mesh.IsEmpty());
        // Removing the last triangle does not end the mesh's own layer; that happens when the
        // block closes.
        EXPECT_EQ(destroyed, 0);
    }
    EXPECT_EQ(destroyed, 1); // an owned layer goes with its mesh
}

} // namespace
} // namespace svgeom

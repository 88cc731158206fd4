/*
 * Converts textures between a compact form, Mesh2Df with its point buffer and index triples, and a
 * free form, Mesh2DfEx with linked triangles over shared C2DPoint objects, and edits the free one.
 * UpdateFreeState goes from compact to free, UpdateCompactState goes back. A map from mesh
 * simplexes to positions in the triangle list lets the texture follow when a mesh edge is divided.
 * Sharing is checked by pointer: triangles that meet must hold the same point object.
 */
#include "svgeom/foundation/geo2d/mesh2df.h"
#include "svgeom/foundation/geo2d/range_r12d.h"
#include "svgeom/mesh/flat/mesh2df_ex.h"
#include "svgeom/mesh/mesh.h"
#include "svgeom/meshelem/segment/vertex_segment.h"
#include "svgeom/meshelem/segment/vertex_segment_base.h"
#include "svgeom/meshelem/simplex/simplex.h"
#include "svgeom/meshelem/vertex/vertex.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace svgeom {
namespace {

/// A compact texture mesh of the given points and triples.
Mesh2Df MakeCompact(std::initializer_list<C2DPoint> points, std::initializer_list<std::array<DWORD, 3>> triples)
{
    Mesh2Df compact;
    compact.CreateVertexBuffer(points.size());
    std::size_t i = 0;
    for (const C2DPoint& p : points) {
        compact.SetVertex(i++, p);
    }
    compact.CreateSimplexBufferAuto(triples.size());
    std::size_t row = 0;
    for (const auto& t : triples) {
        // Indices are passed on unchecked, which the damaged-mesh case below relies on.
        compact.SetSimplex(row++, t[0], t[1], t[2]);
    }
    return compact;
}

/// A free state that destroys what it holds.
struct FreeTexture : Mesh2DfEx
{
    using Mesh2DfEx::Mesh2DfEx;
    // The tests hand over points and triangles made with new and leave their deletion to this
    // call.
    ~FreeTexture() override { ClearAll(); }
};

TEST(Mesh2DfEx, FreeStateFromTheCompactMesh)
{
    Mesh2Df compact = MakeCompact({{0, 0}, {1, 0}, {1, 1}, {0, 1}}, {{0, 1, 2}, {0, 2, 3}});
    FreeTexture free(&compact);
    free.UpdateFreeState();
    ASSERT_EQ(free.GetCount(), 2);
    ASSERT_EQ(free.m_listTexels.GetCount(), 4);
    const Triangle2D* second = free.GetTail();
    // Both rows name index 0, so both triangles must hold the same point object, not two equal
    // ones.
    EXPECT_EQ(second->GetCorner(0), free.GetHead()->GetCorner(0));
    EXPECT_EQ(second->GetCorner(2)->X(), 0.0);
    EXPECT_EQ(second->GetCorner(2)->Y(), 1.0);
}

TEST(Mesh2DfEx, TooFewOrDamagedCompactMeshesGiveAnEmptyFreeState)
{
    struct Case
    {
        Mesh2Df compact;
        const char* what;
    };
    // The first mesh has valid indices but fewer than three points. In the second, one good row
    // comes before the bad one, and still nothing at all may be left in the free state.
    Case cases[] = {
        {MakeCompact({{0, 0}, {1, 0}}, {{0, 1, 1}}), "two points"},
        {MakeCompact({{0, 0}, {1, 0}, {1, 1}}, {{0, 1, 2}, {0, 2, 70000}}), "an index past the points"},
    };
    for (Case& c : cases) {
        SCOPED_TRACE(c.what);
        FreeTexture free(&c.compact);
        free.UpdateFreeState();
        EXPECT_TRUE(free.IsEmpty());
        EXPECT_TRUE(free.m_listTexels.IsEmpty());
    }
}

TEST(Mesh2DfEx, CompactStateListsEachCornerOnceAndKeepsDataWords)
{
    Mesh2Df compact;
    FreeTexture free(&compact);
    compact.SetFreeForm(&free);
    auto* p0 = new C2DPoint(0, 0);
    auto* p1 = new C2DPoint(1, 0);
    auto* p2 = new C2DPoint(1, 1);
    auto* p3 = new C2DPoint(0, 1);
    for (C2DPoint* p : {p0, p1, p2, p3}) {
        // The data word belongs to the points' users, such as a merge that keeps a vertex address
        // there, so writing the compact form has to leave the marker unchanged.
        p->SetData(0xABCD);
    }
    // The triangles are added without listing their points as texels, so the corners have to be
    // collected from the triangles.
    free.AddTail(new Triangle2D(p0, p1, p2));
    free.AddTail(new Triangle2D(p2, p3, p0));
    free.UpdateCompactState(false);

    ASSERT_EQ(compact.GetVertexCount(), 4u);
    ASSERT_EQ(compact.GetSimplexCount(), 2u);
    DWORD first[3], second[3];
    ASSERT_TRUE(compact.GetSimplexIndecies(0, first));
    ASSERT_TRUE(compact.GetSimplexIndecies(1, second));
    // Compared with each other rather than with fixed numbers, so no order of the written points
    // is assumed: p2 and p0 are shared, and second[1] is p3 at (0, 1).
    EXPECT_EQ(second[0], first[2]);
    EXPECT_EQ(second[2], first[0]);
    float u = -1, v = -1;
    ASSERT_TRUE(compact.GetVertex(second[1], u, v));
    EXPECT_EQ(u, 0.0f);
    EXPECT_EQ(v, 1.0f);
    for (C2DPoint* p : {p0, p1, p2, p3}) {
        EXPECT_EQ(p->GetData(), 0xABCDu);
    }

    // With true the free state is given up after writing: it is emptied and detached from the
    // compact mesh, which keeps its rows.
    free.UpdateCompactState(true);
    EXPECT_TRUE(free.IsEmpty());
    EXPECT_EQ(compact.GetFreeForm(), nullptr);
    EXPECT_EQ(compact.GetSimplexCount(), 2u);
}

TEST(Mesh2DfEx, ACornerMissingFromTheTexelListIsWrittenToo)
{
    Mesh2Df compact;
    FreeTexture free(&compact);
    for (C2DPoint* p : {new C2DPoint(0, 0), new C2DPoint(1, 0), new C2DPoint(1, 1)}) {
        free.m_listTexels.AddTail(p);
    }
    auto* stray = new C2DPoint(0.5, 2);
    free.AddTail(new Triangle2D(free.m_listTexels.GetHead(), stray, free.m_listTexels.GetTail()));
    free.UpdateCompactState(false);
    ASSERT_EQ(compact.GetVertexCount(), 4u);
    // The three listed texels take indices 0 to 2; the stray corner is appended to the list and
    // gets 3.
    EXPECT_EQ(compact.GetVertexIndex(0, 1), 3u);
    EXPECT_EQ(free.m_listTexels.GetTail(), stray);
}

TEST(Mesh2DfEx, MergeSharesAndMapToUniQuadClamps)
{
    Mesh2Df compact = MakeCompact({{2, 2}, {4, 2}, {6, 3}}, {{0, 1, 2}});
    FreeTexture free(&compact);
    free.UpdateFreeState();
    Mesh2DfEx other;
    // A stand-alone entry in the map shows that merging clears it.
    other.m_mapSimplex[&other] = nullptr;
    other.Merge(&free);
    other.Merge(nullptr);
    // Merge copies pointers, not objects, so both meshes now list the same triangles and points.
    EXPECT_EQ(other.GetHead(), free.GetHead());
    EXPECT_EQ(other.m_listTexels.GetCount(), 3);
    EXPECT_TRUE(other.m_mapSimplex.empty());
    // Lets go of the shared objects, which free destroys at the end.
    other.RemoveAll();

    free.MapToUniQuad(RangeR12D(2, 2, 4, 4));
    const C2DPoint* outside = free.m_listTexels.GetTail();
    // The range runs from (2, 2) to (4, 4), so (6, 3) maps to (2, 0.5), and x is then clamped to
    // 1.
    EXPECT_DOUBLE_EQ(outside->X(), 1.0);
    EXPECT_DOUBLE_EQ(outside->Y(), 0.5);
    EXPECT_DOUBLE_EQ(free.m_listTexels.GetHead()->X(), 0.0);
}

/// Two simplexes beside the edge p→q, with texture triangles mapped to them.
struct DividedEdge
{
    DividedEdge()
    {
        segment = new VertexSegment(&p, &q);
        // The base is held by a unique_ptr, while segment remains a plain pointer.
        edge.reset(segment->GetBase());
        segment->SetSides(&left, &right);
        // The texture edge from (0, 0) to (1, 0) stands for p→q of length 4, so a point at x on
        // the edge has the texture coordinate x / 4.
        auto* tp = new C2DPoint(0, 0);
        auto* tq = new C2DPoint(1, 0);
        auto* ta = new C2DPoint(0, 1);
        auto* tb = new C2DPoint(0, -1);
        for (C2DPoint* t : {tp, tq, ta, tb}) {
            free.m_listTexels.AddTail(t);
        }
        // AddTail returns the list position, which is what the map stores for each simplex.
        free.m_mapSimplex[&left] = free.AddTail(new Triangle2D(tp, tq, ta));
        free.m_mapSimplex[&right] = free.AddTail(new Triangle2D(tq, tp, tb));
    }
    // The vertices come before the simplexes, which keep pointers to them.
    Vertex p{0, 0, 0}, q{4, 0, 0}, a{0, 4, 0}, b{0, -4, 0};
    Simplex left{&p, &q, &a};
    Simplex right{&q, &p, &b};
    VertexSegment* segment;
    std::unique_ptr<VertexSegmentBase> edge;
    FreeTexture free;
};

TEST(Mesh2DfEx, DivideSplitsBothTextureTrianglesAtOneSharedPoint)
{
    DividedEdge f;
    f.free.Divide(f.segment, SMat(1, 0, 0));
    // Each of the two triangles becomes two, but only one point is added for both sides.
    ASSERT_EQ(f.free.GetCount(), 4);
    ASSERT_EQ(f.free.m_listTexels.GetCount(), 5);
    C2DPoint* made = f.free.m_listTexels.GetTail();
    // x = 1 on an edge of length 4 is a quarter of the way.
    EXPECT_DOUBLE_EQ(made->X(), 0.25);
    EXPECT_DOUBLE_EQ(made->Y(), 0.0);
    // Both mapped triangles keep the half at p: the new point replaces tq, which is corner 1 on
    // the left but corner 0 on the right, where the edge runs from q to p.
    EXPECT_EQ(f.free.GetMappedTriangle(&f.left)->GetCorner(1), made);
    EXPECT_EQ(f.free.GetMappedTriangle(&f.right)->GetCorner(0), made);
}

TEST(Mesh2DfEx, DivideSkipsShortSegmentsAndListsThePointOfOneSide)
{
    DividedEdge f;
    // The segment holds a pointer to q, so moving q shortens it to 5e-10, below the length at
    // which Divide does anything.
    f.q.Set(5e-10, 0, 0);
    f.free.Divide(f.segment, SMat(2e-10, 0, 0));
    EXPECT_EQ(f.free.GetCount(), 2);

    // Only the first side has a texture triangle: its point is listed all the same.
    f.q.Set(4, 0, 0);
    f.free.m_mapSimplex.erase(&f.right);
    f.free.Divide(f.segment, SMat(2, 0, 0));
    EXPECT_EQ(f.free.GetCount(), 3);
    ASSERT_EQ(f.free.m_listTexels.GetCount(), 5);
    EXPECT_DOUBLE_EQ(f.free.m_listTexels.GetTail()->X(), 0.5);
    Simplex stranger(&f.a, &f.b, &f.p);
    // A simplex that is not in the map has no texture triangle to divide, and the answer is null.
    EXPECT_EQ(f.free.DivideSimplex(f.segment, &stranger, 0.5, true, nullptr), nullptr);
}

TEST(Mesh2DfEx, TheSimplexMapAlignsTheTails)
{
    Vertex p{0, 0, 0}, q{1, 0, 0}, r{0, 1, 0};
    std::vector<std::unique_ptr<Simplex>> simplexes;
    Mesh mesh;
    for (int i = 0; i < 5; ++i) {
        // All five simplexes have the same corners; the map tells them apart by address alone.
        simplexes.push_back(std::make_unique<Simplex>(&p, &q, &r));
        mesh.AddTail(simplexes.back().get());
    }
    Mesh2Df compact = MakeCompact({{0, 0}, {1, 0}, {1, 1}}, {{0, 1, 2}, {0, 2, 1}, {1, 2, 0}});
    FreeTexture free(&compact);
    free.UpdateFreeState(&mesh);
    ASSERT_EQ(free.m_mapSimplex.size(), 3u);
    // Five simplexes against three texture triangles: the last of each are paired, so simplexes 0
    // and 1 stay without one and simplex 2 gets the head.
    EXPECT_EQ(free.GetMappedPosition(simplexes[1].get()), nullptr);
    EXPECT_EQ(free.GetMappedPosition(simplexes[2].get()), free.GetHeadPosition());
    EXPECT_EQ(free.GetMappedTriangle(simplexes[4].get()), free.GetTail());
    EXPECT_FALSE(free.IsValid(&mesh));

    // A full map is left as it is; a partial one is rebuilt for the last n simplexes.
    free.UpdateSimplexMap(&mesh, 0);
    EXPECT_EQ(free.m_mapSimplex.size(), 3u);
    free.m_mapSimplex.clear();
    free.UpdateSimplexMap(&mesh, 1);
    ASSERT_EQ(free.m_mapSimplex.size(), 1u);
    EXPECT_EQ(free.GetMappedTriangle(simplexes[4].get()), free.GetTail());

    mesh.RemoveHead();
    mesh.RemoveHead();
    // With two simplexes gone the counts agree at three, and the single entry left in the map is
    // extended to all of them.
    free.UpdateSimplexMap(&mesh, 0);
    EXPECT_TRUE(free.IsValid(&mesh));
    // The simplexes belong to the unique_ptrs, so the mesh must let go of them without deleting.
    mesh.RemoveAll(false, false);
}

} // namespace
} // namespace svgeom

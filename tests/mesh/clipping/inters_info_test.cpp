/*
 * Checks the records that describe where an edge of one mesh meets a triangle of another: their
 * initial state, copying, snapping to vertices and edge ends, and removal by parameter. A record
 * keeps its edge points in its own storage and reaches them through small views, so changes made
 * through a view show up in the stored point. The last test produces a record by running a strip
 * of edges against a triangle.
 */
#include "mesh/mesh_fixture.h"

#include "svgeom/mesh/builders/mesh_ex.h"
#include "svgeom/mesh/clipping/inters_info.h"
#include "svgeom/meshelem/segment/vertex_segment.h"
#include "svgeom/meshelem/segment/vertex_strip.h"
#include "svgeom/meshelem/simplex/simplex.h"
#include "svgeom/meshelem/simplex/simplex_ex.h"

#include <cmath>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

namespace svgeom {
namespace {

TEST(IntersInfo, ANewRecordNamesNeitherMesh)
{
    IntersInfo info;
    EXPECT_EQ(info.GetSegmentID(), 2);
    // Both outputs start with values other than the expected ones, so the checks prove that the
    // call wrote them.
    bool bOther = false;
    WORD side = 0;
    EXPECT_EQ(info.GetAdjacentSimplex(0, bOther, &side), nullptr);
    EXPECT_TRUE(bOther);
    EXPECT_EQ(side, IntersInfo::kNoSide);
    EXPECT_EQ(info.m_segPoint[0].m_pSegPoint, &info.SG());
}

TEST(IntersInfo, TheVertexOfAHit)
{
    Mesh mesh;
    test::AddCube(mesh);
    Simplex* s = mesh.GetHead();
    SimplIntersInfoEx rec;
    rec.m_pSimplex = s;
    rec.m_hit[0].SetLocation(SimplPointBase::locnCorner, 1);
    EXPECT_EQ(rec.StoreVertex(), s->GetVtx(1));
    EXPECT_TRUE(rec.m_bVertexStored);
    // The flag is cleared by hand so that the last check can show that a hit without a vertex sets
    // it too.
    rec.m_bVertexStored = false;
    rec.m_hit[0].SetLocation(SimplPointBase::locnInside, -1);
    EXPECT_EQ(rec.StoreVertex(), nullptr);
    EXPECT_TRUE(rec.m_bVertexStored);
    EXPECT_EQ(rec.IsMeshEdge(), 0);
}

TEST(IntersInfo, NearAnEdgeByTheEstimateOrByTheSimplexCorners)
{
    const double h = std::sqrt(3.0) / 2.0;
    SimplIntersInfoEx rec;
    // An equilateral triangle with side 1. A hit point splits it into three pieces, and the
    // smallest angle next to a side tells how near that side is.
    rec.SetTriangle(Triangle3D(SMat(0, 0, 0), SMat(1, 0, 0), SMat(0.5, h, 0)));
    rec.m_nCount = 1;
    BYTE side = 9;
    // The angle is about 0.01 / 0.5 = 0.02, below the lower bound 0.1, so the estimate alone says
    // near.
    rec.m_hit[0] = SimplPoint(SMat(0.5, 0.01, 0)); // its thinnest piece has an angle of 0.02
    EXPECT_TRUE(rec.IsNearEdge(0.1, 0.5, &side));
    EXPECT_EQ(side, 0);
    rec.m_hit[0] = SimplPoint(SMat(0.2, 0.3, 0)); // nearest to side 2, its thinnest angle is 0.064
    EXPECT_TRUE(rec.IsNearEdge(0.1, 0.5, &side));
    EXPECT_EQ(side, 2);
    rec.m_hit[0] = SimplPoint(SMat(0.5, h / 3.0, 0)); // the centre: its thinnest angle is π/6
    side = 9;
    // The centre's angle π/6 is about 0.524. That is above 0.5, which settles it as not near, but
    // between 0.01 and 0.6 it stays open, and without a simplex the answer is still no. The side
    // is left alone both times.
    EXPECT_FALSE(rec.IsNearEdge(0.01, 0.5, &side)) << "the estimate lies above b";
    EXPECT_FALSE(rec.IsNearEdge(0.01, 0.6, &side)) << "undecided, and no simplex to ask";
    EXPECT_EQ(side, 9);

    // Undecided by the estimate, the simplex decides: its corners are as the record stored them.
    Mesh mesh;
    test::AddCube(mesh);
    rec.m_pSimplex = mesh.GetHead();
    Triangle3D tri;
    rec.m_pSimplex->ToTriang3D(tri);
    rec.SetTriangle(tri);
    rec.m_hit[0] = SimplPoint((tri.GetVertex(0) + tri.GetVertex(1) + tri.GetVertex(2)) * (1.0 / 3.0));
    // No angle reaches 10, so the estimate cannot rule the hit out and the simplex is asked. Its
    // corners have not moved, so they have widened by nothing, which is below 0.01 but not below
    // −0.01.
    EXPECT_TRUE(rec.IsNearEdge(0.01, 10.0, &side));
    EXPECT_FALSE(rec.IsNearEdge(-0.01, 10.0, &side)) << "no corner widened by less than a negative angle";
    int estimated = 0;
    double weight = 0.0;
    rec.GetMinAngleSideEstim(estimated, weight);
    // The side reported is the estimate's own, even where the simplex decided.
    EXPECT_EQ(side, estimated);
}

TEST(IntersInfo, ACopyAnswersAsItsSource)
{
    Vertex a;
    Vertex b(SMat(1, 0, 0));
    auto* seg = new VertexSegment(&a, &b);
    IntersInfo src;
    // The triangle is on mesh 0, so the edge is on mesh 1, and the end of the edge there is b.
    src.m_btSimplexMesh = 0;
    src.SetSegment(seg);
    src.SG().m_eLocn = Segment::locnEnd;
    src.SG().m_dParam = 1.0;
    src.SG().m_dLength = 1.0;
    const IntersInfo copy(&src);
    EXPECT_EQ(copy.GetSegment(), seg);
    EXPECT_EQ(copy.GetVtxExistent(1, 0), src.GetVtxExistent(1, 0));
    EXPECT_EQ(copy.GetVtxExistent(1, 0), &b);
    // The copy's view has to point into the copy's own storage. A pointer taken over from the
    // source would read and change the source's point.
    EXPECT_EQ(copy.m_segPoint[0].m_pSegPoint, &copy.m_info.m_segPt[0]);
    IntersInfo again(&src);
    EXPECT_EQ(again.StickGeometry(), src.StickGeometry());
    delete seg->GetBase();
}

TEST(IntersInfo, EdgeEndsSnapWithinTheStickingTolerance)
{
    Vertex a;
    Vertex b(SMat(1e-6, 0, 0));
    auto* seg = new VertexSegment(&a, &b);
    // The edge is 1e-6 long and the tolerance 1e-3, so both ends are within reach of its middle.
    // The start is then the one recorded.
    SegmentPoint sp{Segment::locnBetween, 0.5e-6, 1e-6};
    SegmentPointEx end(&sp);
    end.m_pSegment = seg;
    EXPECT_EQ(end.StickGeometry(1e-3), SegmentPointEx::kStuckBothEnds);
    EXPECT_EQ(sp.m_eLocn, Segment::locnStart);
    EXPECT_EQ(sp.m_dParam, SegmentPointEx::kSnapped);

    b.SetPoint(SMat(10, 0, 0));
    SegmentPoint mid{Segment::locnBetween, 5.0, 10.0};
    SegmentPointEx far(&mid);
    far.m_pSegment = seg;
    // The point is 5 away from either end, far beyond 1e-3, so it stays as it was.
    EXPECT_FALSE(far.Update(SMat(5, 0, 0), 1e-3));
    EXPECT_EQ(mid.m_eLocn, Segment::locnBetween);
    EXPECT_EQ(mid.m_dParam, 5.0);
    SegmentPoint near{Segment::locnBetween, 10.0 - 1e-4, 10.0};
    SegmentPointEx atEnd(&near);
    atEnd.m_pSegment = seg;
    // Here the distance to the end is 1e-4, within the tolerance, so the point becomes the end.
    EXPECT_TRUE(atEnd.Update(SMat(10.0 - 1e-4, 0, 0), 1e-3));
    EXPECT_EQ(near.m_eLocn, Segment::locnEnd);
    delete seg->GetBase();
}

TEST(IntersInfo, DeleteRangeDropsTheRecordsBeyondAParameter)
{
    ListIntersectInfo list;
    const double params[] = {1.0, 2.0, 3.0, 2.5};
    for (const double p : params) {
        auto* rec = new SimplIntersInfoEx();
        rec->m_segPt[0].m_dParam = p;
        list.AddTail(rec);
    }
    // A record without option 3 stays wherever it lies.
    list.GetTail()->SetOption(SimplIntersInfo::optionEnds, false);
    // With these arguments the records from 2.0 upwards go, the one at 2.0 included. 2.5 lies
    // beyond the bound too but stays because its option is off.
    list.DeleteRange(2.0, false, true, 1e-10);
    std::vector<double> left;
    for (POSITION pos = list.GetHeadPosition(); pos;) {
        left.push_back(list.GetNext(pos)->m_segPt[0].m_dParam);
    }
    EXPECT_EQ(left, (std::vector<double>{1.0, 2.5}));
    // The bound 0.0 takes in both remaining records, and again just the one with the option, 1.0,
    // is dropped.
    list.DeleteRange(0.0, false, true, 1e-10);
    EXPECT_EQ(list.GetCount(), 1);
    delete list.GetHead();
    list.RemoveAll();
}

/// A strip of connectors at the given points, with its elements in one block.
struct PointStrip : VertexStrip
{
    // The strip's list holds bare pointers, while the vector owns the vertices. The elements are
    // created last, when the connectors are in place and the strip is known to be open.
    explicit PointStrip(const std::vector<SMat>& points)
    {
        for (const SMat& p : points) {
            vertices.push_back(std::make_unique<Vertex>(p));
            m_listConn.AddTail(vertices.back().get());
        }
        SetClosed(eTriFalse);
        elements = CreateElements();
    }
    // The strip lets go of its elements before their block is freed as one array. The vertices
    // outlive both, since members are destroyed after this body.
    ~PointStrip() override
    {
        RemoveAll();
        delete[] elements;
    }
    std::vector<std::unique_ptr<Vertex>> vertices;
    VertexSegmentBase* elements = nullptr;
};

TEST(IntersInfo, AStripCrossesATriangleOrPassesBy)
{
    Mesh source;
    Vertex* v[3];
    for (int i = 0; i < 3; ++i) {
        v[i] = source.CreateTempVertex();
        v[i]->SetPoint(SMat(i == 1 ? 2 : 0, i == 2 ? 2 : 0, 0));
    }
    Simplex* s = source.AddTriangle(v[0], v[1], v[2]);
    MeshEx layer(true);
    layer.AddUpdate(s);
    SimplexEx* x = s->GetEx();

    // The first element stays at z = −1 and misses. The second rises at (0.5, 0.5), inside the
    // triangle since 0.5 + 0.5 < 2, and meets it at z = 0 between its ends.
    PointStrip crossing({SMat(3, 3, -1), SMat(0.5, 0.5, -1), SMat(0.5, 0.5, 1)});
    IntersInfo info;
    EXPECT_TRUE(crossing.GetFirstIntersection(x, info));
    EXPECT_NEAR(info.pt()[2], 0.0, 1e-12);
    EXPECT_EQ(info.SG().m_eLocn, Segment::locnBetween);

    // This strip also passes through z = 0, but at (3, 3), where 3 + 3 > 2 puts it outside the
    // triangle. Crossing the plane alone must not count.
    PointStrip passing({SMat(3, 3, -1), SMat(3, 3, 1), SMat(4, 3, 1)});
    EXPECT_FALSE(passing.GetFirstIntersection(x, info));

    Mesh* work = layer.GetMesh();
    // The edges made by the layer are deleted before the lists that lead to them are emptied.
    for (POSITION pos = work->m_listSegm.GetHeadPosition(); pos;) {
        delete work->m_listSegm.GetNext(pos);
    }
    work->EmptyLists(Mesh::kListAll);
    delete work;
    delete s->DetachEx();
}

} // namespace
} // namespace svgeom

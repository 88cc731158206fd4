/*
 * Checks the corner that two edges form at a common vertex: how its ends are found, which points
 * lie in its sector, and how its angle limits a height. Some tests use loose vertices and edges on
 * the stack. The others use the fixture, where a working layer gives one triangle its extended
 * data and side edges, and the corner is built from those edges. The corner derives its vertices
 * from the edges, so a change of edges calls for a reset before it is asked again.
 */
#include "mesh/mesh_fixture.h"

#include "svgeom/foundation/geo2d/arcs/corner2d.h"
#include "svgeom/foundation/math/math_constants.h"
#include "svgeom/mesh/builders/mesh_ex.h"
#include "svgeom/mesh/clipping/bi_segment_vtx.h"
#include "svgeom/meshelem/segment/vertex_segment.h"
#include "svgeom/meshelem/simplex/simplex.h"
#include "svgeom/meshelem/simplex/simplex_ex.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace svgeom {
namespace {

/// A value that `IsInRange` never writes.
constexpr ETri kUntouched = static_cast<ETri>(7);

/// Vertices P, Q, R; the triangle (P, Q, R) faces −z, so that its inside at Q is the sector from
/// R's direction to P's.
class Corner : public ::testing::Test
{
protected:
    // The triangle is made in the plain mesh first; adding it to the layer then gives it the
    // extended data through which Side() reaches the edges.
    Corner()
    {
        const SMat at[3] = {SMat(1, 0, 0), SMat(0, 0, 0), SMat(0, 1, 0)};
        for (int i = 0; i < 3; ++i) {
            m_v[i] = m_source.CreateTempVertex();
            m_v[i]->SetPoint(at[i]);
        }
        m_s = m_source.AddTriangle(m_v[0], m_v[1], m_v[2]);
        m_layer.AddUpdate(m_s);
    }
    // The side edges are deleted one by one before the lists are emptied, as they can no longer be
    // reached afterwards. This body runs before the members are destroyed, so m_s can still be
    // asked to give up its extended data.
    ~Corner() override
    {
        Mesh* work = m_layer.GetMesh();
        for (POSITION pos = work->m_listSegm.GetHeadPosition(); pos;) {
            delete work->m_listSegm.GetNext(pos);
        }
        work->EmptyLists(Mesh::kListAll);
        delete work;
        delete m_s->DetachEx();
    }
    // Sides 0 and 1 meet at Q, so the two together make the corner under test.
    VertexSegmentBase* Side(int i) const { return m_s->GetEx()->GetSideSegment(i)->GetBase(); }

    Mesh m_source;
    Vertex* m_v[3] = {};
    Simplex* m_s = nullptr;
    MeshEx m_layer{true};
};

TEST(BiSegmentVtx, TheSharedVertexIsFoundWhicheverWayTheFirstEdgeRuns)
{
    Vertex p;
    Vertex q;
    Vertex r;
    VertexSegmentBase pq(&p, &q);
    VertexSegmentBase qp(&q, &p);
    VertexSegmentBase qr(&q, &r);
    for (VertexSegmentBase* first : {&pq, &qp}) {
        // The vertices are given no points, so the common one can be told only by its identity.
        // The result must not depend on whether the first edge ends or starts there.
        BiSegmentVtx corner(first, &qr);
        corner.Init();
        EXPECT_EQ(corner.m_pVtxC, &q);
        EXPECT_EQ(corner.m_pVtxA, &p);
        EXPECT_EQ(corner.m_pVtxB, &r);
    }
}

TEST_F(Corner, PointsInTheSector)
{
    BiSegmentVtx corner(Side(0), Side(1));
    ASSERT_EQ(corner.GetFirstSimplexEx(), m_s->GetEx());
    EXPECT_NEAR(corner.GetAngle(), std::numbers::pi / 2, 1e-15);
    struct Case
    {
        double phi;
        bool in;
        ETri res;
    };
    const double alpha = std::numbers::pi / 2;
    // A point on B's edge answers eTriTrue, one on A's edge eTriFalse, and one between them
    // eTriUndef. Outside by 0.01 on either side the call fails and leaves the result as it was,
    // which the preset value shows.
    for (const Case c : {Case{0.0, true, eTriTrue}, Case{alpha, true, eTriFalse}, Case{alpha / 2, true, eTriUndef},
                         Case{alpha + 0.01, false, kUntouched}, Case{-0.01, false, kUntouched}}) {
        // φ runs from B's direction (+y) towards A's (+x).
        const SMat p(std::sin(c.phi), std::cos(c.phi), 0.0);
        ETri res = kUntouched;
        EXPECT_EQ(corner.IsInRange(p, &res), c.in) << c.phi;
        EXPECT_EQ(res, c.res) << c.phi;
    }
    MFrame f;
    EXPECT_TRUE(corner.GetFrame(f));
    // GetFrame fills the caller's frame, while UpdateFrame keeps one in the corner itself, with
    // its origin at Q.
    EXPECT_TRUE(corner.UpdateFrame(false));
    EXPECT_EQ(corner.m_pFrame->GetOrigin(), m_v[1]->GetPoint());
}

TEST_F(Corner, ACornerMatchesItsOwnTriangle)
{
    BiSegmentVtx corner(Side(0), Side(1));
    BiSegmentVtx same(Side(0), Side(1));
    EXPECT_EQ(corner.IsCoplanar(same), 1);
    EXPECT_EQ(corner.IsCoplanarToPLineal(m_s->GetEx(), 0), 1);
}

TEST(BiSegmentVtx, ThinCornersLimitTheHeightOverThem)
{
    Vertex c;
    Vertex a;
    Vertex b;
    const double x = 10.0 * std::numbers::pi / 180.0;
    a.SetPoint(SMat(1, 0, 0));
    b.SetPoint(SMat(std::cos(x), std::sin(x), 0));
    VertexSegmentBase ac(&a, &c);
    VertexSegmentBase cb(&c, &b);
    const BiSegmentVtx thin(&ac, &cb);
    // The limit for a thin corner is the tangent of its angle. At 10 degrees that is about 0.176,
    // so a height of 0.159 passes and 0.194 does not.
    EXPECT_TRUE(thin.IsValidAngle(0.9 * std::tan(x)));
    EXPECT_FALSE(thin.IsValidAngle(1.1 * std::tan(x)));

    Vertex d;
    d.SetPoint(SMat(0, 1, 0));
    VertexSegmentBase cd(&c, &d);
    const BiSegmentVtx right(&ac, &cd);
    // A right angle sets no such limit, so even a height of 100 passes.
    EXPECT_TRUE(right.IsValidAngle(100.0));
}

// A corner without both edges, or with an edge that lacks an end, has no angle, holds no point, is
// not valid and has no projection; nothing is read through a missing vertex.
TEST(BiSegmentVtx, ACornerWithoutItsVerticesAnswersNothing)
{
    Vertex a;
    Vertex c;
    a.SetPoint(SMat(1, 0, 0));
    VertexSegmentBase ac(&a, &c);
    // The second edge has a start but no end, so the corner has a common vertex and A but no B.
    VertexSegmentBase open(&c, nullptr);
    BiSegmentVtx none;
    BiSegmentVtx halfOpen(&ac, &open);
    for (BiSegmentVtx* corner : {&none, &halfOpen}) {
        EXPECT_DOUBLE_EQ(corner->GetAngle(), kNoValue);
        ETri where = kUntouched;
        EXPECT_FALSE(corner->IsInRange(SMat(1, 1, 0), &where));
        EXPECT_EQ(where, kUntouched);
        Corner2D projected;
        EXPECT_FALSE(corner->GetProjection(MFrame(), projected, false));
    }
    EXPECT_FALSE(none.IsValidAngle(1.0));
}

TEST(BiSegmentVtx, ResetMinDerivesTheVerticesAgain)
{
    Vertex c;
    Vertex a;
    Vertex b;
    a.SetPoint(SMat(1, 0, 0));
    b.SetPoint(SMat(0, 2, 0));
    VertexSegmentBase ac(&a, &c);
    VertexSegmentBase cb(&c, &b);
    BiSegmentVtx corner(&ac, &cb);
    EXPECT_NEAR(corner.GetAngle(), std::numbers::pi / 2, 1e-15);
    // The angle above was found with the old vertices. Swapping the edges through the fields
    // changes only the two pointers, so ResetMin must come before Init for A and B to change
    // places.
    corner.m_pSegm[1] = &ac;
    corner.m_pSegm[0] = &cb;
    corner.ResetMin();
    corner.Init();
    EXPECT_EQ(corner.m_pVtxA, &b);
    EXPECT_EQ(corner.m_pVtxB, &a);
}

} // namespace
} // namespace svgeom

/*
 * Splits a triangle layer at a vertex on one side, or along a chain of edges, and checks which
 * corners, edge slots and info fields the resulting triangles hold. DividedTriangle supplies a
 * triangle with three attached sides and a half edge, and frees whatever a test leaves in created
 * and info. Divide leaves the last step to its caller, so the tests shorten the divided edge, or
 * finish the strip's first triangle by hand, before they ask for validity. The direction of the
 * divided edge decides which half keeps the old triangle object.
 */
#include "svgeom/core/mmc_codes.h"
#include "svgeom/meshelem/segment/vertex_segment.h"
#include "svgeom/meshelem/segment/vertex_strip.h"
#include "svgeom/meshelem/simplex/simplex.h"
#include "svgeom/meshelem/simplex/triangle_ex.h"
#include "svgeom/meshelem/simplex/triangle_ex_info.h"
#include "svgeom/meshelem/vertex/vertex.h"

#include <gtest/gtest.h>

namespace svgeom::testing {
namespace {

constexpr EValidLevel kLevelCorners = static_cast<EValidLevel>(2);

/// (p0, p1, p2) with its three sides as mesh edges; side 0 runs p0 → p1 or, reversed, p1 → p0.
struct DividedTriangle
{
    Vertex p0{0, 0, 0};
    Vertex p1{2, 0, 0};
    Vertex p2{0, 2, 0};
    // v is the midpoint of side 0, so a measured division ratio is 1 / 2 = 0.5.
    Vertex v{1, 0, 0};
    TriangleEx* x = new TriangleEx(&p0, &p1, &p2);
    VertexSegment* side0;
    VertexSegment* side1 = new VertexSegment(&p1, &p2);
    VertexSegment* side2 = new VertexSegment(&p2, &p0);
    // Runs from v to the second end of side 0: v → p1, or v → p0 when reversed. It borders the
    // triangle that Divide creates.
    VertexSegment* half;
    TriangleEx* created = nullptr;
    TriangleExInfo info;

    explicit DividedTriangle(bool reversed)
        : side0(reversed ? new VertexSegment(&p1, &p0) : new VertexSegment(&p0, &p1)),
          half(reversed ? new VertexSegment(&v, &p0) : new VertexSegment(&v, &p1))
    {
        x->AttachSideEx(0, side0);
        x->AttachSideEx(1, side1);
        x->AttachSideEx(2, side2);
    }
    ~DividedTriangle()
    {
        // Runs before the vertex members are destroyed, so edges and triangles go while their
        // corners still exist. The inner edge made by Divide is included, and is null when nothing
        // was divided.
        for (VertexSegment* seg : {side0, side1, side2, half, info.m_pNewSegment}) {
            if (seg) {
                delete seg->GetBase();
            }
        }
        delete x->GetSimplex();
        if (created) {
            delete created->GetSimplex();
        }
    }
    Vertex* Corner(const TriangleEx* t, int i) const { return t->GetSimplex()->GetVtx(i); }
};

// Side 0 runs p0 → p1, so the old object keeps the half at p0 and becomes (p0, v, p2), while the
// created one is (v, p1, p2).
TEST(TriangleEx, DivisionAlongTheSideKeepsTheFirstEndsPart)
{
    DividedTriangle t(false);
    t.created = t.x->Divide(t.side0, &t.v, t.half, &t.info);
    ASSERT_NE(t.created, nullptr);
    EXPECT_EQ(t.Corner(t.x, 1), &t.v);
    EXPECT_EQ(t.Corner(t.x, 0), &t.p0);
    EXPECT_EQ(t.Corner(t.created, 0), &t.v);
    EXPECT_EQ(t.Corner(t.created, 1), &t.p1);
    EXPECT_EQ(t.Corner(t.created, 2), &t.p2);
    VertexSegment* inner = t.info.m_pNewSegment;
    ASSERT_NE(inner, nullptr);
    EXPECT_EQ(inner->GetBase()->GetP(), &t.v);
    EXPECT_EQ(inner->GetBase()->GetQ(), &t.p2);
    // Slot 0 holds the triangle that runs along the edge, slot 1 the one that runs against it. The
    // inner edge v → p2 follows the corner order of (p0, v, p2), but (v, p1, p2) passes it as p2 →
    // v.
    EXPECT_EQ(inner->Simpl(0), t.x->GetSimplex());
    EXPECT_EQ(inner->Simpl(1), t.created->GetSimplex());
    EXPECT_EQ(t.half->Simpl(0), t.created->GetSimplex());
    EXPECT_EQ(t.side1->Simpl(0), t.created->GetSimplex());
    EXPECT_TRUE(t.info.m_bForward);
    // Both numbers locate the inner edge: it is side 1 of the old triangle (p0, v, p2) and side 2
    // of the created (v, p1, p2).
    EXPECT_EQ(t.info.m_nSideDivided, 1);
    EXPECT_EQ(t.info.m_nSideNew, 2);
    EXPECT_EQ(t.info.m_nCorner, 1);
    EXPECT_EQ(t.info.GetDivisionVertex(), &t.v);
    // With no ratio given beforehand, Divide measures the side: length 2, with v at distance 1
    // from p0.
    EXPECT_DOUBLE_EQ(t.info.m_dParam, 0.5);
    EXPECT_DOUBLE_EQ(t.info.m_dLength, 2.0);
    EXPECT_EQ(t.v.GetRank(), 1);

    // Once the caller shortens the divided edge, both parts are whole triangles.
    t.side0->GetBase()->SetQ(&t.v);
    EXPECT_TRUE(t.x->IsValid(kLevelCorners, false));
    EXPECT_TRUE(t.created->IsValid(kLevelCorners, false));
    // Area gives the length of the cross product, twice the geometric area: each half has legs 1
    // and 2 and counts 2, so the sum is 4.
    EXPECT_NEAR(t.x->GetSimplex()->Area() + t.created->GetSimplex()->Area(), 4.0, 1e-12);
}

// Side 0 now runs p1 → p0, so its first end is p1: the old object becomes (v, p1, p2) and the
// created one is (p0, v, p2). The slots of the inner edge and its side numbers swap with them.
TEST(TriangleEx, DivisionAgainstTheSideSwapsTheParts)
{
    DividedTriangle t(true);
    t.created = t.x->Divide(t.side0, &t.v, t.half, &t.info);
    ASSERT_NE(t.created, nullptr);
    EXPECT_EQ(t.Corner(t.x, 0), &t.v);
    EXPECT_EQ(t.Corner(t.x, 1), &t.p1);
    EXPECT_EQ(t.Corner(t.created, 0), &t.p0);
    EXPECT_EQ(t.Corner(t.created, 1), &t.v);
    VertexSegment* inner = t.info.m_pNewSegment;
    EXPECT_EQ(inner->Simpl(0), t.created->GetSimplex());
    EXPECT_EQ(inner->Simpl(1), t.x->GetSimplex());
    // The half edge runs v → p0 while the created triangle passes p0 → v, hence slot 1.
    EXPECT_EQ(t.half->Simpl(1), t.created->GetSimplex());
    EXPECT_EQ(t.side2->Simpl(0), t.created->GetSimplex());
    EXPECT_FALSE(t.info.m_bForward);
    EXPECT_EQ(t.info.m_nSideDivided, 2);
    EXPECT_EQ(t.info.m_nSideNew, 1);
    EXPECT_EQ(t.info.m_nCorner, 1);
    // In this direction the division vertex is p1, corner 1 of the old triangle, and not the
    // inserted v.
    EXPECT_EQ(t.info.GetDivisionVertex(), &t.p1);

    // The same call serves both directions, because Q is the end that moves: p1 → p0 becomes p1 →
    // v.
    t.side0->GetBase()->SetQ(&t.v);
    EXPECT_TRUE(t.x->IsValid(kLevelCorners, false));
    EXPECT_TRUE(t.created->IsValid(kLevelCorners, false));
}

// A ratio set in advance is kept although v really lies at 0.5, and the side is then not measured,
// so the length keeps its negative mark for unknown. The face normal is asked for first, so that
// the division has a stored one to drop.
TEST(TriangleEx, AKnownRatioIsUsedAndTheStoredNormalGoesStale)
{
    DividedTriangle t(false);
    SMat n;
    ASSERT_TRUE(t.x->GetFaceNormal(n));
    t.info.m_dParam = 0.25;
    t.created = t.x->Divide(t.side0, &t.v, t.half, &t.info);
    ASSERT_NE(t.created, nullptr);
    EXPECT_DOUBLE_EQ(t.info.m_dParam, 0.25);
    EXPECT_LT(t.info.m_dLength, 0.0);
    EXPECT_FALSE(t.x->HasStoredNormal());
}

TEST(TriangleEx, AnEdgeThatIsNoSideDividesNothing)
{
    DividedTriangle t(false);
    Vertex far(5, 5, 0);
    // This edge shares corner p0 with the triangle but is none of its sides. The fixture does not
    // hold it, so the test frees it.
    auto* other = new VertexSegment(&t.p0, &far);
    EXPECT_EQ(t.x->Divide(other, &t.v, t.half, &t.info), nullptr);
    EXPECT_EQ(t.Corner(t.x, 1), &t.p1);
    EXPECT_EQ(t.info.m_pNew, nullptr);
    delete other->GetBase();
}

// Negative means unknown. A known ratio of 0.7 survives the copy while the missing length is taken
// over, and copying from an empty info leaves the ratio negative.
TEST(TriangleExInfo, CopyCalculationsFillsOnlyWhatIsUnknown)
{
    TriangleExInfo first;
    first.m_dLength = 2.0;
    first.m_dParam = 0.3;
    TriangleExInfo second;
    second.CopyCalculations(first);
    EXPECT_DOUBLE_EQ(second.m_dLength, 2.0);
    EXPECT_DOUBLE_EQ(second.m_dParam, 0.3);

    TriangleExInfo known;
    known.m_dParam = 0.7;
    known.CopyCalculations(first);
    EXPECT_DOUBLE_EQ(known.m_dParam, 0.7);
    EXPECT_DOUBLE_EQ(known.m_dLength, 2.0);

    TriangleExInfo unknown;
    TriangleExInfo target;
    target.CopyCalculations(unknown);
    EXPECT_LT(target.m_dParam, 0.0);
    EXPECT_EQ(target.GetDivisionVertex(), nullptr);
}

} // namespace
} // namespace svgeom::testing

namespace svgeom::testing {
namespace {

TEST(TriangleEx, DivisionAlongAStripMakesAFanTowardsTheApex)
{
    // Side 0 of (p0, p1, p2) replaced by the chain p0 → v1 → v2 → p1.
    Vertex p0(0, 0, 0), p1(3, 0, 0), p2(0, 3, 0), v1(1, 0, 0), v2(2, 0, 0);
    auto* x = new TriangleEx(&p0, &p1, &p2);
    auto* side0 = new VertexSegment(&p0, &p1);
    auto* side1 = new VertexSegment(&p1, &p2);
    auto* side2 = new VertexSegment(&p2, &p0);
    x->AttachSideEx(0, side0);
    x->AttachSideEx(1, side1);
    x->AttachSideEx(2, side2);
    VertexStrip chain;
    std::vector<VertexSegment*> pieces;
    for (auto [a, b] : {std::pair{&p0, &v1}, std::pair{&v1, &v2}, std::pair{&v2, &p1}}) {
        pieces.push_back(new VertexSegment(a, b));
        chain.AddSegment(pieces.back()->GetBase());
    }
    chain.SetEnds(chain.GetHeadPosition(), chain.GetTailPosition());
    // Makes triangles for the second and third pieces; the first piece stays with x, whose corner
    // and side are still the old ones after this call.
    x->Divide(side0, chain);

    // The caller finishes this triangle: its end corner moves to v1 and its side 0 to the first piece.
    x->Vtx(1) = &v1;
    x->CSide(0) = pieces[0];
    pieces[0]->SetSide(0, x->GetSimplex());
    // The pieces run in the direction of side 0, so their triangles sit in slot 0.
    Simplex* middle = pieces[1]->Simpl(0);
    Simplex* end = pieces[2]->Simpl(0);
    ASSERT_NE(middle, nullptr);
    ASSERT_NE(end, nullptr);
    EXPECT_EQ(side1->Simpl(0), end);
    double area = 0.0;
    for (Simplex* s : {x->GetSimplex(), middle, end}) {
        EXPECT_TRUE(s->GetEx()->IsValid(kLevelCorners, false));
        area += s->Area();
    }
    // Twice the geometric area again: three triangles of base 1 and height 3 count 3 each.
    EXPECT_NEAR(area, 9.0, 1e-12);
    EXPECT_EQ(middle->GetVtx(0), &p2);
    EXPECT_EQ(v1.GetRank(), 1);

    chain.RemoveAll();
    // Read the inner edges now, since they are reached through triangles that are deleted below.
    // The chain was emptied first because it refers to the edges about to go.
    std::vector<VertexSegment*> inner = {x->CSide(1), middle->GetEx()->CSide(2)};
    for (VertexSegment* seg : pieces) {
        delete seg->GetBase();
    }
    for (VertexSegment* seg : {side0, side1, side2, inner[0], inner[1]}) {
        delete seg->GetBase();
    }
    delete middle;
    delete end;
    delete x->GetSimplex();
}

} // namespace
} // namespace svgeom::testing

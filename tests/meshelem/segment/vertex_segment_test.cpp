/*
 * Exercises the layer that joins up to two triangles along one edge: filling and editing its two
 * slots, orientation, second layers, twins, angles, normals, division and location tests. Every
 * test but the one for the virtual constructor starts from EdgeFixture, whose slots are empty, and
 * fills them with SetSides or AttachSimplex before asking about the geometry. The usual layout has
 * the triangle running p→q in slot 0 and the one running q→p in slot 1; some tests depart from it
 * on purpose.
 */
#include "svgeom/core/registry/class_registry_constructor.h"
#include "svgeom/meshelem/segment/vertex_segment.h"
#include "svgeom/meshelem/simplex/simplex.h"
#include "svgeom/meshelem/simplex/simplex_ex.h"
#include "svgeom/meshelem/simplex/triangle_ex.h"
#include "svgeom/meshelem/simplex/triangle_ex_info.h"
#include "svgeom/meshelem/vertex/vertex.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>

namespace svgeom {
namespace {

constexpr double kPi = std::numbers::pi;

/// The edge p→q along the x axis with triangle (p, q, a) running with it and (q, p, b) running
/// back; b is placed by the test to fold, flatten or crease the pair.
struct EdgeFixture
{
    explicit EdgeFixture(const SMat& bPos) : b(bPos[0], bPos[1], bPos[2])
    {
        // Each vertex starts with the single normal +z, whatever the real tilt of the faces, so
        // tests on normals and tests on face angles can be set up apart.
        for (Vertex* v : {&p, &q, &a, &b}) {
            v->SetNormal(0, SMat(0, 0, 1));
        }
        front = new TriangleEx(&p, &q, &a);
        back = new TriangleEx(&q, &p, &b);
        fronts.reset(front->GetSimplex());
        backs.reset(back->GetSimplex());
        segment = new VertexSegment(&p, &q);
        edge.reset(segment->GetBase());
        // This gives each triangle its side but leaves the segment's own slots empty; the attach
        // test depends on that.
        front->AttachSide(segment);
        back->AttachSide(segment);
    }
    Simplex* Front() const { return fronts.get(); }
    Simplex* Back() const { return backs.get(); }

    Vertex p{0, 0, 0}, q{1, 0, 0}, a{0.5, 1, 0}, b;
    TriangleEx* front;
    TriangleEx* back;
    std::unique_ptr<Simplex> fronts, backs;
    VertexSegment* segment;
    std::unique_ptr<VertexSegmentBase> edge;
};

// Mirrors a across the x axis. The front normal is (1,0,0)×(0.5,1,0) = (0,0,1) and the back one
// (−1,0,0)×(−0.5,−1,0) = (0,0,1), so the two faces lie in one plane and face the same way.
const SMat kFlatB(0.5, -1, 0);

TEST(VertexSegment, AttachingFillsSlotsInArrivalOrder)
{
    for (const bool frontFirst : {true, false}) {
        SCOPED_TRACE(frontFirst);
        EdgeFixture f(kFlatB);
        Simplex* first = frontFirst ? f.Front() : f.Back();
        Simplex* second = frontFirst ? f.Back() : f.Front();
        EXPECT_FALSE(f.segment->AttachSimplex(nullptr));
        EXPECT_TRUE(f.segment->AttachSimplex(first));
        // Attaching the same triangle again succeeds without using up the second slot, which the
        // next call still finds free.
        EXPECT_TRUE(f.segment->AttachSimplex(first)) << "already attached";
        EXPECT_TRUE(f.segment->AttachSimplex(second));
        EXPECT_EQ(f.segment->Simpl(1), second);
        EXPECT_FALSE(f.edge->GetFlag(VertexSegmentBase::eFlagInconsistent));
        // Arrival order may have put the back triangle in slot 0; this call moves the one running
        // p→q there.
        f.segment->MakeValdSideOrder();
        EXPECT_EQ(f.segment->Simpl(0), f.Front());
        EXPECT_TRUE(f.segment->IsValidEx(false));
        EXPECT_TRUE(f.segment->IsValidOrientation());

        Simplex third(&f.p, &f.q, &f.b);
        EXPECT_FALSE(f.segment->AttachSimplex(&third));
        EXPECT_EQ(f.segment->FindSimplex(&third), -1);
    }
}

TEST(VertexSegment, AnInconsistentSecondTriangleIsFlaggedButAttached)
{
    EdgeFixture f(kFlatB);
    // It runs p→q as the front triangle does, while a consistent neighbour would run q→p.
    Simplex sameWay(&f.p, &f.q, &f.b);
    EXPECT_TRUE(f.segment->AttachSimplex(f.Front()));
    // False does not mean rejected here: the triangle sits in slot 1, and the flag tells this case
    // from an edge that was already full.
    EXPECT_FALSE(f.segment->AttachSimplex(&sameWay));
    EXPECT_EQ(f.segment->Simpl(1), &sameWay);
    EXPECT_TRUE(f.edge->GetFlag(VertexSegmentBase::eFlagInconsistent));
    EXPECT_FALSE(f.segment->IsValidOrientation());
}

TEST(VertexSegment, SlotEditsOnBorderAndInternalEdges)
{
    EdgeFixture f(kFlatB);
    f.segment->SetSides(nullptr, f.Back());
    // The only triangle runs q→p from slot 1, so the edge itself is turned to q→p and the triangle
    // moves to slot 0.
    f.segment->MakePositive();
    EXPECT_EQ(f.edge->GetP(), &f.q) << "the plain edge reversed";
    EXPECT_EQ(f.segment->Simpl(0), f.Back());
    EXPECT_EQ(f.segment->Simpl(1), nullptr);

    f.segment->SetSides(nullptr, f.Back());
    f.segment->SetEdgeSide(f.Front());
    EXPECT_EQ(f.segment->Simpl(1), f.Front()) << "a border triangle in slot 1 is replaced";
    f.segment->SetSides(f.Front(), f.Back());
    Simplex other;
    f.segment->SetEdgeSide(&other);
    EXPECT_EQ(f.segment->Simpl(0), &other);
    EXPECT_EQ(f.segment->Simpl(1), f.Back());

    f.segment->SetSides(f.Front(), nullptr);
    EXPECT_FALSE(f.segment->Detach(f.Front())) << "no triangle remains";
    f.segment->SetSides(f.Front(), f.Back());
    EXPECT_TRUE(f.segment->Detach(f.Front()));
    // False again, although the back triangle remains: the front one is no longer attached. The
    // result alone does not tell this from an edge left with no triangle.
    EXPECT_FALSE(f.segment->Detach(f.Front()));
    f.segment->SetSides(f.Front(), f.Back());
    // Isolating returns the neighbour and frees its slot, which is why ReplaceSimplex no longer
    // finds it and gives −1.
    EXPECT_EQ(f.segment->Isolate(f.Front()), f.Back());
    EXPECT_FALSE(f.segment->IsInternal());
    EXPECT_EQ(f.segment->ReplaceSimplex(f.Back(), &other), -1);
}

TEST(VertexSegment, ReversingWithAndWithoutSides)
{
    EdgeFixture f(kFlatB);
    f.segment->SetSides(f.Front(), f.Back());
    // With false only the ends are swapped; with true the slots are swapped too. After both calls
    // the ends are back at p→q and the triangles have changed places.
    f.edge->Reverse(false);
    EXPECT_EQ(f.edge->GetP(), &f.q);
    EXPECT_EQ(f.segment->Simpl(0), f.Front());
    f.edge->Reverse(true);
    EXPECT_EQ(f.edge->GetP(), &f.p);
    EXPECT_EQ(f.segment->Simpl(0), f.Back());
    EXPECT_EQ(f.segment->Simpl(1), f.Front());
}

TEST(VertexSegment, OrientedTrianglesAndApexes)
{
    EdgeFixture f(kFlatB);
    f.segment->SetSides(f.Front(), f.Back());
    EXPECT_FALSE(f.segment->IsReverse(0));
    EXPECT_TRUE(f.segment->IsReverse(1));
    EXPECT_EQ(f.segment->FindPositiveSimpl(), 0);
    EXPECT_EQ(f.segment->GetSimplexOriented(true), f.Front());
    EXPECT_EQ(f.segment->GetSimplexOriented(&f.q, true, eInitStatusFull), f.Back());
    EXPECT_EQ(f.segment->GetApex(BYTE{0}), &f.a);
    EXPECT_EQ(f.segment->GetOppositeApex(&f.a), &f.b);
    EXPECT_EQ(f.segment->FindApex(&f.p), VertexSegment::kNoSlot);
    EXPECT_EQ(f.segment->GetOppositeVtx(1), &f.b);
    EXPECT_EQ(f.Front()->IsReverseSide(f.edge.get()), eTriFalse);
    EXPECT_EQ(f.Back()->IsReverseSide(f.edge.get()), eTriTrue);
    const VertexSegmentBase elsewhere(&f.a, &f.b);
    EXPECT_EQ(f.Front()->IsReverseSide(&elsewhere), eTriUndef);

    Vertex* quad[4];
    // With true the apexes take places 1 and 3; with false, on the border edge below, the single
    // apex takes place 2 and three vertices are counted.
    EXPECT_EQ(f.segment->ListQuadVertices(quad, true), 4);
    EXPECT_EQ(quad[1], &f.a);
    EXPECT_EQ(quad[3], &f.b);
    // The answer is the slot of b's triangle, 1, and not b's place 3 in the list.
    EXPECT_EQ(f.segment->FindQuadVertex(&f.b), 1);
    EXPECT_EQ(f.segment->GetLinkingSimplex(&f.b), f.Back());
    f.segment->SetSides(f.Front(), nullptr);
    EXPECT_EQ(f.segment->ListQuadVertices(quad, false), 3);
    EXPECT_EQ(quad[2], &f.a);
}

TEST(VertexSegment, BifurcatedEdgesKeepTheStripPositionOnTheSecondLayer)
{
    EdgeFixture f(kFlatB);
    int node = 0;
    const auto pos = reinterpret_cast<POSITION>(&node);
    f.segment->SetStripPosn(pos);
    f.segment->Bifurcate();
    ASSERT_TRUE(f.edge->IsBifurcated());
    VertexSegment* second = f.segment->GetInstance(1);
    ASSERT_NE(second, f.segment);
    EXPECT_EQ(f.segment->GetInstance(0), f.segment);
    EXPECT_EQ(f.edge->GetEx(), f.segment);
    EXPECT_EQ(VertexSegment::GetStripPosn(f.edge.get()), pos);
    EXPECT_FALSE(second->IsValid()) << "the plain edge points at the first layer";
    EXPECT_TRUE(f.segment->IsValid());
    VertexSegment::SetStripPosn(f.edge.get(), nullptr);
    EXPECT_EQ(second->GetInstance(1), second);
    f.segment->Bifurcate();
    EXPECT_EQ(f.segment->GetInstance(1), second) << "one second layer only";
    // Both layers are cut off from the plain edge here, so only the plain edge is asked
    // afterwards.
    f.edge->ClearExLayer();
    EXPECT_FALSE(f.edge->IsBifurcated());
    EXPECT_EQ(f.edge->GetEx(), nullptr);
}

TEST(VertexSegment, TwinsLinkBothWays)
{
    EdgeFixture f(kFlatB);
    auto* twin = new VertexSegment(&f.p, &f.q);
    std::unique_ptr<VertexSegmentBase> twinEdge(twin->GetBase());
    f.segment->Link(twin);
    EXPECT_EQ(f.segment->GetLinked(), twin);
    EXPECT_EQ(twin->GetLinked(), f.segment);
    // Flags go by number, not by mask: as a mask, 3 (binary 11) would also cover 2 (binary 10),
    // which must stay clear.
    f.segment->SetFlag(BYTE{3}, true);
    EXPECT_TRUE(f.segment->GetFlag(3));
    EXPECT_FALSE(f.segment->GetFlag(2));
}

TEST(VertexSegment, DihedralClassification)
{
    struct Case
    {
        const char* name;
        SMat b;
        double externAngle;
        Triangle3D::ECorn corner;
        bool flat;
    };
    // The front face lies towards +y with normal +z. Lifting b to +z opens the angle to 3π/2, and
    // dropping it to −z closes it to π/2. Flat and folded both give π and both count as proxy
    // flat, so only the corner kind tells them apart.
    const Case cases[] = {
        {"flat", kFlatB, kPi, Triangle3D::cornFlat, true},
        {"folded", SMat(0.5, 1, 0), kPi, Triangle3D::cornFolded, true},
        {"up", SMat(0.5, 0, 1), 3 * kPi / 2, Triangle3D::cornPositive, false},
        {"down", SMat(0.5, 0, -1), kPi / 2, Triangle3D::cornNegative, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EdgeFixture f(c.b);
        f.segment->SetSides(f.Front(), f.Back());
        EXPECT_NEAR(f.segment->GetExternAngle(), c.externAngle, 1e-12);
        EXPECT_EQ(f.segment->IsSharpCorner(), c.corner);
        EXPECT_EQ(f.segment->IsProxyFlat(), c.flat);
    }
}

TEST(VertexSegment, BorderEdgesHaveNoDihedral)
{
    EdgeFixture f(kFlatB);
    f.segment->SetSides(f.Front(), nullptr);
    // On a border the two singularity checks differ: IsSingular says no, IsSingular2 says yes.
    EXPECT_FALSE(f.segment->IsSingular());
    EXPECT_TRUE(f.segment->IsSingular2());
    EXPECT_EQ(f.segment->GetAngleNormals(), VertexSegmentBase::kNoDistance);
    EXPECT_EQ(f.segment->GetExternAngle(), VertexSegmentBase::kNoDistance);
    EXPECT_EQ(f.segment->IsSharpCorner(), Triangle3D::cornUndefined);
    Normal normals[2] = {Normal(7, 7, 7), Normal(7, 7, 7)};
    f.segment->GetNormals(normals);
    EXPECT_TRUE(normals[0].GetVector().Is(SMat(0, 0, 1)));
    EXPECT_TRUE(normals[1].GetVector().Is(SMat(7, 7, 7))) << "the second normal is not written";
}

TEST(VertexSegment, NormalsAlongTheEdge)
{
    EdgeFixture f(SMat(0.5, 0, 1));
    f.segment->SetSides(f.Front(), f.Back());
    f.q.SetNormal(0, SMat(1, 0, 0));
    SMat n;
    ASSERT_TRUE(f.segment->GetNormal(0, 0.5, n));
    EXPECT_TRUE(n.Is(SMat(std::sqrt(0.5), 0, std::sqrt(0.5)))) << "the great-circle midpoint";
    // Slot −1 names neither triangle. It succeeds here, with both slots filled, and fails below
    // once slot 1 is empty.
    ASSERT_TRUE(f.segment->GetNormal(-1, 0.5, n));
    EXPECT_TRUE(n.Is(SMat(std::sqrt(0.5), 0, std::sqrt(0.5))));
    EXPECT_EQ(f.segment->FindNearestNormal(0.5, SMat()), 0);
    EXPECT_FALSE(f.segment->IsSingular()) << "both triangles use normal 0 at both ends";

    Vertex v;
    f.segment->GetJet(0.5, &v, false);
    EXPECT_EQ(v.GetRank(), 1);
    SMat jet;
    v.GetNormal(0, jet);
    EXPECT_TRUE(jet.Is(SMat(std::sqrt(0.5), 0, std::sqrt(0.5))));

    f.segment->SetSides(f.Front(), nullptr);
    EXPECT_FALSE(f.segment->GetNormal(-1, 0.5, n));

    // A vertex made on a border edge whose triangle sits in slot 1 still gets its one normal.
    f.segment->SetSides(nullptr, f.Back());
    Vertex* made = f.segment->CreateVertex(0.25, nullptr);
    EXPECT_EQ(made->GetRank(), 1);
    made->GetNormal(0, n);
    // At ratio 0.25 the ends weigh 0.75 for +z and 0.25 for +x before normalizing, a linear blend
    // rather than a quarter of the turn. Measuring from q, where the back triangle starts, would
    // give (0.75, 0, 0.25) instead.
    SMat expected(0.25, 0, 0.75);
    expected.Normalize();
    EXPECT_TRUE(n.Is(expected)) << "the back triangle runs the edge the other way";
    made->Release();
}

TEST(VertexSegment, CreaseMakesTheEdgeSingular)
{
    EdgeFixture f(SMat(0.5, 0, 1));
    f.segment->SetSides(f.Front(), f.Back());
    f.q.SetNormal(1, SMat(0, -1, 0));
    // The back triangle now uses normal 1 at q while the front keeps normal 0. At p both still use
    // normal 0, so only end 1 is singular.
    f.Back()->SetNormalIndex(&f.q, 1);
    EXPECT_TRUE(f.segment->IsSingular(1));
    EXPECT_FALSE(f.segment->IsSingular(0));
    EXPECT_TRUE(f.segment->IsSingular2()) << "the faces meet at a right angle";
    Vertex v;
    // Parameter 0 is the end that is not singular, yet the jet still carries two normals.
    f.segment->GetJet(0.0, &v, false);
    EXPECT_EQ(v.GetRank(), 2);
}

TEST(VertexSegment, DirectionsAndUnfolding)
{
    EdgeFixture f(SMat(0.5, 0, 1));
    f.segment->SetSides(f.Front(), f.Back());
    // A direction parallel to the edge belongs to neither side and gets a code of its own; its
    // length of 2 does not matter.
    EXPECT_EQ(f.segment->FindSideInDirection(SMat(2, 0, 0)), VertexSegment::kAlongEdge);
    EXPECT_EQ(f.segment->FindSideInDirection(SMat(-2, 0, 0)), VertexSegment::kAgainstEdge);
    SMat out;
    f.segment->GetPointFlattened(0, SMat(0.3, 0, 0), out);
    EXPECT_TRUE(out.Is(SMat(0.3, 0, 0))) << "a point on the edge's line stays";
    // The point lies in the back face's plane y = 0, 2 away from the x axis. Unfolding turns it
    // about the edge into z = 0.
    f.segment->GetPointFlattened(1, SMat(0.3, 0, 2), out);
    EXPECT_NEAR(f.edge->Dist(out), 2.0, 1e-12) << "the distance from the edge is kept";
    EXPECT_NEAR(out[2], 0.0, 1e-12) << "in the plane of the front triangle";
}

TEST(VertexSegment, DivisionSplitsBothTrianglesOrNeither)
{
    EdgeFixture f(kFlatB);
    f.segment->SetSides(f.Front(), f.Back());
    Vertex* v = f.segment->CreateVertex(0.5, nullptr);
    ASSERT_NE(v, nullptr);
    EXPECT_TRUE(v->GetPoint().Is(SMat(0.5, 0, 0)));

    // Second triangles that cannot split on this edge: none of the pair is split, the edge stays.
    Simplex bare(&f.q, &f.p, &f.b);
    Simplex plain(&f.q, &f.p, &f.b);
    SimplexEx::Upgrade(&plain)->AttachSide(f.segment); // a layer that is no TriangleEx
    Simplex elsewhere(&f.q, &f.a, &f.b);
    auto* apart = new TriangleEx(&elsewhere); // the edge is no side of it
    apart->AttachSide(2, f.segment);
    // Each case fails for a different reason: no extended layer, a layer of the wrong kind, and a
    // triangle (q, a, b) without the side q–p. A failed division changes nothing, which lets one
    // fixture and one vertex serve all three rounds.
    for (Simplex* second : {&bare, &plain, &elsewhere}) {
        f.segment->SetSide(1, second);
        EXPECT_EQ(f.segment->Divide(v, nullptr, nullptr), nullptr);
        EXPECT_EQ(f.edge->GetQ(), &f.q);
        EXPECT_EQ(f.Front()->GetVtx(1), &f.q) << "the first triangle was left whole";
        EXPECT_EQ(second->GetVtx(0), &f.q);
    }
    v->Release();
}

TEST(VertexSegment, DivisionAtAVertexSplitsTheEdgeAndBothTriangles)
{
    EdgeFixture f(kFlatB);
    f.segment->SetSides(f.Front(), f.Back());
    Vertex* v = f.segment->CreateVertex(0.25, nullptr);
    TriangleExInfo info[2];
    VertexSegment* second = f.segment->Divide(v, nullptr, info);
    ASSERT_NE(second, nullptr);
    std::unique_ptr<VertexSegmentBase> secondEdge(second->GetBase());
    EXPECT_TRUE(f.edge->IsSame(&f.p, v));
    EXPECT_TRUE(second->GetBase()->IsSame(v, &f.q));
    for (const TriangleExInfo& record : info) {
        ASSERT_NE(record.m_pNew, nullptr);
        EXPECT_EQ(record.m_pDivided->GetSimplex()->FindVertex(v, eInitStatusFull) >= 0, true);
    }
    EXPECT_NEAR(info[1].m_dParam, info[0].m_dParam, 1e-12) << "the second record reuses the first's ratio";
    // Besides the second half, which secondEdge owns, each record holds a new segment and a new
    // triangle that the test must free; both are deleted through their base objects.
    for (TriangleExInfo& record : info) {
        delete record.m_pNewSegment->GetBase();
        delete record.m_pNew->GetSimplex();
    }
    v->Release();
}

TEST(VertexSegment, TheVirtualConstructorMakesSegmentsBetweenVertices)
{
    Vertex p, q;
    VirtConstructor constructor(eConstrucSegment);
    auto* segment = dynamic_cast<VertexSegment*>(constructor.Construct(eConstrucSegment, 0, &p, &q));
    ASSERT_NE(segment, nullptr);
    std::unique_ptr<VertexSegmentBase> edge(segment->GetBase());
    EXPECT_TRUE(edge->IsSame(&p, &q));
    EXPECT_EQ(edge->GetEx(), segment);
    // Without arguments the kind given to the constructor is used, and the segment gets a plain
    // edge with no ends.
    auto* bare = dynamic_cast<VertexSegment*>(constructor.Construct());
    ASSERT_NE(bare, nullptr);
    std::unique_ptr<VertexSegmentBase> bareEdge(bare->GetBase());
    EXPECT_FALSE(bareEdge->GetP() || bareEdge->GetQ());
}

TEST(VertexSegment, LocationsAgainstTheWedgeOfTwoFaces)
{
    // The front face lies towards +y, the back face towards +z: the wedge between them is in front.
    EdgeFixture f(SMat(0.5, 0, 1));
    f.segment->SetSides(f.Front(), f.Back());
    struct Case
    {
        SMat point;
        Plane::ELocn location;
    };
    for (const auto& [point, location] :
         {Case{SMat(0.5, 1, 1), Plane::locnFront}, Case{SMat(0.5, -1, -1), Plane::locnBehind},
          Case{SMat(0.5, 0.5, 0), Plane::locnOn}}) {
        const Vertex v(point);
        EXPECT_EQ(f.segment->GetVertexLocation(&v), location);
    }
    EXPECT_EQ(f.segment->GetVertexLocation(nullptr), Plane::locnUndefined);

    Vertex inside(0.5, 1, 1), deeper(0.5, 2, 2), outside(0.5, -1, -1), s(0.2, 0, 0), t(0.7, 0, 0);
    const VertexSegmentBase within(&inside, &deeper), crossing(&outside, &inside), along(&s, &t);
    BYTE slot = 9;
    EXPECT_EQ(f.segment->GetSegmentLocation(&within, &slot), Plane::segmFront);
    EXPECT_EQ(f.segment->GetSegmentLocation(&crossing, &slot), Plane::segmCrossing);
    // The marker is set again so that kNoSlot must come from the call below; a segment on the
    // edge's line has no slot to name, yet counts as front.
    slot = 9;
    EXPECT_EQ(f.segment->GetSegmentLocation(&along, &slot), Plane::segmFront) << "collinear with the edge";
    EXPECT_EQ(slot, VertexSegment::kNoSlot);
    EXPECT_EQ(f.segment->GetSegmentLocation(nullptr, &slot), Plane::segmUndefined);
}

} // namespace
} // namespace svgeom

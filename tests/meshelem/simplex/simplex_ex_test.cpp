/*
 * Tests the topological layer that sits on a triangle: its lifetime, side and neighbour lookups,
 * edge direction, the stored normal, and the edits that replace, reverse, copy or collapse. Links
 * run both ways, from the layer to its side segments and from a segment's two slots back to the
 * triangles, and most edits are checked from both ends. Slot 0 belongs to the triangle that runs
 * with the segment and slot 1 to the one that runs against it. Where a test builds a layer
 * directly, deleting the simplex destroys the layer too; the square comes from a shared fixture.
 */
#include "meshelem/topology_fixture.h"
#include "svgeom/core/mmc_codes.h"
#include "svgeom/core/registry/class_registry_constructor.h"
#include "svgeom/foundation/math/mframe.h"
#include "svgeom/meshelem/segment/vertex_segment.h"
#include "svgeom/meshelem/simplex/simplex.h"
#include "svgeom/meshelem/simplex/simplex_ex.h"
#include "svgeom/meshelem/vertex/vertex.h"
#include "svgeom/meshelem/vertex/vertex_ex.h"

#include <gtest/gtest.h>

#include <memory>

namespace svgeom::testing {
namespace {

// At this level the validity check notices a stored normal that is off and a segment that does not
// link back, as the tests below rely on.
constexpr EValidLevel kLevelCorners = static_cast<EValidLevel>(2);

TEST(SimplexEx, LayerAndSimplexLinkBothWaysAndDieTogether)
{
    Vertex a(0, 0, 0), b(1, 0, 0), c(0, 1, 0);
    auto* s = new Simplex(&a, &b, &c);
    EXPECT_EQ(SimplexEx::GetEx(s), nullptr);
    SimplexEx* layer = SimplexEx::Upgrade(s);
    ASSERT_NE(layer, nullptr);
    // A second upgrade hands back the existing layer, so a simplex never gets two this way.
    EXPECT_EQ(SimplexEx::Upgrade(s), layer);
    EXPECT_EQ(SimplexEx::GetEx(s), layer);
    EXPECT_TRUE(layer->IsValidMin());
    EXPECT_EQ(SimplexEx::Upgrade(nullptr), nullptr);
    // Deleting the layer by itself leaves the simplex alive and without a layer; the simplex is
    // still deleted at the end.
    layer->Delete();
    EXPECT_EQ(SimplexEx::GetEx(s), nullptr);

    // A layer made with its own simplex belongs to that simplex, which destroys it.
    auto* made = new SimplexEx(&a, &b, &c);
    EXPECT_EQ(made->GetSimplex()->GetVtx(2), &c);
    EXPECT_TRUE(made->IsValidMin());
    delete made->GetSimplex();
    delete s;
}

TEST(SimplexEx, TheVirtualConstructorMakesATriangleWithItsLayer)
{
    VirtConstructor constructor(eConstrucSimplex);
    std::unique_ptr<CObject> made(constructor.Construct());
    auto* s = dynamic_cast<Simplex*>(made.get());
    ASSERT_NE(s, nullptr);
    ASSERT_NE(s->GetEx(), nullptr);
    EXPECT_TRUE(s->GetEx()->IsValidMin());
}

/// An extension layer that records what its vertex is told.
struct RecordingLayer : VertexEx
{
    void SetData(DWORD d) override { data = d; }
    void UpdateState(DWORD_PTR word) override { updatedFor = word; }
    DWORD data = 0;
    DWORD_PTR updatedFor = 0;
};

TEST(SimplexEx, CornerLayersHearOfTheTriangle)
{
    Vertex a(0, 0, 0), b(1, 0, 0), c(0, 1, 0);
    RecordingLayer layer;
    // Just b gets a layer, so the calls below also have to cope with corners that have none.
    b.AttachExLayer(&layer);
    SimplexEx* x = new SimplexEx(&a, &b, &c);
    x->SetVtxData(42);
    x->UpdateState();
    EXPECT_EQ(layer.data, 42U);
    // The word passed on is the address of the triangle's layer, which lets a vertex layer tell
    // who called.
    EXPECT_EQ(layer.updatedFor, reinterpret_cast<DWORD_PTR>(x));
    // The recording layer is destroyed before b, being declared after it, so it is detached first
    // to keep b from pointing at a dead object.
    b.AttachExLayer(nullptr);
    delete x->GetSimplex();
}

TEST(SimplexEx, MeshIdIsOneBitOfTheFlags)
{
    SimplexEx* layer = new SimplexEx();
    layer->SetMeshID(1);
    EXPECT_EQ(layer->GetMeshID(), 1);
    EXPECT_TRUE(layer->GetFlag(SimplexEx::kMeshIdFlag));
    // One bit is all that is kept, so an id of 2 reads back as 0.
    layer->SetMeshID(2);
    EXPECT_EQ(layer->GetMeshID(), 0);
    delete layer->GetSimplex();
}

TEST(SimplexEx, NeighboursSitInOppositeSlotsOfTheSharedEdge)
{
    HandMesh m = MakeSquare();
    VertexSegment* diagonal = m.Edge(0, 2); // runs a → c
    EXPECT_EQ(diagonal->Simpl(0), m.S(1));  // (a, c, d) runs a → c
    EXPECT_EQ(diagonal->Simpl(1), m.S(0));  // (a, b, c) runs c → a
    EXPECT_EQ(m.X(0)->GetNeighbour(2), m.S(1));
    EXPECT_EQ(m.X(1)->GetNeighbour(0), m.S(0));
    EXPECT_EQ(m.X(0)->GetNeighbour(0), nullptr);
    EXPECT_EQ(m.X(0)->FindNeighbour(m.S(1)), 2);
    // Both calls cross the diagonal: side 2 is asked for directly, and with true index 0 leads to
    // the side that ends at corner 0, which is side 2 again.
    EXPECT_EQ(m.X(0)->GetNext(2, false), m.X(1));
    EXPECT_EQ(m.X(0)->GetNext(0, true), m.X(1));
    // This is the triangle's slot in the segment, not a side number: (a, b, c) holds slot 1 of the
    // diagonal and (a, c, d) slot 0.
    EXPECT_EQ(m.X(0)->GetSideIndex(2), 1);
    EXPECT_EQ(m.X(1)->GetSideIndex(0), 0);
    EXPECT_EQ(m.X(0)->IsReverseSegmOK(diagonal), eTriTrue);
    EXPECT_EQ(m.X(1)->IsReverseSegmOK(diagonal), eTriFalse);
    // The edge c–d is no side of (a, b, c), so there is no direction to report.
    EXPECT_EQ(m.X(0)->IsReverseSegmOK(m.Edge(2, 3)), eTriUndef);
    for (int i = 0; i < 2; ++i) {
        EXPECT_TRUE(m.X(i)->IsValid(kLevelCorners, false));
        // True although the outer sides have no neighbour. What counts is a segment on the sides:
        // the result turns false once one is detached, as a later test shows.
        EXPECT_TRUE(m.X(i)->IsInternal());
    }
}

TEST(SimplexEx, SideLookups)
{
    HandMesh m = MakeSquare();
    SimplexEx* x = m.X(0); // (a, b, c)
    VertexSegment* ab = m.Edge(0, 1);
    VertexSegment* bc = m.Edge(1, 2);
    VertexSegment* ca = m.Edge(0, 2);
    bool forward = false;
    // The segment runs a → c while side 2 runs c → a, so the side is found but not as forward.
    EXPECT_EQ(x->FindSide(ca, &forward), 2);
    EXPECT_FALSE(forward);
    EXPECT_EQ(x->FindSide(m.Edge(2, 3), nullptr), -1);
    EXPECT_EQ(x->GetSide(m.V(2), m.V(0), &forward), ca);
    EXPECT_FALSE(forward);
    // With false the side leaving the corner is returned, with true the side arriving at it.
    EXPECT_EQ(x->GetCornerSide(m.V(1), false), bc);
    EXPECT_EQ(x->GetCornerSide(m.V(1), true), ab);
    EXPECT_EQ(x->GetCornerSide(m.V(3), true), nullptr);
    EXPECT_EQ(x->GetOppositeSide(m.V(0)), bc);
    // d is no corner of this triangle, yet side 0 comes back rather than null, so the result
    // cannot serve as a test of membership.
    EXPECT_EQ(x->GetOppositeSide(m.V(3)), ab);
    EXPECT_EQ(x->GetThirdSide(ab, ca), 1);
    EXPECT_EQ(x->GetThirdSide(nullptr, ab), 0);
    EXPECT_EQ(x->GetThirdSide(ab, m.Edge(2, 3)), -1);
    EXPECT_EQ(x->FindOppositeVertex(bc), 0);
    EXPECT_EQ(x->GetOppositeVertex(ca), m.V(1));
    EXPECT_EQ(x->GetApex(ca), m.V(1));
    // Ends are numbered in the triangle's direction, not the segment's: side 2 starts at c
    // although its segment starts at a.
    EXPECT_EQ(x->GetSideVertex(ca, 0), m.V(2));
    EXPECT_EQ(x->GetSideVertex(ca, 1), m.V(0));
    EXPECT_EQ(x->GetOtherCornerSide(m.V(0), ab->GetBase()), 2);
    EXPECT_EQ(x->GetOtherCornerSide(m.V(1), ab->GetBase()), 1);
    // The index is read and then moved on: side 2 is returned and i wraps to 0. An index out of
    // range gives null and stays untouched.
    int i = 2;
    EXPECT_EQ(x->GetNextSide(i), ca);
    EXPECT_EQ(i, 0);
    i = 5;
    EXPECT_EQ(x->GetPrevSide(i), nullptr);
    EXPECT_EQ(i, 5);
}

TEST(SimplexEx, ReverseExMatchesAFreeEndByNearness)
{
    Vertex a(0, 0, 0), b(1, 0, 0), c(0, 1, 0);
    SimplexEx* x = new SimplexEx(&a, &b, &c);
    struct Case
    {
        double offset;
        ETri expected;
    };
    // The segment ends at b. If its free end passes for a, it runs a → b like side 0 and is not
    // reversed; otherwise the answer flips. The two offsets place the limit between 5e-7 and 2e-6.
    for (const Case& k : {Case{5e-7, eTriFalse}, Case{2e-6, eTriTrue}}) {
        Vertex near(k.offset, 0, 0);
        auto* seg = new VertexSegment(&near, &b); // its second end is corner 1
        EXPECT_EQ(x->IsReverseEx(seg), k.expected) << k.offset;
        delete seg->GetBase();
    }
    // With no end at a corner, the turn about the face normal decides.
    Vertex p(0.1, 0.1, 0), q(0.2, 0.1, 0);
    auto* along = new VertexSegment(&p, &q);
    auto* back = new VertexSegment(&q, &p);
    EXPECT_EQ(x->IsReverseEx(along), eTriFalse);
    EXPECT_EQ(x->IsReverseEx(back), eTriTrue);
    // For an edge that is no side of the triangle, the full status gives no answer, while the
    // default one falls back on geometry.
    EXPECT_EQ(x->IsReverse(along, eInitStatusFull), eTriUndef);
    EXPECT_EQ(x->IsReverse(back, eInitStatusDefault), eTriTrue);
    delete along->GetBase();
    delete back->GetBase();
    delete x->GetSimplex();
}

// An edge that lacks an end is matched only where its first end is a corner; else it has no
// direction, and a missing triangle lies nowhere.
TEST(SimplexEx, AnEdgeWithoutBothEndsHasNoDirection)
{
    Vertex a(0, 0, 0), b(1, 0, 0), c(0, 1, 0), free(5, 5, 5);
    SimplexEx* x = new SimplexEx(&a, &b, &c);
    struct Case
    {
        Vertex* p;
        Vertex* q;
        ETri expected;
    };
    for (const Case& k : {Case{nullptr, &b, eTriUndef}, Case{&free, nullptr, eTriUndef},
                          Case{nullptr, nullptr, eTriUndef}, Case{&a, nullptr, eTriTrue}}) {
        auto* seg = new VertexSegment(k.p, k.q);
        EXPECT_EQ(x->IsReverseEx(seg), k.expected);
        EXPECT_EQ(x->IsReverse(seg, eInitStatusDefault), k.expected);
        delete seg->GetBase();
    }
    EXPECT_EQ(x->GetSimplexLocation(nullptr), Plane::segmUndefined);
    delete x->GetSimplex();
}

// The frame's normal axis is the face normal, whatever the frame held before.
TEST(SimplexEx, FrameTakesTheFaceNormal)
{
    Vertex a(0, 0, 0), b(0, 1, 0), c(0, 0, 1);
    SimplexEx* x = new SimplexEx(&a, &b, &c);
    MFrame frame;
    ASSERT_TRUE(x->GetFrame(frame));
    // (0, 1, 0) × (0, 0, 1) = (1, 0, 0) is the face normal, and axis 0 follows side 0 from a to b.
    EXPECT_NEAR(frame.GetAxis(2).Dist(SMat(1, 0, 0)), 0.0, 1e-15);
    EXPECT_NEAR(frame.GetAxis(0).Dist(SMat(0, 1, 0)), 0.0, 1e-15);
    delete x->GetSimplex();
}

TEST(SimplexEx, StoredNormalIsACacheThatResetZeroes)
{
    Vertex a(0, 0, 0), b(1, 0, 0), c(0, 1, 0);
    SimplexEx* x = new SimplexEx(&a, &b, &c);
    // Nothing is stored until a normal is first asked for.
    EXPECT_EQ(x->GetStoredNormal(), nullptr);
    SMat n;
    ASSERT_TRUE(x->GetFaceNormal(n));
    EXPECT_DOUBLE_EQ(n[2], 1.0);
    ASSERT_NE(x->GetStoredNormal(), nullptr);

    x->Reset(eInitStatusNormals);
    EXPECT_FALSE(x->HasStoredNormal());
    EXPECT_EQ(x->GetSimplex()->GetStoredNormal(), nullptr);
    // The normal was reset before the corner moved, so the next call computes it afresh: (1, 0, 0)
    // × (0, −1, 0) = (0, 0, −1).
    c.Set(0, -1, 0); // the triangle now faces −z
    ASSERT_TRUE(x->GetFaceNormal(n));
    EXPECT_DOUBLE_EQ(n[2], -1.0);

    // This level leaves both the normal and the corners alone, while the default level also clears
    // the corners.
    x->Reset(static_cast<EInitStatus>(5));
    EXPECT_TRUE(x->HasStoredNormal());
    EXPECT_EQ(x->GetSimplex()->GetVtx(0), &a);
    x->Reset(eInitStatusDefault);
    EXPECT_EQ(x->GetSimplex()->GetVtx(0), nullptr);

    // A degenerate triangle has no normal to compute; the stored one stays.
    SimplexEx* flat = new SimplexEx(&a, &b, &b);
    EXPECT_FALSE(flat->CalcFaceNormal(true));
    EXPECT_EQ(flat->GetAngleNormals(x), SimplexEx::kNoValue);
    delete flat->GetSimplex();
    delete x->GetSimplex();
}

TEST(SimplexEx, ValidityChecksTheStoredNormalAndTheSideLinks)
{
    HandMesh m = MakeSquare();
    SimplexEx* x = m.X(0);
    // The length is 1, since 0.36 + 0.64 = 1, so it is the direction that makes the check fail.
    const double tilted[3] = {0.6, 0.0, 0.8};
    SMat up(0, 0, 1);
    x->CopyFaceNormal(&up);
    EXPECT_TRUE(x->IsValid(kLevelCorners, false));
    x->SetFaceNormal(tilted);
    EXPECT_FALSE(x->IsValid(kLevelCorners, false));
    x->CopyFaceNormal(&up);

    // This drops the segment's link alone and the triangle still lists the side. Such a half link
    // is invalid until LinkSide restores slot 1.
    m.Edge(0, 2)->Detach(m.S(0));
    EXPECT_FALSE(x->IsValid(kLevelCorners, false));
    x->LinkSide(2);
    EXPECT_EQ(m.Edge(0, 2)->Simpl(1), m.S(0));
    EXPECT_TRUE(x->IsValid(kLevelCorners, false));
}

TEST(SimplexEx, ReplacingASideMovesTheLinkToTheNewSegment)
{
    HandMesh m = MakeSquare();
    SimplexEx* x = m.X(0);
    VertexSegment* ab = m.Edge(0, 1);
    auto* fresh = new VertexSegment(m.V(0), m.V(1));
    m.Adopt(fresh);
    EXPECT_EQ(x->ReplaceSide(ab, fresh), 0);
    EXPECT_EQ(x->CSide(0), fresh);
    EXPECT_EQ(ab->FindSimplex(m.S(0)), -1);
    EXPECT_EQ(fresh->FindSimplex(m.S(0)), 0);
    // ab is no longer a side after the first call, so there is nothing to replace and nothing
    // changes.
    EXPECT_EQ(x->ReplaceSide(ab, fresh), -1);
    EXPECT_EQ(x->ReplaceSide(nullptr, fresh), -1);
    EXPECT_TRUE(x->IsValid(kLevelCorners, false));

    // Unlike a detach on the segment, this clears both directions at once.
    x->DetachSide(0);
    EXPECT_EQ(x->CSide(0), nullptr);
    EXPECT_EQ(fresh->FindSimplex(m.S(0)), -1);
    EXPECT_FALSE(x->IsInternal());
}

TEST(SimplexEx, ReverseKeepsEachSideWithItsCorners)
{
    HandMesh m = MakeSquare();
    SimplexEx* x = m.X(0);
    // Swapping corners 1 and 2 makes the sides a → c, c → b and b → a, so the segments of sides 0
    // and 2 change places and side 1 keeps its own.
    x->Reverse(); // (a, c, b)
    EXPECT_EQ(x->CSide(0), m.Edge(0, 2));
    EXPECT_EQ(x->CSide(1), m.Edge(1, 2));
    EXPECT_EQ(x->CSide(2), m.Edge(0, 1));
    EXPECT_TRUE(x->IsValid(kLevelCorners, false));
    EXPECT_EQ(x->IsReverse(0), eTriFalse);
    EXPECT_EQ(x->IsReverse(1), eTriTrue);
}

TEST(SimplexEx, ReplaceVtxMovesTheCornerAndItsTwoEdges)
{
    HandMesh m = MakeSquare();
    Vertex moved(2, 0, 0);
    SimplexEx* x = m.X(0);
    // The ends of both edges at the corner move along with it; otherwise sides 0 and 1 would no
    // longer join the triangle's corners.
    EXPECT_EQ(x->ReplaceVtx(m.V(1), &moved), 1);
    EXPECT_EQ(x->GetSimplex()->GetVtx(1), &moved);
    EXPECT_EQ(m.Edge(0, 1)->GetBase()->GetQ(), &moved);
    EXPECT_EQ(m.Edge(1, 2)->GetBase()->GetP(), &moved);
    EXPECT_EQ(x->ReplaceVtx(m.V(3), &moved), -1);
}

TEST(SimplexEx, CopyTakesThePlaceOfItsSourceInTheTopology)
{
    HandMesh m = MakeSquare();
    auto* copy = new SimplexEx();
    m.Adopt(copy->GetSimplex());
    // The segments now name the copy in place of the source. The source still lists them, but they
    // no longer link back to it.
    copy->Copy(m.X(0));
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(copy->CSide(i), m.X(0)->CSide(i));
        EXPECT_EQ(copy->CSide(i)->FindSimplex(m.S(0)), -1);
        EXPECT_GE(copy->CSide(i)->FindSimplex(copy->GetSimplex()), 0);
    }
    EXPECT_EQ(m.X(1)->GetNeighbour(0), copy->GetSimplex());
    EXPECT_TRUE(copy->IsValid(kLevelCorners, false));
}

TEST(SimplexEx, CollapseJoinsTheTwoOtherSides)
{
    // A fan of (a, b, c) and (b, d, c) around the edge b–c; collapsing (a, b, c)'s side a–b hands
    // (b, d, c) the side a–c in place of b–c, its corners following.
    HandMesh m({SMat(0, 0, 0), SMat(1e-9, 0, 0), SMat(0, 1, 0), SMat(1, 1, 0)}, {{0, 1, 2}, {1, 3, 2}});
    SimplexEx* x = m.X(0);
    x->Collapse(m.Edge(0, 1));
    // In (b, d, c) the collapsed triangle's neighbour edge is side 2 and b is corner 0, so these
    // are what change to a–c and a.
    EXPECT_EQ(m.X(1)->CSide(2), m.Edge(0, 2));
    EXPECT_EQ(m.X(1)->GetSimplex()->GetVtx(0), m.V(0));
    EXPECT_EQ(m.Edge(0, 2)->FindSimplex(m.S(0)), -1);
    EXPECT_GE(m.Edge(0, 2)->FindSimplex(m.S(1)), 0);
    EXPECT_EQ(m.Edge(0, 1)->FindSimplex(m.S(0)), -1);
}

TEST(SimplexEx, GeometryThroughTheStoredNormal)
{
    HandMesh m = MakeSquare();
    SimplexEx* x = m.X(0);
    EXPECT_DOUBLE_EQ(x->GetSideLength(0), 1.0);
    SMat v;
    x->GetSideVector(2, v); // a − c
    EXPECT_DOUBLE_EQ(v[0], -1.0);
    EXPECT_DOUBLE_EQ(v[1], -1.0);
    EXPECT_TRUE(x->IsCoplanar(m.X(1)));
    EXPECT_NEAR(x->GetAngleNormals(m.X(1)), 0.0, 1e-12);
    Vertex above(0.5, 0.2, 1.0), below(0.5, 0.2, -1.0);
    EXPECT_EQ(x->GetVertexLocation(&above), Plane::locnFront);
    EXPECT_EQ(x->GetVertexLocation(&below), Plane::locnBehind);
    EXPECT_EQ(x->GetVertexLocation(nullptr), Plane::locnUndefined);
    // (0.5, 0.2) lies within the triangle, so the nearest point is straight below and the distance
    // is the height.
    EXPECT_NEAR(x->Dist(&above, nullptr, nullptr), 1.0, 1e-12);
    EXPECT_EQ(x->Dist(static_cast<const Vertex*>(nullptr), nullptr, nullptr), SimplexEx::kNoValue);

    // One corner lies at z = −1 and two at z = 1, on both sides of the triangle's plane.
    Vertex p(0.5, 0.5, -1), q(0.5, 0.5, 1), r(0.6, 0.5, 1);
    Simplex crossing(&p, &q, &r);
    Simplex lying(m.V(0), m.V(1), m.V(2));
    EXPECT_EQ(x->GetSimplexLocation(&crossing), Plane::segmCrossing);
    EXPECT_EQ(x->GetSimplexLocation(&lying), Plane::segmOn);
    VertexSegmentBase up(&p, &q);
    EXPECT_EQ(x->GetSegmentLocation(&up), Plane::segmCrossing);
}

} // namespace
} // namespace svgeom::testing

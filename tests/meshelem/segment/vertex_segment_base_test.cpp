/*
 * Checks an edge between two vertices, the optional layer attached to it, and the list that holds
 * such edges. Lookups by identity compare vertex addresses, while the geometric ones compare
 * coordinates within a tolerance, so two edges can agree in one sense and differ in the other.
 * Where there is no proper answer, the tests pin what comes instead: null, -1, a sentinel length
 * or distance, an output left untouched, or a GeometryException. Vertices on the stack are
 * declared before the edges that point at them and so outlive them.
 */
#include "svgeom/foundation/geo2d/geometry_exception.h"
#include "svgeom/meshelem/segment/segment_list.h"
#include "svgeom/meshelem/segment/vertex_segment.h"
#include "svgeom/meshelem/segment/vertex_segment_base.h"
#include "svgeom/meshelem/vertex/vertex.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>

namespace svgeom {
namespace {

constexpr double kPi = std::numbers::pi;

TEST(VertexSegmentBase, CreationModesBringTheirEnds)
{
    struct Case
    {
        ELineCreate mode;
        bool start;
        bool end;
    };
    // The mode decides which ends the constructor makes. Two new ends lie at the same point, so
    // the length is 0 and the edge is still valid; with an end missing the length is the sentinel.
    for (const auto [mode, start, end] :
         {Case{eLineCreateNoEnds, false, false}, Case{eLineCreateStart, true, false}, Case{eLineCreateEnd, false, true},
          Case{eLineCreateBothEnds, true, true}, Case{eLineCreateOwnedEnds, true, true}}) {
        SCOPED_TRACE(mode);
        VertexSegmentBase edge(mode);
        EXPECT_EQ(edge.GetP() != nullptr, start);
        EXPECT_EQ(edge.GetQ() != nullptr, end);
        EXPECT_EQ(edge.IsValid(), start && end);
        EXPECT_EQ(edge.GetLength(), start && end ? 0.0 : VertexSegmentBase::kNoLength);
        for (Vertex* v : {edge.GetP(), edge.GetQ()}) {
            if (v) {
                v->Release();
            }
        }
    }
}

TEST(VertexSegmentBase, AnEdgeWithOneVertexTwiceIsNotValid)
{
    Vertex a(0, 0, 0);
    // Validity asks for two different vertices, not for a length above zero.
    EXPECT_FALSE(VertexSegmentBase(&a, &a).IsValid());
}

TEST(VertexSegmentBase, IsSameTellsTheDirection)
{
    Vertex a, b, c, d;
    const VertexSegmentBase edge(&a, &b);
    struct Case
    {
        Vertex* p;
        Vertex* q;
        bool same;
        bool sameDir;
    };
    for (const auto [p, q, same, sameDir] : {Case{&a, &b, true, true}, Case{&b, &a, true, false},
                                             Case{&c, &d, false, false}, Case{&a, &c, false, false}}) {
        // Starts with the wrong value, so the check below passes only if IsSame writes the
        // direction, even when it answers false.
        bool dir = !sameDir;
        EXPECT_EQ(edge.IsSame(p, q, &dir), same);
        EXPECT_EQ(dir, sameDir);
    }
}

TEST(VertexSegmentBase, EndLookupsByIdentity)
{
    Vertex a, b, c;
    VertexSegmentBase edge(&a, &b);
    const VertexSegmentBase other(&b, &c);
    // Ends are numbered 0 for P and 1 for Q; -1 means that the vertex is neither, and null is
    // never an end.
    EXPECT_EQ(edge.FindEnd(&b), 1);
    EXPECT_EQ(edge.FindEnd(&c), -1);
    EXPECT_EQ(edge.FindEnd(nullptr), -1);
    EXPECT_EQ(edge.GetEnd(Segment::locnStart), &a);
    EXPECT_EQ(edge.GetEnd(Segment::locnBetween), nullptr);
    EXPECT_EQ(edge.GetEndLocation(&c), Segment::locnOff);
    BYTE first = 7;
    EXPECT_EQ(edge.GetOtherEnd(&a, &first), &b);
    // The flag tells that the vertex passed in was the start; the preset 7 shows that it is really
    // written.
    EXPECT_EQ(first, 1);
    EXPECT_EQ(edge.GetOtherEnd(&c, &first), nullptr);
    EXPECT_EQ(edge.GetLinkingConnector(&other), &b);
    // The location is that on the other edge: b is its start, although it is the end of this one.
    // FindSharedVertex answers the index on this edge, hence 1.
    EXPECT_EQ(edge.GetJointLocation(&other), Segment::locnStart);
    EXPECT_EQ(edge.FindSharedVertex(&other), 1);
    EXPECT_EQ(edge.IsAfter(&other), eTriFalse);
    // An edge is after another when it starts where that one ends: b to c follows a to b.
    EXPECT_EQ(other.IsAfter(&edge), eTriTrue);
    EXPECT_EQ(edge.IsAfter(nullptr), eTriUndef);
    EXPECT_EQ(edge.ReplaceEnd(&b, &c), 1);
    EXPECT_EQ(edge.GetQ(), &c);
    // The edge now runs from a to c, so b is no longer an end and nothing is replaced.
    EXPECT_EQ(edge.ReplaceEnd(&b, &a), -1);
}

TEST(VertexSegmentBase, TwinsStandInForEndsUntilTheTopologyIsFull)
{
    Vertex a, b, twinA;
    // The vertex data holds the address of the twin. FindEndEx accepts the twin as end 0 in the
    // default status but no longer once the status is full.
    a.SetData(reinterpret_cast<DWORD_PTR>(&twinA));
    VertexSegmentBase edge(&a, &b);
    EXPECT_EQ(edge.FindEndEx(&twinA, eInitStatusDefault), 0);
    EXPECT_EQ(edge.FindEndEx(&twinA, eInitStatusFull), -1);
    // This exchanges each end for its twin and does not reverse the edge; b has no twin and stays.
    edge.SwapVertexes();
    EXPECT_EQ(edge.GetP(), &twinA);
    EXPECT_EQ(edge.GetQ(), &b);
}

TEST(VertexSegmentBase, FindEndByValUsesItsDefaultToleranceForNegativeOnes)
{
    Vertex a(0, 0, 0), b(1, 0, 0);
    const VertexSegmentBase edge(&a, &b);
    const double nearB[3] = {1 + 5e-9, 0, 0};
    const double offB[3] = {1 + 2e-8, 0, 0};
    // The default tolerance lies between the two offsets: 5e-9 is near enough, 2e-8 is not until
    // 1e-7 is passed explicitly.
    EXPECT_EQ(edge.FindEndByVal(nearB, -1.0), 1);
    EXPECT_EQ(edge.FindEndByVal(offB, -1.0), -1);
    EXPECT_EQ(edge.FindEndByVal(offB, 1e-7), 1);
    EXPECT_EQ(edge.FindEndByVal(nullptr, 1.0), -1);
}

TEST(VertexSegmentBase, IsSameGeomMatchesEndsInEitherOrder)
{
    Vertex a(0, 0, 0), b(1, 0, 0), a2(1e-9, 0, 0), b2(1, 1e-9, 0);
    const VertexSegmentBase edge(&a, &b);
    // Runs the other way, with each end 1e-9 off, so it matches within 1e-8 but not within 1e-10.
    const VertexSegmentBase reversed(&b2, &a2);
    EXPECT_TRUE(edge.IsSameGeom(&reversed, 1e-8));
    EXPECT_FALSE(edge.IsSameGeom(&reversed, 1e-10));
    // A negative tolerance has no default here: not even the edge itself matches.
    EXPECT_FALSE(edge.IsSameGeom(&edge, -1.0));
}

TEST(VertexSegmentBase, AngleAtTheSharedVertex)
{
    Vertex a(0, 0, 0), b(1, 0, 0), c(2, 0, 0), d(0, 1, 0), e(5, 5, 5), f(6, 5, 5);
    const VertexSegmentBase ab(&a, &b);
    const VertexSegmentBase bc(&b, &c), ad(&a, &d), ef(&e, &f);
    // The angle lies between the directions leading away from the shared vertex. From b, a and c
    // lie on opposite sides, so a straight continuation gives pi and not 0.
    EXPECT_NEAR(ab.GetAngle(&bc), kPi, 1e-12);
    EXPECT_NEAR(ab.GetAngle(&ad), kPi / 2, 1e-12);
    EXPECT_EQ(ab.GetAngle(nullptr), 0.0);
    try {
        ab.GetAngle(&ef);
        FAIL() << "edges without a shared vertex have no angle";
    } catch (const GeometryException& ex) {
        EXPECT_EQ(ex.GetMessage(), "No Angle");
        EXPECT_FALSE(ex.GetReason().empty()) << "the host reads no reason";
    }
}

TEST(VertexSegmentBase, MinAngleResolvesTheTolerance)
{
    // Below some length no angle can be formed, and the sentinel is returned.
    EXPECT_EQ(VertexSegmentBase::GetMinAngle(1e-11, 0.5), VertexSegmentBase::kNoDistance);
    // A tolerance of 0 is replaced by 1e-4; a positive one is used as given, so 0.5 over a length
    // of 2 is atan(0.25).
    EXPECT_DOUBLE_EQ(VertexSegmentBase::GetMinAngle(1.0, 0.0), std::atan2(1e-4, 1.0));
    EXPECT_DOUBLE_EQ(VertexSegmentBase::GetMinAngle(2.0, 0.5), std::atan2(0.5, 2.0));
    // The computed angle would be about 1e-304, so the lower bound is returned instead.
    EXPECT_EQ(VertexSegmentBase::GetMinAngle(1e300, 0.0), VertexSegmentBase::kMinValidAngle);
}

TEST(VertexSegmentBase, PointsAlongTheEdge)
{
    Vertex a(1, 0, 0), b(3, 0, 0);
    const VertexSegmentBase edge(&a, &b);
    SMat p;
    // The parameter is a fraction of the length 2 and may pass the end: 1 + 1.5 * 2 = 4.
    edge.GetPoint(1.5, p);
    EXPECT_TRUE(p.Is(SMat(4, 0, 0)));
    edge.GetPointAtLength(0.5, p);
    EXPECT_TRUE(p.Is(SMat(1.5, 0, 0)));
    Vertex v;
    edge.GetPoint(0.25, v);
    EXPECT_TRUE(v.GetPoint().Is(SMat(1.5, 0, 0)));
    double xyz[3];
    // Here 0.5 is a distance from the start and gives x = 1.5; as a fraction it would give 2.
    edge.GetPoint(0.5, 0, xyz);
    EXPECT_DOUBLE_EQ(xyz[0], 1.5) << "the segment's parameter is a length";

    Vertex c(1, 0, 0), d(1 + 1e-11, 0, 0);
    const VertexSegmentBase tiny(&c, &d);
    // The edge is too short to give a direction, so the start is answered whatever the length; 7
    // does not lead to x = 8.
    for (const double s : {0.0, 0.5, 7.0}) {
        tiny.GetPointAtLength(s, p);
        EXPECT_TRUE(p.Is(SMat(1, 0, 0)));
    }
}

TEST(VertexSegmentBase, SegmentsNeedBothEnds)
{
    Vertex a(0, 0, 0), b(0, 2, 0);
    const VertexSegmentBase edge(&a, &b);
    Segment seg;
    // The flag reverses the segment, so P is taken from b.
    edge.ToSegment(seg, true);
    EXPECT_TRUE(seg.GetP().Is(SMat(0, 2, 0)));
    EXPECT_TRUE(seg.GetQ().Is(SMat(0, 0, 0)));

    const VertexSegmentBase half(&a, nullptr);
    SMat kept(7, 7, 7);
    half.GetVector(kept);
    half.GetPoint(0.5, kept);
    half.GetPointAtLength(0.5, kept);
    EXPECT_TRUE(kept.Is(SMat(7, 7, 7))) << "a half edge writes no point";
    EXPECT_FALSE(half.IsSameGeom(&edge, 1.0));
    EXPECT_FALSE(edge.IsSameGeom(&half, 1.0));
    Segment untouched(SMat(7, 7, 7), SMat(8, 8, 8));
    half.ToSegment(untouched);
    EXPECT_TRUE(untouched.GetP().Is(SMat(7, 7, 7)));
    Lineal line(SMat(7, 7, 7), SMat(1, 0, 0));
    half.ToLine(line);
    EXPECT_TRUE(line.GetOrigin().Is(SMat(7, 7, 7)));
    edge.ToLine(line);
    // The direction has unit length although the edge is 2 long.
    EXPECT_TRUE(line.GetDirection().Is(SMat(0, 1, 0)));
}

TEST(VertexSegmentBase, DistancesToPointsLinesPlanesAndEdges)
{
    Vertex a(0, 0, 1), b(2, 0, 3), c(1, -1, 0), d(1, 1, 0);
    const VertexSegmentBase edge(&a, &b);
    EXPECT_DOUBLE_EQ(edge.Dist(SMat(0, 1, 1)), 1.0);
    EXPECT_EQ(edge.Dist(static_cast<const Vertex*>(nullptr)), VertexSegmentBase::kNoDistance);
    SMat nearestEnd;
    // The ends are 1 and 3 above the plane. Dist answers the smaller height and the end it belongs
    // to.
    EXPECT_DOUBLE_EQ(edge.Dist(Plane(SMat(), SMat(0, 0, 1)), &nearestEnd), 1.0);
    EXPECT_TRUE(nearestEnd.Is(SMat(0, 0, 1)));
    EXPECT_TRUE(edge.IsNear(Plane(SMat(), SMat(0, 0, 1)), 3.0));
    // IsNear needs both ends within the tolerance: the end at height 3 fails 2.5, although the
    // other is only 1 away.
    EXPECT_FALSE(edge.IsNear(Plane(SMat(), SMat(0, 0, 1)), 2.5));
    const VertexSegmentBase cross(&c, &d);
    // A point (t, 0, 1 + t) of the edge is sqrt(2 + 2t²) from the crossing edge, which is least at
    // t = 0.
    EXPECT_DOUBLE_EQ(edge.DistSegm(&cross), std::sqrt(2.0)) << "from end 0 to the crossing line";
    EXPECT_EQ(edge.DistSegm(nullptr), VertexSegmentBase::kNoDistance);
}

TEST(VertexSegmentBase, CollinearAndCoincidentEdges)
{
    Vertex a(0, 0, 0), b(2, 0, 0), c(1, 0, 0), d(3, 0, 0), e(5, 0, 0), f(6, 0, 0), g(1, 1, 0);
    const VertexSegmentBase ab(&a, &b), cd(&c, &d), ef(&e, &f), ag(&a, &g);
    EXPECT_TRUE(ab.IsCollinear(&ef));
    EXPECT_FALSE(ab.IsCollinear(&ag));
    // Coincident edges must overlap on their common line: 0 to 2 and 1 to 3 share 1 to 2, while 5
    // to 6 is collinear but apart.
    EXPECT_TRUE(ab.IsCoincident(&cd));
    EXPECT_FALSE(ab.IsCoincident(&ef));
    EXPECT_FALSE(ab.IsCoincident(nullptr));
}

TEST(VertexSegmentBase, ClientFlagsNeverBifurcate)
{
    Vertex a, b;
    auto* layer = new VertexSegment(&a, &b);
    std::unique_ptr<VertexSegmentBase> edge(layer->GetBase());
    for (const int n : {0, 1, 2, 3, 9}) {
        edge->SetFlag(VertexSegmentBase::IntToFlag(n), true);
    }
    // Numbers 0 to 3 and 9 together set just the four low bits; clearing flags 1 to 3 leaves the
    // value 1.
    EXPECT_EQ(edge->GetFlags(), 0x0F);
    edge->SetFlag(VertexSegmentBase::eFlag1, false);
    edge->SetFlag(VertexSegmentBase::eFlag2, false);
    edge->SetFlag(VertexSegmentBase::eFlag3, false);
    EXPECT_EQ(edge->GetFlags(), 1) << "the byte that once marked a bifurcated edge";
    EXPECT_FALSE(edge->IsBifurcated());
    EXPECT_EQ(layer->GetInstance(1), layer);
    EXPECT_EQ(VertexSegment::GetInstance(edge.get(), 1), layer);
}

TEST(VertexSegmentBase, ReplicasShareEndsButNotTheLayer)
{
    Vertex a, b, c;
    auto* layer = new VertexSegment(&a, &b);
    std::unique_ptr<VertexSegmentBase> edge(layer->GetBase());
    edge->SetFlag(VertexSegmentBase::eFlagInconsistent, true);
    std::unique_ptr<VertexSegmentBase> replica(edge->Replicate());
    // The replica points at the same two vertices but starts with no layer and no flags.
    EXPECT_TRUE(replica->IsSame(edge.get()));
    EXPECT_EQ(replica->GetEx(), nullptr);
    EXPECT_EQ(replica->GetFlags(), 0);
    VertexSegmentBase copy(&c, &c);
    copy.Copy(*edge);
    EXPECT_TRUE(copy.IsSame(&a, &b));
    EXPECT_FALSE(copy.Copy(*edge, true));
    edge->ClearExLayer();
    EXPECT_EQ(edge->GetEx(), nullptr);
}

TEST(SegmentList, RemovesTheFirstOfTwiceListedEdges)
{
    Vertex a, b, c;
    VertexSegmentBase ab(&a, &b), bc(&b, &c);
    SegmentList list;
    EXPECT_EQ(list.GetStatus(), eInitStatusDefault);
    EXPECT_EQ(list.Add(nullptr), nullptr);
    const POSITION first = list.Add(&ab);
    list.Add(&bc);
    list.Add(&ab);
    // Only the first of the two entries goes, and its position is the answer. That node is gone,
    // so the value serves only for comparison.
    EXPECT_EQ(list.RemoveSegment2(&ab), first);
    EXPECT_EQ(list.GetCount(), 2);
    EXPECT_EQ(list.GetHead(), &bc);
    // This takes the second entry, so the calls after it find nothing and report false or null.
    EXPECT_TRUE(list.RemoveSegment(&ab));
    EXPECT_FALSE(list.RemoveSegment(&ab));
    EXPECT_FALSE(list.RemoveSegment(nullptr));
    EXPECT_EQ(list.RemoveSegment2(&ab), nullptr);
    EXPECT_EQ(list.GetCount(), 1);
}

TEST(SegmentList, SetsVertexFlagsOnBothEnds)
{
    // The edges share no vertex, so all four flags must come from setting both ends of both edges.
    Vertex a, b, c, d;
    VertexSegmentBase ab(&a, &b), cd(&c, &d);
    SegmentList list;
    list.Add(&ab);
    list.Add(&cd);
    list.SetVertexFlags(Vertex::eFlagUser, true);
    for (const Vertex* v : {&a, &b, &c, &d}) {
        EXPECT_TRUE(v->GetFlag(Vertex::eFlagUser));
    }
    list.SetStatus(eInitStatusFull);
    EXPECT_EQ(list.GetStatus(), eInitStatusFull);
}

} // namespace
} // namespace svgeom

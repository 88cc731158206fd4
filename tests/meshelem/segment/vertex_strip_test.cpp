/*
 * Exercises strips of mesh edges: building them from points or edges, aligning, comparing,
 * measuring, projecting and storing them. A strip keeps two lists, edges and connector vertices,
 * and either may be filled while the other is empty, so a test has to prepare the one it relies
 * on. A strip does not free its contents by itself: strips that made their own vertices and edges
 * end with ClearAll, and strips over borrowed ones merely let go of them.
 */
#include "meshelem/topology_fixture.h"
#include "svgeom/core/pcex.h"
#include "svgeom/foundation/base/pc.h"
#include "svgeom/foundation/base/xml/xml_document.h"
#include "svgeom/foundation/geo2d/lines/mline_strip.h"
#include "svgeom/foundation/math/mframe.h"
#include "svgeom/foundation/shapes/segment_strip_s2.h"
#include "svgeom/mesh/vertex_list_base.h"
#include "svgeom/meshelem/segment/vertex_segment.h"
#include "svgeom/meshelem/segment/vertex_strip.h"
#include "svgeom/meshelem/vertex/vertex.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace svgeom::testing {
namespace {

/// A strip that owns what it is built from.
struct OwningStrip : VertexStrip
{
    // Suits only strips that made their own vertices and edges; over borrowed elements it would
    // free what the test owns.
    ~OwningStrip() override { ClearAll(); }
};

/// A point strip over the given vertices (not owned), closed or open.
struct PointStrip
{
    // Declared before the strip, so the strip goes first and never lists a destroyed vertex.
    std::vector<std::unique_ptr<Vertex>> vertices;
    VertexStrip strip;

    PointStrip(const std::vector<SMat>& points, bool closed)
    {
        for (const SMat& p : points) {
            vertices.push_back(std::make_unique<Vertex>(p));
        }
        AddInOrder(0, closed);
    }
    /// Lists the vertices from index first on, wrapping.
    void AddInOrder(int first, bool closed)
    {
        strip.RemoveAll();
        const int n = static_cast<int>(vertices.size());
        for (int i = 0; i < n; ++i) {
            strip.ListPoints(Connectors());
            // With first = 2 and four vertices the order is 2, 3, 0, 1. Each vertex is listed once
            // even when closed; the flag alone closes the strip.
            Connectors().AddTail(vertices[(first + i) % n].get());
        }
        strip.SetClosed(closed ? eTriTrue : eTriFalse);
    }
    TWPtrList<Vertex>& Connectors() { return Access::Of(strip); }

    // Deriving gives the tests the connector list itself, for filling it and for positions in it.
    struct Access : VertexStrip
    {
        static TWPtrList<Vertex>& Of(VertexStrip& s) { return static_cast<Access&>(s).m_listConn; }
    };
};

std::vector<SMat> Square()
{
    return {SMat(0, 0, 0), SMat(1, 0, 0), SMat(1, 1, 0), SMat(0, 1, 0)};
}

TEST(VertexStrip, AddPointJoinsEachNewVertexToTheLast)
{
    OwningStrip s;
    s.AddPoint(SMat(0, 0, 0));
    EXPECT_EQ(s.GetConnectorCount(), 1);
    EXPECT_EQ(s.GetCount(), 0);
    s.AddPoint(SMat(1, 0, 0));
    ASSERT_EQ(s.GetCount(), 1);
    EXPECT_EQ(s.GetHead()->GetP(), s.GetP());
    EXPECT_EQ(s.GetHead()->GetQ(), s.GetQ());
}

TEST(VertexStrip, CopyPointStripNeedsTwoPoints)
{
    OwningStrip s;
    s.CopyPointStrip({SMat(0, 0, 0)});
    EXPECT_TRUE(s.IsEmptyStrip());
    s.CopyPointStrip({SMat(0, 0, 0), SMat(1, 0, 0), SMat(1, 1, 0)});
    EXPECT_EQ(s.GetCount(), 2);
    EXPECT_EQ(s.GetConnectorCount(), 3);
    EXPECT_TRUE(s.IsValid());
}

TEST(VertexStrip, CopyArrayChainsTheCopiesInArrayOrder)
{
    Vertex a(0, 0, 0), b(1, 0, 0), c(2, 0, 0), d(3, 0, 0);
    // The shared vertices b and c fix the directions: the first edge must be turned to a→b because
    // the second leaves from b, and the last to c→d.
    VertexSegmentBase ba(&b, &a), bc(&b, &c), dc(&d, &c);
    CTypedPtrArray<CObArray, VertexSegmentBase*> arr;
    arr.Add(&ba);
    arr.Add(&bc);
    arr.Add(&dc);
    VertexStrip s;
    s.CopyArray(arr);
    ASSERT_EQ(s.GetCount(), 3);
    const Vertex* expected[4] = {&a, &b, &c, &d};
    int i = 0;
    for (POSITION p = s.GetHeadPosition(); p; ++i) {
        const VertexSegmentBase* e = s.GetNext(p);
        EXPECT_NE(e, arr.GetAt(i));
        EXPECT_EQ(e->GetP(), expected[i]);
        EXPECT_EQ(e->GetQ(), expected[i + 1]);
    }
    EXPECT_EQ(s.GetConnectorCount(), 0);
    // The copied edges must be freed, but the vertices are locals, which ClearAll would destroy as
    // well.
    s.Clear(true, false, false);
}

TEST(VertexStrip, AddElemOrientedTurnsTheEdgeToContinueTheStrip)
{
    Vertex a(0, 0, 0), b(1, 0, 0), c(2, 0, 0);
    VertexSegmentBase ab(&a, &b), cb(&c, &b);
    VertexStrip s;
    s.AddElemOriented(&ab, true);
    // The edge c→b is turned in place to b→c, not copied.
    EXPECT_NE(s.AddElemOriented(&cb, true), nullptr);
    EXPECT_EQ(cb.GetP(), &b);
    EXPECT_EQ(s.AddElemOriented(&cb, true), nullptr);
    EXPECT_EQ(s.AddElem(nullptr, true), nullptr);
    EXPECT_EQ(s.GetCount(), 2);
    s.RemoveAll();
}

TEST(VertexStrip, AlignTurnsEdgesUntilTheFirstBreak)
{
    Vertex a(0, 0, 0), b(1, 0, 0), c(2, 0, 0), d(3, 0, 0), far(9, 9, 9);
    VertexSegmentBase ab(&a, &b), cb(&c, &b), cd(&c, &d);
    VertexStrip s;
    for (VertexSegmentBase* e : {&ab, &cb, &cd}) {
        s.AddTail(e);
    }
    s.UpdateState(true);
    s.Align();
    EXPECT_EQ(cb.GetP(), &b);
    EXPECT_EQ(cb.GetQ(), &c);
    // Aligning drops the connectors that UpdateState had listed.
    EXPECT_EQ(s.GetConnectorCount(), 0);

    // The edge far→d shares no vertex with a→b, so aligning stops there and d→c keeps the
    // direction it was given.
    VertexSegmentBase fx(&far, &d), dc(&d, &c);
    VertexStrip broken;
    for (VertexSegmentBase* e : {&ab, &fx, &dc}) {
        broken.AddTail(e);
    }
    broken.Align();
    EXPECT_EQ(dc.GetP(), &d);
    s.RemoveAll();
    broken.RemoveAll();
}

TEST(VertexStrip, ClearDestroysATwiceListedVertexOnce)
{
    // A closed strip lists its first vertex again at the tail.
    auto s = std::make_unique<VertexStrip>();
    s->CopyPointStrip({SMat(0, 0, 0), SMat(1, 0, 0), SMat(1, 1, 0)});
    auto* closing = new VertexSegmentBase(s->GetLastPoint(), s->GetFirstPoint());
    s->AddTail(closing);
    PointStrip::Access::Of(*s).AddTail(s->GetFirstPoint());
    // The closing edge is listed twice too, so ClearAll meets both an edge and a vertex a second
    // time and must not delete either again.
    s->AddTail(closing);
    s->ClearAll();
    EXPECT_TRUE(s->IsEmptyStrip());
}

TEST(VertexStrip, SameGeometryMatchesFromEndToEnd)
{
    PointStrip closed(Square(), true);
    PointStrip shifted(Square(), true);
    // The cycle now starts at (1,1,0); for closed strips the starting point does not count.
    shifted.AddInOrder(2, true);
    EXPECT_TRUE(closed.strip.IsSameGeometry(&shifted.strip));

    std::vector<SMat> reversed = Square();
    // Swapping corners 1 and 3 runs the same square the other way round, and direction does count.
    std::swap(reversed[1], reversed[3]);
    PointStrip backwards(reversed, true);
    EXPECT_FALSE(closed.strip.IsSameGeometry(&backwards.strip));

    // Two open strips through the same points, one starting further along: they are different
    // polylines even though every pair compared before one list runs out matches.
    PointStrip open(Square(), false);
    PointStrip openShifted(Square(), false);
    // This one lists (1,0,0), (1,1,0), (0,1,0), (0,0,0). Three points match from the second place
    // of the other list, which then ends while (0,0,0) is left over.
    openShifted.AddInOrder(1, false);
    EXPECT_FALSE(openShifted.strip.IsSameGeometry(&open.strip));
    EXPECT_FALSE(open.strip.IsSameGeometry(&openShifted.strip));
    PointStrip openAgain(Square(), false);
    EXPECT_TRUE(open.strip.IsSameGeometry(&openAgain.strip));

    PointStrip empty({}, false);
    PointStrip alsoEmpty({}, false);
    EXPECT_TRUE(empty.strip.IsSameGeometry(&alsoEmpty.strip));
    EXPECT_FALSE(empty.strip.IsSameGeometry(&open.strip));
    EXPECT_FALSE(open.strip.IsSameGeometry(nullptr));
}

TEST(VertexStrip, SegmentAndTangentAtTheLastConnectorComeFromTheOneBefore)
{
    OwningStrip s;
    s.CopyPointStrip({SMat(0, 0, 0), SMat(2, 0, 0), SMat(2, 3, 0)});
    // No segment starts at the last connector, so the one that ends there is used, from (2,0,0) to
    // (2,3,0).
    const POSITION last = PointStrip::Access::Of(s).GetTailPosition();
    Segment seg;
    ASSERT_TRUE(s.GetSegment(last, seg, true));
    SMat p, q;
    seg.GetPoint(0.0, p);
    EXPECT_DOUBLE_EQ(p[0], 2.0);
    EXPECT_DOUBLE_EQ(p[1], 0.0);
    Lineal line;
    ASSERT_TRUE(s.GetTangent(last, line, true));
    // Parameter 1 gives (2,1,0) and not (2,3,0): the tangent has unit length.
    line.GetPoint(1.0, q);
    EXPECT_NEAR(q[0], 2.0, 1e-12);
    EXPECT_NEAR(q[1], 1.0, 1e-12);

    double length = 0.0;
    const POSITION shortest = s.GetShortestSegment(true, &length);
    EXPECT_DOUBLE_EQ(length, 2.0);
    // The position belongs to the connector list and is not the segment's start, whose x is 0.
    EXPECT_EQ(PointStrip::Access::Of(s).GetAt(shortest)->GetPoint()[0], 2.0);
    s.GetShortestSegment(false, &length);
    EXPECT_DOUBLE_EQ(length, 3.0);
}

/// The ball of radius r about the origin, asked how often.
struct Ball : ObjectOriented
{
    explicit Ball(double r) : radius(r) {}
    void Query(QCObj& query) const override
    {
        ++asked;
        query.m_nAnswer = SMat(query.m_dPoint).Norm() < radius ? QCObj::kAnswerInside : 0;
        query.m_bAnswered = true;
    }
    double radius;
    mutable int asked = 0;
};

TEST(VertexStrip, ConnectorsInsideAShape)
{
    const PointStrip square(Square(), /*closed=*/true);
    // With radius 1.2 the corners (0,0,0) and (1,0,0) are inside, and (1,1,0) at about 1.414 is
    // not, so three are asked and the fourth is skipped. The last two rows never reach the shape
    // at all.
    const struct
    {
        const char* name;
        double radius;
        QCObj::EQueryType query;
        bool all;
        ObjectOriented::ELocn expected;
        int asked;
    } kCases[] = {
        {"all inside", 2.0, QCObj::eQueryLocation, true, ObjectOriented::eLocnInside, 4},
        {"the far corner outside", 1.2, QCObj::eQueryLocation, true, ObjectOriented::eLocnUndefined, 3},
        {"not for all connectors", 2.0, QCObj::eQueryLocation, false, ObjectOriented::eLocnUndefined, 0},
        {"no location query", 2.0, QCObj::eQueryNone, true, ObjectOriented::eLocnUndefined, 0},
    };
    for (const auto& [name, radius, query, all, expected, asked] : kCases) {
        SCOPED_TRACE(name);
        const Ball ball(radius);
        EXPECT_EQ(square.strip.GetLocationWRT(ball, query, all), expected);
        EXPECT_EQ(ball.asked, asked) << "it stops at the first connector outside";
    }
    // An empty strip has no connector outside, so it counts as inside.
    EXPECT_EQ(VertexStrip().GetLocationWRT(Ball(1.0), QCObj::eQueryLocation, true), ObjectOriented::eLocnInside);
}

TEST(VertexStrip, ReturnPointOfAClosedStripThatRunsOutAndBack)
{
    OwningStrip s;
    s.CopyPointStrip({SMat(0, 0, 0), SMat(2, 0, 0), SMat(1, 0, 0), SMat(0, 1, 0)});
    auto* closing = new VertexSegmentBase(s.GetLastPoint(), s.GetFirstPoint());
    s.AddTail(closing);
    s.SetClosed(eTriTrue);
    // The strip runs out to x = 2 and back over the same line. The result is a position in the
    // edge list, that of the edge (2,0,0)→(1,0,0) with which the way back begins.
    const POSITION turn = s.FindGeomReturnPoint(false);
    ASSERT_NE(turn, nullptr);
    EXPECT_EQ(s.GetAt(turn)->GetP()->GetPoint()[0], 2.0);
}

TEST(VertexStrip, DistancesFindTheNearestElement)
{
    OwningStrip s;
    s.CopyPointStrip({SMat(0, 0, 0), SMat(2, 0, 0), SMat(2, 2, 0)});
    StripPosnBase r;
    // The nearest point is (2,1,0), halfway along the second edge; the first edge is √2 away.
    EXPECT_NEAR(s.GetDist(SMat(3, 1, 0), &r), 1.0, 1e-12);
    EXPECT_EQ(r.m_posElem, s.GetTailPosition());
    EXPECT_TRUE(r.m_bPointKnown);
    EXPECT_NEAR(r.m_dRatio, 0.5, 1e-12);
    SMat at;
    s.GetPoint(r, at, false);
    EXPECT_NEAR(at[1], 1.0, 1e-12);

    OwningStrip other;
    other.CopyPointStrip({SMat(5, 0, 0), SMat(3, 1, 0)});
    StripPosnBase pair[2];
    EXPECT_NEAR(s.Dist2(other, pair), 1.0, 1e-12);
    // The nearest point (3,1,0) is where the other strip's only edge ends, yet it is reported as a
    // start, with m_posConn naming its connector.
    EXPECT_EQ(pair[1].m_eLocation, CMLine::eLocnStart);
    EXPECT_EQ(PointStrip::Access::Of(other).GetAt(pair[1].m_posConn)->GetPoint()[0], 3.0);
    EXPECT_EQ(VertexStrip().GetDist(SMat(0, 0, 0), nullptr), VertexStrip::kNoDistance);
}

TEST(VertexStrip, ProjectsOntoAPlaneItLiesIn)
{
    OwningStrip s;
    s.CopyPointStrip({SMat(0, 0, 1), SMat(2, 0, 1), SMat(2, 2, 1)});
    MFrame frame;
    frame.SetOrigin(0, 0, 1);
    MLineStrip flat;
    ASSERT_TRUE(s.Project(frame, flat, true, false));
    EXPECT_EQ(flat.GetConnectorCount(), 3);
    // Here the vertex's data keeps the address of its flat point.
    EXPECT_EQ(s.GetFirstPoint()->GetData(), reinterpret_cast<DWORD_PTR>(flat.GetFirstPoint()));
    // The plane z = 0 no longer holds the strip, which lies at z = 1, and the projection is
    // refused.
    frame.SetOrigin(0, 0, 0);
    MLineStrip offPlane;
    EXPECT_FALSE(s.Project(frame, offPlane, false, false));
}

TEST(VertexStrip, StraighteningReplacesTwoSidesOfATriangleByTheThird)
{
    // The square's triangle (a, b, c) has the strip's first two edges a → b and b → c as sides.
    HandMesh m = MakeSquare();
    VertexStrip s;
    for (auto [i, j] : {std::pair{0, 1}, std::pair{1, 2}, std::pair{2, 3}}) {
        s.AddSegment(m.Edge(i, j)->GetBase());
    }
    // Edges alone were added; this lists the four connectors that straightening then has to keep
    // in step.
    s.UpdateState(true);
    ASSERT_EQ(s.GetConnectorCount(), 4);
    s.Strighten();
    ASSERT_EQ(s.GetCount(), 2);
    EXPECT_EQ(s.GetHead(), m.Edge(0, 2)->GetBase());
    EXPECT_EQ(s.GetHead()->GetP(), m.V(0));
    EXPECT_EQ(s.GetConnectorCount(), 3);
    EXPECT_FALSE(s.IsEdge());
    s.RemoveAll();
}

TEST(VertexStrip, AnEdgeStripOfATriangleRunsWithIt)
{
    HandMesh m = MakeSquare();
    VertexStrip s;
    m.X(1)->GetEdgeStrip(s, true); // (a, c, d): its side d–a runs a → d
    ASSERT_EQ(s.GetCount(), 3);
    // The side kept as a→d is turned to d→a so that it runs with the triangle, which then sits in
    // slot 0 of the edge.
    EXPECT_EQ(s.GetTail()->GetP(), m.V(3));
    EXPECT_EQ(s.GetTail()->GetQ(), m.V(0));
    EXPECT_EQ(m.Edge(0, 3)->Simpl(0), m.S(1));
    EXPECT_TRUE(s.IsEdge() == false);
    s.RemoveAll();
}

} // namespace
} // namespace svgeom::testing

namespace svgeom::testing {
namespace {

TEST(VertexStrip, XmlFormKeepsTheClosedFlagAndTheListedVertices)
{
    std::vector<std::unique_ptr<Vertex>> owned;
    VertexListBase listed;
    for (const SMat& p : Square()) {
        owned.push_back(std::make_unique<Vertex>(p));
        listed.AddTail(owned.back().get());
    }
    Vertex stranger(5, 5, 5);
    VertexStrip strip;
    PointStrip::Access::Of(strip).AddTail(owned[2].get());
    PointStrip::Access::Of(strip).AddTail(&stranger); // not in the list: stored as −1
    // By place in the list this strip is 2, −1, 0; reading drops the −1 and keeps the order,
    // leaving two connectors.
    PointStrip::Access::Of(strip).AddTail(owned[0].get());
    strip.SetClosed(eTriTrue);

    XmlDocument written;
    PC storing;
    storing.m_eDirection = PC::eDirectionWriting;
    PCEx out(&storing, &written, nullptr);
    ASSERT_TRUE(out.PushElement("D"));
    VertexStrip* stored = &strip;
    VertexStrip::Persist(out, listed, stored);
    out.PopElement();
    EXPECT_NE(written.Save().find("Cl=\"1\""), std::string::npos);

    XmlDocument loaded;
    ASSERT_TRUE(loaded.Load(written.Save()));
    PC loading;
    loading.m_eDirection = PC::eDirectionReading;
    PCEx in(&loading, &loaded, nullptr);
    in.Push(loaded.GetRoot());
    // Persist takes the pointer by reference: when reading into a null one it makes a strip, which
    // the caller then deletes.
    VertexStrip* read = nullptr;
    VertexStrip::Persist(in, listed, read);
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->GetClosedState(), eTriTrue);
    EXPECT_EQ(read->GetCount(), 0);
    ASSERT_EQ(read->GetConnectorCount(), 2);
    EXPECT_EQ(read->GetFirstPoint(), owned[2].get());
    EXPECT_EQ(read->GetLastPoint(), owned[0].get());
    delete read;
    listed.RemoveAll();
}

} // namespace
} // namespace svgeom::testing

namespace svgeom::testing {
namespace {

TEST(VertexStrip, ProjectsOntoASphereAsDirectionsWithTheirDistances)
{
    OwningStrip s;
    s.CopyPointStrip({SMat(3, 0, 0), SMat(0, 2, 0), SMat(0, 0, 1)});
    SegmentStripS2 sphere;
    s.ProjectS2(SMat(0, 0, 0), sphere, S2::gradeDirection);
    ASSERT_EQ(sphere.GetConnectorCount(), 3);
    EXPECT_EQ(sphere.GetCount(), 2);
    EXPECT_EQ(sphere.GetClosedState(), eTriFalse);
    const S2* first = sphere.GetFirstPoint();
    // A vertex is split into a unit direction from the centre and its distance: (3,0,0) gives
    // (1,0,0) and 3.
    EXPECT_DOUBLE_EQ(first->GetDist(), 3.0);
    EXPECT_DOUBLE_EQ(first->GetDirection()[0], 1.0);
    // The link runs the other way from the planar projection: the point on the sphere keeps the
    // address of its vertex.
    EXPECT_EQ(first->GetData(), reinterpret_cast<DWORD_PTR>(s.GetFirstPoint()));
}

} // namespace
} // namespace svgeom::testing

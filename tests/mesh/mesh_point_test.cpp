/*
 * Checks points that lie on a mesh: in which triangle, at which corner or side, and whether
 * position and place agree. MeshPoint and MeshPointProxy are set up by giving the triangle, the
 * position and the location, after which the queries are made; a proxy also keeps the vertex, the
 * edge and a parameter along the side. Edges exist only once a triangle is in a layer, which the
 * LayeredTriangle fixture arranges and takes apart again. The last tests read a point through its
 * host interface, where the triangle has to be found in an attached mesh.
 */
#include "mesh_fixture.h"

#include "svgeom/foundation/platform/status.h"
#include "svgeom/mesh/builders/mesh_ex.h"
#include "svgeom/mesh/interfaces/mesh_point_proxy_oi.h"
#include "svgeom/mesh/mesh_point.h"
#include "svgeom/meshelem/segment/vertex_segment.h"
#include "svgeom/meshelem/simplex/simplex.h"
#include "svgeom/meshelem/simplex/simplex_ex.h"

#include <gtest/gtest.h>

#include <memory>

namespace svgeom {
namespace {

/// One triangle (0,0,0), (2,0,0), (0,2,0) taken into a layer, so that its sides are edges.
class LayeredTriangle : public ::testing::Test
{
protected:
    LayeredTriangle()
    {
        for (int i = 0; i < 3; ++i) {
            m_v[i] = m_source.CreateTempVertex();
            m_v[i]->SetPoint(SMat(i == 1 ? 2 : 0, i == 2 ? 2 : 0, 0));
        }
        m_s = m_source.AddTriangle(m_v[0], m_v[1], m_v[2]);
        // Taking the triangle into the layer creates the edges that UpdateSegment looks up later.
        m_layer.AddUpdate(m_s);
    }
    ~LayeredTriangle() override
    {
        Mesh* work = m_layer.GetMesh();
        // The order matters here. The edges are deleted first, then the lists are emptied so that
        // deleting the work mesh does not touch them or the triangle, which m_source owns. Last,
        // the triangle gives up its layer data, before m_source frees it as a member.
        for (POSITION pos = work->m_listSegm.GetHeadPosition(); pos;) {
            delete work->m_listSegm.GetNext(pos);
        }
        work->EmptyLists(Mesh::kListAll);
        delete work;
        delete m_s->DetachEx();
    }
    /// A proxy on side 0 at (x, 0, 0) with the given side parameter.
    MeshPointProxy OnSide0(double x, double param) const
    {
        MeshPointProxy p;
        p.m_pSimplex = m_s;
        p.m_pt = SMat(x, 0, 0);
        p.SetLocation(SimplPointBase::locnSide, 0);
        // The edge is found from the triangle and the side number, so both are set before this
        // call.
        p.UpdateSegment();
        // The parameter is set by hand and not worked out from x, so a test can pair a position
        // with a parameter that does not match it.
        p.m_dSideParam = param;
        return p;
    }

    Mesh m_source;
    Vertex* m_v[3] = {};
    Simplex* m_s = nullptr;
    MeshEx m_layer{true};
};

TEST(MeshPoint, ANewPointHasNoPlace)
{
    MeshPoint p;
    EXPECT_EQ(p.m_eLocn, SimplPointBase::locnOutside);
    EXPECT_EQ(p.GetVertex(), nullptr);
    EXPECT_EQ(p.FindNearestVertex(), -1);
    EXPECT_FALSE(p.IsValid());
}

TEST(MeshPoint, LinkingSides)
{
    struct Case
    {
        SimplPointBase::ELocn a;
        int ia;
        SimplPointBase::ELocn b;
        int ib;
        // The number of the side that joins both places, or -1. Side i runs from corner i to the
        // next, so corner 2 lies on side 1 (corners 1 to 2) and corner 0 does not.
        int expected;
    };
    const Case cases[] = {
        {SimplPointBase::locnCorner, 2, SimplPointBase::locnSide, 1, 1},
        {SimplPointBase::locnCorner, 0, SimplPointBase::locnSide, 1, -1},
        {SimplPointBase::locnSide, 1, SimplPointBase::locnSide, 1, 1},
        {SimplPointBase::locnSide, 0, SimplPointBase::locnSide, 1, -1},
        {SimplPointBase::locnSide, 0, SimplPointBase::locnCorner, 1, 0},
        {SimplPointBase::locnInside, -1, SimplPointBase::locnSide, 1, -1},
    };
    for (const Case& c : cases) {
        MeshPointProxy a;
        MeshPointProxy b;
        a.SetLocation(c.a, c.ia);
        b.SetLocation(c.b, c.ib);
        EXPECT_EQ(a.FindLinkingSegment(&b), c.expected) << c.a << c.ia << c.b << c.ib;
    }
    MeshPointProxy a;
    EXPECT_EQ(a.FindLinkingSegment(nullptr), -1);
}

TEST_F(LayeredTriangle, NearestVertices)
{
    MeshPoint p;
    p.m_pSimplex = m_s;
    p.m_pt = SMat(1, 0, 0); // halfway along side 0: the later corner
    EXPECT_EQ(p.GetNearestVertex(), m_v[1]);
    // The point is at distance 1 from corners 0 and 1 alike. GetNearestVertex settles the tie for
    // the later corner, FindNearestVertex for the earlier, so the two cannot stand in for each
    // other.
    EXPECT_EQ(p.FindNearestVertex(), 0);
    // Corner 2 is about 0.54 away and the others more than 1.5, so without a tie both searches
    // agree.
    p.m_pt = SMat(0.2, 1.5, 0);
    EXPECT_EQ(p.GetNearestVertexMin(), m_v[2]);
    EXPECT_EQ(p.GetNearestVertex(), m_v[2]);
}

TEST_F(LayeredTriangle, PointsOnSidesAndCornersAreValidWhereTheyLie)
{
    EXPECT_TRUE(OnSide0(1.0, 0.0).IsValid());
    // A parameter of exactly 0 passes although the point is 1 along the side, while a tiny value
    // that is not 0 is refused.
    EXPECT_FALSE(OnSide0(1.0, 5e-10).IsValid());
    EXPECT_TRUE(OnSide0(1.0, 1.0).IsValid());
    EXPECT_FALSE(OnSide0(3.0, 0.0).IsValid()); // beyond the edge's end

    MeshPoint corner;
    corner.m_pSimplex = m_s;
    corner.m_pt = SMat(0, 2, 0);
    corner.SetLocation(SimplPointBase::locnCorner, 2);
    EXPECT_TRUE(corner.IsValid());
    EXPECT_EQ(corner.GetVertex(), m_v[2]);
    MeshPointProxy proxy(corner);
    EXPECT_EQ(proxy.m_pVertex, m_v[2]);
    EXPECT_TRUE(proxy.IsValid());
    // The place still says corner 2, but the position is now 0.1 away from it, and that is enough
    // to fail.
    corner.m_pt = SMat(0, 1.9, 0);
    EXPECT_FALSE(corner.IsValid());
}

// A corner or side number that the triangle does not have places the point nowhere.
TEST_F(LayeredTriangle, APlaceNumberOutsideTheTriangleIsNotValid)
{
    struct Case
    {
        SimplPointBase::ELocn place;
        int index;
    };
    for (const Case c :
         {Case{SimplPointBase::locnCorner, -1}, Case{SimplPointBase::locnCorner, 3},
          Case{SimplPointBase::locnCorner, 7}, Case{SimplPointBase::locnSide, -1}, Case{SimplPointBase::locnSide, 3}}) {
        SCOPED_TRACE(c.place * 10 + c.index);
        MeshPoint point;
        point.m_pSimplex = m_s;
        // The point lies exactly on corner 0, so its position is good and only the place number
        // can make it invalid.
        point.m_pt = SMat(0, 0, 0);
        point.SetLocation(c.place, c.index);
        EXPECT_FALSE(point.IsValid());
    }
}

TEST_F(LayeredTriangle, PointsFollowTheirPlace)
{
    MeshPointProxy p = OnSide0(0.0, 0.5);
    p.UpdateSideLength();
    EXPECT_EQ(p.m_dSideLength, 2.0);
    p.UpdatePoint();
    // The parameter is a length, not a fraction: 0.5 on a side of length 2 gives x = 0.5, not 1.
    EXPECT_EQ(p.m_pt, SMat(0.5, 0, 0));
    EXPECT_EQ(p.GetNextVertex(true), m_v[1]);
    EXPECT_EQ(p.GetNextVertex(false), m_v[0]);

    // A side too short to divide leaves the point where it is.
    p.m_dSideLength = 5e-11;
    // This position is off the side, so a recalculated point could not be mistaken for the old
    // one.
    p.m_pt = SMat(7, 7, 7);
    p.UpdatePoint();
    EXPECT_EQ(p.m_pt, SMat(7, 7, 7));
}

TEST(MeshPoint, AProxyOnAnEdgeWithoutTriangleLayersKeepsItsIndex)
{
    Mesh mesh;
    Vertex* a = mesh.CreateTempVertex();
    Vertex* b = mesh.CreateTempVertex();
    Vertex* c = mesh.CreateTempVertex();
    b->SetPoint(SMat(1, 0, 0));
    c->SetPoint(SMat(0, 1, 0));
    Simplex* s = mesh.AddTriangle(a, b, c);
    auto* seg = new VertexSegment(a, b);
    // The edge is made by hand and knows its triangle, but the triangle is in no layer and does
    // not know the edge.
    seg->SetSide(0, s);
    const MeshPointProxy p(SMat(0.5, 0, 0), seg->GetBase(), Segment::locnBetween);
    // The side number cannot be found without layer data, so it stays -1, while the edge, the
    // position and the triangle are still filled in.
    EXPECT_EQ(p.m_nIndex, -1);
    EXPECT_EQ(p.m_pSegment, seg->GetBase());
    EXPECT_EQ(p.m_pt, SMat(0.5, 0, 0));
    EXPECT_EQ(p.m_pSimplex, s);
    const MeshPointProxy q(SMat(1, 0, 0), seg->GetBase(), Segment::locnEnd);
    EXPECT_EQ(q.m_pVertex, b);
    // At the end of the edge the place is a corner. `b` is the second corner of the triangle,
    // hence index 1.
    EXPECT_EQ(q.m_nIndex, 1);
    // The edge was never put in a list of the mesh, so the test has to delete it.
    delete seg->GetBase();
}

TEST(MeshPoint, TheHostReadsPlaceAndTriangle)
{
    Mesh mesh;
    test::AddCube(mesh);
    auto* oi = new MeshPointProxyOI();
    IMeshPointSV* host = nullptr;
    // This query takes the only reference to the object, which is why the Release at the end
    // returns 0.
    ASSERT_EQ(oi->QueryInterface(IMeshPointSV::kIid, reinterpret_cast<void**>(&host)), status::kOk);
    // Starts as a value that is not null, to show that a failed query clears the pointer.
    void* other = reinterpret_cast<void*>(1);
    EXPECT_EQ(host->QueryInterface(IMeshTopol::kIid, &other), status::kNoInterface);
    EXPECT_EQ(other, nullptr);

    LONG code = -1;
    host->GetLocation(&code);
    EXPECT_EQ(code, 0);
    POSITION at = nullptr;
    EXPECT_EQ(host->GetSimplex(&at), status::kUnexpected);

    oi->SetLocation(SimplPointBase::locnCorner, 1);
    oi->m_pSimplex = mesh.GetAt(mesh.FindIndex(3));
    EXPECT_EQ(host->GetSimplex(&at), status::kUnexpected); // no mesh to search
    // The host gets a list position, not a triangle pointer, so GetSimplex needs the mesh whose
    // list it can search.
    oi->AttachMesh(&mesh);
    host->GetLocation(&code);
    EXPECT_EQ(code, 3);
    ASSERT_EQ(host->GetSimplex(&at), status::kOk);
    EXPECT_EQ(at, mesh.FindIndex(3));
    LONG index = -1;
    host->GetIndex(&index);
    EXPECT_EQ(index, 1);
    double xyz[3] = {};
    EXPECT_EQ(host->GetPoint(nullptr), status::kBadArgument);
    EXPECT_EQ(host->GetPoint(xyz), status::kOk);
    EXPECT_EQ(host->Release(), 0U);
}

TEST(MeshPoint, ThePointFailsOnceItsTriangleOrItsMeshWent)
{
    struct Case
    {
        const char* what;
        bool removeTriangle; ///< else the mesh goes
    };
    for (const Case c : {Case{"its triangle removed", true}, Case{"its mesh destroyed", false}}) {
        SCOPED_TRACE(c.what);
        // Held by pointer so that one of the cases can destroy the mesh while the point lives on.
        auto mesh = std::make_unique<Mesh>();
        test::AddCube(*mesh);
        auto* oi = new MeshPointProxyOI();
        ComPtr<IMeshPointSV> host = Query<IMeshPointSV>(oi);
        oi->m_pSimplex = mesh->GetAt(mesh->FindIndex(3));
        oi->AttachMesh(mesh.get());
        POSITION at = nullptr;
        // Success is required first, so that the failure below can only come from what was removed
        // in between.
        ASSERT_EQ(host->GetSimplex(&at), status::kOk);
        if (c.removeTriangle) {
            mesh->RemoveSimplexAt(mesh->FindIndex(3), /*bDelete=*/true);
        } else {
            mesh.reset();
        }
        EXPECT_EQ(host->GetSimplex(&at), status::kUnexpected); // before: read the freed triangle
    }
}

} // namespace
} // namespace svgeom

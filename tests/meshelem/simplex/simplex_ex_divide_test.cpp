/*
 * Splits and cuts a triangle that has a topological layer and a segment on each side, then checks
 * corners, normals, links and texture data of the results. Divide reworks the source triangle into
 * one of three parts and returns the other two, so the tests follow how the old sides and the new
 * spokes are shared out. Cut leaves the source as it was and builds one or two new triangles,
 * which the tests hold in unique pointers, while they release the new vertices by hand. The
 * triangle is (0, 0, 0), (3, 0, 0), (0, 3, 0) throughout.
 */
#include "support/stand_in_module.h"
#include "svgeom/foundation/base/module_ids.h"
#include "svgeom/foundation/geo2d/mesh2df.h"
#include "svgeom/mesh/buffers/mesh_to_buffer_map.h"
#include "svgeom/meshelem/segment/vertex_segment.h"
#include "svgeom/meshelem/segment/vertex_segment_base.h"
#include "svgeom/meshelem/simplex/simplex.h"
#include "svgeom/meshelem/simplex/simplex_ex.h"
#include "svgeom/meshelem/vertex/vertex.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

namespace svgeom::testing {
namespace {

/// A topological triangle whose three sides are segments running with it.
struct Bounded
{
    // The corners carry the normal (0, 0, 1), which is also the face normal, so a new vertex
    // should get it whether it is taken from an edge or from the face.
    Vertex p0{0, 0, 0, 0, 0, 1};
    Vertex p1{3, 0, 0, 0, 0, 1};
    Vertex p2{0, 3, 0, 0, 0, 1};
    Simplex* s = new Simplex(&p0, &p1, &p2);
    SimplexEx* layer = SimplexEx::Upgrade(s);
    VertexSegment* sides[3] = {new VertexSegment(&p0, &p1), new VertexSegment(&p1, &p2), new VertexSegment(&p2, &p0)};
    Bounded()
    {
        for (BYTE i = 0; i < 3; ++i) {
            // The link has to be made in both directions: the layer names its segment, and slot 0
            // of the segment, the one for a triangle running with it, names the triangle.
            layer->CSide(i) = sides[i];
            sides[i]->SetSide(0, s);
        }
    }
    ~Bounded()
    {
        // The corners are members, so they are destroyed after this body has run and outlive both
        // the segments and the triangle.
        for (VertexSegment* seg : sides) {
            DeleteSegment(seg);
        }
        delete s;
    }
    /// A plain edge destroys its topological layer with it.
    static void DeleteSegment(VertexSegment* seg) { delete seg->GetBase(); }
};

TEST(SimplexDivide, StarDivisionKeepsOrientationAndLinks)
{
    Bounded t;
    SimplexEx* out[2] = {nullptr, nullptr};
    // (1, 1, 0) is the centroid, well inside the triangle, so no part is degenerate.
    t.layer->Divide(SMat(1, 1, 0), out, nullptr, 0.0);
    ASSERT_TRUE(out[0] && out[1]);
    Simplex* parts[3] = {t.s, out[0]->GetSimplex(), out[1]->GetSimplex()};
    Vertex* centre = parts[0]->GetVtx(2);
    ASSERT_NE(centre, nullptr);
    EXPECT_EQ(centre->GetPoint(), SMat(1, 1, 0));
    EXPECT_EQ(centre->GetRank(), 1);

    // Part k keeps the source's corner order with corner (k + 2) % 3 replaced by the centre:
    // corner 2 in part 0, corner 0 in part 1, corner 1 in part 2. That is why side k keeps its
    // number in part k.
    const Vertex* expected[3][3] = {{&t.p0, &t.p1, centre}, {centre, &t.p1, &t.p2}, {&t.p0, centre, &t.p2}};
    for (int k = 0; k < 3; ++k) {
        SCOPED_TRACE(k);
        SMat n;
        ASSERT_TRUE(parts[k]->GetFaceNormal(n));
        EXPECT_EQ(n, SMat(0, 0, 1));
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(parts[k]->GetVtx(i), expected[k][i]);
        }
        EXPECT_EQ(parts[k]->GetNormalIndex((k + 2) % 3), 0);
        // The former side k now names the part that holds it.
        EXPECT_EQ(t.sides[k]->Simpl(0), parts[k]);
        EXPECT_EQ(parts[k]->GetEx()->GetSideSegment(k), t.sides[k]);
    }
    // Spoke k runs from corner k to the centre: along part k − 1, against part k.
    for (int k = 0; k < 3; ++k) {
        SCOPED_TRACE(k);
        // Side (k + 2) % 3 of part k starts at the centre and ends at corner k, against the spoke,
        // which puts the part in slot 1. For k = 1, side 0 of part 1 runs centre → p1, while side
        // 1 of part 0 runs p1 → centre and holds slot 0.
        VertexSegment* spoke = parts[k]->GetEx()->GetSideSegment((k + 2) % 3);
        ASSERT_NE(spoke, nullptr);
        EXPECT_EQ(spoke->GetBase()->GetQ(), centre);
        EXPECT_EQ(spoke->Simpl(1), parts[k]);
        EXPECT_EQ(spoke->Simpl(0), parts[(k + 2) % 3]);
    }
    for (int k = 0; k < 3; ++k) {
        // The spokes are reached through the parts' layers, so they must go before the parts do.
        // Part 0 is the fixture's own triangle and is left to its destructor.
        Bounded::DeleteSegment(parts[k]->GetEx()->GetSideSegment((k + 2) % 3));
    }
    delete parts[1];
    delete parts[2];
    centre->Release();
}

/// A point on side s at distance `along` from the side's start, its side length not known yet.
SimplPoint OnSide(int s, const SMat& p, double along)
{
    SimplPoint pt(p);
    pt.SetLocation(SimplPointBase::locnSide, s);
    pt.m_dSideParam = along;
    // Cut fills the length in: the first cut reads back 3.0 for side 0.
    pt.m_dSideLength = -1.0;
    return pt;
}

TEST(SimplexCut, OnePartOrTwoFromTheLineBetweenTwoSides)
{
    Bounded t;
    Simplex* out[2] = {nullptr, nullptr};
    // The line from the middle of side 0 to the middle of side 2 cuts off corner 0, and that piece
    // is a triangle, so one part is enough.
    SimplPoint a = OnSide(0, SMat(1.5, 0, 0), 1.5);
    SimplPoint b = OnSide(2, SMat(0, 1.5, 0), 1.5);
    Vertex* newA = nullptr;
    Vertex* vb = nullptr;
    ASSERT_EQ(t.layer->Cut(a, b, false, out, nullptr, &vb, nullptr, &newA, nullptr), 1);
    std::unique_ptr<Simplex> single(out[0]);
    EXPECT_EQ(single->GetVtx(0), newA);
    EXPECT_EQ(single->GetVtx(1), vb);
    EXPECT_EQ(single->GetVtx(2), &t.p0);
    EXPECT_EQ(newA->GetPoint(), SMat(1.5, 0, 0));
    EXPECT_TRUE(newA->GetFlag(Vertex::eFlagCutSide));
    EXPECT_DOUBLE_EQ(a.m_dSideLength, 3.0);
    SMat n;
    newA->GetNormal(0, n);
    EXPECT_EQ(n, SMat(0, 0, 1));
    EXPECT_EQ(t.s->GetVtx(0), &t.p0); // the source is unchanged
    newA->Release();
    vb->Release();

    // Ending on side 1 instead leaves a piece with four corners, a, c, p2 and p0, which takes two
    // triangles. The distance from (3, 0, 0) to (1.5, 1.5, 0) is √4.5 = 1.5 · √2.
    SimplPoint c = OnSide(1, SMat(1.5, 1.5, 0), 1.5 * std::sqrt(2.0));
    ASSERT_EQ(t.layer->Cut(a, c, false, out, nullptr, &vb, nullptr, &newA, nullptr), 2);
    std::unique_ptr<Simplex> first(out[0]);
    std::unique_ptr<Simplex> second(out[1]);
    EXPECT_EQ(first->GetVtx(2), &t.p2);
    EXPECT_EQ(second->GetVtx(0), newA);
    EXPECT_EQ(second->GetVtx(1), &t.p2);
    EXPECT_EQ(second->GetVtx(2), &t.p0);
    EXPECT_EQ(vb->GetPoint(), SMat(1.5, 1.5, 0));
    newA->Release();
    vb->Release();
}

TEST(SimplexCut, APointOnASideWithoutAnEdgeTakesTheFaceNormal)
{
    Bounded t;
    // Without its segment, side 1 offers no edge to take a normal from. The pointer is put back at
    // the end, so the fixture is whole again when it is destroyed.
    t.layer->CSide(1) = nullptr;
    Simplex* out[2] = {nullptr, nullptr};
    SimplPoint a = OnSide(0, SMat(1.5, 0, 0), 1.5);
    SimplPoint c = OnSide(1, SMat(1.5, 1.5, 0), 1.5 * std::sqrt(2.0));
    Vertex* newA = nullptr;
    Vertex* vc = nullptr;
    ASSERT_EQ(t.layer->Cut(a, c, false, out, nullptr, &vc, nullptr, &newA, nullptr), 2);
    std::unique_ptr<Simplex> first(out[0]);
    std::unique_ptr<Simplex> second(out[1]);
    SMat n;
    vc->GetNormal(0, n);
    EXPECT_EQ(n, SMat(0, 0, 1));
    t.layer->CSide(1) = t.sides[1];
    newA->Release();
    vc->Release();
}

TEST(SimplexCut, FromACornerTakesItsNormalIndex)
{
    Bounded t;
    // A non-zero index makes the check below tell, since a part that ignored the source's index
    // could pass with 0.
    t.s->SetNormalIndecies(0, 3, 0);
    t.p1.SetRank(4, false);
    Simplex* out[2] = {nullptr, nullptr};
    SimplPoint a(SMat(3, 0, 0));
    a.SetLocation(SimplPointBase::locnCorner, 1);
    SimplPoint b = OnSide(2, SMat(0, 1.5, 0), 1.5);
    Vertex* vb = nullptr;
    // The line starts at an existing corner, so no place for a new first vertex is passed and p1
    // itself opens the part.
    ASSERT_EQ(t.layer->Cut(a, b, false, out, nullptr, &vb, nullptr, nullptr, nullptr), 1);
    std::unique_ptr<Simplex> part(out[0]);
    EXPECT_EQ(part->GetVtx(0), &t.p1);
    EXPECT_EQ(part->GetNormalIndex(0), 3);
    EXPECT_EQ(part->GetVtx(1), vb);
    EXPECT_EQ(part->GetVtx(2), &t.p0);
    vb->Release();
}

TEST(SimplexCut, WithATextureMapSideVerticesGetTexelsAndCornersAreAnnounced)
{
    Bounded t;
    // Row 1 of the texture: corners 0, 1, 2 on texture points 3, 4, 5 at (0, 0), (1, 0), (0, 1).
    Mesh2Df texture;
    // Point 3 is not set below; the test counts on the buffer starting it at (0, 0).
    texture.CreateVertexBuffer(6);
    texture.SetVertex(4, 1.0, 0.0);
    texture.SetVertex(5, 0.0, 1.0);
    texture.CreateSimplexBuffer(2);
    texture.SetSimplex(1, 3, 4, 5);
    MeshToBufferMap map;
    map.m_pTexBuffer = &texture;
    map.SetRow(t.s, 1);
    // The listener has to exist before Cut runs, because it records what Cut announces.
    test::StandInModule listener(DMID_GEOMEX);

    Simplex* out[2] = {nullptr, nullptr};
    SimplPoint a = OnSide(0, SMat(1.5, 0, 0), 1.5);
    SimplPoint c = OnSide(1, SMat(1.5, 1.5, 0), 1.5 * std::sqrt(2.0));
    Vertex* newA = nullptr;
    Vertex* vc = nullptr;
    ASSERT_EQ(t.layer->Cut(a, c, false, out, nullptr, &vc, &map, &newA, nullptr), 2);
    std::unique_ptr<Simplex> first(out[0]);
    std::unique_ptr<Simplex> second(out[1]);
    ASSERT_EQ(map.m_texels.count(newA), 1U);
    ASSERT_EQ(map.m_texels.count(vc), 1U);
    // Both points are side middles: a lies between (0, 0) and (1, 0), giving (0.5, 0), and c
    // between (1, 0) and (0, 1), giving (0.5, 0.5).
    EXPECT_FLOAT_EQ(map.m_texels[newA].uv[0], 0.5F);
    EXPECT_FLOAT_EQ(map.m_texels[newA].uv[1], 0.0F);
    EXPECT_FLOAT_EQ(map.m_texels[vc].uv[0], 0.5F);
    EXPECT_FLOAT_EQ(map.m_texels[vc].uv[1], 0.5F);
    // A texel made by interpolation matches no stored texture point, and its index is −1.
    EXPECT_EQ(map.m_texels[vc].index, -1);
    // The parts take over corner 2 (first part) and corner 0 (second part), on points 5 and 3.
    ASSERT_EQ(listener.m_records.size(), 2U);
    const std::pair<Vertex*, std::int32_t> expected[] = {{&t.p2, 5}, {&t.p0, 3}};
    for (std::size_t k = 0; k < 2; ++k) {
        EXPECT_EQ(listener.m_records[k].m_eKind, eQcCutSimplex);
        EXPECT_EQ(listener.m_records[k].m_pObject, expected[k].first);
        EXPECT_EQ(listener.m_records[k].m_nArg[0], expected[k].second);
    }
    newA->Release();
    vc->Release();
}

} // namespace
} // namespace svgeom::testing

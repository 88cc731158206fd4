// Tests of the quad cell on a flat patch: topology shared with a neighbour, corner vertices and
// side samples from the patch, parameters at collapsed cross-sections, side mappings, normals and
// commands.

#include "surface/patch_fixture.h"
#include "svgeom/foundation/base/qc.h"
#include "svgeom/foundation/geo2d/lines/cm_line.h"
#include "svgeom/meshelem/vertex/vertex.h"
#include "svgeom/surface/cells/cell1d.h"
#include "svgeom/surface/cells/cell_quad.h"
#include "svgeom/surface/lines/mapping1d.h"

#include <gtest/gtest.h>

#include <cmath>

namespace svgeom {
namespace {

using test::FlatPatch;

/// A quad cell on a flat patch from x = 0 (P) to x = 4 (Q) along z from 0 to 10.
class FlatQuad
{
public:
    explicit FlatQuad(double x0 = 0.0, double x1 = 4.0) : m_flat(x0, x1)
    {
        m_cell.SetPatch(&m_flat.Patch());
        m_flat.Patch().SetBaseLink(0);
    }
    CellQuad& Cell() { return m_cell; }
    FlatPatch& Flat() { return m_flat; }

private:
    // Declared before the cell, so it is built first and destroyed last: the cell is given a
    // pointer to the patch inside it.
    FlatPatch m_flat;
    CellQuad m_cell;
};

TEST(CellQuad, CornerVerticesLieOnThePatchCorners)
{
    FlatQuad quad;
    CellQuad& cell = quad.Cell();
    // The topology comes first, because the corner positions and side samples are written to
    // vertices and edges that must already exist.
    cell.CreateTopologicalAttrib(false);
    cell.SetCornerVertexes();
    // Corners run round the loop: P and Q at z = 0, then Q and P at z = 10. Side c starts at
    // corner c, so side 1 follows Q upwards and side 3 follows P back down.
    const SMat expected[4] = {SMat(0, 0, 0), SMat(4, 0, 0), SMat(4, 0, 10), SMat(0, 0, 10)};
    for (int c = 0; c < 4; ++c) {
        EXPECT_NEAR(cell.GetVertex(c)->GetPoint().Dist(expected[c]), 0.0, 1e-12) << c;
        EXPECT_EQ(cell.GetSideEnd(c, 0), cell.GetVertex(c));
    }
    // Sides 1 and 3 follow the swept lines, sides 0 and 2 the cross-sections.
    EXPECT_NE(dynamic_cast<CMapping1DAxi*>(cell.GetSideCell(1)->GetMapping()), nullptr);
    auto* cross = dynamic_cast<CMapping1DCross*>(cell.GetSideCell(2)->GetMapping());
    ASSERT_NE(cross, nullptr);
    EXPECT_DOUBLE_EQ(cross->m_dZ, 10.0);
}

TEST(CellQuad, NeighboursShareTheEdgeAndItsCorners)
{
    FlatQuad left(0.0, 4.0);
    FlatQuad right(4.0, 8.0);
    CellQuad& a = left.Cell();
    CellQuad& b = right.Cell();
    // Both links are set before either cell builds its topology, so that b, built second, can take
    // a's side 1 as its own side 3 instead of making another edge.
    a.SetNeighbourCell(eSideSecond, &b);
    b.SetNeighbourCell(eSideFirst, &a);
    a.CreateTopologicalAttrib(false);
    b.CreateTopologicalAttrib(false);
    EXPECT_EQ(b.GetSideCell(3), a.GetSideCell(1));
    // The edge keeps a's direction, from z = 0 to z = 10, while b's loop passes it from z = 10 to
    // z = 0.
    EXPECT_TRUE(b.IsReverseSide(3));
    // Both are the point (4, 0, 0); the next pair is (4, 0, 10).
    EXPECT_EQ(b.GetVertex(0), a.GetVertex(1));
    EXPECT_EQ(b.GetVertex(3), a.GetVertex(2));
    // One reference for each cell that uses the edge.
    EXPECT_EQ(a.GetSideCell(1)->GetRefCount(), 2);
    EXPECT_EQ(a.CellBase::GetNeighbourCell(1, nullptr), &b);
    // In b's loop order the shared side runs from its corner 3 to its corner 0.
    EXPECT_EQ(b.GetSideEnd(3, 0), b.GetVertex(3));
    // The cross lines of one cross-section share their end points.
    for (const int side : {0, 2}) {
        const auto* mine = dynamic_cast<CMapping1DCross*>(a.GetSideCell(side)->GetMapping());
        const auto* theirs = dynamic_cast<CMapping1DCross*>(b.GetSideCell(side)->GetMapping());
        ASSERT_TRUE(mine && theirs);
        // Left to right, a's cross line ends at x = 4 where b's begins, so one point object serves
        // both.
        EXPECT_EQ(theirs->GetCrossLine()->GetP(), mine->GetCrossLine()->GetQ()) << side;
        EXPECT_NE(theirs->GetCrossLine()->GetQ(), nullptr);
    }
    b.DeleteMappingEnd(true, true); // borrowed: only let go
    EXPECT_NE(dynamic_cast<CMapping1DCross*>(a.GetSideCell(0)->GetMapping())->GetCrossLine()->GetQ(), nullptr);
    // The call is made on a, but the link checked is the one b holds back to it, which must not
    // outlive a.
    a.RemoveNeighbourPointers();
    EXPECT_EQ(b.GetNeighbourCell(3), nullptr);
}

TEST(CellQuad, SidesAreSampledAlongThePatchWithTheirParameters)
{
    FlatQuad quad;
    CellQuad& cell = quad.Cell();
    cell.CreateTopologicalAttrib(false);
    cell.SetCornerVertexes();
    const double length = cell.SampleSide(0, 1.0, false);
    EXPECT_NEAR(length, 4.0, 1e-9);
    const Cell1D* e = cell.GetSideCell(0);
    const int n = e->GetSize();
    ASSERT_GT(n, 0);
    // Only interior vertices are counted here, so n of them split the side into n + 1 equal steps:
    // with n = 3 they lie at x = 1, 2 and 3, with Y parameters 0.25, 0.5 and 0.75. X stays 0
    // because the whole side lies on the first cross-section.
    for (int k = 0; k < n; ++k) {
        const Vertex* v = e->GetVertex(k);
        EXPECT_NEAR(v->GetPoint().Dist(SMat(4.0 * (k + 1) / (n + 1), 0, 0)), 0.0, 1e-9) << k;
        EXPECT_NEAR(v->GetParam().X(), 0.0, 1e-12);
        EXPECT_NEAR(v->GetParam().Y(), (k + 1.0) / (n + 1), 1e-9);
    }
    // Compared exactly: the end must sit on the limit of the range, not merely near it.
    EXPECT_EQ(e->GetEnd(1)->GetParam().Y(), 1.0);
}

TEST(CellQuad, ParameterAtACollapsedCrossSectionIsItsMidpoint)
{
    FlatQuad quad;
    CellQuad& cell = quad.Cell();
    cell.CreateTopologicalAttrib(false);
    cell.SetCornerVertexes();
    // Only the stored lengths are set, which mimics a collapsed first cross-section while the
    // patch itself stays 4 wide.
    cell.GetSideCell(0)->SetLength(0.0);
    cell.GetSideCell(2)->SetLength(4.0);
    C2DPoint p;
    // Corner 0 answers true and gets the middle of the 0 to 1 range across; corner 1 answers false
    // and keeps its own end, 1.
    EXPECT_TRUE(cell.GetVtxParamGeom(cell.GetVertex(0), p));
    EXPECT_DOUBLE_EQ(p.X(), 0.0);
    EXPECT_DOUBLE_EQ(p.Y(), 0.5);
    EXPECT_FALSE(cell.GetVtxParamGeom(cell.GetVertex(1), p));
    EXPECT_DOUBLE_EQ(p.Y(), 1.0);
}

TEST(CellQuad, AxialMappingSamplesTheSweptLineEvenly)
{
    FlatQuad quad;
    CMapping1DAxi mapping(&quad.Flat().P().Edge());
    SMat points[5];
    EXPECT_EQ(mapping.SamplePoints(5, points), 5);
    for (int i = 0; i < 5; ++i) {
        // Both ends are among the samples, so five points over a length of 10 leave four steps of
        // 2.5.
        EXPECT_NEAR(points[i][2], 2.5 * i, 1e-9) << i;
    }
}

// A mapping made before its line is known samples nothing instead of following a null line.
TEST(CellQuad, AMappingWithoutALineSamplesNothing)
{
    SMat points[3];
    CMapping1DAxi axial;
    EXPECT_EQ(axial.SamplePoints(3, points), 0);
    CMapping1DCross cross;
    EXPECT_EQ(cross.SamplePoints(3, points), 0);
}

TEST(CellQuad, SideNormalsAreThePatchNormals)
{
    FlatQuad quad;
    CellQuad& cell = quad.Cell();
    cell.CreateTopologicalAttrib(false);
    cell.SetCornerVertexes();
    // The side needs interior vertices before its normals are updated, since the first of them is
    // read below.
    cell.SampleSide(3, 1.0, false);
    Normal corner;
    cell.CalcCornerNormal(0, corner);
    // The patch lies in the plane y = 0, so its normal is along y; the sign is left open.
    EXPECT_NEAR(std::abs(corner[1]), 1.0, 1e-12);
    cell.UpdateSideNormals(3, false);
    const Cell1D* e = cell.GetSideCell(3);
    ASSERT_GT(e->GetSize(), 0);
    SMat n;
    e->GetVertex(0)->GetNormal(0, n);
    // On a flat patch the normal is the same everywhere, so the corner's serves as the expected
    // value for an interior vertex.
    EXPECT_NEAR(n.Dist(corner.GetVector()), 0.0, 1e-12);
}

TEST(CellQuad, CrossMappingFollowsThePatchCrossSection)
{
    FlatQuad quad;
    CellQuad& cell = quad.Cell();
    cell.CreateTopologicalAttrib(false);
    cell.UpdateSideMapping();
    for (const int side : {0, 2}) {
        auto* cross = dynamic_cast<CMapping1DCross*>(cell.GetSideCell(side)->GetMapping());
        ASSERT_NE(cross, nullptr);
        EXPECT_TRUE(cross->m_bUpdated);
        SMat points[3];
        EXPECT_EQ(cross->SamplePoints(3, points), 3);
        const double z = side == 0 ? 0.0 : 10.0;
        for (int i = 0; i < 3; ++i) {
            // Both cross-sections are sampled from P to Q, at x = 0, 2 and 4, even side 2, which
            // the corner loop passes from Q to P.
            EXPECT_NEAR(points[i].Dist(SMat(2.0 * i, 0.0, z)), 0.0, 1e-9) << side << " " << i;
        }
    }
}

/// Clears the modified marks of an edge's functions and their points, as an accepted edit does.
void Settle(test::TestEdge& edge)
{
    for (CAxiLine* f : {&edge.First(), &edge.Second()}) {
        f->SetModifiedFlag(false);
        f->GetStartPoint()->SetModifiedFlag(false);
        f->GetEndPoint()->SetModifiedFlag(false);
    }
}

TEST(CellQuad, ModifiedSweptLineMarksItsSideEdge)
{
    FlatQuad quad;
    CellQuad& cell = quad.Cell();
    cell.CreateTopologicalAttrib(false);
    // Both swept lines and the cell are settled first, so that the mark found later can only come
    // from the change to Q.
    Settle(quad.Flat().P());
    Settle(quad.Flat().Q());
    cell.SetModifiedFlag(false);
    EXPECT_FALSE(cell.UpdateModifiedFlags());
    quad.Flat().Q().Edge().SetModifiedFlag(true);
    EXPECT_TRUE(cell.UpdateModifiedFlags());
    // Q carries side 1 and P side 3, so only side 1 may be marked.
    EXPECT_TRUE(cell.GetSideCell(1)->IsModified());
    EXPECT_FALSE(cell.GetSideCell(3)->IsModified());
    // Clearing the cell reaches down to its side edges and to the swept line itself, as the checks
    // below show.
    cell.SetModifiedFlag(false);
    EXPECT_FALSE(cell.IsModified());
    EXPECT_FALSE(cell.GetSideCell(1)->IsModified());
    EXPECT_FALSE(quad.Flat().Q().Edge().IsModified());
}

TEST(CellQuad, ClearCommandEmptiesTheOwnMesh)
{
    FlatQuad quad;
    CellQuad& cell = quad.Cell();
    QC other;
    other.m_eKind = eQcCutSimplex;
    // A command the cell does not handle is answered with false, here even before the topology
    // exists.
    EXPECT_FALSE(cell.Execute(other));
    cell.CreateTopologicalAttrib(false);
    // The test looks only at the number of entries, so a null triangle is enough.
    cell.AddCellTriangle(nullptr);
    ASSERT_EQ(cell.GetMeshRef().GetCount(), 1);
    QC clear;
    clear.m_eKind = eQcClearMeshes;
    EXPECT_TRUE(cell.Execute(clear));
    EXPECT_EQ(cell.GetMeshRef().GetCount(), 0);
}

} // namespace
} // namespace svgeom

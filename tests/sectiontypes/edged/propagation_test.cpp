/*
 * Follows a modification from one surface section to its neighbour over a shared cell side. Two
 * sections get an edge on the same side naming each other, forming a ring that propagation must
 * leave again.
 */
#include "edge_fixture.h"
#include "surface/cells/matrix_fixture.h"

#include "svgeom/surface/cells/cell_side.h"

#include <gtest/gtest.h>

namespace svgeom {
namespace {

using test::MatrixFixture;
using test::SquareSection;

/// Gives `section` one edge on `side`, between itself and `neighbour`.
void JoinOn(SquareSection& section, CSide& side, Section2D& neighbour)
{
    // Calling this twice with the sections swapped gives both of them an edge on the same side.
    section.GetEdges().SetSize(1);
    CEdge& edge = *section.GetEdges().GetAt(0);
    edge.AddSideCell(&side);
    edge.SetSection(0, &section);
    edge.SetSection(1, &neighbour);
}

TEST(Section2DPropagation, AChangeReachesTheNeighbourAcrossAnEdgeAndComesNoFurtherBack)
{
    MatrixFixture surface(MatrixFixture::Constant({{0, 0}, {10, 0}}, 1), 1, 10.0, false);
    CSide& side = surface.Matrix().GetCell(0, 0)->GetSide(0);
    SquareSection a;
    SquareSection b;
    JoinOn(a, side, b);
    JoinOn(b, side, a);
    b.SetModifiedFlag(false);

    side.m_pCell->SetModifiedFlag(false);
    EXPECT_FALSE(a.PropagateModified(nullptr)) << "nothing changed next to the edge";
    EXPECT_FALSE(b.IsModified());

    // A fresh pair is needed, since a call that passes nothing on still marks its section as
    // propagated.
    SquareSection c;
    SquareSection d;
    JoinOn(c, side, d);
    JoinOn(d, side, c);
    d.SetModifiedFlag(false);
    side.m_pCell->SetModifiedFlag(true);
    ASSERT_TRUE(c.GetEdges().GetAt(0)->IsAnyAdjointModified());
    EXPECT_TRUE(c.PropagateModified(nullptr));
    EXPECT_TRUE(d.IsModified());
    EXPECT_TRUE(d.IsPropagated());
    EXPECT_TRUE(c.IsPropagated()) << "the ring of two ends where it started";
}

} // namespace
} // namespace svgeom

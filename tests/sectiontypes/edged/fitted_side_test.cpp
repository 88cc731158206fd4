/*
 * Makes sure that meshing a surface again leaves a side alone once an edge has taken it over. The
 * surface is meshed, an edge adopts one side and marks it modified, the side's inner points are
 * shifted, and a second meshing must keep them.
 */
#include "surface/cells/matrix_fixture.h"

#include "svgeom/sectiontypes/edged/edge.h"
#include "svgeom/surface/cells/cell1d.h"
#include "svgeom/surface/cells/cell_side.h"

#include <gtest/gtest.h>

#include <vector>

namespace svgeom {
namespace {

using test::MatrixFixture;

std::vector<SMat> InnerPoints(const Cell1D& line)
{
    std::vector<SMat> points;
    for (int i = 0; i < line.GetSize(); ++i) {
        points.push_back(line.GetVertex(i)->GetPoint());
    }
    return points;
}

TEST(FittedSide, MeshingACellAgainKeepsTheSideThatAnEdgeTookOver)
{
    MatrixFixture surface(MatrixFixture::Constant({{0, 0}, {10, 0}, {10, 10}}, 1), 1, 10.0, false);
    surface.MeshAll();
    CellQuad* cell = surface.Matrix().GetCell(0, 0);
    CSide& side = cell->GetSide(0);
    Cell1D* line = side.m_pCell;
    ASSERT_NE(line, nullptr);

    // An edge fits the side onto another section, moving its points a little off the patch.
    CEdge edge;
    // The modified mark has to be set before the second MeshAll, as it tells the mesher that these
    // points are not its own.
    edge.AddSideCell(&side)->SetModifiedFlag(true);
    ASSERT_GT(line->GetSize(), 0);
    for (int i = 0; i < line->GetSize(); ++i) {
        line->GetVertex(i)->Translate(SMat(0.0, 0.0, 0.01));
    }
    const std::vector<SMat> fitted = InnerPoints(*line);

    surface.MeshAll();
    const std::vector<SMat> after = InnerPoints(*line);
    // Compares the counts first, because the loop indexes `fitted` by the size of `after`.
    ASSERT_EQ(after.size(), fitted.size());
    for (std::size_t i = 0; i < after.size(); ++i) {
        EXPECT_TRUE(after[i].Is(fitted[i])) << i;
    }
}

} // namespace
} // namespace svgeom

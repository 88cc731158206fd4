/*
 * Checks which border sides of a cell grid CellBoundaryWalker hands out, and in what order, for
 * open and closed grids. Walk drives it: Start picks an end, and Next returns the current side and
 * steps on until IsValid turns false.
 */
#include "surface/cells/matrix_fixture.h"

#include "svgeom/sectiontypes/edged/cell_boundary_walker.h"
#include "svgeom/surface/cells/cell_side.h"

#include <gtest/gtest.h>

#include <tuple>
#include <vector>

namespace svgeom {
namespace {

using test::MatrixFixture;

/// A visited side as (element index, row, side number).
using Visit = std::tuple<int, int, int>;

/// Walks end `edge`, checking that every side it hands out lies on the grid's border.
std::vector<Visit> Walk(MatrixFixture& surface, int edge)
{
    CellBoundaryWalker walker(surface.Matrix(), surface.Strip());
    walker.Start(edge);
    std::vector<Visit> visits;
    // Stops a walk that never ends, so the test fails on its list instead of hanging.
    constexpr std::size_t kBound = 100;
    while (walker.IsValid() && visits.size() < kBound) {
        // The position must be read before Next, which moves the walker on.
        const Visit here{surface.Strip().GetIndex(surface.Strip().GetAt(walker.GetElement())), walker.GetRow(),
                         walker.GetSide()};
        CellQuad* cell = surface.Matrix().GetCell(std::get<0>(here), std::get<1>(here));
        CSide* side = walker.Next();
        EXPECT_EQ(side, &cell->GetSide(std::get<2>(here)));
        visits.push_back(here);
    }
    EXPECT_EQ(walker.Next(), nullptr) << "an ended walk hands out nothing";
    return visits;
}

TEST(CellBoundaryWalker, AnOpenGridIsWalkedRoundItsBorder)
{
    // Three points give two elements, each with two rows. The border of this 2 by 2 grid has 8
    // sides.
    MatrixFixture surface(MatrixFixture::Constant({{0, 0}, {5, 0}, {10, 0}}, 2), 2, 10.0, false);
    const std::vector<Visit> expected = {{0, 0, 0}, {1, 0, 0}, {1, 0, 1}, {1, 1, 1},
                                         {1, 1, 2}, {0, 1, 2}, {0, 1, 3}, {0, 0, 3}};
    EXPECT_EQ(Walk(surface, 0), expected);
}

TEST(CellBoundaryWalker, AClosedGridIsWalkedAlongOneRowPerEnd)
{
    struct Case
    {
        const char* name;
        int intervals;
        int edge;
        std::vector<Visit> expected;
    };
    const Case cases[] = {
        {"end 0", 2, 0, {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}}},
        {"end 1 runs backwards", 2, 1, {{3, 1, 2}, {2, 1, 2}, {1, 1, 2}, {0, 1, 2}}},
        {"end 1 of a single row", 1, 1, {{3, 0, 2}, {2, 0, 2}, {1, 0, 2}, {0, 0, 2}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Four points in a closed strip give four elements and leave no open sides, so each end
        // yields four visits.
        MatrixFixture surface(MatrixFixture::Constant({{0, 0}, {10, 0}, {10, 10}, {0, 10}}, c.intervals), c.intervals,
                              10.0, true);
        ASSERT_TRUE(surface.Matrix().IsClosed());
        EXPECT_EQ(Walk(surface, c.edge), c.expected);
    }
}

} // namespace
} // namespace svgeom

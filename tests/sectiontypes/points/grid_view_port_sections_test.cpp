/*
 * Checks a grid over the view plane that files sections into cells by the circle of their bounding
 * sphere and then answers visibility and picking queries. Sections are built from points and
 * entered with CompileSection; picking and IsVisibleSectionPoint then work from the cells, while
 * IsVisiblePoint is given its section directly and needs no entry. Depth runs along z, and a
 * larger z is nearer to the eye. Lists are compared with their order, so the order in which
 * sections are compiled matters to the expected results.
 */
#include "bounding_fixture.h"

#include "svgeom/model/lists/grid_view_port_sections.h"
#include "svgeom/sectiontypes/points/point_array_section.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <utility>
#include <vector>

namespace svgeom {
namespace {

constexpr double kTol = 1e-9;

/// A cloud whose box is a cube of side 2r about `centre`: its bounding sphere has radius r and
/// is its preferred shape.
void MakeBall(PointArraySection& cloud, const SMat& centre, double r)
{
    // Six points, one at distance r each way along each axis. The sphere's radius is measured to
    // these points, so it is r and not the √3·r of the box's corners; the box has equal sides, so
    // no capsule is preferred.
    for (int axis = 0; axis < 3; ++axis) {
        for (double sign : {-1.0, 1.0}) {
            SMat p = centre;
            p[axis] += sign * r;
            cloud.AddPoint(p[0], p[1], p[2]);
        }
    }
}

/// A grid over [0, 10]² with unit cells, looking down the z axis.
struct Viewport
{
    // Ten cells each way; cell (i, j) covers [i, i + 1] × [j, j + 1], with its centre at (i + 0.5,
    // j + 0.5).
    Viewport() { grid.Init(RangeR12D(0.0, 0.0, 10.0, 10.0), 1.0); }

    /// The cells (i, j) that list `section`.
    std::vector<std::pair<int, int>> CellsOf(Section* section)
    {
        // Filled with i in the outer loop, so expected lists must be sorted by i, then j.
        std::vector<std::pair<int, int>> cells;
        for (int i = 0; i < grid.GetCount(0); ++i) {
            for (int j = 0; j < grid.GetCount(1); ++j) {
                const auto& list = grid.GetBox(i, j)->GetList(GridViewPortSections::kSectionList);
                if (std::find(list.begin(), list.end(), section) != list.end()) {
                    cells.emplace_back(i, j);
                }
            }
        }
        return cells;
    }

    // Keeps the order in which the grid reports the sections, so callers check order as well as
    // content.
    std::vector<Section*> Under(double x, double y, bool nearestOnly)
    {
        const double point[2] = {x, y};
        TWPtrListBase2<Section> found;
        grid.ListSectionsUnder(point, nearestOnly, found);
        std::vector<Section*> sections;
        for (POSITION pos = found.GetHeadPosition(); pos;) {
            sections.push_back(found.GetNext(pos));
        }
        return sections;
    }

    GridViewPortSections grid;
};

TEST(GridViewPortSections, ASectionEntersTheCellsWhoseCornerCircleMeetsItsCircle)
{
    struct Case
    {
        const char* name;
        SMat centre;
        double radius;
        std::vector<std::pair<int, int>> cells;
    };
    // Reach = √2/2 + r: at r = 1.3 about a grid node the four corner cells of the 4 × 4 square,
    // √4.5 ≈ 2.121 away, are out of reach (2.007); at r = 1.45 (2.157) they are in.
    std::vector<std::pair<int, int>> sixteen;
    std::vector<std::pair<int, int>> twelve;
    // A side cell such as (3, 4) has its centre √2.5 ≈ 1.58 from the node and is within reach at
    // both radii. The next ring, such as (2, 4) at √6.5 ≈ 2.55, is beyond both. The loops add
    // cells in the order CellsOf returns them.
    for (int i = 3; i <= 6; ++i) {
        for (int j = 3; j <= 6; ++j) {
            sixteen.emplace_back(i, j);
            if ((i == 3 || i == 6) && (j == 3 || j == 6)) {
                continue;
            }
            twelve.emplace_back(i, j);
        }
    }
    // In the border case the centre lies outside the range, but the reach is 0.707 + 0.6 = 1.307:
    // cell (0, 0), 1 away, is entered, and cell (0, 1), √2 away, is not. For the ball on the left
    // the nearest cell centre is about 2.55 away against a reach of 1.707.
    const Case cases[] = {
        {"inside one cell", SMat(4.5, 4.5, -5.0), 0.1, {{4, 4}}},
        {"on a node", SMat(5.0, 5.0, -5.0), 0.1, {{4, 4}, {4, 5}, {5, 4}, {5, 5}}},
        {"corners out of reach", SMat(5.0, 5.0, -5.0), 1.3, twelve},
        {"corners in reach", SMat(5.0, 5.0, -5.0), 1.45, sixteen},
        {"left of the range", SMat(-2.0, 5.0, -5.0), 1.0, {}},
        {"above the range", SMat(5.0, 11.5, -5.0), 1.0, {}},
        {"over the border", SMat(-0.5, 0.5, -5.0), 0.6, {{0, 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Viewport view;
        PointArraySection ball;
        MakeBall(ball, c.centre, c.radius);
        view.grid.CompileSection(&ball);
        EXPECT_EQ(view.CellsOf(&ball), c.cells);
        view.grid.RemoveSection(&ball);
        EXPECT_TRUE(view.CellsOf(&ball).empty());
    }
}

TEST(GridViewPortSections, NothingEntersAGridWithoutCellsOrASectionWithoutPoints)
{
    GridViewPortSections grid;
    // A cell size of zero yields a grid without cells; compiling into it must do nothing.
    grid.Init(RangeR12D(0.0, 0.0, 10.0, 10.0), 0.0);
    PointArraySection ball;
    MakeBall(ball, SMat(5.0, 5.0, 0.0), 1.0);
    grid.CompileSection(&ball);
    const double centre[2] = {5.0, 5.0};
    // The point is inside the range, so the null comes from the missing cells and not from its
    // position.
    EXPECT_EQ(grid.GetBox(centre), nullptr);

    Viewport view;
    PointArraySection empty;
    view.grid.CompileSection(&empty);
    // A null section is accepted and ignored, just like one without points.
    view.grid.CompileSection(nullptr);
    EXPECT_TRUE(view.CellsOf(&empty).empty());
    EXPECT_TRUE(view.Under(5.0, 5.0, false).empty());
}

TEST(GridViewPortSections, APointIsHiddenBehindTheOutlineOfAVisibleSection)
{
    Viewport view;
    PointArraySection ball;
    MakeBall(ball, SMat(5.0, 5.0, -5.0), 1.0);
    // A rod along x, much longer than wide: its outline is its capsule.
    PointArraySection rod;
    // The rod spans x from 3 to 7 about the axis y = 2, z = −5. Its capsule has a radius of about
    // 0.14, while a sphere around it would need about 2.0; the point (5, 3) of the last case, 1
    // from the axis, tells the two apart.
    for (const SMat& p : test::BoxCorners(4.0, 0.2, 0.2)) {
        rod.AddPoint(p[0] + 3.0, p[1] + 1.9, p[2] - 5.1);
    }
    struct Case
    {
        const char* name;
        Section* section;
        SMat point;
        double scale;
        bool visible;
    };
    // Depth is compared with the section's centre, not its surface: at z = −4.9 the point is
    // inside the ball yet counts as visible. The point beside the ball is 1.5 from its centre,
    // outside radius 1 but inside the radius of 2 that scale 2 gives.
    const Case cases[] = {
        {"behind the ball", &ball, SMat(5.0, 5.0, -10.0), 1.0, false},
        {"in front of the ball's centre", &ball, SMat(5.0, 5.0, -4.9), 1.0, true},
        {"beside the ball", &ball, SMat(6.5, 5.0, -10.0), 1.0, true},
        {"beside, but the outline is scaled", &ball, SMat(6.5, 5.0, -10.0), 2.0, false},
        {"behind the rod", &rod, SMat(6.5, 2.05, -10.0), 1.0, false},
        {"within the rod's sphere but off its capsule", &rod, SMat(5.0, 3.0, -10.0), 1.0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(view.grid.IsVisiblePoint(c.point, c.section, c.scale), c.visible);
    }
    ball.SetVisible(false);
    EXPECT_TRUE(view.grid.IsVisiblePoint(SMat(5.0, 5.0, -10.0), &ball, 1.0)) << "a hidden section hides nothing";
    PointArraySection empty;
    // A section without points has no outline to test against, and the answer is then "not
    // visible", the opposite of that for a hidden section.
    EXPECT_FALSE(view.grid.IsVisiblePoint(SMat(5.0, 5.0, -10.0), &empty, 1.0));
}

TEST(GridViewPortSections, ASectionsPointIsHiddenOnlyByOtherSectionsOfItsCell)
{
    Viewport view;
    PointArraySection front;
    PointArraySection back;
    PointArraySection alone;
    MakeBall(front, SMat(5.0, 5.0, -2.0), 1.0);
    MakeBall(back, SMat(5.0, 5.0, -8.0), 1.0);
    MakeBall(alone, SMat(1.5, 8.5, -3.0), 0.2);
    for (Section* section :
         {static_cast<Section*>(&front), static_cast<Section*>(&back), static_cast<Section*>(&alone)}) {
        view.grid.CompileSection(section);
    }
    // The point is on the near side of its own ball, at −7 against a centre at −8, so it is the
    // front ball, centred at −2, that hides it.
    EXPECT_FALSE(view.grid.IsVisibleSectionPoint(SMat(5.0, 5.0, -7.0), &back, 1.0)) << "behind the front ball";
    EXPECT_TRUE(view.grid.IsVisibleSectionPoint(SMat(5.0, 5.0, -1.0), &front, 1.0));
    EXPECT_TRUE(view.grid.IsVisibleSectionPoint(SMat(1.5, 8.7, -3.0), &alone, 1.0)) << "only itself in the cell";
    // No section covers this point; it is refused because no cell holds it.
    EXPECT_FALSE(view.grid.IsVisibleSectionPoint(SMat(12.0, 5.0, -1.0), &front, 1.0)) << "outside the grid";
}

TEST(GridViewPortSections, PickingAPointListsTheCoveringSectionsOrTheNearest)
{
    Viewport view;
    PointArraySection deep;
    PointArraySection near;
    PointArraySection edge;
    MakeBall(deep, SMat(5.0, 5.0, -5.0), 1.0);
    MakeBall(near, SMat(5.2, 5.0, -2.0), 1.0);
    MakeBall(edge, SMat(9.8, 5.0, -3.0), 0.5);
    for (Section* section :
         {static_cast<Section*>(&deep), static_cast<Section*>(&near), static_cast<Section*>(&edge)}) {
        view.grid.CompileSection(section);
    }
    // Both balls cover the point and come in the order they were compiled, not by depth.
    EXPECT_EQ(view.Under(5.1, 5.0, false), (std::vector<Section*>{&deep, &near}));
    EXPECT_EQ(view.Under(5.1, 5.0, true), std::vector<Section*>{&near}) << "depth −2 is nearer than −5";
    EXPECT_TRUE(view.Under(2.0, 2.0, false).empty());
    // x = 10 is the upper end of the range, so the point still finds a cell; it is 0.2 from the
    // centre of the edge ball, whose radius is 0.5.
    EXPECT_EQ(view.Under(10.0, 5.0, false), std::vector<Section*>{&edge}) << "the border point is moved inward";
    EXPECT_TRUE(view.Under(10.5, 5.0, false).empty());
}

TEST(GridViewPortSections, PickingARectangleListsTheSectionsWhoseSilhouetteMeetsIt)
{
    Viewport view;
    PointArraySection left;
    PointArraySection right;
    MakeBall(left, SMat(2.0, 5.0, -5.0), 0.5);
    MakeBall(right, SMat(7.0, 5.0, -5.0), 0.5);
    view.grid.CompileSection(&left);
    view.grid.CompileSection(&right);
    struct Case
    {
        const char* name;
        RangeR12D rect;
        std::vector<Section*> found;
    };
    // The rectangle at the right ball's edge starts at (7.4, 5.4), about 0.57 from the centre and
    // so just outside the circle of radius 0.5. It does overlap the square around that circle,
    // which reaches to (7.5, 5.5), and the section is expected in the list.
    const Case cases[] = {
        {"over both", RangeR12D(1.0, 4.0, 8.0, 6.0), {&left, &right}},
        {"over the right one's edge", RangeR12D(7.4, 5.4, 9.0, 9.0), {&right}},
        {"between them", RangeR12D(3.0, 3.0, 6.0, 7.0), {}},
        {"off the grid", RangeR12D(20.0, 20.0, 30.0, 30.0), {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TWPtrListBase2<Section> found;
        view.grid.ListSectionsUnder(c.rect, found);
        std::vector<Section*> sections;
        for (POSITION pos = found.GetHeadPosition(); pos;) {
            sections.push_back(found.GetNext(pos));
        }
        // Each ball is entered in several cells, yet it must be listed once.
        EXPECT_EQ(sections, c.found);
    }
}

TEST(GridViewPortSections, TheEyeFrameAndTheCentresOfSections)
{
    GridViewPortSections grid;
    // A new grid already holds the default frame, so passing that frame reports no change.
    EXPECT_FALSE(grid.UpdateEyeFrame(MFrame())) << "the same frame";
    MFrame eye;
    eye.TranslateGlob(SMat(0.0, 0.0, 10.0));
    EXPECT_TRUE(grid.UpdateEyeFrame(eye));
    EXPECT_FALSE(grid.UpdateEyeFrame(eye));

    PointArraySection ball;
    MakeBall(ball, SMat(1.0, 2.0, 3.0), 1.0);
    SMat centre;
    grid.GetCenter(&ball, /*oriented=*/true, /*local=*/false, centre);
    EXPECT_TRUE(centre.IsSame(SMat(1.0, 2.0, 3.0), kTol));
    grid.GetCenter(&ball, /*oriented=*/false, /*local=*/true, centre);
    // Local means relative to the eye, which was moved to z = 10: 3 − 10 = −7.
    EXPECT_TRUE(centre.IsSame(SMat(1.0, 2.0, -7.0), kTol));
    // Without points there is no centre to give, and the output must keep its value; the tolerance
    // of zero asks for exact equality.
    SMat untouched(9.0, 9.0, 9.0);
    PointArraySection empty;
    grid.GetCenter(&empty, /*oriented=*/true, /*local=*/false, untouched);
    EXPECT_TRUE(untouched.IsSame(SMat(9.0, 9.0, 9.0), 0.0));
}

} // namespace
} // namespace svgeom

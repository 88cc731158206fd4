/*
 * Tests the line strip models: the box around a strip, picking and editing of its points and
 * lines, and the rules for an attached strip. A model starts with an embedded strip, and Attach
 * puts another in its place or, given null, none at all. Later calls work on whichever strip is
 * current. The model does not own an attached strip, so the tests delete it themselves or keep it
 * on the stack. Picks return lists that the caller must empty.
 */
#include "svgeom/foundation/geo2d/lines/mline_list_extent.h"
#include "svgeom/foundation/geo2d/selection_item.h"
#include "svgeom/foundation/shapes/box.h"
#include "svgeom/foundation/shapes/s2.h"
#include "svgeom/model/lists/line_strip_model_ex.h"

#include <gtest/gtest.h>

#include <cmath>
#include <utility>
#include <vector>

namespace svgeom {
namespace {

// Sides and distances are computed in floating point: 0.6 × 4 need not give exactly 2.4.
constexpr double kTol = 1e-12;

/// A polyline of straight lines through the points.
void AddPolyline(MLineStrip& strip, const std::vector<std::pair<double, double>>& points)
{
    for (const auto& [x, y] : points) {
        strip.AddPoint(x, y, MLineStrip::eKindLine, /*atHead=*/false);
    }
}

void ExpectRange(const Box& box, int axis, double min, double max)
{
    SCOPED_TRACE(axis);
    // The flag picks the end of the axis: true for the low limit, false for the high one.
    EXPECT_NEAR(box.GetLimit(axis, true), min, kTol);
    EXPECT_NEAR(box.GetLimit(axis, false), max, kTol);
}

TEST(LineStripModel, TheBoxIsASquareAboutTheStripOneAndAFifthItsLargerExtent)
{
    struct Case
    {
        const char* name;
        std::vector<std::pair<double, double>> points;
        double x0, x1, y0, y1, z0, z1;
    };
    const Case cases[] = {
        {"empty strip", {}, 0.0, 1.0, 0.0, 1.0, 0.0, 1.0},
        // Extent 4 by 2 about (2, 1): half a side is 0.6 × 4.
        {"one line", {{0, 0}, {4, 2}}, -0.4, 4.4, -1.4, 3.4, -1.0, 1.0},
        {"taller than wide", {{1, 0}, {2, 5}, {0, 10}}, -5.0, 7.0, -1.0, 11.0, -1.0, 1.0},
        {"one point", {{3, -1}}, 3.0, 3.0, -1.0, -1.0, -1.0, 1.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LineStripModelEx model;
        AddPolyline(*model.GetLineStrip(), c.points);
        Box box;
        // Succeeds even for an empty strip, which reports the unit box.
        EXPECT_TRUE(model.GetDimensions(box, /*visibleOnly=*/true));
        // For the tall strip, 2 by 10 about (1, 5), half a side is 0.6 × 10 = 6: x runs from -5 to
        // 7 and y from -1 to 11. A lone point has no extent, so its square shrinks to the point,
        // while z still runs from -1 to 1.
        ExpectRange(box, 0, c.x0, c.x1);
        ExpectRange(box, 1, c.y0, c.y1);
        ExpectRange(box, 2, c.z0, c.z1);
    }
    LineStripModel bare;
    Box box;
    EXPECT_TRUE(bare.GetDimensions(box, false));
    ExpectRange(box, 0, 0.0, 1.0);
}

TEST(LineStripModel, ExtentsOfLinesAndPoints)
{
    MLineStrip strip;
    // Without points the list functions return far-off start values, a low one for the maximum and
    // a high one for the minimum, whereas the strip's own method returns 0. Callers have to tell
    // these cases apart.
    EXPECT_EQ(MLineListGetMax(0, strip), -1e8);
    EXPECT_EQ(MLineListGetMin(1, strip), 1e8);
    EXPECT_EQ(strip.GetExtrPointCoord(0, /*max=*/true), 0.0);
    AddPolyline(strip, {{1, 7}, {-2, 3}, {5, 4}});
    EXPECT_EQ(MLineListGetMax(0, strip), 5.0);
    EXPECT_EQ(MLineListGetMin(0, strip), -2.0);
    EXPECT_EQ(MLineListGetMax(1, strip), 7.0);
    EXPECT_EQ(strip.GetExtrPointCoord(1, /*max=*/false), 3.0);
    EXPECT_EQ(strip.GetExtrPointCoord(0, /*max=*/true), 5.0);
}

TEST(LineStripModel, PointsComeBeforeLinesAmongTheElementsNearAPick)
{
    LineStripModelEx model;
    AddPolyline(*model.GetLineStrip(), {{0, 0}, {4, 0}, {4, 3}});
    TWPtrListBase2<SelectionItem> found;
    EXPECT_TRUE(model.ListElementsAt(C2DPoint(3.95, 0.02), 0.1, found));
    ASSERT_EQ(found.GetCount(), 3) << "the corner and both lines that meet there";
    EXPECT_EQ(found.GetHead()->GetElement(), model.GetLineStrip()->GetConnector(1));
    // The corner leads although the first line is nearer, at 0.02 against about 0.054: kind goes
    // before distance.
    EXPECT_NEAR(found.GetHead()->GetDistance(), std::hypot(0.05, 0.02), kTol);
    EXPECT_EQ(found.GetTail()->GetElement(), model.GetLineStrip()->GetElement(1));
    EXPECT_NEAR(found.GetTail()->GetDistance(), 0.05, kTol);
    // The entries belong to the caller and have to be deleted before the list is used again.
    found.DeleteAll();

    EXPECT_TRUE(model.ListElementsAt(C2DPoint(2.0, 0.05), 0.1, found));
    ASSERT_EQ(found.GetCount(), 1);
    EXPECT_EQ(found.GetHead()->GetElement(), model.GetLineStrip()->GetElement(0));
    found.DeleteAll();
    EXPECT_FALSE(model.ListElementsAt(C2DPoint(2.0, 2.0), 0.1, found));
    model.Attach(nullptr);
    EXPECT_FALSE(model.ListElementsAt(C2DPoint(2.0, 0.0), 0.1, found));
}

TEST(LineStripModel, EditsOfPointsAndLinesGoThroughTheStrip)
{
    LineStripModelEx model;
    MLineStrip& strip = *model.GetLineStrip();
    AddPolyline(strip, {{0, 0}, {4, 0}, {4, 3}});
    C2DPoint* corner = strip.GetConnector(1);
    C2DPoint a(5.0, 1.0);
    C2DPoint b;
    // For a point the first position is the new place and the second is not used. The old place is
    // saved for PopModified.
    EXPECT_EQ(model.Modify(corner, a, b), eModsChanged);
    EXPECT_EQ(*corner, a);
    model.PopModified(corner);
    EXPECT_EQ(*corner, C2DPoint(4.0, 0.0)) << "back to the state saved by the edit";

    EXPECT_EQ(model.ModifyPoint(corner, a), eModsChanged);
    // Drops the saved state but keeps the edit, so the following PopModified finds nothing to
    // restore.
    model.DiscardModified(corner);
    model.PopModified(corner);
    EXPECT_EQ(*corner, a) << "a discarded state is no longer there to go back to";

    C2DPoint start(0.0, 1.0);
    C2DPoint end(5.0, 2.0);
    EXPECT_EQ(model.Modify(strip.GetElement(0), start, end), eModsChanged);
    EXPECT_EQ(*strip.GetConnector(0), start);
    // Both lines share this connector, so moving the end of the first also moves the start of the
    // second.
    EXPECT_EQ(*strip.GetConnector(1), end);

    S2 other;
    // A null element is rejected, while an object that is not part of the strip is simply left
    // unchanged.
    EXPECT_EQ(model.Modify(nullptr, a, b), eModsRejected);
    EXPECT_EQ(model.Modify(&other, a, b), eModsNone);
    EXPECT_EQ(model.ModifyLine(nullptr, a, b), eModsRejected);
}

TEST(LineStripModel, AnAttachedStripIsLeftAloneByRemoveAllAndLetGoByReset)
{
    LineStripModelEx model;
    AddPolyline(*model.GetLineStrip(), {{0, 0}, {1, 0}});
    auto* attached = new MLineStrip();
    AddPolyline(*attached, {{0, 0}, {0, 1}, {1, 1}});
    model.Attach(attached);
    EXPECT_EQ(model.GetLineStrip(), attached);
    model.RemoveAll();
    // The count is of lines: three points make two.
    EXPECT_EQ(attached->GetCount(), 2) << "RemoveAll spares an attached strip";

    model.Reset();
    // Reset returns to the embedded strip and empties that one; the attached strip keeps its
    // lines.
    EXPECT_NE(model.GetLineStrip(), attached);
    EXPECT_EQ(model.GetLineStrip()->GetCount(), 0) << "Reset empties the embedded strip";
    EXPECT_EQ(attached->GetCount(), 2);
    // Deleted by the test, and after Reset, when the model no longer refers to it.
    delete attached;

    // Leaves the model with no strip at all, and each query below must cope with that and answer
    // false.
    model.Attach(nullptr);
    EXPECT_FALSE(model.GetOrientation());
    EXPECT_FALSE(model.IsModified());
    EXPECT_FALSE(model.IsValid());
    EXPECT_FALSE(model.IsClosed());
}

TEST(LineStripModel, TheModelsEndLeavesAnAttachedStripWhole)
{
    // Declared outside the block so that it outlives the model. It is on the stack, so a model
    // that deleted it would fail here.
    MLineStrip attached;
    AddPolyline(attached, {{0, 0}, {0, 1}, {1, 1}});
    {
        LineStripModelEx model;
        AddPolyline(*model.GetLineStrip(), {{0, 0}, {1, 0}});
        model.Attach(&attached);
    }
    EXPECT_EQ(attached.GetCount(), 2);
    EXPECT_TRUE(attached.IsValid());
}

TEST(LineStripModel, OrientationFollowsTheStrip)
{
    LineStripModelEx model;
    AddPolyline(*model.GetLineStrip(), {{0, 0}, {4, 0}, {4, 3}});
    EXPECT_TRUE(model.GetOrientation()) << "counter-clockwise";
    model.Reset();
    // The same corners in the opposite order run clockwise.
    AddPolyline(*model.GetLineStrip(), {{0, 0}, {4, 3}, {4, 0}});
    EXPECT_FALSE(model.GetOrientation());
    EXPECT_TRUE(model.IsValid());
}

} // namespace
} // namespace svgeom

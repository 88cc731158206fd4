// A segment-strip section seen flat: its projection into a frame and its strips as compact runs.

#include "svgeom/foundation/base/index_alg.h"
#include "svgeom/foundation/geo2d/point2d_ex.h"
#include "svgeom/foundation/geo2d/scene_item2d_network.h"
#include "svgeom/foundation/math/mframe.h"
#include "svgeom/foundation/platform/ptr_array.h"
#include "svgeom/sectiontypes/line/segment_strip_section.h"

#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

namespace svgeom {
namespace {

using References = std::vector<std::int32_t>;

/// A section with the given points and references.
void Fill(SegmentStripSection& section, const std::vector<SMat>& points, const References& references)
{
    for (const SMat& p : points) {
        section.AddPoint(p[0], p[1], p[2]);
    }
    section.SetRefCount(static_cast<int>(references.size()));
    for (std::size_t k = 0; k < references.size(); ++k) {
        section.SetPointRef(static_cast<int>(k), references[k]);
    }
}

// Projected items are reference counted, so the smart pointer gives up its reference instead of
// deleting.
struct ReleaseItem
{
    void operator()(SceneItem2D* item) const { item->Release(); }
};
using NetworkPtr = std::unique_ptr<SceneItem2DNetwork, ReleaseItem>;

NetworkPtr Project(SegmentStripSection& section, const MFrame& frame, bool children)
{
    // The local copy lets callers pass a constant or temporary frame to a call that gets a
    // modifiable one.
    MFrame copy(frame);
    return NetworkPtr(static_cast<SceneItem2DNetwork*>(section.CreateProjection(copy, children)));
}

TEST(SegmentStripProjection, PointsGoFlatWithTheirDepthAndNeighbouringReferencesBecomeLines)
{
    SegmentStripSection section;
    // Point 3 lies beyond the points: its references draw nothing. 1, 1 is no line either.
    Fill(section, {SMat(1, 2, 3), SMat(4, 5, 6), SMat(7, 8, 9)}, {0, 1, 1, -1, 2, 0, 3, 2});
    MFrame frame;
    // The shift runs along axis 2, so x and y stay as they are and the depths 3, 6 and 9 become 2,
    // 5 and 8.
    frame.Translate(1.0, 2); // the frame's origin at z = 1
    const NetworkPtr item = Project(section, frame, /*children=*/false);
    const NetworkMLine& network = item->GetNetwork();
    ASSERT_EQ(network.GetPointCount(), 3);
    for (int i = 0; i < 3; ++i) {
        C2DPoint* flat = network.GetPoint(i);
        EXPECT_EQ(flat->X(), 1.0 + 3 * i);
        EXPECT_EQ(flat->Y(), 2.0 + 3 * i);
        // With `create` false a point that has no depth record yields null, so the test cannot
        // bring the record into being itself.
        const Point2DEx::Ex* ex = Point2DEx::GetEx(flat, /*create=*/false, /*checkClass=*/true);
        ASSERT_NE(ex, nullptr);
        EXPECT_EQ(ex->m_fZ, 2.0F + 3 * i);
    }
    // Neighbouring references are taken in pairs: 0-1 and 2-0 give lines, 1-1 is degenerate, the
    // pairs around -1 are broken by the separator, and 0-3 and 3-2 name a missing point.
    const std::pair<int, int> lines[] = {{0, 1}, {2, 0}};
    ASSERT_EQ(network.GetLineCount(), 2);
    for (int i = 0; i < 2; ++i) {
        // Pointers are compared, not coordinates: the lines must end on the network's own points.
        EXPECT_EQ(network.GetLine(i)->GetP(), network.GetPoint(lines[i].first));
        EXPECT_EQ(network.GetLine(i)->GetQ(), network.GetPoint(lines[i].second));
    }
    EXPECT_EQ(item->GetChildCount(), 0);
    EXPECT_FALSE(item->IsKept());
}

TEST(SegmentStripProjection, ChildrenAreProjectedOnlyWhenAsked)
{
    SegmentStripSection parent;
    auto* child = new SegmentStripSection;
    Fill(*child, {SMat(0, 0, 0), SMat(1, 0, 0)}, {0, 1});
    auto* grandchild = new SegmentStripSection;
    Fill(*grandchild, {SMat(0, 1, 0)}, {});
    ASSERT_TRUE(child->AddChild(grandchild));
    ASSERT_TRUE(parent.AddChild(child));

    const NetworkPtr alone = Project(parent, MFrame(), /*children=*/false);
    EXPECT_EQ(alone->GetNetwork().GetPointCount(), 0);
    EXPECT_EQ(alone->GetChildCount(), 0);

    // The result mirrors the section tree: an empty network on top, a child with one line, and
    // below it a grandchild with a single point and no line.
    const NetworkPtr all = Project(parent, MFrame(), /*children=*/true);
    ASSERT_EQ(all->GetChildCount(), 1);
    const SceneItem2DNetwork* projectedChild = all->GetChild(0);
    EXPECT_EQ(projectedChild->GetNetwork().GetLineCount(), 1);
    ASSERT_EQ(projectedChild->GetChildCount(), 1);
    EXPECT_EQ(projectedChild->GetChild(0)->GetNetwork().GetPointCount(), 1);
    EXPECT_EQ(all->GetChild(1), nullptr);
}

/// The strips as the section hands them out, the arrays freed.
std::vector<std::pair<References, References>> Strips(const SegmentStripSection& section, int& count)
{
    CPtrArray values;
    CPtrArray positions;
    count = section.GetStrips(values, positions);
    std::vector<std::pair<References, References>> strips;
    for (int i = 0; i < values.GetSize(); ++i) {
        // The pointer arrays hold untyped pointers to heap objects that now belong to the caller.
        // Wrapping them at once frees them when the loop body ends.
        std::unique_ptr<IndexAlg::Index> v(static_cast<IndexAlg::Index*>(values.GetAt(i)));
        std::unique_ptr<IndexAlg::Index> p(static_cast<IndexAlg::Index*>(positions.GetAt(i)));
        strips.emplace_back(*v, *p);
    }
    return strips;
}

TEST(SegmentStripProjection, StripsAreTheRunsOfReferencesCompacted)
{
    const std::vector<SMat> square = {SMat(0, 0, 0), SMat(1, 0, 0), SMat(1, 1, 0), SMat(0, 1, 0)};
    struct Case
    {
        const char* name;
        References references;
        std::vector<std::pair<References, References>> strips;
    };
    // A strip lists a point once, at its first appearance, and then gives the walk as positions in
    // that list. In the second strip of {3, 2, -1, 1, 0, 1}, the references 1, 0, 1 become the
    // values {1, 0} and the positions {0, 1, 0}.
    const Case cases[] = {
        {"no references: all points in order", {}, {{{0, 1, 2, 3}, {0, 1, 2, 3}}}},
        {"a closed strip visits its first point twice", {0, 1, 2, 3, 0}, {{{0, 1, 2, 3}, {0, 1, 2, 3, 0}}}},
        {"two strips", {3, 2, -1, 1, 0, 1}, {{{3, 2}, {0, 1}}, {{1, 0}, {0, 1, 0}}}},
        {"two separators make an empty strip", {0, -1, -1, 2}, {{{0}, {0}}, {{}, {}}, {{2}, {0}}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SegmentStripSection section;
        Fill(section, square, c.references);
        // Starts at -1, so a count that was never written cannot pass for a result.
        int count = -1;
        EXPECT_EQ(Strips(section, count), c.strips);
        EXPECT_EQ(count, static_cast<int>(c.strips.size()));
    }
    SegmentStripSection empty;
    // Entries without any points give no strips, not even empty ones.
    empty.SetRefCount(2);
    int count = -1;
    EXPECT_TRUE(Strips(empty, count).empty());
    EXPECT_EQ(count, 0);
}

} // namespace
} // namespace svgeom

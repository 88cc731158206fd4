/*
 * Exercises SimplexList on a few triangles that live on the stack. A list holds pointers to
 * simplexes, so one simplex can stand in several lists at once, and the checks compare addresses,
 * positions and counts. The shared fixture lists two triangles facing +z. A third, facing -z,
 * joins a list only where a check needs it.
 */
#include "svgeom/meshelem/simplex/simplex_list.h"
#include "svgeom/meshelem/vertex/vertex.h"

#include <gtest/gtest.h>

namespace svgeom::testing {
namespace {

/// Two triangles over the unit square, sharing the diagonal b-c, and a third one facing down.
struct Square
{
    Vertex a{0, 0, 0};
    Vertex b{1, 0, 0};
    Vertex c{0, 1, 0};
    Vertex d{1, 1, 0};
    Simplex lower{&a, &b, &c};
    Simplex upper{&b, &d, &c};
    Simplex down{&a, &c, &b};
    SimplexList list;
    Square()
    {
        list.AddTail(&lower);
        list.AddTail(&upper);
    }
};

TEST(SimplexList, RemovesASubListWithoutDestroyingIt)
{
    Square sq;
    sq.list.AddTail(&sq.down);
    SimplexList sub;
    // The sub-list has nodes of its own; removal matches by the simplex pointers they carry.
    sub.AddTail(&sq.upper);
    sub.AddTail(&sq.down);
    EXPECT_TRUE(sq.list.RemoveSubList(sub));
    ASSERT_EQ(sq.list.GetCount(), 1);
    EXPECT_EQ(sq.list.GetHead(), &sq.lower);
    // Neither simplex is left in the list, so the second call reports false.
    EXPECT_FALSE(sq.list.RemoveSubList(sub));
    EXPECT_EQ(sq.list.GetCount(), 1);
}

TEST(SimplexList, FindsACoplanarSimplexOtherThanTheSkippedOne)
{
    Square sq;
    // A direction along x is perpendicular to the +z normals, which makes it coplanar; (0, 0, 1)
    // runs along them and matches nothing.
    const SMat inPlane(1, 0, 0);
    EXPECT_EQ(sq.list.FindCoplanar(inPlane, &sq.lower, 1e-10), sq.list.GetTailPosition());
    EXPECT_EQ(sq.list.FindCoplanar(SMat(0, 0, 1), nullptr, 1e-10), nullptr);
    SimplexList single;
    single.AddTail(&sq.lower);
    EXPECT_EQ(single.FindCoplanar(inPlane, &sq.lower, 1e-10), nullptr);
}

TEST(SimplexList, AverageNormal)
{
    Square sq;
    SMat n;
    sq.list.GetAverageNormal(n);
    EXPECT_EQ(n, SMat(0, 0, 1));
    SimplexList opposite;
    // Equal triangles facing +z and -z cancel, and the result is the zero vector.
    opposite.AddTail(&sq.lower);
    opposite.AddTail(&sq.down);
    opposite.GetAverageNormal(n);
    EXPECT_EQ(n, SMat());
    SimplexList empty;
    // Starts non-zero to show that an empty list overwrites the output.
    n = SMat(1, 2, 3);
    empty.GetAverageNormal(n);
    EXPECT_EQ(n, SMat());
}

TEST(SimplexList, PositionMapsAndFlags)
{
    Square sq;
    CMapPtrToPtr whole;
    sq.list.CompileMap(whole);
    EXPECT_EQ(whole.at(&sq.upper), sq.list.GetTailPosition());

    // A replica list whose one simplex was made from the upper one.
    Simplex replica(&sq.upper);
    SimplexList part;
    part.AddTail(&replica);
    const CMapPtrToPtr madeFrom = {{&replica, &sq.upper}};
    CMapPtrToPtr out;
    // The lookup runs from part's position to replica, through madeFrom to upper, then through
    // whole to upper's position in the full list.
    SimplexList::MapSublistPositions(&sq.list, &part, madeFrom, whole, out);
    EXPECT_EQ(out.at(part.GetHeadPosition()), sq.list.GetTailPosition());
    // Without either list there is nothing to map.
    CMapPtrToPtr none;
    SimplexList::MapSublistPositions(&sq.list, nullptr, madeFrom, whole, none);
    SimplexList::MapSublistPositions(nullptr, &part, madeFrom, whole, none);
    EXPECT_TRUE(none.empty());

    sq.list.SetFlag(Simplex::eFlagMark, true);
    EXPECT_TRUE(sq.lower.GetFlag(Simplex::eFlagMark));
    EXPECT_TRUE(sq.upper.GetFlag(Simplex::eFlagMark));
    EXPECT_FALSE(sq.down.GetFlag(Simplex::eFlagMark));

    SimplexList appended;
    // Both end positions are included, hence two elements.
    appended.Append(sq.list, sq.list.GetHeadPosition(), sq.list.GetTailPosition());
    EXPECT_EQ(appended.GetCount(), 2);
}

} // namespace
} // namespace svgeom::testing

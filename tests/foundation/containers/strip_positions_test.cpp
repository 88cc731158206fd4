// Positions on strips: the end, angles round a closed strip, connectors between two positions.

#include "strip_fixture.h"

#include <gtest/gtest.h>

#include <numbers>

namespace svgeom::test {
namespace {

/// A position record with the fields and operations that the strips read and write.
struct TestPosn
{
    // GetLocationFromRatio yields only the first three values; eLocnOff comes from the default
    // record, from Reset or from a caller that passes it in.
    enum ELocn
    {
        eLocnBetween = 1,
        eLocnStart = 2,
        eLocnEnd = 3,
        eLocnOff = 5,
    };

    TestPosn() = default;
    TestPosn(int index, double ratio, ELocn location) : m_nIndex(index), m_dRatio(ratio), m_eLocation(location) {}
    // Assigning a default record restores every field together: index -1, a null element, ratio 0
    // and eLocnOff.
    void Reset() { *this = TestPosn(); }
    void Set(int index, double ratio)
    {
        m_nIndex = index;
        m_dRatio = ratio;
        GetLocationFromRatio();
    }
    // The ends have a tolerance of 1e-10, so a ratio of 1e-11 counts as the start. Ratios below 0
    // also give the start and ratios above 1 the end; no range check takes place.
    void GetLocationFromRatio()
    {
        m_eLocation = m_dRatio < 1e-10 ? eLocnStart : (m_dRatio > 1.0 - 1e-10 ? eLocnEnd : eLocnBetween);
    }

    int m_nIndex = -1;
    POSITION m_posElem = nullptr;
    double m_dRatio = 0.0;
    double m_dParam2 = 0.0;
    ELocn m_eLocation = eLocnOff;
};

TEST(StripPositions, EndPositionAndPointThere)
{
    StripFixture fixture;
    TestStrip strip;
    fixture.Build(strip, "abc", false);
    TestPosn end;
    strip.GetEndPosn(end);
    // Three points on an open strip make two elements, so the last index is 1.
    EXPECT_EQ(end.m_nIndex, 1);
    EXPECT_EQ(end.m_dRatio, 1.0);
    EXPECT_EQ(end.m_posElem, strip.GetTailPosition());

    TestPoint point;
    strip.GetAtPosn(TestPosn(1, 0.5, TestPosn::eLocnBetween), point);
    // Element 1 runs from b, whose value is 1, to c, whose value is 2; halfway lies 1.5.
    EXPECT_EQ(point.m_value, 1.5);
}

TEST(StripPositions, AnglesRoundAClosedStrip)
{
    StripFixture fixture;
    TestStrip empty;
    // The record starts out filled in, so the checks below show that an empty strip resets it and
    // does not merely leave it alone.
    TestPosn position(3, 0.5, TestPosn::eLocnBetween);
    empty.GetClosedStripPosition(1.0, position);
    EXPECT_EQ(position.m_nIndex, -1);
    EXPECT_EQ(position.m_eLocation, TestPosn::eLocnOff);

    TestStrip strip;
    fixture.Build(strip, "abcd", true);
    // Four elements share the full turn, a quarter turn each. The angle -π/4 wraps to 7π/4, which
    // is 3.5 quarter turns: element 3 at ratio 0.5.
    strip.GetClosedStripPosition(-std::numbers::pi / 4, position);
    EXPECT_EQ(position.m_nIndex, 3);
    EXPECT_NEAR(position.m_dRatio, 0.5, 1e-12);
    EXPECT_EQ(position.m_posElem, strip.GetTailPosition());
    EXPECT_EQ(position.m_eLocation, TestPosn::eLocnBetween);

    strip.GetClosedStripPosition(0.0, position);
    EXPECT_EQ(position.m_nIndex, 0);
    EXPECT_EQ(position.m_eLocation, TestPosn::eLocnStart);
}

TEST(StripPositions, ConnectorsBetweenTwoPositions)
{
    using L = TestPosn;
    struct Case
    {
        const char* name;
        TestPosn from;
        TestPosn to;
        int open;
        int closed;
    };
    // Connector i starts element i. From the middle of element 0 to the middle of element 2 the
    // way crosses connectors 1 and 2. A position at a start adds connector 0, one at an end adds
    // connector 3. Going backward gives 0 on the open strip, while the closed one is followed
    // onward round the loop: from element 2 to element 0 across 3 and 0, and from 0.7 back to 0.3
    // in element 1 across all four.
    const Case cases[] = {
        {"inside two elements", L(0, 0.5, L::eLocnBetween), L(2, 0.5, L::eLocnBetween), 2, 2},
        {"from a start", L(0, 0.0, L::eLocnStart), L(2, 0.5, L::eLocnBetween), 3, 3},
        {"to an end", L(0, 0.5, L::eLocnBetween), L(2, 1.0, L::eLocnEnd), 3, 3},
        {"backward", L(2, 0.5, L::eLocnBetween), L(0, 0.5, L::eLocnBetween), 0, 2},
        {"back within one element", L(1, 0.7, L::eLocnBetween), L(1, 0.3, L::eLocnBetween), 0, 4},
        {"forward within one element", L(1, 0.3, L::eLocnBetween), L(1, 0.7, L::eLocnBetween), 0, 0},
    };
    StripFixture fixture;
    // Both strips have four elements, so the same indices are valid in each.
    TestStrip open;
    fixture.Build(open, "abcde", false);
    TestStrip closed;
    fixture.Build(closed, "vwxy", true);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(open.GetConnectorCount(c.from, c.to), c.open);
        EXPECT_EQ(closed.GetConnectorCount(c.from, c.to), c.closed);
    }
}

TEST(StripPositions, ArrayStripEndAndPoint)
{
    StripFixture fixture;
    StripArr<TestEdge, TestPoint> strip;
    strip.SetSize(2);
    strip.SetAt(0, fixture.Edge('a', 'b'));
    strip.SetAt(1, fixture.Edge('b', 'c'));
    TestPosn end;
    strip.GetEndPosn(end);
    EXPECT_EQ(end.m_nIndex, 1);
    EXPECT_EQ(end.m_eLocation, TestPosn::eLocnEnd);
    TestPoint point;
    strip.GetAtPosn(TestPosn(0, 0.25, TestPosn::eLocnBetween), point);
    EXPECT_EQ(point.m_value, 0.25);
}

} // namespace
} // namespace svgeom::test

// The closed hexagon a…f through the edits that open, reverse and undo it.

#include "strip_fixture.h"

#include <gtest/gtest.h>

namespace svgeom::test {
namespace {

class HexagonStrip : public ::testing::Test
{
protected:
    void SetUp() override { fixture.Build(strip, "abcdef", true); }

    StripFixture fixture;
    TestStrip strip;
};

TEST_F(HexagonStrip, StartsClosedAndValid)
{
    EXPECT_TRUE(strip.IsClosed());
    EXPECT_TRUE(strip.IsValid());
    EXPECT_EQ(StripFixture::Connectors(strip), "abcdef");
}

TEST_F(HexagonStrip, DeletingAnInnerEdgeOpensTheLoopAfterIt)
{
    TestEdge* cd = strip.GetElement(2);
    ASSERT_TRUE(strip.Delete(cd));
    EXPECT_FALSE(Tracked::IsLive(cd));
    EXPECT_EQ(strip.GetCount(), 5);
    EXPECT_EQ(StripFixture::Connectors(strip), "defabc");
    EXPECT_EQ(StripFixture::Elements(strip), "de ef fa ab bc");
    EXPECT_FALSE(strip.IsClosed());
    EXPECT_TRUE(strip.IsValid());
}

// Whichever edge goes, the chain that is left starts at its end and runs round to its start.
TEST_F(HexagonStrip, DeletingAnyEdgeLeavesTheRestInOrder)
{
    const std::string names = "abcdef";
    for (int index = 0; index < 6; ++index) {
        SCOPED_TRACE(index);
        StripFixture local;
        TestStrip hexagon;
        local.Build(hexagon, names, true);
        ASSERT_TRUE(hexagon.Delete(hexagon.GetElement(index)));
        const std::string expected = names.substr(index + 1) + names.substr(0, index + 1);
        EXPECT_EQ(StripFixture::Connectors(hexagon), expected);
        EXPECT_EQ(hexagon.GetCount(), 5);
        EXPECT_TRUE(hexagon.IsValid());
    }
}

TEST_F(HexagonStrip, DeletingOnAnExplicitlyClosedLoopOpensIt)
{
    strip.SetClosed(eTriTrue);
    ASSERT_TRUE(strip.Delete(strip.GetElement(2)));
    EXPECT_EQ(strip.GetClosedState(), eTriFalse);
    EXPECT_EQ(StripFixture::Connectors(strip), "defabc");
    EXPECT_TRUE(strip.IsValid());
}

TEST_F(HexagonStrip, SeparatingCutGivesTheCutPointTwice)
{
    TestStrip rest;
    TestPoint* c = fixture.Point('c');
    EXPECT_EQ(strip.Cut(c, rest, true), 1);
    EXPECT_EQ(strip.GetCount(), 6);
    EXPECT_EQ(strip.GetConnectorCount(), 7);
    EXPECT_EQ(StripFixture::Connectors(strip), "cdefabc");
    EXPECT_NE(strip.GetFirstPoint(), c);
    EXPECT_EQ(strip.GetLastPoint(), c);
    EXPECT_TRUE(rest.IsEmptyStrip());
    EXPECT_FALSE(strip.IsClosed());
    EXPECT_TRUE(strip.IsValid());
}

// An explicitly closed loop that a cut opens no longer answers closed.
TEST_F(HexagonStrip, CuttingAnExplicitlyClosedLoopOpensIt)
{
    strip.SetClosed(eTriTrue);
    TestStrip rest;
    EXPECT_EQ(strip.Cut(fixture.Point('c'), rest, true), 1);
    EXPECT_EQ(strip.GetClosedState(), eTriFalse);
    EXPECT_FALSE(strip.IsClosed());
    EXPECT_EQ(StripFixture::Connectors(strip), "cdefabc");
    EXPECT_TRUE(strip.IsValid());
}

TEST_F(HexagonStrip, ReversingTwiceIsTheIdentity)
{
    strip.Reverse(true);
    EXPECT_EQ(StripFixture::Connectors(strip), "afedcb");
    EXPECT_EQ(StripFixture::Elements(strip), "af fe ed dc cb ba");
    EXPECT_TRUE(strip.IsValid());
    strip.Reverse(true);
    EXPECT_EQ(StripFixture::Connectors(strip), "abcdef");
    EXPECT_EQ(StripFixture::Elements(strip), "ab bc cd de ef fa");
    EXPECT_TRUE(strip.IsValid());
}

TEST_F(HexagonStrip, PushEditAndPopRestores)
{
    TestPoint* c = fixture.Point('c');
    TestEdge* bc = strip.GetElement(1);
    TestEdge* cd = strip.GetElement(2);
    bc->m_state = 1;
    cd->m_state = 2;
    strip.Push(c);
    EXPECT_EQ(bc->m_stack.size(), 1U);
    EXPECT_EQ(cd->m_stack.size(), 1U);

    TestPoint moved('c', 7.5);
    EXPECT_EQ(strip.ModifyConnector(c, moved), eModsChanged);
    EXPECT_EQ(c->m_value, 7.5);
    EXPECT_TRUE(c->IsModified());
    bc->m_state = 10;
    cd->m_state = 20;

    strip.Pop(c, false);
    EXPECT_EQ(c->m_value, 2.0);
    EXPECT_EQ(bc->m_state, 1);
    EXPECT_EQ(cd->m_state, 2);
    EXPECT_TRUE(strip.IsValid());
}

} // namespace
} // namespace svgeom::test

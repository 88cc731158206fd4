// Seeded sequences of edits keep a strip well formed: connector i starts element i, and an open
// strip ends with the last element's end.

#include "strip_fixture.h"

#include <gtest/gtest.h>

#include <random>

namespace svgeom::test {
namespace {

// ASSERT macros return from this function only, so the caller has to look for a fatal failure
// itself before it goes on.
void ExpectWellFormed(const TestStrip& strip)
{
    // Validity comes first because the index accesses below rely on lists whose counts fit
    // together.
    ASSERT_TRUE(strip.IsValid());
    const int n = strip.GetCount();
    if (n == 0) {
        return;
    }
    for (int i = 0; i < n; ++i) {
        ASSERT_EQ(strip.GetConnector(i), strip.GetElement(i)->GetP()) << "connector " << i;
    }
    // A loop reuses its first connector as its last, so it has one connector fewer than an open
    // strip with as many elements.
    if (strip.IsClosedGeom()) {
        ASSERT_EQ(strip.GetConnectorCount(), n);
    } else {
        ASSERT_EQ(strip.GetConnectorCount(), n + 1);
        ASSERT_EQ(strip.GetLastPoint(), strip.GetTail()->GetQ());
    }
}

TEST(StripRandomEdits, EditsKeepTheStripWellFormed)
{
    // The fixed seed makes a failing step repeatable. The generator's output is standardised but
    // the distribution's mapping is not, so the walk can differ between standard libraries.
    std::mt19937 random(20261228);
    StripFixture fixture;
    TestStrip strip;
    fixture.Build(strip, "abcd", false);
    char nextName = 'e';
    // The result runs from 0 to count - 1. The count has to be at least 1, which is why the cases
    // below test n first.
    auto pick = [&random](int count) { return std::uniform_int_distribution<int>(0, count - 1)(random); };
    int closedSteps = 0;
    int openSteps = 0;

    for (int step = 0; step < 400; ++step) {
        SCOPED_TRACE(step);
        const int n = strip.GetCount();
        switch (pick(7)) {
        case 0:
            strip.Reverse(true);
            break;
        case 1:
            if (n > 2) {
                strip.Delete(pick(2) == 0 ? strip.GetHead() : strip.GetTail());
            }
            break;
        case 2:
            // The limit of 12 elements, used again when extending, keeps the strip from growing
            // without bound.
            if (n > 0 && n < 12) {
                strip.Break(strip.GetElement(pick(n)), 0.5);
            }
            break;
        case 3:
            if (!strip.IsClosed() && n < 12) {
                TestPoint* end = new TestPoint(nextName);
                // Names run from e to z and start over, so they may repeat; the strip is checked
                // by pointer, not by name.
                nextName = nextName == 'z' ? 'e' : static_cast<char>(nextName + 1);
                // An even choice between adding behind the last point and adding in front of the
                // first.
                TestEdge* edge =
                    pick(2) == 0 ? new TestEdge(strip.GetLastPoint(), end) : new TestEdge(end, strip.GetFirstPoint());
                ASSERT_NE(strip.ExtendStrip(edge), eTriUndef);
            }
            break;
        case 4:
            if (!strip.IsClosed() && n >= 2) {
                strip.CloseLoop(false);
            }
            break;
        case 5:
            if (strip.IsClosed() && n > 0) {
                strip.MakeFirst(strip.GetConnector(pick(strip.GetConnectorCount())));
            }
            break;
        case 6:
            if (strip.IsClosed() && n > 0) {
                TestStrip unused;
                EXPECT_EQ(strip.Cut(strip.GetConnector(pick(strip.GetConnectorCount())), unused, true), 1);
            }
            break;
        }
        ExpectWellFormed(strip);
        if (::testing::Test::HasFatalFailure()) {
            return;
        }
        // The conditional selects the counter itself, and the increment applies to the one
        // selected. The kind is read after the edit, so a step that closes the strip counts as
        // closed.
        ++(strip.IsClosed() ? closedSteps : openSteps);
    }
    // The walk went through both kinds of strip.
    EXPECT_GT(closedSteps, 50);
    EXPECT_GT(openSteps, 50);
}

} // namespace
} // namespace svgeom::test

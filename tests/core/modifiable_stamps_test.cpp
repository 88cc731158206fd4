/*
 * Checks the modification stamps that `Modifiable` keeps for each level. `NextModificationStamp`
 * hands out rising numbers, and the tests draw one between two events to get a value that lies
 * strictly between them. A change at one level also stamps the levels below it and leaves those
 * above alone, while levels beyond the last are ignored.
 */
#include "svgeom/core/modifiable.h"

#include <gtest/gtest.h>

namespace svgeom {
namespace {

TEST(Modifiable, ANewObjectIsStampedAtEveryLevel)
{
    const UINT64 before = NextModificationStamp();
    Modifiable<4> stamps;
    const UINT64 created = stamps.GetTimeModified(0);
    EXPECT_GT(created, before);
    for (BYTE level = 1; level < 4; ++level) {
        EXPECT_EQ(stamps.GetTimeModified(level), created);
    }
    // Four levels are numbered 0 to 3; asking beyond them gives 0 and not an error.
    EXPECT_EQ(stamps.GetTimeModified(4), 0u);
    EXPECT_EQ(stamps.GetTimeModified(7), 0u);
}

TEST(Modifiable, AChangeStampsItsLevelAndAllBelow)
{
    Modifiable<4> stamps;
    const UINT64 created = stamps.GetTimeModified(3);
    const UINT64 between = NextModificationStamp();
    stamps.SetModified(1);
    const UINT64 changed = stamps.GetTimeModified(1);
    EXPECT_GT(changed, between);
    EXPECT_EQ(stamps.GetTimeModified(0), changed);
    EXPECT_EQ(stamps.GetTimeModified(2), created);
    EXPECT_EQ(stamps.GetTimeModified(3), created);
    // The answer is the highest level stamped at or after the given time. Only levels 0 and 1
    // changed after `between`, so it is 1; equality counts, so `created` gives 3; a brand-new
    // stamp gives -1, for no level.
    EXPECT_EQ(stamps.GetRequiredUpdateLevel(between), 1);
    EXPECT_EQ(stamps.GetRequiredUpdateLevel(created), 3);
    EXPECT_EQ(stamps.GetRequiredUpdateLevel(NextModificationStamp()), -1);

    stamps.SetModified(4); // beyond the levels: nothing
    EXPECT_EQ(stamps.GetTimeModified(3), created);
    EXPECT_FALSE(stamps.IsOutOfDate(0, 5));
    EXPECT_TRUE(stamps.IsOutOfDate(changed, 0)); // at the stamp counts as out of date
}

TEST(Modifiable, UpdatesOnlyRaiseStamps)
{
    Modifiable<4> stamps;
    // Sets levels 0 to 3 to 100, as levels below the given one are set too.
    stamps.SetModifiedTime(3, 100);
    stamps.UpdateModified(2, 50);
    EXPECT_EQ(stamps.GetTimeModified(2), 100u);
    stamps.UpdateModified(2, 150);
    EXPECT_EQ(stamps.GetTimeModified(2), 150u);
    // Unlike `SetModified`, an update raises its own level only: level 1 stays at 100 while level
    // 2 goes to 150.
    EXPECT_EQ(stamps.GetTimeModified(1), 100u);
    EXPECT_EQ(stamps.GetTimeModified(3), 100u);
    stamps.UpdateModified(6, 500);

    Modifiable<4> other;
    other.SetModifiedTime(3, 120);
    other.SetModifiedTime(0, 90);
    stamps.UpdateModified(&other);
    // The larger stamp wins at each level: {100, 100, 150, 100} merged with {90, 120, 120, 120}.
    const UINT64 kExpected[] = {100, 120, 150, 120};
    for (BYTE level = 0; level < 4; ++level) {
        EXPECT_EQ(stamps.GetTimeModified(level), kExpected[level]) << int(level);
    }
    stamps.UpdateModified(nullptr);
    EXPECT_EQ(stamps.GetTimeModified(3), 120u);

    // A copy takes over the stamps and does not count as newly modified.
    Modifiable<4> copy = stamps;
    EXPECT_EQ(copy.GetTimeModified(2), 150u);
}

} // namespace
} // namespace svgeom

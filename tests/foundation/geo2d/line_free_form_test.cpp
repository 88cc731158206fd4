/*
 * Checks how LineFreeForm converts between parameter and length, first by proportion along the
 * chord, then through a table of samples.
 */
#include "svgeom/foundation/geo2d/lines/line_free_form.h"

#include <gtest/gtest.h>

namespace svgeom {
namespace {

/// A line whose points lie 5 apart.
class ChordFive : public LineFreeForm
{
protected:
    double GetChordLength() const override { return 5; }
};

TEST(LineFreeForm, WithoutATableTheChordIsTheLength)
{
    ChordFive line;
    line.SetEnds(2, 4);
    EXPECT_EQ(line.GetTable(), nullptr);
    EXPECT_EQ(line.GetLength(), 5);
    // Parameter 3 is halfway from 2 to 4, giving half of 5. Conversely, length 1 is a fifth of the
    // chord, giving 2 + 0.2 * 2 = 2.4, and length 9 stops at the end parameter.
    EXPECT_EQ(line.GetLengthAt(3), 2.5);
    EXPECT_EQ(line.LengthToParam(1), 2.4);
    EXPECT_EQ(line.LengthToParam(9), 4);
}

TEST(LineFreeForm, TheTableMapsLengthsAndParameters)
{
    ChordFive line;
    line.SetEnds(0, 1);
    line.Create(3);
    const double params[] = {0, 0.5, 1};
    const double lengths[] = {0, 1, 4};
    for (int i = 0; i < 3; ++i) {
        line.SetParam(i, params[i]);
        line.SetLengthAt(i, lengths[i]);
    }
    line.SetParam(7, 2); // outside the table: ignored
    ASSERT_NE(line.GetTable(), nullptr);
    EXPECT_EQ(line.GetTable()->GetCount(), 3);
    EXPECT_EQ(line.GetLength(), 4);
    // Between samples the table interpolates linearly: 0.75 is halfway from 0.5 to 1, so the
    // length is 1 + 0.5 * 3 = 2.5.
    EXPECT_EQ(line.GetLengthAt(0.75), 2.5);
    EXPECT_EQ(line.LengthToParam(2.5), 0.75);
    EXPECT_EQ(line.LengthToParam(-1), 0);
    line.Reset();
    EXPECT_EQ(line.GetLength(), 5);
}

} // namespace
} // namespace svgeom

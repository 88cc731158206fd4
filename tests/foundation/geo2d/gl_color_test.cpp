/*
 * Checks colour arithmetic on GLColor and the binary record that GLWriter keeps for a GLColorSet.
 * Channels are floats with 0 to 1 as the valid range, and arithmetic may leave that range until
 * MakeValid2 is called.
 */
#include "svgeom/foundation/geo2d/color/gl_color_set.h"
#include "svgeom/foundation/geo2d/color/gl_writer.h"
#include "svgeom/foundation/platform/archive.h"
#include "svgeom/foundation/platform/file.h"

#include <gtest/gtest.h>

namespace svgeom {
namespace {

TEST(GLColor, BytesMixingAndScaling)
{
    EXPECT_EQ(GLColor().A(), 1.0F);
    EXPECT_TRUE(GLColor().IsValid());
    EXPECT_FALSE(GLColor::Invalid().IsValid());

    GLColor a;
    a.Set(255, 0, 51);
    GLColor b(0, 1, 1, 0);
    // The weight belongs to the second colour: green is 0.75 * 0 + 0.25 * 1 = 0.25, and alpha is
    // mixed the same way.
    const GLColor mixed = GLColor::Combine(a, b, 0.25F);
    EXPECT_FLOAT_EQ(mixed.R(), 0.75F);
    EXPECT_FLOAT_EQ(mixed.G(), 0.25F);
    EXPECT_FLOAT_EQ(mixed.A(), 0.75F);
    BYTE r = 0;
    BYTE g = 0;
    BYTE bl = 0;
    mixed.GetColor(r, g, bl);
    EXPECT_EQ(r, 191);
    // 0.25 * 255 is 63.75, so 64 shows that bytes are rounded, not truncated.
    EXPECT_EQ(g, 64);
    EXPECT_EQ(bl, 102);

    GLColor c(0.2F, 0.4F, 0.5F);
    // The result is the old maximum, by which the channels were divided: green becomes 0.4 / 0.5 =
    // 0.8. Black returns 0 and has nothing to divide by.
    EXPECT_FLOAT_EQ(c.NormalizeMax(), 0.5F);
    EXPECT_FLOAT_EQ(c.G(), 0.8F);
    GLColor black(0, 0, 0);
    EXPECT_EQ(black.NormalizeMax(), 0);
    c *= 2;
    c += GLColor(0.5F, 0, 0);
    EXPECT_FALSE(c.IsValid());
    // The colour is now (1.3, 1.6, 2). Each channel is cut to 1 separately; dividing by the
    // maximum would give (0.65, 0.8, 1).
    c.MakeValid2();
    EXPECT_EQ(c, GLColor(1, 1, 1));
}

TEST(GLColorSet, EntriesAndRecordRoundTrip)
{
    GLColorSet colors;
    colors.SetColor(0.8F, 0.7F, 0.7F, GLColorSet::eColorCurrent);
    colors.SetAlpha(0.5F);
    colors.SetCurrent(1);
    colors.SetCurrent(7); // no such entry: ignored
    colors.SetTransparent(true);
    GLColor out;
    colors.GetColor(out, GLColorSet::eColorCurrent);
    EXPECT_EQ(out, GLColor(0.8F, 0.7F, 0.7F, 0.5F));

    CMemFile file;
    {
        CArchive ar(&file, CArchive::store);
        GLWriter::Serialize(ar, colors);
        ar.Close();
    }
    std::vector<BYTE> bytes = file.Detach();
    EXPECT_EQ(bytes.size(), 3 * 16 + 4 + 4 + 1U);
    {
        CMemFile in(bytes.data(), bytes.size());
        CArchive ar(&in, CArchive::load);
        GLColorSet loaded;
        GLWriter::Serialize(ar, loaded);
        EXPECT_EQ(loaded, colors);
    }
    // Loading rejects an entry number that does not exist, whereas SetCurrent above ignores it.
    bytes[3 * 16 + 4] = 9; // the current entry
    CMemFile bad(bytes.data(), bytes.size());
    CArchive ar(&bad, CArchive::load);
    GLColorSet loaded;
    EXPECT_THROW(GLWriter::Serialize(ar, loaded), CArchiveException);
}

} // namespace
} // namespace svgeom

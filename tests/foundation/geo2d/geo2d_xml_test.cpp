/*
 * Writes a point, a colour and a rectangle to XML and reads them back. PersistXML serves both
 * directions, so the reading lambda must call it in the order used for writing.
 */
#include "foundation/base/xml_fixture.h"
#include "svgeom/foundation/geo2d/c2d_point.h"
#include "svgeom/foundation/geo2d/color/gl_color.h"
#include "svgeom/foundation/geo2d/range_r12d.h"

#include <gtest/gtest.h>

namespace svgeom {
namespace {

TEST(Geo2dXml, ElementColourAndRectangleRoundTrip)
{
    C2DPoint point;
    point.SetFlag(4, true);
    point.SetSelected(true);
    const GLColor colour(0.1F, 0.2F, 0.3F, 0.4F);
    // A value such as 1e-17 would come back as 0 if it were written with a fixed, small number of
    // decimals.
    const RangeR12D rect(-1, 1e-17, 0.1, 2);
    test::XmlRoundTrip(
        [&](PCExBase& pc) {
            point.PersistXML(pc);
            // PersistXML may also fill its object, so the constant originals are copied before
            // writing.
            GLColor stored = colour;
            stored.PersistXML(pc);
            RangeR12D written = rect;
            EXPECT_TRUE(written.PersistXML(pc));
        },
        [&](PCExBase& pc) {
            C2DPoint loaded;
            loaded.PersistXML(pc);
            EXPECT_TRUE(loaded.GetFlag(4));
            EXPECT_TRUE(loaded.IsSelected());
            GLColor read;
            read.PersistXML(pc);
            EXPECT_EQ(read, colour);
            RangeR12D readRect;
            EXPECT_TRUE(readRect.PersistXML(pc));
            EXPECT_EQ(readRect, rect);
            RangeR12D missing;
            pc.PopElement(); // leave the root: no rectangle below what is current now
            EXPECT_FALSE(missing.PersistXML(pc));
            EXPECT_TRUE(missing.IsEmpty());
        });
}

} // namespace
} // namespace svgeom

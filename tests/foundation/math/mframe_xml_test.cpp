/*
 * Writes a shifted and turned frame to XML and reads it back, then offers the reader a record that
 * holds only an origin.
 */
#include "foundation/base/xml_fixture.h"
#include "svgeom/foundation/base/angle_constants.h"
#include "svgeom/foundation/math/mframe.h"

#include <gtest/gtest.h>

namespace svgeom {
namespace {

MFrame Turned()
{
    MFrame frame;
    // The 1e-17 is below the 1e-15 that IsSame allows, so that check alone would not notice its
    // loss.
    frame.SetOrigin(1.5, -2.0, 1e-17);
    frame.Rotate(0.3, 2);
    frame.Rotate(-1.1, 0);
    return frame;
}

TEST(MFrameXml, XmlKeepsEveryBitAndRefusesWhatIsMissing)
{
    const MFrame frame = Turned();
    test::XmlRoundTrip([&](PCExBase& pc) { EXPECT_TRUE(MFrame(frame).PersistXML(pc)); },
                       [&](PCExBase& pc) {
                           MFrame read;
                           ASSERT_TRUE(read.PersistXML(pc));
                           EXPECT_TRUE(read.IsSame(frame, 1e-15));
                           EXPECT_EQ(read.GetOrigin(), frame.GetOrigin());
                       });
    test::XmlRoundTrip([&](PCExBase& pc) { SMat(1.0, 2.0, 3.0).PersistXML(pc, "O"); },
                       [&](PCExBase& pc) {
                           // Starts as a copy of the valid frame, so a half-finished read that
                           // took over the origin (1, 2, 3) would show.
                           MFrame read = frame;
                           EXPECT_FALSE(read.PersistXML(pc));
                           EXPECT_TRUE(read.IsSame(frame, 0.0));
                       });
}

} // namespace
} // namespace svgeom

// The boundary edges of a surface of revolution and its blend onto another section's edge.

#include "sectiontypes/edged/edge_fixture.h"
#include "sor_section_fixture.h"

#include "svgeom/foundation/math/circle.h"
#include "svgeom/foundation/shapes/sor_object.h"
#include "svgeom/sectiontypes/edged/edge_cell.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>

namespace svgeom::test {
namespace {

constexpr double kPi = 3.14159265358979323846;

// Checks the edge at each end of a frustum: one cell whose vertices all lie on the circle of that
// end's profile point. End 0 belongs to the first point, z = 2 with radius 1, and end 1 to the
// last, z = 0 with radius 3.
TEST(SORSectionEdges, EachEndIsAClosedRingOfSlices)
{
    CSectSOR section;
    AddPoints(section, {{2.0, 1.0}, {0.0, 3.0}});
    Build(section);
    section.CreateEdge();
    EXPECT_DOUBLE_EQ(section.GetEdgePosition(0), 0.0);
    EXPECT_DOUBLE_EQ(section.GetEdgePosition(1), 2.0);
    const int slices = section.GetStrip().GetSliceCount();
    for (int end = 0; end < 2; ++end) {
        SCOPED_TRACE(end);
        const CEdge* edge = section.GetEdge(end);
        ASSERT_NE(edge, nullptr);
        ASSERT_EQ(edge->GetCount(), 1);
        const Cell1D* ring = edge->GetFirstCell1D();
        // The vertex that starts and ends the ring is not counted in the size, so n slices give n
        // - 1 here. GetVertexAll does count it, which is why the loop below runs over all n.
        ASSERT_EQ(ring->GetSize(), slices - 1);
        EXPECT_EQ(ring->GetEnd(0), ring->GetEnd(1)) << "the ring closes on its first vertex";
        const double z = end == 0 ? 2.0 : 0.0;
        const double r = end == 0 ? 1.0 : 3.0;
        for (int i = 0; i < slices; ++i) {
            const SMat& p = ring->GetVertexAll(i)->GetPoint();
            EXPECT_NEAR(p[2], z, 1e-12);
            EXPECT_NEAR(std::hypot(p[0], p[1]), r, 1e-12);
        }
    }
    EXPECT_TRUE(section.IsClosedSurface());
    // Hiding one cap is enough to make the surface count as open.
    section.SetVisibleEdge(1, false);
    EXPECT_FALSE(section.IsClosedSurface());
}

TEST(SORSectionEdges, BlendedSlicesFallOnTheOtherEdgesVerticesEachOnce)
{
    VertexPool pool;
    CEdge square;
    BuildPolyline(square, pool, {SMat(1, 1, 0), SMat(-1, 1, 0), SMat(-1, -1, 0), SMat(1, -1, 0)}, 1, /*closed=*/true);
    CSectSOR section;
    // The radius √2 is the distance of the square's corners from the axis, and the profile's last
    // point lies at z = 0, the square's plane.
    AddPoints(section, {{2.0, std::sqrt(2.0)}, {0.0, std::sqrt(2.0)}});
    Build(section);
    section.BlendTo(&square, 1);

    // Four corners and one vertex inside each side make eight places. A slice for the repeated
    // first vertex would make nine, two of them at the same angle.
    ASSERT_EQ(section.GetStrip().GetSliceCount(), 8) << "the square lists its first vertex again at its end";
    std::set<long> angles;
    Mesh& mesh = *section.GetMesh();
    for (POSITION pos = mesh.GetHeadPosition(); pos;) {
        const Simplex* s = mesh.GetNext(pos);
        for (int k = 0; k < 3; ++k) {
            const SMat& p = s->GetVtx(k)->GetPoint();
            // Vertices on the axis, such as a cap's centre, have no angle of their own and are
            // left out.
            if (std::hypot(p[0], p[1]) > 1e-9) {
                // Counts the angle in steps of 45°: the corner (1, 1) gives 1 and the middle (0,
                // 1) of the upper side gives 2.
                angles.insert(std::lround(std::atan2(p[1], p[0]) * 4.0 / kPi));
            }
        }
    }
    // Eight different values for eight slices show that no two slices fall on the same angle.
    EXPECT_EQ(angles, (std::set<long>{-3, -2, -1, 0, 1, 2, 3, 4}));
    EXPECT_TRUE(AuditMesh(mesh).closed);
    const CEdge* own = section.GetEdge(1);
    ASSERT_NE(own, nullptr);
    EXPECT_TRUE(own->IsShared());
    EXPECT_TRUE(square.IsShared());
    EXPECT_EQ(own->GetHead()->GetPartnerEdge(), &square);
    EXPECT_EQ(own->GetHead()->GetPartnerCell(), EdgeCell::kNoPartnerIndex);
}

TEST(SORSectionEdges, APointsCircleIsFilledAtACoveredEnd)
{
    CSectSOR section;
    AddPoints(section, {{2.0, 1.0}, {0.0, 3.0}});
    section.CoverEdge(0, false);
    Circle circle;
    const MLineStrip& profile = section.GetMLineStrip();
    for (const bool first : {true, false}) {
        POSITION pos = profile.FindConnector(profile.GetEndConnector(first));
        section.GetCircle(pos, circle);
        // Only end 0 was uncovered, so the circle of the first point is a bare outline and that of
        // the last point is filled.
        EXPECT_EQ(circle.IsFilled(), !first);
        EXPECT_DOUBLE_EQ(circle.GetRadius(), first ? 1.0 : 3.0);
    }
}

TEST(SORSectionEdges, EachLineDescribesTheBandThatItSweeps)
{
    CSectSOR section;
    AddPoints(section, {{1.0, 1.0}, {3.0, 2.0}});
    AddArc(section, 5.0, 2.0, 0.5);
    AddPoints(section, {{1.0, 2.0}});
    section.CoverEdge(1, false);
    const MLineStrip& profile = section.GetMLineStrip();

    SORObject cylinder;
    ASSERT_TRUE(section.GetSORObject(profile.FindIndex(0), cylinder));
    EXPECT_EQ(cylinder.GetType(), SORObject::Cyl);
    // The line runs from z = 1 to z = 3, hence the height 2. The two radii are those of its ends,
    // so the type Cyl also covers a band that tapers.
    EXPECT_EQ(cylinder.m_dHeight, 2.0);
    EXPECT_EQ(cylinder.m_dRadius1, 1.0);
    EXPECT_EQ(cylinder.m_dRadius2, 2.0);
    EXPECT_EQ(cylinder.m_frame.GetOrigin()[2], 1.0) << "the band starts where its line does";
    // The band begins at the profile's covered start. Its other end is an inner point of the
    // profile, where there is no cap.
    EXPECT_TRUE(cylinder.m_bCap[0]);
    EXPECT_FALSE(cylinder.m_bCap[1]);

    // Chord 2 and curvature 0.5: the centre lies √3 to the left of the chord's middle (4, 2).
    SORObject torus;
    ASSERT_TRUE(section.GetSORObject(profile.FindIndex(1), torus));
    EXPECT_EQ(torus.GetType(), SORObject::Tor);
    // The tube's radius is the inverse of the curvature, 1 / 0.5. With half a chord of 1, the
    // centre lies √(4 - 1) = √3 away from the chord. In m_centre X is the radius and Y is z, the
    // reverse of a profile point.
    EXPECT_EQ(torus.m_dTubeRadius, 2.0);
    EXPECT_NEAR(torus.m_centre.X(), 2.0 + std::sqrt(3.0), 1e-12);
    EXPECT_NEAR(torus.m_centre.Y(), 4.0, 1e-12);
    // From the centre the arc's start lies -1 along z and -√3 along r. Measured from the z axis
    // that is -120°.
    EXPECT_NEAR(torus.m_dStartAngle, -2.0 * kPi / 3.0, 1e-12);
    EXPECT_FALSE(torus.m_bCap[0] || torus.m_bCap[1]);

    SORObject backwards;
    EXPECT_FALSE(section.GetSORObject(profile.FindIndex(2), backwards)) << "its end lies below its start";
    // A null position is refused as well, so a failed FindIndex can be passed straight on.
    EXPECT_FALSE(section.GetSORObject(nullptr, backwards));
}

} // namespace
} // namespace svgeom::test

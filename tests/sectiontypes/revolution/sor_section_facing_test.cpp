// A surface of revolution that bounds a solid faces outward whichever way its profile runs; an
// open one faces the way its profile runs. The profile stays as the host gave it.

#include "sor_section_fixture.h"
#include "support/mesh_corners.h"
#include "support/model_round_trip.h"

#include "svgeom/core/object_context.h"
#include "svgeom/foundation/platform/plist.h"
#include "svgeom/model/model.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <utility>
#include <vector>

namespace svgeom::test {
namespace {

constexpr double kPi = 3.14159265358979323846;

using Profile = std::vector<std::pair<double, double>>;

/// S · sin(2π/S): the revolved volume of a meridian of moment ∫∫ r dA = 1 on S slices.
double Wedges(CSectSOR& section)
{
    const double slices = section.GetStrip().GetSliceCount();
    return slices * std::sin(2.0 * kPi / slices);
}

/// Closes the profile with a line from its last point to its first.
void CloseWithLine(CSectSOR& section)
{
    std::unique_ptr<CMLine> closing = CMLine::Create(eLineCreateNoEnds, CMLine::eSegmentLine);
    if (section.GetMLineStrip().AddLine(closing.get())) {
        closing.release();
    }
}

/// The square ring z in [0, 1], r in [1, 2], closed, from (0, 1).
void AddRing(CSectSOR& section, bool clockwise)
{
    if (clockwise) {
        AddPoints(section, {{0, 1}, {0, 2}, {1, 2}, {1, 1}});
    } else {
        AddPoints(section, {{0, 1}, {1, 1}, {1, 2}, {0, 2}});
    }
    CloseWithLine(section);
}

/// The torus of radii (3, 1) drawn clockwise in (z, r): over the top from (−1, 3) to (1, 3), back
/// underneath.
void AddClockwiseTorus(CSectSOR& section)
{
    AddPoints(section, {{-1.0, 3.0}});
    AddArc(section, 1.0, 3.0, -1.0);
    std::unique_ptr<CMLine> closing = CMLine::Create(eLineCreateNoEnds, CMLine::eSegmentArc);
    static_cast<CMArc*>(closing.get())->SetCurv(-1.0, /*check=*/false);
    if (section.GetMLineStrip().AddLine(closing.get())) {
        closing.release();
    }
}

/// The unit sphere from the south pole to the north pole.
void AddSphereUpwards(CSectSOR& section)
{
    AddPoints(section, {{-1.0, 0.0}});
    AddArc(section, 1.0, 0.0, -1.0);
}

/// The profile's points (z, r) in order.
Profile PointsOf(CSectSOR& section)
{
    Profile points;
    const MLineStrip& profile = section.GetMLineStrip();
    for (int i = 0; i < profile.GetConnectorCount(); ++i) {
        points.emplace_back(profile.GetConnector(i)->X(), profile.GetConnector(i)->Y());
    }
    return points;
}

/// The triangle's facing by its corner order: (b − a) × (c − a).
SMat FacingOf(const Simplex& s)
{
    const SMat& a = s.GetVtx(0)->GetPoint();
    SMat facing;
    return facing.CrossProd(s.GetVtx(1)->GetPoint() - a, s.GetVtx(2)->GetPoint() - a);
}

/// The corners of the mesh whose normal turns away from the triangle's own facing.
int CornersFacingAgainstTheirTriangle(const Mesh& mesh)
{
    int against = 0;
    for (POSITION pos = mesh.GetHeadPosition(); pos;) {
        const Simplex* s = mesh.GetNext(pos);
        const SMat facing = FacingOf(*s);
        for (int k = 0; k < 3; ++k) {
            SMat n;
            s->GetNormal(k, n);
            against += n.Prod(facing) > 0.0 ? 0 : 1;
        }
    }
    return against;
}

/// Audits a section that must be a sound solid facing outward: closed, of the Euler
/// characteristic and the revolved volume given, every normal with its triangle.
void ExpectOutwardSolid(CSectSOR& section, int euler, double volume)
{
    ASSERT_EQ(section.GetExeption(), nullptr);
    const MeshAudit audit = Audit(TrianglesOf(*section.GetMesh()));
    EXPECT_TRUE(audit.closed);
    EXPECT_EQ(audit.boundaryEdges, 0U);
    EXPECT_EQ(audit.euler, euler);
    EXPECT_NEAR(audit.signedVolume, volume, 1e-9 * volume);
    EXPECT_EQ(CornersFacingAgainstTheirTriangle(*section.GetMesh()), 0);
}

/// Expects every band triangle (one not lying across the axis, as a cap does) of the mesh to face
/// the axis or to face away from it, with its corners' normals.
void ExpectBandsFacing(const Mesh& mesh, bool towardsTheAxis)
{
    int bands = 0;
    int facingTheAxis = 0;
    for (POSITION pos = mesh.GetHeadPosition(); pos;) {
        const Simplex* s = mesh.GetNext(pos);
        const SMat& a = s->GetVtx(0)->GetPoint();
        const SMat facing = FacingOf(*s);
        if (std::abs(facing[2]) > 1e-9 * facing.Norm()) {
            continue; // a cap
        }
        ++bands;
        facingTheAxis += facing.Prod(SMat(a[0], a[1], 0.0)) < 0.0 ? 1 : 0;
    }
    EXPECT_GT(bands, 0);
    EXPECT_EQ(facingTheAxis, towardsTheAxis ? bands : 0);
    EXPECT_EQ(CornersFacingAgainstTheirTriangle(mesh), 0);
}

struct SolidCase
{
    const char* name;
    std::function<void(CSectSOR&)> make;
    int euler;
    /// The revolved volume, from the section once it is built.
    std::function<double(CSectSOR&)> volume;
};

double RingVolume(CSectSOR& s)
{
    return Wedges(s) * 1.5; // z in [0, 1], r in [1, 2]
}
double CylinderVolume(CSectSOR& s)
{
    return Wedges(s) * 1.0; // z in [0, 2], r in [0, 1]
}
double ConeVolume(CSectSOR& s)
{
    return Wedges(s) / 3.0;
}
double TorusVolume(CSectSOR& s)
{
    const int m = SegmentsOfFirst(s);
    return Wedges(s) * 3.0 * m * std::sin(kPi / m);
}
double SphereVolume(CSectSOR& s)
{
    return Wedges(s) / 3.0 * (1.0 + std::cos(kPi / SegmentsOfFirst(s)));
}

/// Makes a profile of straight lines through the points.
std::function<void(CSectSOR&)> Through(Profile points)
{
    return [points](CSectSOR& section) {
        for (const auto& [z, r] : points) {
            section.GetMLineStrip().AddPoint(z, r, MLineStrip::eKindLine, /*atHead=*/false);
        }
    };
}

const SolidCase kSolids[] = {
    {"ring, counter-clockwise", [](CSectSOR& s) { AddRing(s, /*clockwise=*/false); }, 0, RingVolume},
    {"ring, clockwise", [](CSectSOR& s) { AddRing(s, /*clockwise=*/true); }, 0, RingVolume},
    {"torus, counter-clockwise", [](CSectSOR& s) { AddTorus(s); }, 0, TorusVolume},
    {"torus, clockwise", AddClockwiseTorus, 0, TorusVolume},
    {"both ends on the axis, down", Through({{2, 0}, {2, 1}, {0, 1}, {0, 0}}), 2, CylinderVolume},
    {"both ends on the axis, up", Through({{0, 0}, {0, 1}, {2, 1}, {2, 0}}), 2, CylinderVolume},
    {"both caps, down", Through({{2, 1}, {0, 1}}), 2, CylinderVolume},
    {"both caps, up", Through({{0, 1}, {2, 1}}), 2, CylinderVolume},
    {"apex on the axis and a cap, down", Through({{2, 0}, {0, 1}}), 2, ConeVolume},
    {"apex on the axis and a cap, up", Through({{0, 1}, {2, 0}}), 2, ConeVolume},
    {"sphere, down", [](CSectSOR& s) { AddSphere(s); }, 2, SphereVolume},
    {"sphere, up", AddSphereUpwards, 2, SphereVolume},
};

TEST(SORFacing, ASolidFacesOutwardWhicheverWayItsProfileRuns)
{
    for (const SolidCase& c : kSolids) {
        SCOPED_TRACE(c.name);
        CSectSOR section;
        c.make(section);
        const Profile given = PointsOf(section);
        Build(section);
        ExpectOutwardSolid(section, c.euler, c.volume(section));
        EXPECT_EQ(PointsOf(section), given) << "the profile stays as given";
    }
}

TEST(SORFacing, ASurfaceThatBoundsNoSolidFacesTheWayItsProfileRuns)
{
    // A band running towards +z faces the axis, one running towards −z faces away from it.
    const struct
    {
        const char* name;
        Profile points;
        bool covered;
        double turn; ///< the angular range's end; a full turn at 2π
        bool facesTheAxis;
    } cases[] = {
        {"open tube, up", {{0, 1}, {2, 1}}, false, 2.0 * kPi, true},
        {"open tube, down", {{2, 1}, {0, 1}}, false, 2.0 * kPi, false},
        {"capped tube, half a turn, up", {{0, 1}, {2, 1}}, true, kPi, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CSectSOR section;
        Through(c.points)(section);
        section.CoverEdge(CSectSOR::kStartCap, c.covered);
        section.CoverEdge(CSectSOR::kEndCap, c.covered);
        if (c.turn < 2.0 * kPi) {
            section.SetRange(0.0, c.turn);
        }
        const Mesh& mesh = Build(section);
        ASSERT_GT(mesh.GetCount(), 0);
        ExpectBandsFacing(mesh, c.facesTheAxis);
        section.SwapSides();
        section.MergeMesh();
        SCOPED_TRACE("sides swapped");
        ExpectBandsFacing(*section.GetMesh(), !c.facesTheAxis);
    }
}

TEST(SORFacing, SlicesThatRunClockwiseAboutTheAxisLeaveASolidOutward)
{
    // As a blend onto an edge listed clockwise sets them: the bands' corner order turns with them.
    for (const SolidCase& c : kSolids) {
        SCOPED_TRACE(c.name);
        CSectSOR section;
        c.make(section);
        Build(section);
        const int slices = section.GetStrip().GetSliceCount();
        std::vector<double> angles;
        for (int k = 0; k < slices; ++k) {
            angles.push_back(-2.0 * kPi * k / slices);
        }
        section.GetStrip().SetAdaptiveAngles(std::move(angles));
        section.GetStrip().SetAdaptive(true);
        section.UpdateMesh(eAspectMesh);
        ASSERT_EQ(section.GetStrip().GetSliceCount(), slices);
        ExpectOutwardSolid(section, c.euler, c.volume(section));
    }
}

TEST(SORFacing, EditsThatTurnTheProfileRoundKeepTheSolidOutward)
{
    // The ring's points swapped round, then back, and an edit taken back to a clockwise profile.
    CSectSOR section;
    AddRing(section, /*clockwise=*/false);
    Build(section);
    const double volume = RingVolume(section);
    MLineStrip& profile = section.GetMLineStrip();
    auto turn = [&](int a, int b) {
        const double z = profile.GetConnector(a)->X();
        const double r = profile.GetConnector(a)->Y();
        profile.GetConnector(a)->Set(profile.GetConnector(b)->X(), profile.GetConnector(b)->Y());
        profile.GetConnector(b)->Set(z, r);
        profile.SetModifiedFlag(true);
    };
    turn(1, 3);
    ASSERT_TRUE(section.Update());
    EXPECT_EQ(PointsOf(section), (Profile{{0, 1}, {0, 2}, {1, 2}, {1, 1}}));
    ExpectOutwardSolid(section, 0, volume);

    // Across the axis: refused, and taken back to the clockwise ring.
    profile.Push(profile.GetConnector(2));
    profile.GetConnector(2)->SetY(-0.5);
    profile.SetModifiedFlag(true);
    EXPECT_FALSE(section.Update());
    EXPECT_EQ(PointsOf(section), (Profile{{0, 1}, {0, 2}, {1, 2}, {1, 1}}));
    ExpectOutwardSolid(section, 0, volume);

    turn(1, 3);
    ASSERT_TRUE(section.Update());
    ExpectOutwardSolid(section, 0, volume);
}

TEST(SORFacing, ALoopClosedReversedIsOutward)
{
    for (const bool reverse : {false, true}) {
        SCOPED_TRACE(reverse ? "reversed" : "as it runs");
        CSectSOR section;
        Through({{0, 1}, {1, 1}, {1, 2}, {0, 2}})(section);
        Build(section);
        ComPtr<IStripModifIntern> modif = Query<IStripModifIntern>(&section);
        ASSERT_TRUE(modif);
        ASSERT_EQ(modif->CloseLoop(reverse), status::kOk);
        section.Init(/*force=*/true);
        section.InitEx();
        ASSERT_TRUE(section.GetMLineStrip().IsClosed());
        const Profile clockwise{{0, 2}, {1, 2}, {1, 1}, {0, 1}};
        EXPECT_EQ(PointsOf(section) == clockwise, reverse);
        ExpectOutwardSolid(section, 0, RingVolume(section));
    }
}

TEST(SORFacing, SwappingTheSidesOfASolidReversesItsProfileAndKeepsItOutward)
{
    for (const SolidCase& c : kSolids) {
        SCOPED_TRACE(c.name);
        CSectSOR section;
        c.make(section);
        Build(section);
        Profile reversed = PointsOf(section);
        std::reverse(reversed.begin(), reversed.end());
        section.SwapSides();
        section.MergeMesh();
        ExpectOutwardSolid(section, c.euler, c.volume(section));
        Profile points = PointsOf(section);
        if (section.GetMLineStrip().IsClosed()) {
            // A closed profile may start its reversed run at another of its points.
            std::rotate(points.begin(), std::find(points.begin(), points.end(), reversed.front()), points.end());
        }
        EXPECT_EQ(points, reversed);
    }
}

TEST(SORFacing, ASolidComesBackFromAModelFileWithItsProfileAsGivenAndOutward)
{
    Model model;
    auto* section = new CSectSOR;
    AddClockwiseTorus(*section);
    Build(*section);
    const Profile given = PointsOf(*section);
    model.AddSection(section, -1);
    Model loaded;
    ASSERT_TRUE(SaveAndLoad(model, loaded));
    auto* read = dynamic_cast<CSectSOR*>(loaded.GetSection(0));
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(PointsOf(*read), given);
    Build(*read);
    ExpectOutwardSolid(*read, 0, TorusVolume(*read));
}

TEST(SORFacing, CollectedNormalsOfASolidPointOutOfItsMeridian)
{
    // The ring's meridian is the square z in [0, 1], r in [1, 2]; its centre is (0.5, 1.5).
    for (const bool clockwise : {false, true}) {
        SCOPED_TRACE(clockwise ? "clockwise" : "counter-clockwise");
        CSectSOR section;
        AddRing(section, clockwise);
        Build(section);
        CPtrList records;
        ObjectContext collect(ObjectContext::eParamCollectVertices);
        collect.m_nResult2 = reinterpret_cast<LONG_PTR>(&records);
        section.GetContext(collect);
        ASSERT_GT(records.GetCount(), 0);
        int inward = 0;
        for (POSITION pos = records.GetHeadPosition(); pos;) {
            auto* record = static_cast<float*>(records.GetNext(pos));
            const double r = std::hypot(record[0], record[1]);
            const double radial = (record[0] * record[3] + record[1] * record[4]) / r;
            inward += (record[2] - 0.5) * record[5] + (r - 1.5) * radial > 0.0 ? 0 : 1;
            delete[] record;
        }
        EXPECT_EQ(inward, 0);
    }
}

} // namespace
} // namespace svgeom::test

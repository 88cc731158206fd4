// Surface points on the meshes of turned sections, their frames, records and debug output.

#include "support/unit_cube_section.h"
#include "surface_fixture.h"
#include "svgeom/foundation/platform/messages.h"
#include "svgeom/model/model.h"
#include "svgeom/sectiontypes/meshsect/mesh_section.h"
#include "svgeom/surface/points/model_point.h"
#include "svgeom/surface/points/surface_point_array.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

namespace svgeom::test {
namespace {

constexpr double kPi = 3.14159265358979323846;
// The offset is large against the tolerances below, so a step along a wrongly turned normal shows
// clearly.
constexpr double kOffset = 0.25;

/// Every seventh triangle of the section's mesh carries a point at its centre: the point lies on
/// its triangle, and an offset moves it along the surface normal turned into global coordinates.
void ExpectPointsOnTheirTriangles(Section& section)
{
    Mesh* mesh = section.GetMesh();
    ASSERT_NE(mesh, nullptr);
    const std::vector<Simplex*> simplexes = SimplexesOf(*mesh);
    // More than 20 triangles guarantee at least three samples with the step of seven: indices 0, 7
    // and 14.
    ASSERT_GT(simplexes.size(), 20u);
    const MFrame& frame = section.GetFrame();
    for (std::size_t i = 0; i < simplexes.size(); i += 7) {
        SCOPED_TRACE(i);
        Simplex* s = simplexes[i];
        const SurfacePoint point = PointOnTriangle(section, s);
        EXPECT_TRUE(point.IsOnSurface());
        EXPECT_TRUE(point.IsValid());
        EXPECT_EQ(point.GetSection(), &section);

        // Pt() answers in global coordinates while the triangle's vertices are local, so a copy
        // goes back through the frame before it is compared with the triangle.
        SMat local = point.Pt();
        frame.ToLocal(local);
        EXPECT_EQ(s->GetPointLocation(local), SimplPointBase::locnInside);
        EXPECT_LT(local.Dist(Centroid(*s)), 1e-9);

        SMat normal;
        // The average normal comes in the section's local coordinates. It may lean away from the
        // face normal on a curved surface, hence the bound of 0.5 instead of equality.
        point.GetAverageNormal(normal);
        EXPECT_NEAR(normal.Norm(), 1.0, 1e-9);
        EXPECT_GT(normal.Prod(FaceNormal(*s)), 0.5);
        SMat globalNormal = normal;
        frame.ToGlobalVector(globalNormal);
        SMat moved;
        point.GetGlob(kOffset, moved);
        EXPECT_LT(moved.Dist(point.Pt() + globalNormal * kOffset), 1e-12);
        // The turned frame makes the local normal a wrong direction in global space.
        EXPECT_GT(moved.Dist(point.Pt() + normal * kOffset), 1e-3);
    }
}

TEST(SurfacePointOnSection, LiesOnItsTriangleOfATurnedLoft)
{
    LoftScope scope;
    C3DSection section;
    BuildPrism(section, Rectangle(2.0, 1.0), 3.0, 3, 5);
    // The frame has to be turned before the points are checked: with an unturned frame the local
    // and global normals would coincide, and the helper's last expectation would fail.
    TurnFrame(section);
    ExpectPointsOnTheirTriangles(section);
}

TEST(SurfacePointOnSection, LiesOnItsTriangleOfATurnedRevolution)
{
    CSectSOR section;
    // Each pair is an axial position and a radius, so this is a cylinder of radius 1 between z = 2
    // and z = 0.
    AddPoints(section, {{2.0, 1.0}, {0.0, 1.0}});
    Build(section);
    TurnFrame(section);
    ExpectPointsOnTheirTriangles(section);
}

TEST(SurfacePointOnSection, GlobalConventionLocatesAndSnapsOntoTheTriangle)
{
    CSectSOR section;
    AddPoints(section, {{2.0, 1.0}, {0.0, 1.0}});
    Build(section);
    TurnFrame(section);
    Simplex* s = SimplexesOf(*section.GetMesh()).front();
    SurfacePoint point = PointOnTriangle(section, s);
    const SMat onTriangle = point.Pt();
    // A producer of the global convention stores the global position.
    point.pt() = onTriangle;
    EXPECT_TRUE(point.IsLocationOK());

    // The face normal is local, but the stored position is global here, so the direction is turned
    // before it lifts the point 0.1 off the triangle.
    SMat away = FaceNormal(*s);
    section.GetFrame().ToGlobalVector(away);
    point.pt() = onTriangle + away * 0.1;
    // The flag is set by hand so that the check after the snap shows that snapping clears it.
    point.SetInitOK();
    point.SnapToSimplex(/*toEdge=*/false);
    EXPECT_LT(point.pt().Dist(onTriangle), 1e-9);
    EXPECT_FALSE(point.IsInitOK());

    // The point starts from the triangle's centre, so snapping to the edge has to move it within
    // the plane until it lies on a side.
    point.SnapToSimplex(/*toEdge=*/true);
    SMat local = point.pt();
    section.GetFrame().ToLocal(local);
    EXPECT_EQ(s->GetPointLocation(local), SimplPointBase::locnSide);
}

// A frame moved onto the surface takes the surface normal, turned into global coordinates, as its
// third axis; a point of the section that lies on no triangle moves the frame's origin only.
TEST(SurfacePointOnSection, AFrameMovedOntoTheSurfaceTakesItsNormal)
{
    CSectSOR section;
    AddPoints(section, {{2.0, 1.0}, {0.0, 1.0}});
    Build(section);
    TurnFrame(section);
    Simplex* s = SimplexesOf(*section.GetMesh()).front();
    const SurfacePoint onTriangle = PointOnTriangle(section, s);
    SMat expected;
    onTriangle.GetAverageNormal(expected);
    section.GetFrame().ToGlobalVector(expected);
    // The frame starts with the unit axes. After the move its first axis must still be of unit
    // length and perpendicular to the new third one.
    MFrame f;
    onTriangle.MoveFrameToSurface(f);
    EXPECT_LT(f.GetOrigin().Dist(onTriangle.Pt()), 1e-12);
    EXPECT_LT(f.GetAxis(2).Dist(expected), 1e-9);
    EXPECT_NEAR(f.GetAxis(0).Prod(f.GetAxis(2)), 0.0, 1e-12);
    EXPECT_NEAR(f.GetAxis(0).Norm(), 1.0, 1e-12);

    SurfacePoint offMesh(SMat(1.0, 2.0, 3.0));
    // Attaching the section rewrites the stored position in local coordinates and keeps the global
    // place, so the frame's origin is still expected at (1, 2, 3).
    offMesh.SetSection(&section);
    MFrame g;
    offMesh.MoveFrameToSurface(g);
    EXPECT_LT(g.GetOrigin().Dist(SMat(1.0, 2.0, 3.0)), 1e-12);
    // Without a triangle there is no normal to take, so the axes must remain the unit vectors, (1,
    // 0, 0) for k = 0 and so on.
    for (int k = 0; k < 3; ++k) {
        SMat unit;
        unit[k] = 1.0;
        EXPECT_LT(g.GetAxis(k).Dist(unit), 1e-15) << k;
    }
}

/// The rim vertices of a cylinder of revolution, by angle about the axis.
std::vector<SMat> RimVertices(Mesh& mesh, double radius)
{
    std::vector<SMat> rim;
    for (Simplex* s : SimplexesOf(mesh)) {
        for (int i = 0; i < 3; ++i) {
            const SMat& p = s->GetVtx(i)->GetPoint();
            // Vertices are compared in local coordinates, where the axis is z. The test takes the
            // end at z = 0 and drops points of its cap that lie nearer the axis.
            const bool onRim = std::abs(p[2]) < 1e-9 && std::abs(std::hypot(p[0], p[1]) - radius) < 1e-9;
            // Neighbouring triangles share vertices, so a position already in the list is skipped;
            // otherwise the count could not match the slices.
            const bool known = std::any_of(rim.begin(), rim.end(), [&p](const SMat& q) { return q.Dist(p) < 1e-9; });
            if (onRim && !known) {
                rim.push_back(p);
            }
        }
    }
    // Sorting by angle makes neighbours in the list neighbours on the rim, with the last followed
    // by the first. The perimeter test relies on this order when it joins the points up.
    std::sort(rim.begin(), rim.end(),
              [](const SMat& a, const SMat& b) { return std::atan2(a[1], a[0]) < std::atan2(b[1], b[0]); });
    return rim;
}

TEST(SurfacePointArrayOnSection, CylinderRimPointsMeasureThePolygonPerimeter)
{
    for (const double radius : {1.0, 2.5}) {
        SCOPED_TRACE(radius);
        CSectSOR section;
        AddPoints(section, {{2.0, radius}, {0.0, radius}});
        Mesh& mesh = Build(section);
        TurnFrame(section);
        const int slices = section.GetStrip().GetSliceCount();
        const std::vector<SMat> rim = RimVertices(mesh, radius);
        ASSERT_EQ(static_cast<int>(rim.size()), slices);

        SurfacePointArray path;
        // One step past the end wraps round to the first vertex and closes the loop, which is why
        // the chord from the first to the last point is zero.
        for (std::size_t i = 0; i <= rim.size(); ++i) {
            SurfacePoint point(static_cast<SceneItem*>(&section), OW::eTypeSceneItem);
            // The rim vertices are local and the point is already attached to the section, so they
            // go into the stored position unconverted.
            point.pt() = rim[i % rim.size()];
            path.AddCopy(point);
        }
        // A regular polygon with n corners has n chords of length 2 r sin(pi / n). With n = 8 and
        // r = 1 that is about 6.123, below the circle's 6.283, so the tight tolerance tells the
        // polygon from the circle. The range 0 to -1 spans the whole path.
        EXPECT_NEAR(path.GetLength(0, -1), 2.0 * slices * radius * std::sin(kPi / slices), 1e-9);
        EXPECT_NEAR(path.GetChordLength(), 0.0, 1e-12);
        path.ClearArr();
    }
}

class TranslatedSection : public testing::Test
{
protected:
    // The section exists already when this body runs, since member initialisers come first. The
    // shift keeps local and global apart by 10 in x: local (1, 2, 3) is global (11, 2, 3).
    TranslatedSection() { m_section->GetFrame().Translate(SMat(10.0, 0.0, 0.0)); }
    ~TranslatedSection() override { m_section->Release(); }

    MeshSection* m_section = NewUnitCubeSection();
};

TEST_F(TranslatedSection, AttachingAndDetachingConvertsTheStoredPosition)
{
    SurfacePoint point(static_cast<SceneItem*>(m_section), OW::eTypeSceneItem);
    point.pt() = SMat(1.0, 2.0, 3.0);
    EXPECT_TRUE(point.Pt().Is(SMat(11.0, 2.0, 3.0)));
    // Detaching writes the global position into the store, so the point stays where it is in
    // space. Attaching again takes the 10 off.
    point.SetSection(nullptr);
    EXPECT_TRUE(point.pt().Is(SMat(11.0, 2.0, 3.0)));
    EXPECT_EQ(point.GetSection(), nullptr);
    point.SetSection(m_section);
    EXPECT_TRUE(point.pt().Is(SMat(1.0, 2.0, 3.0)));
    EXPECT_TRUE(point.Pt().Is(SMat(11.0, 2.0, 3.0)));
}

TEST_F(TranslatedSection, ModifyDetachesOnlyWhenThePointMoves)
{
    SurfacePoint point(static_cast<SceneItem*>(m_section), OW::eTypeSceneItem);
    point.pt() = SMat(1.0, 2.0, 3.0);
    // The argument is measured against the stored local position, not against the global x of 11.
    // A difference of 5e-11 counts as no move, so the section stays attached.
    EXPECT_FALSE(point.Modify(SMat(1.0 + 5e-11, 2.0, 3.0)));
    EXPECT_EQ(point.GetSection(), m_section);
    // A real move of 3 in x drops the section, and the new position then stands as it is, without
    // the frame's shift of 10.
    EXPECT_TRUE(point.Modify(SMat(4.0, 2.0, 3.0)));
    EXPECT_EQ(point.GetObject(), nullptr);
    EXPECT_TRUE(point.Pt().Is(SMat(4.0, 2.0, 3.0)));
    EXPECT_EQ(point.GetKind(), SurfacePoint::eTypeMeshPoint);
}

TEST_F(TranslatedSection, SetUpdateRelocatesAPointOnItsTriangle)
{
    Simplex* s = SimplexesOf(*m_section->GetMesh()).front();
    SurfacePoint point = PointOnTriangle(*m_section, s);
    // Set beforehand to show that SetUpdate keeps the flag, unlike SnapToSimplex, which clears it.
    point.SetInitOK();
    SMat corner = s->GetVtx(1)->GetPoint();
    // SetUpdate takes a global position, so the vertex is brought out of the section's frame
    // first.
    m_section->GetFrame().ToGlobal(corner);
    // With update set, the location is worked out anew: the point leaves the inside of its
    // triangle for corner 1, and its location and vertex must follow.
    point.SetUpdate(corner, /*update=*/true);
    EXPECT_EQ(point.GetLocation(), SimplPointBase::locnCorner);
    EXPECT_EQ(point.GetVertex(), s->GetVtx(1));
    EXPECT_TRUE(point.Pt().Is(corner));
    EXPECT_TRUE(point.IsInitOK());
}

TEST(ModelPoint, RemembersTheModelOfItsLastSectionThatHadOne)
{
    Model model;
    MeshSection* inModel = NewUnitCubeSection();
    model.AddSection(inModel, -1);
    MeshSection* alone = NewUnitCubeSection();
    ModelPoint point;
    point.SetSection(inModel);
    EXPECT_EQ(point.GetModel(), &model);
    // This section belongs to no model, so the point changes its section but keeps the model it
    // learned from the one before. A copy carries that memory along.
    point.SetSection(alone);
    EXPECT_EQ(point.GetModel(), &model);
    EXPECT_EQ(point.GetSection(), alone);
    ModelPoint copy;
    copy.Copy(point);
    EXPECT_EQ(copy.GetModel(), &model);
    alone->Release();
}

TEST(SurfacePointRecords, EachKindStartsAsItsRecordSays)
{
    const SurfacePoint mesh;
    ASSERT_NE(mesh.mp(), nullptr);
    EXPECT_EQ(mesh.mp()->m_eLocn, SimplPointBase::locnOutside);
    EXPECT_EQ(mesh.GetSimplex(), nullptr);
    EXPECT_TRUE(mesh.GetOW().IsSceneItem());
    EXPECT_FALSE(mesh.IsInitOK());

    const SurfacePoint brep(SurfacePoint::eTypeBRepPoint);
    ASSERT_NE(brep.brep(), nullptr);
    EXPECT_EQ(brep.brep()->m_eLocn, SurfacePointBRepBase::eLocnNew);
    EXPECT_EQ(brep.brep()->m_anParam, (std::array<std::int32_t, 3>{0, 0, 0}));

    // The value 2 is neither the mesh nor the BRep kind, so the point gets the bare record with
    // both values zeroed and has no mesh record.
    const SurfacePoint bare(static_cast<SurfacePoint::EType>(2));
    ASSERT_NE(bare.bare(), nullptr);
    EXPECT_EQ(bare.bare()->m_adValue[0], 0.0);
    EXPECT_EQ(bare.bare()->m_adValue[1], 0.0);
    EXPECT_EQ(bare.mp(), nullptr);
}

TEST(SurfacePointRecords, CopiesKeepTheBRepRecordAndCopyPointStartsAFreshMeshPoint)
{
    SurfacePoint brep(SurfacePoint::eTypeBRepPoint);
    brep.pt() = SMat(1.0, 2.0, 3.0);
    SurfacePoint copy(brep);
    ASSERT_NE(copy.brep(), nullptr);
    EXPECT_TRUE(copy.pt().Is(SMat(1.0, 2.0, 3.0)));

    const double at[3] = {4.0, 5.0, 6.0};
    SurfacePointBRepBase record(static_cast<SurfacePointBRepBase::ELocn>(9), at);
    // The three values differ and one is negative, so a copy that drops, swaps or resets any of
    // them shows up.
    record.m_anParam = {7, -8, 9};
    const SurfacePointBRepBase recordCopy(record);
    EXPECT_TRUE(recordCopy.Is(SMat(4.0, 5.0, 6.0)));
    EXPECT_EQ(recordCopy.m_eLocn, 9);
    EXPECT_EQ(recordCopy.m_anParam, record.m_anParam);

    // The face words must not turn into a triangle of the mesh-point record.
    copy.CopyPoint(SMat(7.0, 8.0, 9.0));
    EXPECT_EQ(copy.GetKind(), SurfacePoint::eTypeMeshPoint);
    ASSERT_NE(copy.mp(), nullptr);
    EXPECT_EQ(copy.GetSimplex(), nullptr);
    EXPECT_TRUE(copy.pt().Is(SMat(7.0, 8.0, 9.0)));
    EXPECT_FALSE(copy.IsOnSurface());
}

TEST(SurfacePointRecords, DistancesAnswerForMissingPoints)
{
    const SurfacePoint a(SMat(0.0, 0.0, 0.0));
    const SurfacePoint b(SMat(3.0, 4.0, 0.0));
    // The offsets 3 and 4 give a distance of exactly 5. A missing partner yields the constant
    // kNoDistance instead of a failure.
    EXPECT_DOUBLE_EQ(a.Dist(&b), 5.0);
    EXPECT_EQ(a.Dist(nullptr), SurfacePoint::kNoDistance);
    // The points lie 1e-11 apart, within the tolerance of 1e-10 that the caller passes.
    EXPECT_TRUE(a.IsSameGeom(SurfacePoint(SMat(1e-11, 0.0, 0.0)), 1e-10));
    EXPECT_FALSE(a.IsValidMin());
    EXPECT_FALSE(a.CanPickPrecise());
}

TEST(SurfacePointRecords, PrintWritesAddressPositionAndSection)
{
    std::string written;
    // The handler writes into a local string by reference, so it must not stay installed after the
    // test; the former one goes back right after the print.
    const DebugOutputHandler former = SetDebugOutputHandler([&written](std::string_view text) { written += text; });
    const SurfacePoint origin(SMat(0.0, 0.0, 0.0));
    origin.Print(/*newline=*/true);
    SetDebugOutputHandler(former);
    char address[16];
    // The address is cut to its low 32 bits, as the expected output has eight hex digits even
    // where pointers are wider. Ten characters and the terminator fit the buffer.
    std::snprintf(address, sizeof address, "0x%08x",
                  static_cast<unsigned int>(reinterpret_cast<std::uintptr_t>(&origin)));
    // The coordinates carry ten decimals, a point without a section prints a zero address, and the
    // line break at the end comes from the newline argument.
    EXPECT_EQ(written, std::string(address) + "     0.0000000000,      0.0000000000,      0.0000000000 " +
                           "Section: 0x00000000\n");
}

} // namespace
} // namespace svgeom::test

/*
 * Checks sections of revolution built from short (z, r) profiles or from a creation record. The
 * meshing tests add points, build the section and compare the audited mesh with closed formulas
 * for the faceted solid, not the smooth one, so tolerances can stay tight. The record tests stop
 * after InitGeometry and read the profile it laid out. The remaining tests query a built section
 * through context objects, its local box and its wire polyline.
 */
#include "sor_section_fixture.h"

#include "svgeom/core/object_context.h"
#include "svgeom/core/sect_info_ex.h"
#include "svgeom/foundation/shapes/box.h"
#include "svgeom/sectiontypes/line/segment_strip_section.h"

#include <gtest/gtest.h>

#include <cmath>

namespace svgeom::test {
namespace {

constexpr double kPi = 3.14159265358979323846;

TEST(SORSection, CylinderIsClosedWithItsPolygonVolume)
{
    // The 32-sided polygon of radius 1 has area 16 · sin(2π/32); times the height 2 that gives 32
    // · sin(2π/32), about 6.2429. Both ends stand off the axis at r = 1, so the solid closes only
    // if both caps are made.
    CSectSOR section;
    AddPoints(section, {{2.0, 1.0}, {0.0, 1.0}});
    const MeshAudit audit = AuditMesh(Build(section));
    EXPECT_EQ(section.GetStrip().GetSliceCount(), 32);
    EXPECT_TRUE(audit.closed);
    EXPECT_EQ(audit.euler, 2);
    EXPECT_EQ(audit.degenerate, 0u);
    EXPECT_NEAR(audit.signedVolume, kCylinderVolume32, 1e-6);
    // The shared constant is rounded to six decimals, which is why the check above allows 1e-6;
    // the formula in full is held to 1e-9.
    EXPECT_NEAR(audit.signedVolume, 32 * std::sin(2 * kPi / 32), 1e-9);
}

TEST(SORSection, ConeIsAThirdOfTheCylinderWithoutDegenerateTriangles)
{
    CSectSOR section;
    // The profile starts on the axis, so one ring shrinks to a point. Two triangles per slice
    // there would leave one of them without area, which the degenerate count would show.
    AddPoints(section, {{2.0, 0.0}, {0.0, 1.0}});
    const MeshAudit audit = AuditMesh(Build(section));
    EXPECT_TRUE(audit.closed);
    EXPECT_EQ(audit.degenerate, 0u);
    EXPECT_NEAR(audit.signedVolume, kCylinderVolume32 / 3.0, 1e-6);
}

TEST(SORSection, ResolutionSetsTheSliceCount)
{
    CSectSOR section;
    section.SetResolution(30);
    AddPoints(section, {{2.0, 1.0}, {0.0, 1.0}});
    Build(section);
    EXPECT_EQ(section.GetStrip().GetSliceCount(), 60);
}

TEST(SORSection, SphereLiesOnTheUnitSphereWithRadialNormals)
{
    CSectSOR section;
    AddSphere(section);
    Mesh& mesh = Build(section);
    // The segment count is read from the sampled line, so it has to come after Build.
    const int m = SegmentsOfFirst(section);
    const MeshAudit audit = AuditMesh(mesh);
    EXPECT_TRUE(audit.closed);
    EXPECT_EQ(audit.euler, 2);
    // With m segments from pole to pole the volume is W/3 · (1 + cos(π/m)), W being the
    // cylinder's. For m = 2 that is W/3, two cones of height 1 base to base; for large m it nears
    // 2W/3.
    EXPECT_NEAR(audit.signedVolume, kCylinderVolume32 / 3.0 * (1.0 + std::cos(kPi / m)), 1e-6);
    for (POSITION pos = mesh.GetHeadPosition(); pos;) {
        const Simplex* s = mesh.GetNext(pos);
        for (int k = 0; k < 3; ++k) {
            const SMat& p = s->GetVtx(k)->GetPoint();
            ASSERT_NEAR(p.Norm(), 1.0, 1e-12);
            SMat n;
            s->GetNormal(k, n);
            // On a unit sphere round the origin the outward unit normal equals the position, so
            // this one difference checks both length and direction.
            ASSERT_NEAR((n - p).Norm(), 0.0, 1e-9);
        }
    }
}

TEST(SORSection, TorusHasGenusOneAndItsPappusVolume)
{
    CSectSOR section;
    AddTorus(section);
    const MeshAudit audit = AuditMesh(Build(section));
    const int m = SegmentsOfFirst(section);
    EXPECT_EQ(section.GetEdgeCount(), 0);
    EXPECT_TRUE(audit.closed);
    EXPECT_EQ(audit.euler, 0);
    // The two arcs of m segments make a regular polygon of 2m sides and area m · sin(π/m). Its
    // centroid lies at r = 3, hence the factor 3.
    EXPECT_NEAR(audit.signedVolume, 3.0 * kCylinderVolume32 * m * std::sin(kPi / m), 1e-5);
}

TEST(SORSection, CapsAreFansCountedFromTheGeometry)
{
    CSectSOR section;
    section.SetResolution(14);
    AddPoints(section, {{2.0, 1.0}, {0.0, 1.0}});
    Mesh& mesh = Build(section);
    const int slices = section.GetStrip().GetSliceCount();
    ObjectContext fromGeometry(ObjectContext::eParamCountSimplexes);
    fromGeometry.m_bFlag = true;
    section.GetContext(fromGeometry);
    EXPECT_EQ(fromGeometry.m_nResult, mesh.GetCount());

    // Build returned a reference to the section's own mesh, so after MergeMesh the same variable
    // holds the uncapped count, while fromGeometry keeps the count taken with both caps on. Each
    // cap is a fan of one triangle per slice.
    section.CoverEdge(CSectSOR::kStartCap, false);
    section.CoverEdge(CSectSOR::kEndCap, false);
    section.MergeMesh();
    EXPECT_EQ(mesh.GetCount() + 2 * slices, fromGeometry.m_nResult);
    EXPECT_FALSE(AuditMesh(mesh).closed);
}

TEST(SORSection, ACapOnTheAxisMakesNoTriangles)
{
    CSectSOR section;
    AddPoints(section, {{2.0, 0.0}, {0.0, 1.0}});
    Mesh& mesh = Build(section);
    const int slices = section.GetStrip().GetSliceCount();
    ObjectContext count(ObjectContext::eParamCountSimplexes);
    count.m_bFlag = true;
    section.GetContext(count);
    // The count of the geometry includes both covers and a full band at the pole; the apex has a
    // fan of S triangles there and no cover.
    EXPECT_EQ(mesh.GetCount() + 2 * slices, count.m_nResult);
}

TEST(SORSection, DefaultCreationRecordIsAClosedCircleOfQuarterArcs)
{
    CSectSOR section;
    SectInfoEx info;
    ASSERT_TRUE(section.InitGeometry(&info));
    const MLineStrip& profile = section.GetMLineStrip();
    ASSERT_EQ(profile.GetCount(), 4);
    EXPECT_TRUE(profile.IsClosed());
    // Quarter points of a circle of radius 10 round (0, 10), hence the curvature 1/10. The last
    // one touches the axis at r = 0.
    const std::pair<double, double> expected[] = {{10.0, 10.0}, {0.0, 20.0}, {-10.0, 10.0}, {0.0, 0.0}};
    for (int i = 0; i < 4; ++i) {
        const CMLine* line = profile.GetElement(i);
        EXPECT_NEAR(line->GetP()->X(), expected[i].first, 1e-9);
        EXPECT_NEAR(line->GetP()->Y(), expected[i].second, 1e-9);
        EXPECT_NEAR(line->GetCurvature(), 0.1, 1e-12);
    }
    EXPECT_EQ(section.GetEdgeCount(), 0);
    EXPECT_FALSE(section.GetCoverEdgeFlag(CSectSOR::kStartCap));
}

TEST(SORSection, OpenRecordOfLinesSpansFiveDivisions)
{
    CSectSOR section;
    SectInfoEx info;
    info.m_bClosedProfile = false;
    info.m_eLineType = eLineElemLine;
    ASSERT_TRUE(section.InitGeometry(&info));
    const MLineStrip& profile = section.GetMLineStrip();
    ASSERT_EQ(profile.GetCount(), 4);
    EXPECT_FALSE(profile.IsClosed());
    EXPECT_NEAR(profile.GetFirstPoint()->X(), 20.0, 1e-9);
    EXPECT_NEAR(profile.GetFirstPoint()->Y(), 10.0, 1e-9);
    // Four lines join five points spaced 72 degrees apart round (10, 10), so the last lies at 288
    // degrees, about (13.09, 0.49), and the fifth side stays open.
    const double a = 4 * 2 * kPi / 5;
    EXPECT_NEAR(profile.GetLastPoint()->X(), 10.0 + 10.0 * std::cos(a), 1e-9);
    EXPECT_NEAR(profile.GetLastPoint()->Y(), 10.0 + 10.0 * std::sin(a), 1e-9);
    EXPECT_EQ(section.GetEdgeCount(), 2);
    EXPECT_TRUE(section.GetCoverEdgeFlag(CSectSOR::kEndCap));
}

TEST(SORSection, ZeroLinesMakeACircle)
{
    CSectSOR section;
    SectInfoEx info;
    info.m_nLines = 0;
    ASSERT_TRUE(section.InitGeometry(&info));
    EXPECT_TRUE(section.GetStrip().IsConnector());
    EXPECT_FALSE(section.IsFreeEdge(1));
    EXPECT_TRUE(section.IsFreeEdge(0));
}

} // namespace
} // namespace svgeom::test

namespace svgeom::test {
namespace {

TEST(SORSectionQueries, TheSectionAnswersItsKindAndIsFoundByType)
{
    CSectSOR section;
    AddPoints(section, {{2.0, 1.0}, {0.0, 1.0}});
    Build(section);
    EXPECT_EQ(section.GetSectType(), eSectTypeSOR);
    EXPECT_EQ(section.GetTypeID(), eObjTypeSORSection);
    ObjectContext find(ObjectContext::eParamFindObject);
    // m_nResult goes in as the kind of search and m_nParam as the type sought; the section found
    // comes back in m_nResult2 as a pointer cast to an integer.
    find.m_nResult = ObjectContext::eFindByObjectType;
    find.m_nParam = CSectSOR::kObjectType;
    section.GetContext(find);
    EXPECT_TRUE(find.m_bAnswered);
    EXPECT_EQ(find.m_nResult2, reinterpret_cast<LONG_PTR>(&section));
    ObjectContext kind(ObjectContext::eParamIsLine);
    section.GetContext(kind);
    EXPECT_EQ(kind.m_nResult2, ObjectContext::eGeomKindUnknown);
    ObjectContext swept(ObjectContext::eParamIsSwept);
    section.GetContext(swept);
    EXPECT_EQ(swept.m_nResult2, 1);
}

TEST(SORSectionQueries, TheBoxIsTheWholeCircleOfTheLargestRadius)
{
    CSectSOR section;
    AddPoints(section, {{2.0, 1.0}, {0.0, 3.0}});
    // One radian of turn cannot reach both x = -3 and y = 3, which lie a quarter turn apart, so
    // these limits show that the box ignores the angular range.
    section.SetRange(0.0, 1.0);
    Build(section);
    Box box;
    ASSERT_TRUE(section.GetLocDims(box));
    EXPECT_DOUBLE_EQ(box.GetLimit(0, /*lower=*/true), -3.0);
    EXPECT_DOUBLE_EQ(box.GetLimit(1, /*lower=*/false), 3.0);
    EXPECT_DOUBLE_EQ(box.GetLimit(2, /*lower=*/true), 0.0);
    EXPECT_DOUBLE_EQ(box.GetLimit(2, /*lower=*/false), 2.0);
}

TEST(SORSectionQueries, ParametricWiresAreANewPolylineOutsideTheModel)
{
    CSectSOR section;
    AddPoints(section, {{2.0, 1.0}, {0.0, 1.0}});
    Build(section);
    SegmentStripSection* wires = section.CreateParaMetricWires();
    ASSERT_NE(wires, nullptr);
    EXPECT_GT(wires->GetPointCount(), 0);
    EXPECT_EQ(wires->GetModel(), nullptr);
    // No model holds the polyline, so the caller must release it.
    wires->Release();
}

} // namespace
} // namespace svgeom::test

// Construction, default geometry, ends and the questions a lofted section answers.

#include "loft_fixture.h"
#include "svgeom/axial/elements/pr_arc.h"
#include "svgeom/core/mmc.h"
#include "svgeom/core/object_context.h"
#include "svgeom/core/sect_info_ex.h"
#include "svgeom/foundation/math/mframe.h"
#include "svgeom/foundation/shapes/polygon3d.h"
#include "svgeom/sections/appearance/material_base.h"
#include "svgeom/sections/appearance/render_mode.h"
#include "svgeom/sections/appearance/texture_base.h"
#include "svgeom/sections/symmetry/axial_symmetry.h"
#include "svgeom/sectiontypes/lofted/cylinder_section.h"
#include "svgeom/surface/cells/cell_free.h"
#include "svgeom/surface/flat/section_flat.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace svgeom::test {
namespace {

constexpr double kPi = std::numbers::pi;

// Reads the point at knot 0 only, so it says nothing about how the profile changes along the axis.
// With native=false the answer comes as plain x and y, which the tests compare with positions on a
// circle.
C2DPoint CrossPoint(const CPrPoint* point)
{
    C2DPoint p;
    point->GetKnotCrossPoint(0, p, /*native=*/false);
    return p;
}

// Each of the three arcs has curvature 1/R and starts at distance R from the axis, so together
// they trace the full circle of radius R and not a straight-sided triangle. The edge polygon test
// relies on this for its area.
TEST(LoftSection, TheDefaultSectionIsAClosedTriangleOfArcs)
{
    LoftScope scope;
    C3DSection section;
    ASSERT_EQ(section.InitDefaultGeometry(), 1);
    section.Init(/*force=*/true);
    const PrLineStrip& strip = section.GetGeometry();
    EXPECT_TRUE(strip.IsClosed());
    ASSERT_EQ(strip.GetCount(), 3);
    for (int i = 0; i < 3; ++i) {
        auto* arc = dynamic_cast<CPrArc*>(strip.GetElement(i));
        ASSERT_NE(arc, nullptr);
        // A non-radial arc holds its curvature directly. The default cylinder below uses the
        // radial kind, which holds a radius instead.
        EXPECT_FALSE(arc->IsRadial());
        EXPECT_NEAR(arc->GetCurvAt(0.0, false), 1.0 / C3DSection::kDefaultRadius, 1e-12);
        const C2DPoint p = CrossPoint(arc->GetP());
        EXPECT_NEAR(std::hypot(p.X(), p.Y()), C3DSection::kDefaultRadius, 1e-12);
    }
    EXPECT_EQ(section.GetCellMatrixSize(), NPair(3, 1));
    EXPECT_EQ(section.GetEdgeCount(), 2);
    EXPECT_EQ(section.GetEdgeSideCount(C3DSection::kStartEnd), 3);
    // The two ends are the only edges, so index 2 is out of range and gives -1 instead of a count.
    // An open profile gives the same -1 for a valid end.
    EXPECT_EQ(section.GetEdgeSideCount(2), -1);
    EXPECT_TRUE(section.IsFreeEdge(C3DSection::kStartEnd));
    EXPECT_FALSE(section.IsLine());
    EXPECT_DOUBLE_EQ(section.GetLength(), 10.0);
}

TEST(LoftSection, FewDefaultLinesGiveOpenChainsAndNoneGivesNothing)
{
    struct Case
    {
        int lines;
        int elements;
        C2DPoint last;
    };
    // The last point shows how far round the circle of radius 10 the chain runs. One line ends at
    // 180 degrees, at (-10, 0); two lines end at 4π/3, or 240 degrees, at about (-5, -8.66).
    // Neither comes back to its start, so both stay open.
    const Case kCases[] = {
        {1, 1, C2DPoint(-10.0, 0.0)},
        {2, 2, C2DPoint(10.0 * std::cos(4.0 * kPi / 3.0), 10.0 * std::sin(4.0 * kPi / 3.0))},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.lines);
        LoftScope scope;
        C3DSection section;
        section.SetDefaultLineCount(c.lines);
        ASSERT_EQ(section.InitDefaultGeometry(), 1);
        section.Init(/*force=*/true);
        EXPECT_FALSE(section.GetGeometry().IsClosed());
        EXPECT_EQ(section.GetGeometry().GetCount(), c.elements);
        const C2DPoint last = CrossPoint(section.GetGeometry().GetLastPoint());
        EXPECT_NEAR(last.X(), c.last.X(), 1e-12);
        EXPECT_NEAR(last.Y(), c.last.Y(), 1e-12);
        // An open profile has no end loops, no edges and no caps.
        EXPECT_EQ(section.GetEdgeSideCount(C3DSection::kStartEnd), -1);
        EXPECT_FALSE(section.IsFreeEdge(C3DSection::kStartEnd));
        EXPECT_EQ(section.GetEdgeCount(), 0);
        // The caps are requested explicitly here, so the null below shows that an open profile
        // gets none, not merely that nobody asked for them.
        section.CreateFreeCells();
        EXPECT_EQ(section.GetFreeCell(C3DSection::kStartEnd), nullptr);
    }
    LoftScope scope;
    C3DSection none;
    none.SetDefaultLineCount(0);
    // A return of 0 means that nothing was built, and the section stays empty. Zero lines in a
    // creation record act differently: InitGeometry then succeeds and makes a line section.
    EXPECT_EQ(none.InitDefaultGeometry(), 0);
    EXPECT_TRUE(none.IsEmpty());
}

TEST(LoftSection, CreationParametersBuildPolygonsLinesAndSectors)
{
    LoftScope scope;
    {
        // A closed record reads the flag of its last joint from joint 0.
        bool smooth[3] = {false, true, true};
        SectInfoEx info(/*byValue=*/true);
        info.m_nLines = 3;
        info.m_pSmoothPerJoint = smooth;
        C3DSection section;
        ASSERT_TRUE(section.InitGeometry(&info));
        EXPECT_TRUE(section.GetGeometry().IsClosed());
        EXPECT_EQ(section.GetGeometry().GetFirstPoint()->GetRegularity(), CPrPoint::kNotSmooth);
        // InitGeometry alone has already made both caps of the closed profile; no separate Init or
        // InitEx call is needed on this path.
        EXPECT_NE(section.GetFreeCell(C3DSection::kStartEnd), nullptr);
        EXPECT_NE(section.GetFreeCell(C3DSection::kEndEnd), nullptr);
    }
    {
        SectInfoEx info(/*byValue=*/true);
        info.m_nLines = 0;
        C3DSection line;
        ASSERT_TRUE(line.InitGeometry(&info));
        EXPECT_TRUE(line.IsLine());
        EXPECT_NE(line.GetLine(), nullptr);
    }
    {
        SectInfoEx info(/*byValue=*/true);
        // A negative size is accepted and ends as radius 0. The reciprocal of that radius has no
        // finite value, so the arc carries the constant kZeroRadiusCurvature instead.
        info.m_dSize = -3.0;
        C3DSection shrunk;
        ASSERT_TRUE(shrunk.InitGeometry(&info));
        EXPECT_DOUBLE_EQ(shrunk.GetDefaultR(), 0.0);
        auto* arc = dynamic_cast<CPrArc*>(shrunk.GetGeometry().GetElement(0));
        ASSERT_NE(arc, nullptr);
        EXPECT_DOUBLE_EQ(arc->GetCurvAt(0.0, false), C3DSection::kZeroRadiusCurvature);
    }
    {
        SectInfoEx info(/*byValue=*/true);
        // With a rotational copy the profile holds only one of the six lines, and an axial
        // symmetry supplies the others: 1 element plus 5 repeats makes 6.
        info.m_nLines = 6;
        info.m_eLineType = eLineElemLine;
        info.m_bRotationalCopy = true;
        C3DSection sector;
        ASSERT_TRUE(sector.InitGeometry(&info));
        EXPECT_EQ(sector.GetGeometry().GetCount(), 1);
        ASSERT_EQ(sector.GetSymmetries().GetSize(), 1);
        auto* symmetry = dynamic_cast<AxialSymmetry*>(sector.GetSymmetries().GetAt(0));
        ASSERT_NE(symmetry, nullptr);
        EXPECT_EQ(symmetry->GetRepeat(), 5);
    }
    // Three inputs are turned down with false: a negative line count, a single knot, which spans
    // no interval along the axis, and a null record.
    C3DSection refused;
    SectInfoEx negative(/*byValue=*/true);
    negative.m_nLines = -1;
    EXPECT_FALSE(refused.InitGeometry(&negative));
    SectInfoEx single(/*byValue=*/true);
    single.m_nKnots = 1;
    EXPECT_FALSE(refused.InitGeometry(&single));
    EXPECT_FALSE(refused.InitGeometry(nullptr));
}

TEST(LoftSection, TheEdgePolygonIsTheCrossSectionAtTheEnd)
{
    LoftScope scope;
    C3DSection section;
    section.InitDefaultGeometry();
    section.Init(/*force=*/true);
    Polygon3D polygon;
    section.GetEdgePolygon(C3DSection::kEndEnd, polygon);
    EXPECT_DOUBLE_EQ(polygon.GetFrame().GetOrigin()[2], 10.0);
    EXPECT_EQ(polygon.GetOutline().GetCount(), 3);
    // The outline keeps its arcs, so the area is that of the circle, π·10² or about 314.2;
    // straight sides through the same three corners would enclose only about 129.9. The absolute
    // value leaves the direction of the outline open.
    EXPECT_NEAR(std::abs(polygon.GetOutline().GetArea()), 100.0 * kPi, 1e-9);
}

TEST(LoftSection, OnlyRegisteredElementClassesAreTaken)
{
    C3DSection section;
    EXPECT_EQ(section.GetDefaultPrLineClass(), CString("CPrArc"));
    // A name that is not registered leaves the earlier class in place; it neither clears the
    // setting nor stores the unknown name.
    section.SetDefaultPrLineClass("NoSuchClass");
    EXPECT_EQ(section.GetDefaultPrLineClass(), CString("CPrArc"));
    section.SetDefaultPrLineClass("CPrLine");
    EXPECT_EQ(section.GetDefaultPrLineClass(), CString("CPrLine"));
}

TEST(LoftSection, CapsAreShownAndHiddenOnlyOnCoveredEnds)
{
    LoftScope scope;
    C3DSection section;
    section.InitDefaultGeometry();
    section.InitEx();
    EXPECT_TRUE(section.IsClosedSurface());
    section.SetVisibleEdge(C3DSection::kEndEnd, false);
    EXPECT_FALSE(section.IsVisibleEdge(C3DSection::kEndEnd));
    // The surface counts as closed only while both caps are visible, so hiding one is enough to
    // open it although the profile itself is still a closed loop.
    EXPECT_FALSE(section.IsClosedSurface());
    section.SetVisibleEdge(C3DSection::kEndEnd, true);
    EXPECT_TRUE(section.IsVisibleEdge(C3DSection::kEndEnd));
    EXPECT_FALSE(section.IsVisibleEdge(2));
    // The other end is visible again by now, so the open surface checked below comes from
    // uncovering this end alone.
    EXPECT_TRUE(section.CoverEdge(C3DSection::kStartEnd, false));
    EXPECT_FALSE(section.IsVisibleEdge(C3DSection::kStartEnd));
    EXPECT_FALSE(section.IsClosedSurface());
}

TEST(LoftSection, TheSectionFindsItselfByItsObjectType)
{
    LoftScope scope;
    C3DSection section;
    section.InitDefaultGeometry();
    for (const LONG_PTR type : {21, 22}) {
        ObjectContext find(ObjectContext::eParamFindObject, /*recurse=*/false);
        // For a find, m_nResult goes in as the kind of search and m_nParam as the value sought.
        // The answer comes back in m_bAnswered and m_nResult2, the latter holding the section's
        // address as an integer, or 0 when the type does not match.
        find.m_nResult = ObjectContext::eFindByObjectType;
        find.m_nParam = type;
        section.GetContext(find);
        EXPECT_EQ(find.m_bAnswered, type == 21);
        EXPECT_EQ(find.m_nResult2, type == 21 ? reinterpret_cast<LONG_PTR>(&section) : 0);
    }
    ObjectContext swept(ObjectContext::eParamIsSwept);
    section.GetContext(swept);
    EXPECT_EQ(swept.m_nResult2, 1);
    EXPECT_EQ(section.GetSectType(), eSectType3D);
    EXPECT_EQ(section.GetTypeID(), eObjType3DSection);
}

TEST(LoftSection, TheMeshCountsItsCapsAndTheFindsOfCodeTen)
{
    LoftScope scope;
    C3DSection section;
    section.SetResolution(4);
    section.InitDefaultGeometry();
    section.InitEx();
    ObjectContext withCaps(ObjectContext::eParamCountSimplexes, /*recurse=*/false);
    // The flag asks for the caps to be counted too. The total must equal the count of the
    // section's whole mesh, so that mesh includes the cap triangles. Here m_nResult is an output,
    // unlike in a find.
    withCaps.m_bFlag = true;
    section.GetContext(withCaps);
    EXPECT_EQ(withCaps.m_nResult, section.GetMesh()->GetCount());
    ObjectContext meshed(ObjectContext::eParamAnyMeshedCell);
    section.GetContext(meshed);
    EXPECT_NE(meshed.m_nResult, 0);
}

TEST(LoftSection, CapsThatAreMissingAreSkipped)
{
    LoftScope scope;
    C3DSection section;
    // Two lines leave the profile open, so even InitEx makes no caps. The update and the two forms
    // of Reset below have no expectation of their own: they pass by returning normally with both
    // caps null.
    section.SetDefaultLineCount(2);
    section.InitDefaultGeometry();
    section.InitEx();
    ASSERT_EQ(section.GetFreeCell(C3DSection::kStartEnd), nullptr);
    MMC texture;
    texture.m_eAttrSet = eAttrSetTexture;
    texture.m_eAspect = eAspectMesh;
    section.UpdateFreeCells(&texture);
    section.Reset(&texture);
    section.Reset(0, 1, eValidLevelEdit);
    Mesh mesh;
    section.MergeEdgeMeshTo(C3DSection::kEndEnd, mesh);
    EXPECT_EQ(mesh.GetCount(), 0);
    EXPECT_EQ(section.GetEdgeSection(C3DSection::kStartEnd), nullptr);
    EXPECT_EQ(section.GetEdgeSection(2), nullptr);
}

TEST(LoftSection, MergingInGlobalCoordinatesMovesTheTrianglesByTheFrame)
{
    LoftScope scope;
    C3DSection section;
    section.SetResolution(4);
    section.InitDefaultGeometry();
    section.InitEx();
    MFrame moved;
    moved.Translate(3.0, 0);
    moved.Translate(-2.0, 2);
    section.SetFrame(moved);
    // These corners are read in the section's own coordinates, without the frame just set, so the
    // move is added by hand: a corner at (1, 2, 5) is expected at (4, 2, 3).
    std::vector<TriangleCorners> expected = TrianglesOf(section);
    for (TriangleCorners& t : expected) {
        for (Point& p : t) {
            p[0] += 3.0;
            p[2] -= 2.0;
        }
    }
    RM render;
    render.m_bMergeGlobal = true;
    Mesh global;
    section.MergeMeshPrimary(global, render);
    // The merge must leave the caller's flag as it found it, so that the same render record can be
    // used again.
    EXPECT_TRUE(render.m_bMergeGlobal);
    std::vector<TriangleCorners> merged = TrianglesOf(global);
    ASSERT_EQ(merged.size(), expected.size());
    // Both lists are sorted because the order in which triangles are merged is not part of the
    // check. The order of the corners within a triangle still is, since sorting moves whole
    // triangles only.
    std::sort(merged.begin(), merged.end());
    std::sort(expected.begin(), expected.end());
    for (std::size_t i = 0; i < merged.size(); ++i) {
        for (std::size_t c = 0; c < 3; ++c) {
            for (std::size_t k = 0; k < 3; ++k) {
                ASSERT_NEAR(merged[i][c][k], expected[i][c][k], 1e-12);
            }
        }
    }
    global.ClearLists();
}

TEST(CylinderSection, TheDefaultCylinderIsAHalfCircleAlongTen)
{
    LoftScope scope;
    CCylindSect cylinder;
    ASSERT_EQ(cylinder.InitDefaultGeometry(), 1);
    cylinder.Init(/*force=*/true);
    const PrLineStrip& strip = cylinder.GetGeometry();
    ASSERT_EQ(strip.GetCount(), 1);
    auto* arc = dynamic_cast<CPrArc*>(strip.GetElement(0));
    ASSERT_NE(arc, nullptr);
    EXPECT_TRUE(arc->IsRadial());
    // A radial arc stores the radius, 10, in its curvature profile, while GetCurvAt converts it to
    // the curvature 1/10. The ends at x = 10 and x = -10 lie a full diameter apart, which makes
    // the arc a half circle.
    EXPECT_DOUBLE_EQ(arc->GetCurvature().GetValAt(0.0, false), 10.0);
    EXPECT_DOUBLE_EQ(arc->GetCurvAt(0.0, false), 0.1);
    const C2DPoint p = CrossPoint(arc->GetP());
    const C2DPoint q = CrossPoint(arc->GetQ());
    EXPECT_NEAR(p.X(), 10.0, 1e-12);
    EXPECT_NEAR(q.X(), -10.0, 1e-12);
    EXPECT_FALSE(strip.IsClosed());
    EXPECT_EQ(cylinder.GetFreeCell(C3DSection::kStartEnd), nullptr);
    EXPECT_DOUBLE_EQ(cylinder.GetLength(), 10.0);
    EXPECT_TRUE(cylinder.IsValid());
    // A zero in either constructor argument is enough to make the cylinder invalid.
    EXPECT_FALSE(CCylindSect(0.0, 10.0).IsValid());
    EXPECT_FALSE(CCylindSect(10.0, 0.0).IsValid());
}

/// Gives the section's material a texture of its own and answers it.
TextureBase* AttachNewTexture(Section& section)
{
    // GetMaterial is dereferenced unchecked on the next use, so this call has to leave the section
    // with a material first.
    section.SetMaterialColor(1.0F, 1.0F, 1.0F, 1.0F);
    auto* texture = new TextureBase;
    section.GetMaterial()->AttachTexture(texture);
    // Gives up the creator's reference once the material holds its own. The pointer returned is
    // therefore borrowed and stays good only while the material keeps the texture.
    texture->Release();
    return texture;
}

TEST(LoftSection, ATextureRecordHandsItsMeshToTheTexturesThatTheCapsUse)
{
    LoftScope scope;
    C3DSection section;
    section.InitDefaultGeometry();
    section.InitEx();
    TextureBase* own = AttachNewTexture(section);
    Mesh target;
    MMC record;
    record.m_eAttrSet = eAttrSetTexture;
    record.m_pMesh = &target;
    section.UpdateFreeCells(&record);
    EXPECT_EQ(own->GetMesh(), &target);

    SectionFlat* cap = section.GetEdgeSection(C3DSection::kStartEnd);
    ASSERT_NE(cap, nullptr);
    TextureBase* capTexture = AttachNewTexture(*cap);
    section.UpdateFreeCells(&record);
    // The null also shows that the new texture starts without a mesh, so the match at the end can
    // only come from the last update.
    EXPECT_EQ(capTexture->GetMesh(), nullptr) << "only a record of the mesh kind reaches a cap's own texture";
    // The same record is sent again with nothing but its kind changed, so the kind alone decides
    // whether a cap's own texture receives the mesh.
    record.m_eElemKind = eElemKindMesh;
    section.UpdateFreeCells(&record);
    EXPECT_EQ(capTexture->GetMesh(), &target);
}

} // namespace
} // namespace svgeom::test

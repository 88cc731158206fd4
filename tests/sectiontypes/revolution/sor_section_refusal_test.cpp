// A profile of revolution that crosses the axis or itself is refused, when built and after an
// edit: no mesh, the failure kept and its reason on the error list.

#include "sor_section_fixture.h"
#include "support/mesh_corners.h"
#include "svgeom/core/state/state_geom.h"
#include "svgeom/core/state/state_geom_settings.h"
#include "svgeom/foundation/geo2d/arcs/cm_arc.h"
#include "svgeom/foundation/geo2d/geometry_exception.h"
#include "svgeom/mesh/mesh_closure.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace svgeom::test {
namespace {

constexpr const char* kReason = "The profile of a surface of revolution crosses the axis or itself";

/// The profile (3, 1), (2, 1.4), (1, 0.8), (0, 1): a vase that runs towards −z.
void AddVase(CSectSOR& section)
{
    AddPoints(section, {{3.0, 1.0}, {2.0, 1.4}, {1.0, 0.8}, {0.0, 1.0}});
}

void ExpectRefused(CSectSOR& section)
{
    ASSERT_NE(section.GetExeption(), nullptr);
    EXPECT_EQ(section.GetExeption()->GetMessage(), kReason);
    EXPECT_EQ(section.GetMesh()->GetCount(), 0);
    ASSERT_GE(theState.GetErrorCount(), 1);
    EXPECT_NE(theState.GetErrorText(0)->find(kReason), std::string::npos);
}

struct EditCase
{
    const char* name;
    std::function<void(MLineStrip&)> edit;
};

TEST(SORRefusal, EditsThatCrossTheAxisOrTheProfileAreRefused)
{
    const EditCase cases[] = {
        {"radius below the axis", [](MLineStrip& p) { p.GetConnector(2)->SetY(-0.5); }},
        {"radius on the axis between the ends", [](MLineStrip& p) { p.GetConnector(1)->SetY(0.0); }},
        // The third point folds back above the first: the profile crosses its own top.
        {"folded across itself", [](MLineStrip& p) { p.GetConnector(2)->Set(3.5, 1.2); }},
    };
    for (const EditCase& c : cases) {
        SCOPED_TRACE(c.name);
        theState.ClearErrors();
        CSectSOR section;
        AddVase(section);
        ASSERT_GT(Build(section).GetCount(), 0);
        c.edit(section.GetMLineStrip());
        section.GetMLineStrip().SetModifiedFlag(true);
        EXPECT_FALSE(section.Update());
        ExpectRefused(section);
    }
}

TEST(SORRefusal, ARadiusThatIsNoNumberLeavesNoMeshWithoutASavedState)
{
    // Nothing saved to go back to: the section used to answer false with no failure and keep a
    // mesh of NaN.
    for (const double radius : {std::nan(""), HUGE_VAL, -HUGE_VAL}) {
        SCOPED_TRACE(radius);
        theState.ClearErrors();
        CSectSOR section;
        AddVase(section);
        ASSERT_GT(Build(section).GetCount(), 0);
        section.GetMLineStrip().GetConnector(1)->SetY(radius);
        section.GetMLineStrip().SetModifiedFlag(true);
        EXPECT_FALSE(section.Update());
        EXPECT_NE(section.GetExeption(), nullptr);
        EXPECT_EQ(section.GetMesh()->GetCount(), 0);
        EXPECT_GE(theState.GetErrorCount(), 1);
    }
}

TEST(SORRefusal, ARefusedEditGoesBackToTheStatesSavedBeforeIt)
{
    // The edits of the table above, each made after the host saved the point's state: the section
    // used to be left without a mesh all the same.
    const EditCase cases[] = {
        {"radius below the axis", [](MLineStrip& p) { p.GetConnector(2)->SetY(-0.5); }},
        {"folded across itself", [](MLineStrip& p) { p.GetConnector(2)->Set(3.5, 1.2); }},
    };
    for (const EditCase& c : cases) {
        SCOPED_TRACE(c.name);
        theState.ClearErrors();
        CSectSOR section;
        AddVase(section);
        Build(section);
        const std::vector<TriangleCorners> before = TrianglesOf(*section.GetMesh());
        MLineStrip& profile = section.GetMLineStrip();
        profile.Push(profile.GetConnector(2));
        c.edit(profile);
        profile.SetModifiedFlag(true);
        EXPECT_FALSE(section.Update());
        EXPECT_EQ(section.GetExeption(), nullptr);
        EXPECT_EQ(TrianglesOf(*section.GetMesh()), before);
        EXPECT_EQ(profile.GetConnector(2)->Y(), 0.8);
        bool rejected = false;
        bool reason = false;
        for (int i = 0; i < theState.GetErrorCount(); ++i) {
            rejected = rejected || *theState.GetErrorText(i) == "Rejected invalid modifications";
            reason = reason || theState.GetErrorText(i)->find(kReason) != std::string::npos;
        }
        EXPECT_TRUE(rejected);
        EXPECT_TRUE(reason);
    }
}

TEST(SORRefusal, AnArcThatCannotJoinItsPointsIsRejectedAndTakenBackWhenSaved)
{
    // Curvature 5 cannot join points 3 apart. The update answered false and said nothing.
    for (const bool saved : {false, true}) {
        SCOPED_TRACE(saved ? "state saved" : "no state saved");
        theState.ClearErrors();
        CSectSOR section;
        AddPoints(section, {{3.0, 1.0}});
        AddArc(section, 0.0, 1.0, 0.5);
        Build(section);
        const std::vector<TriangleCorners> before = TrianglesOf(*section.GetMesh());
        MLineStrip& profile = section.GetMLineStrip();
        auto* arc = static_cast<CMArc*>(profile.GetTail());
        if (saved) {
            profile.Push(static_cast<CMLine*>(arc));
        }
        arc->SetCurv(5.0, /*check=*/false);
        profile.SetModifiedFlag(true);
        EXPECT_FALSE(section.Update());
        ASSERT_GE(theState.GetErrorCount(), 1);
        EXPECT_EQ(*theState.GetErrorText(0), "Rejected invalid modifications");
        EXPECT_EQ(TrianglesOf(*section.GetMesh()), before);
        if (saved) {
            EXPECT_EQ(arc->GetCurv(), 0.5);
            EXPECT_TRUE(section.Update());
        }
    }
}

TEST(SORRefusal, AProfileBuiltAcrossTheAxisIsRefusedAndAMendedOneBuilt)
{
    theState.ClearErrors();
    CSectSOR section;
    AddPoints(section, {{3.0, 1.0}, {2.0, -0.5}, {0.0, 1.0}});
    Build(section);
    ExpectRefused(section);
    section.GetMLineStrip().GetConnector(1)->SetY(1.5);
    section.GetMLineStrip().SetModifiedFlag(true);
    ASSERT_TRUE(section.Update());
    EXPECT_EQ(section.GetExeption(), nullptr);
    const MeshAudit audit = Audit(TrianglesOf(*section.GetMesh()));
    EXPECT_TRUE(audit.closed);
    EXPECT_GT(audit.signedVolume, 0.0);
}

TEST(SORRefusal, ProfilesThatMeetTheAxisAtTheirEndsOrRepeatAPointAreBuilt)
{
    // A repeated point revolves into a band of no width; the section was refused as open.
    CSectSOR repeated;
    AddPoints(repeated, {{3.0, 1.0}, {1.0, 0.8}, {1.0, 0.8}, {0.0, 1.0}});
    Build(repeated);
    EXPECT_EQ(repeated.GetExeption(), nullptr);
    EXPECT_TRUE(Audit(TrianglesOf(*repeated.GetMesh())).closed);
    CSectSOR sphere;
    AddSphere(sphere);
    EXPECT_GT(Build(sphere).GetCount(), 0);
    EXPECT_EQ(sphere.GetExeption(), nullptr);
    CSectSOR cone;
    AddPoints(cone, {{2.0, 0.0}, {0.0, 1.0}});
    EXPECT_GT(Build(cone).GetCount(), 0);
    EXPECT_EQ(cone.GetExeption(), nullptr);
}

TEST(SORRefusal, ARevolutionTooFineForItsSizeIsRefusedBuiltRemeshedOrEdited)
{
    // A closed profile a millionth across, a million from the axis: its rings are closer than the
    // closure test of the library tells corners apart, at 1e-11 of the solid's extent.
    // A section this large raises the shared wire-frame segment; the other tests keep theirs.
    const double savedSegment = oglMaxWireFrameSegm;
    theState.ClearErrors();
    CSectSOR fine;
    AddPoints(fine, {{0.0, 1e6}, {1e-6, 1e6}, {0.0, 1e6 + 1e-6}});
    std::unique_ptr<CMLine> closing = CMLine::Create(eLineCreateNoEnds, CMLine::eSegmentLine);
    if (fine.GetMLineStrip().AddLine(closing.get())) {
        closing.release();
    }
    Build(fine);
    ASSERT_NE(fine.GetExeption(), nullptr);
    EXPECT_EQ(fine.GetExeption()->GetMessage(), kOpenSolidMessage);
    EXPECT_EQ(fine.GetMesh()->GetCount(), 0);
    ASSERT_EQ(theState.GetErrorCount(), 1);
    EXPECT_NE(theState.GetErrorText(0)->find(kOpenSolidMessage), std::string::npos);
    // The same section edited to a thickness its size holds is built, and shrunk again refused.
    fine.GetMLineStrip().GetConnector(1)->SetX(1.0);
    fine.GetMLineStrip().GetConnector(2)->SetY(1e6 + 1.0);
    fine.GetMLineStrip().SetModifiedFlag(true);
    ASSERT_TRUE(fine.Update());
    EXPECT_TRUE(Audit(TrianglesOf(*fine.GetMesh()), 1e-6).closed);
    fine.GetMLineStrip().GetConnector(1)->SetX(1e-6);
    fine.GetMLineStrip().GetConnector(2)->SetY(1e6 + 1e-6);
    // A remesh, as the interfaces ask for one, fails as the update does.
    EXPECT_NO_THROW(fine.UpdateMesh(eAspectMesh));
    ASSERT_NE(fine.GetExeption(), nullptr);
    EXPECT_EQ(fine.GetExeption()->GetMessage(), kOpenSolidMessage);
    EXPECT_EQ(fine.GetMesh()->GetCount(), 0);
    fine.GetMLineStrip().SetModifiedFlag(true);
    EXPECT_FALSE(fine.Update());
    ASSERT_NE(fine.GetExeption(), nullptr);
    EXPECT_EQ(fine.GetExeption()->GetMessage(), kOpenSolidMessage);
    EXPECT_EQ(fine.GetMesh()->GetCount(), 0);
    oglMaxWireFrameSegm = savedSegment;
}

} // namespace
} // namespace svgeom::test

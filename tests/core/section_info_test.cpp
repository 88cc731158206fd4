/*
 * Tests the section descriptors that a registry keeps beside its class records, and the profile
 * descriptor SectInfoEx. The first part registers a class, then its section, and reads the
 * descriptor back by several names. The rest works on local descriptors and checks how line
 * counts, joints and per-line flags follow from their fields.
 */
#include "registry_fixture.h"

#include "svgeom/core/sect_info_ex.h"
#include "svgeom/core/section_info.h"

#include <gtest/gtest.h>

#include <array>

namespace svgeom::test {
namespace {

TEST(SectionInfo, TheRegistryKeepsOneDescriptorPerRegisteredClass)
{
    ClassRegistry registry;
    ASSERT_NE(registry.RegisterClass(RUNTIME_CLASS(RegSolid), "SolidShort", "Solid"), nullptr);
    SectionInfo* solid = registry.RegisterSection(CString("RegSolid"), 2, true, 3, true);
    ASSERT_NE(solid, nullptr);
    EXPECT_EQ(solid->GetRefCount(), 1u);
    // The descriptor takes its name from the class record's short name, although it was registered
    // under the run-time name.
    EXPECT_EQ(solid->GetClassName(), "SolidShort");
    // A second registration is refused even with other values, and the first descriptor stays.
    EXPECT_EQ(registry.RegisterSection(CString("RegSolid"), 0, false, 1, true), nullptr);
    EXPECT_EQ(registry.GetSectionInfo("RegSolid"), solid);
    EXPECT_EQ(registry.FindSection("SolidShort"), solid);
    EXPECT_TRUE(registry.HasAxiBase(CString("RegSolid")));
    EXPECT_FALSE(registry.HasAxiBase(CString("RegBox")));

    SectionInfo copy;
    copy.m_bHasEdge = false;
    ASSERT_TRUE(registry.GetSectionInfo(CString("RegSolid"), copy));
    EXPECT_EQ(copy.GetClassName(), "SolidShort");
    EXPECT_FALSE(copy.m_bHasEdge) << "the edge flag is not copied";
}

TEST(SectionInfo, EdgesAxialBaseAndCreation)
{
    const SectionInfo lofted(CString("3DSection"), 2, true, 3, true);
    const SectionInfo revolved(CString("SORSection"), 0, false, 1, true);
    EXPECT_TRUE(lofted.HasAxiBase());
    EXPECT_FALSE(revolved.HasAxiBase());
    EXPECT_TRUE(revolved.HasEdge(false));
    EXPECT_FALSE(lofted.HasEdge(false));
    // Creation reports failure by null, both for a descriptor without a name and for a name that
    // matches no class.
    EXPECT_EQ(SectionInfo().CreateSection(), nullptr);
    EXPECT_EQ(SectionInfo(CString("NoSuchSection"), 0, false, 0, false).CreateSection(), nullptr);
}

TEST(SectInfoEx, LinesAndJointsOfClosedAndOpenProfiles)
{
    SectInfoEx info(true);
    int first = 0;
    int last = 0;
    // A closed profile has as many joints as lines, here 4, numbered 0 to 3.
    EXPECT_EQ(info.GetLineCount(), 4);
    EXPECT_EQ(info.GetJointsRange(first, last), 4);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(last, 3);
    EXPECT_TRUE(info.IsJoint(0));

    info.m_bClosedProfile = false;
    // Opening the profile adds one to the count of m_nLines, so 4 becomes 5.
    EXPECT_EQ(info.GetLineCount(), 5);
    EXPECT_EQ(info.GetJointsRange(first, last), 5);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(last, 5);
    EXPECT_FALSE(info.IsJoint(0));
    EXPECT_TRUE(info.IsJoint(3));
    EXPECT_FALSE(info.IsJoint(4));

    // Without lines the range is empty: last is below first, so a loop from first to last does not
    // run.
    info.m_nLines = 0;
    info.m_bClosedProfile = true;
    EXPECT_EQ(info.GetJointsRange(first, last), 0);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(last, -1);
}

TEST(SectInfoEx, PerLineFlagsOverrideTheSharedOnes)
{
    SectInfoEx info(true, 3, eLineElemLine, false, "part");
    EXPECT_EQ(info.m_strName, "part");
    EXPECT_FALSE(info.IsSmoothJoint(1));
    EXPECT_EQ(info.GetCoordType(), eCoordCartesian);

    // The array is longer than the three lines, so the last two flags would reveal a write past
    // the line count.
    std::array<bool, 5> perLine{true, true, true, true, true};
    info.m_pCartesianPerLine = perLine.data();
    info.SetCartesian(false);
    EXPECT_EQ(perLine, (std::array<bool, 5>{false, false, false, true, true})) << "exactly GetLineCount() flags";
    EXPECT_EQ(info.GetCoordType(2), eCoordPolar);
    EXPECT_EQ(info.GetCoordType(3), eCoordCartesian);
    // While a per-line array is set, SetCartesian writes there and leaves the shared flag as it
    // was.
    EXPECT_TRUE(info.m_bCartesian);

    // The descriptor keeps a plain pointer, so the array must outlive its use.
    std::array<bool, 3> perJoint{true, false, true};
    info.m_pSmoothPerJoint = perJoint.data();
    EXPECT_TRUE(info.IsSmoothJoint(0));
    EXPECT_FALSE(info.IsSmoothJoint(1));

    info.m_nEdgeKind = SectInfoEx::kEdgeCurved;
    EXPECT_STREQ(info.GetEdgeTypeDescr(), "Curved");
    // Construct returns the fields to their defaults, 3 lines becoming 4, and drops the array
    // pointers, but keeps the name.
    info.Construct();
    EXPECT_EQ(info.m_strName, "part");
    EXPECT_EQ(info.m_nLines, 4);
    EXPECT_EQ(info.m_pCartesianPerLine, nullptr);
    EXPECT_STREQ(info.GetEdgeTypeDescr(), "Straight");
}

TEST(SectInfoEx, DefaultsComeFromTheDescriptorAndTheEditorFromItsClass)
{
    SectInfoEx info(RUNTIME_CLASS(RegTester));
    // SetDefaults copies these three fields into the working ones. The low values 1 and 0 show
    // that nothing is raised to a minimum.
    info.m_bClosed = false;
    info.m_nLineCount = 1;
    info.m_nAxialKnots = 0;
    info.SetDefaults();
    EXPECT_FALSE(info.m_bClosedProfile);
    EXPECT_EQ(info.m_nLines, 1);
    EXPECT_EQ(info.m_nKnots, 0);
    EXPECT_TRUE(info.IsSolid());

    CObject* editor = info.GetEditor();
    ASSERT_NE(editor, nullptr);
    EXPECT_TRUE(editor->IsKindOf(RUNTIME_CLASS(RegTester)));
    // The editor is created once and then reused.
    EXPECT_EQ(info.GetEditor(), editor);
    delete editor; // the descriptor never deletes it
    EXPECT_EQ(SectInfoEx(true).GetEditor(), nullptr);
}

} // namespace
} // namespace svgeom::test

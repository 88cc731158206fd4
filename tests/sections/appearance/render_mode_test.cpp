/*
 * Checks the render-mode record RM: its defaults, its boolean parameters, its equality, its stack
 * of saved copies and its conversions from numbers. Some boolean parameters are integers that
 * SetBoolParam writes, while others are bits of a flag word that is changed through SetFlag. Push
 * saves a copy of the record, Pop and PopDifferent bring it back, and Discard drops it. Neither
 * the comparison nor the copy covers every field, and several tests pin down which ones are left
 * out.
 */
#include "svgeom/sections/appearance/render_mode.h"

#include <gtest/gtest.h>

namespace svgeom {
namespace {

TEST(RenderMode, AFreshRecordHasItsDefaults)
{
    const RM rm;
    EXPECT_TRUE(rm.GetBoolParam(eBoolParamIncludeChildren));
    EXPECT_TRUE(rm.GetBoolParam(eBoolParamSurface2));
    EXPECT_TRUE(rm.GetBoolParam(eBoolParamFlag100));
    EXPECT_FALSE(rm.GetBoolParam(eBoolParamFlag80));
    EXPECT_EQ(rm.GetRenderAction(), eRenderActionPlain);
    EXPECT_EQ(rm.m_nSymmLevel, RM::kNoSymmLevel);
    EXPECT_TRUE(rm.m_bOrientation);
    // Numbers with no parameter behind them, here 0 and 24, read as false.
    EXPECT_FALSE(rm.GetBoolParam(static_cast<EBoolParam>(0)));
    EXPECT_FALSE(rm.GetBoolParam(static_cast<EBoolParam>(24)));
}

TEST(RenderMode, IntegerParametersAreTrueOnlyAtOne)
{
    RM rm;
    EXPECT_FALSE(rm.SetBoolParam(eBoolParam1, true));
    EXPECT_EQ(rm.m_nBoolParam1, 1);
    EXPECT_TRUE(rm.GetBoolParam(eBoolParam1));
    rm.m_nBoolParam1 = 2;
    EXPECT_FALSE(rm.GetBoolParam(eBoolParam1));
    // With 2 stored the getter answers false, since it wants exactly 1, yet SetBoolParam still
    // answers true while clearing it.
    EXPECT_TRUE(rm.SetBoolParam(eBoolParam1, false));
    EXPECT_EQ(rm.m_nBoolParam1, 0);
}

TEST(RenderMode, FlagParametersChangeOnlyThroughTheFlagWord)
{
    RM rm;
    // The flag is set by default and SetBoolParam does not clear it: it answers false and leaves
    // the word alone.
    EXPECT_FALSE(rm.SetBoolParam(eBoolParamFlag100, false));
    EXPECT_EQ(rm.m_dwFlags, RM::kDefaultFlags);
    // SetFlag takes a bit number: 9 is 0x200 and 8 is 0x100. Setting the first and clearing the
    // second leaves 0x200, so the default word had no other bit set.
    EXPECT_FALSE(rm.SetFlag(9, true));
    EXPECT_TRUE(rm.GetBoolParam(eBoolParamFlag200));
    EXPECT_TRUE(rm.SetFlag(8, false));
    EXPECT_EQ(rm.m_dwFlags, 0x200u);
    EXPECT_FALSE(rm.SetBoolParam(static_cast<EBoolParam>(30), true));
}

TEST(RenderMode, SurfaceTypeSetsTheFourBits)
{
    RM rm;
    // 6 is 4 + 2, so the parameters for 4 and 2 read true and those for 1 and 8 read false.
    rm.SetSurfaceType(6);
    EXPECT_FALSE(rm.GetBoolParam(eBoolParamSurface1));
    EXPECT_TRUE(rm.GetBoolParam(eBoolParamSurface4));
    EXPECT_TRUE(rm.GetBoolParam(eBoolParamSurface2));
    EXPECT_FALSE(rm.GetBoolParam(eBoolParamSurface8));
}

TEST(RenderMode, EqualityComparesTheRealParameterWithinItsTolerance)
{
    RM a;
    RM b;
    b.m_dParam = 5e-11;
    EXPECT_TRUE(a == b);
    b.m_dParam = 2e-10;
    EXPECT_FALSE(a == b);
    b.m_dParam = 0.0;
    b.m_nSliceIndex = 4; // not compared
    EXPECT_TRUE(a == b);
    b.m_bOrientation = false;
    EXPECT_FALSE(a == b);
}

TEST(RenderMode, PopRestoresWhatCopyCarriesAndKeepsTheRest)
{
    RM rm;
    rm.Push();
    rm.SetBoolParam(eBoolParam13, true);
    rm.SetBoolParam(eBoolParam14, true);
    rm.m_nSymmLevel = 3;
    rm.m_bSecondarySlice = true;
    // The saved copy dates from before m_bSecondarySlice was set. The second Push saves it set,
    // and the parent's answer turns true.
    EXPECT_FALSE(rm.IsParentsSecondarySlice());
    rm.Push();
    EXPECT_TRUE(rm.IsParentsSecondarySlice());
    rm.Pop();
    rm.Pop();
    // Parameter 13 is outside what a copy carries and keeps its new value through both pops;
    // parameter 14 and the symmetry level go back to what the first Push saved.
    EXPECT_TRUE(rm.GetBoolParam(eBoolParam13));
    EXPECT_FALSE(rm.GetBoolParam(eBoolParam14));
    EXPECT_EQ(rm.m_nSymmLevel, RM::kNoSymmLevel);
    EXPECT_EQ(rm.GetStackCount(), 0);
    EXPECT_FALSE(rm.IsParentsSecondarySlice());
}

TEST(RenderMode, PopDifferentAndDiscardCompareWithTheSavedCopy)
{
    RM rm;
    rm.Push();
    EXPECT_FALSE(rm.PopDifferent());
    rm.m_nSliceIndex = 5; // not compared: no pop
    // While nothing compared has changed, the saved copy stays on the stack, so the call after the
    // orientation change still has it to restore.
    EXPECT_FALSE(rm.PopDifferent());
    rm.m_bOrientation = false;
    EXPECT_TRUE(rm.PopDifferent());
    EXPECT_TRUE(rm.m_bOrientation);
    rm.Push();
    rm.m_nMode1 = 9;
    // Discard keeps the current values, 9 here, where a pop would bring back the saved ones. The
    // second call finds the stack empty and answers false.
    EXPECT_TRUE(rm.Discard());
    EXPECT_EQ(rm.m_nMode1, 9);
    EXPECT_FALSE(rm.Discard());
}

TEST(RenderMode, ModeNamesAndConversions)
{
    EXPECT_EQ(RM::EModsModeToString(8), "Cut");
    EXPECT_EQ(RM::EModsModeToString(4), "Selection Zoom");
    EXPECT_EQ(RM::EModsModeToString(0), "");
    EXPECT_EQ(RM::EModsModeToString(11), "");
    EXPECT_EQ(RM::EModsModeToString(-1), "");
    EXPECT_EQ(RM::IntToModsMode(-3), eModsModeNone);
    EXPECT_EQ(RM::IntToModsMode(7), eModsModeDrawCurve);
    EXPECT_EQ(RM::IntToRenderModel(1), eEditorStateSelected);
    EXPECT_EQ(RM::IntToRenderModel(2), eEditorStateActive);
    // A number outside the known states falls back to none, as -3 does for the mode above.
    EXPECT_EQ(RM::IntToRenderModel(3), eEditorStateNone);
    RM rm;
    rm.m_nMode4 = 2;
    EXPECT_FALSE(rm.IsSnap2DSelectionToPoints());
    // m_nMode4 at 2 is not enough; the answer turns true once m_nMode5 is 1 as well.
    rm.m_nMode5 = 1;
    EXPECT_TRUE(rm.IsSnap2DSelectionToPoints());
}

} // namespace
} // namespace svgeom

/*
 * Tests StateGeom, which holds the current geometry pointers and sampling values. It can save them
 * in two ways: a full stack of states, and a short save of the base pointer alone. Activating,
 * popping or resetting a state also publishes its sampling values to global mirrors and its
 * morphism to theState. The fixture therefore puts those globals back after each test.
 */
#include "svgeom/core/bus_interface_ids.h"
#include "svgeom/core/registry/class_registry.h"
#include "svgeom/core/state/state_geom.h"

#include <gtest/gtest.h>

#include <thread>

namespace svgeom {
namespace {

// Stand-ins for the axial base, bundle and morphism: the state only keeps their addresses.
CAxiBase* Base(int i)
{
    // Static storage gives four distinct addresses that last for the whole run. No real objects
    // lie behind them, so they may be compared but not dereferenced.
    static char storage[4];
    return reinterpret_cast<CAxiBase*>(&storage[i]);
}
// Slots 3 and 2 go to the bundle and the morphism, leaving 0 and 1 as two different bases.
CBundle* const kBundle = reinterpret_cast<CBundle*>(Base(3));
CBundleMorphism* const kMorphism = reinterpret_cast<CBundleMorphism*>(Base(2));

/// Restores the published mirrors and the global state's morphism.
class StateGeomTest : public ::testing::Test
{
protected:
    void TearDown() override
    {
        oglMaxSimplexSize = m_maxSimplexSize;
        nglSiplexPerDim = m_simplexPerDim;
        theState.m_pMorphism = m_morphism;
    }

private:
    // The framework builds a new fixture for each test, so these initialisers read the globals
    // before the test body can change them.
    double m_maxSimplexSize = oglMaxSimplexSize;
    std::int32_t m_simplexPerDim = nglSiplexPerDim;
    CBundleMorphism* m_morphism = theState.m_pMorphism;
};

TEST_F(StateGeomTest, ANewStateHasItsDefaults)
{
    StateGeom state;
    EXPECT_FALSE(state.IsError());
    EXPECT_EQ(state.GetStackSize(), -1);
    EXPECT_EQ(state.GetStackCount(), 0);
    EXPECT_EQ(state.m_dMaxSimplexSize, 0.0);
    EXPECT_EQ(state.m_nSimplPerDim, -1);
    EXPECT_EQ(state.m_pBase, nullptr);
    EXPECT_EQ(state.m_nFailure, eFailureNone);
    // The state keeps the count in a BYTE, so the expected value is narrowed in the same way.
    EXPECT_EQ(state.GetProcessorCount(), static_cast<BYTE>(std::thread::hardware_concurrency()));
    EXPECT_EQ(state.GetClassRegistry(), &theClassRegistry);
    // The slots are allocated by the first push, not by the constructor.
    state.Push();
    EXPECT_EQ(state.GetStackSize(), StateGeom::kInitialStackSize);
    EXPECT_EQ(state.GetStackCount(), 1);
}

TEST_F(StateGeomTest, NestedShortBaseSavesUnwindInOrder)
{
    StateGeom state;
    EXPECT_TRUE(state.PushBaseShort(Base(0)));
    EXPECT_EQ(state.m_pBase, Base(0));
    // The saved base is null because no base was current before the first push. The result alone
    // does not tell this from having nothing saved.
    EXPECT_EQ(state.GetSavedBase(), nullptr);
    EXPECT_TRUE(state.PushBaseShort(Base(1)));
    EXPECT_TRUE(state.PushBaseShort(nullptr)); // a null base can be made current too
    EXPECT_EQ(state.m_pBase, nullptr);
    // Three bases are saved by now, from oldest to newest null, Base(0) and Base(1), and the pops
    // below return them in reverse.
    EXPECT_EQ(state.GetSavedBase(), Base(1));

    state.PopBaseShort();
    EXPECT_EQ(state.m_pBase, Base(1));
    state.PopBaseShort();
    EXPECT_EQ(state.m_pBase, Base(0));
    state.PopBaseShort();
    EXPECT_EQ(state.m_pBase, nullptr);
    state.PopBaseShort(); // nothing saved: nothing changes
    EXPECT_EQ(state.m_pBase, nullptr);
}

TEST_F(StateGeomTest, CheckedPushesOnlyWithoutACurrentBase)
{
    StateGeom state;
    // The checked calls refuse a null base, and refuse any base while another is current. The
    // plain PushBaseShort does neither.
    EXPECT_FALSE(state.CheckBaseShort(nullptr));
    EXPECT_TRUE(state.CheckBaseShort(Base(0)));
    EXPECT_FALSE(state.CheckBaseShort(Base(1)));
    EXPECT_FALSE(state.CheckBasePush(Base(1)));
    // This undoes the one short push that succeeded, so no base is current and the full push below
    // is allowed.
    state.PopBaseShort();
    EXPECT_EQ(state.m_pBase, nullptr);

    // These values are set before the push, so they belong to the saved state. The later 7.0 is
    // lost when that state is restored.
    state.m_dMaxSimplexSize = 2.5;
    state.m_nSimplPerDim = 9;
    EXPECT_FALSE(state.CheckBasePush(nullptr));
    ASSERT_TRUE(state.CheckBasePush(Base(1)));
    EXPECT_EQ(state.GetStackCount(), 1);
    EXPECT_EQ(state.m_pBase, Base(1));
    state.m_dMaxSimplexSize = 7.0;
    state.PopState();
    EXPECT_EQ(state.m_pBase, nullptr);
    EXPECT_EQ(state.m_dMaxSimplexSize, 2.5);
    // PopState also publishes the restored values to the global mirrors.
    EXPECT_EQ(oglMaxSimplexSize, 2.5);
    EXPECT_EQ(nglSiplexPerDim, 9);
}

TEST_F(StateGeomTest, CopiesTheGeometryAndSamplingOnly)
{
    StateGeom state;
    state.m_pBase = Base(0);
    state.m_pBundle = kBundle;
    state.m_pMorphism = kMorphism;
    state.m_dMaxSimplexSize = 1.25;
    state.m_dSamplingAux = 0.5;
    state.m_nSimplPerDim = 7;
    state.m_nFailure = eFailureMetricUpdate;
    state.m_bFailedByException = true;
    state.m_strExePath = "C:/bin/app";
    state.PushError("kept apart", false, false);
    // Base(1) becomes current and Base(0) is saved. The copy below takes the current base but not
    // the saved one.
    state.PushBaseShort(Base(1));

    StateGeom copy(state);
    EXPECT_TRUE(copy == state);
    EXPECT_EQ(copy.m_pBase, Base(1));
    EXPECT_EQ(copy.m_dSamplingAux, 0.5);
    EXPECT_EQ(copy.m_nSimplPerDim, 7);
    // Failure marks, the path, errors and both kinds of saved state stay with the original, and
    // the copy starts with defaults for them.
    EXPECT_EQ(copy.m_nFailure, eFailureNone);
    EXPECT_FALSE(copy.m_bFailedByException);
    EXPECT_TRUE(copy.m_strExePath.empty());
    EXPECT_FALSE(copy.IsError());
    EXPECT_EQ(copy.GetSavedBase(), nullptr);
    EXPECT_EQ(copy.GetStackSize(), -1);

    copy.m_dMaxSimplexSize = 3.0; // sampling values do not take part in equality
    EXPECT_TRUE(copy == state);
    copy.m_pBundle = nullptr;
    EXPECT_FALSE(copy == state);

    // Publishing a copy reaches the mirrors and the global state's morphism.
    copy.Activate();
    // The mirrors receive the copy's own 3.0, not the 1.25 it was copied with.
    EXPECT_EQ(oglMaxSimplexSize, 3.0);
    EXPECT_EQ(nglSiplexPerDim, 7);
    EXPECT_EQ(theState.m_pMorphism, kMorphism);
}

TEST_F(StateGeomTest, ResetClearsTheGeometryAndTheStack)
{
    StateGeom state;
    state.m_pBase = Base(0);
    state.m_pBundle = kBundle;
    state.m_pMorphism = kMorphism;
    state.m_dMaxSimplexSize = 1.25;
    state.m_nSimplPerDim = 7;
    state.m_nFailure = eFailureUndoRejected;
    state.Push();
    state.Push();
    // The global morphism is set first, so that its clearing by the reset can be seen.
    theState.m_pMorphism = kMorphism;
    state.ResetActiv();
    EXPECT_EQ(state.GetStackCount(), 0);
    EXPECT_EQ(state.m_pBase, nullptr);
    EXPECT_EQ(state.m_pBundle, nullptr);
    EXPECT_EQ(state.m_nSimplPerDim, -1);
    EXPECT_EQ(state.m_dMaxSimplexSize, 0.0);
    EXPECT_EQ(state.m_nFailure, eFailureNone);
    EXPECT_EQ(theState.m_pMorphism, nullptr);
    // The reset publishes the defaults too, so the mirrors do not keep the old sampling values.
    EXPECT_EQ(oglMaxSimplexSize, 0.0);
    EXPECT_EQ(nglSiplexPerDim, -1);

    state.PushError("stays", false, false);
    state.m_dMaxSimplexSize = 4.0;
    state.Construct();
    EXPECT_EQ(state.m_dMaxSimplexSize, 0.0);
    // Construct resets the sampling value but does not clear recorded errors.
    EXPECT_TRUE(state.IsError());
}

TEST_F(StateGeomTest, TheStackComparesTheCurrentGeometryOnly)
{
    StateGeom state;
    state.m_pBase = Base(0);
    state.m_dMaxSimplexSize = 1.0;
    state.Push();
    state.m_dMaxSimplexSize = 2.0; // not part of the comparison
    // The states count as equal, so the changed 2.0 is not rolled back and the saved copy remains
    // for the next attempt.
    EXPECT_FALSE(state.PopDifferent());
    EXPECT_EQ(state.GetStackCount(), 1);

    state.m_pBase = Base(1);
    EXPECT_TRUE(state.PopDifferent());
    EXPECT_EQ(state.m_pBase, Base(0));
    // Once a different base triggers the restore, the whole saved state returns, including the
    // sampling value that the comparison ignored.
    EXPECT_EQ(state.m_dMaxSimplexSize, 1.0);

    state.Push();
    state.m_pMorphism = kMorphism;
    // The morphism differs from the saved null, so the saved state is dropped while the current
    // value stays.
    EXPECT_TRUE(state.Discard());
    EXPECT_EQ(state.m_pMorphism, kMorphism);
    EXPECT_EQ(state.GetStackCount(), 0);
    state.Pop(); // empty: nothing
    EXPECT_EQ(state.m_pMorphism, kMorphism);
}

TEST_F(StateGeomTest, ExeFolderNeedsADriveMark)
{
    // The folder is what precedes the last separator, of either kind, but only for a path with a
    // drive letter. "C:app" has the letter but no separator, so its folder is empty.
    const std::pair<const char*, const char*> kPaths[] = {
        {"", ""}, {"/usr/bin/app", ""}, {"C:\\tools\\app.exe", "C:\\tools"}, {"C:/a/b/app", "C:/a/b"}, {"C:app", ""},
    };
    StateGeom state;
    for (const auto& [path, folder] : kPaths) {
        SCOPED_TRACE(path);
        state.m_strExePath = path;
        EXPECT_EQ(state.GetExeFolder(), folder);
    }
}

TEST_F(StateGeomTest, StandardShapesComeFromAModelOfTheirOwn)
{
    StateGeom state;
    void* out = nullptr;
    // A successful query hands the caller a counted reference, which the test must release itself.
    ASSERT_EQ(state.QueryInterface(kIidIStdShape, &out), status::kOk);
    ASSERT_NE(out, nullptr);
    // The interface holds the new model alone.
    EXPECT_EQ(static_cast<IUnknown*>(out)->Release(), 0u);
}

} // namespace
} // namespace svgeom

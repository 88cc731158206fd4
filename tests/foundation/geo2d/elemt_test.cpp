/*
 * Pins down the state that Elemt gives its derived classes: flags, selection, a data word, a stack
 * of saved values and run-time class information. C2DPoint serves as the concrete class wherever a
 * test needs real values to save, copy or name.
 */
#include "svgeom/foundation/geo2d/c2d_point.h"
#include "svgeom/foundation/geo2d/elemt.h"

#include <gtest/gtest.h>

#include <cstring>

namespace svgeom {
namespace {

TEST(Elemt, DefaultsAreClearAndSmall)
{
    Elemt element;
    EXPECT_FALSE(element.IsInit());
    EXPECT_FALSE(element.IsModified());
    EXPECT_FALSE(element.IsSelected());
    EXPECT_EQ(element.GetData(), 0U);
    EXPECT_EQ(element.GetStackCount(), 0);
    EXPECT_TRUE(element.IsValidMemoryObject());
    static_assert(sizeof(DWORD_PTR) == sizeof(void*));
    // The ceiling is 24 bytes where pointers take 8, so new fields in Elemt can trip this check.
    EXPECT_LE(sizeof(Elemt), 3 * sizeof(void*));
}

TEST(Elemt, SelectionAnswersWhetherItChanged)
{
    Elemt element;
    EXPECT_TRUE(element.SetSelected(true));
    EXPECT_FALSE(element.SetSelected(true));
    // The result reports a change, not the new state, so clearing a set selection also answers
    // true.
    EXPECT_TRUE(element.SetSelected(false));
}

TEST(Elemt, FlagsAndDataWord)
{
    Elemt element;
    element.SetFlag(0, true);
    element.SetFlag(30, true);
    EXPECT_TRUE(element.GetFlag(0));
    EXPECT_TRUE(element.GetFlag(30));
    EXPECT_FALSE(element.GetFlag(1));
    element.SetFlag(0, false);
    EXPECT_FALSE(element.GetFlag(0));
    EXPECT_FALSE(element.GetFlag(40)); // out of range reads clear

    int target = 0;
    element.SetData(reinterpret_cast<DWORD_PTR>(&target));
    EXPECT_EQ(reinterpret_cast<int*>(element.GetData()), &target);
    element.SetDataFloat(2.5F);
    EXPECT_EQ(element.GetDataFloat(), 2.5F);
}

TEST(Elemt, PopModifiedPopsOnlyAModifiedElement)
{
    C2DPoint point(1, 2);
    point.Push();
    // Set alters the coordinates without marking the point modified, which is why the next pop
    // does nothing.
    point.Set(5, 6);
    point.PopModified(); // not modified: the edit stays, the flag stays clear
    EXPECT_EQ(point.X(), 5);
    point.SetModifiedFlag(true);
    // Passing false restores the saved (1, 2) but keeps the modified flag, so the following
    // PopModified still acts and clears it.
    point.PopModified(false);
    EXPECT_EQ(point.X(), 1);
    EXPECT_TRUE(point.IsModified());
    point.PopModified();
    EXPECT_FALSE(point.IsModified());
}

TEST(Elemt, ChangeClassCopiesIntoANewObject)
{
    C2DPoint point(3, 4);
    point.SetData(7);
    point.SetSelected(true);
    point.Init();
    std::unique_ptr<Elemt> changed = Elemt::ChangeClass(&point, RUNTIME_CLASS(C2DPoint));
    ASSERT_NE(changed, nullptr);
    ASSERT_TRUE(changed->IsKindOf(RUNTIME_CLASS(C2DPoint)));
    const auto* copy = static_cast<const C2DPoint*>(changed.get());
    EXPECT_EQ(copy->X(), 3);
    EXPECT_EQ(copy->Y(), 4);
    EXPECT_EQ(copy->GetData(), 7U);
    EXPECT_TRUE(copy->IsSelected());
    // Coordinates, data word and selection carry over, but the initialised state does not, so a
    // converted object must be initialised again.
    EXPECT_FALSE(copy->IsInit());
    EXPECT_EQ(Elemt::ChangeClass(&point, RUNTIME_CLASS(CObject)), nullptr);
    EXPECT_EQ(Elemt::ChangeClass(&point, RUNTIME_CLASS(Elemt)), nullptr); // not creatable
}

TEST(Elemt, StorageClassSizeCountsTheNameRecord)
{
    C2DPoint point;
    EXPECT_EQ(Elemt::GetStorageClassSize(nullptr), 2U);
    // The name has 8 characters, so the expected size is 6 + 8 = 14 bytes.
    EXPECT_EQ(Elemt::GetStorageClassSize(&point), 6U + std::strlen("C2DPoint"));
}

TEST(Elemt, IsValidVarRejectsImproperBooleans)
{
    bool value = true;
    EXPECT_TRUE(Elemt::IsValidVar(value));
    unsigned char bad = 7;
    // Assigning 7 to a bool would convert it to true; copying the raw byte is what leaves a value
    // that is neither 0 nor 1.
    std::memcpy(&value, &bad, 1);
    EXPECT_FALSE(Elemt::IsValidVar(value));
}

} // namespace
} // namespace svgeom

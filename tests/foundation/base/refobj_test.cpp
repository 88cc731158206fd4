/*
 * Exercises the reference counting of RefObj and the net switch of StateBaseLib. A heap object
 * starts at a count of 0 and is destroyed by a release that leaves it at 0, whereas an object
 * marked by value is left for its scope to destroy. Counted makes those destructions visible.
 */
#include "svgeom/foundation/base/ref_obj.h"
#include "svgeom/foundation/base/state_base_lib.h"

#include <gtest/gtest.h>

namespace svgeom {
namespace {

/// Counts the destructions of its instances.
class Counted : public RefObj
{
public:
    explicit Counted(int& destroyed) : m_destroyed(destroyed) {}
    ~Counted() override { ++m_destroyed; }

private:
    // The destructor writes through this reference, so the counter must outlive the instance.
    int& m_destroyed;
};

TEST(RefObj, StartsAtZeroAndTheLastReleaseDestroys)
{
    int destroyed = 0;
    auto* object = new Counted(destroyed);
    EXPECT_EQ(object->GetRefCount(), 0u);

    void* root = nullptr;
    ASSERT_EQ(object->QueryInterface(kIidObjectPointer, &root), status::kOk);
    EXPECT_EQ(root, static_cast<CObject*>(object));
    EXPECT_EQ(object->GetRefCount(), 0u); // the object pointer adds no reference

    EXPECT_EQ(object->AddRef(), 1u);
    EXPECT_EQ(object->AddRef(), 2u);
    EXPECT_EQ(object->Release(), 1u);
    EXPECT_EQ(destroyed, 0);
    EXPECT_EQ(object->Release(), 0u);
    EXPECT_EQ(destroyed, 1);

    // A creator that lets go of an object nobody queried destroys it.
    (new Counted(destroyed))->Release();
    EXPECT_EQ(destroyed, 2);
}

TEST(RefObj, AnObjectHeldByValueIsNeverDestroyedByRelease)
{
    int destroyed = 0;
    {
        Counted member(destroyed);
        member.SetByVal(true, false);
        member.AddRef();
        EXPECT_EQ(member.Release(), 0u);
        // The count is already 0 here; a further release must leave it there and not wrap the
        // unsigned value.
        EXPECT_EQ(member.Release(), 0u);

        Counted onStack(destroyed);
        onStack.SetByVal(true, true);
        // With true as second argument the object holds a reference of its own, so AddRef and
        // Release go from 1 to 2 and back.
        EXPECT_EQ(onStack.GetRefCount(), 1u);
        onStack.AddRef();
        EXPECT_EQ(onStack.Release(), 1u);
        EXPECT_TRUE(onStack.IsByVal());
        EXPECT_EQ(destroyed, 0);
    }
    EXPECT_EQ(destroyed, 2);
}

TEST(RefObj, UnknownInterfacesAndNullOutAreRefused)
{
    RefObj object;
    object.SetByVal(true, false);
    void* out = &object;
    EXPECT_EQ(object.QueryInterface(IUnknown::kIid, &out), status::kNoInterface);
    EXPECT_EQ(out, nullptr);
    EXPECT_EQ(object.QueryInterface(kIidObjectPointer, nullptr), status::kBadArgument);
    EXPECT_TRUE(object.IsKindOf(RUNTIME_CLASS(SVObject)));
}

TEST(StateBaseLib, NetModeIsOffUntilSwitchedOn)
{
    EXPECT_FALSE(StateBaseLib::IsNet());
    StateBaseLib::SetNet(true);
    EXPECT_TRUE(StateBaseLib::IsNet());
    // The mode is static state, so leaving it on would carry over into later tests in the same
    // process.
    StateBaseLib::SetNet(false);
}

} // namespace
} // namespace svgeom

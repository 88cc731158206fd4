/*
 * Checks that StateGeomLock holds the library-wide mutex for its scope and frees it on leaving,
 * also by an exception.
 */
#include "svgeom/core/state/state_geom.h"
#include "svgeom/core/state/state_geom_lock.h"

#include <gtest/gtest.h>

#include <thread>

namespace svgeom {
namespace {

/// Whether another thread can take the library-wide mutex right now.
bool FreeForAnotherThread()
{
    bool taken = false;
    // The probe needs its own thread because the mutex lets its holder in again. It must not wait
    // for the mutex, since the holder is itself blocked in join.
    std::thread probe([&taken] {
        taken = theState.GetMutex().Lock(0);
        if (taken) {
            theState.GetMutex().Unlock();
        }
    });
    probe.join();
    return taken;
}

TEST(StateLock, ReentrantForItsHolderAndExclusiveForOthers)
{
    {
        StateGeomLock outer;
        ASSERT_TRUE(outer.IsLocked());
        {
            StateGeomLock inner; // a locked method calling another
            EXPECT_TRUE(inner.IsLocked());
        }
        EXPECT_FALSE(FreeForAnotherThread());
    }
    EXPECT_TRUE(FreeForAnotherThread());

    try {
        StateGeomLock lock;
        throw std::runtime_error("leaving by an exception");
    } catch (const std::runtime_error&) {
    }
    EXPECT_TRUE(FreeForAnotherThread());
}

} // namespace
} // namespace svgeom

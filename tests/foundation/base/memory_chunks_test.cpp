/*
 * Checks a pool that cuts aligned chunks out of larger slabs and keeps some empty slabs for reuse.
 * Acquire hands out a grant and Release takes it back, while SlabsHeld and IdleSlabs show what the
 * pool does underneath. The pool outlives a single test, so each test drops the idle slabs at its
 * start and its end.
 */
#include "foundation/base/memory_chunks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <random>
#include <set>
#include <vector>

namespace svgeom::chunks {
namespace {

TEST(MemoryChunks, ChunksAreAlignedDistinctAndTheirSlabsStayIdleOrGoBack)
{
    ReleaseIdleSlabs();
    const std::size_t slabsBefore = SlabsHeld();
    const std::size_t count = 2 * kChunksPerSlab + 5;
    std::vector<Grant> taken;
    std::set<std::uintptr_t> addresses;
    for (std::size_t i = 0; i < count; ++i) {
        const Grant grant = Acquire();
        const auto address = reinterpret_cast<std::uintptr_t>(grant.chunk);
        ASSERT_EQ(address % kChunkSize, 0U);
        // Fills the whole chunk with the low byte of its index. The bytes are checked only after
        // all chunks are taken, so an overlap would show as overwritten data.
        std::memset(grant.chunk, static_cast<int>(i), kChunkSize);
        addresses.insert(address);
        taken.push_back(grant);
    }
    EXPECT_EQ(addresses.size(), count);
    for (std::size_t i = 0; i < count; ++i) {
        const auto* bytes = static_cast<const unsigned char*>(taken[i].chunk);
        ASSERT_TRUE(std::all_of(bytes, bytes + kChunkSize, [&](unsigned char b) { return b == (i & 0xFF); }));
    }
    // A slab that had room before may have served the first few.
    const std::size_t newSlabs = SlabsHeld() - slabsBefore;
    // If a slab holds more than five chunks, the division gives 2, and the pool must have added
    // two or three slabs.
    EXPECT_GE(newSlabs, count / kChunksPerSlab);
    EXPECT_LE(newSlabs, count / kChunksPerSlab + 1);
    // Chunks go back in an order unrelated to the one they were taken in, and the fixed seed keeps
    // the sequence of random numbers the same.
    std::shuffle(taken.begin(), taken.end(), std::mt19937(11));
    // A chunk given back serves the next request before any new slab is taken.
    Release(taken.back());
    // The new grant takes the place of the spent one, so the loop below releases each grant once.
    taken.back() = Acquire();
    EXPECT_EQ(SlabsHeld() - slabsBefore, newSlabs);
    for (const Grant& grant : taken) {
        Release(grant);
    }
    // The slabs left with no chunk out stay for the next chunks, up to the most kept.
    EXPECT_EQ(SlabsHeld() - IdleSlabs(), slabsBefore);
    EXPECT_LE(IdleSlabs(), kIdleSlabsKept);
    // Either all the new slabs stay idle or the limit is reached, whichever is less.
    EXPECT_GE(IdleSlabs(), std::min(newSlabs, kIdleSlabsKept));
    ReleaseIdleSlabs();
    EXPECT_EQ(IdleSlabs(), 0U);
    EXPECT_EQ(SlabsHeld(), slabsBefore);
}

TEST(MemoryChunks, AnIdleSlabServesTheNextChunksBeforeANewOne)
{
    ReleaseIdleSlabs();
    std::vector<Grant> taken;
    for (std::uint32_t i = 0; i < kChunksPerSlab; ++i) {
        taken.push_back(Acquire());
    }
    for (const Grant& grant : taken) {
        Release(grant);
    }
    // Read after the release: the second round asks for exactly one slab's worth of chunks, which
    // a single idle slab can serve.
    const std::size_t held = SlabsHeld();
    ASSERT_GE(IdleSlabs(), 1U);
    for (Grant& grant : taken) {
        grant = Acquire();
    }
    EXPECT_EQ(SlabsHeld(), held);
    for (const Grant& grant : taken) {
        Release(grant);
    }
    ReleaseIdleSlabs();
    EXPECT_EQ(IdleSlabs(), 0U);
}

} // namespace
} // namespace svgeom::chunks

// The test executable's `operator new`: it counts the blocks alive and fails on demand.

#include "allocation_failure.h"

#include "foundation/base/small_block_pool.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {

/// No failure is pending.
constexpr long kDisarmed = -1;

std::atomic<std::size_t> liveBlocks{0};
// Counts down with each allocation: from 2, two allocations pass, the third finds 0 and fails, and
// its own decrement leaves -1, which is kDisarmed.
std::atomic<long> allocationsBeforeFailure{kDisarmed};
std::atomic<bool> failed{false};

/// True when this allocation is the one asked to fail.
bool FailsNow()
{
    long ahead = allocationsBeforeFailure.load(std::memory_order_relaxed);
    while (ahead != kDisarmed) {
        // The exchange gives each allocation its own number, so two threads cannot both take 0.
        // When it fails it reloads `ahead`, and the loop condition checks again for a countdown
        // that has ended.
        if (allocationsBeforeFailure.compare_exchange_weak(ahead, ahead - 1, std::memory_order_relaxed)) {
            return ahead == 0;
        }
    }
    return false;
}

void Release(void* block) noexcept
{
    // Deleting null is legal and must not lower the count.
    if (block) {
        liveBlocks.fetch_sub(1, std::memory_order_relaxed);
        std::free(block);
    }
}

} // namespace

void* operator new(std::size_t size)
{
    if (FailsNow()) {
        failed.store(true, std::memory_order_relaxed);
        throw std::bad_alloc();
    }
    // malloc(0) may return null, which would be mistaken for exhausted memory.
    void* block = std::malloc(size == 0 ? 1 : size);
    if (!block) {
        // A real shortage leaves `failed` alone, so Failed() answers only for the failure that was
        // asked for.
        throw std::bad_alloc();
    }
    liveBlocks.fetch_add(1, std::memory_order_relaxed);
    return block;
}

void operator delete(void* block) noexcept
{
    Release(block);
}

void operator delete(void* block, std::size_t /*size*/) noexcept
{
    Release(block);
}

namespace svgeom::test {

std::size_t LiveAllocations()
{
    return liveBlocks.load(std::memory_order_relaxed) + SmallBlockPool::BlocksInUse();
}

AllocationFailure::AllocationFailure(std::size_t failAt)
{
    failed.store(false, std::memory_order_relaxed);
    allocationsBeforeFailure.store(static_cast<long>(failAt), std::memory_order_relaxed);
}

AllocationFailure::~AllocationFailure()
{
    // A countdown that never reached 0 would otherwise hit an allocation after the scope.
    allocationsBeforeFailure.store(kDisarmed, std::memory_order_relaxed);
}

bool AllocationFailure::Failed() const
{
    return failed.load(std::memory_order_relaxed);
}

} // namespace svgeom::test

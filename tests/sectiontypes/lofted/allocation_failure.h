#pragma once
/// Allocation failures on demand, for tests of what an operation leaves behind when memory runs out:
/// the test executable's own `operator new` counts the blocks alive and can be told to fail.

#include <cstddef>

namespace svgeom::test {

/// The number of blocks from `operator new` and from the library's pool of small blocks not yet
/// given back.
std::size_t LiveAllocations();

/// While alive, the allocation `failAt` places ahead (0: the next one) throws `std::bad_alloc`;
/// one allocation fails at most, and none once the scope has ended.
class AllocationFailure
{
public:
    explicit AllocationFailure(std::size_t failAt);
    ~AllocationFailure();
    AllocationFailure(const AllocationFailure&) = delete;
    AllocationFailure& operator=(const AllocationFailure&) = delete;

    /// Whether the allocation failed.
    bool Failed() const;
};

} // namespace svgeom::test

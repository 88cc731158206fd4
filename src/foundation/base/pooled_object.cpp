/*
 * Routes class-level new and delete to the pooled blocks; both must be given the same size.
 */
#include "svgeom/foundation/base/pooled_object.h"

#include "small_block_pool.h"

namespace svgeom {

void* PooledObject::operator new(std::size_t size)
{
    return NewPooledBlock(size);
}

void PooledObject::operator delete(void* block, std::size_t size) noexcept
{
    DeletePooledBlock(block, size);
}

} // namespace svgeom

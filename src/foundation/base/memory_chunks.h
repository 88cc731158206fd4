#pragma once
// Chunks of memory aligned to their own size, so that an allocator finds the chunk of any address
// inside it by masking the address. They are cut from larger slabs of the heap. A slab whose chunks
// are all back stays, up to `kIdleSlabsKept` of them, for the next chunks: the next mesh then finds
// its memory in place instead of faulting in what the heap gave back to the system. Beyond that, and
// at `ReleaseIdleSlabs`, a slab goes back to the heap, whose memory serves every other allocation.

#include <cstddef>
#include <cstdint>

namespace svgeom::chunks {

/// The bytes of a chunk, which is also its alignment: 64 KiB.
inline constexpr std::size_t kChunkSize = std::size_t{1} << 16;
/// The chunks of one slab.
inline constexpr std::uint32_t kChunksPerSlab = 32;
/// The most slabs kept with no chunk out, about 512 MiB: the memory of the triangles and vertices
/// of a mesh of some three million triangles.
inline constexpr std::size_t kIdleSlabsKept = 240;

struct Slab;

/// A chunk and the slab that it belongs to, which `Release` needs back.
struct Grant
{
    void* chunk;
    Slab* slab;
};

/// A chunk of `kChunkSize` bytes at an address that is a multiple of `kChunkSize`, its content
/// undefined; throws `std::bad_alloc` when the heap gives no memory.
Grant Acquire();

/// Gives back a chunk that `Acquire` gave, with its slab.
void Release(const Grant& grant) noexcept;

/// The slabs taken from the heap and not yet given back, the idle ones included.
std::size_t SlabsHeld();

/// The slabs kept with no chunk out; at most `kIdleSlabsKept`.
std::size_t IdleSlabs();

/// Gives every idle slab back to the heap.
void ReleaseIdleSlabs() noexcept;

} // namespace svgeom::chunks

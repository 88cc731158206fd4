#pragma once
// Chunks of memory aligned to their own size, so that an allocator finds the chunk of any address
// inside it by masking the address. They are cut from larger slabs of the heap, and a slab goes back
// to the heap when all its chunks are back: memory is given back as the heap gives it back, and the
// heap's memory serves chunks and every other allocation alike.

#include <cstddef>
#include <cstdint>

namespace svgeom::chunks {

/// The bytes of a chunk, which is also its alignment: 64 KiB.
inline constexpr std::size_t kChunkSize = std::size_t{1} << 16;
/// The chunks of one slab.
inline constexpr std::uint32_t kChunksPerSlab = 32;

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

/// The slabs taken from the heap and not yet given back.
std::size_t SlabsHeld();

} // namespace svgeom::chunks

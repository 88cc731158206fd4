#pragma once
/// A base class whose objects, and those of every class derived from it, take their memory from the
/// library's pool of small blocks instead of one heap block each.

#include <cstddef>
#include <new>

namespace svgeom {

/// `new` and `delete` of a derived object go to the pool, by the object's size, whoever calls them:
/// an object made by the library may be deleted by a host and the other way round, and `delete`
/// through a base with a virtual destructor gives back the whole object. Arrays of such objects
/// and types aligned beyond 16 bytes take their memory from `::operator new` as before, and
/// placement `new` builds one where the caller says. The pool takes no lock;
/// see the library's rule on threads.
class PooledObject
{
public:
    /// A block of `size` bytes from the pool; throws `std::bad_alloc` when memory runs out.
    static void* operator new(std::size_t size);
    /// Gives back a block from `operator new(size)`.
    static void operator delete(void* block, std::size_t size) noexcept;
    static void* operator new(std::size_t, void* place) noexcept { return place; }
    static void operator delete(void*, void*) noexcept {}
    static void* operator new(std::size_t size, std::align_val_t alignment) { return ::operator new(size, alignment); }
    static void operator delete(void* block, std::size_t /*size*/, std::align_val_t alignment) noexcept
    {
        ::operator delete(block, alignment);
    }

protected:
    PooledObject() = default;
    PooledObject(const PooledObject&) = default;
    PooledObject& operator=(const PooledObject&) = default;
    ~PooledObject() = default;
};

} // namespace svgeom

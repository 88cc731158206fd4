#pragma once
/// `Watched<T>`: a pointer to a mesh element (vertex, triangle, topological segment) that turns
/// null when the element is destroyed. The wrappers that a host holds keep their element this way,
/// so that a triangle removed from its mesh, or a segment of a dropped topological layer, makes
/// them answer a failure instead of reading freed memory.
///
/// The destructor of each watched kind of element calls `ElementWatches::NoteDestroyed(this)`;
/// while no watch lives that call costs one atomic load. Watches are made, read and dropped on
/// the thread that uses the mesh; the registry itself is guarded for destructors on any thread.

#include <atomic>
#include <cstddef>

namespace svgeom {

/// The registry of the live watches, keyed by the watched element's address.
class ElementWatches
{
public:
    /// Clears every watch on `element` and forgets them. Called by the elements' destructors.
    static void NoteDestroyed(const void* element)
    {
        if (s_nLive.load(std::memory_order_acquire) != 0) {
            ForgetElement(element);
        }
    }

protected:
    /// Registers `*slot` (which points at `element`) to be cleared when the element goes.
    static void Add(const void* element, void** slot);
    /// Unregisters `slot` from `element`'s watches; nothing when it is not registered.
    static void Remove(const void* element, void** slot);

private:
    static void ForgetElement(const void* element);
    /// The number of registered watches.
    static std::atomic<std::size_t> s_nLive;
};

/// A watched pointer to an element of class `T` (one that notes its destruction); null once the
/// element was destroyed. Neither copied nor moved: the registry holds its address.
template <typename T>
class Watched : private ElementWatches
{
public:
    Watched() = default;
    explicit Watched(T* element) { Reset(element); }
    ~Watched() { Reset(nullptr); }
    Watched(const Watched&) = delete;
    Watched& operator=(const Watched&) = delete;

    /// Watches `element` (null: nothing) in place of what was watched before.
    void Reset(T* element)
    {
        if (m_pElement) {
            Remove(m_pElement, &m_pElement);
        }
        m_pElement = element;
        if (m_pElement) {
            Add(m_pElement, &m_pElement);
        }
    }
    /// The element; null when there is none or it was destroyed.
    T* Get() const { return static_cast<T*>(m_pElement); }
    operator T*() const { return Get(); }
    T* operator->() const { return Get(); }

private:
    void* m_pElement = nullptr;
};

} // namespace svgeom

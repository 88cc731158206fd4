#pragma once
/// The vertices of a mesh in the order in which its triangles first use them, each with its
/// position in that order.

#include "svgeom/meshelem/vertex/vertex.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace svgeom {

class FirstUseOrder
{
public:
    /// The position answered for null, which has none.
    static constexpr std::int32_t kNotInOrder = -1;

    /// Room for `expected` vertices, so that an order of a known size is never rebuilt on the way.
    explicit FirstUseOrder(std::size_t expected);

    /// The position of v, which is put at the end unless it is in the order already;
    /// `kNotInOrder` for null. Inline, as a mesh adds every corner.
    std::int32_t Add(const Vertex* v)
    {
        if (!v) {
            return kNotInOrder;
        }
        const std::size_t slot = SlotFor(v);
        if (m_slots[slot] != kEmpty) {
            return static_cast<std::int32_t>(m_slots[slot] - 1);
        }
        return Append(v, slot);
    }
    /// The vertices in order.
    const std::vector<const Vertex*>& Vertices() const { return m_vertices; }

private:
    /// A slot that holds no vertex.
    static constexpr std::uint32_t kEmpty = 0;

    /// The slot that holds v, or else the empty slot where v would go.
    std::size_t SlotFor(const Vertex* v) const
    {
        // Vertices allocated one after another land in neighbouring slots, which keeps a large
        // mesh's lookups in cache; the high bits folded in spread vertices that lie far apart.
        const auto bits = static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(v));
        std::size_t slot = static_cast<std::size_t>((bits >> 4) ^ (bits >> 24)) & m_mask;
        while (m_slots[slot] != kEmpty && m_vertices[m_slots[slot] - 1] != v) {
            slot = (slot + 1) & m_mask;
        }
        return slot;
    }
    /// Puts v, which is not in the order and would go to the empty `slot`, at the end; its position.
    std::int32_t Append(const Vertex* v, std::size_t slot);
    /// `capacity` slots, a power of two, with every vertex in its slot.
    void Rehash(std::size_t capacity);

    std::vector<const Vertex*> m_vertices;
    /// Each vertex's position plus one, by open addressing with linear probing, never more than
    /// half full; a power of two long.
    std::vector<std::uint32_t> m_slots;
    std::size_t m_mask = 0;
};

} // namespace svgeom

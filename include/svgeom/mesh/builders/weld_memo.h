#pragma once
/// `WeldMemo`: the welding builder's recent new vertices, each by the exact coordinates of the
/// corner that made it. When that corner was searched, no vertex listed before in its cell lay
/// within the tolerance, and vertices listed since come after it; so the same corner again, with no
/// more tolerance, welds to the vertex it made, the first one within the tolerance, without a
/// search. That holds while the grid keeps its cells and the cell removes nothing: the builder
/// forgets every corner when it sets up its grid, and a cell that has removed a vertex is not
/// trusted.

#include "svgeom/mesh/builders/local_box_vtx.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <limits>
#include <vector>

namespace svgeom {

class Vertex;

class WeldMemo
{
public:
    /// The fewest and the most corners remembered: about the new vertices of the last few
    /// thousand triangles, the span in which a mesh's triangles mostly come back to a corner.
    static constexpr std::size_t kMinSlots = 64;
    static constexpr std::size_t kMaxSlots = 8192;

    /// Forgets every corner and makes room for about `count`, within the bounds above.
    void Reset(unsigned long count);

    /// The vertex that the corner at p made, searched with a tolerance of at least tol, with
    /// its cell in cell; null, cell unchanged, when none is known.
    Vertex* Find(const float* p, double tol, LocalBoxVtx*& cell) const
    {
        if (m_slots.empty() || !(tol > 0.0) || tol > m_tol) {
            return nullptr;
        }
        const Slot& slot = m_slots[SlotOf(p)];
        if (!slot.vertex || std::memcmp(slot.at, p, sizeof(slot.at)) != 0 || slot.cell->HasRemoved()) {
            return nullptr;
        }
        cell = slot.cell;
        return slot.vertex;
    }

    /// Remembers that the corner at p, searched with tol in cell, found nothing there and made v.
    /// A corner with a coordinate that is not finite is never near anything and is not kept.
    void Remember(const float* p, double tol, Vertex* v, LocalBoxVtx* cell)
    {
        if (m_slots.empty() || !(tol > 0.0) || !std::isfinite(p[0]) || !std::isfinite(p[1]) || !std::isfinite(p[2])) {
            return;
        }
        Slot& slot = m_slots[SlotOf(p)];
        std::memcpy(slot.at, p, sizeof(slot.at));
        slot.vertex = v;
        slot.cell = cell;
        m_tol = std::min(m_tol, tol);
    }

private:
    struct Slot
    {
        float at[3] = {0.0F, 0.0F, 0.0F};
        Vertex* vertex = nullptr; ///< none in an empty slot
        LocalBoxVtx* cell = nullptr;
    };

    /// Odd multipliers that spread the bits of the three coordinates over a slot number.
    static constexpr std::uint64_t kMixXY = 0x9E3779B97F4A7C15ULL;
    static constexpr std::uint64_t kMixZ = 0xC2B2AE3D27D4EB4FULL;

    /// The slot of a corner: a hash of its coordinates' bits.
    std::size_t SlotOf(const float* p) const
    {
        std::uint32_t bits[3];
        std::memcpy(bits, p, sizeof(bits));
        const std::uint64_t h = ((std::uint64_t{bits[0]} | std::uint64_t{bits[1]} << 32) * kMixXY) ^ (bits[2] * kMixZ);
        return static_cast<std::size_t>(h >> m_shift);
    }

    std::vector<Slot> m_slots;
    /// 64 less the number of bits of a slot number.
    int m_shift = 64;
    /// The smallest tolerance of a remembered corner: a search with no more finds what the memo
    /// holds.
    double m_tol = std::numeric_limits<double>::infinity();
};

} // namespace svgeom

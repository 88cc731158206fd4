#pragma once
/// `FrontQueue`: the points of an advancing front waiting to be advanced, least key first. Each
/// entry holds a key (a priority, then the running number of its sorting, so that equal priorities
/// keep the order in which they were sorted; a priority that is not a number comes last) and the
/// point's front position. The least entry is read in constant time; adding, re-keying and
/// removing take logarithmic time. Each point knows the slot of its entry, which the queue keeps
/// current as entries move.

#include "svgeom/foundation/platform/plist.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace svgeom {

class MeshEdgePoint;

class FrontQueue
{
public:
    /// The slot of an entry; `kNoSlot` for a point without one.
    using Slot = std::uint32_t;
    static constexpr Slot kNoSlot = 0xFFFFFFFFU;

    /// The front position of the least entry; null when the queue is empty.
    POSITION Head() const { return m_heap.empty() ? nullptr : m_heap.front().pos; }
    std::size_t GetCount() const { return m_heap.size(); }
    /// Whether the entry in `slot` holds `pos`.
    bool Holds(Slot slot, POSITION pos) const { return slot < m_heap.size() && m_heap[slot].pos == pos; }

    /// Sorts `point`, at front position `pos`, under priority key, after every entry of an equal
    /// priority. A point that already has an entry keeps that one entry, under the new key.
    void Add(double key, POSITION pos, MeshEdgePoint* point);
    /// Takes the entry of `point` out, if it has one; the point then has none.
    void Remove(MeshEdgePoint* point);
    /// Forgets every entry without touching their points, which may be gone already.
    void Clear() { m_heap.clear(); }

private:
    struct Entry
    {
        /// The priority's place in the order of doubles, every NaN last.
        std::uint64_t rank;
        std::uint64_t order;
        MeshEdgePoint* point;
        POSITION pos;
    };

    static bool Less(const Entry& a, const Entry& b) { return a.rank != b.rank ? a.rank < b.rank : a.order < b.order; }
    /// The rank of a priority: ascending with it, equal for equal priorities (so −0 and +0 share
    /// one), every NaN above every number.
    static std::uint64_t RankOf(double priority);

    /// Stores `entry` in `slot` and tells its point.
    inline void Place(Slot slot, const Entry& entry);
    /// Moves the entry in `slot` up or down to its place.
    void Settle(Slot slot);
    void SiftUp(Slot slot);
    void SiftDown(Slot slot);
    /// Moves the lesser child into the empty `slot`, and so on down; the leaf left empty.
    Slot SinkHole(Slot slot);

    std::vector<Entry> m_heap;
    std::uint64_t m_nOrder = 0;
};

} // namespace svgeom

#pragma once
/// `FrontSortIndex`: the ordered index of an advancing front's sorted list. The list holds front
/// positions ascending by priority; the index maps each entry's key to the entry, so that the
/// place of a new entry is found in logarithmic time instead of by walking the list. Its nodes are
/// reused, so that sorting allocates nothing once the front has grown.

#include "svgeom/foundation/platform/plist.h"

#include <cmath>
#include <cstdint>
#include <map>
#include <vector>

namespace svgeom {

/// A point's place in the sorted list of its front: its priority when it was sorted, then the
/// running number of its sorting, so that equal priorities keep their order.
struct MeshEdgeSortKey
{
    double priority = 0.0;
    std::uint64_t order = 0;
};

class FrontSortIndex
{
public:
    /// The sorted-list entry before which an entry of priority key goes: the first one of a
    /// strictly greater priority, so that equal priorities keep their insertion order; null for
    /// the tail.
    POSITION FirstAbove(double key) const;
    /// Records the entry `sort` of priority key; its key, to be handed back to `Remove`.
    MeshEdgeSortKey Add(double key, POSITION sort);
    /// Forgets the entry of that key, if recorded.
    void Remove(const MeshEdgeSortKey& key);
    /// Forgets every entry.
    void Clear();

private:
    /// Ascending by priority, then by order; a priority that is not a number sorts last.
    struct KeyLess
    {
        bool operator()(const MeshEdgeSortKey& a, const MeshEdgeSortKey& b) const
        {
            const bool aNumber = !std::isnan(a.priority);
            const bool bNumber = !std::isnan(b.priority);
            if (aNumber != bNumber) {
                return aNumber;
            }
            if (aNumber && a.priority != b.priority) {
                return a.priority < b.priority;
            }
            return a.order < b.order;
        }
    };
    using Index = std::map<MeshEdgeSortKey, POSITION, KeyLess>;

    Index m_index;
    /// Nodes of removed entries, kept for the next insertions.
    std::vector<Index::node_type> m_freeNodes;
    std::uint64_t m_nOrder = 0;
};

} // namespace svgeom

/*
 * Finds vertices by position within a tolerance. `FindVertexByVal` is a linear walk that the
 * duplicate search and the point ordering run again for one vertex or point after another, so
 * their cost grows with the product of the counts.
 */
#include "svgeom/foundation/math/point_array.h"
#include "svgeom/mesh/vertex_list_base.h"

#include <vector>

namespace svgeom {

POSITION VertexListBase::FindVertexByVal(const double p[3], const Vertex* exclude, unsigned* pIndex, double tol,
                                         POSITION start) const
{
    const Vertex probe(p);
    // `index` counts from `start`, so it is a list index only when the search begins at the head.
    unsigned index = 0;
    for (POSITION pos = start ? start : GetHeadPosition(); pos; ++index) {
        const POSITION at = pos;
        const Vertex* v = GetNext(pos);
        if (!v) {
            return nullptr;
        }
        if (v != exclude && v->Dist2(&probe, kDistTolFactor * tol) < tol) {
            if (pIndex) {
                *pIndex = index;
            }
            return at;
        }
    }
    return nullptr;
}

RangePos VertexListBase::FindGeomDuplicates(double tol) const
{
    // Stops before the tail, as a null `pos` would restart the search at the head and could match
    // `v` with itself.
    for (POSITION pos = GetHeadPosition(); pos && pos != GetTailPosition();) {
        const POSITION at = pos;
        const Vertex* v = GetNext(pos);
        // An empty node (a sub-list member that named no vertex) has no position to compare.
        if (!v) {
            continue;
        }
        if (const POSITION match = FindVertexByVal(v->GetPoint().GetBuffer(), nullptr, nullptr, tol, pos)) {
            return {at, match};
        }
    }
    return {};
}

std::unique_ptr<POSITION[]> VertexListBase::SortPoints(const PointArray& pts) const
{
    const int n = pts.GetSize();
    if (n == 0 || IsEmpty()) {
        return nullptr;
    }
    // Slots follow the list, so points that match nodes 0, 4 and 2 come out as 0, 2, 4. `pts[0]`
    // is taken as the head without a comparison.
    std::vector<POSITION> byIndex(static_cast<std::size_t>(GetCount()), nullptr);
    byIndex[0] = GetHeadPosition();
    for (int i = 1; i < n; ++i) {
        unsigned index = 0;
        const POSITION match = FindVertexByVal(pts[i].GetBuffer(), nullptr, &index, kSortTolerance, nullptr);
        if (!match) {
            return nullptr;
        }
        byIndex[index] = match;
    }
    auto sorted = std::make_unique<POSITION[]>(static_cast<std::size_t>(n));
    int filled = 0;
    for (const POSITION pos : byIndex) {
        if (pos && filled < n) {
            sorted[static_cast<std::size_t>(filled++)] = pos;
        }
    }
    return sorted;
}

} // namespace svgeom

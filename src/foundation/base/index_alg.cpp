/*
 * Works on lists of indices: cuts a list into runs at its negative entries, and renumbers a run by
 * its distinct values.
 */
#include "svgeom/foundation/base/index_alg.h"

#include <unordered_map>

namespace svgeom {

std::vector<IndexAlg::Index> IndexAlg::SplitIndex(const Index& index)
{
    std::vector<Index> runs;
    if (index.empty()) {
        return runs;
    }
    runs.emplace_back();
    for (const std::int32_t entry : index) {
        // Each separator opens a new run, even if nothing follows: 4 5 -1 6 -1 gives {4 5}, {6}
        // and an empty run.
        if (entry < 0) {
            runs.emplace_back();
        } else {
            runs.back().push_back(entry);
        }
    }
    return runs;
}

// A run 7 3 7 9 gives values 7 3 9 and positions 0 1 0 2. Neither output may be `run` itself, as
// both are cleared first.
void IndexAlg::Compactify(const Index& run, Index& values, Index& positions)
{
    values.clear();
    positions.clear();
    positions.reserve(run.size());
    std::unordered_map<std::int32_t, std::int32_t> placeOf;
    for (const std::int32_t entry : run) {
        const auto [it, added] = placeOf.try_emplace(entry, static_cast<std::int32_t>(values.size()));
        if (added) {
            values.push_back(entry);
        }
        positions.push_back(it->second);
    }
}

} // namespace svgeom

#pragma once
/// Work on lists of indices in which a negative entry separates one run from the next.

#include <cstdint>
#include <vector>

namespace svgeom {

class IndexAlg
{
public:
    using Index = std::vector<std::int32_t>;

    /// The runs between the separators, in order. Two separators in a row give an empty run, and
    /// so do a leading and a trailing one; an empty list gives none.
    static std::vector<Index> SplitIndex(const Index& index);
    /// `values` gets the distinct entries of `run` in the order of their first appearance, and
    /// `positions` the run with each entry replaced by its place in `values`.
    static void Compactify(const Index& run, Index& values, Index& positions);
};

} // namespace svgeom

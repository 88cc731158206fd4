#pragma once
/// Which patch of a lofted section holds a list node: an index over the simplex and vertex lists
/// of the patch meshes, rebuilt whenever a list's head, tail or count has changed, so that walking
/// the patches through the section's mesh interfaces stays linear.

#include "svgeom/foundation/platform/plist.h"

#include <tuple>
#include <unordered_map>
#include <vector>

namespace svgeom {

class Mesh;

class PatchPositionIndex
{
public:
    static constexpr int kNoPatch = -1;

    /// The first patch whose simplex (vertex) list holds the node, `kNoPatch` when none does.
    int FindSimplex(const std::vector<Mesh*>& patches, POSITION position);
    int FindVertex(const std::vector<Mesh*>& patches, POSITION position);

private:
    using ListSignature = std::tuple<POSITION, POSITION, int>;
    using Lookup = std::unordered_map<POSITION, int>;

    void Refresh(const std::vector<Mesh*>& patches);
    static std::vector<ListSignature> Sign(const std::vector<Mesh*>& patches);

    std::vector<ListSignature> m_signature;
    Lookup m_simplexes;
    Lookup m_vertices;
};

} // namespace svgeom

/*
 * Builds the legacy counterpart of a triangle, looking its corners up in a map from vertices to
 * their legacy forms.
 */
#include "svgeom/foundation/legacy/og_mesh.h"
#include "svgeom/meshelem/simplex/simplex.h"
#include "svgeom/meshelem/vertex/vertex.h"

// The legacy form of a triangle.

namespace svgeom {

OG::Simplex* Simplex::CloneOG(CMapPtrToPtr& map) const
{
    OG::Vertex* corner[3] = {nullptr, nullptr, nullptr};
    for (int i = 0; i < 3; ++i) {
        const auto found = map.find(m_pVtx[i]);
        // A vertex absent from the map becomes a null corner, so vertices have to be mapped first.
        corner[i] = found == map.end() ? nullptr : static_cast<OG::Vertex*>(found->second);
    }
    auto* s = new OG::Simplex(corner[0], corner[1], corner[2]);
    s->SetNormalIndices(GetNormalIndex(0), GetNormalIndex(1), GetNormalIndex(2));
    return s;
}

} // namespace svgeom

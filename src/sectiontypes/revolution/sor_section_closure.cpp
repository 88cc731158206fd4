// Whether a surface of revolution that bounds a solid came out closed: a revolution whose samples
// came too close together for the mesh to stay apart fails instead of handing out a hole.

#include "svgeom/foundation/base/ranges/ranges_s1.h"
#include "svgeom/foundation/geo2d/geometry_exception.h"
#include "svgeom/mesh/mesh.h"
#include "svgeom/mesh/mesh_closure.h"
#include "svgeom/sectiontypes/revolution/sor_section.h"

namespace svgeom {

bool CSectSOR::BoundsSolid()
{
    if (m_strip.IsEmpty() || m_strip.GetSliceCount() < kMinMeshSlices) {
        return false;
    }
    RangeS1 range;
    m_strip.GetRange(range);
    if (!range.IsFull()) {
        return false;
    }
    if (m_strip.IsClosed()) {
        return true;
    }
    const C2DPoint* first = GetMLineStrip().GetEndConnector(/*first=*/true);
    const C2DPoint* last = GetMLineStrip().GetEndConnector(/*first=*/false);
    if (first && last && first->Dist(*last) < m_strip.GetAxisTolerance()) {
        // A closed profile cut open at a point: its two caps lie on each other inside the body,
        // so that the seam's edges are used four times.
        return false;
    }
    for (int end = kStartCap; end < kCapCount; ++end) {
        const C2DPoint* point = end == kStartCap ? first : last;
        const bool onAxis = point && point->Y() < m_strip.GetAxisTolerance();
        if (!onAxis && !m_bCoverEdge[end]) {
            return false;
        }
    }
    return true;
}

void CSectSOR::CheckSolidClosed()
{
    if (!BoundsSolid()) {
        return;
    }
    const bool merged = GetMeshPtr() && !GetMeshPtr()->IsEmpty();
    const Mesh* mesh = GetMesh();
    const bool open = !mesh || mesh->IsEmpty() || CountOpenEdges(*mesh) > 0;
    if (!merged) {
        // The host's first request merges again, as it would have without the test.
        DiscardMesh();
    }
    if (open) {
        throw GeometryException(kOpenSolidMessage, "CSectSOR", "CheckSolidClosed");
    }
}

} // namespace svgeom

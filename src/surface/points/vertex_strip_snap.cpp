// The point strip of the mesh vertices nearest to a chain of surface points. Surface points lie
// above the mesh elements, so this member of `VertexStrip` is defined beside them.

#include "svgeom/meshelem/segment/vertex_strip.h"
#include "svgeom/surface/points/surface_point.h"

namespace svgeom {

void VertexStrip::DefineSnapToVerticesCore(CPtrList* pts)
{
    if (!pts) {
        return;
    }
    RemoveAll();
    const Vertex* last = nullptr;
    for (POSITION p = pts->GetHeadPosition(); p;) {
        const auto* point = static_cast<const SurfacePoint*>(pts->GetNext(p));
        Vertex* v = point ? point->GetNearestVertex() : nullptr;
        if (v && v != last) {
            m_listConn.AddTail(v);
            last = v;
        }
    }
}

} // namespace svgeom

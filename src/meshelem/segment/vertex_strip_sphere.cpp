/*
 * Projects the connectors onto a sphere around centre, keeping the vertex and its distance with
 * each projected point, then sets normals from adjacent triangles at the positions that Init
 * returns. An index in the sphere strip selects the edge with the same index here, so both must
 * keep the same order.
 */
#include "svgeom/foundation/shapes/segment_strip_s2.h"
#include "svgeom/meshelem/segment/vertex_segment.h"
#include "svgeom/meshelem/segment/vertex_strip.h"
#include "svgeom/meshelem/simplex/simplex.h"

namespace svgeom {

void VertexStrip::ProjectS2(const SMat& centre, SegmentStripS2& out, S2::EGrade grade) const
{
    out.RemoveAll();
    for (POSITION p = m_listConn.GetHeadPosition(); p;) {
        Vertex* v = m_listConn.GetNext(p);
        const SMat d = v->GetPoint() - centre;
        S2* point = S2::Create(grade, d);
        point->SetDist(d.Norm());
        point->SetData(reinterpret_cast<DWORD_PTR>(v));
        out.AddConnector(point);
    }
    out.SetClosed(IsClosed() ? eTriTrue : eTriFalse);
    out.CreateElements();
    const std::unique_ptr<std::vector<POSITION>> open = out.Init(false);
    if (!open) {
        return;
    }
    for (POSITION q : *open) {
        const int i = out.GetIndex(out.GetAt(q));
        const VertexSegmentBase* e = i < 0 ? nullptr : GetElement(i);
        const VertexSegment* layer = e ? e->GetEx() : nullptr;
        const Simplex* triangle = layer ? layer->GetSimplex() : nullptr;
        SMat normal;
        // The first missing triangle or normal ends the loop, so the remaining positions get no
        // normal here.
        if (!triangle || !triangle->GetFaceNormal(normal)) {
            return;
        }
        out.GetAt(q)->SetNormal(-normal);
    }
}

} // namespace svgeom

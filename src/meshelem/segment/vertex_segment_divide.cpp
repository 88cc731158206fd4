/*
 * Splits an edge at a vertex and has the adjacent triangles split along with it. The edge object
 * keeps the first half and a second object takes the rest, while each triangle layer rewires its
 * own sides. Division is checked on both sides before anything changes. CreateVertex builds a
 * vertex on the edge with suitable normals but does not divide anything.
 */
#include "svgeom/meshelem/segment/vertex_segment.h"
#include "svgeom/meshelem/simplex/simplex.h"
#include "svgeom/meshelem/simplex/simplex_ex.h"
#include "svgeom/meshelem/simplex/triangle_ex.h"
#include "svgeom/meshelem/simplex/triangle_ex_info.h"
#include "svgeom/meshelem/vertex/vertex_adaptor.h"

namespace svgeom {

namespace {
// The rank is the number of normals a vertex carries: two on a singular edge, one for each
// triangle slot, otherwise a single shared one.
constexpr int kSingularRank = 2;
constexpr int kRegularRank = 1;
} // namespace

void VertexSegment::SetDivisionRank(Vertex* v) const
{
    v->SetRank(IsSingular() ? kSingularRank : kRegularRank, false);
}

Vertex* VertexSegment::CreateVertex(double t, VertexFormat* fmt) const
{
    // The rank has to be set before the normals, because it decides below whether normals go to
    // index 0 alone or to the slot's own index.
    Vertex* v = VertexAdaptor::Create(fmt);
    m_pBase->GetPoint(t, *v);
    SetDivisionRank(v);
    for (int i = 0; i < 2; ++i) {
        if (Simplex* s = m_pSimpl[i]) {
            const int k = s->FindSide(this, nullptr);
            if (k >= 0) {
                SMat normal;
                // The parameter follows the triangle's own side: for t = 0.25, slot 0 is asked at
                // 0.25 and slot 1 at 0.75.
                s->GetSideNormal(k, t, normal);
                // A regular vertex takes the first side normal found as its only one, also when
                // the border edge's triangle sits in slot 1.
                const bool regular = v->GetRank() == kRegularRank;
                v->SetNormal(regular ? 0 : i, normal);
                if (regular) {
                    break;
                }
            }
        }
        // The second triangle runs along the edge the other way.
        t = 1.0 - t;
    }
    return v;
}

// Returns the half from v to the old second end, or null with nothing changed if the edge cannot
// be divided. A supplied pNew is reused and must already have a base, whose ends are overwritten.
VertexSegment* VertexSegment::Divide(Vertex* v, VertexSegment* pNew, TriangleExInfo* pInfo)
{
    if (!v || !m_pBase) {
        return nullptr;
    }
    // Both triangles must be able to split before either does, or the mesh would crack.
    for (BYTE i = 0; i < 2; ++i) {
        const TriangleEx* x = GetSimp(i);
        // An occupied slot whose layer is not a TriangleEx also blocks the division; an empty slot
        // does not.
        if (m_pSimpl[i] && !(x && x->CanDivide(this))) {
            return nullptr;
        }
    }
    VertexSegment* second = pNew;
    if (second) {
        second->m_pBase->SetEnds(v, m_pBase->GetQ());
    } else {
        second = new VertexSegment(v, m_pBase->GetQ());
    }
    SetDivisionRank(v);
    if (m_pSimpl[0]) {
        GetSimp(0)->Divide(this, v, second, pInfo);
    }
    if (m_pSimpl[1]) {
        // pInfo addresses two consecutive entries, one per slot, so a caller passing it needs room
        // for both when slot 1 is occupied. Calculations from the first entry are carried over to
        // the second.
        TriangleExInfo* secondInfo = pInfo ? pInfo + 1 : nullptr;
        if (secondInfo) {
            secondInfo->CopyCalculations(*pInfo);
        }
        GetSimp(1)->Divide(this, v, second, secondInfo);
    }
    // Shortening this edge comes last: the new half needs the old second end, and the triangles
    // are divided while this edge still spans its full length.
    m_pBase->SetQ(v);
    return second;
}

VertexSegment* VertexSegment::Divide(const SMat& p, VertexSegment* pNew, TriangleExInfo* pInfo, VertexFormat* fmt)
{
    Vertex* v = VertexAdaptor::Create(fmt, p[0], p[1], p[2]);
    VertexSegment* second = Divide(v, pNew, pInfo);
    // A refused division leaves the new vertex without a place in the mesh, so it is released
    // here.
    if (!second && v) {
        v->Release();
    }
    return second;
}

void VertexSegment::Divide(VertexStrip& strip)
{
    for (BYTE i = 0; i < 2; ++i) {
        if (TriangleEx* x = GetSimp(i)) {
            x->Divide(this, strip);
        }
    }
}

TriangleEx* VertexSegment::GetSimp(int i) const
{
    // The cast yields null both for an empty slot and for a layer of another type, so callers test
    // a single condition.
    return i == 0 || i == 1 ? dynamic_cast<TriangleEx*>(SimplEx(static_cast<BYTE>(i))) : nullptr;
}

} // namespace svgeom

// The vertices and normals at a crossing, its parameters on a segment and the entering test.

#include "svgeom/foundation/math/lineal.h"
#include "svgeom/mesh/clipping/inters_info.h"
#include "svgeom/meshelem/segment/vertex_segment.h"
#include "svgeom/meshelem/simplex/simplex.h"
#include "svgeom/meshelem/simplex/simplex_ex.h"
#include "svgeom/meshelem/vertex/normal.h"
#include "svgeom/meshelem/vertex/vertex.h"

#include <vector>

namespace svgeom {

namespace {
// Supplies the vertices, normals and segment parameters at a crossing for the mesh the caller
// names. A vertex already stored, or found at the segment's end, is reused; failing that, the
// other mesh's vertex is cloned, and only then is a new one made. A rank is a number of normals:
// one for a regular edge or a plain face, two for a singular edge. GetRank and GetNormals choose
// their source in the same order, and CreateMergedProxyVtx relies on the two agreeing.
constexpr WORD kRegularRank = 1;
constexpr WORD kSingularRank = 2;

WORD RankOf(const VertexSegment* s)
{
    return s->IsSingular() ? kSingularRank : kRegularRank;
}
} // namespace

Vertex* IntersInfo::GetVtxExistent(BYTE id, int k) const
{
    if (IsSimplexMesh(id)) {
        return m_info.m_pVertex;
    }
    if (k < 0 || k >= SimplIntersInfo::kMaxHits) {
        return nullptr;
    }
    const SegmentPointEx& sp = m_segPoint[k];
    return sp.m_pVertex ? sp.m_pVertex : sp.GetEnd(m_info.m_segPt[k].m_eLocn);
}

Vertex* IntersInfo::GetVertex(BYTE id, int k, VertexFormat* f)
{
    if (Vertex* v = GetVtxExistent(id, k)) {
        return v;
    }
    const BYTE other = IsSimplexMesh(id) ? GetSegmentID() : m_btSimplexMesh;
    if (Vertex* theirs = GetVtxExistent(other, k)) {
        // The clone gives this mesh a vertex of its own at the same place instead of sharing the
        // other mesh's.
        Vertex* clone = theirs->Clone(f);
        SetVtx(id, clone);
        return clone;
    }
    return CreateVtx(id);
}

void IntersInfo::SetVtx(BYTE id, Vertex* v)
{
    if (IsSimplexMesh(id)) {
        m_info.SetVertex(v);
    } else {
        m_segPoint[0].m_pVertex = v;
    }
}

Vertex* IntersInfo::CreateVtx(BYTE id)
{
    Vertex* v = m_info.CreateVtx(kNewVertexRank);
    SetVtx(id, v);
    return v;
}

Vertex* IntersInfo::CreateMergedProxyVtx(WORD& r0)
{
    r0 = GetRank(0);
    const WORD r1 = GetRank(1);
    Vertex* v = m_info.CreateVtx(static_cast<WORD>(r0 + r1));
    // Mesh 0 comes first: r0 = 2 and r1 = 1 give it indices 0 and 1, and mesh 1 index 2.
    // GetNormals receives only a pointer, so it must not write more normals than GetRank counted.
    std::vector<Normal> normals(static_cast<std::size_t>(r0) + r1);
    GetNormals(0, normals.data());
    GetNormals(1, normals.data() + r0);
    for (std::size_t i = 0; i < normals.size(); ++i) {
        v->SetNormal(static_cast<int>(i), normals[i]);
    }
    return v;
}

WORD IntersInfo::GetRank(BYTE id) const
{
    if (const Vertex* v = GetVtxExistent(id, 0)) {
        return static_cast<WORD>(v->GetRank());
    }
    if (!IsSimplexMesh(id)) {
        return GetSegment() ? RankOf(GetSegment()) : 0;
    }
    const VertexSegment* side = GetSide(true);
    return side ? RankOf(side) : kRegularRank;
}

void IntersInfo::GetNormals(BYTE id, Normal* out) const
{
    if (const Vertex* v = GetVtxExistent(id, 0)) {
        v->GetNormals(out);
        return;
    }
    if (!IsSimplexMesh(id)) {
        if (GetSegment()) {
            GetSegment()->GetNormals(out);
        }
        return;
    }
    if (const VertexSegment* side = GetSide(true)) {
        side->GetNormals(out);
        return;
    }
    SMat n;
    if (const SimplexEx* x = GetSimplex(); x && x->GetFaceNormal(n)) {
        out[0] = Normal(n[0], n[1], n[2]);
    }
}

double IntersInfo::GetParam(const VertexSegment* s) const
{
    if (!s) {
        return 0.0;
    }
    if (IsSide(s)) {
        const SimplexEx* x = GetSimplex();
        if (!x) {
            return 0.0;
        }
        const double along = m_info.m_hit[0].m_dSideParam;
        // The side parameter follows the triangle's direction. A segment stored the other way
        // round counts from its far end, so 2 along a length of 5 becomes 3.
        return x->IsReverse(s, eInitStatusFull) ? s->GetBase()->GetLength() - along : along;
    }
    if (s != GetSegment()) {
        Segment line;
        s->ToSegment(line);
        return line.FindPtToLineProjection(m_info.m_hit[0].m_pt);
    }
    return m_info.m_segPt[0].m_dParam;
}

double IntersInfo::GetParam(const VertexSegment* s, BYTE id) const
{
    if (!s) {
        return 0.0;
    }
    // Another segment of this mesh is answered by one of its ends: its full length if the hit's
    // vertex is its Q, otherwise 0.
    if (!IsSimplexMesh(id) && s != GetSegment()) {
        const Vertex* v = m_segPoint[0].m_pVertex;
        const VertexSegmentBase* e = s->GetBase();
        if (v && e->GetQ() == v) {
            return e->GetLength();
        }
        return 0.0;
    }
    return GetParam(s);
}

ETri IntersInfo::IsEntering(bool b)
{
    const VertexSegment* s = GetSegment();
    const SimplexEx* x = GetSimplex();
    if (!IsEdgeHit(true) || !x || !s) {
        return eTriUndef;
    }
    SMat n;
    x->GetFaceNormal(n);
    // The direction asked for flips when mesh 0 owns the triangle, so b keeps one meaning
    // whichever mesh the segment is from.
    const bool d = m_btSimplexMesh == 0 ? !b : b;
    const SimplexEx* t = s->GetNextTriangle(d, n);
    if (!t) {
        return eTriFalse;
    }
    const Vertex* a = s->GetBase()->GetThirdVertex(t->GetSimplex());
    if (!a) {
        return eTriUndef;
    }
    const SMat u = a->GetPoint() - m_info.m_hit[0].m_pt;
    const VertexSegment* side = GetSide(true);
    if (!side) {
        return eTriUndef;
    }
    const Vertex* opposite = x->GetOppositeVertex(side);
    if (!opposite) {
        return eTriUndef;
    }
    const SMat v = opposite->GetPoint() - m_info.m_hit[0].m_pt;
    // Compares, as seen from the hit, the way to the next triangle's third vertex with the way
    // into the triangle that was hit. For v = (1, 0, 0), u = (2, 1, 0) gives 2 and eTriTrue, while
    // u = (-1, 3, 0) gives -1 and eTriFalse; a right angle counts as eTriTrue.
    return v.Prod(u) >= 0.0 ? eTriTrue : eTriFalse;
}

} // namespace svgeom

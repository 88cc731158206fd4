/*
 * Holds an edge's two end vertices by pointer and answers how a vertex or another edge relates to
 * them. Lookups by vertex go through `FindEnd`, which gives 0, 1 or -1 and does not match null
 * even when an end is unset. The object also owns the layer attached to it and deletes that layer,
 * with its second, when it is destroyed.
 */
#include "svgeom/meshelem/segment/vertex_segment_base.h"

#include "svgeom/meshelem/segment/vertex_segment.h"

namespace svgeom {

VertexSegmentBase::VertexSegmentBase(const VertexSegmentBase* src)
{
    if (src) {
        Copy(*src);
    }
}

VertexSegmentBase::VertexSegmentBase(ELineCreate c)
{
    // The tests rest on the enumerators' order: `eLineCreateStart` alone makes the first vertex,
    // while values from `eLineCreateBothEnds` up make it too and leave the second to the next
    // test.
    if (c == eLineCreateStart || c >= eLineCreateBothEnds) {
        m_pVtx[0] = new Vertex();
    }
    if (c >= eLineCreateEnd) {
        m_pVtx[1] = new Vertex();
    }
}

VertexSegmentBase::~VertexSegmentBase()
{
    ClearExLayer();
}

void VertexSegmentBase::ClearExLayer()
{
    if (!m_pEx) {
        return;
    }
    // The first layer drops its second before it is deleted itself; the flag is cleared because no
    // pair remains.
    m_pEx->ClearExLayer();
    delete m_pEx;
    m_pEx = nullptr;
    m_bBifurcated = false;
}

// Shares the end pointers only; the layers and the bifurcated flag of this edge stay as they are.
void VertexSegmentBase::Copy(const VertexSegmentBase& src)
{
    m_pVtx[0] = src.m_pVtx[0];
    m_pVtx[1] = src.m_pVtx[1];
}

bool VertexSegmentBase::Copy(const VertexSegmentBase&, bool)
{
    return false;
}

VertexSegmentBase* VertexSegmentBase::Replicate() const
{
    return new VertexSegmentBase(m_pVtx[0], m_pVtx[1]);
}

VertexSegmentBase::EFlag VertexSegmentBase::IntToFlag(int n)
{
    // Anything outside 0 to 2, such as -1 or 7, becomes `eFlag3`.
    return n >= 0 && n <= 2 ? static_cast<EFlag>(n) : eFlag3;
}

void VertexSegmentBase::SetEnds(Vertex* p, Vertex* q)
{
    m_pVtx[0] = p;
    m_pVtx[1] = q;
}

Vertex* VertexSegmentBase::GetEnd(Segment::ELocn l) const
{
    switch (l) {
    case Segment::locnStart:
        return m_pVtx[0];
    case Segment::locnEnd:
        return m_pVtx[1];
    default:
        return nullptr;
    }
}

void VertexSegmentBase::GetEnd(int i, SMat& out) const
{
    // `out` keeps its value when the end is unset.
    if (const Vertex* end = m_pVtx[i != 0 ? 1 : 0]) {
        end->GetPoint(out);
    }
}

int VertexSegmentBase::FindEnd(const Vertex* v) const
{
    if (!v) {
        return -1;
    }
    if (m_pVtx[0] == v) {
        return 0;
    }
    return m_pVtx[1] == v ? 1 : -1;
}

int VertexSegmentBase::FindEndEx(const Vertex* v, EInitStatus s) const
{
    const int end = FindEnd(v);
    // Twins are tried only after a direct match has failed, and not at all from `eInitStatusFull`
    // up.
    if (end >= 0 || !v || s >= eInitStatusFull) {
        return end;
    }
    for (int i = 0; i < 2; ++i) {
        if (m_pVtx[i] && m_pVtx[i]->GetTwin() == v) {
            return i;
        }
    }
    return -1;
}

int VertexSegmentBase::FindEndByVal(const double* xyz, double tol) const
{
    if (!xyz) {
        return -1;
    }
    const double limit = tol < 0 ? kDefaultEndTolerance : tol;
    for (int i = 0; i < 2; ++i) {
        // The first end within the limit wins even if the second is nearer: distances 0.3 and 0.1
        // with `tol` 0.5 give 0. A `tol` of 0 matches nothing, as the comparison is strict.
        if (m_pVtx[i] && m_pVtx[i]->Dist(xyz) < limit) {
            return i;
        }
    }
    return -1;
}

int VertexSegmentBase::FindSharedVertex(const VertexSegmentBase* other) const
{
    const int end = FindEnd(other->m_pVtx[0]);
    return end >= 0 ? end : FindEnd(other->m_pVtx[1]);
}

bool VertexSegmentBase::IsEnd(const Vertex* v, bool* pFirst) const
{
    const int end = FindEnd(v);
    if (end >= 0 && pFirst) {
        *pFirst = end == 0;
    }
    return end >= 0;
}

Segment::ELocn VertexSegmentBase::GetEndLocation(const Vertex* v) const
{
    switch (FindEnd(v)) {
    case 0:
        return Segment::locnStart;
    case 1:
        return Segment::locnEnd;
    default:
        return Segment::locnOff;
    }
}

Vertex* VertexSegmentBase::GetOtherEnd(const Vertex* v, BYTE* pFirst) const
{
    const int end = FindEnd(v);
    if (end < 0) {
        return nullptr;
    }
    // `*pFirst` tells whether `v` is the first end, not whether the returned vertex is.
    if (pFirst) {
        *pFirst = end == 0 ? 1 : 0;
    }
    return m_pVtx[1 - end];
}

Vertex* VertexSegmentBase::GetLinkingConnector(const VertexSegmentBase* other) const
{
    // Goes by the order of this edge's ends, while `FindSharedVertex` goes by the other's: for A-B
    // against B-A this gives A, and that one gives 1, the index of B.
    for (Vertex* end : m_pVtx) {
        if (other->FindEnd(end) >= 0) {
            return end;
        }
    }
    return nullptr;
}

Segment::ELocn VertexSegmentBase::GetJointLocation(const VertexSegmentBase* other) const
{
    Vertex* shared = GetLinkingConnector(other);
    // The location is the one on `other`, not on this edge.
    return shared ? other->GetEndLocation(shared) : Segment::locnNone;
}

ETri VertexSegmentBase::IsAfter(const VertexSegmentBase* other) const
{
    if (!other) {
        return eTriUndef;
    }
    // Only the order of this edge's ends counts: B-C is after both A-B and B-A, as its first end
    // lies on each.
    if (other->FindEnd(m_pVtx[0]) >= 0) {
        return eTriTrue;
    }
    return other->FindEnd(m_pVtx[1]) >= 0 ? eTriFalse : eTriUndef;
}

int VertexSegmentBase::ReplaceEnd(const Vertex* oldV, Vertex* newV)
{
    const int end = FindEnd(oldV);
    if (end >= 0) {
        m_pVtx[end] = newV;
    }
    return end;
}

void VertexSegmentBase::SwapVertexes()
{
    for (Vertex*& end : m_pVtx) {
        if (end && end->GetTwin()) {
            end = end->GetTwin();
        }
    }
}

void VertexSegmentBase::SetVertexFlags(Vertex::EFlag f, bool on)
{
    for (Vertex* end : m_pVtx) {
        if (end) {
            end->SetFlag(f, on);
        }
    }
}

void VertexSegmentBase::Reverse(bool bSides)
{
    std::swap(m_pVtx[0], m_pVtx[1]);
    if (m_pEx) {
        m_pEx->Reverse(bSides);
    }
}

bool VertexSegmentBase::IsValid() const
{
    return m_pVtx[0] && m_pVtx[1] && m_pVtx[0] != m_pVtx[1];
}

bool VertexSegmentBase::IsSame(const Vertex* a, const Vertex* b, bool* pSameDir) const
{
    if (pSameDir) {
        *pSameDir = true;
    }
    if (m_pVtx[0] == a && m_pVtx[1] == b) {
        return true;
    }
    if (pSameDir) {
        *pSameDir = false;
    }
    // `*pSameDir` is already false here, for a reversed match and for no match alike, so it has
    // meaning only with a true result.
    return m_pVtx[0] == b && m_pVtx[1] == a;
}

bool VertexSegmentBase::IsSame(const VertexSegmentBase* other, bool* pSameDir) const
{
    return IsSame(other->m_pVtx[0], other->m_pVtx[1], pSameDir);
}

} // namespace svgeom

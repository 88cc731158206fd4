/*
 * Divides a triangle at a side and keeps the links between triangles and segments in step. One
 * form of Divide puts in a single vertex and makes one new triangle; the other makes a fan round
 * the opposite corner, with a new triangle for each strip edge after the first. Both first settle
 * which side is meant and return without a change if the edge does not fit. Data of the undivided
 * triangle is read before the links or corners it depends on are overwritten. GetNext and
 * GetOppositeSide read the resulting links.
 */
#include "svgeom/meshelem/simplex/triangle_ex.h"

#include "svgeom/meshelem/segment/vertex_segment.h"
#include "svgeom/meshelem/segment/vertex_strip.h"
#include "svgeom/meshelem/simplex/simplex.h"
#include "svgeom/meshelem/simplex/triangle_ex_info.h"
#include "svgeom/meshelem/vertex/vertex.h"

namespace svgeom {

namespace {

// The places of the two triangles at a segment: the first is for the one along whose side the edge
// runs forward, the second for the one that runs against it.
constexpr BYTE kSlotWith = 0;
constexpr BYTE kSlotAgainst = 1;
/// The normal counts of a vertex made on a plain and on a singular edge.
constexpr int kRankRegular = 1;
constexpr int kRankSingular = 2;

} // namespace

/// Where the divided side lies: k is the side, forward whether the edge runs with the triangle.
struct TriangleEx::DivisionCase
{
    // Stays -1 when the edge is no side of the triangle; forward then has no meaning.
    int k = -1;
    bool forward = true;
};

TriangleEx::TriangleEx(TriangleEx* src) : TriangleEx()
{
    Copy(src);
}

TriangleEx::DivisionCase TriangleEx::FindDivisionCase(const VertexSegment* seg) const
{
    DivisionCase found;
    const VertexSegmentBase* edge = seg ? seg->GetBase() : nullptr;
    if (!edge || FindSide(seg, nullptr) < 0) {
        return found;
    }
    const Simplex* s = GetSimplex();
    int c = -1;
    for (int i = 0; i < 3; ++i) {
        if (s->GetVtx(i) == edge->GetP()) {
            c = i;
        }
    }
    if (c < 0) {
        return found;
    }
    // With P at corner 0 and Q at corner 2, the next corner 1 is not Q but the previous one is, so
    // k becomes 2 and forward false.
    if (s->GetVtx(Z(c + 1)) == edge->GetQ()) {
        found.k = c;
    } else if (s->GetVtx(Z(c - 1)) == edge->GetQ()) {
        found.k = Z(c - 1);
        found.forward = false;
    }
    return found;
}

bool TriangleEx::CanDivide(const VertexSegment* seg) const
{
    return FindDivisionCase(seg).k >= 0;
}

double TriangleEx::DivisionRatio(const VertexSegment* seg, const Vertex* v, TriangleExInfo* pInfo) const
{
    // A ratio that is not negative counts as already worked out, so calls that share one info
    // share its ratio. For a vertex 1 along an edge of length 4 it is 4 / 16 = 0.25. An edge no
    // longer than the tolerance gives 0 and avoids the division by zero.
    if (pInfo && pInfo->m_dParam >= 0.0) {
        return pInfo->m_dParam;
    }
    const SMat& p = seg->GetBase()->GetP()->GetPoint();
    const SMat along = seg->GetBase()->GetQ()->GetPoint() - p;
    const double length = along.Norm();
    // The projection of v onto the edge's line, as a ratio from its end 0.
    const double t = length > kTolerance ? (v->GetPoint() - p).Prod(along) / (length * length) : 0.0;
    if (pInfo) {
        pInfo->m_dLength = length;
        pInfo->m_dParam = t;
    }
    return t;
}

VertexSegment* TriangleEx::CreateSegment(Vertex* a, Vertex* b)
{
    return new VertexSegment(a, b);
}

// Puts v on the side that seg forms. This triangle keeps the part at the edge's end P and the new
// one, which is returned, gets the part at Q with seg2 as its piece of the side. Returns null and
// changes nothing if seg is no side or v is null.
TriangleEx* TriangleEx::Divide(VertexSegment* seg, Vertex* v, VertexSegment* seg2, TriangleExInfo* pInfo)
{
    const DivisionCase division = FindDivisionCase(seg);
    if (division.k < 0 || !v) {
        return nullptr;
    }
    const int k = division.k;
    const bool forward = division.forward;
    const int o = Z(k + 2);
    // Only a vertex without normals is given some, so a v that already has its normals keeps their
    // number.
    if (v->GetRank() == 0) {
        v->SetRank(seg->IsSingular() ? kRankSingular : kRankRegular, false);
    }
    // One normal a side of a singular edge: the reversed triangle takes the second.
    const int slot = forward || v->GetRank() <= 1 ? 0 : 1;
    if (pInfo) {
        pInfo->m_bForward = forward;
    }

    auto* created = new TriangleEx();
    created->CopyNoSideUpdate(this);
    Simplex* mine = GetSimplex();
    Simplex* theirs = created->GetSimplex();
    // The side from Q's corner to the opposite corner now belongs to the new triangle. Its segment
    // must be told so, or it would go on naming this triangle. With k = 0 and a forward edge that
    // is side 1.
    const int passed = forward ? Z(k + 1) : o;
    if (VertexSegment* passing = CSide(passed)) {
        passing->ReplaceSimplex(mine, theirs);
    }
    created->CSide(k) = seg2;

    double t = DivisionRatio(seg, v, pInfo);
    // The ratio counts from the edge's end P, but side k starts at corner k, which is Q on a
    // reversed edge. A ratio of 0.25 then becomes 0.75.
    if (!forward) {
        t = 1.0 - t;
    }
    SMat normal;
    // The side's normal has to be taken while this triangle still has both old corners, so before
    // v replaces one of them below.
    if (mine->GetSideNormal(k, t, normal)) {
        v->SetNormal(slot, normal);
    }

    const int mineCorner = forward ? Z(k + 1) : k;
    const int theirCorner = forward ? k : Z(k + 1);
    mine->Vtx(mineCorner) = v;
    theirs->Vtx(theirCorner) = v;
    mine->SetNormalIndex(mineCorner, slot);
    theirs->SetNormalIndex(theirCorner, slot);

    // The new segment runs from v to the opposite corner. For k = 0 and a forward edge it is side
    // 1 of this triangle, which runs along with it, and side 2 of the new one, which runs against
    // it; hence the order of the arguments to SetSides.
    VertexSegment* inner = CreateSegment(v, mine->GetVtx(o));
    inner->SetSides(forward ? mine : theirs, forward ? theirs : mine);
    const int sideMine = forward ? Z(k + 1) : o;
    const int sideTheirs = forward ? o : Z(k + 1);
    CSide(sideMine) = inner;
    created->CSide(sideTheirs) = inner;
    if (pInfo) {
        pInfo->m_nSideDivided = sideMine;
        pInfo->m_nSideNew = sideTheirs;
        pInfo->m_pNew = created;
        pInfo->m_pDivided = this;
        pInfo->m_pNewSegment = inner;
        pInfo->m_nCorner = Z(k + 1);
    }
    if (seg2) {
        seg2->SetSide(forward ? kSlotWith : kSlotAgainst, theirs);
    }
    Reset(eInitStatusNormals);
    return created;
}

void TriangleEx::Divide(VertexSegment* seg, VertexStrip& strip)
{
    const VertexSegmentBase* edge = seg ? seg->GetBase() : nullptr;
    Simplex* mine = GetSimplex();
    int c = -1;
    for (int i = 0; edge && i < 3; ++i) {
        if (mine->GetVtx(i) == edge->GetP()) {
            c = i;
        }
    }
    // Only a side along which the edge runs with this triangle is divided here.
    if (c < 0 || mine->GetVtx(Z(c + 1)) != edge->GetQ() || !strip.GetEnd(true) || !strip.GetEnd(false)) {
        return;
    }
    StripFan fan;
    fan.n = Z(c + 1);
    fan.apex = mine->GetVtx(Z(c - 1));
    // The side and its slot are read now, while the segment still names this triangle, since
    // DivideAlong puts another segment in its place.
    fan.last = CSide(fan.n);
    fan.lastSlot = fan.last ? fan.last->FindSimplex(mine) : -1;
    fan.rank = seg->IsSingular() ? kRankSingular : kRankRegular;
    fan.slot = fan.rank == kRankRegular ? 0 : 1;
    fan.length = GetSideLength(c);
    mine->GetNormal(c, fan.n0);
    mine->GetNormal(fan.n, fan.n1);
    DivideAlong(strip, fan);
}

// Walks the strip from its first edge to its last. Each inner segment is made with one triangle
// and gets its two sides in the next round, when the following triangle exists. A strip of one
// edge passes straight through and changes nothing.
void TriangleEx::DivideAlong(VertexStrip& strip, StripFan& fan)
{
    const POSITION first = strip.GetEnd(true);
    const POSITION last = strip.GetEnd(false);
    TriangleEx* previous = nullptr;
    VertexSegment* inner = nullptr;
    double travelled = 0.0;
    POSITION pos = first;
    for (;;) {
        const POSITION current = pos;
        VertexSegmentBase* e = strip.GetNextCyclic(pos);
        const bool isFirst = current == first;
        const bool isLast = current == last || first == last;
        // New triangles have the corners apex, P and Q. So side 0 is shared with the previous
        // triangle, side 1 is the strip edge and side 2 leads back to the apex.
        TriangleEx* t = isFirst ? this : new TriangleEx(fan.apex, e->GetP(), e->GetQ());
        if (!isFirst) {
            StartFanTriangle(t, previous, e, inner, travelled, fan, isLast);
        }
        const int j = t == this ? fan.n : 2;
        if (!isLast) {
            VertexSegment* next = CreateSegment(e->GetQ(), fan.apex);
            t->CSide(j) = next;
            if (previous) {
                inner->SetSides(previous->GetSimplex(), t->GetSimplex());
            }
            inner = next;
        } else if (previous) {
            inner->SetSides(previous->GetSimplex(), t->GetSimplex());
        }
        if (isLast) {
            return;
        }
        previous = t;
        // Added at the end of the round, so that StartFanTriangle sees the distance to the start
        // of its own edge. For edges of 2, 3 and 5 the third one starts at 5, which is a ratio of
        // 0.5 on a side of length 10.
        travelled += e->GetLength();
    }
}

void TriangleEx::StartFanTriangle(TriangleEx* t, TriangleEx* previous, VertexSegmentBase* e, VertexSegment* inner,
                                  double travelled, const StripFan& fan, bool isLast)
{
    Simplex* s = t->GetSimplex();
    t->CSide(1) = e->GetEx();
    // The last triangle takes over the old side to the apex. The segment's entry for the divided
    // triangle is redirected only if one was found.
    if (isLast && fan.last) {
        t->CSide(2) = fan.last;
        if (fan.lastSlot >= 0) {
            fan.last->SetSide(static_cast<BYTE>(fan.lastSlot), s);
        }
    }
    t->CSide(0) = inner;
    // The new vertex's normal blends those of the divided side's ends by its distance along it.
    Vertex* a = e->GetP();
    if (a->GetRank() < fan.rank) {
        a->SetRank(fan.rank, false);
    }
    const double ratio = fan.length > kTolerance ? travelled / fan.length : 0.0;
    SMat normal = (1.0 - ratio) * fan.n0 + ratio * fan.n1;
    normal.Normalize(kTolerance);
    a->SetNormal(fan.slot, normal);
    // The previous triangle has the same vertex as its Q corner: corner 2 in a fan triangle, fan.n
    // in the divided one. Both must name the same normal slot.
    previous->GetSimplex()->SetNormalIndex(previous == this ? fan.n : 2, fan.slot);
    s->SetNormalIndex(1, fan.slot);
    if (VertexSegment* layer = e->GetEx()) {
        layer->SetSide(kSlotWith, s);
    }
    if (HasStoredNormal()) {
        const SMat stored(GetStoredNormal());
        t->CopyFaceNormal(&stored);
    }
}

// Steps to the triangle across the side at v. The result is null without such a side, and
// dynamic_cast also turns an extension of another type into null.
TriangleEx* TriangleEx::GetNext(const Vertex* v, bool bPrev) const
{
    const VertexSegment* side = GetCornerSide(v, bPrev);
    const Simplex* neighbour = side ? side->GetOppositeSimplex(GetSimplex()) : nullptr;
    return dynamic_cast<TriangleEx*>(GetEx(neighbour));
}

VertexSegment* TriangleEx::GetOppositeSide(const Vertex* v) const
{
    for (int i = 0; i < 3; ++i) {
        if (v && GetSimplex()->GetVtx(i) == v) {
            // The side facing corner i joins the two other corners and so starts at the next one:
            // for corner 2 it is side 0.
            return GetSideSegment(Z(i + 1));
        }
    }
    return nullptr;
}

} // namespace svgeom

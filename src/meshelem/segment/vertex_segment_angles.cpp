/*
 * Classifies an edge by the faces on its two sides: the angle between them, the kind of fold, and
 * which side shares a plane with a given face or edge. Sides are slots 0 and 1, and the coplanar
 * searches give the lowest slot that fits, or -1. The measures of the fold need an internal edge
 * and return a marker value for others.
 */
#include "svgeom/foundation/base/angle_constants.h"
#include "svgeom/meshelem/segment/vertex_segment.h"
#include "svgeom/meshelem/simplex/simplex.h"
#include "svgeom/meshelem/simplex/simplex_ex.h"

#include <cmath>

namespace svgeom {

namespace {
constexpr double kTol = VertexSegmentBase::kTolerance;
} // namespace

double VertexSegment::GetAngleNormals() const
{
    if (!IsInternal()) {
        return VertexSegmentBase::kNoDistance;
    }
    SMat a;
    SMat b;
    GetFaceNormal(0, a);
    GetFaceNormal(1, b);
    if (a.IsZero(kTol) || b.IsZero(kTol)) {
        // A zero normal has no direction to measure, so the angle is given as 0.
        return 0.0;
    }
    return a.Angle(b, kTol);
}

double VertexSegment::GetExternAngle() const
{
    if (!IsInternal()) {
        return VertexSegmentBase::kNoDistance;
    }
    SMat a;
    SMat b;
    GetFaceNormal(0, a);
    GetFaceNormal(1, b);
    const double m = SMat::MixProd(a, b, GetEdgeVector());
    if (std::abs(m) < kTol) {
        return kRulePi;
    }
    const double angle = a.Angle(b, kTol);
    // The angle between the normals does not tell which way the faces fold; the sign of `m` does:
    // 1.0 stays 1.0 or becomes 2 pi - 1.0, about 5.28.
    return m > 0 ? angle : 2 * kRulePi - angle;
}

bool VertexSegment::IsProxyFlat() const
{
    return IsInternal() && std::abs(GetExternAngle() - kRulePi) < kTol;
}

Triangle3D::ECorn VertexSegment::IsSharpCorner() const
{
    if (!IsInternal() || !m_pBase || !m_pBase->IsValid()) {
        return Triangle3D::cornUndefined;
    }
    const bool reversed = IsReverse(0);
    const SMat origin = (reversed ? m_pBase->GetQ() : m_pBase->GetP())->GetPoint();
    SMat apex0;
    SMat apex1;
    GetOppositeCorner(0, apex0);
    GetOppositeCorner(1, apex1);
    SMat edge = GetEdgeVector();
    // `origin` is already the end chosen for side 0, so the edge vector turns round with it;
    // otherwise the sign of `turn` would flip.
    if (reversed) {
        edge = -edge;
    }
    const SMat a0 = apex0 - origin;
    const SMat a1 = apex1 - origin;
    // The turn from one apex to the other about the edge.
    const int turn = edge.GetOrientation(a0, a1);
    if (turn != 0) {
        return turn > 0 ? Triangle3D::cornPositive : Triangle3D::cornNegative;
    }
    // The two apexes and the edge are coplanar: folded or flat.
    SMat n0;
    SMat n1;
    GetFaceNormal(0, n0);
    GetFaceNormal(1, n1);
    // Normals that oppose each other mean that one face lies back over the other.
    return n0.Prod(n1) < 0 ? Triangle3D::cornFolded : Triangle3D::cornFlat;
}

int VertexSegment::FindCoplanar(const SimplexEx* x) const
{
    if (!x) {
        return -1;
    }
    for (BYTE i = 0; i < 2; ++i) {
        const SimplexEx* layer = SimplEx(i);
        if (layer && layer->IsCoplanar(const_cast<SimplexEx*>(x))) {
            return i;
        }
    }
    return -1;
}

int VertexSegment::FindCoplanar(const VertexSegment* other) const
{
    if (!other) {
        return -1;
    }
    for (BYTE i = 0; i < 2; ++i) {
        const SimplexEx* layer = SimplEx(i);
        if (layer && other->FindCoplanar(layer) >= 0) {
            return i;
        }
    }
    return -1;
}

SimplexEx* VertexSegment::FindCoplanarNeib(const SimplexEx* x) const
{
    const int i = FindCoplanar(x);
    return i < 0 ? nullptr : SimplEx(static_cast<BYTE>(i));
}

// Of the sides coplanar with `x`, picks the one toward which `x` extends from the edge. `corner`
// names the corner of `x` to measure from; one of the other two on that side is enough.
int VertexSegment::FindCoplanarEx(const SimplexEx* x, int corner) const
{
    if (!x) {
        return -1;
    }
    const Simplex* xs = x->GetSimplex();
    for (BYTE i = 0; i < 2; ++i) {
        const SimplexEx* layer = SimplEx(i);
        if (!layer || !layer->IsCoplanar(const_cast<SimplexEx*>(x))) {
            continue;
        }
        SMat d = GetEdgeVector();
        // `d` follows the way face `i` runs along the edge, so the same orientation value can be
        // tested for both sides.
        if (m_pSimpl[i]->IsReverseSide(m_pBase) == eTriTrue) {
            d = -d;
        }
        SMat n;
        layer->GetFaceNormal(n);
        SMat p;
        xs->GetCorn(corner, p);
        for (const int c : {(corner + 1) % 3, (corner + 2) % 3}) {
            SMat q;
            xs->GetCorn(c, q);
            if (SMat::GetOrient(d, q - p, n) == 1) {
                return i;
            }
        }
    }
    return -1;
}

// Matches one side of this edge with a side of `other`, then the sides opposite them: with `i` 0
// and `k` 1, this edge's side 1 is compared with the other's side 0. An opposite side missing on
// either edge counts as a match and leaves `*pSlot` at 2.
bool VertexSegment::IsCoplanarQuad(const VertexSegment* other, BYTE* pSlot) const
{
    if (pSlot) {
        *pSlot = 2;
    }
    const int i = FindSimplex();
    const int k = i < 0 ? -1 : other->FindCoplanar(SimplEx(static_cast<BYTE>(i)));
    // `k` is -1 whenever `i` is, so past this test `1 - i` and `1 - k` are 0 or 1.
    if (k < 0) {
        if (pSlot) {
            *pSlot = static_cast<BYTE>(i);
        }
        return false;
    }
    const SimplexEx* mine = SimplEx(static_cast<BYTE>(1 - i));
    const SimplexEx* theirs = other->SimplEx(static_cast<BYTE>(1 - k));
    if (!m_pSimpl[1 - i] || !other->m_pSimpl[1 - k]) {
        return true;
    }
    if (pSlot) {
        *pSlot = static_cast<BYTE>(1 - i);
    }
    return mine && theirs && mine->IsCoplanar(const_cast<SimplexEx*>(theirs));
}

// Can be true only between two internal edges, and in that case `*pSlot` is not written.
bool VertexSegment::IsCoplanarQuad2(const VertexSegment* other, BYTE* pSlot) const
{
    if (!IsInternal()) {
        if (pSlot) {
            *pSlot = static_cast<BYTE>(FindSimplex());
        }
        return false;
    }
    if (other->IsInternal()) {
        return IsCoplanarQuad(other, nullptr);
    }
    if (pSlot) {
        *pSlot = static_cast<BYTE>(FindCoplanar(other));
    }
    return false;
}

bool VertexSegment::IsCoplanarQuad2(const SimplexEx* x, BYTE* pSlot) const
{
    if (!x) {
        return false;
    }
    if (!IsInternal()) {
        if (pSlot) {
            *pSlot = static_cast<BYTE>(FindSimplex());
        }
        return false;
    }
    for (BYTE i = 0; i < 2; ++i) {
        const SimplexEx* layer = SimplEx(i);
        if (!layer || !layer->IsCoplanar(const_cast<SimplexEx*>(x))) {
            // The slot reported is the one opposite the side that failed first: 1 when side 0
            // fails.
            if (pSlot) {
                *pSlot = static_cast<BYTE>(1 - i);
            }
            return false;
        }
    }
    return true;
}

// Returns the first side whose layer refuses the point, so 0 is a refusal by side 0 and `kNoSlot`
// means that neither side objects. A side without a layer has no say.
BYTE VertexSegment::IsValidDivisionPoint(const SMat& p, double minAngle) const
{
    for (BYTE i = 0; i < 2; ++i) {
        SimplexEx* layer = SimplEx(i);
        if (layer && !layer->IsValidDivisionPoint(const_cast<VertexSegment*>(this), p, minAngle)) {
            return i;
        }
    }
    return kNoSlot;
}

} // namespace svgeom

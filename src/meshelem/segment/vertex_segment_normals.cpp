/*
 * Reads and combines the normals along an edge. Vertex normals are reached through a triangle
 * corner, which tells which of the vertex's normals that triangle uses; face normals come from the
 * triangle layers. An edge end is singular when its two triangles use different normals there, and
 * then the two sides are kept apart instead of being averaged.
 */
#include "svgeom/foundation/shapes/segment_s2.h"
#include "svgeom/meshelem/segment/vertex_segment.h"
#include "svgeom/meshelem/simplex/simplex.h"
#include "svgeom/meshelem/simplex/simplex_ex.h"

#include <algorithm>

namespace svgeom {

namespace {
constexpr double kTol = VertexSegmentBase::kTolerance;
/// `FindNearestNormal` starts below a full turn.
constexpr double kFullTurn = 6.283185307179586;

bool IsSlotOrEnd(int i)
{
    return i == 0 || i == 1;
}
} // namespace

SMat VertexSegment::GetEdgeVector() const
{
    return m_pBase->GetVector();
}

bool VertexSegment::GetFaceNormal(BYTE i, SMat& out) const
{
    const SimplexEx* x = SimplEx(i);
    return x && x->GetFaceNormal(out);
}

// Index of the edge's end within the slot's triangle, or -1 for a bad index or an empty slot. The
// lookups by slot and end depend on this check.
int VertexSegment::GetSimplCorner(int slot, int end) const
{
    if (!IsSlotOrEnd(slot) || !IsSlotOrEnd(end) || !m_pSimpl[slot] || !m_pBase) {
        return -1;
    }
    const Vertex* v = end == 0 ? m_pBase->GetP() : m_pBase->GetQ();
    return m_pSimpl[slot]->FindVertex(v, eInitStatusFull);
}

int VertexSegment::GetNormalIndex(int slot, int end) const
{
    const int corner = GetSimplCorner(slot, end);
    return corner < 0 ? -1 : m_pSimpl[slot]->GetNormalIndex(corner);
}

bool VertexSegment::GetNormal(int slot, int end, SMat& out) const
{
    const int index = GetNormalIndex(slot, end);
    const Vertex* v = index < 0 ? nullptr : (end == 0 ? m_pBase->GetP() : m_pBase->GetQ());
    // The triangle may refer to a normal beyond those the vertex currently has, so the index is
    // checked against the rank before it is read.
    if (!v || index >= v->GetRank()) {
        return false;
    }
    v->GetNormal(index, out);
    return true;
}

// Blends the normals at the two ends for one slot. A negative slot asks for both sides, blended
// half and half, and so needs normals in both. On false, out may already hold slot 0's part and
// must not be used.
bool VertexSegment::GetNormal(int slot, double t, SMat& out) const
{
    SMat a;
    SMat b;
    if (!GetNormal(std::max(slot, 0), 0, a) || !GetNormal(std::max(slot, 0), 1, b)) {
        return false;
    }
    SegmentS2::GetCombination(a, b, t, out);
    if (slot >= 0) {
        return true;
    }
    if (!GetNormal(1, 0, a) || !GetNormal(1, 1, b)) {
        return false;
    }
    SMat other;
    SegmentS2::GetCombination(a, b, t, other);
    // A copy is needed because out is an input of the next blend and also its destination.
    const SMat first = out;
    SegmentS2::GetCombination(first, other, 0.5, out);
    return true;
}

bool VertexSegment::IsSingular(int end) const
{
    return IsInternal() && GetNormalIndex(0, end) != GetNormalIndex(1, end);
}

// A border edge always counts as singular here, whereas IsSingular(end) is false for it. An
// internal edge must also bend by more than kSingularAngle.
bool VertexSegment::IsSingular2() const
{
    if (!IsInternal()) {
        return true;
    }
    return IsSingular() && std::abs(GetAngleNormals()) > kSingularAngle;
}

// The array needs room for two entries. A singular edge fills one per slot; otherwise the
// normalised sum goes to entry 0 and entry 1 is not written.
void VertexSegment::GetNormals(Normal* out) const
{
    if (!out || FindSimplex() < 0) {
        return;
    }
    SMat n;
    if (IsSingular()) {
        for (BYTE i = 0; i < 2; ++i) {
            if (GetFaceNormal(i, n)) {
                out[i].Set(n);
            }
        }
        return;
    }
    SMat sum;
    for (BYTE i = 0; i < 2; ++i) {
        if (GetFaceNormal(i, n)) {
            sum += n;
        }
    }
    sum.Normalize(kTol);
    out[0].Set(sum);
}

void VertexSegment::GetAverageNormal(SMat& out) const
{
    Normal normals[2];
    GetNormals(normals);
    // Entry 1 is filled only on a singular edge; otherwise entry 0 already combines both faces.
    if (IsSingular()) {
        normals[0] += normals[1];
    }
    out = normals[0].GetVector();
    out.Normalize(kTol);
}

// Returns the slot whose blended normal makes the smallest angle with dir, or -1 if no slot has a
// usable one. A zero direction cannot be compared and gives slot 0.
int VertexSegment::FindNearestNormal(double t, const SMat& dir) const
{
    if (dir.IsZero(kTol)) {
        return 0;
    }
    int best = -1;
    double bestAngle = kFullTurn;
    for (int slot = 0; slot < 2; ++slot) {
        SMat n;
        if (!GetNormal(slot, t, n) || n.IsZero(kTol)) {
            continue;
        }
        const double angle = n.Angle(dir, kTol);
        // The strict comparison favours slot 0: equal angles of 0.3 return 0.
        if (angle < bestAngle) {
            bestAngle = angle;
            best = slot;
        }
    }
    return best;
}

short VertexSegment::FindSimplexNormalGeom(const SMat& n) const
{
    for (BYTE i = 0; i < 2; ++i) {
        SMat face;
        if (GetFaceNormal(i, face) && face.IsCollinear(n, kTol)) {
            return i;
        }
    }
    return -1;
}

void VertexSegment::GetJet(double t, Vertex* v, bool) const
{
    if (!v) {
        return;
    }
    // Sets the rank from this edge first, because it decides whether the vertex gets one averaged
    // normal or one for each side.
    SetDivisionRank(v);
    SMat a;
    SMat b;
    GetNormal(0, t, a);
    GetNormal(1, t, b);
    if (v->GetRank() == 1) {
        a += b;
        a.Normalize(kTol);
        v->SetNormal(0, a);
        return;
    }
    v->SetNormal(0, a);
    v->SetNormal(1, b);
}

void VertexSegment::ResetNormals()
{
    for (BYTE i = 0; i < 2; ++i) {
        if (SimplexEx* x = SimplEx(i)) {
            x->Reset(eInitStatusNormals);
        }
    }
}

// Largest sticky tolerance of the triangle corners meeting at this end, and at least tol: with tol
// 0.1 and corners giving 0.05 and 0.3 the result is 0.3.
double VertexSegment::GetStickyToler(BYTE end, double tol) const
{
    double result = tol;
    for (int slot = 0; slot < 2; ++slot) {
        const int corner = GetSimplCorner(slot, end);
        if (corner >= 0) {
            result = std::max(result, m_pSimpl[slot]->GetCornerStickyToler(static_cast<BYTE>(corner), tol));
        }
    }
    return result;
}

} // namespace svgeom

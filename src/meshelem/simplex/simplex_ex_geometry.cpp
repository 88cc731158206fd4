/*
 * Answers geometric questions about a topological triangle: normals, planes, frames, distances,
 * locations and intersections. Most methods first obtain the face normal through CalcFaceNormal,
 * which computes it on demand and caches it in the layer, and then pass it to the plain triangle
 * or to a geometry helper. When no normal can be formed, each method falls back to its own failure
 * value. The cache does not notice moved vertices, so after a move the normal has to be recomputed
 * with bForce or reset.
 */
#include "svgeom/foundation/math/mframe.h"
#include "svgeom/foundation/math/triangle3d.h"
#include "svgeom/mesh/clipping/inters_info.h"
#include "svgeom/meshelem/segment/vertex_segment.h"
#include "svgeom/meshelem/simplex/simplex.h"
#include "svgeom/meshelem/simplex/simplex_ex.h"
#include "svgeom/meshelem/vertex/normal.h"
#include "svgeom/meshelem/vertex/vertex.h"

namespace svgeom {

namespace {

bool IsZeroVector(const double* v)
{
    return SMat(v).IsZero(SimplexEx::kTolerance);
}

} // namespace

// Allocates on first use, even from const methods. The new array is zeroed, which HasStoredNormal
// reads as no normal, so allocating alone does not make one valid.
double* SimplexEx::NormalStorage() const
{
    if (!m_pNormal) {
        m_pNormal = std::make_unique<double[]>(3);
    }
    return m_pNormal.get();
}

bool SimplexEx::HasStoredNormal() const
{
    return m_pNormal && !IsZeroVector(m_pNormal.get());
}

// A stored normal is reused unless bForce is set. If the triangle yields no normal, false is
// returned and the array keeps what it held, even after a forced attempt.
bool SimplexEx::CalcFaceNormal(bool bForce) const
{
    if (!bForce && HasStoredNormal()) {
        return true;
    }
    SMat n;
    if (!m_pSimplex || !m_pSimplex->GetFaceNormal(n)) {
        return false;
    }
    double* stored = NormalStorage();
    for (int k = 0; k < 3; ++k) {
        stored[k] = n[k];
    }
    return true;
}

bool SimplexEx::GetFaceNormal(SMat& out) const
{
    if (!CalcFaceNormal(false)) {
        return false;
    }
    // Success above guarantees that the array exists.
    out.Set(m_pNormal.get());
    return true;
}

// Copies what is stored and computes nothing: without an array dst stays untouched, and after a
// reset it receives zeros.
void SimplexEx::GetFaceNormalData(double* dst) const
{
    if (dst && m_pNormal) {
        for (int k = 0; k < 3; ++k) {
            dst[k] = m_pNormal[k];
        }
    }
}

// Has an effect only when the array already exists, whereas CopyFaceNormal allocates it when
// needed.
void SimplexEx::SetFaceNormal(const double* src)
{
    if (src && m_pNormal) {
        for (int k = 0; k < 3; ++k) {
            m_pNormal[k] = src[k];
        }
    }
}

void SimplexEx::CopyFaceNormal(const SMat* src)
{
    if (!src) {
        return;
    }
    double* stored = NormalStorage();
    for (int k = 0; k < 3; ++k) {
        stored[k] = (*src)[k];
    }
}

// Gives the face normal to corners whose own normal is not valid and keeps the valid ones. It
// stops at the first corner that has no normal object, so later corners are then not handled.
void SimplexEx::CalculateNormals()
{
    SMat n;
    if (!GetFaceNormal(n)) {
        return;
    }
    for (int i = 0; i < 3; ++i) {
        const Normal* normal = m_pSimplex->GetNormalRef(i);
        if (!normal) {
            return;
        }
        if (!normal->IsValid()) {
            m_pSimplex->SetNormal(i, n);
        }
    }
}

// Reads the normal from the side's segment, in the slot that belongs to this triangle. It fails if
// the side is missing or its segment does not list the triangle.
bool SimplexEx::GetNormal(BYTE i, double t, SMat& out) const
{
    if (i >= 3 || !m_pSide[i]) {
        return false;
    }
    const short slot = m_pSide[i]->FindSimplex(m_pSimplex);
    if (slot < 0) {
        return false;
    }
    // t runs along the triangle's side, but the segment may run the other way: 0.25 on a reversed
    // side is 0.75 on the segment.
    const double ratio = IsReverse(i) == eTriTrue ? 1.0 - t : t;
    return m_pSide[i]->GetNormal(slot, ratio, out);
}

void SimplexEx::GetSideVector(WORD i, SMat& out) const
{
    out = Point(i + 1) - Point(i);
}

// A missing side gives 0.0, the same as a side without length.
double SimplexEx::GetSideLength(int i) const
{
    const VertexSegment* side = GetSideSegment(i);
    return side && side->GetBase() ? side->GetBase()->GetLength() : 0.0;
}

// t is passed on as it is, without the turn for a reversed side that GetNormal makes. If the side
// is missing, out keeps its value.
void SimplexEx::GetSidePoint(WORD i, double t, SMat& out) const
{
    const VertexSegment* side = GetSideSegment(i);
    if (side && side->GetBase()) {
        side->GetBase()->GetPoint(t, out);
    }
}

bool SimplexEx::GetPlane(Plane& out) const
{
    SMat n;
    if (!GetFaceNormal(n)) {
        return false;
    }
    out = Plane(Point(0), n);
    return true;
}

bool SimplexEx::GetFrame(MFrame& out) const
{
    SMat n;
    if (!GetFaceNormal(n)) {
        return false;
    }
    // The triangle's frame keeps the normal axis it finds in the frame.
    out.SetAxis(2, n);
    const Triangle3D triangle(Point(0), Point(1), Point(2));
    return triangle.GetFrame(out, true);
}

// Builds a frame with its origin at corner c, axis 0 along the side that starts there and axis 2
// along the face normal; axis 1 is left to Init. A missing normal or a side too short to normalise
// fails before out is touched.
bool SimplexEx::GetFrame(BYTE c, MFrame& out) const
{
    SMat n;
    SMat axis = Point(c + 1) - Point(c);
    if (!GetFaceNormal(n) || !axis.Normalize(kTolerance)) {
        return false;
    }
    out.Reset();
    out.SetOrigin(Point(c));
    out.SetAxis(0, axis);
    out.SetAxis(2, n);
    return out.Init(1, true);
}

bool SimplexEx::GetEdge(WORD i, Planeal& out) const
{
    SMat direction;
    GetSideVector(i, direction);
    // Points from the side's start to the opposite corner and so tells the edge on which side the
    // triangle lies. For side 1 that is from corner 1 to corner 0, as index 3 wraps around.
    const SMat inward = Point(i + 2) - Point(i);
    out.Set(Point(i), direction, inward);
    return out.Init(false);
}

Planeal::EOrientation SimplexEx::GetOrientation(WORD i, const SimplexEx& other, WORD j) const
{
    Planeal mine;
    Planeal theirs;
    if (!GetEdge(i, mine) || !other.GetEdge(j, theirs)) {
        return static_cast<Planeal::EOrientation>(0);
    }
    return mine.GetOrientation(theirs);
}

// Without an axis the turns are measured about the face normal. If there is none, the result is
// -kNoValue, not the 0.0 that the plain triangle returns for a null axis.
double SimplexEx::GetAngleChange(const SMat* axis, int from, int to, bool bShortest) const
{
    if (axis) {
        return m_pSimplex->GetAngleChange(axis, from, to, bShortest);
    }
    SMat n;
    if (!GetFaceNormal(n)) {
        return -kNoValue;
    }
    return m_pSimplex->GetAngleChange(&n, from, to, bShortest);
}

double SimplexEx::GetAngleNormals(const SimplexEx* other) const
{
    SMat mine;
    SMat theirs;
    if (!other || !GetFaceNormal(mine) || !other->GetFaceNormal(theirs)) {
        return kNoValue;
    }
    return mine.Angle(theirs, kTolerance);
}

// Compares the directions of the normals and not the distance between the planes, so triangles in
// parallel planes pass as well.
bool SimplexEx::IsCoplanar(const SimplexEx* other) const
{
    SMat mine;
    SMat theirs;
    return other && GetFaceNormal(mine) && other->GetFaceNormal(theirs) && mine.IsCollinear(theirs, kTolerance);
}

// Projects both triangles into the frame at corner 0 of this one and compares the flat outlines.
// That the two are coplanar is for the caller to establish, since it is not checked here.
MLineStrip::ELocnStrip SimplexEx::GetCoplanarSimplexLocation(const SimplexEx* other) const
{
    MFrame frame;
    if (!other || !GetFrame(0, frame)) {
        return MLineStrip::eStripUndefined;
    }
    MLineStrip mine;
    MLineStrip theirs;
    m_pSimplex->GetProjectionStrip(frame, mine);
    other->m_pSimplex->GetProjectionStrip(frame, theirs);
    return MLineStrip::GetStripLocation(mine, theirs, true, nullptr);
}

// Without a face normal the result is 0.0, as for a point on the triangle, and pNearest and sp are
// not written. The overload for a vertex returns kNoValue when the vertex is null.
double SimplexEx::Dist(const SMat& p, SMat* pNearest, SimplPoint* sp) const
{
    if (!CalcFaceNormal(false)) {
        return 0.0;
    }
    const Triangle3D triangle(Point(0), Point(1), Point(2));
    return triangle.Dist(p, pNearest, sp, m_pNormal.get());
}

double SimplexEx::Dist(const Vertex* v, SMat* pNearest, SimplPoint* sp) const
{
    return v ? Dist(v->GetPoint(), pNearest, sp) : kNoValue;
}

bool SimplexEx::GetPointLocation(SimplPoint& sp) const
{
    return CalcFaceNormal(false) && m_pSimplex->GetPointLocation(sp, m_pNormal.get());
}

SimplPointBase::ELocn SimplexEx::GetPointLocn2(const SMat& p, double tolA, double tolB) const
{
    const Triangle3D triangle(Point(0), Point(1), Point(2));
    // A missing normal is passed on as null instead of ending the query, unlike in
    // GetPointLocation.
    const double* normal = CalcFaceNormal(false) ? m_pNormal.get() : nullptr;
    return triangle.GetPointLocation3(p, normal, tolA, tolB);
}

SimplPointBase::ELocn SimplexEx::GetPointLocn(const SMat& p, double tol) const
{
    return GetPointLocn2(p, kPlaneTolerance, tol);
}

SimplPointBase::ELocn SimplexEx::GetVtxLocn(const Vertex* v) const
{
    return v ? GetPointLocn(v->GetPoint(), kTolerance) : SimplPointBase::ELocn(7);
}

Plane::ELocn SimplexEx::GetVertexLocation(const Vertex* v) const
{
    if (!v || !CalcFaceNormal(false)) {
        return Plane::locnUndefined;
    }
    return m_pSimplex->GetVertexLocation(v, m_pNormal.get());
}

// Combines the locations of the three corners against this triangle's plane. One corner in front
// and one behind mean a crossing, while corners on the plane do not decide: on, front, on is
// reported as front.
Plane::ESegmLocn SimplexEx::GetSimplexLocation(const Simplex* s) const
{
    if (!s) {
        return Plane::segmUndefined;
    }
    Plane::ELocn kept = GetVertexLocation(s->GetVtx(0));
    for (int i = 1; i < 3; ++i) {
        const Plane::ELocn next = GetVertexLocation(s->GetVtx(i));
        const bool opposite = (kept == Plane::locnBehind && next == Plane::locnFront) ||
                              (kept == Plane::locnFront && next == Plane::locnBehind);
        if (opposite) {
            return Plane::segmCrossing;
        }
        // The first corner off the plane replaces an undecided start, so later corners are
        // compared with a real side.
        if (kept == Plane::locnOn && next != Plane::locnOn) {
            kept = next;
        }
    }
    return Plane::ToSegmLocn(kept);
}

Plane::ESegmLocn SimplexEx::GetSegmentLocation(const VertexSegmentBase* e) const
{
    Plane plane;
    if (!e || !e->GetP() || !e->GetQ() || !GetPlane(plane)) {
        return Plane::segmUndefined;
    }
    return plane.GetSegmentLocation(e->GetP()->GetPoint(), e->GetQ()->GetPoint());
}

// The result 0 stands both for no hit and for a triangle without a normal.
int SimplexEx::CalcIntersect(const VertexSegmentBase* e, SimplIntersInfoEx& info) const
{
    if (!CalcFaceNormal(false)) {
        return 0;
    }
    return m_pSimplex->CalcIntersSegmNormalIn(e, info, m_pNormal.get());
}

// Runs the plain intersection and then adds the segment's layer to each hit. A hit at the start or
// end of the segment also records the vertex there, which needs that layer.
int SimplexEx::CalcIntersect(const VertexSegmentBase* e, IntersInfo& info) const
{
    info.Reset();
    const int n = CalcIntersect(e, info.m_info);
    // The second bound keeps the loop within kMaxHits records even if the count returned is
    // larger.
    for (int k = 0; k < n && k < SimplIntersInfo::kMaxHits; ++k) {
        SegmentPointEx& hit = info.m_segPoint[k];
        hit.m_pSegment = e ? e->GetEx() : nullptr;
        const Segment::ELocn at = info.m_info.m_segPt[k].m_eLocn;
        if (hit.m_pSegment && (at == Segment::locnStart || at == Segment::locnEnd)) {
            hit.StoreVertex(at);
        }
    }
    // Negative counts are reported as 0.
    return n < 1 ? 0 : n;
}

bool SimplexEx::IsValidDivisionPoint(const VertexSegment* seg, const SMat& p, double minAngle) const
{
    // A segment that is not a side of this triangle gives a negative index and so false.
    const int s = FindSide(seg, nullptr);
    return s >= 0 && m_pSimplex->IsValidDivisionPoint(s, p, minAngle);
}

bool SimplexEx::IsValidSide(int i, bool bSkipEnds) const
{
    const VertexSegment* side = m_pSide[i];
    if (!side || !side->IsValid()) {
        return false;
    }
    const Vertex* start = m_pSimplex->GetVtx(i);
    const Vertex* end = m_pSimplex->GetVtx(Z(i + 1));
    // Rejects a collapsed side and one segment used for two neighbouring sides. As IsValid calls
    // this for i = 0, 1 and 2, each pair of sides is compared.
    if (start == end || side == m_pSide[Z(i + 1)]) {
        return false;
    }
    // bSkipEnds leaves out the comparison of the segment's ends with the two corners; the other
    // checks still apply.
    if (!bSkipEnds && !(side->GetBase() && side->GetBase()->IsSame(start, end))) {
        return false;
    }
    // The link must hold both ways: the segment has to list this triangle too.
    return side->FindSimplex(m_pSimplex) >= 0;
}

// The plain triangle is checked first, since the side checks read its corners.
bool SimplexEx::IsValid(EValidLevel level, bool bSkipEnds) const
{
    if (!m_pSimplex || !m_pSimplex->IsValid(level, false)) {
        return false;
    }
    for (int i = 0; i < 3; ++i) {
        if (!IsValidSide(i, bSkipEnds)) {
            return false;
        }
    }
    // No stored normal is fine, as it is computed on demand. A stored one must still fit the
    // corners, which exposes a cache left over from before a vertex moved.
    if (!HasStoredNormal()) {
        return true;
    }
    return m_pSimplex->IsNormal(m_pNormal.get(), kNormalTolerance);
}

} // namespace svgeom

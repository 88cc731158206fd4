/*
 * Places points, lines, planes and boxes relative to one triangle. Many queries copy the corners
 * into a Triangle3D without the stored normal, pass a normal separately where the call wants one,
 * and leave the calculation to that class. Intersection calls write into an info object supplied
 * by the caller, and a normal output is filled only on a hit. The remaining tests go through the
 * three corners in turn.
 */
#include "svgeom/meshelem/simplex/simplex.h"

#include "svgeom/foundation/math/lineal.h"
#include "svgeom/foundation/math/math_constants.h"
#include "svgeom/foundation/math/planeal_loc.h"
#include "svgeom/foundation/math/segment.h"
#include "svgeom/foundation/math/simpl_inters_info.h"
#include "svgeom/foundation/math/triangle3d.h"
#include "svgeom/foundation/shapes/box_ex.h"
#include "svgeom/mesh/clipping/simpl_inters_info_ex.h"
#include "svgeom/meshelem/segment/vertex_segment_base.h"
#include "svgeom/meshelem/vertex/vertex.h"

#include <cmath>

namespace svgeom {

namespace {

/// How near a point must be to a triangle to lie on it, for `GetPointLocation(SMat&)`.
constexpr double kPointLocationToler = 1e-8;
/// How near a boundary point must be to a corner to be that corner.
constexpr double kCornerSnapToler = 10 * kGeomTol;

} // namespace

Plane::ELocn Simplex::GetLocation(const Plane& pl) const
{
    // The first corner off the plane decides, so a triangle that straddles the plane gets that
    // corner's side.
    for (int i = 0; i < 3; ++i) {
        const Plane::ELocn locn = pl.GetPointLocation(Point(i), kGeomTol);
        if (locn != Plane::locnOn) {
            return locn;
        }
    }
    return Plane::locnOn;
}

SimplPointBase::ELocn Simplex::GetPointLocation(const SMat& p) const
{
    Triangle3D tri;
    BuildTriangle(tri, false);
    return tri.GetPointLocation(p, GetStoredNormal(), kPointLocationToler);
}

bool Simplex::GetPointLocation(SimplPoint& sp, const double* normal) const
{
    Triangle3D tri;
    BuildTriangle(tri, false);
    return tri.GetPointLocation2(sp, normal ? normal : GetStoredNormal()) != SimplPointBase::locnOutside;
}

Plane::ELocn Simplex::GetPointLocation(const SMat& p, const double* normal, double tol) const
{
    Triangle3D tri;
    BuildTriangle(tri, false);
    return tri.GetPtLocation3D(p, normal ? normal : GetStoredNormal(), tol);
}

Plane::ELocn Simplex::GetVertexLocation(const Vertex* v, const double* normal) const
{
    return v ? GetPointLocation(v->GetPoint(), normal, kGeomTol) : Plane::locnUndefined;
}

ETri Simplex::IsEntering(const SMat& dir, double tol) const
{
    SMat n;
    GetFaceNormalEx(n);
    // d is the part of dir along the normal. With normal (0, 0, 1) and dir (0, 0, -1), d is -1 and
    // the answer is eTriTrue. Below tol in size, dir runs along the face and the answer is
    // undefined.
    const double d = dir.Prod(n);
    if (std::fabs(d) < tol) {
        return eTriUndef;
    }
    return d > 0.0 ? eTriFalse : eTriTrue;
}

int Simplex::IsAround(const Lineal& line, double tol) const
{
    // Testing the corners is enough: distance to a line is convex, so no point of the triangle is
    // farther away than its farthest corner.
    for (int i = 0; i < 3; ++i) {
        if (line.Dist(Point(i)) > tol) {
            return 0;
        }
    }
    return 1;
}

bool Simplex::IsNear(const Plane& pl, double tol) const
{
    for (int i = 0; i < 3; ++i) {
        if (pl.Dist(Point(i)) > tol) {
            return false;
        }
    }
    return true;
}

bool Simplex::IsNormal(const double* v, double tol) const
{
    const SMat n(v);
    SMat side0;
    SMat side1;
    GetSideVector(0, side0);
    GetSideVector(1, side1);
    // A vector at right angles to two sides is at right angles to the third as well, which is
    // minus their sum.
    return n.IsOrtho(side0, tol) && n.IsOrtho(side1, tol);
}

bool Simplex::IsIntersection(const BoxEx& box, TWPtrList<Vertex>* pList, bool* pFlag) const
{
    // With no outputs wanted, the first corner inside ends the search.
    if (!pList && !pFlag) {
        for (int i = 0; i < 3; ++i) {
            if (box.IsInBox(Point(i), false)) {
                return true;
            }
        }
        return false;
    }
    bool bInside = false;
    Vertex* crossing[2] = {nullptr, nullptr};
    const int count = CrossingCorners(box, crossing, bInside);
    for (int k = 0; k < count; ++k) {
        if (pList) {
            InsertOrdered(*pList, crossing[k]);
        }
        // Set on a crossing and never cleared here, so the caller must initialise it.
        if (pFlag) {
            *pFlag = true;
        }
    }
    return bInside;
}

bool Simplex::IsIntersection(const BoxEx& box, std::vector<Vertex*>& crossing, bool* pFlag) const
{
    bool bInside = false;
    Vertex* found[2] = {nullptr, nullptr};
    const int count = CrossingCorners(box, found, bInside);
    crossing.insert(crossing.end(), found, found + count);
    if (count > 0 && pFlag) {
        *pFlag = true;
    }
    return bInside;
}

int Simplex::CrossingCorners(const BoxEx& box, Vertex* out[2], bool& inside) const
{
    inside = false;
    int count = 0;
    for (int i = 0; i < 3; ++i) {
        if (box.IsInBox(Point(i), false)) {
            // An outside corner is listed only after an earlier corner was found inside. That
            // limits count to two, the size of out: inside, outside, outside lists corners 1 and
            // 2.
            inside = true;
        } else if (inside) {
            out[count++] = m_pVtx[i];
        }
    }
    return count;
}

double Simplex::Dist(const SMat& p, SMat* pNearest, SimplPoint* sp) const
{
    Triangle3D tri;
    BuildTriangle(tri, false);
    return tri.Dist(p, pNearest, sp);
}

double Simplex::Dist(const Vertex* v, SMat* pNearest, SimplPoint* sp) const
{
    return v ? Dist(v->GetPoint(), pNearest, sp) : kNoValue;
}

double Simplex::GetDistEdge(const SMat& p, SMat* pNearest) const
{
    // Starts the minimum, so kNoValue has to exceed the distances that can occur.
    double best = kNoValue;
    SMat nearest;
    for (int i = 0; i < 3; ++i) {
        SMat foot;
        const double toSide = Segment(Point(i), Point(i + 1)).Dist(p, &foot);
        if (toSide < best) {
            best = toSide;
            nearest = foot;
        }
        // Corners are measured as well as sides. The comparison is strict, so at equal distance
        // the point found first is kept.
        const double toCorner = Point(i).Dist(p);
        if (toCorner < best) {
            best = toCorner;
            nearest = Point(i);
        }
    }
    if (pNearest) {
        *pNearest = nearest;
    }
    return best;
}

int Simplex::CalcIntersSegm(const Segment& s, SimplIntersInfo& info, SMat& nOut) const
{
    // The option stays switched on in the caller's info after the call.
    info.SetOption(SimplIntersInfo::optionCoplanar, true);
    Triangle3D tri;
    BuildTriangle(tri, false);
    const int hits = tri.CalcIntersectionSegment(s, info, nullptr);
    if (hits > 0) {
        GetFaceNormal(nOut);
    }
    return hits;
}

int Simplex::CalcInters(const VertexSegmentBase* e, SimplIntersInfo& info, SMat& nOut) const
{
    if (!e || !e->IsComplete()) {
        return 0;
    }
    Segment s;
    e->ToSegment(s);
    return CalcIntersSegm(s, info, nOut);
}

int Simplex::CalcIntersection(const Lineal& line, SimplIntersInfo& info, SMat* pN) const
{
    Triangle3D tri;
    BuildTriangle(tri, false);
    const int hits = tri.CalcIntersection(line, info, nullptr);
    if (hits > 0 && pN) {
        GetFaceNormal(*pN);
    }
    return hits;
}

int Simplex::GetEdgePointInDirection(const PlanealLoc& loc, SMat& p, bool& bFlag, bool* pAtCorner, bool b) const
{
    Triangle3D tri;
    BuildTriangle(tri, false);
    int side = loc.GetIntersectionTriangleEdge(tri, p, bFlag, b);
    if (pAtCorner && side >= 0) {
        *pAtCorner = false;
        // The point can match an end of the side found: side 2 tries corners 2 and 0. On a match
        // the return value becomes a corner index, so it has to be read together with pAtCorner. p
        // itself is not moved.
        for (const int corner : {side, ZCorner(side + 1)}) {
            if (Point(corner).Dist(p) < kCornerSnapToler) {
                *pAtCorner = true;
                side = corner;
                break;
            }
        }
    }
    return side;
}

int Simplex::GetEdgePointIndirection(const Lineal& line, SMat& p, bool* pAtCorner) const
{
    Triangle3D tri;
    BuildTriangle(tri, false);
    int result = tri.GetEdgePointIndirection(line, p, GetStoredNormal());
    if (pAtCorner) {
        // Searches the three corners, not just the ends of one side. A match replaces the result
        // with the corner index; without pAtCorner this step is left out.
        const int corner = FindVertexByVal(p.GetBuffer(), kGeomTol);
        *pAtCorner = corner >= 0;
        if (*pAtCorner) {
            result = corner;
        }
    }
    return result;
}

// Corners may match in any order, so a rotated or reversed triangle still counts as the same.
bool Simplex::IsSameGeometry(const Triangle3D& t, double tol) const
{
    for (int i = 0; i < 3; ++i) {
        if (FindVertexByVal(t.GetVertex(i).GetBuffer(), tol) < 0) {
            return false;
        }
    }
    return true;
}

// Compares corners at equal indices, so a rotated copy differs, unlike in the Triangle3D overload.
// other must not be null.
bool Simplex::IsSameGeometry(const Simplex* other, double tol) const
{
    for (int i = 0; i < 3; ++i) {
        if (Point(i).Dist(other->Point(i)) > tol) {
            return false;
        }
    }
    return true;
}

int Simplex::CalcIntersection(const VertexSegmentBase* e, SimplIntersInfoEx& info, SMat& nOut) const
{
    const int hits = CalcInters(e, info, nOut);
    // Recorded on a miss too. The cast is needed because this method is const and the field is not
    // a pointer to const.
    info.m_pSimplex = const_cast<Simplex*>(this);
    return hits;
}

int Simplex::CalcIntersSegmNormalIn(const Segment& s, SimplIntersInfoEx& info, const double* normal) const
{
    SMat face;
    if (!normal) {
        GetFaceNormalEx(face);
    }
    // Comes before UpdateTri3D, which takes no argument and so has to work from what info already
    // holds.
    info.m_pSimplex = const_cast<Simplex*>(this);
    info.UpdateTri3D();
    info.SetOption(SimplIntersInfo::optionCoplanar, true);
    info.SetOption(SimplIntersInfo::optionSnap, true);
    // The caller's normal wins over the face normal, which is calculated only when none was given.
    // A local copy is what gets passed on.
    double n[3];
    (normal ? SMat(normal) : face).GetDataCopy(n);
    return info.CalcIntersSegm(s, n);
}

int Simplex::CalcIntersSegmNormalIn(const VertexSegmentBase* e, SimplIntersInfoEx& info, const double* normal) const
{
    // A missing normal means no hits here, whereas the segment overload falls back to the face
    // normal.
    if (!e || !e->IsComplete() || !normal) {
        return 0;
    }
    info.SetOption(SimplIntersInfo::optionEnds, false);
    return CalcIntersSegmNormalIn(Segment(e->GetP()->GetPoint(), e->GetQ()->GetPoint()), info, normal);
}

} // namespace svgeom

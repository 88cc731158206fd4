/*
 * Measures the corner angles of a triangle and derives validity tests and tolerances from them.
 * The rest builds mostly on GetCornerAngle, which reports an angle that cannot be formed as a
 * large sentinel instead of failing. A test with only a lower bound therefore has to rule out the
 * sentinel separately, while a test with an upper bound rejects it by itself. Angles are in
 * radians, and side i runs from corner i to corner i + 1.
 */
#include "svgeom/meshelem/simplex/simplex.h"

#include "svgeom/foundation/base/ranges/ranges_s1.h"
#include "svgeom/foundation/geo2d/c2d_point.h"
#include "svgeom/foundation/math/math_constants.h"
#include "svgeom/foundation/math/mframe.h"
#include "svgeom/meshelem/segment/vertex_segment_base.h"
#include "svgeom/meshelem/vertex/vertex.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace svgeom {

namespace {

/// π as the triangle queries use it.
constexpr double kPiLiteral = 3.14159265358979;
/// The tolerance that a corner resolves along its sides.
constexpr double kCornerToler = 1e-4;
/// Above this angle a corner's tolerance is `kCornerToler` itself.
constexpr double kWideCornerAngle = kPiLiteral / 4.0 - kGeomTol;
/// The length tolerance that `GetMinValidAngle(int)` passes, meaning the default.
constexpr double kDefaultLengthToler = -1.0;
/// `IsValidGeom` with a negative tolerance uses this one.
constexpr double kDefaultGeomToler = 1e-5;

/// A corner angle, not the value of an angle that could not be formed (a side of no length).
bool IsFormedAngle(double angle)
{
    return angle != kNoValue;
}

} // namespace

// Both vectors start at corner i, so the angle between them is the interior angle and not the turn
// from one side to the next.
void Simplex::GetCorner(int i, SMat& in, SMat& out) const
{
    out = Point(i + 1) - Point(i);
    in = Point(i - 1) - Point(i);
}

double Simplex::GetCornerAngle(int i) const
{
    if (!InRange(i)) {
        return kNoAngle;
    }
    SMat in;
    SMat out;
    GetCorner(i, in, out);
    return in.Angle(out, kGeomTol);
}

double Simplex::GetVtxCornerAngle(const Vertex* v) const
{
    return GetCornerAngle(FindIdentical(v));
}

int Simplex::FindSharpCorner() const
{
    for (int i = 0; i < 3; ++i) {
        // The sentinel lies above π, so a corner with a side of no length is passed over.
        if (GetCornerAngle(i) < kPiLiteral) {
            return i;
        }
    }
    return -1;
}

BYTE Simplex::FindValidCorner() const
{
    for (BYTE i = 0; i < 3; ++i) {
        const double a = GetCornerAngle(i);
        if (IsFormedAngle(a) && a > kMinValidAngle) {
            return i;
        }
    }
    return kNoSide;
}

// Adds up the turns at the corners after from, up to and including to. From 0 to 2 that is corners
// 1 and 2; with bShortest, 2 * 2 > 3 swaps the ends and only the turn at corner 0 is counted.
// Negative indices count as 0.
double Simplex::GetAngleChange(const SMat* axis, int from, int to, bool bShortest) const
{
    if (!axis) {
        return 0.0;
    }
    int f = std::max(from, 0);
    int t = std::max(to, 0);
    if (bShortest && 2 * std::abs(t - f) > 3) {
        std::swap(f, t);
    }
    double change = 0.0;
    int c = f;
    // The body runs before the test, so equal ends go once around through all three corners
    // instead of giving 0.
    do {
        c = ZCorner(c + 1);
        const SMat incoming = Point(c) - Point(c - 1);
        const SMat outgoing = Point(c + 1) - Point(c);
        change += SMat::GetAngleOriented(incoming, outgoing, *axis);
    } while (c != ZCorner(t));
    return change;
}

void Simplex::GetSideAnglesRange(BYTE side, const MFrame& frame, RangeS1& range) const
{
    SMat v;
    GetSideVector(side, v);
    C2DPoint projected;
    frame.ProjectVector(v, projected);
    const double a = projected.GetPolarAngle();
    // The half turn that starts at the side's own direction: a side at π/2 gives π/2 to 3π/2.
    range.Set(a, a + kPiLiteral);
}

// The shorter length decides the angle, and the result never falls below kMinValidAngle.
double Simplex::GetMinValidAngle(double a, double b, double tol)
{
    return std::max(VertexSegmentBase::GetMinAngle(std::min(a, b), tol), kMinValidAngle);
}

double Simplex::GetMinValidAngle(int i) const
{
    if (!InRange(i)) {
        return kNoValue;
    }
    // The two sides that meet at corner i are side i - 1, which ends there, and side i, which
    // starts there.
    return GetMinValidAngle(GetSideLength(ZCorner(i - 1)), GetSideLength(i), kDefaultLengthToler);
}

double Simplex::GetCornerValidToler(BYTE i) const
{
    const double a = GetCornerAngle(i);
    // Near zero the tangent would make the quotient below grow without limit, so such a corner has
    // no tolerance.
    if (!IsFormedAngle(a) || a < kGeomTol) {
        return kNoValue;
    }
    // A sharp corner needs a longer distance along its sides to be resolved: at 0.1 rad, 1e-4 /
    // tan(0.1) is about 1e-3. At π/4 the tangent is 1, so the two branches meet there without a
    // visible jump.
    return a > kWideCornerAngle ? kCornerToler : kCornerToler / std::tan(a);
}

double Simplex::GetCornerStickyToler(BYTE i, double minTol) const
{
    const double a = GetCornerAngle(i);
    if (!IsFormedAngle(a) || a < kGeomTol) {
        return kNoValue;
    }
    // Here minTol is the floor, and a wide corner gets minTol itself instead of kCornerToler.
    return a > kWideCornerAngle ? minTol : std::max(kCornerToler / std::tan(a), minTol);
}

void Simplex::GetCornerTolerances(double* const out, double minTol) const
{
    for (BYTE i = 0; i < 3; ++i) {
        out[i] = GetCornerStickyToler(i, minTol);
    }
}

bool Simplex::IsValidGeom(double tol) const
{
    if (tol < 0.0) {
        tol = kDefaultGeomToler;
    }
    for (const auto& [a, b] : {std::pair{0, 1}, std::pair{0, 2}, std::pair{1, 2}}) {
        if (Point(a).Dist(Point(b)) < tol) {
            return false;
        }
    }
    // The same number now serves as the smallest angle. It is no longer negative at this point, so
    // IsValidAngles uses it directly and not its own default bound.
    return IsValidAngles(nullptr, false, tol);
}

// A negative minAngle selects the default bound, taken per corner from the side lengths if
// bLengthBased is set. The loop ends at the first bad corner, so after a false result the later
// entries of pAngles are not written.
bool Simplex::IsValidAngles(double* pAngles, bool bLengthBased, double minAngle) const
{
    for (int i = 0; i < 3; ++i) {
        const double a = GetCornerAngle(i);
        if (pAngles) {
            pAngles[i] = a;
        }
        double bound = minAngle;
        if (minAngle < 0.0) {
            bound = bLengthBased ? GetMinValidAngle(i) : kMinValidAngle;
        }
        // An angle that cannot be computed is the sentinel, far above π − bound.
        if (a < bound || a > kPiLiteral - bound) {
            return false;
        }
    }
    return true;
}

// Checks the two triangles that arise when p on the given side is joined to the opposite corner a.
// Both parts must keep at least minAngle at a and at the ends of the side.
bool Simplex::IsValidDivisionPoint(int side, const SMat& p, double minAngle) const
{
    if (!InRange(side)) {
        return false;
    }
    const SMat& b = Point(side);
    const SMat& c = Point(side + 1);
    const SMat& a = Point(side + 2);
    // At the apex on both sides of the new edge, then at the two ends of the divided side.
    const double angles[4] = {(p - a).Angle(b - a, kGeomTol), (p - a).Angle(c - a, kGeomTol),
                              (p - b).Angle(a - b, kGeomTol), (p - c).Angle(a - c, kGeomTol)};
    for (const double angle : angles) {
        // The sentinel would pass the lower bound, hence the separate comparison.
        if (angle < minAngle || angle == kNoValue) {
            return false;
        }
    }
    return true;
}

} // namespace svgeom

// A profile point evaluated along the axis: cross-sections, derivatives, knot points and extents.

#include "svgeom/axial/elements/pr_point.h"
#include "svgeom/axial/functions/axi_point3d.h"
#include "svgeom/axial/functions/axi_point_base.h"
#include "svgeom/axial/profile/bundle.h"
#include "svgeom/foundation/geo2d/c2d_point.h"
#include "svgeom/foundation/geo2d/geometry_exception.h"
#include "svgeom/foundation/math/range2d.h"
#include "svgeom/foundation/math/smat.h"
#include "svgeom/foundation/shapes/box.h"

#include <algorithm>
#include <cmath>

namespace svgeom {

namespace {

/// What a host reads when a polar point's radius turns negative.
constexpr const char* kReasonNegativeRadius =
    "A point of the section's profile has a negative radius: it passes through the section's axis";

} // namespace

// Evaluates both functions at t and builds the 2D point. In polar form a negative radius below
// kCrossRadiusTolerance throws with a reason for the host, while any other negative radius is
// taken as round-off and set to zero.
bool CPrPoint::GetCrossection(double t, Elemt& element, bool native, bool previous) const
{
    auto& pt = static_cast<C2DPoint&>(element);
    double first = m_profiles[0].GetValAt(t, previous);
    const double second = m_profiles[1].GetValAt(t, previous);
    if (!IsCartesian() && first < 0.0) {
        if (first < kCrossRadiusTolerance) {
            GeometryException failure("Invalid line", "CPrPoint", "GetCrossection(double,Elemt,bool)");
            failure.SetReason(kReasonNegativeRadius);
            throw failure;
        }
        first = 0.0;
    }
    pt.Set(first, second);
    // A native caller gets the stored pair, which for a polar point is radius and angle; otherwise
    // radius 2 at angle pi/2 comes back as (0, 2).
    if (!native && !IsCartesian()) {
        pt.ToCartesian();
    }
    // The data word holds the address as a CPrElem pointer. Whoever reads it back must cast to
    // that type first, as the address of the CPrPoint itself may differ.
    pt.SetData(reinterpret_cast<DWORD_PTR>(static_cast<const CPrElem*>(this)));
    return true;
}

// Takes the values stored at knot k instead of evaluating at a position. Unlike GetCrossection it
// neither tests the radius nor tags the point with its element.
void CPrPoint::GetKnotCrossPoint(int k, C2DPoint& pt, bool native) const
{
    pt.Set(m_profiles[0].GetValAtKnot(k), m_profiles[1].GetValAtKnot(k));
    if (!native && !IsCartesian()) {
        pt.ToCartesian();
    }
}

void CPrPoint::GetKnotCrossPoint2(int k, SMat& v, bool native) const
{
    // The third coordinate is the knot's position, which only the bundle knows; without one, v
    // keeps what the caller put in it.
    if (!m_pBundle) {
        return;
    }
    C2DPoint pt;
    GetKnotCrossPoint(k, pt, native);
    v = SMat(pt.X(), pt.Y(), m_pBundle->GetKnotValue(k));
}

void CPrPoint::GetPointAt(double t, SMat& v) const
{
    C2DPoint pt;
    GetCrossection(t, pt);
    v = SMat(pt.X(), pt.Y(), t);
}

// Writes the first two components only, so the third keeps the caller's value; GetPointAt replaces
// all three.
void CPrPoint::GetValAt(double t, SMat& v) const
{
    C2DPoint pt;
    GetCrossection(t, pt);
    v(1) = pt.X();
    v(2) = pt.Y();
}

// The last component is 1 because the axial position is differentiated by itself. In polar form,
// radius 2 at angle 0 with derivatives 1 and 3 gives (1, 6, 1): the radius grows along x while the
// turning moves the point along y at 2 * 3.
void CPrPoint::GetDerivativeAt(double t, SMat& d) const
{
    const double a = m_profiles[0].GetValAt(t, false);
    const double b = m_profiles[1].GetValAt(t, false);
    const double da = m_profiles[0].GetDerivativeAt(t);
    const double db = m_profiles[1].GetDerivativeAt(t);
    if (IsCartesian()) {
        d = SMat(da, db, 1.0);
        return;
    }
    // The polar point (r cos phi, r sin phi) differentiated along the axis.
    d = SMat(da * std::cos(b) - a * db * std::sin(b), da * std::sin(b) + a * db * std::cos(b), 1.0);
}

void CPrPoint::GetCrossPoint(int k, AxiPoint3D* p) const
{
    p->SetFirst(m_profiles[0].GetPoint(k));
    p->SetSecond(m_profiles[1].GetPoint(k));
}

// Cartesian functions are the coordinates themselves, so their ranges are the extents. The ranges
// of a radius and an angle do not bound x and y, so the polar case joins the ranges of temporary
// swept lines with the converted knot points.
void CPrPoint::GetRange(Range2D& range) const
{
    if (IsCartesian()) {
        m_profiles[0].GetRange(range.GetRange(0));
        m_profiles[1].GetRange(range.GetRange(1));
        return;
    }
    range.SetEmpty();
    for (int i = 0; i < GetSweptCount(); ++i) {
        CLnPoint line;
        GetLinePtAttrib(i, &line);
        Range2D lineRange;
        line.GetRange(lineRange);
        range.Include(lineRange);
    }
    // With a single knot there are no swept lines, and these points alone give the extents.
    for (int k = 0; k < m_profiles[0].GetPointCount(); ++k) {
        C2DPoint pt;
        GetKnotCrossPoint(k, pt, false);
        range.Include(pt.X(), pt.Y());
    }
}

// Initialises the point on first use, which is why the method is not const. Without a bundle the
// box's third range is left untouched.
void CPrPoint::GetDimensions(Box& box)
{
    if (!IsInit()) {
        Init(false);
    }
    Range2D range;
    GetRange(range);
    box.SetRange(0, range.GetRange(0));
    box.SetRange(1, range.GetRange(1));
    if (m_pBundle) {
        box.SetRange(2, m_pBundle->GetMin(), m_pBundle->GetMax());
    }
}

// The second function of a polar point is an angle, not a length, so only the radius takes part
// there.
double CPrPoint::GetMaxVal() const
{
    const double radius = m_profiles[0].GetMaxVal();
    return IsCartesian() ? std::max(radius, m_profiles[1].GetMaxVal()) : radius;
}

// An estimate, as the points are compared at equal knot indices and nowhere between; the other
// point must have those knots too. Squared distances 4 and 9 give 2 for the smallest and 3 for the
// largest. With no knots the largest comes out as 0 and the smallest as the root of
// kMaxSquaredDistance.
double CPrPoint::CalcMinCrossDistEstim(const CPrPoint& other, bool smallest) const
{
    double chosen = smallest ? kMaxSquaredDistance : -kMaxSquaredDistance;
    const int knots = m_pBundle ? m_pBundle->GetValidCount() : 0;
    for (int k = 0; k < knots; ++k) {
        C2DPoint mine;
        C2DPoint theirs;
        GetKnotCrossPoint(k, mine, false);
        other.GetKnotCrossPoint(k, theirs, false);
        const C2DPoint d = theirs - mine;
        const double squared = d.Prod(d);
        chosen = smallest ? std::min(chosen, squared) : std::max(chosen, squared);
    }
    return std::sqrt(std::max(chosen, 0.0));
}

// Compares with the stored values without conversion, so p has to be in native coordinates: radius
// and angle for a polar point.
int CPrPoint::IsEqual(const C2DPoint& p, int k) const
{
    const bool equal = std::fabs(p.X() - m_profiles[0].GetValAtKnot(k)) < kValueTolerance &&
                       std::fabs(p.Y() - m_profiles[1].GetValAtKnot(k)) < kValueTolerance;
    return equal ? 1 : 0;
}

// Index 0 or 1 asks that function, and a higher one is answered as a line. A negative index asks
// for both together: the second type wins only if the first ranks below an arc and the second
// ranks above the first.
ELineElemType CPrPoint::GetAxialElemType(int i) const
{
    if (i == 0 || i == 1) {
        return m_profiles[i].GetElemType();
    }
    if (i > 1) {
        return eLineElemLine;
    }
    const ELineElemType first = m_profiles[0].GetElemType();
    const ELineElemType second = m_profiles[1].GetElemType();
    return first < eLineElemArc && second > first ? second : first;
}

} // namespace svgeom

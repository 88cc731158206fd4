/*
 * Supplies what the kinds of line have in common, with a parameter that runs as arc length from 0
 * to GetLength(). Sampling rests on the length and closedness of the concrete kind, the polyline
 * on the sampling and the box on the polyline, so overriding one step changes the later ones. The
 * inner XCurve object offers the same line through ICurve, where a point is asked for by its
 * fraction of the length.
 */
#include "svgeom/foundation/shapes/line.h"

#include "svgeom/foundation/base/ranges/ranges_r1.h"
#include "svgeom/foundation/math/lineal.h"
#include "svgeom/foundation/shapes/box.h"
#include "svgeom/foundation/shapes/line_sub_curve.h"

#include <algorithm>
#include <cmath>

namespace svgeom {

namespace {

/// Pieces of the polyline that stands for an analytic line in box and prism computations.
constexpr int kPolylinePieces = 256;
/// How far outside [0, 1] a relative arc length is still taken as an end.
constexpr double kRelativeTolerance = 1e-10;

} // namespace

SVGEOM_IMPLEMENT_DYNAMIC(Line, RefObj)

Line::Line()
{
    // A line takes a reference on itself when it is built, so whoever creates one has to give it
    // up with Release, as LineSubCurve does for its whole.
    AddRef();
}

Line::Line(const Line& other) : RefObj(other)
{
    AddRef();
}

Line::~Line() = default;

HRESULT Line::QueryInterface(REFIID iid, void** out)
{
    if (!out) {
        return status::kBadArgument;
    }
    // IUnknown is answered with the same pointer as ICurve, which gives callers one stable
    // identity to compare.
    if (iid == ICurve::kIid || iid == IUnknown::kIid) {
        *out = static_cast<ICurve*>(&m_xCurve);
        AddRef();
        return status::kOk;
    }
    return RefObj::QueryInterface(iid, out);
}

bool Line::GetParameterRange(RangeR1& range) const
{
    if (GetGeomType() == eGeomUnbounded) {
        return false;
    }
    range.Set(0.0, GetLength());
    return true;
}

int Line::GetSamplingArray(double step, std::vector<double>& parameters) const
{
    parameters.clear();
    RangeR1 range;
    // Written as a negation so that a NaN step is refused along with zero and negative ones.
    if (!(step > 0.0) || !GetParameterRange(range) || IsEmpty()) {
        return 0;
    }
    const double length = range.GetLength();
    // The small deduction keeps rounding noise in the quotient from adding a piece: length 10 with
    // step 2.5 gives 4 pieces, hence 5 parameters on an open line and 4 on a closed one, whose end
    // is its start.
    const int pieces = std::max(1, static_cast<int>(std::ceil(length / step - 1e-9)));
    const int count = IsClosed() ? pieces : pieces + 1;
    parameters.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        parameters.push_back(range.GetPoint(i, pieces));
    }
    return count;
}

void Line::GetPolyline(std::vector<SMat>& points) const
{
    points.clear();
    std::vector<double> parameters;
    if (GetSamplingArray(GetLength() / kPolylinePieces, parameters) == 0) {
        return;
    }
    // Sampling leaves out the end of a closed line, so the first parameter is repeated to close
    // the polyline.
    if (IsClosed()) {
        parameters.push_back(parameters.front());
    }
    points.resize(parameters.size());
    for (std::size_t i = 0; i < parameters.size(); ++i) {
        GetPoint(parameters[i], points[i]);
    }
}

bool Line::GetDims(Box& box) const
{
    std::vector<SMat> points;
    GetPolyline(points);
    if (points.empty()) {
        return false;
    }
    box.SetEmpty();
    for (const SMat& point : points) {
        box.Include(point);
    }
    return true;
}

Line* Line::CreateSubCurve(const RangeR1& range) const
{
    RangeR1 whole;
    if (!GetParameterRange(whole)) {
        return nullptr;
    }
    RangeR1 piece = range;
    // A range of 8 to 15 on a line of length 10 is cut to 8 to 10; what is too short after the cut
    // yields null.
    if (!piece.Intersect(whole) || !(piece.GetLength() > kMinLength)) {
        return nullptr;
    }
    return new LineSubCurve(*this, piece);
}

void Line::SetData(void* data, int code)
{
    m_pData = data;
    // The code has a meaning only together with data, so null data resets it to 0.
    m_nDataCode = data ? code : 0;
}

// ---- ICurve ---------------------------------------------------------------------------------------

HRESULT Line::XCurve::GetPoint(double t, double* x, double* y, double* z)
{
    if (!x || !y || !z || t < -kRelativeTolerance || t > 1.0 + kRelativeTolerance) {
        return status::kBadArgument;
    }
    const Line& line = *m_pOwner;
    if (line.IsEmpty() || line.GetGeomType() == eGeomUnbounded) {
        return status::kLockNotTaken;
    }
    SMat point;
    // The clamp absorbs the tolerated overshoot, and the product turns the fraction into arc
    // length: 0.25 on a line of length 8 asks for the point at 2.
    line.GetPoint(std::clamp(t, 0.0, 1.0) * line.GetLength(), point);
    *x = point[0];
    *y = point[1];
    *z = point[2];
    return status::kOk;
}

HRESULT Line::XCurve::IsClosed(VARIANT_BOOL* closed)
{
    if (!closed) {
        return status::kBadArgument;
    }
    *closed = m_pOwner->IsClosed() ? kVariantTrue : kVariantFalse;
    return status::kOk;
}

HRESULT Line::XCurve::Reserved()
{
    return status::kNotImplemented;
}

HRESULT Line::XCurve::GetLength(double* length)
{
    if (!length) {
        return status::kBadArgument;
    }
    *length = m_pOwner->GetLength();
    return status::kOk;
}

} // namespace svgeom

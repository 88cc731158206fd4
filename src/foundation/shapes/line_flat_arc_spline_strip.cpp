/*
 * Represents a flat curve in z = 0 as a chain of arcs between knots, where a knot holds the
 * position and the curvature of the arc that leaves it. No lengths or arcs are cached: MakePiece
 * builds an arc from two knots whenever one is needed. FindPiece walks the chain to turn an arc
 * length into a piece and a fraction of it, and the point and tangent queries then ask that arc.
 */
#include "svgeom/foundation/shapes/line_flat_arc_spline_strip.h"

#include "svgeom/foundation/base/pcex_base.h"
#include "svgeom/foundation/geo2d/arcs/cm_arc.h"
#include "svgeom/foundation/math/lineal.h"

#include <algorithm>

namespace svgeom {

SVGEOM_IMPLEMENT_DYNAMIC(LineFlatArcSplineStrip, Line)

namespace {

constexpr const char* kXmlClosed = "Closed";
/// The knots as x, y and curvature, one after the other.
constexpr const char* kXmlKnots = "Knots";
// Fixes the layout of the stored array; writing and reading in PersistXMLBody must both follow it.
constexpr std::size_t kKnotValues = 3;

} // namespace

void LineFlatArcSplineStrip::AddKnot(double x, double y, double curvature)
{
    // The curvature belongs to the arc towards the next knot, so that of the last knot has an
    // effect only on a closed strip.
    m_knots.push_back({x, y, curvature});
    SetModified(true);
}

void LineFlatArcSplineStrip::SetClosed(bool closed)
{
    m_bClosed = closed;
    SetModified(true);
}

bool LineFlatArcSplineStrip::Copy(const Line& src)
{
    const auto* other = dynamic_cast<const LineFlatArcSplineStrip*>(&src);
    if (!other) {
        return false;
    }
    m_knots = other->m_knots;
    m_bClosed = other->m_bClosed;
    SetModified(true);
    return true;
}

int LineFlatArcSplineStrip::GetPieceCount() const
{
    const int knots = GetKnotCount();
    if (knots < 2) {
        return 0;
    }
    // Four knots give three arcs, or four when closed, the extra one leading from the last knot
    // back to the first.
    return m_bClosed ? knots : knots - 1;
}

std::unique_ptr<CMArc> LineFlatArcSplineStrip::MakePiece(int k) const
{
    const Knot& p = GetKnot(k);
    // The remainder brings the successor of the last knot round to knot 0 for the closing arc.
    const Knot& q = GetKnot((k + 1) % GetKnotCount());
    return std::make_unique<CMArc>(C2DPoint(p.x, p.y), C2DPoint(q.x, q.y), p.curvature);
}

double LineFlatArcSplineStrip::GetLength() const
{
    double length = 0.0;
    for (int k = 0; k < GetPieceCount(); ++k) {
        length += MakePiece(k)->GetLength();
    }
    return length;
}

// Returns -1 for a strip without pieces. With arcs of length 2 and 3, t = 4 gives piece 1 and
// fraction 2/3.
int LineFlatArcSplineStrip::FindPiece(double t, double& fraction) const
{
    const int pieces = GetPieceCount();
    fraction = 0.0;
    double start = 0.0;
    for (int k = 0; k < pieces; ++k) {
        const double length = MakePiece(k)->GetLength();
        // A t on a joint belongs to the arc that ends there. The last piece also takes any t past
        // the end, so rounding in the summed lengths cannot leave t without a piece.
        if (t <= start + length || k == pieces - 1) {
            // The clamp pins t before the start or after the end to the nearest end; an arc of
            // zero length uses fraction 0 to avoid dividing by zero.
            fraction = length > 0.0 ? std::clamp((t - start) / length, 0.0, 1.0) : 0.0;
            return k;
        }
        start += length;
    }
    return -1;
}

void LineFlatArcSplineStrip::GetPoint(double t, SMat& point) const
{
    double fraction = 0.0;
    const int k = FindPiece(t, fraction);
    if (k < 0) {
        point = SMat();
        return;
    }
    C2DPoint at;
    MakePiece(k)->GetPoint(fraction, at);
    point.Set(at.X(), at.Y(), 0.0);
}

void LineFlatArcSplineStrip::GetTangent(double t, Lineal& tangent) const
{
    double fraction = 0.0;
    const int k = FindPiece(t, fraction);
    if (k < 0) {
        tangent.Set(SMat(), SMat());
        return;
    }
    const std::unique_ptr<CMArc> piece = MakePiece(k);
    C2DPoint at;
    C2DPoint direction;
    piece->GetPoint(fraction, at);
    piece->GetTangentAt(fraction, direction);
    tangent.Set(SMat(at.X(), at.Y(), 0.0), SMat(direction.X(), direction.Y(), 0.0));
}

void LineFlatArcSplineStrip::PersistXMLBody(PCExBase& pc)
{
    pc.PersistBool(kXmlClosed, m_bClosed);
    std::vector<double> values;
    if (pc.IsStoring()) {
        values.reserve(kKnotValues * m_knots.size());
        for (const Knot& knot : m_knots) {
            values.insert(values.end(), {knot.x, knot.y, knot.curvature});
        }
    }
    // The knots are replaced only when the array was read and divides evenly into triples;
    // otherwise the present ones stay.
    if (pc.PersistArrayDouble(kXmlKnots, values, true) && pc.IsLoading() && values.size() % kKnotValues == 0) {
        m_knots.clear();
        for (std::size_t i = 0; i < values.size(); i += kKnotValues) {
            m_knots.push_back({values[i], values[i + 1], values[i + 2]});
        }
        SetModified(true);
    }
}

} // namespace svgeom

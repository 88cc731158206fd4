// Tests of a surface patch: incidence, degenerate and joined edges, valid vertices and geometry,
// and the rectangle that a flat patch spans.

#include "svgeom/axial/profile/bundle.h"
#include "svgeom/foundation/geo2d/c2d_point.h"
#include "svgeom/foundation/geo2d/lines/cm_line.h"
#include "svgeom/foundation/shapes/rectangle3d.h"
#include "svgeom/meshelem/vertex/vertex.h"
#include "svgeom/surface/cells/cell1d.h"
#include "svgeom/surface/cells/cell_base.h"
#include "svgeom/surface/lines/ln_line.h"

namespace svgeom {

namespace {

constexpr double kTolerance = 1e-10;
/// How far beyond the middle `IsZeroWidth` looks a second time.
constexpr double kZeroWidthOffset = 1e4 * kTolerance;
/// A derivative beyond this makes an edge's end infinitely steep.
constexpr double kInfiniteDerivative = 25.0;

} // namespace

bool CLnLine::Insident(Vertex* v)
{
    const SMat& p = v->GetPoint();
    if (!InRange(p[2])) {
        return false;
    }
    CMLine cross(eLineCreateOwnedEnds);
    GetCrossSection(p[2], cross, false, false);
    return cross.Insident(C2DPoint(p[0], p[1]));
}

// The second look keeps edges that merely cross at the middle from passing: if they part by 1 per
// axial unit, the width there is 1e-6, which fails a tol of 1e-10 but meets one of 1e-5.
bool CLnLine::IsZeroWidth(double tol) const
{
    auto widthAt = [this](double s) {
        C2DPoint p;
        C2DPoint q;
        m_pEdgeP->GetPoint(s, p);
        m_pEdgeQ->GetPoint(s, q);
        return p.Dist(q);
    };
    const double middle = 0.5 * (GetBaseBegin() + GetBaseEnd());
    if (widthAt(middle) > tol) {
        return false;
    }
    return widthAt(middle + kZeroWidthOffset) <= tol;
}

// Compares the same end of both edges, taken from their stored end points. The test is strict, so
// a tol of zero gives false even when the points coincide.
bool CLnLine::IsJoinedEdges(bool bStart, double tol) const
{
    C2DPoint p;
    C2DPoint q;
    if (bStart) {
        m_pEdgeP->GetEndP(p);
        m_pEdgeQ->GetEndP(q);
    } else {
        m_pEdgeP->GetEndQ(p);
        m_pEdgeQ->GetEndQ(q);
    }
    return p.Dist(q) < tol;
}

// Both ends of both edges are tried and one steep end is enough; a patch that lacks an edge
// answers false.
bool CLnLine::IsInfDerivEdge() const
{
    if (!m_pEdgeP || !m_pEdgeQ) {
        return false;
    }
    for (const double s : {GetBaseBegin(), GetBaseEnd()}) {
        for (const CLnPoint* edge : {m_pEdgeP, m_pEdgeQ}) {
            C2DPoint d;
            edge->GetDerivatives(s, d);
            if (d.Norm() > kInfiniteDerivative) {
                return true;
            }
        }
    }
    return false;
}

// A vertex is valid when the point it stores equals the one the patch gives now at its stored
// parameters, so vertices computed before the patch moved fail.
bool CLnLine::IsValidVertex(Vertex* v)
{
    if (!v) {
        return false;
    }
    const C2DPoint& q = v->GetParam();
    return v->GetPoint() == PointAt(q.X(), q.Y());
}

bool CLnLine::IsValid1DCell(Cell1D* cell)
{
    if (!cell) {
        return false;
    }
    // The bounds take in both end vertices: for a size of 3 the indices run from 0 to 4.
    for (int i = 0; i <= cell->GetSize() + 1; ++i) {
        if (!IsValidVertex(cell->GetVertexAll(i))) {
            return false;
        }
    }
    return true;
}

bool CLnLine::IsValidCell(CellBase* cell)
{
    if (!cell) {
        return false;
    }
    for (int i = 0; i < cell->GetCornCount(); ++i) {
        if (!IsValid1DCell(cell->GetSideCell(i))) {
            return false;
        }
    }
    return true;
}

bool CLnLine::IsValidGeometry() const
{
    const AxiBaseScope scope(m_pBundle);
    for (const CLnPoint* edge : {m_pEdgeP, m_pEdgeQ}) {
        if (edge && !edge->IsValidGeometry()) {
            return false;
        }
    }
    return true;
}

// Needs both edges. The width runs from the start of the first edge to the start of the second,
// the length along the first edge alone: starts (0, 0, 0) and (3, 0, 0) with a first edge ending
// at (0, 0, 4) give 3 by 4. On false, rect is left as it was.
bool CLnLine::GetRectangle(Rectangle3D& rect)
{
    SMat p0;
    SMat p1;
    SMat q0;
    SMat q1;
    m_pEdgeP->GetPointAt(0.0, p0);
    m_pEdgeP->GetPointAt(1.0, p1);
    m_pEdgeQ->GetPointAt(0.0, q0);
    m_pEdgeQ->GetPointAt(1.0, q1);
    SMat a = p1 - p0;
    const SMat b = q1 - q0;
    if (!a.IsCollinear(b, kTolerance)) {
        return false;
    }
    SMat across = q0 - p0;
    const double width = across.Norm();
    const double length = a.Norm();
    // This test also keeps the divisions by width and length below away from zero.
    if (width < kTolerance || length <= kTolerance) {
        return false;
    }
    MFrame& frame = rect.GetFrame();
    frame.SetOrigin(p0);
    frame.SetAxis(0, across / width);
    frame.SetAxis(1, a / length);
    rect.GetRange(0).Set(0.0, width);
    rect.GetRange(1).Set(0.0, length);
    frame.Init(2, true);
    return true;
}

} // namespace svgeom

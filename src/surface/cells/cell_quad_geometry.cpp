/*
 * Evaluates points, vertices and normals from (u, v) in the unit square, and writes such
 * parameters back into the cell's vertices. CalcVertex sorts a point into interior, corner, side
 * or outside, which decides the normal slot that the patch fills. The patch does the surface work
 * and must be set beforehand. Vertices shared with neighbours hold one parameter pair, so
 * SwitchParams puts them into this cell's terms before they are read as such.
 */
#include "svgeom/foundation/geo2d/uni_quad.h"
#include "svgeom/meshelem/vertex/normal.h"
#include "svgeom/meshelem/vertex/vertex.h"
#include "svgeom/surface/cells/cell1d.h"
#include "svgeom/surface/cells/cell_quad.h"
#include "svgeom/surface/lines/ln_line.h"

namespace svgeom {

namespace {

/// The cross sides: u = 0 and u = 1.
constexpr int kStartSide = 0;
constexpr int kEndSide = 2;

} // namespace

void CellQuad::GetPointAt(const C2DPoint& p, SMat& q) const
{
    m_pPatch->GetPointAt(p, q);
}

double CellQuad::Dist(const C2DPoint& a, const C2DPoint& b) const
{
    return m_pPatch->Dist(a, b);
}

bool CellQuad::IsValidGeometry() const
{
    return m_pPatch->IsValidGeometry();
}

Vertex* CellQuad::CreateVertex(double u, double v) const
{
    return m_pPatch->CreateVertex(u, v);
}

void CellQuad::CalcVertex(const C2DPoint& p, Vertex* v)
{
    if (UniQuad::IsInsideOpen(p)) {
        m_pPatch->CalcVertex(p.X(), p.Y(), 0, v);
        return;
    }
    // Corners are tested before sides because a corner also lies on two sides and needs its own
    // normal index.
    if (const int corner = UniQuad::GetCorner(p); corner != UniQuad::kNoCorner) {
        CalcCornerVertex(corner, v);
        return;
    }
    const int side = UniQuad::GetSide(p);
    if (side == UniQuad::kNoSide) {
        // Outside the square: the patch's surface continued, with its plain normal.
        m_pPatch->CalcVertex(p.X(), p.Y(), 0, v);
        return;
    }
    GetSideVertex(static_cast<ESide>(side), p, v);
}

void CellQuad::CalcVertexGlobal(const C2DPoint& p, Vertex* v)
{
    CalcVertex(p, v);
}

void CellQuad::CalcCornerVertex(int c, Vertex* v)
{
    C2DPoint p;
    GetCorner(c, p);
    // A corner whose normal is not yet assigned fills the vertex's first normal.
    const int k = GetCornerNormalIndex(c);
    m_pPatch->CalcVertex(p.X(), p.Y(), k < 0 ? 0 : k, v);
}

// Recomputes the stored corner vertex in place. An averaged normal or a joined corner is left
// alone, since evaluating this patch alone would overwrite it.
void CellQuad::CalcCornerVertex(int c)
{
    Vertex* v = GetVertex(c);
    if (!v || !m_pPatch || IsCornerNormalAveraged(c) || IsJoinedCorner(c)) {
        return;
    }
    C2DPoint p;
    GetCorner(c, p);
    m_pPatch->CalcVertex(p.X(), p.Y(), v);
}

void CellQuad::SetCornerVertexes()
{
    for (int c = 0; c < kCorners; ++c) {
        CalcCornerVertex(c);
    }
}

void CellQuad::GetSideVertex(ESide s, const C2DPoint& p, Vertex* v)
{
    // Only a singular side has a normal index of its own; other sides fill slot 0.
    const int k = IsSingular(s) ? GetSideNormalIndex(s) : 0;
    m_pPatch->CalcVertex(p.X(), p.Y(), k, v);
}

bool CellQuad::CalcCornerNormal(int c, Normal& n)
{
    C2DPoint p;
    GetCorner(c, p);
    m_pPatch->GetNormalAt(p.X(), p.Y(), n);
    return true;
}

void CellQuad::GetEnds(int side, C2DPoint& a, C2DPoint& b)
{
    GetCorner(side, a);
    GetCorner(side + 1, b);
    // The swap makes a to b follow the reversed direction of the side.
    if (IsReverseSide(Wrap(side))) {
        std::swap(a, b);
    }
}

// Returns true only when p was moved to the middle of a collapsed cross side. If side 0 has
// collapsed, corner 0 at (0, 0) and corner 1 at (0, 1) give (0, 0.5).
bool CellQuad::GetVtxParamGeom(Vertex* v, C2DPoint& p) const
{
    p = v->GetParam();
    const bool degenerate0 = GetSideLength(kStartSide) < GetCollapseTolerance();
    const bool degenerate2 = GetSideLength(kEndSide) < GetCollapseTolerance();
    if (!degenerate0 && !degenerate2) {
        return false;
    }
    const int c = FindVertexGeom(v);
    if (c < 0) {
        return false;
    }
    if ((c == 0 && degenerate0) || (c == 2 && degenerate2)) {
        C2DPoint a;
        C2DPoint b;
        GetCorner(c, a);
        GetCorner(c + 1, b);
        p = C2DPoint(0.5 * (a.X() + b.X()), 0.5 * (a.Y() + b.Y()));
        return true;
    }
    // These corners take their exact square coordinates, yet the result stays false because no
    // midpoint was used.
    if (c == 1 || c == 3) {
        GetCorner(c, p);
    }
    return false;
}

void CellQuad::SwitchParams()
{
    for (int c = 0; c < kCorners; ++c) {
        if (Vertex* v = GetVertex(c)) {
            // GetCorner writes straight into the vertex's own parameter.
            GetCorner(c, v->GetParam());
        }
    }
    SwitchSideParams(true);
}

// A shared edge has different coordinates in each cell: side 1 here has v = 1, while the neighbour
// sees the same edge as its side 3 with v = 0. With bOnlyShared, sides without a neighbour are
// skipped.
void CellQuad::SwitchSideParams(bool bOnlyShared)
{
    // The coordinate that is constant along each side, and its value.
    static constexpr int kCoord[kCorners] = {0, 1, 0, 1};
    static constexpr double kValue[kCorners] = {0.0, 1.0, 1.0, 0.0};
    for (int side = 0; side < kCorners; ++side) {
        Cell1D* e = GetSideCell(side);
        if (e && (!bOnlyShared || m_pNeighbours[side])) {
            e->SetParamAll(kCoord[side], kValue[side]);
        }
    }
}

} // namespace svgeom

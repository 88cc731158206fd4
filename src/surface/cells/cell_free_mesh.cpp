#include "svgeom/core/state/state_geom_settings.h"
#include "svgeom/foundation/base/angle_constants.h"
#include "svgeom/meshelem/vertex/vertex.h"
#include "svgeom/surface/cells/cell1d.h"
#include "svgeom/surface/cells/cell_free.h"
#include "svgeom/surface/flat/section_flat.h"
#include "svgeom/surface/meshers/except_meshing.h"

namespace svgeom {

// Meshing a free cell in its plane.

namespace {} // namespace

int CellFree::GetSampledSideCount() const
{
    return IsClosed() ? m_nCorners : m_nSides - 1;
}

void CellFree::AddSideSamples(int i, double angle, bool link)
{
    const CSide& side = m_pSides[i];
    Cell1D* e = side.m_pCell;
    double length = GetSideLength(i);
    if (length < 0.0) {
        length = e->GetLength();
    }
    // A side is left out only when it has collapsed; a short one still gives its corner, or thin
    // regions would lose theirs.
    if (length < GetCollapseTolerance()) {
        return;
    }
    MeshEdge2D& mesher = m_pSection->GetMeshEdge();
    for (int j = 0; j <= e->GetSize(); ++j) {
        Vertex* v = side.GetVertexAll(j);
        C2DPoint p(v->GetPoint()[0], v->GetPoint()[1]);
        p.Rotate(angle);
        MeshEdgePoint2D* point = mesher.AddPoint(p.X(), p.Y());
        point->SetVertexLink(link);
        if (link) {
            point->SetData(reinterpret_cast<DWORD_PTR>(v));
        }
    }
}

void CellFree::AddSidePoints()
{
    // The 2D mesh may still refer to the points that are about to go.
    m_pSection->ClearAll();
    m_pSection->GetMeshEdge().ClearFront();
    if (m_nSides < 2) {
        return;
    }
    const int sides = GetSampledSideCount();
    for (int i = 0; i < sides; ++i) {
        if (m_pSides[i].m_pCell) {
            AddSideSamples(i, 0.0, true);
        }
    }
    if (IsClosed()) {
        return;
    }
    // An open loop is one sector of a boundary that repeats about the origin.
    const int copies = m_nCorners / (m_nSides - 1);
    const double step = (m_pSection->GetMeshEdge().GetOrientation() ? 2.0 : -2.0) * kRulePi / copies;
    for (int c = 1; c < copies; ++c) {
        for (int i = 0; i < sides; ++i) {
            if (m_pSides[i].m_pCell) {
                AddSideSamples(i, c * step, false);
            }
        }
    }
}

void CellFree::UpdateMetricAttrib()
{
    if (!m_pSides || !m_pSides[0].m_pVertex) {
        return;
    }
    // Only a loop that has collapsed to a point has no surface: one smaller than the sampling
    // distance is still the end of a solid.
    if (GetSize() < GetCollapseTolerance()) {
        m_pSection->ClearAll();
        return;
    }
    // Until this run succeeds the cell does not count as meshed.
    m_nReserved = kStateInvalid;
    if (!IsValidGeometry()) {
        m_pSection->ClearAll();
        ThrowInvalidCrossLoop();
    }
    AddSidePoints();
    if (!m_pSection->Update(-1.0)) {
        ThrowInvalidCrossLoop();
    }
    m_nReserved = kStateMeshed;
}

void CellFree::ThrowInvalidCrossLoop()
{
    ExceptMeshing e("Invalid cross loop", kClassName, "UpdateMetricAttrib()", ExceptMeshing::eCauseInvalidCrossLoop);
    e.m_nFreeCell = 1;
    throw e;
}

} // namespace svgeom

/*
 * Gives the four sides of a quad cell their line mappings, sample points and normals.
 * CreateMapping attaches a mapping to a side's edge: sides 1 and 3 follow the patch's own edge
 * lines, while sides 0 and 2 get cross-section lines that UpdateSideMapping refreshes when the
 * patch changes. SampleSide places points along a geodesic of the patch through SampleGeod, and
 * UpdateSides writes normals at those points, so the sampling has to come first. An edge may be
 * shared with a neighbour, so direction and parameters are translated to this cell where needed.
 */
#include "svgeom/core/state_geom_settings.h"
#include "svgeom/foundation/geo2d/cm_line.h"
#include "svgeom/foundation/geo2d/uni_quad.h"
#include "svgeom/meshelem/normal.h"
#include "svgeom/meshelem/vertex.h"
#include "svgeom/surface/cell1d.h"
#include "svgeom/surface/cell_quad.h"
#include "svgeom/surface/ln_line.h"
#include "svgeom/surface/mapping1d.h"

namespace svgeom {

namespace {

/// A patch narrower than this share of the simplex size has no side normals of its own.
constexpr double kZeroWidthRatio = 0.01;

/// The cross side's position along the axis: 0 for side 0, 1 for side 2.
double CrossRatio(int side)
{
    return side == 0 ? 0.0 : 1.0;
}

// Yields null for a missing edge, for an edge without a mapping and for a mapping of another kind,
// so callers need one test for the three cases.
CMapping1DCross* CrossMapping(const Cell1D* e)
{
    return e ? dynamic_cast<CMapping1DCross*>(e->GetMapping()) : nullptr;
}

} // namespace

void CellQuad::CreateMapping(int side, bool bLinkNext)
{
    Cell1D* e = GetSideCell(side);
    // An edge that already has a mapping keeps it, so a second cell sharing the edge does not
    // replace what the first one set.
    if (!e || e->GetMapping() || !m_pPatch) {
        return;
    }
    if (side == 1 || side == 3) {
        if (CLnPoint* line = side == 1 ? m_pPatch->GetEdgeQ() : m_pPatch->GetEdgeP()) {
            e->SetMapping(new CMapping1DAxi(line));
        }
        return;
    }
    CreateCrossMapping(side, bLinkNext);
}

void CellQuad::CreateCrossMapping(int side, bool bLinkNext)
{
    Cell1D* e = GetSideCell(side);
    const CellBase* before = CellBase::GetNeighbourCell(3, nullptr);
    const CellBase* after = CellBase::GetNeighbourCell(1, nullptr);
    const CMapping1DCross* linkedBefore = before ? CrossMapping(before->GetSideCell(side)) : nullptr;
    const bool linkAfter = after && bLinkNext;
    // With a cross mapping already present on the cell before, the start point is taken from that
    // cell's line, so only the end is created, or neither end when the next cell is linked as
    // well. Without one, both ends are created.
    ELineCreate choice = eLineCreateBothEnds;
    if (linkedBefore) {
        choice = linkAfter ? eLineCreateNoEnds : eLineCreateEnd;
    }
    auto mapping = std::make_unique<CMapping1DCross>();
    // The two flags follow the choice above: both are true for eLineCreateBothEnds, only the
    // second for eLineCreateEnd, and neither for eLineCreateNoEnds.
    mapping->SetCrossLine(m_pPatch->CreateCrossection(CrossRatio(side), choice), choice == eLineCreateBothEnds,
                          choice != eLineCreateNoEnds);
    mapping->m_dZ = side == 0 ? m_pPatch->GetBaseBegin() : m_pPatch->GetBaseEnd();
    // The cross lines of one cross-section chain share their end points.
    if (linkedBefore && linkedBefore->GetCrossLine()) {
        mapping->ShareEnd(true, linkedBefore->GetCrossLine()->GetQ());
    }
    if (linkAfter) {
        if (const CMapping1DCross* next = CrossMapping(after->GetSideCell(side)); next && next->GetCrossLine()) {
            mapping->ShareEnd(false, next->GetCrossLine()->GetP());
        }
    }
    // The edge takes over the mapping and deletes it later, so the unique_ptr has to let go here.
    e->SetMapping(mapping.release());
}

void CellQuad::ClearSideMappings()
{
    for (int side = 0; side < kCorners; ++side) {
        if (Cell1D* e = GetSideCell(side)) {
            e->SetMapping(nullptr);
        }
    }
}

void CellQuad::UpdateSideMapping()
{
    for (const int side : {0, 2}) {
        CMapping1DCross* mapping = CrossMapping(GetSideCell(side));
        // A line is recomputed when it has never been updated or when the patch reports a change
        // on that side; otherwise the earlier result stands.
        if (!mapping || !mapping->GetCrossLine() || (mapping->m_bUpdated && !m_pPatch->IsModified(side))) {
            continue;
        }
        mapping->m_dZ = side == 0 ? m_pPatch->GetBaseBegin() : m_pPatch->GetBaseEnd();
        m_pPatch->GetCrossSectionRatio(CrossRatio(side), *mapping->GetCrossLine(), false, false);
        mapping->m_bUpdated = true;
    }
}

void CellQuad::DeleteMappingEnd(bool bSide0, bool bFirstEnd)
{
    CMapping1DCross* mapping = CrossMapping(GetSideCell(bSide0 ? 0 : 2));
    if (mapping && mapping->GetCrossLine()) {
        mapping->DropEnd(bFirstEnd);
    }
}

double CellQuad::SampleSide(int side, double step, bool bCleanup)
{
    C2DPoint a;
    C2DPoint b;
    UniQuad::GetSideEnds(side, a, b);
    Cell1D* e = GetSideCell(side);
    const bool reverse = GetSide(side).m_bReverse;
    if (!e->IsSamplingOK() && IsModified(side)) {
        SampleGeod(a, b, step, reverse, e, bCleanup);
    }
    // The edge keeps its ends in its own direction, so a reversed side swaps a and b. This runs
    // even when the sampling was skipped, so the ends hold this cell's parameters afterwards.
    e->GetEnd(0)->GetParam() = reverse ? b : a;
    e->GetEnd(1)->GetParam() = reverse ? a : b;
    return e->GetLength();
}

// Places n interior points at equal arc length. With a length of 12 and n = 3 they lie at 3, 6 and
// 9; for a backward side the distances become 9, 6 and 3, so that vertex 0 still lies next to the
// edge's own start.
void CellQuad::SampleGeod(const C2DPoint& a, const C2DPoint& b, double step, bool bBackward, Cell1D* e, bool bCleanup)
{
    m_geod.SetCarrier(m_pPatch);
    m_geod.SetEnds(a, b);
    const int n = m_geod.Sample(step);
    e->Create(n);
    // Without interior points there is nothing to place, and the straight distance between the
    // ends serves as the length.
    if (n == 0) {
        e->SetLength(e->GetEnd(0)->Dist(e->GetEnd(1)));
        return;
    }
    if (bCleanup) {
        AddToCleanupList(e);
    }
    e->UpdateSingularity();
    const double length = m_geod.GetLength();
    for (int k = 1; k <= n; ++k) {
        const double d = k * length / (n + 1);
        C2DPoint p;
        m_geod.GetParamAtLength(bBackward ? length - d : d, p);
        Vertex* v = e->GetVertex(k - 1);
        CalcVertexGlobal(p, v);
        v->GetParam() = p;
    }
    e->SetLength(length);
}

void CellQuad::UpdateSideNormals(int side, bool bAverage)
{
    Cell1D* e = GetSideCell(side);
    if (!e || e->GetSize() == 0 || m_pPatch->IsZeroWidth(kZeroWidthRatio * oglMaxSimplexSize)) {
        return;
    }
    const bool singular = e->IsSingular();
    const int k = GetSideNormalIndex(side);
    // The points hold parameters of whichever cell sampled them, and the first point decides for
    // the whole edge. The conversion below works on a copy, so the stored parameters stay as they
    // are.
    const bool sampledByNeighbour = UniQuad::GetSide(e->GetVertex(0)->GetParam()) != side;
    for (int i = 0; i < e->GetSize(); ++i) {
        Vertex* v = e->GetVertex(i);
        C2DPoint p = v->GetParam();
        if (sampledByNeighbour) {
            UniQuad::TransformParamToNeib(p);
        }
        Normal n;
        m_pPatch->GetNormalAt(p.X(), p.Y(), n);
        // On a singular edge each cell writes its normal to its own slot k, so the crease stays
        // sharp. On a smooth edge the second cell blends its normal into the one already there.
        if (!singular && bAverage) {
            v->AverageNormal(n);
        } else {
            v->SetNormal(k, n);
        }
    }
}

// The own normal is written first and overwrites what was there; the neighbour's is averaged in
// afterwards. In the opposite order the neighbour's share on a smooth edge would be lost.
void CellQuad::UpdateSides()
{
    for (int side = 0; side < kCorners; ++side) {
        UpdateSideNormals(side, false);
        if (CellQuad* other = m_pNeighbours[side]) {
            other->UpdateSideNormals(GetNeighbourSharedSide(side), true);
        }
    }
}

void CellQuad::UpdateCornerDiffAttrib()
{
    for (int c = 0; c < kCorners; ++c) {
        // Only a corner still at rank 0 is worked out, so a rank set earlier, for instance through
        // another cell that shares the vertex, is kept.
        if (GetVertex(c) && GetVertex(c)->GetRank() == 0) {
            UpdateCornerRank(c);
        }
    }
}

void CellQuad::UpdateDiffAttributes()
{
    UpdateCornerDiffAttrib();
    CellBase::UpdateDiffAttributes();
}

void CellQuad::SetSectionSize(double size)
{
    // TODO(MeshEdge): the section size that the mesh update hands to the mesher.
}

void CellQuad::UpdateMetricAttrib(EAspect aspect)
{
    // TODO(MeshEdge): the mesh update that samples the sides and runs the advancing-front mesher.
}

void CellQuad::UpdateMeshEdgeMethod(double dist)
{
    // TODO(MeshEdge): the driver that creates the mesher and fills the own mesh.
}

void CellQuad::ReplicateMeshTo(Mesh* m)
{
    if (m) {
        m->MergeReplica(&m_mesh, false, false, false, nullptr, nullptr, nullptr, false);
    }
}

void CellQuad::AttachOuterUnknown(IUnknown* p)
{
    m_mesh.AttachOuterUnknown(p, true);
}

} // namespace svgeom

#include "svgeom/core/state/state_geom_settings.h"
#include "svgeom/core/state/state_geom_strings.h"
#include "svgeom/foundation/geo2d/lines/cm_line.h"
#include "svgeom/foundation/geo2d/uni_quad.h"
#include "svgeom/meshelem/vertex/normal.h"
#include "svgeom/meshelem/vertex/vertex.h"
#include "svgeom/surface/cells/cell1d.h"
#include "svgeom/surface/cells/cell_quad.h"
#include "svgeom/surface/lines/ln_line.h"
#include "svgeom/surface/lines/mapping1d.h"
#include "svgeom/surface/meshers/except_meshing.h"
#include "svgeom/surface/meshers/mesh_edge.h"

#include "surface/meshers/step_count.h"

#include <algorithm>

namespace svgeom {

namespace {

/// A patch narrower than this share of the simplex size has no side normals of its own.
constexpr double kZeroWidthRatio = 0.01;
/// The corners of the cross-sections at the start (u = 0) and the end (u = 1) of the cell.
constexpr int kCornerStartP = 0;
constexpr int kCornerStartQ = 1;
constexpr int kCornerEndQ = 2;
constexpr int kCornerEndP = 3;
/// From this many simplexes per dimension on, a cross-section shorter than a few samples is joined.
constexpr int kFineSimplexesPerDim = 2;
constexpr double kJoinedSamplerRatio = 1.2;
/// The share of its step at which a cell whose front stalled or crossed itself is meshed again.
constexpr double kRetrySamplerRatio = 0.9;
/// A failed run at a sampling distance below this share of the simplex size may be retried ...
constexpr double kRelabelSimplexRatio = 0.25;
/// ... when this share of the coarsest side sampling still exceeds the distance.
constexpr double kCoarseSideRatio = 0.3333;
/// A cell with sides that an edge has taken over steps at no more than this many of their shortest
/// segments ...
constexpr double kTakenOverClosingReach = 2.0;
/// ... and at no less than their longest segment over this many steps.
constexpr double kTakenOverNeighbourReach = 2.0;
/// The code by which the cell matrix recognises a failure worth one retry.
constexpr int kRetryCode = 2;

/// The cross side's position along the axis: 0 for side 0, 1 for side 2.
double CrossRatio(int side)
{
    return side == 0 ? 0.0 : 1.0;
}

CMapping1DCross* CrossMapping(const Cell1D* e)
{
    return e ? dynamic_cast<CMapping1DCross*>(e->GetMapping()) : nullptr;
}

} // namespace

void CellQuad::CreateMapping(int side, bool bLinkNext)
{
    Cell1D* e = GetSideCell(side);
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
    ELineCreate choice = eLineCreateBothEnds;
    if (linkedBefore) {
        choice = linkAfter ? eLineCreateNoEnds : eLineCreateEnd;
    }
    auto mapping = std::make_unique<CMapping1DCross>();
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
    // A side that a section edge has taken over keeps the points the edge gave it.
    if (!e->IsSamplingOK() && IsModified(side) && !GetSide(side).m_bModified) {
        SampleGeod(a, b, step, reverse, e, bCleanup);
    }
    e->GetEnd(0)->GetParam() = reverse ? b : a;
    e->GetEnd(1)->GetParam() = reverse ? a : b;
    return e->GetLength();
}

void CellQuad::SampleGeod(const C2DPoint& a, const C2DPoint& b, double step, bool bBackward, Cell1D* e, bool bCleanup)
{
    m_geod.SetCarrier(m_pPatch);
    m_geod.SetEnds(a, b);
    const int n = m_geod.Sample(step);
    e->Create(n);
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
    const bool sampledByNeighbour = UniQuad::GetSide(e->GetVertex(0)->GetParam()) != side;
    for (int i = 0; i < e->GetSize(); ++i) {
        Vertex* v = e->GetVertex(i);
        C2DPoint p = v->GetParam();
        if (sampledByNeighbour) {
            UniQuad::TransformParamToNeib(p);
        }
        Normal n;
        m_pPatch->GetNormalAt(p.X(), p.Y(), n);
        if (!singular && bAverage) {
            v->AverageNormal(n);
        } else {
            v->SetNormal(k, n);
        }
    }
}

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
    CellBase::SetSectionSize(size);
    EnsureMeshEdge().SetSectionSize(size);
}

MeshEdge& CellQuad::EnsureMeshEdge()
{
    if (!m_pMeshEdge) {
        m_pMeshEdge = new MeshEdge(this);
    }
    return *m_pMeshEdge;
}

void CellQuad::UpdateMetricAttrib(EAspect aspect)
{
    SwitchSideParams(false);
    m_pPatch->Update();
    if (aspect != eAspectMesh) {
        UpdateSideMapping();
        return;
    }
    // A run starts from an empty mesh, so that a cell is either meshed whole or empty.
    m_mesh.ClearLists();
    if (!PrepareCorners()) {
        return;
    }
    MeshEdge& mesher = EnsureMeshEdge();
    const double patchStep = m_pPatch->AdjustSampler(oglMaxSimplexSize);
    const double s = SamplerForTakenOverSides(patchStep);
    surface::CheckCellTriangles(
        std::max(CornerDist(kCornerStartP, kCornerStartQ), CornerDist(kCornerEndP, kCornerEndQ)),
        std::max(CornerDist(kCornerStartP, kCornerEndP), CornerDist(kCornerStartQ, kCornerEndQ)),
        std::min(s, patchStep), "CellQuad", "UpdateMetricAttrib");
    if (s != patchStep) {
        // The sides that are still the cell's own keep the patch's sampling, which the neighbours
        // and the caps share; only the inside is meshed at the fitted step.
        SampleOwnSides(patchStep);
    }
    mesher.SetSamplingDist(s);
    const double start = CornerDist(kCornerStartP, kCornerStartQ);
    const double end = CornerDist(kCornerEndQ, kCornerEndP);
    bool joinedStart = start < GetCollapseTolerance();
    bool joinedEnd = end < GetCollapseTolerance();
    if (nglSiplexPerDim > kFineSimplexesPerDim) {
        joinedStart = joinedStart || start < kJoinedSamplerRatio * s;
        joinedEnd = joinedEnd || end < kJoinedSamplerRatio * s;
    }
    mesher.SetJoinedEdgesFlags(joinedStart, joinedEnd);
    UpdateMeshEdgeMethod(s);
    UpdateSides();
    m_bModified = false;
}

bool CellQuad::PrepareCorners()
{
    try {
        SetCornerVertexes();
        CalcCornerNormals();
    } catch (const ExceptMeshing&) {
        throw;
    } catch (const GeometryException&) {
        // Only a patch whose edges coincide has no surface to mesh; a narrow one still has.
        if (m_pPatch->GetNormL2() >= GetCollapseTolerance()) {
            throw;
        }
        m_mesh.ClearLists();
        return false;
    }
    return true;
}

double CellQuad::CornerDist(int a, int b) const
{
    return GetVertex(a)->GetPoint().Dist(GetVertex(b)->GetPoint());
}

void CellQuad::RunMesher()
{
    MeshEdge& mesher = EnsureMeshEdge();
    try {
        mesher.GenerateMeshEx();
    } catch (const ExceptMeshing& e) {
        if (e.GetCause() != ExceptMeshing::eCauseNoProgress && e.GetCause() != ExceptMeshing::eCauseFrontCrossing) {
            throw;
        }
        // A front that stalls or would cross itself at one step seldom does so at another: the
        // inside is meshed once more at a finer step, the sides keep their points.
        m_mesh.ClearLists();
        mesher.SetSamplingDist(kRetrySamplerRatio * mesher.GetSampler());
        mesher.GenerateMeshEx();
    }
}

void CellQuad::UpdateMeshEdgeMethod(double dist)
{
    try {
        RunMesher();
    } catch (GeometryException& e) {
        // A failed cell keeps none of the triangles of its failed run.
        m_mesh.ClearLists();
        if (dist < kRelabelSimplexRatio * oglMaxSimplexSize && kCoarseSideRatio * CoarsestSideSampling() > dist) {
            // The sides are far coarser than the patch needs: the matrix resets the cell and meshes
            // it once more.
            SetModifiedFlag(true);
            e.SetOrigin(GeometryException::eOutOfRange, LoadLibraryString(kIdsMeshEdgeClass),
                        LoadLibraryString(kIdsMeshEdgeFunction));
            e.m_nCode = kRetryCode;
        }
        throw;
    }
}

double CellQuad::CoarsestSideSampling() const
{
    double coarsest = -1.0;
    for (int side = 0; side < kCorners; ++side) {
        Cell1D* e = GetSideCell(side);
        const double length = e ? e->GetLength() : 0.0;
        if (length > kTolerance) {
            coarsest = std::max(coarsest, e->GetSize() > 0 ? length / e->GetSize() : length);
        }
    }
    return coarsest;
}

void CellQuad::SampleOwnSides(double step)
{
    for (int side = 0; side < kCorners; ++side) {
        SampleSide(side, step, /*bCleanup=*/false);
    }
}

double CellQuad::SamplerForTakenOverSides(double s)
{
    double finest = -1.0;
    double coarsest = -1.0;
    for (int side = 0; side < kCorners; ++side) {
        Cell1D* e = GetSideCell(side);
        if (!e || !m_pSides[side].m_bModified) {
            continue;
        }
        const double spacing = e->GetLength() / (e->GetSize() + 1);
        finest = finest < 0.0 ? spacing : std::min(finest, spacing);
        coarsest = std::max(coarsest, spacing);
    }
    if (finest < 0.0) {
        return s;
    }
    // The mesher closes a point whose neighbours are nearer than its step, and cannot reach a
    // neighbour much farther than two steps: between the two, the step fits the kept points.
    return std::max(std::min(s, kTakenOverClosingReach * finest), coarsest / kTakenOverNeighbourReach);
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

// Meshing a lofted section: the cells' topology and attributes, the absorption of folds at profile
// points, and the merge of the cell and cap meshes into the section's mesh.

#include "c3d_section_scopes.h"
#include "svgeom/axial/profile/bundle_polar_morphism.h"
#include "svgeom/core/state/state_geom.h"
#include "svgeom/foundation/containers/list_position.h"
#include "svgeom/mesh/mesh.h"
#include "svgeom/mesh/mesh_closure.h"
#include "svgeom/sections/appearance/render_mode.h"
#include "svgeom/sectiontypes/edged/edge.h"
#include "svgeom/sectiontypes/lofted/c3d_section.h"
#include "svgeom/surface/cells/cell_free.h"
#include "svgeom/surface/meshers/except_meshing.h"

#include <algorithm>
#include <cmath>
#include <unordered_set>

namespace svgeom {

namespace {

constexpr int kSingularEdgeCount = 2;

/// Pops the state that `SetGlobalCurrent(true, true)` pushed, without republishing the sampling
/// mirrors, unless the scope was released by a restore of its own.
class GlobalCurrentScope
{
public:
    explicit GlobalCurrentScope(Section& section) { section.SetGlobalCurrent(true, /*push=*/true); }
    ~GlobalCurrentScope()
    {
        if (m_bActive) {
            theState.PopState();
        }
    }
    GlobalCurrentScope(const GlobalCurrentScope&) = delete;
    GlobalCurrentScope& operator=(const GlobalCurrentScope&) = delete;

    /// The normal end: the pushed state comes back as it was.
    void Pop()
    {
        m_bActive = false;
        theState.Pop();
    }

private:
    bool m_bActive = true;
};

} // namespace

void C3DSection::GenerateMesh()
{
    OnSectSizeChanged();
    SetModifiedFlag(true);
    GlobalCurrentScope current(*this);
    CreateTopologicalAttrib();
    try {
        UpdateDiffAttributes();
    } catch (ExceptMeshing& failure) {
        if (failure.GetCause() != ExceptMeshing::eCauseFolded) {
            throw;
        }
        UpdateSingularity(failure.GetPrPoint());
    }
    current.Pop();
    MeshSectBase::MergeMesh();
    CheckSolidClosed();
}

void C3DSection::CheckSolidClosed()
{
    if (m_bIsLine || !IsClosedSurface()) {
        return;
    }
    // Only a mesh that the merge above filled is read: the first merge of a new section waits
    // for the host's first request, and nothing here may run it earlier.
    const Mesh* mesh = GetMeshPtr();
    if (!mesh) {
        return;
    }
    if (mesh->IsEmpty() || CountOpenEdges(*mesh) > 0) {
        throw GeometryException(kMsgOpenSolid, "C3DSection", "GenerateMesh");
    }
}

void C3DSection::UpdateDiffAttributes()
{
    Reset(eValidLevelEdit);
    UpdateSingularity();
    m_cells.UpdateDiffAttributes();
    UpdateMetricAttrib();
}

void C3DSection::UpdateSingularity()
{
    for (int i = 0; i < kSingularEdgeCount && i < m_edges.GetSize(); ++i) {
        m_edges.GetAt(i)->SetSingular(true);
    }
    m_cells.UpdateSingularity();
}

void C3DSection::UpdateSingularity(CPrPoint* point)
{
    UpdateLnPointAttrib(point);
    UpdateModifiedFlags(-1, 0);
    UpdateDiffAttributes();
}

void C3DSection::HandleFoldedException(ExceptMeshing& failure)
{
    if (failure.GetCause() != ExceptMeshing::eCauseFolded) {
        failure.Rethrow();
    }
    UpdateSingularity(failure.GetPrPoint());
}

void C3DSection::UpdateMetricAttrib()
{
    if (m_bIsLine) {
        if (CPrPoint* point = GetLine()) {
            point->Update();
        }
        return;
    }
    UpdateCellMetrics();
    UpdateMappings();
    UpdateFreeCells(eAspectMesh, /*clearModified=*/true);
    SetModifiedForPresentation(eModsContent, /*deep=*/false);
}

void C3DSection::UpdateCellMetrics()
{
    try {
        m_cells.UpdateMetricAttrib();
    } catch (ExceptMeshing& failure) {
        if (theState.m_nFailure == eFailureMetricUpdate) {
            throw;
        }
        theState.m_nFailure = eFailureMetricUpdate;
        HandleFoldedException(failure);
    }
}

void C3DSection::UpdateMetricAttrib(int from, int to, EAspect aspect)
{
    if (m_bIsLine) {
        if (CPrPoint* point = GetLine()) {
            point->Update();
        }
        return;
    }
    m_cells.UpdateMetricAttrib(from, to, aspect);
    UpdateFreeCells(aspect, /*clearModified=*/true);
    SetModifiedForPresentation(eModsContent, /*deep=*/false);
}

void C3DSection::UpdateMappings()
{
    try {
        m_cells.UpdateMappings();
    } catch (ExceptMeshing& failure) {
        HandleFoldedException(failure);
    }
}

void C3DSection::UpdateLnElemAttrib(CPrElem* element)
{
    if (auto* point = dynamic_cast<CPrPoint*>(element)) {
        UpdateLnPointAttrib(point);
    } else {
        m_cells.UpdateLnLineAttrib(element);
    }
    m_strip.UpdateMemberState();
}

void C3DSection::UpdateLnPointAttrib(CPrPoint* point)
{
    m_cells.UpdateLnPointAttrib(point);
}

void C3DSection::OnSectSizeChanged()
{
    Box box;
    GetLocDims(box);
    SetCellsSectionSize(box.GetMaxDimension());
}

void C3DSection::SetCellsSectionSize(double boxSize, const Range2D* profileRange)
{
    const double size = std::max(boxSize, EnlargedExtentOf(profileRange));
    m_dCellsSectionSize = size;
    m_cells.SetSectionSize(size);
    SetCapsSectionSize();
}

double C3DSection::GetEnlargedExtent()
{
    return EnlargedExtentOf(nullptr);
}

double C3DSection::EnlargedExtentOf(const Range2D* profileRange)
{
    const auto* morphism = dynamic_cast<const CBundlePolarMorphism*>(m_bundle.GetMorphism());
    if (!m_bundle.IsTransformEnabled() || !morphism) {
        return 0.0;
    }
    double growth = 1.0;
    for (int k = 0; k < m_bundle.GetSize(); ++k) {
        const double scale = std::abs(morphism->m_profScale.GetValAtKnot(k));
        growth = std::isfinite(scale) ? std::max(growth, scale) : growth;
    }
    if (growth <= 1.0) {
        return 0.0;
    }
    Range2D computed;
    if (profileRange == nullptr) {
        m_strip.GetRange(computed);
        profileRange = &computed;
    }
    return growth * std::max(profileRange->GetRange(0).GetLength(), profileRange->GetRange(1).GetLength());
}

void C3DSection::SetCapsSectionSize()
{
    for (const std::unique_ptr<CellFree>& cap : m_pFreeCell) {
        if (cap) {
            cap->SetSectionSize(m_dCellsSectionSize);
        }
    }
}

void C3DSection::MergeMeshPrimary(Mesh& mesh, RM& render)
{
    // What a failed build left in the cells is no part of a solid.
    if (GetExeption()) {
        return;
    }
    if (render.m_bMergeGlobal) {
        MergeGlobal(mesh, render);
        return;
    }
    MergeCellMeshes(mesh);
    mesh.UpdateState(/*bRebuild=*/true, /*bDeleteUnused=*/true);
    MergeCapMeshes(mesh);
}

void C3DSection::MergeGlobal(Mesh& mesh, RM& render)
{
    render.m_bMergeGlobal = false;
    Mesh local;
    MergeMeshPrimary(local, render);
    Mesh global;
    global.MergeReplica(&local, false, false, true, nullptr, nullptr, nullptr, false);
    MFrame frame = GetFrame();
    global.ToGlobal(frame);
    global.MoveTo(mesh);
    local.RemoveAll(/*bDeleteCreated=*/true, /*bClearPositions=*/true);
    render.m_bMergeGlobal = true;
}

void C3DSection::MergeCellMeshes(Mesh& mesh)
{
    const int elements = m_cells.GetStripCount();
    const int intervals = m_bundle.GetValidCount() - 1;
    for (int e = 0; e < elements; ++e) {
        for (int i = 0; i < intervals; ++i) {
            m_cells.GetMesh(e, i).MergeTo(mesh);
        }
    }
}

void C3DSection::MergeCapMeshes(Mesh& mesh)
{
    const POSITION listedBefore = mesh.m_listVtx.GetTailPosition();
    const POSITION createdBefore = mesh.m_listVtxCreated.GetTailPosition();
    if (IsCovered(kStartEnd)) {
        m_pFreeCell[kStartEnd]->MergeMeshTo(mesh, m_bundle.GetMin(), /*textured=*/false);
    }
    if (IsCovered(kEndEnd)) {
        m_pFreeCell[kEndEnd]->MergeMeshTo(mesh, m_bundle.GetMax(), /*textured=*/false);
    }
    ReturnBorrowedReferences(mesh, listedBefore, createdBefore);
}

void C3DSection::ReturnBorrowedReferences(Mesh& mesh, POSITION listedBefore, POSITION createdBefore)
{
    // A cap vertex that the walls did not list (their cells had no mesh) joins the list with a
    // reference of its own. The merged mesh only borrows the cells' vertices and never releases
    // what it lists, so that reference goes back at once; the vertices the merge created stay the
    // mesh's.
    std::unordered_set<const Vertex*> created;
    POSITION pos = PositionAfter(mesh.m_listVtxCreated, createdBefore);
    while (pos) {
        created.insert(mesh.m_listVtxCreated.GetNext(pos));
    }
    pos = PositionAfter(mesh.m_listVtx, listedBefore);
    while (pos) {
        Vertex* v = mesh.m_listVtx.GetNext(pos);
        if (!created.count(v)) {
            v->Release();
        }
    }
}

void C3DSection::EmptyOwnMesh()
{
    // The cap triangles that merging made belong to the mesh and go with it; the cells' triangles,
    // which the mesh only borrows, stay the cells'.
    if (IsOwnMesh()) {
        m_pMesh->RemoveAll(/*bDeleteCreated=*/true, /*bClearPositions=*/true);
    }
}

} // namespace svgeom

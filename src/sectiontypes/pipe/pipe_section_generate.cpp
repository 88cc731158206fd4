#include "svgeom/foundation/geo2d/geometry_exception.h"
#include "svgeom/foundation/shapes/line.h"
#include "svgeom/foundation/shapes/rectangle3d.h"
#include "svgeom/mesh/mesh.h"
#include "svgeom/mesh/mesh_closure.h"
#include "svgeom/sectiontypes/pipe/pipe_section.h"

#include <algorithm>
#include <memory>

namespace svgeom {

// Generating a pipe's mesh: the layers, the gap left out of the axis, updates and merging.

namespace {

/// The most pieces that an axis leaves around its gap.
constexpr int kMaxGapPieces = 2;

} // namespace

void PipeSection::GenerateMesh()
{
    // A mesh left empty (by a switch of form, say) is built again even when nothing changed.
    if (!m_pLine || (m_pMesh && !m_pMesh->IsEmpty() && !IsModified())) {
        return;
    }
    m_pLine->Init();
    CreatePipeMesh();
    m_pMesh->ClearLists();
    UpdateDiffAttributes();
}

void PipeSection::GenerateCheckedMesh()
{
    GenerateMesh();
    CheckSolidClosed();
}

bool PipeSection::BoundsSolid()
{
    if (!m_pLine || m_pTable || m_pGap) {
        return false;
    }
    // A hole through a pipe that is not solid has no inner wall: its ends open towards the axis.
    const bool walled = GetWallInnerRad() < kThinInnerRadius || m_bSolid;
    return walled && (GetEdgeCount() == 0 || (GetCoverEdgeFlag(0) && GetCoverEdgeFlag(1)));
}

void PipeSection::CheckSolidClosed()
{
    if (BoundsSolid() && (!m_pMesh || m_pMesh->IsEmpty() || CountOpenEdges(*m_pMesh) > 0)) {
        throw GeometryException(kOpenSolidMessage, "PipeSection", "CheckSolidClosed");
    }
}

void PipeSection::UpdateDiffAttributes()
{
    if (m_pTable) {
        UpdateTable();
    }
    MeshCreateContext context(m_pMesh);
    if (CreateLayers(context)) {
        UpdateMetricAttrib(context);
    }
}

void PipeSection::UpdateTable()
{
    if (m_pTable) {
        m_pTable->Create(std::max(GetSimplPDim(), kMinSamples));
    }
}

void PipeSection::UpdateMetricAttrib(MeshCreateContext& context)
{
    if (!context.m_pMesh) {
        return;
    }
    context.m_pMesh->Clear(Mesh::kListAll);
    if (m_pGap) {
        BuildAroundGap(context);
    } else {
        BuildMesh(context);
    }
}

void PipeSection::BuildAroundGap(MeshCreateContext& context)
{
    RangeR1 whole;
    if (!m_pLine->GetParameterRange(whole) || whole.IsEmpty()) {
        BuildMesh(context);
        return;
    }
    RangeR1 pieces[kMaxGapPieces];
    const int count = whole.Subtract(*m_pGap, pieces);
    Mesh& mesh = *context.m_pMesh;
    for (int k = 0; k < count; ++k) {
        PipeSection piece;
        piece.Copy(this, /*clone=*/false);
        GetPiece(pieces[k], piece);
        piece.GenerateMesh();
        if (Mesh* built = piece.GetMeshPtr()) {
            mesh.Merge(built);
            built->RemoveAll(/*bDeleteCreated=*/true, /*bClearPositions=*/true);
        }
    }
    // The merged vertices are this mesh's now, and go with it.
    mesh.UpdateVertexList();
}

void PipeSection::GetPiece(RangeR1& range, PipeSection& piece)
{
    if (Line* part = m_pLine ? m_pLine->CreateSubCurve(range) : nullptr) {
        piece.ReplaceLine(part);
        part->Release();
    }
}

void PipeSection::MergeMeshPrimary(Mesh& target, RM& /*render*/)
{
    if (GetExeption()) {
        return;
    }
    if ((!m_pMesh || m_pMesh->IsEmpty()) && !BuildKeepingFailure([this] { GenerateCheckedMesh(); })) {
        DiscardMesh();
        return;
    }
    if (m_pMesh && m_pMesh != &target) {
        target.MergeReplica(m_pMesh, /*bSaveState=*/false, /*bBySimplexes=*/false, /*bAddVertices=*/false, nullptr,
                            nullptr, nullptr, /*bByPositions=*/false);
    }
}

bool PipeSection::Update()
{
    if (!IsModified()) {
        return true;
    }
    SetModified(kInterfaceModifiedLevel);
    ClearException();
    if (!BuildKeepingFailure([this] { GenerateCheckedMesh(); })) {
        DiscardMesh();
        return false;
    }
    SetModified(false);
    return MeshSectBase::Update();
}

void PipeSection::DiscardMesh()
{
    // The triangles and vertices belong to this mesh, as when it is built again: they are
    // destroyed, not only let go.
    if (m_pMesh) {
        m_pMesh->ClearLists();
    }
}

void PipeSection::InitEx()
{
    if (!m_pLine) {
        return;
    }
    SetModifiedEx();
    Section::InitEx();
    // A pipe that cannot be meshed keeps the failure for its caller instead of breaking the
    // initialisation of the tree around it.
    ClearException();
    if (!BuildKeepingFailure([this] { GenerateCheckedMesh(); })) {
        DiscardMesh();
    }
    m_bInitExDone = true;
    m_bModifiedPersist = false;
}

RangeR1 PipeSection::GetPrizmIntersectionRangeSlow(Rectangle3D& rect)
{
    if (IsEmpty()) {
        return RangeR1();
    }
    // The rectangle in the pipe's own frame, where its axis lies.
    Rectangle3D local = rect;
    GetFrame().ToLocal(local.GetFrame());
    RangeR1 range;
    if (!m_pLine->GetPrizmIntersectionRange(local, range)) {
        return MeshSectBase::GetPrizmIntersectionRangeSlow(rect);
    }
    return RangeR1(range.GetMin() - GetWallOuterRad(), range.GetMax() + GetWallOuterRad());
}

} // namespace svgeom

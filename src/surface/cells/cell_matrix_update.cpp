// The cell matrix's mesh updates: after an edit record, at one profile edge, at an axial position,
// over everything modified, and the handling of the meshing failures that they meet.

#include "svgeom/axial/elements/pr_line.h"
#include "svgeom/axial/elements/pr_point.h"
#include "svgeom/axial/functions/axi_base.h"
#include "svgeom/core/mmc.h"
#include "svgeom/surface/cells/cell_matrix.h"
#include "svgeom/surface/meshers/except_meshing.h"

namespace svgeom {

namespace {

/// The code of a cell's meshing failure that is worth one retry after a reset.
constexpr int kRetryCode = 2;
/// The cell corners that lie on the line swept by the edge's first point P.
constexpr int kCornerStartP = 0;
constexpr int kCornerEndP = 3;

} // namespace

bool CellMatrix::Update(MMC* m)
{
    if (!m) {
        return false;
    }
    auto* edge = dynamic_cast<CPrLine*>(m->GetElement());
    switch (m->m_eAttrSet) {
    case eAttrSetAxialFunction: {
        UpdateLnLineAttrib(edge);
        const int k = m_pAxiBase ? m_pAxiBase->FindLink(m->m_dValue) : -1;
        return UpdateMesh(edge, k, m->m_eAspect) >= eModsChanged;
    }
    case eAttrSetProfileGeometry:
        if (m->NamesPart(eModelElemProfileElement) && edge) {
            return UpdateMesh(edge, 0, m->m_eAspect) >= eModsChanged;
        }
        return true;
    default:
        return false;
    }
}

EModsResult CellMatrix::UpdateMesh(CPrLine* e, int k, EAspect aspect)
{
    const bool mesh = aspect == eAspectMesh;
    bool ok = true;
    if (!m_bModifyState) {
        if (k >= 0 && !FindModifiedRangeSel(e, k, true)) {
            ok = false;
        }
        m_bModifyState = true;
    }
    if (!ok || !IsValidGeometry(false)) {
        if (mesh) {
            ResetState();
        }
        return ok ? eModsRejected : eModsNone;
    }
    if (mesh) {
        ResetInModifiedRange();
        m_bModifyState = false;
    }
    auto meshRange = [this, aspect] {
        ForEachInRange([aspect](CCellStrip& cells) { cells.UpdateMeshModified(aspect); });
    };
    try {
        meshRange();
    } catch (const GeometryException& failure) {
        if (failure.m_nCode != kRetryCode) {
            if (mesh) {
                SetRangeOK(false);
            }
            return eModsRejected;
        }
        // The relabelled cell marked its sides, whose points the neighbours' meshes list: the range
        // is found again, so that it takes those neighbours in and their meshes go before the
        // sides they share are reset.
        m_bRangeOK = false;
        FindModifiedRangeSel(e, k, true);
        ResetInModifiedRange();
        m_bModifyState = false;
        try {
            meshRange();
        } catch (const GeometryException&) {
            // The range held this edit's cells: the next edit must not take it for its own.
            if (mesh) {
                SetRangeOK(false);
            }
            return eModsRejected;
        }
    }
    if (mesh) {
        SetRangeOK(false);
    }
    return eModsChanged;
}

void CellMatrix::UpdateMesh(double pos, EAspect aspect)
{
    const bool mesh = aspect == eAspectMesh;
    if (!m_bModifyState) {
        FindModifiedRangePosn(pos, true);
        m_bModifyState = true;
    }
    if (mesh) {
        ResetModified();
        m_bModifyState = false;
    }
    try {
        MeshStripsAtPosition(pos, aspect);
    } catch (const GeometryException& e) {
        if (e.m_nCode != kRetryCode) {
            if (mesh) {
                SetRangeOK(false);
            }
            throw;
        }
        MMC record(eAttrSetCellSet, eValidLevelNone, eModelElemCellSet);
        SetModifiedFlag(&record, true);
        // As for a local edit: the cells whose sides the marking reached are found again.
        m_bRangeOK = false;
        FindModifiedRangePosn(pos, true);
        ResetModified();
        try {
            MeshStripsAtPosition(pos, aspect);
        } catch (const GeometryException&) {
            // As for a local edit: the range held this edit's cells, not the next edit's.
            if (mesh) {
                SetRangeOK(false);
            }
            throw;
        }
    }
    if (mesh) {
        SetRangeOK(false);
    }
}

void CellMatrix::MeshStripsAtPosition(double pos, EAspect aspect)
{
    for (int i = 0; i < GetStripCount(); ++i) {
        try {
            GetNatural(i)->UpdateMeshPosn(pos, aspect);
        } catch (ExceptMeshing& e) {
            CompleteMeshingFailure(e, i);
            throw;
        }
    }
}

void CellMatrix::UpdateMesh(EAspect aspect)
{
    const bool mesh = aspect == eAspectMesh;
    FindModifiedRange();
    ResetInModifiedRange();
    try {
        for (int i = 0; i < GetStripCount(); ++i) {
            CCellStrip* cells = GetNatural(i);
            if ((cells->GetLine() && cells->GetLine()->IsModified()) || cells->IsModified()) {
                cells->UpdateMetricAttrib();
            }
        }
    } catch (const GeometryException&) {
        if (mesh) {
            SetRangeOK(false);
        }
        throw;
    }
    if (mesh) {
        SetRangeOK(false);
    }
}

void CellMatrix::UpdateMetricAttrib(int first, int last, EAspect aspect)
{
    // The bounds are cell indices: a negative last bound names no cell to mesh (the flag refresh
    // reads it as the last interval, as it always does).
    const bool mesh = aspect == eAspectMesh;
    if (!m_bModifyState) {
        UpdateModifiedFlags(first, last);
        m_bModifyState = true;
    }
    if (mesh) {
        Reset(first, last, eValidLevelMove);
        m_bModifyState = false;
    }
    try {
        for (int i = 0; i < GetStripCount(); ++i) {
            GetNatural(i)->UpdateMetricAttrib(first, last, aspect);
        }
    } catch (const GeometryException&) {
        if (mesh) {
            SetRangeOK(false);
        }
        throw;
    }
    if (mesh) {
        SetRangeOK(false);
    }
}

void CellMatrix::UpdateMetricAttrib()
{
    for (int i = 0; i < GetStripCount(); ++i) {
        try {
            GetNatural(i)->UpdateMetricAttrib();
        } catch (ExceptMeshing& e) {
            CompleteMeshingFailure(e, i);
            throw;
        }
    }
}

void CellMatrix::CompleteMeshingFailure(ExceptMeshing& e, int i)
{
    // Only a fold asks for a sharp edge at the profile point; any other failure leaves the
    // profile as it is.
    if (e.GetCause() == ExceptMeshing::eCauseFolded) {
        const CPrLine* edge = m_arrNatural.GetAt(i);
        const int corner = e.GetCorner();
        e.m_pPrPoint = corner == kCornerStartP || corner == kCornerEndP ? edge->GetP() : edge->GetQ();
        if (e.m_pPrPoint) {
            e.m_pPrPoint->SetSmooth(false);
        }
    }
    SetRangeOK(false);
}

} // namespace svgeom

// The lofted section's interface lookup, its modification flags and its attribute copy: what the
// construction, meshing and mesh interfaces rely on.

#include "svgeom/axial/functions/axi_base_interface.h"
#include "svgeom/core/state/state_geom.h"
#include "svgeom/foundation/base/qc.h"
#include "svgeom/foundation/base/state_base_lib.h"
#include "svgeom/foundation/geo2d/geometry_exception.h"
#include "svgeom/sectiontypes/lofted/c3d_section.h"
#include "svgeom/surface/cells/cell_free.h"
#include "svgeom/surface/flat/section_flat.h"

#include <cstring>

namespace svgeom {

// The order of the tests matters, since the first match answers. The mesh parts and iterators pass
// the ids they don't know on to here, so a change in the order reaches callers that hold only one
// of those parts.
HRESULT C3DSection::QueryInterface(REFIID iid, void** out)
{
    if (!out) {
        return status::kBadArgument;
    }
    // While an array owner is set, the base lookup goes ahead of every branch below; a request it
    // declines still falls through to them.
    if (m_pArrayOwner && Section::QueryInterface(iid, out) == status::kOk) {
        return status::kOk;
    }
    if (iid == ISectionStd::kIid) {
        return StateBaseLib::IsNet() ? HandOut(&m_xSectionNet, out) : HandOut(&m_xSection, out);
    }
    if (Section2D::QueryInterface(iid, out) == status::kOk) {
        return status::kOk;
    }
    if (iid == IGeomModif::kIid) {
        return HandOut(&m_xGeomModif, out);
    }
    if (iid == ISectTopology::kIid) {
        return HandOut(&m_xSectTopology, out);
    }
    if (iid == IAxiBase::kIid) {
        // The answer is kept rather than returned at once because the array owner follows from it:
        // a failed request clears the owner that an earlier one set.
        const HRESULT answer = m_bundle.QueryInterface(iid, out);
        // A following array request is answered by the bundle's knots.
        m_pArrayOwner = answer == status::kOk ? static_cast<IUnknown*>(*out) : nullptr;
        return answer;
    }
    if (iid == IStrip::kIid || iid == IStripRender::kIid || iid == IProfiledElement_SV::kIid) {
        return m_strip.QueryInterface(iid, out);
    }
    if (iid == IStripTopol::kIid) {
        return HandOut(&m_xStripTopol, out);
    }
    if (iid == INotify::kIid) {
        return HandOut(&m_xNotify, out);
    }
    if (iid == IMesh::kIid) {
        return HandOut(&m_xMesh, out);
    }
    if (iid == IMeshEx::kIid) {
        return HandOut(&m_xMeshEx, out);
    }
    if (iid == IMeshMods::kIid) {
        return HandOut(&m_xMeshMods, out);
    }
    if (iid == IMeshTopol::kIid) {
        return HandOut(&m_xMeshTopol, out);
    }
    *out = nullptr;
    return status::kNoInterface;
}

void C3DSection::GetSectionType(char* name)
{
    if (name) {
        std::strcpy(name, kTypeName);
    }
}

void C3DSection::SetModifiedFlag(bool modified)
{
    Elemt::SetModifiedFlag(modified);
    // During a modification only the section's own flag changes; cells, strip, caps and bundle
    // keep theirs.
    if (GetFlag(kFlagModifying)) {
        return;
    }
    m_cells.SetModifiedFlag(modified);
    m_strip.SetModifiedFlag(modified);
    for (int end = kStartEnd; end <= kEndEnd; ++end) {
        if (IsCovered(end)) {
            m_pFreeCell[end]->SetModifiedFlag(modified);
        }
    }
    m_bundle.SetModifiedFlag(modified);
}

// Raises the section's flag but never lowers it, so true can also stem from an earlier change when
// no cell reports one for this range.
bool C3DSection::UpdateModifiedFlags(int from, int to)
{
    if (m_cells.UpdateModifiedFlags(from, to)) {
        Elemt::SetModifiedFlag(true);
    }
    return IsModified();
}

void C3DSection::Copy(Section* src, bool deep)
{
    Section2D::Copy(src, deep);
    // A source of another section type, or null, gives nothing beyond the base copy.
    if (auto* other = dynamic_cast<C3DSection*>(src)) {
        m_bIsLine = other->m_bIsLine;
        m_dDefRadius = other->m_dDefRadius;
        m_nDefLineCount = other->m_nDefLineCount;
        m_strDefElemClass = other->m_strDefElemClass;
    }
}

// Does nothing: legacy content enters through the constructor that takes an OG::Entity.
void C3DSection::Copy(OG::ModelItem* /*legacy*/) {}

bool C3DSection::Execute(QC& record)
{
    if (record.m_eKind == eQcClearMeshes) {
        // The merged mesh borrows the cells' triangles: it goes first, and the caps go with it.
        EmptyOwnMesh();
        for (int end = kStartEnd; end <= kEndEnd; ++end) {
            if (SectionFlat* cap = GetEdgeSection(end)) {
                cap->ClearAll();
            }
        }
        return m_cells.Execute(record);
    }
    return Section2D::Execute(record);
}

bool C3DSection::Undo(bool /*unused*/)
{
    m_strip.UpdateModifiedFlags();
    m_strip.PopModified(false);
    // Every cell is remeshed: a cell left out would keep triangles on the sides that the reset
    // frees for its neighbours.
    SetModifiedFlag(true);
    // The metric stage is rerun directly; only a fold found there leads back through
    // UpdateDiffAttributes.
    Reset(eValidLevelMove);
    try {
        UpdateMetricAttrib();
    } catch (GeometryException&) {
        // The strip stays flagged as modified here, and no message is shown.
        return false;
    }
    m_strip.SetModifiedFlag(false);
    // This also replaces the eFailureMetricUpdate that a handled fold may have left, with which
    // UpdateCellMetrics would rethrow the next fold instead of handling it.
    theState.m_nFailure = eFailureUndoRejected;
    theState.ShowMessage(kMsgRejectedModifications);
    return true;
}

} // namespace svgeom

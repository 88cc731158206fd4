// The update cycle of a lofted section: rebuilding after an edit, remeshing ends, positions and
// elements, resets, validity, and what the section publishes in the global state.

#include "c3d_section_scopes.h"
#include "svgeom/axial/functions/axi_point_base.h"
#include "svgeom/core/mmc.h"
#include "svgeom/core/state/state_geom.h"
#include "svgeom/core/state/state_geom_strings.h"
#include "svgeom/foundation/geo2d/geometry_exception.h"
#include "svgeom/foundation/geo2d/range_multi.h"
#include "svgeom/mesh/mesh.h"
#include "svgeom/sections/appearance/material_base.h"
#include "svgeom/sectiontypes/lofted/c3d_section.h"
#include "svgeom/surface/cells/cell_free.h"
#include "svgeom/surface/flat/section_flat.h"
#include "svgeom/surface/meshers/except_meshing.h"

#include <exception>

namespace svgeom {

namespace {

/// A line section checks its profile over these bounds.
constexpr int kLineValidFirst = 0;
constexpr int kLineValidLast = 100;

} // namespace

template <typename Step>
void C3DSection::AbsorbingFolds(Step&& step)
{
    try {
        step();
    } catch (ExceptMeshing& failure) {
        HandleFoldedException(failure);
    }
}

bool C3DSection::Update()
{
    if (GetExeption()) {
        // The cells of a failed build are not fit for a local update.
        m_strip.DiscardModified();
        InitEx();
        return !GetExeption() && Section2D::Update();
    }
    bool valid = false;
    {
        CurrentSectionScope current(*this, /*active=*/true);
        if (!BuildKeepingFailure([&] { valid = UpdateAfterEdit(); })) {
            RejectEdit({});
            return false;
        }
    }
    if (!valid) {
        return false;
    }
    RememberKnots();
    RememberMorphism();
    RememberProfilePoints();
    return Section2D::Update();
}

bool C3DSection::UpdateAfterEdit()
{
    if (UpdateModifiedFlags(0, -1)) {
        SetModified(eModsContent);
    }
    m_strip.UpdateModifiedFlags();
    if (const std::string fault = SolidGeometryFault(); !fault.empty()) {
        RejectEdit(fault);
        return false;
    }
    if (!IsValidGeometry(/*full=*/true)) {
        theState.PushError(LoadLibraryString(kMsgRejectedModifications), /*warning=*/false, /*clear=*/false);
        m_strip.PopModified();
        return false;
    }
    Update(eAspectMesh, /*clearModified=*/false);
    // An edit is held to what a build holds a solid to, or the model could not be read back.
    CheckFirstBuildClosed();
    m_strip.DiscardModified();
    SetModifiedFlag(false);
    return true;
}

void C3DSection::RejectEdit(const std::string& reason)
{
    if (!reason.empty()) {
        theState.PushError(reason.c_str(), /*warning=*/false, /*clear=*/false);
    }
    theState.PushError(LoadLibraryString(kMsgRejectedModifications), /*warning=*/false, /*clear=*/false);
    m_strip.PopModified();
    RestoreKnots();
    RestoreMorphism();
    RestoreProfilePoints();
    m_strip.DiscardModified();
    // The cells may hold part of the refused edit: the section is meshed afresh.
    InitEx();
}

void C3DSection::Update(EAspect aspect, bool clearModified)
{
    CurrentSectionScope current(*this, /*active=*/true);
    if (m_bIsLine) {
        if (CPrPoint* point = GetLine()) {
            point->Update();
        }
        return;
    }
    EmptyOwnMesh();
    m_cells.UpdateMesh(aspect);
    UpdateMappings();
    UpdateFreeCells(aspect, clearModified);
    SetModifiedForPresentation(eModsContent, /*deep=*/false);
}

bool C3DSection::Update(MMC* record)
{
    if (!record) {
        return false;
    }
    if (record->m_eAttrSet == eAttrSetTexture && record->m_eElemKind == eElemKindMesh) {
        m_strip.Init(record);
        return true;
    }
    bool updated = false;
    try {
        updated = UpdateFromRecord(*record);
    } catch (const ExceptMeshing& failure) {
        // A meshing failure that no fold absorbed: the edit goes, and so does the half-built mesh.
        m_strip.PopModified();
        FailUpdate(failure);
        return false;
    } catch (const std::exception& failure) {
        m_strip.PopModified();
        // This update pushed nothing: the pop takes back what the caller pushed.
        theState.PopState();
        FailUpdate(failure);
        return false;
    }
    return updated;
}

bool C3DSection::UpdateFromRecord(MMC& record)
{
    if (!IsValidGeometry(/*full=*/true)) {
        if (!record.m_bKeepInvalid) {
            m_strip.PopModified();
        }
        return false;
    }
    bool updated = true;
    AbsorbingFolds([&] {
        if (m_bIsLine) {
            if (CPrPoint* point = GetLine()) {
                point->Update();
            }
        } else {
            if (record.m_eAttrSet == eAttrSetProfileGeometry && record.NamesPart(eModelElemProfilePoint)) {
                // A moved point rebuilds the cells of the element that follows it.
                CPrLine* previous = nullptr;
                CPrLine* next = nullptr;
                if (auto* point = dynamic_cast<CPrPoint*>(record.GetElement())) {
                    m_strip.FindAdjoinedElements(point, &previous, &next);
                }
                record.m_eCommand = eMmcCommandMakeValidLine;
                record.m_pElem = next;
            }
            if (!m_cells.Update(&record)) {
                updated = false;
                return;
            }
        }
        UpdateMappings();
        UpdateFreeCells(record.m_eAspect, /*clearModified=*/true);
        m_strip.SetModifiedFlag(false);
    });
    return updated;
}

void C3DSection::UpdateMesh(EAspect aspect)
{
    try {
        AbsorbingFolds([&] { Update(aspect, /*clearModified=*/true); });
    } catch (const ExceptMeshing& failure) {
        FailUpdate(failure);
    } catch (const std::exception& failure) {
        theState.ShowMessage(kMsgUnknownException);
        FailUpdate(failure);
    }
}

void C3DSection::UpdateMesh(int end, EAspect aspect)
{
    if (end < kStartEnd || end > kEndEnd) {
        return;
    }
    CurrentSectionScope current(*this, /*active=*/true);
    m_cells.SetEdgeModified(true, end);
    if (!m_strip.IsClosed()) {
        UpdateModifiedFlags(0, -1);
        UpdateMesh(aspect);
    } else {
        UpdateMesh(end == kEndEnd ? m_bundle.GetMax() : m_bundle.GetMin(), aspect);
    }
    SetModifiedFlag(false);
}

void C3DSection::UpdateMesh(double position, EAspect aspect)
{
    // The cells sample with the section's own parameters, whatever section the state had before.
    CurrentSectionScope current(*this, /*active=*/true);
    if (!BuildKeepingFailure([&] { UpdateMeshAt(position, aspect); })) {
        DiscardMeshes();
    }
}

void C3DSection::UpdateMeshAt(double position, EAspect aspect)
{
    OnSectSizeChanged();
    AbsorbingFolds([&] {
        if (m_bIsLine) {
            if (CPrPoint* point = GetLine()) {
                point->Update();
            }
        } else {
            EmptyOwnMesh();
            m_cells.UpdateMesh(position, aspect);
        }
    });
    UpdateMappings();
    UpdateFreeCells(aspect, /*clearModified=*/true);
    if (aspect == eAspectMesh) {
        MeshSectBase::MergeMesh();
    }
    SetModified(eModsContent);
}

bool C3DSection::UpdateMesh(CPrElem* element, int index, EAspect aspect)
{
    bool updated = false;
    if (!BuildKeepingFailure([&] { updated = UpdateElementMesh(element, index, aspect); })) {
        DiscardMeshes();
        return false;
    }
    return updated;
}

bool C3DSection::UpdateElementMesh(CPrElem* element, int index, EAspect aspect)
{
    if (!IsValidGeometry(/*full=*/true)) {
        return false;
    }
    EModsResult result = eModsChanged;
    if (m_bIsLine) {
        if (CPrPoint* point = GetLine()) {
            point->Update();
        }
    } else {
        AbsorbingFolds([&] {
            EmptyOwnMesh();
            result = m_cells.UpdateMesh(dynamic_cast<CPrLine*>(element), index, aspect);
        });
    }
    if (result <= eModsNone) {
        // The cells of a refused edit are rebuilt from the profile as it was; when even that
        // cannot be meshed, the section has no mesh to keep.
        if (!Undo(/*unused=*/result < eModsNone)) {
            throw GeometryException(kMsgEditNotTakenBack, "C3DSection", "UpdateMesh");
        }
        return false;
    }
    UpdateMappings();
    UpdateFreeCells(aspect, /*clearModified=*/true);
    SetModifiedForPresentation(eModsContent, /*deep=*/false);
    return true;
}

void C3DSection::FailUpdate(const std::exception& failure)
{
    KeepFailure(failure);
    DiscardMeshes();
}

bool C3DSection::IsValidGeometry(bool full)
{
    try {
        if (m_bIsLine) {
            return m_strip.IsValidGeometry(kLineValidFirst, kLineValidLast);
        }
        return m_cells.IsValidGeometry(full);
    } catch (Exception&) {
        theState.ShowMessage(kMsgRejectedModifications);
        return false;
    }
}

bool C3DSection::MakeValidGeometry(MMC* record)
{
    const bool valid = m_strip.MakeValidGeometry(record);
    if (!valid || !record) {
        return valid;
    }
    if (record->NamesPart(eModelElemProfilePoint)) {
        CPrLine* previous = nullptr;
        CPrLine* next = nullptr;
        if (auto* point = dynamic_cast<CPrPoint*>(record->GetElement())) {
            m_strip.FindAdjoinedElements(point, &previous, &next);
        }
        for (CPrLine* line : {previous, next}) {
            if (line) {
                MMC mark;
                mark.m_pElem = line;
                m_cells.SetModifiedFlag(&mark, true);
            }
        }
    } else if (record->NamesPart(eModelElemProfileElement)) {
        MMC mark;
        mark.m_pElem = record->GetElement();
        m_cells.SetModifiedFlag(&mark, true);
    }
    return valid;
}

void C3DSection::GetRange(MMC* record, RangeMulti& range)
{
    if (!record) {
        return;
    }
    if (!record->m_pElem || dynamic_cast<CAxiPointBase*>(record->m_pElem)) {
        range.Reset();
        return;
    }
    m_strip.GetRange(record->m_dValue, nullptr, dynamic_cast<CPrElem*>(record->m_pElem), range);
}

// ---- Resets ------------------------------------------------------------------------------------

void C3DSection::Reset(EValidLevel level)
{
    if (level < eValidLevelKeepsBox) {
        EmptyOwnMesh();
    }
    m_cells.Reset(level);
}

void C3DSection::Reset(int from, int to, EValidLevel level)
{
    if (from == 0 && IsCovered(kStartEnd)) {
        m_pFreeCell[kStartEnd]->Reset(level);
    }
    // The section's own bundle, not whichever base happens to be current.
    if (to >= m_bundle.GetValidCount() - 1 && IsCovered(kEndEnd)) {
        m_pFreeCell[kEndEnd]->Reset(level);
    }
    m_cells.Reset(from, to, level);
}

void C3DSection::Reset(MMC* record)
{
    Section2D::Reset(record);
    m_strip.Reset(record);
    for (int end = kStartEnd; end <= kEndEnd; ++end) {
        if (SectionFlat* flat = IsCovered(end) ? GetEdgeSection(end) : nullptr) {
            flat->Reset(record);
        }
    }
}

void C3DSection::ResetInModifiedRange()
{
    m_cells.ResetInModifiedRange();
    m_cells.SetModifyState(false);
}

// ---- The global state ------------------------------------------------------------------------

void C3DSection::UpdateGlobalState(bool on)
{
    if (on) {
        theState.m_pBase = &m_bundle;
        theState.m_pBundle = &m_bundle;
        theState.m_pMorphism = m_bundle.IsTransformEnabled() ? m_bundle.GetMorphism() : nullptr;
    } else if (theState.m_pBase == &m_bundle) {
        theState.m_pBase = nullptr;
        theState.m_pBundle = nullptr;
        theState.m_pMorphism = nullptr;
    }
    Section2D::UpdateGlobalState(on);
}

void C3DSection::SetCurrent(bool on)
{
    SetCurPrPoint(nullptr);
    Section2D::SetCurrent(on);
    UpdateGlobalState(on);
    if (!on) {
        m_strip.SetSelected(false);
    }
    UpdateIsLineProperty();
}

bool C3DSection::UpdateIsLineProperty()
{
    m_bIsLine = m_strip.IsConnector();
    m_modPoint.SetElemColor(eAspectAlternate, eEditorStateActive,
                            GLColor(kPointModelColor[0], kPointModelColor[1], kPointModelColor[2]));
    GLColor selected(0.0F, 0.0F, 0.0F);
    if (m_bIsLine) {
        m_modPoint.AttachPrPoint(GetLine());
        // A line is drawn in the section's colour, or in its material's when it has one.
        if (const MaterialBase* material = GetMaterial()) {
            selected = material->GetDefaultColor();
        } else {
            GetColorSet().GetColor(selected, GLColorSet::eColorCurrent);
        }
    }
    m_modPoint.SetElemColor(eAspectAlternate, eEditorStateSelected, selected);
    return m_bIsLine;
}

} // namespace svgeom

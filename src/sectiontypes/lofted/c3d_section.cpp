/*
 * Builds and keeps a section swept from a flat profile along an axis. The strip holds the profile,
 * the bundle holds the axis knots, and the cells and end caps are made from both. Init prepares
 * profile and axis and then creates the cells; InitEx builds the mesh. A successful build notes
 * knots, morphism and profile points, so that a later edit can be taken back to them. The strip,
 * the cells and the point model are all attached to the one bundle, and the global state may point
 * at it too.
 */
#include "svgeom/sectiontypes/lofted/c3d_section.h"

#include "c3d_section_patch_index.h"
#include "c3d_section_scopes.h"
#include "svgeom/core/object_context.h"
#include "svgeom/core/sect_info_ex.h"
#include "svgeom/core/state/state_geom.h"
#include "svgeom/foundation/base/qc.h"
#include "svgeom/foundation/geo2d/geometry_exception.h"
#include "svgeom/foundation/math/range2d.h"
#include "svgeom/foundation/platform/object.h"
#include "svgeom/foundation/shapes/box.h"
#include "svgeom/sections/appearance/material_base.h"
#include "svgeom/surface/cells/cell_free.h"

namespace svgeom {

SVGEOM_IMPLEMENT_SERIAL(C3DSection, Section2D, C3DSection::kClassSchema)

C3DSection::C3DSection() : m_pPatchIndex(std::make_unique<PatchPositionIndex>())
{
    Construct();
}

C3DSection::~C3DSection()
{
    // The merged mesh borrows the cells' triangles: it lets go of them before they go.
    EmptyOwnMesh();
    m_cells.ClearAll();
    for (auto& cap : m_pFreeCell) {
        cap.reset();
    }
    ClearException();
    // The global state may still point at this section's bundle, which is about to go, so it is
    // reset to leave no dangling pointer.
    if (theState.m_pBase == &m_bundle || theState.m_pBundle == &m_bundle) {
        theState.Reset();
    }
}

C3DSection* C3DSection::CreateDefaultSection()
{
    return new C3DSection;
}

void C3DSection::Construct()
{
    m_bInitDone = false;
    m_bInitExDone = false;
    m_bEdgeFlag = false;
    m_nDefLineCount = kDefaultLineCount;
    m_dDefRadius = kDefaultRadius;
    m_strDefElemClass = kDefaultElemClass;
    for (auto& cap : m_pFreeCell) {
        cap.reset();
    }
    m_bIsLine = false;
    const GLColor pointModelColour(kPointModelColor[0], kPointModelColor[1], kPointModelColor[2]);
    m_modPoint.SetElemColor(eAspectAlternate, eEditorStateActive, pointModelColour);
    m_modPoint.SetElemColor(eAspectAlternate, eEditorStateSelected, GLColor(0.0F, 0.0F, 0.0F));
    m_modPoint.SetElemSize(eAspectAlternate, eEditorStateActive, kPointModelSize);
    // The point model, the cells and the strip share this one bundle, so a change to its knots
    // reaches all of them.
    m_modPoint.AttachBase(&m_bundle);
    m_bundle.SetOuterUnknown(GetOuterUnknown());
    m_strip.SetOuterUnknown(GetOuterUnknown());
    m_cells.AttachBundle(&m_bundle);
    m_strip.AttachBundle(&m_bundle);
    // A strip that cannot answer a topology request hands out the section's own part.
    m_strip.m_pUnkTopol = &m_xStripTopol;
}

void C3DSection::Init(double from, double to, int n)
{
    // The bundle takes a start and a length, not an end: from = 2 and to = 10 pass 2 and 8.
    m_bundle.Init(from, to - from, n);
    m_strip.ClearLists();
    ApplyRegularity();
    UncoverOpenProfile();
    m_strip.SetModifiedFlag(false);
}

// Runs InitMin and then CreateCells, and sets m_bInitDone only when both succeed. Without force a
// finished section returns at once.
bool C3DSection::Init(bool force)
{
    if (m_bInitDone && !force) {
        return true;
    }
    // Kept apart from the guard's own answer, because InitMin can also return false without a
    // failure being caught.
    bool initialised = false;
    if (!BuildKeepingFailure([&] { initialised = InitMin(force); })) {
        return false;
    }
    if (!initialised) {
        return false;
    }
    if (!BuildKeepingFailure([this] { CreateCells(); })) {
        return false;
    }
    m_bInitDone = true;
    return true;
}

bool C3DSection::InitMin(bool force)
{
    if (m_bInitDone && !force) {
        return true;
    }
    UpdateIsLineProperty();
    if (!m_bIsLine) {
        m_modPoint.AttachPrPoint(nullptr);
    }
    m_modPoint.SetSelected(false);
    m_bundle.Init(force);
    Section2D::Init(force);
    if (force) {
        // A forced start puts the current position in the middle of the axis: 0 to 10 gives 5.
        m_bundle.SetCurPosn(0.5 * (m_bundle.GetMin() + m_bundle.GetMax()));
    }
    // A section that is a single line needs only its point and the point model, so it returns
    // before the strip is initialised.
    if (m_bIsLine) {
        CPrPoint* point = GetLine();
        if (!point || !point->Init(false)) {
            return false;
        }
        point->SetModifiedFlag(false);
        m_modPoint.AttachBase(&m_bundle);
        m_modPoint.Init();
        return true;
    }
    // Makes this section current only when no other base is, so a caller's current section stays
    // in place.
    const bool makeCurrent = theState.m_pBase == nullptr;
    CurrentSectionScope current(*this, makeCurrent);
    m_strip.Init(&m_bundle, force);
    // The start edge decides for both ends: if it is not free, neither end is covered.
    if (!IsFreeEdge(kStartEnd)) {
        m_bCoverEdge[kStartEnd] = false;
        m_bCoverEdge[kEndEnd] = false;
    }
    return true;
}

// Notes the built state only after a build that succeeded, so the restore methods never go back to
// a failed one. After a failure the meshes are discarded. Either way the modified flags are
// cleared and the step counts as done.
void C3DSection::InitEx()
{
    ClearException();
    if (BuildKeepingFailure([this] { BuildMesh(); })) {
        RememberKnots();
        RememberMorphism();
        RememberProfilePoints();
    } else {
        DiscardMeshes();
    }
    m_strip.SetModifiedFlag(false);
    m_bundle.SetModifiedFlag(false);
    m_bInitExDone = true;
}

void C3DSection::BuildMesh()
{
    SetModifiedFlag(true);
    Reset(eValidLevelReinit);
    Section2D::InitEx();
    // The check comes before the mesh is generated, so a failure thrown here keeps generation from
    // starting.
    CheckSolidGeometry();
    GenerateMesh();
    CheckFirstBuildClosed();
}

void C3DSection::DiscardMeshes()
{
    QC clear;
    clear.m_eKind = eQcClearMeshes;
    Execute(clear);
}

void C3DSection::RememberKnots()
{
    m_builtKnots.clear();
    for (int i = 0; i < m_bundle.GetValidCount(); ++i) {
        m_builtKnots.push_back(m_bundle.GetKnotValue(i));
    }
}

// Returns true only if a knot was changed. A different knot count means the noted values no longer
// fit, and nothing is touched. With 0 5 10 noted and 0 6 10 now, only the middle knot is put back
// and marked modified.
bool C3DSection::RestoreKnots()
{
    if (static_cast<int>(m_builtKnots.size()) != m_bundle.GetValidCount()) {
        return false;
    }
    bool restored = false;
    for (int i = 0; i < m_bundle.GetValidCount(); ++i) {
        const double built = m_builtKnots[static_cast<std::size_t>(i)];
        if (m_bundle.GetKnotValue(i) != built) {
            m_bundle.SetValAt(i, built);
            m_bundle.SetModifiedAt(i, true);
            restored = true;
        }
    }
    return restored;
}

void C3DSection::InitTopolgy(int intervals)
{
    m_bundle.InitTopolgy(intervals);
}

bool C3DSection::InitGeometry(SectInfoEx* info)
{
    if (!info || info->m_nLines < 0 || info->m_nKnots < 2) {
        return false;
    }
    // Knots bound the intervals, so 5 knots make 4. The base class is asked only if CreateGeometry
    // succeeds.
    InitTopolgy(info->m_nKnots - 1);
    return CreateGeometry(info) && Section2D::InitGeometry(info);
}

void C3DSection::RemoveAll()
{
    m_strip.ClearLists();
    SetCurrent(false);
    // Lets the next Init run again even without force.
    m_bInitDone = false;
}

// ---- Defaults and state ---------------------------------------------------------------------------

void C3DSection::SetDefaultPrLineClass(const CString& name)
{
    // A name with no registered class is ignored, and the earlier default stays.
    if (CRuntimeClass::FromName(std::string_view(name))) {
        m_strDefElemClass = name;
    }
}

void C3DSection::SetRegularityAll(char regularity)
{
    m_strip.SetRegularityAll(regularity);
}

void C3DSection::SetForceUpdate(int force)
{
    m_cells.SetForceUpdate(force);
}

void C3DSection::SetRangeOK(bool ok)
{
    m_cells.SetRangeOK(ok);
}

bool C3DSection::IsRangeOK()
{
    return m_cells.IsRangeOK();
}

void C3DSection::ResetState()
{
    m_cells.ResetState();
}

void C3DSection::UpdateGeometryState()
{
    m_strip.UpdateState();
}

CPrPoint* C3DSection::GetLine()
{
    return m_bIsLine ? m_strip.GetFirstPoint() : nullptr;
}

NPair C3DSection::GetCellMatrixSize() const
{
    // Profile elements by axis intervals: 4 elements and 3 knots give 4 by 2.
    return NPair(m_strip.GetCount(), m_bundle.GetValidCount() - 1);
}

bool C3DSection::IsValid2()
{
    return IsValid() && m_cells.IsValid2();
}

bool C3DSection::IsValidGeometry(int first, int last) const
{
    return m_strip.IsValidGeometry(first, last);
}

// ---- Queries -----------------------------------------------------------------------------------

bool C3DSection::IsEmpty()
{
    return m_strip.IsEmptyStrip();
}

double C3DSection::GetLength()
{
    return m_bundle.GetLength();
}

bool C3DSection::Is(EIsQuestion question)
{
    if (question != eIsTextureFree) {
        return Section2D::Is(question);
    }
    if (m_bIsLine) {
        return false;
    }
    ObjectContext context(ObjectContext::eParamAnyTexturedStrip);
    GetContext(context);
    // The context collects textured strips, so a result of zero means that none was found.
    return context.m_nResult == 0;
}

bool C3DSection::GetLocDims(Box& box)
{
    // The stored box is used only while nothing was modified and both initialisation steps are
    // done; otherwise it is measured again.
    if (!IsModifiedPersist() && m_bInitDone && m_bInitExDone && m_boxStored.IsValid(false)) {
        GetStoredDims(box);
        return true;
    }
    if (IsEmpty()) {
        box = Box();
        // The empty box is stored as well, and false tells the caller that there is no extent.
        StoreDims(box);
        return false;
    }
    CurrentSectionScope current(*this, true);
    Range2D range;
    m_strip.GetRange(range);
    // The profile gives x and y and the axis gives z: a 4 by 3 profile from the origin along 0 to
    // 10 starts as a box of 4 by 3 by 10, before GetLocDimsEnd has its turn.
    box = Box(SMat(range.GetRange(0).GetMin(), range.GetRange(1).GetMin(), m_bundle.GetMin()),
              SMat(range.GetRange(0).GetMax(), range.GetRange(1).GetMax(), m_bundle.GetMax()));
    GetLocDimsEnd(box);
    // The profile's range is costly on long arc lofts: the enlarged extent reads the one above.
    SetCellsSectionSize(box.GetMaxDimension(), &range);
    return true;
}

// ---- Construction steps ---------------------------------------------------------------------------

void C3DSection::ApplyRegularity()
{
    // Without a regularity of its own the section leaves the strip's values alone.
    if (GetRegularity() != kRegularityNone) {
        m_strip.SetRegularityAll(GetRegularity());
    }
}

void C3DSection::UncoverOpenProfile()
{
    // An open profile bounds no area to cap, so both covers are switched off.
    if (!m_strip.IsClosed()) {
        m_bCoverEdge[kStartEnd] = false;
        m_bCoverEdge[kEndEnd] = false;
    }
}

void C3DSection::ClearGeometryException()
{
    ClearException();
}

bool C3DSection::IsCovered(int end) const
{
    // The range test comes first because end indexes both arrays. The flag alone is not enough:
    // the cap must also exist, and callers can then use it without a null check.
    return end >= kStartEnd && end <= kEndEnd && m_bCoverEdge[end] && m_pFreeCell[end];
}

} // namespace svgeom

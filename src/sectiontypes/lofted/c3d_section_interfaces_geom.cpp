// The lofted section's geometry, strip and topology edits as hosts reach them: `IGeomModif`,
// `IStripModif` and `ISectTopology`.

#include "svgeom/axial/axial_types.h"
#include "svgeom/core/state/state_geom.h"
#include "svgeom/foundation/geo2d/lines/cm_line.h"
#include "svgeom/foundation/math/finite.h"
#include "svgeom/foundation/math/smat.h"
#include "svgeom/sectiontypes/edged/edge.h"
#include "svgeom/sectiontypes/lofted/c3d_section.h"
#include "svgeom/surface/cells/cell_free.h"

#include <cmath>
#include <memory>

namespace svgeom {

namespace {

/// A point this far inside a cross-section's element (negative) is refused as a break point.
constexpr double kBreakDistanceTolerance = -1e-10;
/// The middle of an element's cross-section, where the strip and topology parts break it.
constexpr double kMiddle = 0.5;
/// A vector no longer than this moves nothing.
constexpr double kZeroVector = 0.0;
/// The knot index that a refused insertion answers.
constexpr int kNoKnot = -1;

bool IsZero(const SMat& v)
{
    return v[0] == kZeroVector && v[1] == kZeroVector && v[2] == kZeroVector;
}

/// The element's cross-section at `position`, owned by the caller; null when there is none.
std::unique_ptr<CMLine> CrossectionOf(const CPrLine& element, double position)
{
    return std::unique_ptr<CMLine>(element.CreateCrossection(position, eLineCreateOwnedEnds));
}

} // namespace

// ---- IGeomModif -----------------------------------------------------------------------------------

HRESULT C3DSection::XGeomModif::QueryInterface(REFIID iid, void** out)
{
    if (!out) {
        return status::kBadArgument;
    }
    if (iid == IGeomModif::kIid) {
        return m_pOwner->HandOut(this, out);
    }
    if (iid == ISectTopology::kIid) {
        return m_pOwner->HandOut(&m_pOwner->m_xSectTopology, out);
    }
    if (iid == IUnknown::kIid) {
        return m_pOwner->QueryInterface(iid, out);
    }
    *out = nullptr;
    return status::kNoInterface;
}

HRESULT C3DSection::XGeomModif::Break(CObject* element, C2DPoint* point)
{
    auto* line = dynamic_cast<CPrLine*>(element);
    if (!line || !point) {
        return status::kBadArgument;
    }
    const std::unique_ptr<CMLine> cross = CrossectionOf(*line, m_pOwner->m_bundle.GetCurPosn());
    if (!cross) {
        return status::kBadArgument;
    }
    C2DPoint foot;
    if (cross->Dist(*point, &foot, /*footAsParam=*/true, /*strict=*/false) < kBreakDistanceTolerance) {
        return status::kBadArgument;
    }
    m_pOwner->SetModified(eModsContent);
    m_pOwner->DropTopologyDependents();
    // A split that leaves the strip invalid is kept, so the section is built again either way.
    const bool broken = m_pOwner->m_strip.Break(line, foot.Y()) != nullptr;
    m_pOwner->ReinitAfterEdit();
    return broken ? status::kOk : status::kNotComputable;
}

HRESULT C3DSection::XGeomModif::InsertKnot(SMat* point)
{
    if (!point || !IsFinite(*point)) {
        return status::kBadArgument;
    }
    ISectTopology* topology = nullptr;
    if (m_pOwner->QueryInterface(ISectTopology::kIid, reinterpret_cast<void**>(&topology)) != status::kOk ||
        !topology) {
        return kStatusNoObject;
    }
    const int knot = topology->InsertKnot((*point)[2]);
    topology->Release();
    return knot == kNoKnot ? status::kNotComputable : status::kOk;
}

HRESULT C3DSection::XGeomModif::Delete(CObject* object)
{
    auto* element = dynamic_cast<CPrElem*>(object);
    if (!element) {
        return status::kBadArgument;
    }
    m_pOwner->SetModified(eModsContent);
    // The cells use the element's patches: they go first and are built again.
    m_pOwner->DropTopologyDependents();
    const bool deleted = m_pOwner->m_strip.Delete(element);
    m_pOwner->ReinitAfterEdit();
    return deleted ? status::kOk : status::kNotComputable;
}

HRESULT C3DSection::XGeomModif::Replace(CObject* old, CObject* replacement)
{
    auto* previous = dynamic_cast<CPrElem*>(old);
    auto* next = dynamic_cast<CPrElem*>(replacement);
    if (!previous || !next) {
        return status::kBadArgument;
    }
    m_pOwner->SetModified(eModsContent);
    m_pOwner->DropTopologyDependents();
    const bool replaced = m_pOwner->m_strip.Replace(previous, next);
    // The cells went: the section is built again whether or not the strip took the new element.
    m_pOwner->ReinitAfterEdit();
    return replaced ? status::kOk : status::kNotComputable;
}

HRESULT C3DSection::XGeomModif::CloseLoop(bool close)
{
    m_pOwner->SetModified(eModsContent);
    m_pOwner->DropTopologyDependents();
    const bool closed = m_pOwner->m_strip.CloseLoop(close) != 0;
    m_pOwner->ReinitAfterEdit();
    return closed ? status::kOk : status::kNotComputable;
}

HRESULT C3DSection::XGeomModif::TranslateOrigin(SMat* v)
{
    if (!v || !IsFinite(*v)) {
        return status::kBadArgument;
    }
    if (IsZero(*v)) {
        return status::kOk;
    }
    m_pOwner->m_strip.Translate(-(*v)[0], -(*v)[1]);
    m_pOwner->m_bundle.Translate(-(*v)[2]);
    m_pOwner->GetFrame().Translate(*v);
    m_pOwner->GetSymmetries().Translate(-*v);
    return status::kFalse;
}

HRESULT C3DSection::XGeomModif::TranslateGeometry(SMat* v)
{
    if (!v || !IsFinite(*v)) {
        return status::kBadArgument;
    }
    if (IsZero(*v)) {
        return status::kOk;
    }
    // The profile and the axis ignore moves below their tolerances; the symmetries follow what
    // they did.
    const bool acrossAxis = m_pOwner->m_strip.Translate((*v)[0], (*v)[1]);
    const bool alongAxis = std::abs((*v)[2]) > kAxialTolerance && m_pOwner->m_bundle.GetSize() > 0;
    m_pOwner->m_bundle.Translate((*v)[2]);
    if (!acrossAxis && !alongAxis) {
        return status::kOk;
    }
    m_pOwner->GetSymmetries().Translate(
        SMat(acrossAxis ? (*v)[0] : 0.0, acrossAxis ? (*v)[1] : 0.0, alongAxis ? (*v)[2] : 0.0));
    m_pOwner->SetModified(eModsContent);
    return status::kFalse;
}

// ---- IStripModif ----------------------------------------------------------------------------------

HRESULT C3DSection::XStripModif::QueryInterface(REFIID iid, void** out)
{
    if (!out) {
        return status::kBadArgument;
    }
    if (iid == IStripModif::kIid) {
        return m_pOwner->HandOut(this, out);
    }
    if (iid == IUnknown::kIid) {
        return m_pOwner->QueryInterface(iid, out);
    }
    *out = nullptr;
    return status::kNoInterface;
}

HRESULT C3DSection::XStripModif::BreakAtPoint(int index)
{
    if (index < 0 || index >= m_pOwner->m_strip.GetCount()) {
        return status::kBadIndex;
    }
    CPrLine* line = m_pOwner->m_strip.GetElement(index);
    if (!line) {
        return kStatusNoObject;
    }
    const std::unique_ptr<CMLine> cross = CrossectionOf(*line, m_pOwner->m_bundle.GetCurPosn());
    if (!cross) {
        return kStatusNoObject;
    }
    C2DPoint middle;
    cross->GetPoint(kMiddle, middle);
    m_pOwner->DropTopologyDependents();
    const bool broken = m_pOwner->m_strip.Break(line, middle) != nullptr;
    m_pOwner->ReinitAfterEdit();
    return broken ? status::kOk : status::kBadIndex;
}

HRESULT C3DSection::XStripModif::DeleteElement(int index)
{
    CPrLine* line = m_pOwner->m_strip.GetElement(index);
    if (!line) {
        return status::kBadIndex;
    }
    m_pOwner->DropTopologyDependents();
    m_pOwner->m_strip.Delete(line);
    for (int end = kStartEnd; end <= kEndEnd; ++end) {
        if (m_pOwner->IsCovered(end)) {
            m_pOwner->m_pFreeCell[end].reset();
        }
    }
    m_pOwner->ReinitAfterEdit();
    return status::kOk;
}

HRESULT C3DSection::XStripModif::CloseLoop()
{
    m_pOwner->DropTopologyDependents();
    m_pOwner->m_strip.CloseLoop(false);
    m_pOwner->ReinitAfterEdit();
    return status::kOk;
}

// ---- ISectTopology --------------------------------------------------------------------------------

HRESULT C3DSection::XSectTopology::QueryInterface(REFIID iid, void** out)
{
    if (!out) {
        return status::kBadArgument;
    }
    if (iid == ISectTopology::kIid) {
        return m_pOwner->HandOut(this, out);
    }
    if (iid == IStripModif::kIid) {
        return m_pOwner->HandOut(&m_pOwner->m_xStripModif, out);
    }
    if (iid == IGeomModif::kIid) {
        return m_pOwner->HandOut(&m_pOwner->m_xGeomModif, out);
    }
    if (iid == IUnknown::kIid) {
        return m_pOwner->QueryInterface(iid, out);
    }
    *out = nullptr;
    return status::kNoInterface;
}

int C3DSection::XSectTopology::InsertKnot(double position)
{
    CBundle& bundle = m_pOwner->m_bundle;
    const int link = bundle.FindLink(position);
    if (link < 0) {
        return kNoKnot;
    }
    if (bundle.IsKnot(position, link) || bundle.IsKnot(position, link + 1)) {
        theState.ShowMessage(kMsgKnotCoincides);
        return kNoKnot;
    }
    const int knot = link + 1;
    const bool pushed = m_pOwner->CheckBasePush();
    m_pOwner->SetModified(eModsContent);
    m_pOwner->m_strip.InsertNewKnot(knot, position);
    bundle.InsertNewKnot(knot, position);
    m_pOwner->m_strip.UpdateMemberState();
    m_pOwner->ReinitAfterEdit();
    if (pushed) {
        theState.PopState();
    }
    return knot;
}

HRESULT C3DSection::XSectTopology::BreakSegm(int index)
{
    if (index < 0 || index >= m_pOwner->m_strip.GetCount()) {
        return status::kBadIndex;
    }
    CPrLine* line = m_pOwner->m_strip.GetElement(index);
    if (!line) {
        return kStatusNoObject;
    }
    m_pOwner->SetModified(eModsContent);
    const std::unique_ptr<CMLine> cross = CrossectionOf(*line, m_pOwner->GetCrossPosn());
    if (!cross) {
        return kStatusNoObject;
    }
    C2DPoint middle;
    cross->GetPoint(kMiddle, middle);
    return m_pOwner->m_xGeomModif.Break(line, &middle);
}

// ---- Shared steps ---------------------------------------------------------------------------------

void C3DSection::ReinitAfterEdit()
{
    SetModifiedPersist(true);
    Init(/*force=*/true);
    InitEx();
}

void C3DSection::DropTopologyDependents()
{
    // The merged mesh borrows the cells' triangles and the edges hold the cells' sides: both let
    // go before the cells do. The caps' triangles were made for the merged mesh and go with it.
    EmptyOwnMesh();
    for (int i = 0; i < m_edges.GetSize(); ++i) {
        m_edges.GetAt(i)->Clear();
    }
    m_cells.ClearAll();
    for (auto& cap : m_pFreeCell) {
        if (cap) {
            cap->Clear(eValidLevelReinit);
        }
    }
    m_bInitDone = false;
    m_bInitExDone = false;
}

} // namespace svgeom

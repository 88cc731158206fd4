// The interface parts of a surface of revolution: its lookup, the profile edits (`IStripModifIntern`,
// `IStripTopol`), the strip structure (`IStrip`) and the geometry moves (`IGeomModif`).

#include "svgeom/core/registry/class_registry.h"
#include "svgeom/foundation/base/state_base_lib.h"
#include "svgeom/foundation/math/finite.h"
#include "svgeom/foundation/math/smat.h"
#include "svgeom/meshelem/element_interfaces.h"
#include "svgeom/sectiontypes/points/point2d_oi.h"
#include "svgeom/sectiontypes/revolution/sor_section.h"
#include "svgeom/sectiontypes/revolution/sor_strip_interfaces.h"

#include <cmath>

namespace svgeom {

namespace {

/// The ratio at which `IStripTopol::Break` breaks a line: its middle.
constexpr double kBreakRatio = 0.5;
/// What `IGeomModif::TranslateOrigin` answers when it moved something.
constexpr HRESULT kMoved = 1;

/// Hands out `part` for its own id and the section for `IUnknown`.
template <typename Part>
HRESULT OwnOrSection(Part& part, CSectSOR& section, REFIID iid, REFIID own, void** out)
{
    // A null `out` is refused before anything is written through it.
    if (!out) {
        return status::kBadArgument;
    }
    if (iid == own) {
        *out = &part;
        // The caller gets a counted reference and has to release it.
        part.AddRef();
        return status::kOk;
    }
    // COM identity: whichever part is asked for `IUnknown`, the section answers, so two interfaces
    // of one section can be recognised as the same object.
    if (iid == IUnknown::kIid) {
        return section.QueryInterface(iid, out);
    }
    *out = nullptr;
    return status::kNoInterface;
}

} // namespace

HRESULT CSectSOR::QueryInterface(REFIID iid, void** out)
{
    if (!out) {
        return status::kBadArgument;
    }
    // Tested before the base class is asked, so that the part handed out here, with this class's
    // `SetGeomResolution`, takes precedence.
    if (iid == kIidISectionStd) {
        return StateBaseLib::IsNet() ? HandOut(static_cast<ISectionNet*>(&m_xSorSectionNet), out)
                                     : HandOut(static_cast<ISectionStd*>(&m_xSorSection), out);
    }
    // The ids below are reached only if the base class does not answer `kOk`.
    if (Section2D::QueryInterface(iid, out) == status::kOk) {
        return status::kOk;
    }
    if (iid == IStripModifIntern::kIid) {
        return HandOut(&m_xStripModif, out);
    }
    if (iid == IStrip::kIid) {
        return HandOut(&m_xStrip, out);
    }
    if (iid == IStripTopol::kIid) {
        return HandOut(&m_xStripTopol, out);
    }
    if (iid == IGeomModif::kIid) {
        return HandOut(&m_xGeomModif, out);
    }
    // The strip implements these itself; its result goes back unchanged, failures included.
    if (iid == IStripIntern::kIid || iid == IStripRender::kIid || iid == IRange::kIid) {
        return m_strip.QueryInterface(iid, out);
    }
    *out = nullptr;
    return status::kNoInterface;
}

// ---- ISectionStd ----------------------------------------------------------------------------------

HRESULT CSectSOR::XSection::SetGeomResolution(LONG resolution)
{
    if (resolution < kMinResolution) {
        return status::kBadArgument;
    }
    auto* section = static_cast<CSectSOR*>(m_pOwner);
    // A false return skips the update but still answers `kOk`: the request was valid, it just left
    // nothing to mesh again.
    if (section->SetResolution(resolution)) {
        section->UpdateGeomResolution();
        section->SetModifiedFlag(true);
        section->UpdateMesh(eAspectMesh);
    }
    return status::kOk;
}

// Forwards to the standard part, so that both share one range check and one mesh update.
HRESULT CSectSOR::XSectionNet::SetGeomResolution(LONG resolution)
{
    return static_cast<CSectSOR*>(m_pOwner)->m_xSorSection.SetGeomResolution(resolution);
}

// ---- IStripModifIntern ----------------------------------------------------------------------------

HRESULT CSectSOR::XStripModif::QueryInterface(REFIID iid, void** out)
{
    return OwnOrSection(*this, *m_pOwner, iid, IStripModifIntern::kIid, out);
}

// Breaks at a given point of a known line; `XStripTopol::Break` goes by index and ratio instead.
// The mesh is updated after a successful break only.
HRESULT CSectSOR::XStripModif::Break(CMLine* line, C2DPoint& at)
{
    if (!line) {
        return status::kBadArgument;
    }
    if (!m_pOwner->m_strip.Break(line, at)) {
        return status::kNotComputable;
    }
    m_pOwner->UpdateMesh(eAspectMesh);
    return status::kOk;
}

// The run-time class of `element` picks the strip's deletion: line, point, stack or apex. Anything
// else leaves `deleted` false and ends as `kNotComputable`. `InitEx` is left to the caller, as
// `XStripTopol::Delete` does it.
HRESULT CSectSOR::XStripModif::Delete(Elemt* element)
{
    if (!element) {
        return status::kBadArgument;
    }
    SORStrip& strip = m_pOwner->m_strip;
    bool deleted = false;
    if (auto* line = dynamic_cast<CMLine*>(element)) {
        deleted = strip.Delete(line);
    } else if (auto* point = dynamic_cast<C2DPoint*>(element)) {
        deleted = strip.Delete(point);
    } else if (auto* stack = dynamic_cast<StackSOR*>(element)) {
        deleted = strip.DeleteStack(stack);
    } else if (auto* apex = dynamic_cast<CApex2D*>(element)) {
        deleted = strip.DeleteApex(apex);
    }
    if (!deleted) {
        return status::kNotComputable;
    }
    // With the last line gone there are no ends left to cover, so the cap flags must not outlive
    // it.
    if (strip.GetMLineStrip().IsEmpty()) {
        m_pOwner->m_bCoverEdge[kStartCap] = false;
        m_pOwner->m_bCoverEdge[kEndCap] = false;
        // No line, no surface: the mesh of the former one goes.
        m_pOwner->Reset(nullptr);
    }
    m_pOwner->Section::SetModifiedEx();
    return status::kOk;
}

// Swaps the element in the strip and does no more; `XStripTopol::SetType` makes the new line
// itself and follows the swap with `InitEx`.
HRESULT CSectSOR::XStripModif::Replace(Elemt* old, Elemt* line)
{
    return m_pOwner->m_strip.Replace(old, line) ? status::kOk : status::kNotComputable;
}

// Walks the strip from its head and compares line pointers. Null means a null `line` or one that
// no stack refers to.
POSITION CSectSOR::XStripModif::FindStack(CMLine* line)
{
    if (!line) {
        return nullptr;
    }
    const SORStrip& strip = m_pOwner->m_strip;
    for (POSITION pos = strip.GetHeadPosition(); pos;) {
        // `GetNext` moves `pos` on, so the position of the stack being tested is kept first.
        const POSITION here = pos;
        if (strip.GetNext(pos)->GetLine() == line) {
            return here;
        }
    }
    return nullptr;
}

// A closed profile has no ends, so both caps are switched off, but not when closing failed. The
// surface is not rebuilt here; `XStripTopol::CloseLoop` adds that.
HRESULT CSectSOR::XStripModif::CloseLoop(bool reverse)
{
    if (!m_pOwner->m_strip.CloseLoop(reverse)) {
        return status::kNotComputable;
    }
    m_pOwner->m_bCoverEdge[kStartCap] = false;
    m_pOwner->m_bCoverEdge[kEndCap] = false;
    return status::kOk;
}

// ---- IStrip ---------------------------------------------------------------------------------------

HRESULT CSectSOR::XStrip::QueryInterface(REFIID iid, void** out)
{
    // Two ids beyond the part's own are served here. A null `out` skips both tests and is refused
    // by `OwnOrSection`.
    if (out && iid == IStripRender::kIid) {
        return m_pOwner->QueryInterface(iid, out);
    }
    if (out && iid == IStripTopol::kIid) {
        *out = &m_pOwner->m_xStripTopol;
        m_pOwner->m_xStripTopol.AddRef();
        return status::kOk;
    }
    return OwnOrSection(*this, *m_pOwner, iid, IStrip::kIid, out);
}

// Knots are connectors, not lines: an open profile of 3 lines has 4, a closed one 3.
HRESULT CSectSOR::XStrip::GetKnotCount(int* count)
{
    if (!count) {
        return status::kBadArgument;
    }
    *count = m_pOwner->GetMLineStrip().GetConnectorCount();
    return status::kOk;
}

// `element` 0 asks for the connector at `index`, any other value for the stack of that line. On an
// open profile of 3 lines, index 3 is valid for a connector and `kBadIndex` for a line.
HRESULT CSectSOR::XStrip::GetElement(int index, int element, IUnknown** out)
{
    const MLineStrip& profile = m_pOwner->GetMLineStrip();
    // A connector may sit one past the last line: the end of an open profile.
    const bool outside = element != 0 ? index >= profile.GetCount() : index > profile.GetCount();
    if (index < 0 || outside) {
        return status::kBadIndex;
    }
    if (!out) {
        return status::kBadArgument;
    }
    *out = nullptr;
    // On a closed profile of 3 lines, index 3 passes the range check above, but the connector
    // count is 3 too, so null is passed on and the answer is `kUnexpected`.
    if (element == 0) {
        // A closed profile has no point one past its last line.
        return GetConnectorElement(index < profile.GetConnectorCount() ? profile.GetConnector(index) : nullptr, out);
    }
    StackSOR* stack = GetStack(profile.GetElement(index));
    if (!stack) {
        return status::kUnexpected;
    }
    return stack->QueryInterface(IElementStd::kIid, reinterpret_cast<void**>(out));
}

// Expects `*out` to be null already, since a null `point` returns without writing to it.
HRESULT CSectSOR::XStrip::GetConnectorElement(C2DPoint* point, IUnknown** out)
{
    if (!point) {
        return status::kUnexpected;
    }
    // A new wrapper is made on each call, so asking twice for one connector gives two different
    // objects.
    auto* wrapper = new Point2DOI(point);
    wrapper->QueryInterface(IElementStd::kIid, reinterpret_cast<void**>(out));
    IStripIntern* strip = nullptr;
    // Without the strip the wrapper is of no use: the reference just handed out is taken back, and
    // the caller sees null.
    if (m_pOwner->QueryInterface(IStripIntern::kIid, reinterpret_cast<void**>(&strip)) != status::kOk || !strip) {
        (*out)->Release();
        *out = nullptr;
        return status::kUnexpected;
    }
    wrapper->AttachStrip(strip);
    return status::kOk;
}

HRESULT CSectSOR::XStrip::IsClosed(int* closed)
{
    if (!closed) {
        return status::kBadArgument;
    }
    *closed = m_pOwner->m_strip.IsClosed() ? kStripTrue : kStripFalse;
    return status::kOk;
}

// ---- IStripTopol ----------------------------------------------------------------------------------

HRESULT CSectSOR::XStripTopol::QueryInterface(REFIID iid, void** out)
{
    return OwnOrSection(*this, *m_pOwner, iid, IStripTopol::kIid, out);
}

HRESULT CSectSOR::XStripTopol::Break(int index)
{
    if (index < 0 || index >= m_pOwner->m_strip.GetCount()) {
        return status::kBadIndex;
    }
    if (!m_pOwner->m_strip.BreakSegm(index, kBreakRatio)) {
        return status::kNotComputable;
    }
    m_pOwner->UpdateMesh(eAspectMesh);
    return status::kOk;
}

// `connector` 0 deletes the element at `index`, any other value the connector there. The target's
// class then steers `XStripModif::Delete`, and the strip is initialised again only if that
// succeeded.
HRESULT CSectSOR::XStripTopol::Delete(int index, int connector)
{
    Elemt* target = m_pOwner->m_strip.Get<Elemt>(index, /*element=*/connector == 0);
    if (!target) {
        return status::kBadIndex;
    }
    if (const HRESULT hr = m_pOwner->m_xStripModif.Delete(target); hr != status::kOk) {
        return hr;
    }
    m_pOwner->InitEx();
    return status::kOk;
}

HRESULT CSectSOR::XStripTopol::SetType(int index, int type)
{
    CMLine* line = m_pOwner->GetMLineStrip().GetElement(index);
    if (!line) {
        return status::kBadIndex;
    }
    // The class depends on both the requested type and the line's present class; null means that
    // the registry has none for the pair.
    const CRuntimeClass* target =
        ClassRegistry::GetSegmentRTClass(static_cast<CMLine::ESegmentType>(type), line->GetRuntimeClass());
    if (!target) {
        return status::kBadArgument;
    }
    // The new line stays owned here until the strip has accepted it, so a refused replacement is
    // destroyed on return.
    std::unique_ptr<Elemt> changed = Elemt::ChangeClass(line, target);
    if (!changed || !m_pOwner->m_strip.Replace(line, changed.get())) {
        return status::kBadArgument;
    }
    // The strip holds the line now; without the release it would be deleted under it.
    changed.release();
    m_pOwner->InitEx();
    return status::kOk;
}

HRESULT CSectSOR::XStripTopol::CloseLoop()
{
    if (const HRESULT hr = m_pOwner->m_xStripModif.CloseLoop(/*reverse=*/false); hr != status::kOk) {
        return hr;
    }
    m_pOwner->InitEx();
    return status::kOk;
}

HRESULT CSectSOR::XStripTopol::Add(double z, double r, int atTail)
{
    if (!std::isfinite(z) || !std::isfinite(r)) {
        return status::kBadArgument;
    }
    CSectSOR& section = *m_pOwner;
    const bool atHead = atTail == 0;
    // Saved before the profile changes, because `Reset` below drops the elements that carry these
    // attributes.
    StripAttributes saved;
    section.SaveStripAttributes(saved);
    if (!section.GetMLineStrip().AddPoint(z, r, MLineStrip::eKindLine, atHead)) {
        return status::kNotComputable;
    }
    section.SetModifiedPersist(true);
    // The strip is built again over the longer profile, so that the surface stays, with the
    // creases and the band texture that it had.
    section.Reset();
    section.Init(/*force=*/true);
    // A point added at the head shifts the old connectors by one (0 becomes 1), so the saved
    // creases must be matched with that offset; one added at the tail leaves their indices alone.
    section.RestoreStripAttributes(saved, atHead ? EConnectorOrder::OneAddedAtHead : EConnectorOrder::Same);
    section.InitEx();
    return status::kOk;
}

HRESULT CSectSOR::XStripTopol::DeleteAll()
{
    m_pOwner->m_strip.Clear();
    // No profile, no surface: the mesh of the former one goes.
    m_pOwner->Reset(nullptr);
    m_pOwner->Section::SetModifiedEx();
    return status::kOk;
}

// ---- IGeomModif -----------------------------------------------------------------------------------

HRESULT CSectSOR::XGeomModif::QueryInterface(REFIID iid, void** out)
{
    return OwnOrSection(*this, *m_pOwner, iid, IGeomModif::kIid, out);
}

// This and the four edits below refuse without looking at their arguments; profile edits go
// through `IStripModifIntern` and `IStripTopol`.
HRESULT CSectSOR::XGeomModif::Break(CObject* /*element*/, C2DPoint* /*point*/)
{
    return status::kNotImplemented;
}

HRESULT CSectSOR::XGeomModif::InsertKnot(SMat* /*point*/)
{
    return status::kNotImplemented;
}

HRESULT CSectSOR::XGeomModif::Delete(CObject* /*object*/)
{
    return status::kNotImplemented;
}

HRESULT CSectSOR::XGeomModif::Replace(CObject* /*old*/, CObject* /*replacement*/)
{
    return status::kNotImplemented;
}

HRESULT CSectSOR::XGeomModif::CloseLoop(bool /*close*/)
{
    return status::kNotImplemented;
}

// Moves the frame by `v` and the geometry by −`v`: with v = (0, 0, 2) a profile point at z = 5
// goes to z = 3. The symmetries shift with the geometry. A real move answers `kMoved`, a zero one
// `kOk`, so callers must not take `kOk` as the sole success.
HRESULT CSectSOR::XGeomModif::TranslateOrigin(SMat* v)
{
    if (!v || !IsFinite(*v)) {
        return status::kBadArgument;
    }
    if (v->IsZero()) {
        return status::kOk;
    }
    SMat back = *v * -1.0;
    // The result can be ignored: `v` is finite and not zero, so `back` passes the same checks.
    TranslateGeometry(&back);
    m_pOwner->GetFrame().Translate(*v);
    m_pOwner->GetSymmetries().Translate(back);
    return kMoved;
}

HRESULT CSectSOR::XGeomModif::TranslateGeometry(SMat* v)
{
    if (!v || !IsFinite(*v)) {
        return status::kBadArgument;
    }
    if (v->IsZero()) {
        return status::kOk;
    }
    // The profile is (z, r): axially by v's z, radially by v's x.
    m_pOwner->GetMLineStrip().Translate((*v)[2], (*v)[0]);
    // The lines were moved in place, so the initialisation is forced to bring the surface in step
    // with them.
    m_pOwner->Init(/*force=*/true);
    return status::kOk;
}

} // namespace svgeom

// The interface parts of the profile strip: its knots and elements, its topology edits, the
// regularity of its connectors and its cross-section.

#include "svgeom/axial/elements/elem_interfaces.h"
#include "svgeom/axial/profile/bundle.h"
#include "svgeom/axial/profile/mline_strip_oi.h"
#include "svgeom/axial/profile/pr_line_strip.h"
#include "svgeom/foundation/geo2d/c2d_point.h"
#include "svgeom/meshelem/element_interfaces.h"

#include <memory>

namespace svgeom {

namespace {

// Gives outside callers access to the strip through small part objects, each of which holds a
// pointer to its owner and turns calls into the strip's own methods. A caller asks for a part by
// interface id and receives it with a reference added; results are status codes, with the values
// passed through out pointers that are tested for null first. Knots are the strip's points and
// elements are its lines, both addressed by index. Topology requests go to the m_pUnkTopol object
// if there is one, which then also answers for the strip's identity.
template <typename Part>
HRESULT Answer(Part& part, void** out)
{
    part.AddRef();
    *out = static_cast<IUnknown*>(&part);
    return status::kOk;
}

} // namespace

HRESULT PrLineStrip::QueryInterface(REFIID iid, void** out)
{
    if (!out) {
        return status::kBadArgument;
    }
    *out = nullptr;
    if (iid == IStrip::kIid) {
        return Answer(m_xStrip, out);
    }
    if (iid == IUnknown::kIid) {
        // IUnknown serves as the identity of an object, so while a topology object is present it
        // gives the answer, and otherwise the IStrip part does.
        return m_pUnkTopol ? m_pUnkTopol->QueryInterface(iid, out) : Answer(m_xStrip, out);
    }
    if (iid == IStripRender::kIid) {
        return Answer(m_xStripRender, out);
    }
    if (iid == IStripTopol::kIid) {
        return m_pUnkTopol ? m_pUnkTopol->QueryInterface(iid, out) : status::kNoInterface;
    }
    if (iid == IProfiledElement_SV::kIid) {
        return Answer(m_xProfiledElement, out);
    }
    return status::kNoInterface;
}

// IStrip.

HRESULT PrLineStrip::XStrip::QueryInterface(REFIID iid, void** out)
{
    if (!out) {
        return status::kBadArgument;
    }
    *out = nullptr;
    if (iid == IStrip::kIid) {
        return Answer(*this, out);
    }
    // These are passed to the owner, so the answer is the same whether the strip or this part is
    // asked.
    if (iid == IUnknown::kIid || iid == IStripRender::kIid || iid == IStripTopol::kIid) {
        return m_pOwner->QueryInterface(iid, out);
    }
    return status::kNoInterface;
}

HRESULT PrLineStrip::XStrip::GetKnotCount(int* count)
{
    if (!count) {
        return status::kBadArgument;
    }
    *count = m_pOwner->GetConnectorCount();
    return status::kOk;
}

// A nonzero element asks for a line, zero for a knot. An open strip has one knot more than lines,
// hence the two limits: with 3 lines, line indexes end at 2 and knot indexes at 3. The reference
// gained from the query passes to the caller.
HRESULT PrLineStrip::XStrip::GetElement(int index, int element, IUnknown** out)
{
    if (!out) {
        return status::kBadArgument;
    }
    *out = nullptr;
    const int lines = m_pOwner->GetCount();
    if (element ? index >= lines : index > lines) {
        return status::kBadIndex;
    }
    CPrElem* found = m_pOwner->GetPrElem(index, element != 0);
    if (!found) {
        return status::kUnexpected;
    }
    void* part = nullptr;
    // The casts rely on GetPrElem having returned the kind asked for by the same flag.
    const HRESULT hr = element ? static_cast<CPrLine*>(found)->QueryInterface(kIidElement, &part)
                               : static_cast<CPrPoint*>(found)->QueryInterface(kIidElement, &part);
    *out = static_cast<IUnknown*>(part);
    return hr;
}

HRESULT PrLineStrip::XStrip::IsClosed(int* closed)
{
    if (!closed) {
        // The qualified call below goes to the base class version directly, without virtual
        // dispatch.
        return status::kBadArgument;
    }
    *closed = m_pOwner->Base::IsClosed() ? kStripTrue : kStripFalse;
    return status::kOk;
}

// IStripModif.

HRESULT PrLineStrip::XStripModif::QueryInterface(REFIID iid, void** out)
{
    if (!out) {
        return status::kBadArgument;
    }
    *out = nullptr;
    if (iid == IStripModif::kIid) {
        return Answer(*this, out);
    }
    if (iid == IUnknown::kIid) {
        return m_pOwner->QueryInterface(iid, out);
    }
    return status::kNoInterface;
}

HRESULT PrLineStrip::XStripModif::BreakAtPoint(int index)
{
    if (index >= m_pOwner->GetCount()) {
        return status::kBadIndex;
    }
    CPrLine* line = m_pOwner->GetElement(index);
    const CBundle* bundle = m_pOwner->GetBundle();
    if (!line || !bundle) {
        return kStatusNoObject;
    }
    // Breaks the line in the middle of its section at the bundle's current position. The section
    // serves only to find that point and is dropped before the strip is changed.
    std::unique_ptr<CMLine> cross(line->CreateCrossection(bundle->GetCurPosn(), eLineCreateOwnedEnds));
    if (!cross) {
        return kStatusNoObject;
    }
    C2DPoint middle;
    cross->GetPoint(0.5, middle);
    cross.reset();
    return m_pOwner->Break(line, middle) ? status::kOk : status::kBadIndex;
}

HRESULT PrLineStrip::XStripModif::DeleteElement(int index)
{
    // A null element and a line that the strip refuses to give up, such as an inner one of an open
    // strip, both end in kBadArgument.
    return m_pOwner->Delete(m_pOwner->GetElement(index)) ? status::kOk : status::kBadArgument;
}

HRESULT PrLineStrip::XStripModif::CloseLoop()
{
    // The result is not passed on, so a strip that is already closed or has fewer than two lines
    // also yields kOk.
    m_pOwner->CloseLoop(false);
    return status::kOk;
}

// IStripRender.

HRESULT PrLineStrip::XStripRender::QueryInterface(REFIID iid, void** out)
{
    if (!out) {
        return status::kBadArgument;
    }
    *out = nullptr;
    if (iid == IStripRender::kIid || iid == IUnknown::kIid) {
        return Answer(*this, out);
    }
    return status::kNoInterface;
}

HRESULT PrLineStrip::XStripRender::GetKnotRegularity(int index, int* smooth)
{
    if (!smooth) {
        return status::kBadArgument;
    }
    // Knots are counted by points, not lines, so the last knot of an open strip is within the
    // limit.
    if (index < 0 || index >= m_pOwner->GetConnectorCount()) {
        return status::kBadIndex;
    }
    const CPrPoint* point = m_pOwner->GetConnector(index);
    if (!point) {
        return kStatusNoObject;
    }
    *smooth = point->IsSmooth() ? kStripTrue : kStripFalse;
    return status::kOk;
}

HRESULT PrLineStrip::XStripRender::SetRegularity(int index, int smooth)
{
    if (index < 0 || index >= m_pOwner->GetConnectorCount()) {
        return status::kBadIndex;
    }
    CPrPoint* point = m_pOwner->GetConnector(index);
    if (!point) {
        return kStatusNoObject;
    }
    // Any nonzero value means smooth.
    point->SetSmooth(smooth != 0);
    return status::kOk;
}

// IProfiledElement_SV.

HRESULT PrLineStrip::XProfiledElement_SV::GetCrossection(double t, IUnknown** out)
{
    if (!out) {
        return status::kBadArgument;
    }
    *out = nullptr;
    // Each call makes a section of its own, so the caller's result does not change with later
    // edits of the strip.
    auto* section = new MLineStripOI(/*create=*/true, /*own=*/true);
    // The new section is empty, so for a strip with lines the match fails and the chain is built
    // before it is filled.
    m_pOwner->GetCrossection(t, *section->GetStrip(), /*previous=*/false);
    return section->QueryInterface(IElementStd::kIid, reinterpret_cast<void**>(out));
}

} // namespace svgeom

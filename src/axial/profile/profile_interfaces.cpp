// The strip interfaces of a profile.

#include "svgeom/axial/profile/profile.h"

#include "svgeom/axial/functions/axi_line.h"
#include "svgeom/axial/functions/axi_line_oi.h"
#include "svgeom/axial/functions/axi_point_oi.h"
#include "svgeom/core/mmc.h"
#include "svgeom/core/registry/class_registry.h"
#include "svgeom/meshelem/element_interfaces.h"

#include <memory>

namespace svgeom {

namespace {

/// Asks a new wrapper for the element interface; the wrapper lives as long as that reference.
template <typename Wrapper>
HRESULT QueryElement(std::unique_ptr<Wrapper> wrapper, IUnknown** out)
{
    const HRESULT hr = wrapper->QueryInterface(kIidElement, reinterpret_cast<void**>(out));
    if (hr == status::kOk) {
        // On success the reference held by the caller governs the wrapper's lifetime, so the
        // unique_ptr lets go. On any other result it still owns the wrapper and destroys it on
        // return.
        wrapper.release();
    }
    return hr;
}

} // namespace

HRESULT CProfile::QueryInterface(REFIID iid, void** out)
{
    if (!out) {
        return status::kBadArgument;
    }
    // IUnknown gets the same pointer as IStrip, so a caller that asks the profile for either one
    // ends up at the strip member.
    if (iid == IStrip::kIid || iid == IUnknown::kIid) {
        *out = static_cast<IStrip*>(&m_xStrip);
    } else if (iid == IStripTopol::kIid) {
        *out = static_cast<IStripTopol*>(&m_xStripTopol);
    } else {
        *out = nullptr;
        return status::kNoInterface;
    }
    // The pointer handed out leads to a member of the profile, so the reference is counted on the
    // profile as a whole.
    AddRef();
    return status::kOk;
}

// Answers only for IStrip itself and forwards every other id to the owning profile, which is how a
// caller gets from the strip to IStripTopol.
HRESULT CProfile::XStrip::QueryInterface(REFIID iid, void** out)
{
    if (!out) {
        return status::kBadArgument;
    }
    if (iid == IStrip::kIid) {
        *out = static_cast<IStrip*>(this);
        AddRef();
        return status::kOk;
    }
    return m_pOwner->QueryInterface(iid, out);
}

HRESULT CProfile::XStrip::GetKnotCount(int* count)
{
    if (!count) {
        return status::kBadArgument;
    }
    *count = m_pOwner->m_arrPoints.GetSize();
    return status::kOk;
}

// A nonzero element asks for piece index, zero for the point at knot index. A profile of 3 pieces
// therefore accepts 0 to 2 for pieces and 0 to 3 for points. The result is a new wrapper around
// the live piece or point, not a copy of it.
HRESULT CProfile::XStrip::GetElement(int index, int element, IUnknown** out)
{
    if (!out) {
        return status::kBadArgument;
    }
    const int pieceCount = m_pOwner->GetSize();
    if (element) {
        if (index < 0 || index >= pieceCount) {
            return status::kBadIndex;
        }
        CAxiLine* piece = m_pOwner->GetAt(index);
        if (!piece) {
            return status::kUnexpected;
        }
        return QueryElement(std::make_unique<CAxiLineOI>(piece, m_pOwner->m_pBase), out);
    }
    // The test against the point array matters for a profile without pieces: index 0 passes the
    // piece test there, but no point is stored.
    if (index < 0 || index > pieceCount || index >= m_pOwner->m_arrPoints.GetSize()) {
        return status::kBadIndex;
    }
    CAxiPointBase* point = m_pOwner->m_arrPoints.GetAt(index);
    if (!point) {
        return status::kUnexpected;
    }
    return QueryElement(std::make_unique<AxiPointOI>(point), out);
}

// The answer is the same for every profile and does not depend on its pieces.
HRESULT CProfile::XStrip::IsClosed(int* closed)
{
    if (!closed) {
        return status::kBadArgument;
    }
    *closed = kStripFalse;
    return status::kOk;
}

HRESULT CProfile::XStripTopol::QueryInterface(REFIID iid, void** out)
{
    if (!out) {
        return status::kBadArgument;
    }
    if (iid == IStripTopol::kIid || iid == IUnknown::kIid) {
        *out = static_cast<IStripTopol*>(this);
        AddRef();
        return status::kOk;
    }
    *out = nullptr;
    return status::kNoInterface;
}

HRESULT CProfile::XStripTopol::SetType(int index, int type)
{
    if (index < 0 || index >= m_pOwner->GetSize() || !m_pOwner->GetAt(index)) {
        return status::kBadIndex;
    }
    CAxiLine* piece = m_pOwner->GetAt(index);
    const bool wantsLine = type == CMLine::eSegmentLine;
    // Only line against non-line is compared. A piece already on the wanted side is left alone,
    // and no notice is sent.
    if ((piece->GetLineType() == eLineElemLine) == wantsLine) {
        return status::kOk;
    }
    const CRuntimeClass* record =
        ClassRegistry::GetSegmentRTClass(static_cast<CMLine::ESegmentType>(type), RUNTIME_CLASS(CAxiLine));
    if (!record) {
        return status::kBadArgument;
    }
    // A null result means the profile still holds the old piece, so returning here loses nothing.
    CAxiLine* replacement = m_pOwner->ChangeClass(piece, record);
    if (!replacement) {
        return status::kBadArgument;
    }
    // ChangeClass has already put the replacement into the array and leaves the old piece to its
    // caller. It is freed before the sink is told, so the notice carries only the replacement.
    delete piece;
    if (INotify* sink = m_pOwner->m_pNotifySink) {
        MMC notice;
        notice.m_eCommand = eMmcCommandClassChanged;
        notice.m_eValidLevel = eValidLevelNone;
        notice.m_nArg = index;
        notice.m_pSource = m_pOwner;
        notice.m_pObject = replacement;
        // The notice lives on the stack, so the sink can use it only during this call.
        sink->Notify(&notice);
    }
    return status::kOk;
}

HRESULT CProfile::XStripTopol::Break(int /*index*/)
{
    return kStripNotImplemented;
}

HRESULT CProfile::XStripTopol::Delete(int /*index*/, int /*element*/)
{
    return kStripNotImplemented;
}

HRESULT CProfile::XStripTopol::CloseLoop()
{
    return kStripNotImplemented;
}

HRESULT CProfile::XStripTopol::Add(double /*x*/, double /*y*/, int /*atEnd*/)
{
    return kStripNotImplemented;
}

HRESULT CProfile::XStripTopol::DeleteAll()
{
    return kStripNotImplemented;
}

} // namespace svgeom

/*
 * Offers a surface section's boundary through the IBoundary interface, implemented by the inner
 * object m_xBoundary. Its methods check their arguments, forward to the owning section and turn
 * the outcome into a status code. Where a result pointer is taken, it is tested before the index
 * and written only on success.
 */
#include "svgeom/foundation/platform/status.h"
#include "svgeom/sectiontypes/edged/section2d.h"

namespace svgeom {

// `IBoundary` of a surface section.

namespace {

/// What `IBoundary::GetEdge` answers: the method is not offered.
constexpr HRESULT kStatusNotOffered = static_cast<HRESULT>(0x80004001);

} // namespace

HRESULT Section2D::QueryInterface(REFIID iid, void** out)
{
    if (!out) {
        return status::kBadArgument;
    }
    // The base class is asked first; IBoundary is tried only if it does not know the interface.
    if (MeshSectBase::QueryInterface(iid, out) == status::kOk) {
        return status::kOk;
    }
    if (iid == IBoundary::kIid) {
        return HandOut(static_cast<IBoundary*>(&m_xBoundary), out);
    }
    *out = nullptr;
    return status::kNoInterface;
}

HRESULT Section2D::XBoundary::QueryInterface(REFIID iid, void** out)
{
    // Forwarding to the owner makes both objects answer for the same set of interfaces.
    return m_pOwner->QueryInterface(iid, out);
}

HRESULT Section2D::XBoundary::CheckIndex(int index)
{
    const int count = m_pOwner->GetEdgeCount();
    // No edges at all is reported apart from a wrong index. With two edges, 0 and 1 pass, while -1
    // and 2 give kBadIndex.
    if (count == 0) {
        return status::kNotComputable;
    }
    return index < 0 || index >= count ? status::kBadIndex : status::kOk;
}

HRESULT Section2D::XBoundary::CoverEdge(int index, VARIANT_BOOL cover)
{
    if (const HRESULT hr = CheckIndex(index); hr != status::kOk) {
        return hr;
    }
    // Any value but kVariantFalse covers the edge. The owner's answer is dropped, so setting an
    // unchanged flag also succeeds.
    m_pOwner->CoverEdge(index, cover != kVariantFalse);
    return status::kOk;
}

HRESULT Section2D::XBoundary::GetCoverEdgeFlag(int index, VARIANT_BOOL* cover)
{
    if (!cover) {
        return status::kBadArgument;
    }
    if (const HRESULT hr = CheckIndex(index); hr != status::kOk) {
        return hr;
    }
    *cover = m_pOwner->GetCoverEdgeFlag(index) ? kVariantTrue : kVariantFalse;
    return status::kOk;
}

HRESULT Section2D::XBoundary::GetEdgeCount(int* count)
{
    if (!count) {
        return status::kBadArgument;
    }
    *count = m_pOwner->GetEdgeCount();
    return status::kOk;
}

HRESULT Section2D::XBoundary::GetEdgePosition(int index, double* position)
{
    if (!position) {
        return status::kBadArgument;
    }
    if (const HRESULT hr = CheckIndex(index); hr != status::kOk) {
        return hr;
    }
    *position = m_pOwner->GetEdgePosition(index);
    return status::kOk;
}

HRESULT Section2D::XBoundary::GetEdge()
{
    return kStatusNotOffered;
}

} // namespace svgeom

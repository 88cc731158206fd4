// The interfaces of an axial base: `IAxiBase` for its knots and position, `IArray` for knot insertion.

#include "svgeom/axial/axial_types.h"
#include "svgeom/axial/functions/axi_base.h"
#include "svgeom/core/array2_oi.h"

namespace svgeom {

namespace {

/// The status of a knot index outside the base.
constexpr HRESULT kStatusNoKnot = static_cast<HRESULT>(0x8002802B);
/// The status of the array methods that a base does not offer.
constexpr HRESULT kStatusNotOffered = static_cast<HRESULT>(0x80004001);
/// `IArray::InsertAt` places the new knot in the middle of the link.
constexpr double kLinkMiddle = 0.5;

} // namespace

// One answer serves both the base and its XAxiBase part, which forwards here: IAxiBase and
// IUnknown yield the same m_xAxiBase pointer, so comparing IUnknown pointers got this way is
// meaningful. Each pointer handed out directly is counted by AddRef, and an unknown interface
// clears the output.
HRESULT CAxiBase::QueryInterface(REFIID iid, void** out)
{
    if (!out) {
        return status::kBadArgument;
    }
    if (iid == IAxiBase::kIid || iid == IUnknown::kIid) {
        *out = static_cast<IAxiBase*>(&m_xAxiBase);
        AddRef();
        return status::kOk;
    }
    if (iid == IArray::kIid) {
        *out = static_cast<IArray*>(&m_xArray);
        AddRef();
        return status::kOk;
    }
    if (iid == kIidArray2) {
        // No AddRef is made here: the wrapper is created over m_xArray and its own status is
        // passed on unchanged.
        return Array2OI::Create(&m_xArray, out);
    }
    *out = nullptr;
    return status::kNoInterface;
}

ULONG CAxiBase::AddRef()
{
    // An aggregated base has no count of its own in use; AddRef and Release must both go to the
    // outer object, or the two counts drift apart.
    if (m_pOuter) {
        return m_pOuter->AddRef();
    }
    return static_cast<ULONG>(++m_nRef);
}

ULONG CAxiBase::Release()
{
    if (m_pOuter) {
        return m_pOuter->Release();
    }
    // Reaching zero destroys nothing here, so the lifetime of the base rests with whoever holds
    // it, not with this count.
    return static_cast<ULONG>(--m_nRef);
}

HRESULT CAxiBase::XAxiBase::QueryInterface(REFIID iid, void** out)
{
    return m_pOwner->QueryInterface(iid, out);
}

HRESULT CAxiBase::XAxiBase::GetCurPos(double* pos)
{
    if (!pos) {
        return status::kBadArgument;
    }
    *pos = m_pOwner->GetCurPosn();
    return status::kOk;
}

HRESULT CAxiBase::XAxiBase::SetCurPos(double pos)
{
    // Positions up to the tolerance outside the knots are still accepted and stored as given,
    // without being clamped.
    if (!m_pOwner->InRange(pos, kAxialTolerance)) {
        return status::kBadArgument;
    }
    m_pOwner->SetCurPosn(pos);
    return status::kOk;
}

HRESULT CAxiBase::XAxiBase::GetCount(int* count)
{
    if (!count) {
        return status::kBadArgument;
    }
    *count = m_pOwner->GetSize();
    return status::kOk;
}

HRESULT CAxiBase::XAxiBase::GetKnotValue(int index, double* value)
{
    // An empty slot counts as no knot. The index is judged before the pointer, so a bad index with
    // a null value gives kStatusNoKnot.
    if (index < 0 || index >= m_pOwner->GetSize() || !m_pOwner->GetAt(index)) {
        return kStatusNoKnot;
    }
    if (!value) {
        return status::kBadArgument;
    }
    *value = m_pOwner->GetKnotValue(index);
    return status::kOk;
}

HRESULT CAxiBase::XAxiBase::SetKnotValue(int index, double value)
{
    if (index < 0 || index >= m_pOwner->GetSize() || !m_pOwner->GetAt(index)) {
        return kStatusNoKnot;
    }
    // Only a real change reports kOk. A value within tolerance of the present one, and one that
    // SetKnotVal undoes because the base became invalid, both give kNotComputable.
    return m_pOwner->SetKnotVal(index, value) == eModsChanged ? status::kOk : status::kNotComputable;
}

HRESULT CAxiBase::XArray::QueryInterface(REFIID iid, void** out)
{
    if (!out) {
        return status::kBadArgument;
    }
    if (iid == IArray::kIid || iid == IUnknown::kIid) {
        *out = static_cast<IArray*>(this);
        AddRef();
        return status::kOk;
    }
    *out = nullptr;
    return status::kNoInterface;
}

HRESULT CAxiBase::XArray::GetCount(int* count)
{
    if (!count) {
        return status::kBadArgument;
    }
    *count = m_pOwner->GetSize();
    return status::kOk;
}

HRESULT CAxiBase::XArray::GetAt(int /*index*/, IUnknown** /*item*/)
{
    return kStatusNotOffered;
}

// The index names a link, not a slot, and the item is ignored. With four knots and no empty slots,
// 0 to 2 are accepted and 3 gives kBadIndex.
HRESULT CAxiBase::XArray::InsertAt(int index, IUnknown* /*item*/)
{
    // A link needs the knots at both of its ends; empty slots hold none.
    if (index < 0 || index >= m_pOwner->GetSize() - 1 || index >= m_pOwner->GetValidCount() - 1) {
        return status::kBadIndex;
    }
    // The base does not insert the knot itself: it asks the outer object's ISectTopology, so a
    // base without an outer object cannot serve this call.
    IUnknown* outer = m_pOwner->GetOuterUnknown();
    ISectTopology* topology = nullptr;
    if (!outer || outer->QueryInterface(ISectTopology::kIid, reinterpret_cast<void**>(&topology)) != status::kOk ||
        !topology) {
        return status::kUnexpected;
    }
    const int knot = topology->InsertKnot(m_pOwner->RatioToParam(kLinkMiddle, index));
    topology->Release();
    // A knot inside a link has at least one knot before it, so a result below 1 is taken as
    // failure.
    return knot >= 1 ? status::kOk : status::kUnexpected;
}

HRESULT CAxiBase::XArray::RemoveAt(int /*index*/)
{
    return kStatusNotOffered;
}

HRESULT CAxiBase::XArray::Add(IUnknown* /*item*/)
{
    return kStatusNotOffered;
}

HRESULT CAxiBase::XArray::Find(IUnknown* /*item*/, int* /*index*/)
{
    return kStatusNotOffered;
}

HRESULT CAxiBase::XArray::RemoveAll()
{
    return kStatusNotOffered;
}

} // namespace svgeom

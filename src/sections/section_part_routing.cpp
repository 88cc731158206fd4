/*
 * Answers interface queries that arrive at a section's nested parts. A part hands itself out for
 * its own interface through the owner's HandOut, and passes other ids to Section::QueryInterface
 * or refuses them. The parts differ in who answers IUnknown, which decides the address a caller
 * gets for it. They also differ in whether a refusal clears `out`.
 */
#include "svgeom/core/state/state_geom_lock.h"
#include "svgeom/sections/appearance/texture_interface.h"
#include "svgeom/sections/section.h"

namespace svgeom {

// Slot 0 of the nested parts. A part that answers "itself" hands out its own address with a
// reference added to the section.

template <>
HRESULT Object3DPart<Section>::QueryInterface(REFIID iid, void** out)
{
    if (!out) {
        return status::kBadArgument;
    }
    if (iid == I3DObject::kIid || iid == IUnknown::kIid) {
        return m_pOwner->HandOut(static_cast<I3DObject*>(this), out);
    }
    return m_pOwner->QueryInterface(iid, out);
}

HRESULT Section::XArrItems::QueryInterface(REFIID iid, void** out)
{
    if (!out) {
        return status::kBadArgument;
    }
    // IArray2 has to be answered here: the section would send it to m_pArrayOwner while one is
    // set, and the caller would end up on a different array.
    if (iid == IArray2::kIid || iid == IUnknown::kIid) {
        return m_pOwner->HandOut(static_cast<IArray2*>(this), out);
    }
    return m_pOwner->QueryInterface(iid, out);
}

HRESULT Section::XMetrics::QueryInterface(REFIID iid, void** out)
{
    if (!out) {
        return status::kBadArgument;
    }
    // The part answers for itself without the RefusesMetrics check that the section makes for the
    // same id. IUnknown is left to the section.
    if (iid == IMetrics::kIid) {
        return m_pOwner->HandOut(static_cast<IMetrics*>(this), out);
    }
    return m_pOwner->QueryInterface(iid, out);
}

HRESULT Section::XMetrics2::QueryInterface(REFIID iid, void** out)
{
    if (!out) {
        return status::kBadArgument;
    }
    if (iid == IMetrics2::kIid) {
        return m_pOwner->HandOut(static_cast<IMetrics2*>(this), out);
    }
    return m_pOwner->QueryInterface(iid, out);
}

template <>
HRESULT FramePart<Section>::QueryInterface(REFIID iid, void** out)
{
    if (!out) {
        return status::kBadArgument;
    }
    if (iid == IFrame::kIid || iid == IUnknown::kIid) {
        return m_pOwner->HandOut(static_cast<IFrame*>(this), out);
    }
    // Only these two ids are passed to the section. Others, apart from the object pointer below,
    // are refused, and `out` then keeps its old value.
    if (iid == IFrameEx::kIid || iid == IFrame2::kIid) {
        return m_pOwner->QueryInterface(iid, out);
    }
    // This is the bare address of the owner's frame with no reference added, so it must not be
    // released and is valid only while the section lives.
    if (iid == kIidObjectPointer) {
        *out = &m_pOwner->m_frame;
        return status::kOk;
    }
    return status::kNoInterface;
}

template <>
HRESULT Frame2Part<Section>::QueryInterface(REFIID iid, void** out)
{
    if (!out) {
        return status::kBadArgument;
    }
    // The lock is held until return, so it also covers the query passed on to the section. If it
    // cannot be taken, `out` is not written.
    StateGeomLock lock;
    if (!lock.IsLocked()) {
        return status::kLockNotTaken;
    }
    if (iid == IFrame2::kIid) {
        return m_pOwner->HandOut(static_cast<IFrame2*>(this), out);
    }
    return m_pOwner->QueryInterface(iid, out);
}

HRESULT Section::XMaterial::QueryInterface(REFIID iid, void** out)
{
    if (!out) {
        return status::kBadArgument;
    }
    if (iid == IMaterial::kIid) {
        return m_pOwner->HandOut(static_cast<IMaterial*>(this), out);
    }
    // The section answers ITexture from m_pMaterial, so a section without a material can still
    // refuse it.
    if (iid == IUnknown::kIid || iid == ITexture::kIid) {
        return m_pOwner->QueryInterface(iid, out);
    }
    *out = nullptr;
    return status::kNoInterface;
}

HRESULT Section::XClipArray::QueryInterface(REFIID iid, void** out)
{
    if (!out) {
        return status::kBadArgument;
    }
    if (iid == IClipArray::kIid) {
        return m_pOwner->HandOut(static_cast<IClipArray*>(this), out);
    }
    // IUnknown comes from the section, not from this part; any id not matched here clears `out`.
    if (iid == IUnknown::kIid) {
        return m_pOwner->QueryInterface(iid, out);
    }
    *out = nullptr;
    return status::kNoInterface;
}

} // namespace svgeom

/*
 * Counts references and deletes the object when none is left, unless it is marked as held by
 * value.
 */
#include "svgeom/foundation/base/ref_obj.h"

namespace svgeom {

SVGEOM_IMPLEMENT_DYNAMIC(RefObj, SVObject)

HRESULT RefObj::QueryInterface(REFIID iid, void** out)
{
    if (!out) {
        return status::kBadArgument;
    }
    if (iid == kIidObjectPointer) {
        *out = static_cast<CObject*>(this);
        return status::kOk;
    }
    *out = nullptr;
    return status::kNoInterface;
}

ULONG RefObj::AddRef()
{
    return ++m_nRef;
}

ULONG RefObj::Release()
{
    ULONG count = m_nRef.load();
    // Lowers the count only while it is positive, so an extra Release cannot wrap it round. A
    // failed exchange reloads `count`.
    while (count > 0 && !m_nRef.compare_exchange_weak(count, count - 1)) {
    }
    const ULONG left = count > 0 ? count - 1 : 0;
    // A Release at count 0 gets here too, so it deletes an object that was never referenced.
    if (left == 0 && !m_bByVal) {
        delete this;
    }
    return left;
}

void RefObj::SetByVal(bool byValue, bool holdReference)
{
    m_bByVal = byValue;
    if (holdReference && m_nRef.load() == 0) {
        m_nRef = 1;
    }
}

} // namespace svgeom

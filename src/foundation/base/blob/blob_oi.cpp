/*
 * Hands out a shared blob through a COM-style interface object embedded in this one, adding a
 * reference for the caller on each query answered here.
 */
#include "svgeom/foundation/base/blob/blob_oi.h"

#include <utility>

namespace svgeom {

SVGEOM_IMPLEMENT_DYNAMIC(BlobOI, RefObj)

BlobOI::BlobOI(std::shared_ptr<TWBlob> blob) : m_pBlob(std::move(blob)) {}

HRESULT BlobOI::QueryInterface(REFIID iid, void** out)
{
    if (out && (iid == IBlobWrapper::kIid || iid == IUnknown::kIid)) {
        *out = static_cast<IBlobWrapper*>(&m_xBlob);
        AddRef();
        return status::kOk;
    }
    return RefObj::QueryInterface(iid, out);
}

} // namespace svgeom

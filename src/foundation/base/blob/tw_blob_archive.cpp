/*
 * Stores a blob as its byte count followed by the raw bytes, and reads it back in the same order.
 */
#include "svgeom/foundation/base/blob/tw_blob.h"

#include "svgeom/foundation/platform/archive.h"

namespace svgeom {

void TWBlob::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar.WriteCount(m_bytes.size());
        if (!m_bytes.empty()) {
            ar.Write(m_bytes.data(), m_bytes.size());
        }
        return;
    }
    // Filled aside and moved in last, so an exception while reading leaves the present bytes as
    // they were.
    std::vector<BYTE> bytes(ar.ReadCountBounded(1));
    if (!bytes.empty()) {
        ar.ReadExact(bytes.data(), bytes.size());
    }
    m_bytes = std::move(bytes);
}

} // namespace svgeom

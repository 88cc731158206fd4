/*
 * Describes vertex data as a list of types of which the first m_btCount entries count; colour
 * takes the entry right after the plain ones.
 */
#include "svgeom/meshelem/vertex/vertex_format.h"

namespace svgeom {

void VertexFormat::Construct()
{
    m_type[0] = eDataX;
    m_type[1] = eDataY;
    m_type[2] = eDataZ;
    m_type[3] = eDataX;
    m_btCount = kPlainCount;
}

void VertexFormat::Copy(const VertexFormat& f)
{
    *this = f;
}

bool VertexFormat::IsSame(const VertexFormat& f) const
{
    if (m_btCount != f.m_btCount) {
        return false;
    }
    for (int i = 0; i < m_btCount; ++i) {
        if (m_type[i] != f.m_type[i]) {
            return false;
        }
    }
    return true;
}

short VertexFormat::FindData(EVertexDataType t) const
{
    for (int i = 0; i < m_btCount && i < kMaxTypes; ++i) {
        if (m_type[i] == t) {
            return static_cast<short>(i);
        }
    }
    return -1;
}

void VertexFormat::SetUseColor(bool on)
{
    if (on) {
        m_type[kPlainCount] = eDataColor;
        m_btCount = kPlainCount + 1;
    } else {
        // A colour entry stays in the array, but IsSame and FindData stop at m_btCount and so
        // ignore it.
        m_btCount = kPlainCount;
    }
}

} // namespace svgeom

/*
 * Copies just the extern path and the answer object from another instance.
 */
#include "svgeom/foundation/base/pc.h"

namespace svgeom {

void PC::CopyExInfo(const PC& other)
{
    m_strExternPath = other.m_strExternPath;
    m_pAnswerObject = other.m_pAnswerObject;
}

} // namespace svgeom

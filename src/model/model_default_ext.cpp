/*
 * Keeps one default extension for all models; null or empty input changes nothing.
 */
#include "svgeom/model/model.h"

namespace svgeom {

CString Model::m_strDefaultExt = "glm";

void Model::SetDefaultExt(char* ext)
{
    if (ext && *ext) {
        m_strDefaultExt = ext;
    }
}

} // namespace svgeom

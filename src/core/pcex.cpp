#include "svgeom/core/pcex.h"

namespace svgeom {

void PCEx::Construct()
{
    m_pModel = nullptr;
    m_pObjectRead = nullptr;
    m_nAux1 = 0;
    m_nAux2 = 0;
    m_pWriter = nullptr;
}

} // namespace svgeom

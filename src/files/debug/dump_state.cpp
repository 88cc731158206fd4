#include "svgeom/files/debug/dump_state.h"

namespace svgeom {

void DumpState::Copy(const DumpState& other)
{
    if (this == &other) {
        return;
    }
    m_fPointSize = other.m_fPointSize;
    m_fLineWidth = other.m_fLineWidth;
    m_nResolution = other.m_nResolution;
    m_dAngle = other.m_dAngle;
    m_bFlag = other.m_bFlag;
    m_strName = other.m_strName;
    m_dwKey = other.m_dwKey;
    m_color = other.m_color;
}

bool DumpState::operator==(const DumpState& other) const
{
    return m_fPointSize == other.m_fPointSize && m_fLineWidth == other.m_fLineWidth &&
           m_color.R() == other.m_color.R() && m_color.G() == other.m_color.G() && m_color.B() == other.m_color.B() &&
           m_color.A() == other.m_color.A() && m_strName == other.m_strName && m_dwKey == other.m_dwKey;
}

void DumpState::Reset()
{
    m_fPointSize = kDefaultPointSize;
    m_fLineWidth = kDefaultLineWidth;
    m_nMode = eDrawNone;
    m_nResolution = kDefaultResolution;
    m_dAngle = kDefaultAngle;
    m_bFlag = false;
    m_dwKey = 0;
}

} // namespace svgeom

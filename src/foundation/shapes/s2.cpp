/*
 * Holds a point of the unit sphere as a direction, plus longitude and latitude when the grade is
 * spherical. The two angles are derived from the direction, so SetDirection refreshes them and the
 * archive does not carry them.
 */
#include "svgeom/foundation/shapes/s2.h"

#include "svgeom/foundation/platform/archive.h"
#include "svgeom/foundation/platform/exceptions.h"

#include <cmath>

namespace svgeom {

SVGEOM_IMPLEMENT_SERIAL(S2, Elemt, 1)

S2* S2::Create(EGrade grade, const SMat& d)
{
    auto* point = new S2;
    // The grade has to be set before the direction, because UpdateSpherical reads it.
    point->m_eGrade = grade;
    point->SetDirection(d);
    return point;
}

bool S2::SetDirection(const SMat& d)
{
    SMat unit = d;
    m_bValid = unit.Normalize();
    // A zero vector marks the point invalid but keeps the last direction.
    if (m_bValid) {
        m_direction = unit;
    }
    UpdateSpherical();
    return m_bValid;
}

void S2::UpdateSpherical()
{
    if (m_eGrade != gradeSpherical) {
        m_dLongitude = 0.0;
        m_dLatitude = 0.0;
        return;
    }
    m_dLongitude = std::atan2(m_direction[1], m_direction[0]);
    // The second argument is not negative, so the latitude stays within a quarter turn of 0; (0,
    // 0, 1) gives exactly that quarter turn.
    m_dLatitude = std::atan2(m_direction[2], std::hypot(m_direction[0], m_direction[1]));
}

bool S2::Copy(const S2& other, bool bAll)
{
    // Has to be found out before the members below are overwritten.
    const bool changed = !(*this == other) || m_eGrade != other.m_eGrade;
    m_direction = other.m_direction;
    m_dDist = other.m_dDist;
    m_dLongitude = other.m_dLongitude;
    m_dLatitude = other.m_dLatitude;
    m_eGrade = other.m_eGrade;
    m_bValid = other.m_bValid;
    if (bAll) {
        Elemt::Copy(&other);
    }
    return changed;
}

void S2::Serialize(CArchive& ar)
{
    Elemt::Serialize(ar);
    if (ar.IsStoring()) {
        ar << static_cast<INT32>(m_eGrade) << m_direction[0] << m_direction[1] << m_direction[2] << m_dDist;
        return;
    }
    INT32 grade = 0;
    double x = 0.0;
    double y = 0.0;
    double z = 0.0;
    ar >> grade >> x >> y >> z >> m_dDist;
    // Checked before the cast, so that m_eGrade cannot take a value outside the two known grades.
    if (grade != gradeDirection && grade != gradeSpherical) {
        throw CArchiveException(CArchiveException::badIndex, "unknown grade of a sphere point");
    }
    m_eGrade = static_cast<EGrade>(grade);
    SetDirection(SMat(x, y, z));
}

} // namespace svgeom

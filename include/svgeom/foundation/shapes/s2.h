#pragma once
/// A point of the unit sphere: the direction of a point seen from a centre, with the point's
/// distance from that centre. The grade tells whether the point also keeps its spherical
/// coordinates.

#include "svgeom/foundation/geo2d/elemt.h"
#include "svgeom/foundation/math/smat.h"

namespace svgeom {

class S2 : public Elemt
{
    SVGEOM_DECLARE_SERIAL(S2)

public:
    enum EGrade
    {
        /// The unit direction only.
        gradeDirection = 0,
        /// The direction with its longitude (about +z from +x) and latitude (from the xy plane).
        gradeSpherical = 1
    };

    /// The pole +z at distance 0.
    S2() = default;
    /// A new point of the grade for the direction d, which is normalised; the caller owns it. A
    /// zero d gives a point that is not valid.
    static S2* Create(EGrade grade, const SMat& d);

    EGrade GetGrade() const { return m_eGrade; }
    const SMat& GetDirection() const { return m_direction; }
    /// Normalises d; false, and the point not valid, for a zero direction.
    bool SetDirection(const SMat& d);
    double GetDist() const { return m_dDist; }
    void SetDist(double dist) { m_dDist = dist; }
    /// The spherical coordinates; 0 unless the grade keeps them.
    double GetLongitude() const { return m_dLongitude; }
    double GetLatitude() const { return m_dLatitude; }
    /// The point itself: centre + distance · direction.
    SMat GetPoint(const SMat& centre) const { return centre + m_dDist * m_direction; }
    bool IsValid() const override { return m_bValid; }

    bool operator==(const S2& other) const { return m_direction == other.m_direction && m_dDist == other.m_dDist; }
    /// Takes other's geometry; true when it changed.
    bool Copy(const S2& other, bool bAll);
    void Copy(const S2& other) { Copy(other, true); }
    using Elemt::Copy;

    /// Writes or reads the grade, the direction and the distance after the element's record.
    void Serialize(CArchive& ar) override;

private:
    void UpdateSpherical();

    SMat m_direction = SMat(0.0, 0.0, 1.0);
    double m_dDist = 0.0;
    double m_dLongitude = 0.0;
    double m_dLatitude = 0.0;
    EGrade m_eGrade = gradeDirection;
    bool m_bValid = true;
};

} // namespace svgeom

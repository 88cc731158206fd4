#pragma once
/// The description of one band of a surface of revolution: a cylinder surface (a cone frustum
/// between two radii) or a torus layer, placed by a frame whose z axis is the axis of revolution.

#include "svgeom/foundation/geo2d/c2d_point.h"
#include "svgeom/foundation/math/mframe.h"

#include <array>

namespace svgeom {

class SORObject
{
public:
    /// The kinds of band.
    enum EType
    {
        None = 0,
        Cyl = 1, ///< a cylinder surface between two radii
        Tor = 2, ///< a layer of a torus
    };
    static constexpr int kCapCount = 2;

    void SetType(int type) { m_eType = static_cast<EType>(type); }
    EType GetType() const { return m_eType; }

    EType m_eType = None;
    MFrame m_frame;                       ///< the band's start on the axis
    double m_dHeight = 0;                 ///< a cylinder's extent along the axis
    double m_dRadius1 = 0;                ///< a cylinder's radius at its start
    double m_dRadius2 = 0;                ///< a cylinder's radius at its end
    double m_dTubeRadius = 0;             ///< a torus layer's signed tube radius, 1 / curvature
    C2DPoint m_centre;                    ///< the tube's centre: distance from the axis, axial coordinate
    double m_dStartAngle = 0;             ///< where the torus layer starts round its tube
    std::array<bool, kCapCount> m_bCap{}; ///< whether the band's start and end are closed by a disc
};

} // namespace svgeom

#pragma once
/// A 2D point that can carry an extension record: what a flat drawing keeps of the point's origin,
/// such as the depth of the 3D point that it projects.

#include "c2d_point.h"

#include <memory>

namespace svgeom {

class Point2DEx : public C2DPoint
{
public:
    /// The extension record.
    struct Ex
    {
        float m_fZ = 0.0F; ///< the depth of the projected point
    };

    Point2DEx(double x, double y) : C2DPoint(x, y) {}

    /// The extension record of `point`, made when missing and `create` is set; null otherwise.
    /// With `checkClass` a point of another class answers null; without it the caller vouches that
    /// the point is a `Point2DEx`.
    static Ex* GetEx(C2DPoint* point, bool create, bool checkClass);

private:
    std::unique_ptr<Ex> m_pEx;
};

} // namespace svgeom

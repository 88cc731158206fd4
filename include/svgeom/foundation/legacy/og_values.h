#pragma once
/// Plain values of the legacy object model: colours, vectors, rays, planes, frames and scales.
/// They hold what the conversions read and write, and nothing else.

namespace svgeom::OG {

/// An RGBA colour.
struct Color
{
    float r = 0.0F;
    float g = 0.0F;
    float b = 0.0F;
    float a = 1.0F;
};

/// A point in a plane.
struct Point2D
{
    double x = 0.0;
    double y = 0.0;
};

/// A point or direction in space.
struct Vector
{
    double v[3] = {0.0, 0.0, 0.0};
};

/// A ray: an origin and a direction.
struct Ray
{
    Vector origin;
    Vector direction;
};

/// A plane through a point with a normal.
struct Plane
{
    Vector origin;
    Vector normal;
};

/// An orientation frame: an origin and three axes.
struct Frame
{
    Vector origin;
    Vector axis[3] = {{{1.0, 0.0, 0.0}}, {{0.0, 1.0, 0.0}}, {{0.0, 0.0, 1.0}}};
};

/// Three scale factors along the axes of an orientation frame.
struct SVScale
{
    double factor[3] = {1.0, 1.0, 1.0};
    Frame orientation;
};

} // namespace svgeom::OG

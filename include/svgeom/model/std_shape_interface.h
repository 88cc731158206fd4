#pragma once
/// `IStdShape`: the factory of standard shapes that every model hands out. Each method builds a new
/// section, names it "New " and the shape's word, initialises it, adds it to the model (unless the
/// model's standard-shapes flag is off) and hands out the new section's section interface.

#include "svgeom/core/bus_interface_ids.h"
#include "svgeom/foundation/platform/com.h"
#include "svgeom/foundation/platform/types.h"

namespace svgeom {

/// A point of the interface.
struct TWPoint
{
    double x = 0.0;
    double y = 0.0;
    double z = 0.0;
};

/// A direction of the interface.
struct TWVect
{
    double x = 0.0;
    double y = 0.0;
    double z = 0.0;
};

/// The section interface of a new shape: `ISectionStd` or `ISectionNet`, as the library's Net mode
/// decides; both answer the one section id.
using ISection = IUnknown;

struct IStdShape : IUnknown
{
    static constexpr GUID kIid = kIidIStdShape;
    /// A surface of revolution from radius r0 at height 0 to radius r1 at height h; a cone when one
    /// radius is 0.
    virtual HRESULT Cylinder(double r0, double r1, double h, ISection** out) = 0;
    /// A flat ring between the radii r0 and r1 at height 0.
    virtual HRESULT Disk(double r0, double r1, ISection** out) = 0;
    /// 0x8002000F for r below 1e-10.
    virtual HRESULT Sphere(double r, ISection** out) = 0;
    /// The box [0, a] × [0, b] × [0, c]; 0x8002000F unless every size exceeds 1e-10.
    virtual HRESULT Box(double a, double b, double c, ISection** out) = 0;
    /// The torus of tube radius r round a circle of radius R; 0x8002000F for R or r below 1e-10.
    virtual HRESULT Torus(double R, double r, ISection** out) = 0;
    /// A mesh of the one triangle p0, p1, p2; 0x8002000F for a null point.
    virtual HRESULT Triangle(TWPoint* p0, TWPoint* p1, TWPoint* p2, ISection** out) = 0;
    /// A mesh of the triangles (p0, p1, p2) and (p0, p2, p3); 0x8002000F for a null point.
    virtual HRESULT Polygon(TWPoint* p0, TWPoint* p1, TWPoint* p2, TWPoint* p3, ISection** out) = 0;
    /// A polyline of the segment from p0 to p1; 0x8002000F for a null point.
    virtual HRESULT Line(TWPoint* p0, TWPoint* p1, ISection** out) = 0;
    /// A circle of radius r about the z axis at height 0.
    virtual HRESULT Circle(double r, ISection** out) = 0;
    /// The rectangle [0, a] × [0, b] in the plane z = 0.
    virtual HRESULT Rectangle(double a, double b, ISection** out) = 0;
    /// The line through p along v, or the ray from p when `ray` is non-zero; 0x8002000F for a null
    /// argument.
    virtual HRESULT LineInf(TWPoint* p, TWVect* v, short ray, ISection** out) = 0;
    /// The ellipse of semi-axes a and b; below 1e-10 an error on the global list and 0x8002000F.
    virtual HRESULT Ellipse(double a, double b, ISection** out) = 0;

protected:
    ~IStdShape() = default;
};

} // namespace svgeom

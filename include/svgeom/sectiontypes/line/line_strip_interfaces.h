#pragma once
/// The interfaces of polylines: `ISectionLineStrip`, the line attributes and the reference array;
/// `IDraw`, recording lines with drawing primitives; and `ICurve`, through which polylines show
/// themselves as one curve.

#include "svgeom/core/interface_array.h"
#include "svgeom/foundation/platform/com.h"
#include "svgeom/foundation/shapes/curve_interface.h"

namespace svgeom {

struct ISectionLineStrip : IUnknown
{
    static constexpr GUID kIid = MakeGuid("D87DDAC1-6E93-45A0-AF51-073CEBD7C857");
    /// The reference array: point indices, −1 between strips.
    virtual HRESULT GetIndexArray(IArray2** indices) = 0;
    virtual HRESULT GetLineWidth(int* width) = 0;
    virtual HRESULT LineWidth(int width) = 0;
    virtual HRESULT GetStippleFlag(int* on) = 0;
    virtual HRESULT SetStippleFlag(int on) = 0;
    virtual HRESULT GetStipplePattern(int* pattern) = 0;
    virtual HRESULT SetStipplePattern(int pattern) = 0;
    virtual HRESULT GetStippleFactor(int* factor) = 0;
    virtual HRESULT SetStippleFactor(int factor) = 0;

protected:
    ~ISectionLineStrip() = default;
};

struct IDraw : IUnknown
{
    static constexpr GUID kIid = MakeGuid("FE0F1E9B-73DA-4AC5-9A6D-758BEE9A5B94");
    /// Primitive numbers of `Begin`.
    enum EMode : int
    {
        eModePoints = 0,
        eModeLines = 1,
        eModeLineLoop = 2,
        eModeLineStrip = 3,
    };
    virtual HRESULT Begin(int mode) = 0;
    virtual HRESULT End() = 0;
    virtual HRESULT Vertex(double x, double y, double z) = 0;
    virtual HRESULT Normal(double x, double y, double z) = 0;
    virtual HRESULT Color(double r, double g, double b, double a) = 0;
    virtual HRESULT LineWidth(LONG width) = 0;
    virtual HRESULT PointSize(LONG size) = 0;
    virtual HRESULT PushAttrib() = 0;
    virtual HRESULT PopAttrib() = 0;
    virtual HRESULT PushMatrix() = 0;
    virtual HRESULT PopMatrix() = 0;
    virtual HRESULT Translate(double x, double y, double z) = 0;
    virtual HRESULT Rotate(double angle, double x, double y, double z) = 0;
    virtual HRESULT LoadIdentity() = 0;

protected:
    ~IDraw() = default;
};

} // namespace svgeom

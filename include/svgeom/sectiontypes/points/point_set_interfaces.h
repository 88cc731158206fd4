#pragma once
/// The interfaces of point sets: `IMatrixData`, rows of three numbers (points or colours);
/// `ISectionPointSet`, a point set as a whole; and `IPointCloud_SV`, the queries of a point cloud.

#include "svgeom/foundation/platform/com.h"

namespace svgeom {

struct IMatrixData : IUnknown
{
    static constexpr GUID kIid = MakeGuid("CF084FEA-DE4B-4EC9-918C-1C36D4512DC7");
    /// The number in `column` (0 to 2) of `row`.
    virtual HRESULT Get(LONG row, LONG column, double* value) = 0;
    virtual HRESULT Set(LONG row, LONG column, double value) = 0;
    virtual HRESULT GetTriple(LONG row, double* x, double* y, double* z) = 0;
    virtual HRESULT SetTriple(LONG row, double x, double y, double z) = 0;

protected:
    ~IMatrixData() = default;
};

struct ISectionPointSet : IUnknown
{
    static constexpr GUID kIid = MakeGuid("7FF6A85F-0E18-44BB-8762-22D137EAA9A3");
    /// The coordinates, one row per point.
    virtual HRESULT GetPoints(IMatrixData** points) = 0;
    virtual HRESULT GetPointSize(LONG* size) = 0;
    virtual HRESULT PointSize(LONG size) = 0;
    virtual HRESULT GetColorPerVertex(VARIANT_BOOL* perVertex) = 0;
    virtual HRESULT ColorPerVertex(VARIANT_BOOL perVertex) = 0;
    /// The colours, one row per point (red, green, blue).
    virtual HRESULT GetColors(IMatrixData** colors) = 0;
    virtual HRESULT GetPointCount(LONG* count) = 0;

protected:
    ~ISectionPointSet() = default;
};

struct IPointCloud_SV : IUnknown
{
    static constexpr GUID kIid = MakeGuid("B25EDA37-A9CB-493B-8F86-032BB11586E3");
    /// A new box about the points (`oriented`) or the section's box, as `IBox_SV`.
    virtual HRESULT GetBoundingBox(VARIANT_BOOL oriented, IUnknown** box) = 0;
    /// Fills the caller's box (a `BoxEx` of this library) with the points in global coordinates.
    virtual HRESULT GetOrientedBoundingBox(IUnknown* box) = 0;
    /// A box fitted to the points; `result` tells how the fit went.
    virtual HRESULT FitBox(LONG* result, IUnknown** box) = 0;
    virtual HRESULT GetNormal(float tolerance, LONG flag, LONG* result, IUnknown** box) = 0;
    /// The mean of the points in local coordinates.
    virtual HRESULT GetMeanPoint(double* x, double* y, double* z) = 0;
    /// Keeps or removes every `step`-th point from `start` to `end` (−1: the last).
    virtual HRESULT ReduceData(VARIANT_BOOL keep, LONG start, LONG step, LONG end) = 0;

protected:
    ~IPointCloud_SV() = default;
};

} // namespace svgeom

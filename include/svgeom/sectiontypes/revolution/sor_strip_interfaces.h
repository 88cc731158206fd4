#pragma once
/// What a surface of revolution's strip answers besides `IStripRender`: the internal strip
/// operations that its section uses (`IStripIntern`) and the angular range of the revolution
/// (`IRange`).

#include "svgeom/axial/profile/range_param_interface.h"
#include "svgeom/foundation/containers/strip_types.h"
#include "svgeom/foundation/geo2d/c2d_point.h"
#include "svgeom/foundation/platform/com.h"
#include "svgeom/foundation/platform/plist.h"

namespace svgeom {

class Elemt;
class RangeMulti;
class StackSOR;

/// The strip's own operations for its section. After the three `IUnknown` slots these are
/// ordinary member calls that answer plain values, not status codes.
struct IStripIntern : IUnknown
{
    static constexpr GUID kIid = MakeGuid("B80D2EF7-E36D-4CD0-ABAE-8F9DB6C67BDF");
    /// The position of the element in the element list; null when absent.
    virtual POSITION FindElement(StackSOR* element) = 0;
    /// The position of the profile point in the profile's point list; null when absent.
    virtual POSITION FindConnector(C2DPoint* point) = 0;
    /// The flag byte of the 2D element's data object: a profile point's crease flag, a profile
    /// line's element flag.
    virtual bool IsStackModified(Elemt* element) = 0;
    /// Sets that flag byte when the element has a data object, and answers the data object.
    virtual Elemt* SetStackModified(Elemt* element, bool value) = 0;
    /// The point is an end of the open profile.
    virtual bool IsEnd(C2DPoint* point) = 0;
    virtual bool IsValid() = 0;
    /// Re-initialises the profile lines that meet at the point.
    virtual bool Init(C2DPoint* point) = 0;
    virtual void GetConnectorRange(C2DPoint* point, RangeMulti& range) = 0;
    /// Moves the profile point to `value`, saving its state first.
    virtual EModsResult ModifyConnector(C2DPoint* point, C2DPoint value) = 0;

protected:
    ~IStripIntern() = default;
};

/// The angular range of the revolution. The getters answer radians; `Set` takes degrees.
struct IRange : IUnknown
{
    /// One id with the parameter ranges of an arc.
    static constexpr GUID kIid = IRangeParam::kIid;
    virtual HRESULT GetMin(double* out) = 0;
    virtual HRESULT GetMax(double* out) = 0;
    virtual HRESULT Set(double minDegrees, double maxDegrees) = 0;

protected:
    ~IRange() = default;
};

} // namespace svgeom

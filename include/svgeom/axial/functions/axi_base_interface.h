#pragma once
/// The interfaces through which hosts reach an axial base, and the topology interface of the
/// section that owns it, through which the base asks for a new knot.

#include "svgeom/foundation/platform/com.h"

namespace svgeom {

/// The knots and the current position of an axial base.
struct IAxiBase : IUnknown
{
    static constexpr GUID kIid = MakeGuid("BBF3C596-9FE4-4D51-B711-7C47C1F582A5");
    virtual HRESULT GetCurPos(double* pos) = 0;
    /// Refuses a position outside the base; clamps one within the tolerance.
    virtual HRESULT SetCurPos(double pos) = 0;
    /// The number of slots.
    virtual HRESULT GetCount(int* count) = 0;
    virtual HRESULT GetKnotValue(int index, double* value) = 0;
    /// Refuses (`status::kNotComputable`) a value equal to the present one or one that breaks the order.
    virtual HRESULT SetKnotValue(int index, double value) = 0;

protected:
    ~IAxiBase() = default;
};

/// The topology of a lofted section, as its bundle uses it.
struct ISectTopology : IUnknown
{
    static constexpr GUID kIid = MakeGuid("2DF73949-1E89-4F5C-B303-ABCE524154E8");
    /// Inserts a knot at `position` into the section's profiles and bundle; answers the new knot's
    /// index, or −1 when the position lies outside the bundle or on a knot.
    virtual int InsertKnot(double position) = 0;

protected:
    ~ISectTopology() = default;
};

} // namespace svgeom

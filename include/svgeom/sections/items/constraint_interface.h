#pragma once
/// The interface through which a host edits a section's movement constraint.

#include "svgeom/sections/symmetry/axis_interface.h"

namespace svgeom {

struct IConstraint : IUnknown
{
    static constexpr GUID kIid = MakeGuid("1BC40D5D-791E-4E5A-814D-5F8C3B1E7B21");
    /// The rule of a motion (1 translation, 4 rotation): kinds 0 to 3, respectively 0 to 2.
    virtual HRESULT SetKind(LONG motion, LONG kind) = 0;
    virtual HRESULT GetKind(LONG motion, LONG* kind) = 0;
    /// The translation direction (motion 1) or the rotation axis (motion 4), with a reference.
    virtual HRESULT GetAxis(LONG motion, IAxis** axis) = 0;
    /// Unlike most interfaces, a one-byte boolean.
    virtual HRESULT Enable(bool enable) = 0;
    virtual HRESULT IsEnabled(bool* enabled) = 0;

protected:
    ~IConstraint() = default;
};

} // namespace svgeom

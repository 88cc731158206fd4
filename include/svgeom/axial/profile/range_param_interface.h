#pragma once
/// `IRangeParam`: the admissible values of an element's parameters, as one or more ranges. A
/// profile arc answers it for its curvature (or radius); a straight line has none.

#include "svgeom/foundation/platform/com.h"

namespace svgeom {

struct IRangeParam : IUnknown
{
    static constexpr GUID kIid = MakeGuid("B55E80ED-A2CF-45FA-832B-4D934B8581FD");
    /// Range `index` of parameter `param`.
    virtual HRESULT GetRange(int param, int index, double* low, double* high) = 0;
    virtual HRESULT GetFirstRange(int param, double* low, double* high) = 0;
    /// How many ranges `GetRange` answers for parameter `param`.
    virtual HRESULT GetRangeCount(int param, int* count) = 0;

protected:
    ~IRangeParam() = default;
};

} // namespace svgeom

#pragma once
/// The parameter interface through which hosts edit the numeric parameters of geometric elements
/// (the curvature of an arc, the coordinates of a profile point) without knowing their classes.
/// Its setters report a refused value through `result`: −1 refused, 0 unchanged, 1 changed.
/// Both flavours share one id; the library-wide Net mode decides which one an object hands out.

#include "svgeom/foundation/platform/bstr.h"
#include "svgeom/foundation/platform/com.h"

namespace svgeom {

constexpr GUID kIidElem = MakeGuid("FC85304C-CDA7-4E39-86DD-EDFF386C6F52");

/// The status of a call on a wrapper whose object is gone.
constexpr HRESULT kStatusNoObject = 1359;

/// The parameters of an element; texts go into a caller's buffer.
struct IElemStd : IUnknown
{
    static constexpr GUID kIid = kIidElem;
    virtual HRESULT GetParamCount(int* count) = 0;
    virtual HRESULT GetParam(int index, double* value) = 0;
    virtual HRESULT SetParam(int index, double value, int* result) = 0;
    virtual HRESULT GetNamedParam(const char* name, double* value) = 0;
    virtual HRESULT SetNamedParam(const char* name, double value, int* result) = 0;
    virtual HRESULT GetParamName(int index, char* buffer) = 0;
    /// The index of the parameter called exactly `name`.
    virtual HRESULT GetParamIndex(const char* name, int* index) = 0;
    virtual HRESULT GetElemType(char* buffer) = 0;

protected:
    ~IElemStd() = default;
};

/// The same parameters with texts handed out as new BSTRs.
struct IElemNet : IUnknown
{
    static constexpr GUID kIid = kIidElem;
    virtual HRESULT GetParamCount(int* count) = 0;
    virtual HRESULT GetParam(int index, double* value) = 0;
    virtual HRESULT SetParam(int index, double value, int* result) = 0;
    virtual HRESULT GetNamedParam(const char* name, double* value) = 0;
    virtual HRESULT SetNamedParam(const char* name, double value, int* result) = 0;
    virtual HRESULT GetParamName(int index, BSTR* name) = 0;
    virtual HRESULT GetParamIndex(const char* name, int* index) = 0;
    virtual HRESULT GetElemType(BSTR* name) = 0;

protected:
    ~IElemNet() = default;
};

} // namespace svgeom

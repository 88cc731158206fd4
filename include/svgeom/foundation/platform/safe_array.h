#pragma once
/// Arrays of plain values that cross interfaces with their shape: a number of dimensions, each
/// with a count and a lower bound, and a size per element. Data is read and written while the
/// array is locked; a locked array cannot be destroyed.

#include "types.h"
#include "variant.h"

#include <vector>

namespace svgeom {

using USHORT = std::uint16_t;

struct SAFEARRAYBOUND
{
    ULONG cElements = 0;
    LONG lLbound = 0;
};

/// Made only by `SafeArrayCreate` or `SafeArrayCreateVector`, freed only by `SafeArrayDestroy`.
struct SAFEARRAY
{
    USHORT cDims = 0;
    ULONG cbElements = 0;
    ULONG cLocks = 0;
    VARTYPE vt = VT_EMPTY;
    void* pvData = nullptr;
    std::vector<SAFEARRAYBOUND> rgsabound; ///< first dimension first
};

/// A new zeroed array of `vt` (a plain value type) with `dims` dimensions; null for another type,
/// no dimension, a size beyond memory or when memory runs out.
SAFEARRAY* SafeArrayCreate(VARTYPE vt, UINT dims, const SAFEARRAYBOUND* bounds);
/// A new zeroed one-dimensional array of `count` elements from `lowerBound`.
SAFEARRAY* SafeArrayCreateVector(VARTYPE vt, LONG lowerBound, ULONG count);
/// Frees the array and its data; `status::kArrayLocked` (and nothing freed) while it is locked.
HRESULT SafeArrayDestroy(SAFEARRAY* array);
/// The number of dimensions; 0 for null.
UINT SafeArrayGetDim(const SAFEARRAY* array);
/// The size of one element in bytes; 0 for null.
UINT SafeArrayGetElemsize(const SAFEARRAY* array);
/// The lower and the upper bound of dimension `dim` (from 1); `status::kBadIndex` outside the dimensions.
HRESULT SafeArrayGetLBound(const SAFEARRAY* array, UINT dim, LONG* bound);
HRESULT SafeArrayGetUBound(const SAFEARRAY* array, UINT dim, LONG* bound);
/// Locks the array so that `pvData` may be used; locks nest.
HRESULT SafeArrayLock(SAFEARRAY* array);
/// Undoes one lock; `status::kUnexpected` when the array is not locked.
HRESULT SafeArrayUnlock(SAFEARRAY* array);

} // namespace svgeom

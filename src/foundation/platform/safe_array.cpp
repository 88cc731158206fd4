/*
 * Creates and frees arrays of small integer types with one or more dimensions, each with its own
 * lower bound and count. The elements lie in one zeroed block that is allocated apart from the
 * descriptor. A lock count guards the block: while it is above zero, SafeArrayDestroy refuses to
 * free the array.
 */
#include "svgeom/foundation/platform/safe_array.h"

#include "svgeom/foundation/platform/status.h"

#include <cstdlib>
#include <limits>
#include <new>

namespace svgeom {

namespace {

/// The size of one element of a plain value type; 0 for a type that an array cannot hold.
ULONG ElementSize(VARTYPE vt)
{
    switch (vt) {
    case VT_UI1:
        return 1;
    case VT_I2:
    case VT_UI2:
        return 2;
    case VT_I4:
    case VT_UI4:
    case VT_INT:
    case VT_UINT:
        return 4;
    default:
        return 0;
    }
}

/// The bytes of an array of these bounds and element size; false when they exceed the address space.
bool TotalBytes(UINT dims, const SAFEARRAYBOUND* bounds, ULONG size, std::size_t& total)
{
    total = size;
    for (UINT d = 0; d < dims; ++d) {
        const std::size_t count = bounds[d].cElements;
        // Dividing the limit tests the product before it can overflow. Bounds of 3 and 4 with
        // 4-byte elements give 4 * 3 * 4 = 48; a count of zero makes the total zero and is kept
        // out of the division.
        if (count != 0 && total > std::numeric_limits<std::size_t>::max() / count) {
            return false;
        }
        total *= count;
    }
    return true;
}

} // namespace

SAFEARRAY* SafeArrayCreate(VARTYPE vt, UINT dims, const SAFEARRAYBOUND* bounds)
{
    const ULONG size = ElementSize(vt);
    std::size_t total = 0;
    // The number of dimensions must fit the 16-bit field that stores it. TotalBytes comes last
    // because it reads the bounds, which are known to be present by then.
    if (size == 0 || dims == 0 || dims > std::numeric_limits<USHORT>::max() || !bounds ||
        !TotalBytes(dims, bounds, size, total)) {
        return nullptr;
    }
    // At least one byte is requested, since calloc may answer null for zero bytes and an empty
    // array would then look like a failure.
    void* data = std::calloc(total == 0 ? 1 : total, 1);
    if (!data) {
        return nullptr;
    }
    auto* array = new (std::nothrow) SAFEARRAY;
    if (!array) {
        std::free(data);
        return nullptr;
    }
    array->cDims = static_cast<USHORT>(dims);
    array->cbElements = size;
    array->vt = vt;
    array->pvData = data;
    array->rgsabound.assign(bounds, bounds + dims);
    return array;
}

SAFEARRAY* SafeArrayCreateVector(VARTYPE vt, LONG lowerBound, ULONG count)
{
    const SAFEARRAYBOUND bound{count, lowerBound};
    return SafeArrayCreate(vt, 1, &bound);
}

HRESULT SafeArrayDestroy(SAFEARRAY* array)
{
    if (!array) {
        return status::kOk;
    }
    // The caller must undo each lock first; until then the array stays whole.
    if (array->cLocks > 0) {
        return status::kArrayLocked;
    }
    std::free(array->pvData);
    delete array;
    return status::kOk;
}

UINT SafeArrayGetDim(const SAFEARRAY* array)
{
    return array ? array->cDims : 0;
}

UINT SafeArrayGetElemsize(const SAFEARRAY* array)
{
    return array ? array->cbElements : 0;
}

HRESULT SafeArrayGetLBound(const SAFEARRAY* array, UINT dim, LONG* bound)
{
    if (!array || !bound) {
        return status::kBadArgument;
    }
    // Dimensions count from 1, so dimension 1 is the first entry of the bounds.
    if (dim < 1 || dim > array->cDims) {
        return status::kBadIndex;
    }
    *bound = array->rgsabound[dim - 1].lLbound;
    return status::kOk;
}

HRESULT SafeArrayGetUBound(const SAFEARRAY* array, UINT dim, LONG* bound)
{
    // The upper bound is the last valid index: a lower bound of 5 with 3 elements gives 7. An
    // empty dimension gives one less than its lower bound, such as -1 for 0. The sum is made in 64
    // bits before it is narrowed.
    LONG lower = 0;
    const HRESULT hr = SafeArrayGetLBound(array, dim, &lower);
    if (hr != status::kOk) {
        return hr;
    }
    *bound = static_cast<LONG>(static_cast<std::int64_t>(lower) + array->rgsabound[dim - 1].cElements - 1);
    return status::kOk;
}

HRESULT SafeArrayLock(SAFEARRAY* array)
{
    if (!array) {
        return status::kBadArgument;
    }
    ++array->cLocks;
    return status::kOk;
}

HRESULT SafeArrayUnlock(SAFEARRAY* array)
{
    if (!array) {
        return status::kBadArgument;
    }
    // An unlock without a matching lock is refused, so the count does not go below zero.
    if (array->cLocks == 0) {
        return status::kUnexpected;
    }
    --array->cLocks;
    return status::kOk;
}

} // namespace svgeom

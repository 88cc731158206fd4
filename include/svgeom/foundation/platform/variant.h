#pragma once
/// The tagged value that array interfaces pass: a small integer of one of several widths, or an
/// interface. A `VARIANT` owns what it holds; an interface value keeps one reference, which
/// `Clear` and the destructor release and a copy adds.

#include "com.h"
#include "types.h"

#include <cstdint>

namespace svgeom {

using VARTYPE = std::uint16_t;

/// The value types in use, with their standard numbers.
enum VarType : VARTYPE
{
    VT_EMPTY = 0,
    VT_I2 = 2,
    VT_I4 = 3,
    VT_UNKNOWN = 13,
    VT_UI1 = 17,
    VT_UI2 = 18,
    VT_UI4 = 19,
    VT_INT = 22,
    VT_UINT = 23,
};

struct VARIANT
{
    VARTYPE vt = VT_EMPTY;
    union {
        std::int16_t iVal;
        std::uint16_t uiVal;
        std::int32_t lVal;
        std::uint32_t ulVal;
        std::int32_t intVal;
        std::uint32_t uintVal;
        BYTE bVal;
        IUnknown* punkVal = nullptr;
    };

    VARIANT() = default;
    VARIANT(const VARIANT& other) { CopyFrom(other); }
    VARIANT(VARIANT&& other) noexcept;
    VARIANT& operator=(const VARIANT& other);
    VARIANT& operator=(VARIANT&& other) noexcept;
    ~VARIANT() { Clear(); }

    /// Releases an interface value and leaves the variant empty.
    void Clear();
    /// Holds `value` as `VT_INT`.
    void SetInt(std::int32_t value);
    /// Holds `unknown` as `VT_UNKNOWN`, taking over the caller's reference.
    void AdoptUnknown(IUnknown* unknown);
    /// Holds `unknown` as `VT_UNKNOWN` with a reference of its own.
    void ShareUnknown(IUnknown* unknown);

private:
    void CopyFrom(const VARIANT& other);
};

} // namespace svgeom

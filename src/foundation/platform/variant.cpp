/*
 * Manages a tagged value that may hold a counted reference to an object. CopyFrom adds a reference
 * and Clear releases it, and the assignments and setters are built on these two.
 */
#include "svgeom/foundation/platform/variant.h"

namespace svgeom {

VARIANT::VARIANT(VARIANT&& other) noexcept
{
    CopyFrom(other);
    other.Clear();
}

VARIANT& VARIANT::operator=(const VARIANT& other)
{
    // The copy takes its reference before the move assignment clears the old value.
    if (this != &other) {
        VARIANT copy(other);
        *this = std::move(copy);
    }
    return *this;
}

VARIANT& VARIANT::operator=(VARIANT&& other) noexcept
{
    if (this != &other) {
        Clear();
        CopyFrom(other);
        other.Clear();
    }
    return *this;
}

void VARIANT::Clear()
{
    if (vt == VT_UNKNOWN && punkVal) {
        punkVal->Release();
    }
    vt = VT_EMPTY;
    punkVal = nullptr;
}

void VARIANT::SetInt(std::int32_t value)
{
    Clear();
    vt = VT_INT;
    intVal = value;
}

// Takes over the caller's reference, so the count is not raised here.
void VARIANT::AdoptUnknown(IUnknown* unknown)
{
    Clear();
    vt = VT_UNKNOWN;
    punkVal = unknown;
}

void VARIANT::ShareUnknown(IUnknown* unknown)
{
    // AddRef must come before the Clear in AdoptUnknown: sharing the pointer already held at count
    // 1 goes to 2 and back, never to 0.
    if (unknown) {
        unknown->AddRef();
    }
    AdoptUnknown(unknown);
}

void VARIANT::CopyFrom(const VARIANT& other)
{
    vt = other.vt;
    switch (other.vt) {
    case VT_UNKNOWN:
        punkVal = other.punkVal;
        if (punkVal) {
            punkVal->AddRef();
        }
        break;
    case VT_I2:
        iVal = other.iVal;
        break;
    case VT_UI2:
        uiVal = other.uiVal;
        break;
    case VT_UI1:
        bVal = other.bVal;
        break;
    case VT_EMPTY:
        punkVal = nullptr;
        break;
    default: // the 32-bit kinds
        ulVal = other.ulVal;
        break;
    }
}

} // namespace svgeom

#pragma once
/// The 32-bit status codes that interface methods answer.

#include "types.h"

namespace svgeom::status {

constexpr HRESULT kOk = 0;
constexpr HRESULT kFalse = 1;
constexpr HRESULT kNotImplemented = 120;   ///< the method is not implemented
constexpr HRESULT kModuleSaveFailed = 110; ///< a save that no module carried out
constexpr HRESULT kLockNotTaken = 5023;    ///< lock not taken, or no vertex colour or extension layer
constexpr HRESULT kBadArgument = static_cast<HRESULT>(0x8002000F);   ///< missing pointer or bad argument
constexpr HRESULT kBadIndex = static_cast<HRESULT>(0x8002000B);      ///< index outside an array
constexpr HRESULT kUnknownName = static_cast<HRESULT>(0x80020006);   ///< unknown parameter name
constexpr HRESULT kParamNotFound = static_cast<HRESULT>(0x80020004); ///< the element has no such parameter
constexpr HRESULT kNoInterface = static_cast<HRESULT>(0x80004002);   ///< interface not supported
constexpr HRESULT kFail = static_cast<HRESULT>(0x80004005);          ///< unspecified failure
constexpr HRESULT kOutOfMemory = static_cast<HRESULT>(0x8007000E);   ///< an allocation was refused
constexpr HRESULT kArrayLocked = static_cast<HRESULT>(0x8002000D);   ///< a locked array cannot be destroyed
constexpr HRESULT kUnexpected = static_cast<HRESULT>(0x8000FFFF);    ///< part not attached or object missing
constexpr HRESULT kNotComputable = static_cast<HRESULT>(0x0801A001); ///< a normal or geometry that cannot be computed

/// Whether `hr` reports success: `kOk`, or `kFalse` (done, with a negative answer). Every other
/// code, the positive ones included, names a failure: 2 from `IModel::Save`, `kModuleSaveFailed`,
/// `kNotImplemented`, `kLockNotTaken` and `kNotComputable` as much as the negative ones.
constexpr bool Succeeded(HRESULT hr)
{
    return hr == kOk || hr == kFalse;
}

} // namespace svgeom::status

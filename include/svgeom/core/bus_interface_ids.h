#pragma once
/// The ids of the interfaces that the module object answers itself; the interfaces take their ids
/// from here.

#include "svgeom/foundation/platform/types.h"

namespace svgeom {

/// The debug probe of the global state.
inline constexpr GUID kIidI3DProbe = MakeGuid("99759AE2-6252-48ED-87A3-7736EC34B3C5");
/// A new section of a requested kind; `ISectionNet` has the same id.
inline constexpr GUID kIidISectionStd = MakeGuid("A66D0B80-9A5A-4FCE-835F-F3E0619DE947");
/// The standard shapes of a model; the global state answers it with a model of its own.
inline constexpr GUID kIidIStdShape = MakeGuid("B43E05CD-8C3F-4D11-B75A-217522CBE50B");
/// The object generator of the host control module, or of the global state when that is absent.
inline constexpr GUID kIidITWObjGenerator = MakeGuid("CB56DAAC-0DDE-4D62-8367-9722582281F5");

} // namespace svgeom

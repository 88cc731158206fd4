#pragma once
/// The ids of the modules of the suite, by which command records are addressed. They are compared
/// by value.

#include "svgeom/foundation/platform/types.h"

namespace svgeom {

/// This library.
inline constexpr GUID DMID_GEOM = MakeGuid("F01F9B49-81F5-40E1-B296-D3F40A9329CD");
/// The geometry-extension module; also the owner of the extension objects attached to this library's objects.
inline constexpr GUID DMID_GEOMEX = MakeGuid("B65A6FEB-9307-4BE5-A490-7E1E412074B0");
/// The data-exchange module: foreign formats, model load and save.
inline constexpr GUID DMID_DATAEXC = MakeGuid("FC2E0089-BED3-4DFD-9EBA-38C8996676BD");
/// The graphics module: materials, textures, graphics objects.
inline constexpr GUID DMID_GRAPHICS = MakeGuid("345E3F75-8654-4025-883D-2DA0293CF917");
/// The view module: labels and other view items.
inline constexpr GUID DMID_VIEWSV = MakeGuid("31D0525B-1E93-4378-AAA9-B43BBA5876FE");
/// The boundary-representation module.
inline constexpr GUID DMID_SV_OCC = MakeGuid("A3715398-F51A-4FCC-851C-2C60B78113B7");
/// The host control module.
inline constexpr GUID DMID_SOLVANE = MakeGuid("467C5787-3532-4D94-BE1B-FE0EB80A9AF0");
/// The mesh-library module.
inline constexpr GUID DMID_MESHLIB = MakeGuid("4DA02488-EDB2-45BF-95E5-312D0474EA74");

/// The sibling 2D-geometry library's module.
inline constexpr GUID DMID_ANGEO = MakeGuid("0C6E2D3A-5B71-4F0E-9A4D-7E2B1C8F6A53");
/// The sibling shapes library's module.
inline constexpr GUID DMID_QUADR = MakeGuid("9B3F7C21-4E8D-4A6B-B5C0-2D9E8F1A7C64");

} // namespace svgeom

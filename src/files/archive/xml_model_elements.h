#pragma once
// The tags and attributes of the model's own elements in its XML form.

namespace svgeom::xml_model {

constexpr const char* kRoot = "D";
constexpr const char* kVersion = "Sh"; ///< on the root: the file version
constexpr const char* kModel = "M";
constexpr const char* kName = "N"; ///< on "M": the model's name
/// A top-level section element that is applied to the archive's section at its position.
constexpr const char* kSection = "S";
constexpr const char* kCurrentSection = "CSI"; ///< the tree path of the current section
constexpr const char* kExternal = "EF";
constexpr const char* kExternalGeometry = "OCC";
constexpr const char* kExternalText = "DocFGRTEEW4698KJ";
constexpr const char* kExternalType = "T";
constexpr const char* kExternalTypeStd = "std";

} // namespace svgeom::xml_model

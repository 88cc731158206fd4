#pragma once
/// The texts that name the interfaces, operations and objects of operation records (`OpC`), shared
/// by the modules that send them and those that answer.

namespace svgeom::opc_name {

constexpr const char* kOrientation = "Orientation";
constexpr const char* kBeginFrameModification = "BeginFrameModification";
constexpr const char* kEndFrameModification = "EndFrameModification";
constexpr const char* kFrameObject = "FrameOI";

constexpr const char* kTexture = "Texture";
constexpr const char* kUpdateTextureFromPerVertexColor = "UpdateTextureFromPerVertexColor";

constexpr const char* kPersistance = "Persistance";
constexpr const char* kSaveAs = "SaveAs";
constexpr const char* kSection = "Section";

} // namespace svgeom::opc_name

#pragma once
/// The names of the options that `Section::CopyAttributes` reads from its dictionary.

namespace svgeom {

/// False: the copy shares the source's material instead of copying it. Absent means true.
inline constexpr const char* kCopyOptionDeep = "Deep";
/// True: the copy keeps its own model link instead of taking the source's.
inline constexpr const char* kCopyOptionModelRef = "ModelRef";

} // namespace svgeom

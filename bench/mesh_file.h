#pragma once
// A mesh saved alone into a file, as the mesh benchmarks save and load it.

#include "svgeom/foundation/base/pc.h"
#include "svgeom/foundation/platform/archive.h"
#include "svgeom/foundation/platform/file.h"
#include "svgeom/mesh/mesh.h"

#include <string>

namespace svgeom::bench {

/// The file version of the archive block.
constexpr UINT kFileVersion = 12;

inline void SaveTo(Mesh& mesh, const std::string& path)
{
    CDiskFile file;
    file.Open(path, CFile::modeCreate | CFile::modeWrite);
    CArchive ar(&file, CArchive::store);
    PC pc(kFileVersion, eSchema2LateSections);
    mesh.Serialize(pc, ar);
    ar.Close();
}

} // namespace svgeom::bench

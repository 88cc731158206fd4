// The model's object record in an archive.

#include "svgeom/model/model.h"

#include "svgeom/sections/section.h"

namespace svgeom {

void Model::Serialize(CArchive& ar)
{
    Serialize(ar, nullptr);
}

} // namespace svgeom

// The model's object record in an archive.

#include "svgeom/model/model.h"

#include "svgeom/sections/section.h"

namespace svgeom {

void Model::Serialize(CArchive& ar)
{
    // TODO(ModelArchive): the staged body of the model file: the sections of creation stage 0 as
    // an object array, the persistence marker and file version, then the stages of every section.
    static_cast<void>(ar);
}

} // namespace svgeom

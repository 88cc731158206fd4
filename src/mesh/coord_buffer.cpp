// The coordinate fields of a row buffer.

#include "svgeom/mesh/coord_buffer.h"

#include <string>

namespace svgeom {

void CoordBuffer::DefineCoordinateFields(unsigned char count)
{
    if (count < kCoordinateCount) {
        return;
    }
    SetFieldCount(count);
    for (unsigned char i = 0; i < kCoordinateCount; ++i) {
        SetFieldDefinition(i, "coordinate" + std::to_string(i), sizeof(float), "float");
    }
}

} // namespace svgeom

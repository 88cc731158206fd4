// The coordinate fields of a row buffer.

#include "svgeom/mesh/buffers/coord_buffer.h"

namespace svgeom {

namespace {

constexpr const char* kCoordinateNames[CoordBuffer::kCoordinateCount] = {"coordinate0", "coordinate1", "coordinate2"};

} // namespace

// A count below kCoordinateCount changes nothing. Fields past the coordinates are only counted
// here, and the caller defines them: a count of 6 leaves 3 to 5 open.
void CoordBuffer::DefineCoordinateFields(unsigned char count)
{
    if (count < kCoordinateCount) {
        return;
    }
    SetFieldCount(count);
    for (unsigned char i = 0; i < kCoordinateCount; ++i) {
        SetFieldDefinition(i, kCoordinateNames[i], sizeof(float), "float");
    }
}

} // namespace svgeom

#pragma once
/// `CoordBuffer`: a field-described row buffer whose first three fields are the coordinates.

#include "svgeom/foundation/base/buffer_ex.h"

namespace svgeom {

class CoordBuffer : public BufferEx
{
public:
    static constexpr unsigned char kCoordinateCount = 3;

    /// With `count` of 3 or more, `count` fields whose first three are "coordinate0" to
    /// "coordinate2", four-byte "float"s; nothing for a smaller count.
    void DefineCoordinateFields(unsigned char count);
};

} // namespace svgeom

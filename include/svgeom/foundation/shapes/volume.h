#pragma once
/// A view volume: a frame and three sizes (width, height, depth). In the frame the volume spans
/// x in [−width/2, width/2], y in [−height/2, height/2] and z in [−depth, 0].

#include "svgeom/foundation/math/mframe.h"

#include <array>

namespace svgeom {

struct Volume
{
    MFrame m_frame;
    std::array<double, 3> m_adSize{1.0, 1.0, 1.0};
};

} // namespace svgeom

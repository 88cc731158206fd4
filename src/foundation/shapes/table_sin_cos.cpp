/*
 * Tabulates cosine and sine over one full turn in n equal steps: n = 4 gives 0, 90, 180 and 270
 * degrees.
 */
#include "svgeom/foundation/shapes/table_sin_cos.h"

#include "svgeom/foundation/base/angle_constants.h"

#include <cmath>

namespace svgeom {

void TableSinCos::Create(int n)
{
    // A zero or negative n empties both tables.
    const std::size_t count = n > 0 ? static_cast<std::size_t>(n) : 0;
    m_cos.resize(count);
    m_sin.resize(count);
    for (std::size_t j = 0; j < count; ++j) {
        const double angle = kTwoPi * static_cast<double>(j) / static_cast<double>(count);
        m_cos[j] = std::cos(angle);
        m_sin[j] = std::sin(angle);
    }
}

} // namespace svgeom

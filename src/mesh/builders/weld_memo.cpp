// The welding builder's memo of the corners that made its newest vertices.

#include "svgeom/mesh/builders/weld_memo.h"

#include <bit>

namespace svgeom {

void WeldMemo::Reset(unsigned long count)
{
    const std::size_t wanted =
        std::bit_ceil(static_cast<std::size_t>(std::clamp<unsigned long>(count, kMinSlots, kMaxSlots)));
    m_slots.assign(wanted, Slot());
    m_shift = 64 - std::countr_zero(wanted);
    m_tol = std::numeric_limits<double>::infinity();
}

} // namespace svgeom

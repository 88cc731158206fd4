/*
 * Supplies milliseconds from a steady clock, which setting the system time does not move, and
 * increasing stamps shared by the whole process.
 */
#include "svgeom/foundation/platform/clock.h"

#include <atomic>
#include <chrono>

namespace svgeom {

UINT64 GetTickCount()
{
    const auto elapsed = std::chrono::steady_clock::now().time_since_epoch();
    return static_cast<UINT64>(std::chrono::duration_cast<std::chrono::milliseconds>(elapsed).count());
}

UINT64 NextModificationStamp()
{
    static std::atomic<UINT64> last{0};
    // The atomic step gives each caller its own number, starting at 1.
    return last.fetch_add(1, std::memory_order_relaxed) + 1;
}

} // namespace svgeom

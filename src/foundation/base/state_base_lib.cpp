/*
 * Holds one flag for the whole process, atomic so that threads can share it.
 */
#include "svgeom/foundation/base/state_base_lib.h"

#include <atomic>

namespace svgeom {

namespace {
std::atomic<bool> netMode{false};
} // namespace

bool StateBaseLib::IsNet()
{
    return netMode.load();
}

void StateBaseLib::SetNet(bool on)
{
    netMode.store(on);
}

} // namespace svgeom

// The registry of watched mesh elements.
#include "svgeom/meshelem/element_watch.h"

#include <mutex>
#include <unordered_map>

namespace svgeom {

namespace {

/// Element address -> the slots that point at it.
using WatchMap = std::unordered_multimap<const void*, void**>;

// Never destroyed: a wrapper kept by a static object may still unregister at the process's exit.
std::mutex& RegistryLock()
{
    static auto* lock = new std::mutex;
    return *lock;
}

WatchMap& Registry()
{
    static auto* map = new WatchMap;
    return *map;
}

} // namespace

std::atomic<std::size_t> ElementWatches::s_nLive{0};

void ElementWatches::Add(const void* element, void** slot)
{
    const std::lock_guard<std::mutex> guard(RegistryLock());
    Registry().emplace(element, slot);
    s_nLive.fetch_add(1, std::memory_order_release);
}

void ElementWatches::Remove(const void* element, void** slot)
{
    const std::lock_guard<std::mutex> guard(RegistryLock());
    auto [first, last] = Registry().equal_range(element);
    for (auto it = first; it != last; ++it) {
        if (it->second == slot) {
            Registry().erase(it);
            s_nLive.fetch_sub(1, std::memory_order_release);
            return;
        }
    }
}

void ElementWatches::ForgetElement(const void* element)
{
    const std::lock_guard<std::mutex> guard(RegistryLock());
    auto [first, last] = Registry().equal_range(element);
    std::size_t cleared = 0;
    for (auto it = first; it != last; ++it) {
        *it->second = nullptr;
        ++cleared;
    }
    Registry().erase(first, last);
    s_nLive.fetch_sub(cleared, std::memory_order_release);
}

} // namespace svgeom

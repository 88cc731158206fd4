#pragma once
/// The modules of the process, and which of them answers for each id. Several modules may hold one
/// id; the last that replaced the others answers, and when it goes away the one before answers
/// again.

#include "svgeom/foundation/platform/types.h"

#include <mutex>
#include <vector>

namespace svgeom {

class DynaModule;

class ModuleRegistry
{
public:
    /// The one registry. It is made by the first module constructed, so it outlives them all.
    static ModuleRegistry& Instance();

    void Track(DynaModule* module);
    void Untrack(DynaModule* module);
    /// Every module alive, in construction order.
    std::vector<DynaModule*> LiveModules() const;

    /// Lets `module` hold its id: on top of the holders when `replace`, else beneath them.
    /// True when it now answers for the id.
    bool Add(DynaModule* module, bool replace);
    void Remove(const DynaModule* module);
    DynaModule* Find(const GUID& id) const;

private:
    struct Slot
    {
        GUID id;
        std::vector<DynaModule*> holders; ///< the last one answers
    };
    Slot* FindSlot(const GUID& id);
    const Slot* FindSlot(const GUID& id) const;

    mutable std::mutex m_mutex;
    std::vector<Slot> m_slots;
    std::vector<DynaModule*> m_live;
};

} // namespace svgeom

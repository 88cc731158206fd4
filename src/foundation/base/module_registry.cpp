/*
 * Keeps the list of live modules and, for each id, a stack of holders whose last entry answers.
 * One mutex guards both; `FindSlot` does not lock and expects its caller to hold it. The pointers
 * are not owned: a module enters itself and withdraws when destroyed.
 */
#include "module_registry.h"

#include "svgeom/foundation/base/dyna_module.h"

#include <algorithm>

namespace svgeom {

ModuleRegistry& ModuleRegistry::Instance()
{
    static ModuleRegistry registry;
    return registry;
}

void ModuleRegistry::Track(DynaModule* module)
{
    std::lock_guard lock(m_mutex);
    m_live.push_back(module);
}

void ModuleRegistry::Untrack(DynaModule* module)
{
    std::lock_guard lock(m_mutex);
    std::erase(m_live, module);
}

std::vector<DynaModule*> ModuleRegistry::LiveModules() const
{
    std::lock_guard lock(m_mutex);
    // Returns a copy, so the caller can walk it without holding the lock.
    return m_live;
}

bool ModuleRegistry::Add(DynaModule* module, bool replace)
{
    std::lock_guard lock(m_mutex);
    Slot* slot = FindSlot(module->GetID());
    if (!slot) {
        slot = &m_slots.emplace_back(Slot{module->GetID(), {}});
    }
    // Taken out first so that a module never stands twice: with holders A, B, adding A with
    // `replace` gives B, A, and A answers.
    std::erase(slot->holders, module);
    if (replace) {
        slot->holders.push_back(module);
    } else {
        slot->holders.insert(slot->holders.begin(), module);
    }
    return slot->holders.back() == module;
}

void ModuleRegistry::Remove(const DynaModule* module)
{
    std::lock_guard lock(m_mutex);
    if (Slot* slot = FindSlot(module->GetID())) {
        // The slot stays even when its last holder goes; `Find` then gives null until another
        // module is added.
        std::erase(slot->holders, module);
    }
}

DynaModule* ModuleRegistry::Find(const GUID& id) const
{
    std::lock_guard lock(m_mutex);
    const Slot* slot = FindSlot(id);
    return slot && !slot->holders.empty() ? slot->holders.back() : nullptr;
}

ModuleRegistry::Slot* ModuleRegistry::FindSlot(const GUID& id)
{
    auto it = std::find_if(m_slots.begin(), m_slots.end(), [&](const Slot& slot) { return slot.id == id; });
    return it == m_slots.end() ? nullptr : &*it;
}

const ModuleRegistry::Slot* ModuleRegistry::FindSlot(const GUID& id) const
{
    return const_cast<ModuleRegistry*>(this)->FindSlot(id);
}

} // namespace svgeom

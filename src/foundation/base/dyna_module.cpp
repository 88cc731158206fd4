/*
 * Represents a module known by a GUID and forwards requests to whichever module answers for the id
 * they carry. Construction only lists the module as alive; `Start` or `Register` enters it as a
 * holder of its id. The forwarding ends when the target is the module itself or when none is
 * found.
 */
#include "svgeom/foundation/base/dyna_module.h"

#include "module_registry.h"
#include "svgeom/foundation/base/qc.h"
#include "svgeom/foundation/platform/status.h"

#include <algorithm>

namespace svgeom {

SVGEOM_IMPLEMENT_DYNAMIC(DynaModule, CObject)

DynaModule::DynaModule(const GUID& id) : m_id(id)
{
    ModuleRegistry::Instance().Track(this);
}

DynaModule::~DynaModule()
{
    ModuleRegistry& registry = ModuleRegistry::Instance();
    registry.Remove(this);
    registry.Untrack(this);
    // Modules still alive may list this one as a user, so each drops it before the pointer
    // dangles. By now this module is off the live list itself.
    for (DynaModule* module : registry.LiveModules()) {
        module->RemoveUser(this);
    }
}

bool DynaModule::Start(AFX_EXTENSION_MODULE& record)
{
    record.bInitialized = true;
    return Register(ERegistration::Replace);
}

// With Replace the module takes over its id; otherwise it goes beneath the other holders and the
// result is true only when there are none.
bool DynaModule::Register(ERegistration how)
{
    return ModuleRegistry::Instance().Add(this, how == ERegistration::Replace);
}

void DynaModule::Unregister()
{
    ModuleRegistry::Instance().Remove(this);
}

bool DynaModule::IsRegistered() const
{
    return Find(m_id) == this;
}

void DynaModule::AddUser(DynaModule* user)
{
    if (user && std::find(m_users.begin(), m_users.end(), user) == m_users.end()) {
        m_users.push_back(user);
    }
}

void DynaModule::RemoveUser(const DynaModule* user)
{
    std::erase(m_users, user);
}

DynaModule* DynaModule::GetDependency(const GUID* id) const
{
    return id ? Find(*id) : nullptr;
}

DynaModule* DynaModule::Find(const GUID& id)
{
    return ModuleRegistry::Instance().Find(id);
}

// Null for the module itself as well, since forwarding a request to itself would recurse without
// end.
DynaModule* DynaModule::Target(const GUID* id) const
{
    DynaModule* target = GetDependency(id);
    return target == this ? nullptr : target;
}

bool DynaModule::Execute(QC& record)
{
    DynaModule* target = Target(record.m_pModuleID);
    return target && target->Execute(record);
}

bool DynaModule::Execute(OpC& operation)
{
    DynaModule* target = Target(operation.m_pModuleID);
    return target && target->Execute(operation);
}

bool DynaModule::Upgrade(CObject* object, QC& record)
{
    DynaModule* target = Target(record.m_pModuleID);
    return target && target->Upgrade(object, record);
}

HRESULT DynaModule::GetInterface(QC& record)
{
    DynaModule* target = Target(record.m_pModuleID);
    // Reports success even when no module answers, where `Execute` and `Upgrade` return false.
    return target ? target->GetInterface(record) : status::kOk;
}

ObjectEx* DynaModule::UpgradeObject(CObject* object, QC& record)
{
    // Unlike the calls above this may pick the module itself, which causes no loop because the
    // default `GetObjectEx` returns null instead of forwarding.
    DynaModule* target = GetDependency(record.m_pModuleID);
    return target ? target->GetObjectEx(object, record) : nullptr;
}

ObjectEx* DynaModule::GetObjectEx(CObject* /*object*/, QC& /*record*/)
{
    return nullptr;
}

} // namespace svgeom

#pragma once
/// The module base of the command bus. Every module of the suite is a `DynaModule` registered under
/// its id; a record is delivered to the module registered under the record's module id. A module
/// registered later under the same id replaces the earlier one until it goes away. With no module
/// under an id every request to it goes unanswered: `Execute` is false, `UpgradeObject` null, and
/// `GetInterface` 0 with the result left null.

#include "svgeom/foundation/platform/object.h"
#include "svgeom/foundation/platform/types.h"

#include <cstdint>
#include <vector>

namespace svgeom {

class ObjectEx;
class OpC;
class QC;

/// The record of a loaded extension module that start-up hands to the module base.
struct AFX_EXTENSION_MODULE
{
    bool bInitialized = false;
    void* hModule = nullptr;
};

class DynaModule : public CObject
{
    SVGEOM_DECLARE_DYNAMIC(DynaModule)
public:
    /// The configuration that a module is started with.
    enum EConfiguration : std::int32_t
    {
        eConfigNone = 0,
        eConfigStandard = 3, ///< the one configuration this suite is built for
    };
    /// How a module takes its id when another module holds it already.
    enum class ERegistration
    {
        Replace,      ///< a host's module: it answers instead of the one registered before
        KeepExisting, ///< a default module: it answers only while no other module holds the id
    };

    explicit DynaModule(const GUID& id);
    /// Leaves the registry and the user lists of other modules.
    ~DynaModule() override;
    DynaModule(const DynaModule&) = delete;
    DynaModule& operator=(const DynaModule&) = delete;

    const GUID& GetID() const { return m_id; }

    /// Starts the module: marks the record initialised and registers the module under its id,
    /// replacing the module registered there. True when the module could start.
    bool Start(AFX_EXTENSION_MODULE& record);
    /// Registers the module under its id; true when it now answers for the id.
    bool Register(ERegistration how);
    void Unregister();
    bool IsRegistered() const;

    /// Notes that `user` uses this module; each user is listed once.
    void AddUser(DynaModule* user);
    const std::vector<DynaModule*>& GetUsers() const { return m_users; }

    void SetConfiguration(EConfiguration configuration) { m_eConfiguration = configuration; }
    EConfiguration GetConfiguration() const { return m_eConfiguration; }

    /// The module registered under `id`, or null.
    DynaModule* GetDependency(const GUID* id) const;
    static DynaModule* Find(const GUID& id);

    /// Delivers the record to the module that it addresses; true when that module answered.
    virtual bool Execute(QC& record);
    virtual bool Execute(OpC& operation);
    /// Asks the addressed module to extend `object`; true when it did.
    virtual bool Upgrade(CObject* object, QC& record);
    /// Asks the addressed module for the interface of the record; its status, or 0 when no module
    /// answers (the result stays as it was, null for a fresh record).
    virtual HRESULT GetInterface(QC& record);

    /// The extension object that the addressed module keeps for `object`, or null. With the
    /// record's first flag set the module creates one when it has none.
    ObjectEx* UpgradeObject(CObject* object, QC& record);

protected:
    /// The extension object of this module for `object`; the base keeps none. Modules that extend
    /// objects override it.
    virtual ObjectEx* GetObjectEx(CObject* object, QC& record);

private:
    /// The module that a record for `id` goes to, when it is another one than this.
    DynaModule* Target(const GUID* id) const;
    void RemoveUser(const DynaModule* user);

    GUID m_id;
    std::vector<DynaModule*> m_users;
    EConfiguration m_eConfiguration = eConfigNone;
};

} // namespace svgeom

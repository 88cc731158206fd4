#pragma once
// A geometry-extension module that takes the place of the registered one while it lives: every
// upgrade request makes a new extension object, which notes the records it is asked and answers
// them as the log says.

#include "svgeom/foundation/base/dyna_module.h"
#include "svgeom/foundation/base/module_ids.h"
#include "svgeom/foundation/base/object_ex.h"
#include "svgeom/foundation/base/qc.h"

#include <vector>

namespace svgeom::test {

/// What the stand-in extension module saw and how its objects answer.
struct ExtensionLog
{
    int made = 0;
    int alive = 0;
    std::vector<QC> asked;
    /// The result that every object gives, and whether it handles the records at all.
    void* answer = nullptr;
    bool handles = true;
};

/// An extension object that notes every record and answers it from the log.
class NotingExtension : public ObjectEx
{
public:
    explicit NotingExtension(ExtensionLog& log) : m_log(log)
    {
        ++m_log.made;
        ++m_log.alive;
        AddRef();
    }
    ~NotingExtension() override { --m_log.alive; }
    NotingExtension(const NotingExtension&) = delete;
    NotingExtension& operator=(const NotingExtension&) = delete;

    bool Execute(QC& record) override
    {
        m_log.asked.push_back(record);
        record.m_pResult = m_log.answer;
        return m_log.handles;
    }

private:
    ExtensionLog& m_log;
};

class ExtensionModule : public DynaModule
{
public:
    explicit ExtensionModule(ExtensionLog& log) : DynaModule(DMID_GEOMEX), m_log(log)
    {
        if ((m_pDefault = DynaModule::Find(DMID_GEOMEX)) != nullptr) {
            m_pDefault->Unregister();
        }
        Register(ERegistration::Replace);
    }
    ~ExtensionModule() override
    {
        Unregister();
        if (m_pDefault) {
            m_pDefault->Register(ERegistration::KeepExisting);
        }
    }
    ExtensionModule(const ExtensionModule&) = delete;
    ExtensionModule& operator=(const ExtensionModule&) = delete;

protected:
    ObjectEx* GetObjectEx(CObject* /*object*/, QC& /*record*/) override { return new NotingExtension(m_log); }

private:
    ExtensionLog& m_log;
    DynaModule* m_pDefault = nullptr;
};

} // namespace svgeom::test

#pragma once
// A module that takes the place of the one registered under an id while it lives, answering and
// noting every record sent to it, and gives the place back when it goes.

#include "svgeom/foundation/base/dyna_module.h"
#include "svgeom/foundation/base/qc.h"

#include <vector>

namespace svgeom::test {

class StandInModule : public DynaModule
{
public:
    explicit StandInModule(const GUID& id) : DynaModule(id)
    {
        if ((m_pDefault = DynaModule::Find(id)) != nullptr) {
            m_pDefault->Unregister();
        }
        Register(ERegistration::Replace);
    }
    ~StandInModule() override
    {
        Unregister();
        if (m_pDefault) {
            m_pDefault->Register(ERegistration::KeepExisting);
        }
    }
    StandInModule(const StandInModule&) = delete;
    StandInModule& operator=(const StandInModule&) = delete;

    bool Execute(QC& record) override
    {
        m_records.push_back(record);
        return true;
    }
    using DynaModule::Execute;

    std::vector<QC> m_records;

private:
    DynaModule* m_pDefault = nullptr;
};

} // namespace svgeom::test

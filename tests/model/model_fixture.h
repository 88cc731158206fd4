#pragma once
/// What the model tests share: named sections, a host's reference, and a notification client that
/// records what it hears.

#include "svgeom/core/mmc.h"
#include "svgeom/foundation/base/notify.h"
#include "svgeom/model/model.h"
#include "svgeom/sections/section.h"

#include <string>
#include <vector>

namespace svgeom::test {

/// A new section with one reference (the creator's) and a name.
inline Section* Named(const char* name)
{
    auto* section = new Section;
    section->SetName(name);
    return section;
}

/// The names of the top-level sections, in order.
inline std::vector<std::string> TopNames(const Model& model)
{
    std::vector<std::string> names;
    for (int i = 0; i < model.GetSectCount(false); ++i) {
        const Section* section = model.GetSection(i);
        names.push_back(section ? section->GetNameString() : "-");
    }
    return names;
}

/// A reference that a host holds on a scene object for as long as it lives.
class HostRef
{
public:
    explicit HostRef(SceneItem* item) : m_pItem(item) { m_pItem->AddRef(); }
    HostRef(const HostRef&) = delete;
    HostRef& operator=(const HostRef&) = delete;
    ~HostRef() { m_pItem->Release(); }

private:
    SceneItem* m_pItem;
};

/// A notification client that keeps the records it receives. It must outlive the models it
/// listens to, or be detached first.
class Listener : public INotify
{
public:
    struct Heard
    {
        EAttributeSet attrSet;
        EMmcCommand command;
        void* object;
        std::int32_t code;
    };

    HRESULT QueryInterface(REFIID, void** out) override
    {
        *out = nullptr;
        return status::kNoInterface;
    }
    ULONG AddRef() override { return 1; }
    ULONG Release() override { return 1; }
    HRESULT Notify(MMC* info) override
    {
        heard.push_back({info->m_eAttrSet, info->m_eCommand, info->m_pObject, info->m_nCode});
        return status::kOk;
    }

    std::vector<Heard> heard;
};

/// Every notification code.
constexpr DWORD kAllCodes = 0xFFFFFFFF;

} // namespace svgeom::test

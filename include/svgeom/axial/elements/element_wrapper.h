#pragma once
/// What every stand-alone wrapper that hands an object to hosts as an element shares: its count,
/// and its answer for the element id, the wrapper's own `IElementStd` part or, while the base
/// library's Net mode is on, the `IElementNet` part over it. `Derived` gives `GetElementPart()`,
/// which hides the base's forwarding one.

#include "elem_parts.h"
#include "svgeom/foundation/base/ref_obj.h"
#include "svgeom/foundation/base/state_base_lib.h"
#include "svgeom/meshelem/element_interfaces.h"

namespace svgeom {

template <typename Derived>
class ElementWrapper : public RefObj
{
public:
    /// The element interface, in the flavour that the Net mode picks.
    HRESULT QueryInterface(REFIID iid, void** out) override
    {
        if (!out) {
            return status::kBadArgument;
        }
        if (iid == kIidElement || iid == IUnknown::kIid) {
            *out = StateBaseLib::IsNet() ? static_cast<void*>(static_cast<IElementNet*>(&m_xElementNet))
                                         : static_cast<void*>(&GetElementPart());
            AddRef();
            return status::kOk;
        }
        *out = nullptr;
        return status::kNoInterface;
    }

    /// The wrapper's own Std part, which the Net part reads.
    IElementStd& GetElementPart() { return static_cast<Derived*>(this)->GetElementPart(); }

    ULONG ExternalAddRef() { return AddRef(); }
    ULONG ExternalRelease() { return Release(); }
    HRESULT ExternalQueryInterface(REFIID iid, void** out) { return QueryInterface(iid, out); }

    /// A named parameter through the index that the Std part gives for the name.
    static HRESULT GetNamed(IElementStd& part, const char* name, double* value)
    {
        LONG index = -1;
        const HRESULT hr = part.GetParamIndex(name, &index);
        return hr == status::kOk ? part.GetParam(index, value) : hr;
    }
    static HRESULT SetNamed(IElementStd& part, const char* name, double value)
    {
        LONG index = -1;
        const HRESULT hr = part.GetParamIndex(name, &index);
        return hr == status::kOk ? part.SetParam(index, value) : hr;
    }

protected:
    ElementWrapper() = default;

private:
    // Owned by this base, so that it never names the derived class before that is built.
    ElementNetPart<ElementWrapper> m_xElementNet{this};
};

} // namespace svgeom

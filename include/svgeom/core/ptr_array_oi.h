#pragma once
/// `PtrArrayOI` hands a list of interfaces to a host as `IArray`. It holds one reference on each
/// entry and releases them when it goes. A new wrapper has reference count 0 and is taken over by
/// its first query.

#include "svgeom/core/interface_array.h"
#include "svgeom/foundation/base/ref_obj.h"

#include <vector>

namespace svgeom {

class PtrArrayOI : public RefObj
{
    SVGEOM_DECLARE_DYNAMIC(PtrArrayOI)
public:
    /// Takes over the entries with the references they carry; null entries are kept as empty slots.
    explicit PtrArrayOI(std::vector<IUnknown*> entries);
    ~PtrArrayOI() override;
    PtrArrayOI(const PtrArrayOI&) = delete;
    PtrArrayOI& operator=(const PtrArrayOI&) = delete;

    /// A new wrapper over `entries`, asked for `IArray` into `out`; its status.
    static HRESULT Create(std::vector<IUnknown*> entries, void** out);

    /// `IArray` and `IUnknown` with a reference added.
    HRESULT QueryInterface(REFIID iid, void** out) override;

private:
    class XArray : public InterfacePart<PtrArrayOI, IArray>
    {
    public:
        using InterfacePart::InterfacePart;
        HRESULT GetCount(int* count) override;
        /// An empty slot gives 0x8000FFFF.
        HRESULT GetAt(int index, IUnknown** item) override;
        HRESULT InsertAt(int index, IUnknown* item) override;
        HRESULT RemoveAt(int index) override;
        HRESULT Add(IUnknown* item) override;
        HRESULT Find(IUnknown* item, int* index) override;
        HRESULT RemoveAll() override;
    };
    friend class InterfacePart<PtrArrayOI, IArray>;
    ULONG ExternalAddRef() { return AddRef(); }
    ULONG ExternalRelease() { return Release(); }
    HRESULT ExternalQueryInterface(REFIID iid, void** out) { return QueryInterface(iid, out); }

    bool IsIndex(int index) const { return index >= 0 && index < static_cast<int>(m_entries.size()); }

    std::vector<IUnknown*> m_entries;
    XArray m_xArray{this};
};

} // namespace svgeom

#pragma once
/// `PtrArrayOI` hands a list of interfaces to a host as `IArray`. It holds one reference on each
/// entry and releases them when it goes. A new wrapper has reference count 0 and is taken over by
/// its first query. A wrapper whose records have fields is also a table, read through
/// `IRecordSet`.

#include "interface_array.h"
#include "svgeom/foundation/base/ref_obj.h"
#include "svgeom/foundation/geo2d/data_set.h"
#include "svgeom/foundation/geo2d/record_set_interface.h"

#include <vector>

namespace svgeom {

class PtrArrayOI : public RefObj, public DataSet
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

    /// `IArray` and `IUnknown` with a reference added; `IRecordSet` too once the records have
    /// fields.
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
    /// Out of range gives 0x8002000B, a null output 0x8002000F.
    class XRecordSet : public InterfacePart<PtrArrayOI, IRecordSet>
    {
    public:
        using InterfacePart::InterfacePart;
        HRESULT GetRecordCount(LONG* count) override;
        HRESULT GetFieldCount(LONG* count) override;
        HRESULT GetFieldInfo(LONG field, LONG* type, LONG* width, BSTR* name) override;
        HRESULT GetStringAt(LONG record, LONG field, BSTR* text) override;
    };
    friend class InterfacePart<PtrArrayOI, IArray>;
    friend class InterfacePart<PtrArrayOI, IRecordSet>;
    ULONG ExternalAddRef() { return AddRef(); }
    ULONG ExternalRelease() { return Release(); }
    HRESULT ExternalQueryInterface(REFIID iid, void** out) { return QueryInterface(iid, out); }

    bool IsIndex(int index) const { return index >= 0 && index < static_cast<int>(m_entries.size()); }

    std::vector<IUnknown*> m_entries;
    XArray m_xArray{this};
    XRecordSet m_xRecordSet{this};
};

} // namespace svgeom
